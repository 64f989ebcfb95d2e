/*
 * Shows the add-ons for an order line as selectable tiles in up to three sections and closes with
 * the selection on Confirm. A pressed tile goes through choose to the cubit, and the state it
 * emits comes back to render, which updates the tiles and the Confirm label. rebuildBody creates
 * the tiles and records them in m_tiles and the visible sections in m_shown; the arrow keys find
 * their way by these two lists, so their order has to match the screen.
 */
#include "features/sale/dialogs/addons/order_item_addons_dialog.h"

#include "data/models/orders/order_model.h"
#include "data/support/flows/start_flow.h"
#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "ui/display/scroll_areas.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/global_wrap_item.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Runs as a flow of its own, so the dialog may be gone by the time it starts; the QPointer then
// makes it do nothing.
QCoro::Task<> openCard(QPointer<QWidget> context, QString productUid)
{
    if (context)
        co_await openSaleProductCard(context, productUid, std::nullopt);
}

QWidget *header(const QString &title)
{
    auto *box = new QFrame;
    box->setProperty("role", QStringLiteral("sectionHeader"));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(12, 6, 12, 6);
    auto *label = new QLabel(title);
    // Keeps QLabel from reading a title with markup characters as rich text.
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, TextStyleRole::titleSmall);
    row->addWidget(label);
    return box;
}

QString confirmLabel(int count)
{
    // The count stands in brackets after the translated word, such as (3), and is shown for zero
    // as well.
    return t().confirm() + QStringLiteral(" (") + QString::number(count) + u')';
}

} // namespace

// The cubit is a child of the dialog and is destroyed with it. The order is read only for its two
// uids, so the reference need not outlast the constructor.
OrderItemAddonsDialog::OrderItemAddonsDialog(
    OrderRepository &orders, OrderItem item, const Order &order, QWidget *parent)
    : GlobalDialog({ .title = t().addAddonsDialogTitle(), .width = 760 }, parent)
    , m_cubit(
          new OrderItemAddonsCubit(orders, std::move(item), order.orderUid, order.storeUid, this))
{
    setObjectName(QStringLiteral("orderItemAddonsDialog"));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // This widget stays for the life of the dialog; rebuildBody swaps only what its layout holds,
    // and Confirm sits outside it.
    m_body = new QWidget;
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_body, 1);
    m_confirm
        = GlobalButtonPrimary::submit([this] { closeWith(m_cubit->state().selectionResult()); },
            { .label = confirmLabel(0), .expandWidth = true });
    m_confirm->setObjectName(QStringLiteral("orderItemAddonsConfirm"));
    column->addWidget(m_confirm);
    // The submit shortcut closes just as the button does. Confirming with nothing chosen gives a
    // result whose parts are empty, not a missing result.
    setContent(new GlobalFormShortcuts(
        content, { .onSubmit = [this] { closeWith(m_cubit->state().selectionResult()); } }));
    addKeyHandler(content, [this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress)
            return KeyResult::ignored;
        QWidget *focused = QApplication::focusWidget();
        const bool left = wasArrowLeftPressedDown(event);
        if (left || wasArrowRightPressedDown(event)) {
            // Along the tiles of one section in their shown order: the
            // widget focus chain follows when each row joined the window,
            // which is not the order on screen.
            if (!sectionOf(focused))
                return KeyResult::ignored;
            // Reported as handled even at the end of a row, where the focus does not move, so the
            // arrow key is not passed on from there.
            moveHorizontally(focused, !left);
            return KeyResult::handled;
        }
        const bool up = wasArrowUpPressedDown(event);
        if (!up && !wasArrowDownPressedDown(event))
            return KeyResult::ignored;
        const auto from = sectionOf(focused);
        // Confirm belongs to no section but still takes part in Up and Down; an empty from is how
        // moveVertically recognises it.
        if (!from && focused != m_confirm)
            return KeyResult::ignored;
        // The returned bool is dropped on purpose of the key handling: Up in the top section and
        // Down on Confirm move nothing but still count as handled.
        moveVertically(from, !up);
        return KeyResult::handled;
    });
    m_cubit->listen(
        this, [this](const OrderItemAddonsState &, const OrderItemAddonsState &current) {
            render(current);
        });
    // Builds the first body by hand, since the listener reports changes only. Both come before
    // onInit, so the states emitted while loading find a listener and a body to replace.
    render(m_cubit->state());
    startFlow(m_cubit, m_cubit->onInit());
}

// Item and order are taken by value, so the coroutine frame owns them and the caller's originals
// may change while the dialog is open.
QCoro::Task<std::optional<OrderItemAddonsDialogResult>> OrderItemAddonsDialog::open(
    QWidget *context, OrderRepository &orders, OrderItem item, Order order)
{
    co_return co_await GlobalDialog::awaitResult<OrderItemAddonsDialogResult>(
        new OrderItemAddonsDialog(orders, std::move(item), order, context));
}

void OrderItemAddonsDialog::render(const OrderItemAddonsState &state)
{
    // The first call has no shown state and so builds. Later, choosing a tile changes only the
    // selection, and keeping the tiles then preserves the focus and the scroll positions.
    const bool rebuild = !m_shownState || m_shownState->availableAddons != state.availableAddons;
    // Stored before the rebuild, because section asks isChosen for each new tile and that reads
    // m_shownState.
    m_shownState = state;
    if (rebuild)
        rebuildBody(state);
    for (const Tile &tile : m_tiles)
        tile.item->setSelected(isChosen(tile.section, tile.addon));
    m_confirm->setLabel(confirmLabel(state.selectedProductsCount()));
}

void OrderItemAddonsDialog::rebuildBody(const OrderItemAddonsState &state)
{
    // The tiles are about to be deleted, so their pointers must not stay in the list. While
    // loading, after an error or with nothing on offer it stays empty, and sectionOf then finds no
    // section.
    m_tiles.clear();
    m_shown.clear();
    // The old body goes with its focus: the new one names where it goes.
    const bool hadFocus = m_body->isAncestorOf(QApplication::focusWidget());
    // takeAt hands over the layout item but does not delete its widget, so each is freed
    // separately. deleteLater is used because the rebuild may be running inside a callback of one
    // of these widgets, such as the retry button.
    while (QLayoutItem *item = m_bodyLayout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    const auto &available = state.availableAddons;
    // Idle is shown as loading too, because the constructor renders once before the fetch has
    // started.
    if (available.isIdle() || available.isInProgress()) {
        auto *working = new GlobalWorkingIndicatorWidget(32);
        working->setObjectName(QStringLiteral("orderItemAddonsLoading"));
        m_bodyLayout->addWidget(working, 0, Qt::AlignCenter);
        return;
    }
    if (available.isError()) {
        const QPointer<OrderItemAddonsCubit> cubit(m_cubit);
        auto *error = GlobalErrorWidget::retry(
            [cubit] {
                if (cubit)
                    startFlow(cubit, cubit->onInit());
            },
            t().somethingWentWrong(), { .subtitle = available.error });
        error->setObjectName(QStringLiteral("orderItemAddonsError"));
        m_bodyLayout->addWidget(error);
        return;
    }
    if (!state.hasAnyAvailableAddons()) {
        auto *none = new QLabel(t().noneAvailable());
        none->setObjectName(QStringLiteral("orderItemAddonsNone"));
        none->setAlignment(Qt::AlignCenter);
        setTextStyle(none, TextStyleRole::bodyMedium);
        m_bodyLayout->addWidget(none, 0, Qt::AlignCenter);
        // There are no tiles to take the focus here, so Confirm gets it and the dialog stays
        // usable from the keyboard.
        m_confirm->setFocus(Qt::OtherFocusReason);
        return;
    }
    auto *sections = new QWidget;
    auto *column = new QVBoxLayout(sections);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    bool first = true;
    const std::tuple<Section, QString, QList<OrderItemAddon>> all[] = {
        { Section::insurance, t().insurance(), state.availableInsurances() },
        { Section::accessories, t().accessories(), state.availableAccessories() },
        { Section::services, t().services(), state.availableServices() },
    };
    // Empty sections get neither a header nor an entry in m_shown, so each entry has at least one
    // tile to focus. Without insurances, for example, accessories become the first section and its
    // first tile gets the autofocus.
    for (const auto &[which, title, addons] : all) {
        if (addons.isEmpty())
            continue;
        column->addWidget(header(title));
        column->addWidget(section(which, title, addons, first));
        m_shown << which;
        first = false;
    }
    column->addStretch(1);
    auto *scroll = new GlobalSingleChildScrollViewWidget(sections, {});
    m_bodyLayout->addWidget(scroll, 1);
    // A dialog that is not visible yet and whose old body had no focus is left alone; there the
    // first tile only carries its autofocus flag.
    if (!m_tiles.isEmpty() && (hadFocus || isVisible()))
        m_tiles.first().item->setFocus(Qt::OtherFocusReason);
}

QWidget *OrderItemAddonsDialog::section(
    Section which, const QString &title, const QList<OrderItemAddon> &addons, bool focusFirst)
{
    auto *row = new QWidget;
    auto *tiles = new QHBoxLayout(row);
    tiles->setContentsMargins(4, 4, 4, 4);
    tiles->setSpacing(12);
    bool firstTile = true;
    for (const OrderItemAddon &addon : addons) {
        const QPointer<QWidget> self(this);
        // The callbacks hold copies of the add-on and its uid, because the lists they come from
        // are locals of rebuildBody and end with it. The insurance tiles are radio buttons, as one
        // at most can be chosen; the others are checkboxes.
        auto *item = new GlobalWrapItem({
            .type = WrapItemTypeENUM::orderItemAddon,
            .body = new GlobalWrapItemBodyOrderItemAddon(addon),
            .onPressed = [this, which, addon] { choose(which, addon); },
            .autofocus = focusFirst &&firstTile,
            .onInfo = [self, uid = addon.productUid] { startFlow(self, openCard(self, uid)); },
            .selected = isChosen(which, addon),
            .selectionType
            = which == Section::insurance ? SelectionTypeENUM::radio : SelectionTypeENUM::checkbox,
        });
        item->setAccessibleName(addon.name);
        item->setProperty("addonSection", title);
        // Appended section by section and in row order, so neighbouring entries of one section are
        // neighbouring tiles; moveHorizontally depends on this.
        m_tiles.append({ which, addon, item });
        tiles->addWidget(item);
        firstTile = false;
    }
    tiles->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidget(row);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area itself takes no focus, so the keyboard goes from tile to tile without a stop
    // on the frame.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the vertical scroll bar off, the height has to fit the whole row: a size hint of 120
    // gives 128.
    scroll->setFixedHeight(row->sizeHint().height() + 8);
    enableMouseDragScrolling(scroll);
    return scroll;
}

bool OrderItemAddonsDialog::isChosen(Section section, const OrderItemAddon &addon) const
{
    // Until render has stored a state, the cubit's current one is used.
    const OrderItemAddonsState &state = m_shownState ? *m_shownState : m_cubit->state();
    switch (section) {
    case Section::insurance:
        return state.isInsuranceAddonSelected(addon);
    case Section::accessories:
        return state.selectedAccessories.contains(addon);
    case Section::services:
        return state.selectedServices.contains(addon);
    }
    return false;
}

void OrderItemAddonsDialog::choose(Section section, const OrderItemAddon &addon)
{
    switch (section) {
    case Section::insurance:
        m_cubit->onInsuranceSelected(addon);
        break;
    case Section::accessories:
        m_cubit->onAccessorySelected(addon);
        break;
    case Section::services:
        m_cubit->onServiceSelected(addon);
        break;
    }
}

// Compares with the tile itself, not with widgets inside it. Confirm, a null focus and everything
// else give no section.
std::optional<OrderItemAddonsDialog::Section> OrderItemAddonsDialog::sectionOf(
    const QWidget *focused) const
{
    for (const Tile &tile : m_tiles)
        if (tile.item == focused)
            return tile.section;
    return std::nullopt;
}

// Answers whether the focus moved. An empty from stands for Confirm, from where Up leads to the
// last section shown and Down leads nowhere.
bool OrderItemAddonsDialog::moveVertically(std::optional<Section> from, bool down)
{
    // The sections shown, top to bottom, and the Confirm button below them.
    std::optional<Section> target;
    bool toConfirm = false;
    if (!from) {
        if (down || m_shown.isEmpty())
            return false;
        target = m_shown.last();
    } else {
        // With insurance and services shown, Down from insurance at index 0 finds services at 1,
        // Down from services runs past the end to Confirm, and Up from services returns to
        // insurance.
        const qsizetype at = m_shown.indexOf(*from);
        if (down) {
            if (at + 1 < m_shown.size())
                target = m_shown.at(at + 1);
            else
                toConfirm = true;
        } else {
            if (at <= 0)
                return false;
            target = m_shown.at(at - 1);
        }
    }
    if (toConfirm) {
        m_confirm->setFocus(Qt::TabFocusReason);
        return true;
    }
    // The first match is the first tile of the row, whichever tile was left in the other section.
    for (const Tile &tile : m_tiles) {
        if (tile.section == *target) {
            tile.item->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void OrderItemAddonsDialog::moveHorizontally(const QWidget *focused, bool forward)
{
    qsizetype at = -1;
    for (qsizetype i = 0; i < m_tiles.size(); ++i)
        if (m_tiles.at(i).item == focused)
            at = i;
    if (at < 0)
        return;
    // The list runs on across sections, hence the section check below. With two insurances at 0
    // and 1 and services from 2, Right on 1 finds another section at 2 and stays where it is.
    const qsizetype next = at + (forward ? 1 : -1);
    // The row's ends keep the focus: the next section is Down's.
    if (next < 0 || next >= m_tiles.size() || m_tiles.at(next).section != m_tiles.at(at).section)
        return;
    QWidget *tile = m_tiles.at(next).item;
    tile->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // The nearest scroll area above the tile is the one section put around its row. The loop stops
    // there, so the tile is brought into view sideways and scroll areas further out are not
    // touched.
    for (QWidget *up = tile->parentWidget(); up; up = up->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
            scroll->ensureWidgetVisible(tile, 0, 0);
            break;
        }
}
