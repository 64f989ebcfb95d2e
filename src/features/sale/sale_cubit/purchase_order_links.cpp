/*
 * Buys in sale lines with two backend calls per entry, one to add the purchase-order line and one
 * to reserve the sale line on it, and writes each success to the ledger at once. The order
 * returned by one add is the starting point for the next. Because the ledger is shared with the
 * caller, a later run picks up where this one stopped.
 */
#include "features/sale/sale_cubit/purchase_order_links.h"
#include "features/sale/sale_cubit/purchase_order_items_add_ledger.h"

#include "data/repository/order_repository.h"
#include "data/repository/purchase_repository.h"

#include <QSet>

namespace {

// The first line of `after` whose uid `before` did not hold.
const PurchaseOrderItem *newLine(const QSet<QString> &before, const PurchaseOrder &after)
{
    // With A and B known and A, C, B returned, this gives C. The pointer leads into the order
    // passed in and holds only while that order is unchanged.
    for (const auto &item : after.items) {
        if (!before.contains(item.purchaseOrderItemUid))
            return &item;
    }
    return nullptr;
}

} // namespace

QCoro::Task<PurchaseOrderItemsAddResult> addPurchaseOrderItemsWithReservations(
    QList<PurchaseOrderItemWithReservation> entries, OrderRepository &orders,
    PurchaseOrder purchaseOrder, PurchaseRepository &purchases, QString tenantUid,
    std::shared_ptr<PurchaseOrderItemsAddLedger> ledger)
{
    if (!ledger)
        ledger = std::make_shared<PurchaseOrderItemsAddLedger>();
    PurchaseOrderItemsAddResult result { purchaseOrder, 0 };
    for (const auto &entry : entries) {
        if (ledger->reservedOrderItemUids.contains(entry.orderItemUid))
            continue;
        try {
            // An unknown sales line yields an empty uid and needs an add; a known one goes
            // straight to its reservation.
            QString lineUid = ledger->purchaseOrderItemUidByOrderItemUid.value(entry.orderItemUid);
            if (lineUid.isEmpty()) {
                // Rebuilt for each entry from the latest answer, otherwise the line made for the
                // previous entry would look new again.
                QSet<QString> before;
                for (const auto &item : result.purchaseOrder.items)
                    before.insert(item.purchaseOrderItemUid);
                PurchaseOrder added = co_await purchases.addPurchaseOrderItem(entry.item,
                    result.purchaseOrder.purchaseOrderUid, result.purchaseOrder.storeUid,
                    tenantUid);
                result.purchaseOrder = std::move(added);
                const PurchaseOrderItem *line = newLine(before, result.purchaseOrder);
                if (!line) {
                    ++result.failedItemCount;
                    continue;
                }
                lineUid = line->purchaseOrderItemUid;
                // Noted before the reservation is tried: if that throws, the next run reserves on
                // this line instead of adding a second one.
                ledger->purchaseOrderItemUidByOrderItemUid.insert(entry.orderItemUid, lineUid);
            }
            OrderItemsReservationUpdate reservation;
            reservation.uid = lineUid;
            reservation.reservationType
                = OrderItemsReservationUpdateReservationTypeENUM::purchaseorder;
            reservation.orders
                = { OrderItemReservationUpdate { entry.orderUid, entry.orderItemUid } };
            co_await orders.updateSalesOrderReservations(std::move(reservation), tenantUid);
            // Reached only when the reservation did not throw. If the second of three entries
            // fails here, the count is 1, and a run with the same ledger skips the first and
            // third.
            ledger->reservedOrderItemUids.insert(entry.orderItemUid);
        } catch (...) {
            // Counted; the caller reports the count, and the next line may
            // still go through.
            ++result.failedItemCount;
        }
    }
    co_return result;
}

// Without a ledger of the caller's, one for this run: an entry listed twice
// still gets one purchase-order line.
QCoro::Task<PurchaseOrderItemsAddResult> addPurchaseOrderItemsWithReservations(
    QList<PurchaseOrderItemWithReservation> entries, OrderRepository &orders,
    PurchaseOrder purchaseOrder, PurchaseRepository &purchases, QString tenantUid)
{
    // Not a coroutine itself: it passes on the other overload's task. Both repositories are held
    // by reference and must outlive that task.
    return addPurchaseOrderItemsWithReservations(std::move(entries), orders,
        std::move(purchaseOrder), purchases, std::move(tenantUid),
        std::make_shared<PurchaseOrderItemsAddLedger>());
}
