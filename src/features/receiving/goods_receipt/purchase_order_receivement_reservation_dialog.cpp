/*
 * Lets the user tick which reservations a receipt line covers while the sum of their quantities
 * stays within the line's quantity. The ticked set lives in m_chosen. Each change goes through
 * toggle, which calls render to rebuild the tiles from the unchanging m_args.available, so the
 * greying of tiles and the state of the confirm button follow the new total. Confirming hands
 * m_chosen to closeWith, and open awaits that result. The constructor must create m_list and
 * m_confirm before its first render, because render writes to both.
 */
#include "features/receiving/goods_receipt/purchase_order_receivement_reservation_dialog.h"

#include "l10n/localizations.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Plain text format keeps Qt from reading markup in item names, which come from order data.
QLabel *plainText(const QString &text, TextStyleRole role)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextStyle(label, role);
    return label;
}

// "Order 1001 - Line 2" and the reserved units; the line only when the
// order has more than one reservation here.
QString tileTitle(const QList<OrderItemReservation> &all, const OrderItemReservation &r)
{
    int sameOrder = 0;
    int position = 0;
    for (const OrderItemReservation &other : all) {
        if (other.orderNumber != r.orderNumber)
            continue;
        ++sameOrder;
        if (other.orderItemUid == r.orderItemUid && position == 0)
            position = sameOrder;
    }
    QString title = t().order() + u' ' + r.orderNumber;
    if (sameOrder > 1)
        title += QStringLiteral(" - ") + t().line() + u' ' + QString::number(position);
    return title + u'\n' + t().quantityReserved() + QStringLiteral(": ")
        + QString::number(r.quantity / 100);
}

// The order's other lines that still hold reservations.
QWidget *otherLines(const std::optional<Order> &order, const QString &orderItemUid)
{
    // Returns null both for a missing order and when no other line holds a reservation, so render
    // adds no empty box.
    if (!order)
        return nullptr;
    QStringList lines;
    for (const OrderItem &item : order->items) {
        // Quantities are hundredths, so this limit of 1 lets through any positive whole number of
        // them, not just full units.
        if (item.orderItemUid != orderItemUid && item.quantityReserved >= 1)
            lines << item.name + QStringLiteral(" (") + t().quantity() + QStringLiteral(": ")
                    + QString::number(item.quantityReserved / 100) + u')';
    }
    if (lines.isEmpty())
        return nullptr;
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("otherOrderItems"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(12, 8, 12, 8);
    column->addWidget(plainText(t().otherItemsOnOrder() + u':', TextStyleRole::labelLarge));
    for (const QString &line : std::as_const(lines))
        column->addWidget(plainText(line, TextStyleRole::bodySmall));
    return box;
}

} // namespace

// The base class reads args.title before args is moved into m_args. m_chosen is then copied from
// m_args, which relies on m_args being declared first in the class.
PurchaseOrderReceivementReservationDialog::PurchaseOrderReceivementReservationDialog(
    PurchaseOrderReceivementReservationDialogArgs args, QWidget *parent)
    : GlobalDialog(
        {
            .title = t().reservations() + u' ' + args.title,
            .width = 800,
            .barrierDismissible = false,
        },
        parent)
    , m_args(std::move(args))
    , m_chosen(m_args.selected)
{
    setObjectName(QStringLiteral("purchaseOrderReceivementReservationDialog"));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *rows = new QWidget;
    m_list = new QVBoxLayout(rows);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(4);
    scroll->setWidget(rows);
    // The list takes at most 60% of the parent window's height and scrolls beyond that: a 1000
    // pixel window gives 600. Without a parent there is no cap.
    if (QWidget *window = parent ? parent->window() : nullptr)
        scroll->setMaximumHeight(int(window->height() * 0.6));
    column->addWidget(scroll, 1);
    m_confirm = GlobalButtonPrimary::submit(
        [this] { confirm(); }, { .label = t().confirm(), .expandWidth = true });
    m_confirm->setObjectName(QStringLiteral("confirmReservationsButton"));
    column->addWidget(m_confirm);
    setContent(content);
    // Up and down walk the tiles; the activator with Enter confirms from
    // anywhere in the dialog.
    setDialogKeys([this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress)
            return KeyResult::ignored;
        if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
            && event.modifiers().testFlag(Qt::ControlModifier)) {
            confirm();
            return KeyResult::handled;
        }
        // Arrows with a modifier are left to other handlers.
        if (event.modifiers() != Qt::NoModifier
            || (event.key() != Qt::Key_Up && event.key() != Qt::Key_Down))
            return KeyResult::ignored;
        // at stays -1 when no tile has the focus, and the key is then passed on. At the first or
        // last tile the key is still consumed, but the focus stays where it is.
        qsizetype at = -1;
        for (qsizetype i = 0; i < m_tiles.size(); ++i)
            if (m_tiles[i]->tile()->hasFocus())
                at = i;
        const qsizetype to = at + (event.key() == Qt::Key_Down ? 1 : -1);
        if (at >= 0 && to >= 0 && to < m_tiles.size())
            m_tiles[to]->tile()->setFocus(Qt::TabFocusReason);
        return at >= 0 ? KeyResult::handled : KeyResult::ignored;
    });
    render();
    // The first focus waits for the event loop. A render in between would replace the tile, so the
    // timer is bound to it and the guarded pointer is checked before use.
    if (!m_tiles.isEmpty())
        QTimer::singleShot(
            0, m_tiles.first()->tile(), [tile = QPointer<QCheckBox>(m_tiles.first()->tile())] {
                if (tile)
                    tile->setFocus(Qt::OtherFocusReason);
            });
}

// Identity is the order item's uid alone, so a preselected reservation matches its entry in the
// available list even if other fields differ.
bool PurchaseOrderReceivementReservationDialog::isChosen(const OrderItemReservation &r) const
{
    return std::any_of(m_chosen.begin(), m_chosen.end(),
        [&r](const OrderItemReservation &c) { return c.orderItemUid == r.orderItemUid; });
}

qint64 PurchaseOrderReceivementReservationDialog::totalChosen() const
{
    qint64 total = 0;
    for (const OrderItemReservation &r : m_chosen)
        total += r.quantity;
    return total;
}

// A ticked tile stays enabled whatever the total, otherwise it could not be unticked. With
// quantity 500 and 300 chosen, a reservation of 200 still fits exactly, while one of 300 is
// greyed.
bool PurchaseOrderReceivementReservationDialog::canTick(const OrderItemReservation &r) const
{
    return isChosen(r) || m_args.quantity >= totalChosen() + r.quantity;
}

// An empty choice is valid as long as the line has a quantity. The preselection is not trimmed, so
// 600 preselected against a quantity of 500 keeps the confirm button disabled until enough is
// unticked.
bool PurchaseOrderReceivementReservationDialog::isValidChoice() const
{
    return m_args.quantity != 0 && totalChosen() <= m_args.quantity;
}

// The limit is tested again here because the call can come from outside an enabled tile. New picks
// go to the end, which keeps the result in the order of choosing.
void PurchaseOrderReceivementReservationDialog::toggle(const OrderItemReservation &r)
{
    if (isChosen(r)) {
        m_chosen.removeIf(
            [&r](const OrderItemReservation &c) { return c.orderItemUid == r.orderItemUid; });
    } else if (m_args.quantity >= totalChosen() + r.quantity) {
        m_chosen << r;
    } else {
        return;
    }
    render();
}

// The keyboard shortcut gets here without going through the button, so the button's disabled state
// alone would not stop an invalid choice.
void PurchaseOrderReceivementReservationDialog::confirm()
{
    if (isValidChoice())
        closeWith(PurchaseOrderReceivementReservationDialogResult { m_chosen });
}

void PurchaseOrderReceivementReservationDialog::render()
{
    // The tile with the focus keeps it across the redraw.
    qsizetype focused = -1;
    for (qsizetype i = 0; i < m_tiles.size(); ++i)
        if (m_tiles[i]->tile()->hasFocus())
            focused = i;
    // takeAt hands over the layout item, which must be deleted here, while its widget is deleted
    // later by the event loop. Hiding it first keeps the old tile from showing beside its
    // replacement. The trailing stretch has no widget and is just deleted.
    while (QLayoutItem *item = m_list->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    m_tiles.clear();
    for (const OrderItemReservation &r : std::as_const(m_args.available)) {
        auto *tileBox = new QWidget;
        auto *column = new QVBoxLayout(tileBox);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        auto *top = new QHBoxLayout;
        const bool enabled = canTick(r);
        // The toggle is queued because it ends in render, which discards this very tile; running
        // it directly would do that while the tile is still reporting its change. The reservation
        // is captured by value so that the queued call has its own copy.
        auto *tile = new GlobalCheckboxListTileWidget({
            .title = tileTitle(m_args.available, r),
            .value = isChosen(r),
            .onChanged = [this, r](bool) { QTimer::singleShot(0, this, [this, r] { toggle(r); }); },
            .disabled = !enabled,
        });
        tile->setObjectName(QStringLiteral("reservationTile"));
        top->addWidget(tile, 1);
        // Orders are looked up by uid and may be missing; the tile then shows without the order
        // button and without the box of other lines.
        const std::optional<Order> order = m_args.orders.contains(r.orderUid)
            ? std::optional(m_args.orders.value(r.orderUid))
            : std::nullopt;
        if (order && m_args.showOrder) {
            auto *show = new GlobalButtonText({ .label = t().showOrderButton() },
                [this, shown = *order] { m_args.showOrder(this, shown); });
            // Keeps Tab and the arrow keys on the tiles.
            show->setFocusPolicy(Qt::NoFocus);
            top->addWidget(show);
        }
        column->addLayout(top);
        if (QWidget *others = otherLines(order, r.orderItemUid))
            column->addWidget(others);
        m_list->addWidget(tileBox);
        m_tiles << tile;
    }
    // Takes up the spare height so that a few tiles stay at the top.
    m_list->addStretch(1);
    m_confirm->setEnabled(isValidChoice());
    // The index still points to the same reservation, since tiles are rebuilt in the order of the
    // available list.
    if (focused >= 0 && focused < m_tiles.size())
        m_tiles[focused]->tile()->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<std::optional<PurchaseOrderReceivementReservationDialogResult>>
PurchaseOrderReceivementReservationDialog::open(
    QWidget *context, PurchaseOrderReceivementReservationDialogArgs args)
{
    // The context becomes the parent, and its window's height is what limits the list.
    auto *dialog = new PurchaseOrderReceivementReservationDialog(std::move(args), context);
    co_return co_await GlobalDialog::awaitResult<PurchaseOrderReceivementReservationDialogResult>(
        dialog);
}
