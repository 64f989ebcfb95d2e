// The marked lines bought in on a purchase order, their reservations
// pointed at the new purchase-order lines.

#include "features/sale/sale_cubit/sale_cubit.h"

#include "data/repository/order_repository.h"
#include "data/repository/purchase_repository.h"
#include "l10n/localizations.h"

// Here the purchase order is read again once the lines are added, so the state ends with the
// repository's copy of it; the twin below passes false and keeps the one that the add returned.
// Otherwise the two take the same path.
QCoro::Task<> SaleCubit::onAddSelectedOrderItemsToExistingPurchaseOrder(
    QList<OrderItem> items, PurchaseOrder purchaseOrder, QList<PurchaseOrderItemCreate> creates)
{
    co_await queued([this, items, purchaseOrder, creates] {
        return addSelectedToPurchaseOrder(items, purchaseOrder, creates, true);
    });
}

QCoro::Task<> SaleCubit::onLinkSelectedOrderItemsToPurchaseOrder(
    QList<OrderItem> items, PurchaseOrder purchaseOrder, QList<PurchaseOrderItemCreate> creates)
{
    co_await queued([this, items, purchaseOrder, creates] {
        return addSelectedToPurchaseOrder(items, purchaseOrder, creates, false);
    });
}

QCoro::Task<> SaleCubit::addSelectedToPurchaseOrder(QList<OrderItem> items,
    PurchaseOrder purchaseOrder, QList<PurchaseOrderItemCreate> creates,
    bool readPurchaseOrderAgain)
{
    SaleOperationReport report = statusOf(&SaleStateChange::purchaseOrderFromSelectedItemsState);
    // copyWith keeps this count until a change names it, so a new run sets it to 0 or the state
    // would go on carrying the count of the run before.
    report.started->purchaseOrderFromSelectedItemsFailedItemCount = 0;
    // The lists are paired by index further down: 3 items with 2 creates would leave one item
    // without a line. Such a call ends here as a failure, before any repository is called.
    if (items.size() != creates.size()) {
        emitChange(std::move(*report.started));
        emitChange({ .purchaseOrderFromSelectedItemsState
            = AsyncState<PurchaseOrder>::failed(t().purchaseOrderItemsMismatchError()) });
        co_return;
    }
    co_await step(
        [this, items, purchaseOrder, creates, readPurchaseOrderAgain] {
            return linkSelectedToPurchaseOrder(
                items, purchaseOrder, creates, readPurchaseOrderAgain);
        },
        std::move(report));
}

QCoro::Task<> SaleCubit::linkSelectedToPurchaseOrder(QList<OrderItem> items,
    PurchaseOrder purchaseOrder, QList<PurchaseOrderItemCreate> creates,
    bool readPurchaseOrderAgain)
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    // Order and tenant are taken before the first wait, so the reads below use the values this run
    // began with even when the state moves on meanwhile.
    const QString tenant = tenantUid();
    const auto result
        = co_await addPurchaseOrderItemsAndLinkReservations(items, purchaseOrder, creates);
    Order fresh = co_await m_orders.getOrder(order.orderUid, order.storeUid, tenant);
    if (!alive)
        co_return;
    // The order goes into the state before the purchase order is read, so it is there even when
    // that second read throws.
    emitChange({ .order = AsyncData<Order>::complete(fresh) });
    PurchaseOrder shown = result.purchaseOrder;
    if (readPurchaseOrderAgain)
        shown = co_await m_purchases.getPurchaseOrder(
            purchaseOrder.purchaseOrderUid, purchaseOrder.storeUid, tenant);
    // Result, failed count and cleared marks travel in one change, so no state shows the completed
    // order beside an old count. An exception further up skips this, and the marks stay.
    if (alive)
        emitChange(
            { .purchaseOrderFromSelectedItemsState = AsyncState<PurchaseOrder>::complete(shown),
                .purchaseOrderFromSelectedItemsFailedItemCount = result.failedItemCount,
                .selectedOrderItemUids = QList<QString> {} });
}

QCoro::Task<PurchaseOrderItemsAddResult> SaleCubit::addPurchaseOrderItemsAndLinkReservations(
    QList<OrderItem> items, PurchaseOrder purchaseOrder, QList<PurchaseOrderItemCreate> creates)
{
    const QString orderUid = state().openOrder() ? state().openOrder()->orderUid : QString();
    QList<PurchaseOrderItemWithReservation> entries;
    // Entry i ties creates[i] to the uid of items[i], so both lists have to arrive in the same
    // order.
    for (qsizetype i = 0; i < items.size() && i < creates.size(); ++i)
        entries.append({ creates[i], orderUid, items[i].orderItemUid });
    co_return co_await addPurchaseOrderItemsWithReservations(
        std::move(entries), m_orders, std::move(purchaseOrder), m_purchases, tenantUid());
}
