/*
 * Groups an order's lines by the purchase order they are reserved on and lets the user pick one of
 * those purchase orders. reservationOf decides whether a line counts, and
 * purchaseOrderReservations collects the counting lines into entries. Both
 * hasAvailablePurchaseOrders and open work from that list, so they agree on whether there is
 * anything to choose. For two entries or more, open waits on the dialog from create, where a
 * tapped row closes it with that entry's reservation.
 */
#include "features/orders/customer_orders/order_purchase_order_selection_dialog.h"

#include "features/paging/global_list_item.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/rich_text_builder.h"
#include "ui/keys/arrow_focus_walk.h"
#include "ui/theme/app_theme.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

std::optional<SalesReservationPurchaseOrder> reservationOf(const OrderItem &line)
{
    if (line.quantityReserved == 0)
        return std::nullopt;
    const auto type = line.reservationType;
    // A warehouse reservation alone is not enough: the goods must have been received from a
    // purchase order, so a line served from ordinary stock gives none.
    const bool qualifies = type == SalesReservationTypeENUM::purchaseorder
        || type == SalesReservationTypeENUM::purchaseOrderConfirmed
        || (type == SalesReservationTypeENUM::warehouse && line.isReceivedFromAPurchaseOrder());
    // The details can lack a purchase order even when the type fits, so this is tested before the
    // number is read. The number is what a row shows, and an entry without it could not be told
    // from the others.
    const auto &purchaseOrder = line.reservationDetails.purchaseOrder;
    if (!qualifies || !purchaseOrder || purchaseOrder->purchaseOrderNumber.isEmpty())
        return std::nullopt;
    return purchaseOrder;
}

QWidget *entryBody(const PurchaseOrderSelectionEntry &entry)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(2);
    column->addWidget(
        RichTextBuilder { .parts = { SimpleRichText::normal(t().purchaseOrder()),
                              SimpleRichText::semiBold(entry.purchaseOrder.purchaseOrderNumber) } }
            .build());
    QStringList names;
    // Two lines of the same product name show that name once, so lines "Ring", "Ring", "Chain"
    // read "Ring, Chain".
    for (const OrderItem &line : entry.orderItems) {
        if (!names.contains(line.name))
            names << line.name;
    }
    if (!names.isEmpty())
        column->addWidget(
            kitText(names.join(QStringLiteral(", ")), TextStyleRole::bodySmall, {}, 2));
    return body;
}

} // namespace

QList<PurchaseOrderSelectionEntry> OrderPurchaseOrderSelectionDialog::purchaseOrderReservations(
    const Order &order)
{
    QList<PurchaseOrderSelectionEntry> entries;
    for (const OrderItem &line : order.items) {
        const auto reservation = reservationOf(line);
        if (!reservation)
            continue;
        // The uid alone decides the group. Lines A on P1, B on P2 and C on P1 give two entries: P1
        // with A and C, then P2 with B.
        auto found = std::find_if(entries.begin(), entries.end(), [&](const auto &entry) {
            return entry.purchaseOrder.purchaseOrderUid == reservation->purchaseOrderUid;
        });
        if (found == entries.end())
            entries << PurchaseOrderSelectionEntry { *reservation, { line } };
        else
            found->orderItems << line;
    }
    return entries;
}

bool OrderPurchaseOrderSelectionDialog::hasAvailablePurchaseOrders(const Order &order)
{
    return !purchaseOrderReservations(order).isEmpty();
}

GlobalDialog *OrderPurchaseOrderSelectionDialog::create(
    QWidget *context, const QList<PurchaseOrderSelectionEntry> &entries)
{
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area itself takes no focus, so keyboard focus goes to the rows, starting with the
    // first.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAccessibleName(t().purchases());
    scroll->setMaximumHeight(420);
    scroll->setWidget(list);
    auto *dialog = new GlobalDialog({ .title = t().purchases(), .content = scroll }, context);
    dialog->setObjectName(QStringLiteral("orderPurchaseOrderSelectionDialog"));
    // The tap handler holds a guarded pointer, because a tap may be delivered when the dialog is
    // already deleted.
    const QPointer<GlobalDialog> self(dialog);
    bool first = true;
    for (const PurchaseOrderSelectionEntry &entry : entries) {
        auto *row = new GlobalListItem({
            .body = entryBody(entry),
            .onTap =
                [self, reservation = entry.purchaseOrder] {
                    if (self)
                        self->closeWith(reservation);
                },
            .autofocus = first,
        });
        row->setAccessibleName(
            t().purchaseOrder() + u' ' + entry.purchaseOrder.purchaseOrderNumber);
        column->addWidget(row);
        first = false;
    }
    // The stretch takes up the spare height, so a short list stays at the top.
    column->addStretch(1);
    addArrowFocusWalk(list);
    return dialog;
}

QCoro::Task<std::optional<SalesReservationPurchaseOrder>> OrderPurchaseOrderSelectionDialog::open(
    QWidget *context, Order order)
{
    const QList<PurchaseOrderSelectionEntry> entries = purchaseOrderReservations(order);
    if (entries.isEmpty())
        co_return std::nullopt;
    if (entries.size() == 1)
        co_return entries.first().purchaseOrder;
    co_return co_await GlobalDialog::awaitResult<SalesReservationPurchaseOrder>(
        create(context, entries));
}
