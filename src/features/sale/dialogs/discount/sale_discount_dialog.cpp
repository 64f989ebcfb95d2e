/*
 * Lets a cashier pick lines of the open order, give them a manual discount or clear it, and
 * activate or remove campaign codes. Input goes to the discount cubit, and its state changes come
 * back through render, which updates the widgets, the loading overlay and the banners and hands a
 * changed order on to the sale. The lines are rebuilt when the order changes and otherwise
 * repainted in place. The area with kind, amount, reason and buttons exists only while a line is
 * selected, so code that reaches into it has to test its pointers. The constructor needs the cubit
 * first, then rows, codes and area, and starts listening last.
 */
#include "features/sale/dialogs/discount/sale_discount_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/paging/global_list_item.h"
#include "features/sale/keyboard/order_table/order_table_cells.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/product_tags.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The header and the rows are laid out from the same column settings, which is what keeps a title
// above its cells. The campaign column is missing here because buildRows measures it from the
// order's own campaign names.
constexpr ListColumnConfig kDescription = columnFlex(3);
// A chip wider than this breaks its name between its words.
constexpr int kWidestCampaignColumn = 200;
// Fixed columns kept narrow: the section is five sevenths of the dialog.
// The quantity's is as wide as its title, the longest being "Quantity".
constexpr ListColumnConfig kQuantity = columnWidth(84).centered();
constexpr ListColumnConfig kDiscount = columnWidth(108).centered();
constexpr ListColumnConfig kPrice = columnWidth(84).centeredRight();

// Plain text is forced because a QLabel otherwise guesses the format: a product name or code
// containing something like "<b>" would be taken for markup instead of being shown as it is.
QLabel *plain(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, role);
    return label;
}

// Sets both colour and strike-out on every call, since the labels are reused from one state to the
// next and a struck red figure must be able to turn back. No colour empties the style sheet, so
// the label falls back to the inherited one. The strike-out is applied to a copy of the label's
// current font, which keeps its size and weight.
void paint(QLabel *label, std::optional<QColor> color, bool struck)
{
    label->setStyleSheet(color ? QStringLiteral("color: %1;").arg(color->name()) : QString());
    QFont font = label->font();
    font.setStrikeOut(struck);
    label->setFont(font);
}

// Lets onRowKey leave a key pressed together with Ctrl (Command on macOS) unhandled, so that a
// combination such as Ctrl with Return does not toggle the row.
bool activatorHeld(const QKeyEvent &event)
{
    return event.modifiers() & Qt::ControlModifier;
}

QString inputLabel(DiscountType type)
{
    switch (type) {
    case DiscountType::amount:
        return t().discountAmount();
    case DiscountType::percentage:
        return t().percentage();
    case DiscountType::packagePrice:
        return t().packagePrice();
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can still
    // warn when a new kind is added without a label.
    return {};
}

} // namespace

// The widgets of one row that refreshRows rewrites without building the row again. The pointers
// own nothing: the labels belong to the row's widget tree. The list of these parts runs parallel
// to the list of rows, so both have to be cleared and filled together.
struct SaleDiscountDialog::RowParts {
    QString orderItemUid;
    QLabel *discountOriginal = nullptr;
    QLabel *discountNew = nullptr;
    QWidget *discountChip = nullptr;
    QLabel *priceOriginal = nullptr;
    QLabel *priceNew = nullptr;
};

// Delegates only to create the shared holder: the base class wants its close callback before this
// object exists, so the callback is given the holder and the dialog's address is put into it
// later.
SaleDiscountDialog::SaleDiscountDialog(
    SaleCubit &sale, OrderRepository &orders, std::optional<OrderItem> orderItem, QWidget *parent)
    : SaleDiscountDialog(sale, orders, std::move(orderItem), parent,
        std::make_shared<QPointer<SaleDiscountDialog>>())
{
}

// The close callback keeps its own copy of the shared holder and finds the dialog through it.
// Until the body has stored the address, and again once the dialog is destroyed, the QPointer
// inside is null and a close request does nothing.
SaleDiscountDialog::SaleDiscountDialog(SaleCubit &sale, OrderRepository &orders,
    std::optional<OrderItem> orderItem, QWidget *parent,
    std::shared_ptr<QPointer<SaleDiscountDialog>> self)
    : GlobalDialog(
        [parent, self] {
            GlobalDialogArgs args;
            args.title = t().discount();
            // The size follows the parent's window at the moment of opening: 1280 by 800 gives
            // 1024 wide and 640 - 80 = 560 high. The same window size is assumed when there is no
            // parent, and small windows stop at 720 by 420.
            const QSize window
                = parent && parent->window() ? parent->window()->size() : QSize(1280, 800);
            args.width = std::max(720, int(window.width() * 0.8));
            args.height = std::max(420, int(window.height() * 0.8) - 80);
            args.barrierDismissible = false;
            args.onClose = [self] {
                if (*self)
                    (*self)->onCloseRequested();
            };
            return args;
        }(),
        parent)
    , m_sale(&sale)
{
    *self = this;
    setObjectName(QStringLiteral("saleDiscountDialog"));
    setAccessibleName(t().discount());
    // A line that takes no discount is not preselected. The dialog still opens, just without that
    // line handed to the cubit.
    std::optional<QString> preselected;
    if (orderItem && orderItem->isDiscountAllowed())
        preselected = orderItem->orderItemUid;
    // The open order can be null, in which case an empty one is used instead of dereferencing it.
    // Otherwise the cubit is given a copy, so the dialog works on the order as it was on opening
    // and reports changes back through render.
    const Order *open = sale.state().openOrder();
    m_cubit = std::make_unique<DiscountCubit>(open ? *open : Order {}, orders, preselected,
        shared_device::info().availableReasons.discountReasons, shared_device::tenantUid());

    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);

    // Left: the lines, then the area of the selected lines.
    auto *left = new QWidget;
    left->setObjectName(QStringLiteral("discountItemsSection"));
    m_leftColumn = new QVBoxLayout(left);
    m_leftColumn->setContentsMargins(0, 0, 0, 0);
    m_leftColumn->setSpacing(12);
    auto *rows = new QWidget;
    m_rowsColumn = new QVBoxLayout(rows);
    m_rowsColumn->setContentsMargins(0, 0, 0, 0);
    m_rowsColumn->setSpacing(4);
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("discountItemsScroll"));
    m_scroll->setAccessibleName(t().discount());
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // A scroll area takes keyboard focus by default and would be an extra Tab stop that does
    // nothing for the cashier. The focus belongs to the rows inside it.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // The rows take the section's width: every column stays in sight.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(rows);
    m_leftColumn->addWidget(m_scroll, 1);
    // The delete key goes through the same conditions as the button: the button must exist, which
    // it does only while a line is selected, must be enabled, and no removal may be running. Mark
    // all uses the same toggle as the header's checkbox, so using it again takes the selection
    // back.
    auto *leftKeys = new GlobalFormShortcuts(left,
        {
            .onDelete =
                [this] {
                    if (m_remove && m_remove->isEnabled() && !m_cubit->isRemovalRunning())
                        remove();
                },
            .onMarkAll = [this] { m_cubit->onItemAllSelectionToggled(); },
        });
    // The stretch of 5 works together with the 2 given to the campaign codes below. Changing
    // either one alters the share of the width that the fixed columns were measured for.
    row->addWidget(leftKeys, 5);

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Plain);
    row->addWidget(divider);

    // Right: campaign codes.
    auto *right = new QWidget;
    right->setObjectName(QStringLiteral("campaignCodeSection"));
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(12);
    auto *codeRow = new QHBoxLayout;
    codeRow->setSpacing(8);
    GlobalTextFieldWidget::Args code;
    code.labelText = t().campaignCode();
    code.accessibleName = t().campaignCode();
    // The field is created before the button it controls, hence the test. A code made only of
    // spaces leaves the button disabled.
    code.onChanged = [this](const QString &text) {
        if (m_activate)
            m_activate->setEnabled(!text.trimmed().isEmpty());
    };
    code.onSubmitted = [this](const QString &) { activateCode(); };
    m_code = new GlobalTextFieldWidget(std::move(code));
    m_code->setObjectName(QStringLiteral("campaignCodeField"));
    codeRow->addWidget(m_code, 1);
    m_activate = new GlobalButtonPrimary(
        { .label = t().activate(), .disabled = true }, [this] { activateCode(); });
    m_activate->setObjectName(QStringLiteral("campaignCodeActivate"));
    codeRow->addWidget(m_activate, 0, Qt::AlignBottom);
    rightColumn->addLayout(codeRow);
    m_codesBox = new QWidget;
    m_codesColumn = new QVBoxLayout(m_codesBox);
    m_codesColumn->setContentsMargins(0, 0, 0, 0);
    m_codesColumn->setSpacing(8);
    auto *codesScroll = new QScrollArea;
    codesScroll->setObjectName(QStringLiteral("campaignCodesScroll"));
    codesScroll->setAccessibleName(t().orderDiscountDialogActiveCampaignCodesLabel());
    codesScroll->setWidgetResizable(true);
    codesScroll->setFrameShape(QFrame::NoFrame);
    codesScroll->setFocusPolicy(Qt::NoFocus);
    codesScroll->setWidget(m_codesBox);
    rightColumn->addWidget(codesScroll, 1);
    row->addWidget(right, 2);

    setContent(content);

    // The rows come first because the later steps refresh them and may move the focus to them.
    buildRows();
    buildCodes();
    // There is no earlier state yet, so a default one takes its place. With a preselected line
    // this builds the action area and thereby the amount field, which decides where the first
    // focus goes below.
    syncActions(DiscountState {}, m_cubit->state());
    // Listening starts only when the widgets exist, because render uses the rows, the code field
    // and the activate button without testing for them all.
    m_cubit->listen(this,
        [this](const DiscountState &previous, const DiscountState &now) { render(previous, now); });
    // The first focus is the window's before it shows, never a step left
    // for the event loop: keys typed meanwhile (a cashier's Tab, a
    // scanner's code) would move on and the late step would pull the
    // keyboard back to the amount.
    if (m_input)
        focusDiscountInput();
    else if (!m_rows.isEmpty())
        m_rows.first()->setFocus(Qt::OtherFocusReason);
    else
        m_code->editor()->setFocus(Qt::OtherFocusReason);
}

// The dialog can go away while an operation is still running. No later render would then take the
// overlay down, so it is hidden here before the cubit is closed.
SaleDiscountDialog::~SaleDiscountDialog()
{
    GlobalLoadingOverlayWidget::of(this).hide();
    m_cubit->close();
}

// Returns without showing anything when the context or the sale is gone or no order is open.
// Otherwise it finishes once the dialog has closed. It hands back no result, because changes to
// the order have already reached the sale through render.
QCoro::Task<> SaleDiscountDialog::open(QPointer<QWidget> context, QPointer<SaleCubit> sale,
    OrderRepository &orders, std::optional<OrderItem> orderItem)
{
    if (!context || !sale || !sale->state().openOrder())
        co_return;
    auto *dialog = new SaleDiscountDialog(*sale, orders, std::move(orderItem), context);
    co_await GlobalDialog::showAndWait(dialog);
}

// Confirming and removing hold the dialog open until they have ended, so that their outcome can
// still be shown in it. Campaign code operations do not hold it.
void SaleDiscountDialog::onCloseRequested()
{
    if (m_cubit->isConfirmationRunning() || m_cubit->isRemovalRunning())
        return;
    closeWithoutResult();
}

// Null for an index outside the rows. The label is good only until the next buildRows, which
// replaces the rows, so it should not be kept.
QLabel *SaleDiscountDialog::rowNewPrice(int row) const
{
    return row >= 0 && row < m_parts.size() ? m_parts[row].priceNew : nullptr;
}

QLabel *SaleDiscountDialog::rowDiscount(int row) const
{
    return row >= 0 && row < m_parts.size() ? m_parts[row].discountNew : nullptr;
}

// ---- The lines -----------------------------------------------------------------

void SaleDiscountDialog::buildRows()
{
    // The focused row is remembered by index, before anything is taken down, because the widget
    // itself will not survive the rebuild. With the focus outside the rows, or nowhere, the result
    // is -1 and no focus is restored afterwards.
    const int focused = [this] {
        for (int i = 0; i < m_rows.size(); ++i) {
            if (m_rows[i] == focusWidget() || m_rows[i]->isAncestorOf(focusWidget()))
                return i;
        }
        return -1;
    }();
    // The layout gives up its items one by one, and they have to be deleted by hand. The widgets
    // are deleted later instead, since a rebuild may be running inside a handler of one of them.
    while (QLayoutItem *item = m_rowsColumn->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    // Emptied at once, although the old widgets live on until the event loop deletes them, so that
    // nothing below reaches them through these members.
    m_rows.clear();
    m_parts.clear();
    m_header = nullptr;
    m_markAllHint = nullptr;
    const DiscountState &state = m_cubit->state();
    // When no line can be discounted, the checkboxes, the select-all box and the mark-all hint are
    // all left out.
    const bool selectable = state.hasSelectableOrderItems();

    const QList<OrderItem> items = state.order ? state.order->items : QList<OrderItem> {};
    // A campaign's name is read whole on its chip, a word never cut: the
    // column is as wide as its widest chip (or its title), the description
    // takes what is left.
    QLabel *campaignTitle = listColumnCaption(t().campaign(), TextStyleRole::titleSmall);
    // The style sheet sets the caption's font on polish.
    campaignTitle->ensurePolished();
    int campaignWidth = campaignTitle->sizeHint().width();
    for (const OrderItem &item : items) {
        if (const auto campaign = state.getOrderItemCampaignDiscount(item)) {
            // Built only to be measured and destroyed at the end of this block. It is polished
            // first for the same reason as the title: an unpolished widget would report the size
            // of the wrong font.
            const CampaignNameChipWidget chip(campaign->name);
            chip.ensurePolished();
            campaignWidth = std::max(campaignWidth, chip.sizeHint().width());
        }
    }
    // A title of 70 and chips of 120 and 150 give a column of 150. A chip of 260 is held at 200.
    const ListColumnConfig campaignColumn
        = columnWidth(std::min(campaignWidth, kWidestCampaignColumn));

    auto *columns = new ListBodyColumns;
    columns->add(listColumnCaption(t().description(), TextStyleRole::titleSmall), kDescription);
    columns->add(campaignTitle, campaignColumn);
    columns->add(listColumnCaption(t().quantity(), TextStyleRole::titleSmall), kQuantity);
    columns->add(listColumnCaption(t().discount(), TextStyleRole::titleSmall), kDiscount);
    columns->add(listColumnCaption(t().price(), TextStyleRole::titleSmall), kPrice);
    m_header = new GlobalListHeaderWidget({
        .checkbox = selectable,
        .columns = columns,
        .onSelectAll = [this] { m_cubit->onItemAllSelectionToggled(); },
        .selectAllValue = state.isAllSelected(),
    });
    m_header->setObjectName(QStringLiteral("discountItemsHeader"));
    m_rowsColumn->addWidget(m_header);

    // Lines that take no discount get a row as well. Row, parts and order line therefore share one
    // index, which the handlers below and refreshRows use to get from a row to its line.
    for (int i = 0; i < items.size(); ++i) {
        const OrderItem &item = items[i];
        RowParts parts;
        parts.orderItemUid = item.orderItemUid;
        auto *cells = new ListBodyColumns;
        QLabel *name = plain(item.name);
        name->setWordWrap(true);
        cells->add(name, kDescription);
        if (const auto campaign = state.getOrderItemCampaignDiscount(item)) {
            auto *chipBox = new QWidget;
            auto *chipRow = new QHBoxLayout(chipBox);
            chipRow->setContentsMargins(0, 0, 0, 0);
            chipRow->addWidget(new CampaignNameChipWidget(campaign->name));
            chipRow->addStretch();
            cells->add(chipBox, campaignColumn);
        } else {
            // An empty cell still has to be added, or the quantity, discount and price of this row
            // would move one column to the left.
            cells->add(new QWidget, campaignColumn);
        }
        cells->add(plain(OrderTableCells::quantityText(item.quantityOrdered)), kQuantity);
        auto *chip = new QFrame;
        chip->setObjectName(QStringLiteral("discountChip"));
        auto *chipRow = new QHBoxLayout(chip);
        chipRow->setContentsMargins(8, 2, 8, 2);
        chipRow->setSpacing(6);
        // The discount and price labels start empty. Their texts, colours and visibility depend on
        // the selection and the typed value, so they are left to refreshRows at the end of this
        // method.
        parts.discountOriginal = plain(QString(), TextStyleRole::titleSmall);
        parts.discountNew = plain(QString(), TextStyleRole::titleSmall);
        parts.discountNew->setObjectName(QStringLiteral("discountNew"));
        chipRow->addWidget(parts.discountOriginal);
        chipRow->addWidget(parts.discountNew);
        parts.discountChip = chip;
        auto *discountCell = new QWidget;
        auto *discountRow = new QHBoxLayout(discountCell);
        discountRow->setContentsMargins(0, 0, 0, 0);
        discountRow->addStretch();
        discountRow->addWidget(chip);
        discountRow->addStretch();
        cells->add(discountCell, kDiscount);
        auto *priceCell = new QWidget;
        auto *priceColumn = new QVBoxLayout(priceCell);
        priceColumn->setContentsMargins(0, 0, 0, 0);
        priceColumn->setSpacing(0);
        parts.priceOriginal = plain(QString(), TextStyleRole::bodySmall);
        parts.priceOriginal->setObjectName(QStringLiteral("priceOriginal"));
        parts.priceOriginal->setAlignment(Qt::AlignRight);
        parts.priceNew = plain(QString(), TextStyleRole::titleSmall);
        parts.priceNew->setObjectName(QStringLiteral("priceNew"));
        parts.priceNew->setAlignment(Qt::AlignRight);
        priceColumn->addWidget(parts.priceOriginal);
        priceColumn->addWidget(parts.priceNew);
        cells->add(priceCell, kPrice);

        const bool allowed = item.isDiscountAllowed();
        // The callbacks hold the index and not the line, and look the line up in the state when
        // they run. That stays correct because a changed order rebuilds the rows. A line without
        // permission for a discount shows a locked checkbox, and tapping the row or its checkbox
        // ends in the same toggle.
        auto *listItem = new GlobalListItem({
            .body = cells,
            .onTap = [this, i] { onRowPressed(i); },
            .selection = selectable ? std::optional<Qt::CheckState>(Qt::Unchecked) : std::nullopt,
            .selectable = selectable && allowed,
            .selectionLocked = selectable && !allowed,
            .onSelect = [this, i] { onRowPressed(i); },
        });
        listItem->setObjectName(QStringLiteral("discountRow"));
        listItem->setAccessibleName(item.name);
        addKeyHandler(listItem, [this, i](const QKeyEvent &event) { return onRowKey(i, event); });
        m_rows << listItem;
        m_parts << parts;
        m_rowsColumn->addWidget(listItem);
    }
    if (selectable) {
        m_markAllHint = GlobalShortcutHintTextWidget::markAll();
        m_rowsColumn->addWidget(m_markAllHint, 0, Qt::AlignLeft);
    }
    m_rowsColumn->addStretch(1);
    refreshRows();
    // If the order became shorter, the focus goes to the last row left: with row 4 focused before
    // and three rows now, it lands on row 2, counting from zero.
    if (focused >= 0 && !m_rows.isEmpty())
        m_rows[std::min<int>(focused, int(m_rows.size()) - 1)]->setFocus(Qt::OtherFocusReason);
}

// Runs on every state change, typing included, and changes the existing widgets only. Rebuilding
// the rows here instead would lose the focus and do far more work for each key.
void SaleDiscountDialog::refreshRows()
{
    const DiscountState &state = m_cubit->state();
    if (!state.order)
        return;
    if (m_header)
        m_header->setSelectAllValue(state.isAllSelected());
    const auto &items = state.order->items;
    for (int i = 0; i < m_rows.size() && i < items.size(); ++i) {
        const OrderItem &item = items[i];
        RowParts &parts = m_parts[i];
        const bool selected = state.isItemSelected(item);
        const bool withInput = state.isItemSelectedWithDiscountInput(item);
        // Locked rows and rows without a checkbox are passed over, so their selection stays as
        // buildRows set it.
        if (state.hasSelectableOrderItems() && item.isDiscountAllowed())
            m_rows[i]->setSelection(selected ? Qt::Checked : Qt::Unchecked);
        // The chip can hold two figures. A line with 10 % already booked shows it in green. Once
        // the line is selected and a value of 20 % is typed, the 10 % turns red and struck through
        // and the 20 % stands next to it in green. With no booked discount, only the new figure
        // appears.
        const bool hasDiscount = item.totalDiscountAmount != 0;
        parts.discountChip->setVisible(state.showItemDiscount(item));
        parts.discountOriginal->setVisible(hasDiscount);
        parts.discountOriginal->setText(state.getOriginalItemDiscountDisplayable(item));
        paint(parts.discountOriginal,
            withInput ? FixedColors::destructiveRed : FixedColors::successGreen, withInput);
        parts.discountNew->setVisible(withInput);
        parts.discountNew->setText(state.getNewItemDiscountDisplayable(item));
        paint(parts.discountNew, FixedColors::successGreen, false);
        parts.priceOriginal->setVisible(state.showItemOriginalTotalPrice(item));
        parts.priceOriginal->setText(state.getOriginalItemPriceWithoutDiscount(item).displayable());
        paint(parts.priceOriginal, FixedColors::destructiveRed, true);
        // A negative price, such as that of a return line, is red. Any other gets no colour of its
        // own and keeps the theme's.
        const Price price = state.getNewItemPrice(item);
        parts.priceNew->setText(price.displayable());
        paint(parts.priceNew,
            price.isNegative() ? std::optional<QColor>(FixedColors::destructiveRed) : std::nullopt,
            false);
    }
}

void SaleDiscountDialog::onRowPressed(int index)
{
    const DiscountState &state = m_cubit->state();
    if (!state.order || index < 0 || index >= state.order->items.size())
        return;
    // Copied, because the toggle at the end makes the cubit change its state, and a reference into
    // the old order might not outlive that.
    const OrderItem item = state.order->items[index];
    if (!item.isDiscountAllowed())
        return;
    // Selecting from the keyboard moves on to the next row, so repeated Space presses run down the
    // list; deselecting stays put. After the last row comes the amount. That step is deferred
    // because the amount field may not exist yet: when this is the first line selected, it is
    // built only as a result of the toggle below.
    if (!state.isItemSelected(item) && focusInRows()) {
        if (index + 1 < m_rows.size())
            m_rows[index + 1]->setFocus(Qt::TabFocusReason);
        else
            QTimer::singleShot(0, this, [this] { focusDiscountInput(); });
    }
    m_cubit->onItemSelectionToggled(item);
}

// Only presses count, since acting on the release too would toggle the row twice. Up on the first
// row and Down on the last one without an amount field are still reported as handled, so the focus
// stays where it is.
KeyResult SaleDiscountDialog::onRowKey(int index, const QKeyEvent &event)
{
    if (event.type() != QEvent::KeyPress || activatorHeld(event))
        return KeyResult::ignored;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        onRowPressed(index);
        return KeyResult::handled;
    case Qt::Key_Right:
        m_code->editor()->setFocus(Qt::TabFocusReason);
        return KeyResult::handled;
    case Qt::Key_Down:
        if (index + 1 < m_rows.size())
            m_rows[index + 1]->setFocus(Qt::TabFocusReason);
        else if (m_input)
            focusDiscountInput();
        return KeyResult::handled;
    case Qt::Key_Up:
        if (index > 0)
            m_rows[index - 1]->setFocus(Qt::BacktabFocusReason);
        return KeyResult::handled;
    default:
        return KeyResult::ignored;
    }
}

// Tells onRowPressed whether to move the focus along. While the cashier is typing elsewhere, a
// toggled line leaves the focus there.
bool SaleDiscountDialog::focusInRows() const
{
    // The dialog's own focus widget: its window need not be the active one.
    QWidget *focused = focusWidget();
    for (GlobalListItem *row : m_rows) {
        if (focused && (row == focused || row->isAncestorOf(focused)))
            return true;
    }
    return false;
}

// Where Up leads from the amount field. With rows 1 and 3 of five selected, it is row 3. Null when
// there is no order or no row, and the key is then passed on unhandled.
QWidget *SaleDiscountDialog::rowsFocusTarget() const
{
    const DiscountState &state = m_cubit->state();
    if (!state.order)
        return nullptr;
    // The last selected row, else the last row.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        if (i < state.order->items.size() && state.isItemSelected(state.order->items[i]))
            return m_rows[i];
    }
    return m_rows.isEmpty() ? nullptr : m_rows.last();
}

// The test is needed because some calls come from a zero timer, and the selection, and the field
// with it, may be gone by the time it fires.
void SaleDiscountDialog::focusDiscountInput()
{
    if (!m_input)
        return;
    m_input->editor()->setFocus(Qt::TabFocusReason);
}

// ---- The selected lines' area ----------------------------------------------------------

void SaleDiscountDialog::syncActions(const DiscountState &previous, const DiscountState &now)
{
    const bool wanted = !now.selectedItems.isEmpty();
    if (!wanted) {
        if (m_actions) {
            // Has to be read before hiding, because hiding a widget takes the focus away from its
            // children.
            const bool hadFocus = m_actions->isAncestorOf(focusWidget());
            m_actions->hide();
            m_actions->deleteLater();
            // The area owns the widgets behind the following members, so they are all reset
            // together with it. Other methods test these pointers to learn whether the area
            // exists, and a forgotten one would point to a deleted widget.
            m_actions = nullptr;
            m_type = nullptr;
            m_input = nullptr;
            m_reference = nullptr;
            m_reason = nullptr;
            m_confirm = nullptr;
            m_remove = nullptr;
            m_packageNotice = nullptr;
            m_inputSlot = nullptr;
            m_referenceSlot = nullptr;
            // Without this, clearing the selection from inside the area would leave the keyboard
            // without a place in the dialog.
            if (hadFocus && !m_rows.isEmpty())
                m_rows.first()->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    // A kind chosen elsewhere than in the dropdown (the opening line's own
    // kind) builds the area anew, so that the dropdown shows it.
    if (m_actions && previous.type != now.type && m_type
        && m_type->currentIndex()
            != std::optional<int>(int(allDiscountTypes().indexOf(now.type)))) {
        m_actions->hide();
        m_actions->deleteLater();
        m_actions = nullptr;
    }
    // Nothing more is needed after building, since buildActions creates the input and runs render
    // itself.
    if (!m_actions) {
        buildActions();
        return;
    }
    // Label, prefix and largest value are given to the field when it is created, so a new kind or
    // a new limit needs a new field. The limit can also change just by selecting another line. The
    // text already typed is carried over from the state.
    if (previous.type != now.type || previous.maxDiscountAmount() != now.maxDiscountAmount())
        buildInput();
    syncReference();
}

void SaleDiscountDialog::buildActions()
{
    const DiscountState &state = m_cubit->state();
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("discountSelectedActions"));
    auto *rows = new QVBoxLayout(area);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(12);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    rows->addLayout(row);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    rows->addLayout(buttons);

    auto *type = new GlobalDropDownButtonWidget<DiscountType>(
        {
            .items = allDiscountTypes(),
            .itemLabel = [](const DiscountType &each) { return discountTypeLabel(each); },
            .value = state.type,
            .onChanged =
                [this](const std::optional<DiscountType> &chosen) {
                    if (!chosen)
                        return;
                    m_cubit->onDiscountTypeChanged(*chosen);
                    // Changing the kind replaces the amount field. The focus is set one turn of
                    // the event loop later so that it goes to the new field and not to the one
                    // being removed.
                    QTimer::singleShot(0, this, [this] { focusDiscountInput(); });
                },
        },
        { .labelText = t().type(), .isRequired = true, .width = 180 });
    type->setObjectName(QStringLiteral("discountType"));
    type->setAccessibleName(t().type());
    m_type = type;
    row->addWidget(type, 0, Qt::AlignBottom);

    auto *inputBox = new QWidget;
    m_inputSlot = new QVBoxLayout(inputBox);
    m_inputSlot->setContentsMargins(0, 0, 0, 0);
    m_inputSlot->setSpacing(4);
    row->addWidget(inputBox, 1, Qt::AlignBottom);

    auto *reasonBox = new QWidget;
    auto *reasonColumn = new QVBoxLayout(reasonBox);
    reasonColumn->setContentsMargins(0, 0, 0, 0);
    reasonColumn->setSpacing(8);
    // The reference has a layout of its own above the reason, so that syncReference can add and
    // remove the field without disturbing the dropdown.
    m_referenceSlot = new QVBoxLayout;
    m_referenceSlot->setContentsMargins(0, 0, 0, 0);
    reasonColumn->addLayout(m_referenceSlot);
    QList<DeviceReason> reasons = sortedByCode(state.reasons());
    // On a device without reasons there would be nothing to choose, so the dropdown is not marked
    // as required and does not stand in the way of confirming.
    auto *reason = deviceReasonDropdown({ .reasons = reasons,
        .reasonType = ReasonTypeENUM::discount,
        .selectedCode = state.reasonCode.value,
        .isRequired = !reasons.isEmpty(),
        .onChanged = [this](const std::optional<DeviceReason> &chosen) {
            m_cubit->onDiscountReasonChanged(
                chosen ? std::optional<QString>(chosen->code) : std::nullopt);
        } });
    reason->setObjectName(QStringLiteral("discountReason"));
    reason->setAccessibleName(t().discountReason());
    m_reason = reason;
    reasonColumn->addWidget(reason);
    row->addWidget(reasonBox, 1, Qt::AlignBottom);

    m_confirm = GlobalButtonPrimary::submit([this] { submit(); }, { .label = t().confirm() });
    m_confirm->setObjectName(QStringLiteral("discountConfirm"));
    buttons->addWidget(m_confirm);
    m_remove = GlobalButtonSecondary::desctructive(t().remove(), [this] { remove(); });
    m_remove->setObjectName(QStringLiteral("discountRemove"));
    buttons->addWidget(m_remove);

    // The submit key repeats the conditions of the Confirm button, since a shortcut is not stopped
    // by a disabled button.
    m_actions = new GlobalFormShortcuts(area, { .onSubmit = [this] {
        if (m_confirm && m_confirm->isEnabled() && !m_cubit->isConfirmationRunning())
            submit();
    } });
    m_leftColumn->addWidget(m_actions);
    buildInput();
    syncReference();
    // Passing the same state twice sets the buttons and the notice without updating the sale or
    // showing a banner. It must come after m_actions is set: render calls syncActions, which would
    // otherwise find no area and build another one without end.
    render(m_cubit->state(), m_cubit->state());
}

void SaleDiscountDialog::buildInput()
{
    if (!m_inputSlot)
        return;
    // Noted before the old field is hidden, so that a field replaced while the cashier was in it
    // passes the focus on to its successor.
    const bool hadFocus = m_input && m_input->isAncestorOf(focusWidget());
    while (QLayoutItem *item = m_inputSlot->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const DiscountState &state = m_cubit->state();
    const bool percentage = state.type == DiscountType::percentage;
    // Both limits are in hundredths: 10000 is 100 %, and an amount limit of 2550 is 25.50. The
    // field wants whole units, hence the division by 100 below, which makes these 100.0 and 25.5.
    const qint64 largest = percentage ? 10000 : state.maxDiscountAmount();
    m_input = new GlobalAmountTextFieldWidget({
        .autofocus = true,
        .initialValue = state.discountInput,
        .labelText = inputLabel(state.type),
        .prefixText
        = percentage ? QStringLiteral("%") : shared_device::info().currencyCode() + u' ',
        .defaultErrorText = t().invalid(),
        .onChangedWithError =
            [this](const QString &text, const ValidationResult &error) {
                // A text with an error never reaches the cubit, so the state keeps the last
                // accepted value and the figures in the rows stay with it. The check in submit
                // prevents that older value from being sent while the field shows something else.
                if (error)
                    return;
                // Brought to one notation before it is stored: "1 250,50" becomes "1250.50", which
                // is 125050 hundredths. A text that yields no number is dropped.
                QString normal = text;
                normal.replace(u',', u'.').remove(u' ');
                if (discountInputHundredths(normal))
                    m_cubit->onDiscountInputChanged(normal);
            },
        .onFocusChange =
            [this](bool focused) {
                // The focus may arrive while the field is still being constructed and m_input is
                // not yet assigned. Moving to the end without marking keeps the existing value, so
                // that the next digit is added to it; a QLineEdit reached by Tab would otherwise
                // have its text selected and overwritten.
                auto *line
                    = focused && m_input ? qobject_cast<QLineEdit *>(m_input->editor()) : nullptr;
                if (line)
                    line->end(false);
            },
        .autovalidateMode = AutovalidateMode::onUserInteraction,
        .isRequired = true,
        .allowDecimals = true,
        .allowNegative = false,
        .allowZero = false,
        .limitToHundred = percentage,
        .maxAmount = double(largest) / 100.0,
        .textInputAction = FieldInputAction::next,
        .accessibleName = inputLabel(state.type),
    });
    m_input->setObjectName(QStringLiteral("discountInput"));
    // The way back from Down on the last row. With a modifier, or when there is no row to go to,
    // the key is left to others.
    addKeyHandler(m_input->editor(), [this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.key() != Qt::Key_Up
            || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        if (QWidget *target = rowsFocusTarget()) {
            target->setFocus(Qt::BacktabFocusReason);
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    m_inputSlot->addWidget(m_input);
    // Created with each kind of discount and merely hidden while there is nothing to refuse.
    // Render then updates its text and visibility as the selection changes.
    m_packageNotice = plain(state.packagePriceRefusal(), TextStyleRole::bodySmall);
    m_packageNotice->setObjectName(QStringLiteral("packagePriceRefused"));
    m_packageNotice->setProperty("role", QStringLiteral("fieldError"));
    m_packageNotice->setWordWrap(true);
    m_packageNotice->setVisible(state.packagePriceRefused());
    m_inputSlot->addWidget(m_packageNotice);
    if (hadFocus)
        focusDiscountInput();
    chainTabs();
}

// The input is built anew with each kind and the reference comes and goes,
// so creation order is no Tab order: from the amount Tab goes to the
// reason, then the reference when there is one, then the campaign code.
void SaleDiscountDialog::chainTabs()
{
    QList<QWidget *> chain;
    if (m_input)
        chain << m_input->editor();
    if (m_reason)
        chain << m_reason;
    if (m_reference)
        chain << m_reference->editor();
    if (m_code)
        chain << m_code->editor();
    // A widget with a focus proxy does not take the focus itself, so the order has to be set on
    // the widget that finally does. The loop variable is a reference, which writes the resolved
    // widget back into the list.
    for (QWidget *&each : chain)
        while (each->focusProxy())
            each = each->focusProxy();
    // Links neighbours from front to back: amount, reason and code without a reference take two
    // calls, amount to reason and reason to code.
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

void SaleDiscountDialog::syncReference()
{
    if (!m_referenceSlot)
        return;
    const bool wanted = m_cubit->state().requireReasonReference();
    // Called on every render, so it acts only when the need for a reference differs from what is
    // there. Building the field again each time would throw away the cursor and the focus while
    // the cashier types.
    if (wanted == (m_reference != nullptr))
        return;
    if (!wanted) {
        m_reference->hide();
        m_reference->deleteLater();
        m_reference = nullptr;
        return;
    }
    GlobalTextFieldWidget::Args args;
    args.labelText = t().reference() + QStringLiteral(" *");
    args.isRequired = true;
    // Spaces alone do not count as a reference.
    args.validator = [](const QString &text) -> ValidationResult {
        if (text.trimmed().isEmpty())
            return t().fieldIsRequired();
        return std::nullopt;
    };
    args.onChanged = [this](const QString &text) { m_cubit->onDiscountReferenceChanged(text); };
    args.moveFocusOnArrowUp = true;
    args.moveFocusOnArrowDown = true;
    args.moveFocusOnArrowRight = true;
    args.accessibleName = t().reference();
    m_reference = new GlobalTextFieldWidget(std::move(args));
    m_reference->setObjectName(QStringLiteral("discountReference"));
    // Left without a modifier goes back to the amount and does not move the cursor within the
    // reference. With no amount field the key is left alone.
    addKeyHandler(m_reference->editor(), [this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.key() != Qt::Key_Left
            || event.modifiers() != Qt::NoModifier || !m_input)
            return KeyResult::ignored;
        focusDiscountInput();
        return KeyResult::handled;
    });
    m_referenceSlot->addWidget(m_reference);
    chainTabs();
}

// Both the button and the submit key end here, so the conditions are tested once more before
// anything is sent.
void SaleDiscountDialog::submit()
{
    if (!m_actions || !m_cubit->state().isConfirmAllowed() || m_cubit->isConfirmationRunning())
        return;
    bool valid = m_input && !m_input->errorText();
    // The error is asked for to the left of the &&, so this field is queried even if the amount
    // has already failed. The same holds for the reason below.
    if (m_reference)
        valid = !m_reference->errorText() && valid;
    if (m_reason)
        valid = !m_reason->errorText() && valid;
    if (!valid)
        return;
    // Nothing is awaited here. The outcome comes back as a change of the update state, and render
    // reacts to it.
    startFlow(m_cubit.get(), m_cubit->onSubmitted());
}

// Unlike submit, this does not look at the fields: taking a discount away needs no valid amount,
// so a half-typed one does not block it.
void SaleDiscountDialog::remove()
{
    if (!m_cubit->state().isDeleteAllowed() || m_cubit->isRemovalRunning())
        return;
    startFlow(m_cubit.get(), m_cubit->onDiscountDeleted());
}

// ---- Campaign codes ----------------------------------------------------------------

void SaleDiscountDialog::activateCode()
{
    // Enter in the field and the button both lead here, and a second code is not sent while the
    // first is under way.
    if (m_cubit->state().orderCampaignCodeActivationState.isInProgress())
        return;
    // The field keeps its text for now. Render clears it only when the activation has succeeded,
    // so a refused code can be corrected without typing it again.
    startFlow(m_cubit.get(), m_cubit->onCampaignCodeDiscountActivated(m_code->text()));
}

void SaleDiscountDialog::buildCodes()
{
    while (QLayoutItem *item = m_codesColumn->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    m_codeRemoves.clear();
    // The list is built anew from the state, and without codes the heading is left out too.
    const QList<OrderDiscount> codes = m_cubit->state().campaignCodeDiscounts();
    if (!codes.isEmpty()) {
        QLabel *heading
            = plain(t().orderDiscountDialogActiveCampaignCodesLabel(), TextStyleRole::titleSmall);
        heading->setObjectName(QStringLiteral("activeCampaignCodesHeading"));
        m_codesColumn->addWidget(heading);
    }
    for (const OrderDiscount &discount : codes) {
        auto *line = new QWidget;
        auto *lineRow = new QHBoxLayout(line);
        lineRow->setContentsMargins(0, 0, 0, 0);
        lineRow->addWidget(plain(discount.discountCode, TextStyleRole::bodyLarge), 1);
        // Copied for the button's callback, which runs long after this loop and its list are gone.
        const QString uid = discount.orderDiscountUid;
        // The buttons all read the same, so the accessible name adds the code to tell a screen
        // reader's user which one would be removed.
        auto *remove = new GlobalButtonOutline(
            { .label = t().remove(),
                .accessibleName = t().remove() + u' ' + discount.discountCode },
            [this, uid] {
                if (!m_cubit->state().orderCampaignCodeRemoveState.isInProgress())
                    startFlow(m_cubit.get(), m_cubit->onCampaignCodeDiscountRemoved(uid));
            });
        remove->setObjectName(QStringLiteral("campaignCodeRemove"));
        lineRow->addWidget(remove);
        m_codeRemoves << remove;
        m_codesColumn->addWidget(line);
    }
    m_codesColumn->addStretch(1);
}

// ---- Reactions -----------------------------------------------------------------

void SaleDiscountDialog::render(const DiscountState &previous, const DiscountState &now)
{
    // The sale is told only when an order was already there before, since only then has it been
    // changed. Rows and codes follow at once, because refreshRows below matches rows and order
    // lines by index and would otherwise write new figures into old rows.
    if (previous.order != now.order) {
        if (now.order && m_sale && previous.order)
            startFlow(m_sale, m_sale->onUpdateOrder(*now.order));
        buildRows();
        buildCodes();
    }
    // Comes before the button updates because it can create or drop the area they belong to.
    syncActions(previous, now);
    refreshRows();
    if (m_actions) {
        m_confirm->setEnabled(now.isConfirmAllowed());
        m_confirm->setWorking(m_cubit->isConfirmationRunning());
        m_remove->setEnabled(now.isDeleteAllowed());
        m_remove->setWorking(m_cubit->isRemovalRunning());
        if (m_packageNotice) {
            m_packageNotice->setText(now.packagePriceRefusal());
            m_packageNotice->setVisible(now.packagePriceRefused());
        }
    }

    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    // Compares the status before and after, so that each step is answered once and not again on
    // unrelated changes such as typing. Going into progress shows the overlay, and any other
    // change hides it. An error then brings its own message, or a general one if that is empty,
    // while a return to idle shows nothing.
    const auto operation = [&](const AsyncState<> &before, const AsyncState<> &after, bool closes) {
        if (before.status == after.status)
            return;
        if (after.isInProgress()) {
            overlay.show();
            return;
        }
        overlay.hide();
        if (after.isError()) {
            const QString message = after.error.value_or(QString());
            GlobalBanner::showErrorBanner(message.isEmpty() ? t().somethingWentWrong() : message);
        } else if (after.isComplete() && closes) {
            GlobalBanner::showSuccessBanner(t().discountDialogDiscountUpdatedBanner());
            // Closing waits for the next turn of the event loop, because this runs inside a
            // notification from the cubit that the dialog owns, and render still uses its widgets
            // afterwards. The timer is bound to the dialog and does not fire if it has gone by
            // then.
            QTimer::singleShot(0, this, [this] { closeWithoutResult(); });
        }
    };
    // The last argument says whether success ends the dialog. Booking or removing the discount
    // does, while the campaign code operations leave it open for further work.
    operation(previous.orderDiscountRemoveState, now.orderDiscountRemoveState, true);
    operation(previous.orderDiscountUpdateState, now.orderDiscountUpdateState, true);
    operation(
        previous.orderCampaignCodeActivationState, now.orderCampaignCodeActivationState, false);
    operation(previous.orderCampaignCodeRemoveState, now.orderCampaignCodeRemoveState, false);
    // Looks for the step into completion, so that a code typed afterwards is not wiped by a later
    // change. The button is disabled explicitly and does not depend on the field reporting its
    // cleared text.
    if (!previous.orderCampaignCodeActivationState.isComplete()
        && now.orderCampaignCodeActivationState.isComplete()) {
        m_code->setText(QString());
        m_activate->setEnabled(false);
    }
}
