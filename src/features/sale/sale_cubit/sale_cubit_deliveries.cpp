// Where and when the lines leave the store: handing a line over now,
// removing a delivery, the order's handling, and a line's reservation, also
// for every remaining line at once.

#include "features/sale/sale_cubit/sale_cubit.h"

#include "data/repository/handling_repository.h"
#include "data/repository/order_handling_repository.h"
#include "data/repository/order_repository.h"

QCoro::Task<> SaleCubit::onOrderItemDeliverySetToNow(
    OrderItem item, std::optional<QString> serialnumber, QString warehouseUid)
{
    co_await queued([this, item, serialnumber,
                        warehouseUid] { return handOverNow(item, serialnumber, warehouseUid); },
        statusOf(&SaleStateChange::orderItemUpdateState));
}

// Takes the line off its delivery and clears its reservation. A delivery left without lines by
// this is deleted too.
QCoro::Task<> SaleCubit::handOverNow(
    OrderItem item, std::optional<QString> serialnumber, QString warehouseUid)
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    const QString tenant = tenantUid();
    // Must be worked out before the update, while the state still shows the line on its delivery.
    // A line alone on its delivery gives true; a line with no delivery, or one sharing it with a
    // second line, gives false.
    const bool lastOnDelivery = !item.deliveryUid.isEmpty() && state().isOnlyItemOnDelivery(item);
    OrderItemUpdate update;
    update.quantityOrdered = item.quantityOrdered;
    // Empty strings are sent on purpose for the serial number, delivery and purchase order line:
    // they clear the old value, where an unset field would not mention it.
    update.serialnumber = serialnumber.value_or(QString());
    update.warehouseUid = warehouseUid;
    update.deliveryUid = QString();
    update.reservationType = SalesReservationTypeENUM::none;
    update.purchaseOrderItemUid = QString();
    Order answer = co_await m_orders.updateOrderItem(
        update, item.orderItemUid, order.orderUid, order.storeUid, tenant);
    if (lastOnDelivery) {
        co_await internalDeleteDelivery(item.deliveryUid);
        // The answer to the line's update dates from before the delivery was deleted, so the order
        // is read once more to match.
        answer = co_await m_orders.getOrder(order.orderUid, order.storeUid, tenant);
    }
    auto deliveries = co_await internalGetDeliveries(order.orderUid, order.storeUid);
    if (alive)
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::complete(deliveries),
            .orderItemUpdateState = AsyncState<OrderLineUpdateResultData>::complete() });
}

// Ignores an empty uid and a repeated request. The member flag is set before the first suspension,
// so a second call made while the first still waits for its turn is turned away; the status alone
// could not show that yet.
QCoro::Task<> SaleCubit::onDeleteDelivery(QString deliveryUid)
{
    if (deliveryUid.isEmpty() || m_deliveryRemovalAsked
        || state().orderDeliveryDeleteState.isInProgress())
        co_return;
    const auto alive = lifeGuard();
    m_deliveryRemovalAsked = true;
    co_await queued([this, deliveryUid] { return deleteDelivery(deliveryUid); },
        statusOf(&SaleStateChange::orderDeliveryDeleteState));
    // The flag is a member, so it may be written only while the sale still exists.
    if (alive)
        m_deliveryRemovalAsked = false;
}

// The lines are moved off the delivery first, then the delivery is deleted, and the deliveries and
// the order are read last. The answers to the single updates are dropped because that last read
// covers them all.
QCoro::Task<> SaleCubit::deleteDelivery(QString deliveryUid)
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    const QString tenant = tenantUid();
    const QString warehouse = currentDeviceInfo().store.defaultWarehouseUid;
    for (const auto &item : state().getOrderItemsOnDelivery(deliveryUid)) {
        OrderItemUpdate update;
        // The lines go back to a reservation in the store's default warehouse, whatever warehouse
        // they had before. In handOverNow, by contrast, the reservation ends with type none.
        update.warehouseUid = warehouse;
        update.deliveryUid = QString();
        update.reservationType = SalesReservationTypeENUM::warehouse;
        co_await m_orders.updateOrderItem(
            update, item.orderItemUid, order.orderUid, order.storeUid, tenant);
    }
    co_await internalDeleteDelivery(deliveryUid);
    auto deliveries = co_await internalGetDeliveries(order.orderUid, order.storeUid);
    Order fresh = co_await m_orders.getOrder(order.orderUid, order.storeUid, tenant);
    if (alive)
        emitChange({ .order = AsyncData<Order>::complete(fresh),
            .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::complete(deliveries),
            .orderDeliveryDeleteState = AsyncState<QString>::complete() });
}

// Handlings -------------------------------------------------------------------------------------

QCoro::Task<> SaleCubit::onFetchHandlings()
{
    // Handlings are read once for the sale: with data in the state the call ends here without
    // waiting for a turn. After a failed first read, with no data there, the next call tries
    // again.
    if (state().handlings.data)
        co_return;
    co_await queued([this] { return fetchHandlings(); });
}

QCoro::Task<> SaleCubit::fetchHandlings()
{
    // Another read may have finished while this one waited for its turn.
    if (state().handlings.data)
        co_return;
    co_await step([this] { return loadHandlings(); }, statusOf(&SaleStateChange::handlings));
}

QCoro::Task<> SaleCubit::loadHandlings()
{
    const auto alive = lifeGuard();
    const auto handlings = co_await m_handlings.listHandlings(tenantUid());
    if (alive)
        emitChange({ .handlings = AsyncData<QList<Handling>>::complete(handlings.items) });
}

QCoro::Task<> SaleCubit::onUpdateHandlingOnOrder(std::optional<Handling> handling)
{
    co_await queued([this, handling] { return updateHandling(handling); });
}

QCoro::Task<> SaleCubit::updateHandling(std::optional<Handling> handling)
{
    if (co_await step([this, handling] { return sendHandling(handling); },
            statusOf(&SaleStateChange::orderHandlingUpdateState)))
        co_await fetchLoyaltyPoints();
}

// Makes the chosen handling the one left on the order, and no handling at all when none is chosen.
// The changes go out one by one, then the order is read once.
QCoro::Task<> SaleCubit::sendHandling(std::optional<Handling> handling)
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    const QString tenant = tenantUid();
    bool hasChosen = false;
    for (const auto &existing : order.orderhandlings) {
        // A handling already on the order is kept, not deleted and made anew. With A and B on the
        // order, choosing B deletes A and creates nothing; choosing C deletes both and creates C;
        // choosing none deletes both.
        if (handling && existing.handlingUid == handling->handlingUid) {
            hasChosen = true;
            continue;
        }
        co_await m_orderHandlings.deleteOrderHandling(
            existing.orderHandlingUid, order.orderUid, order.storeUid, tenant);
    }
    if (handling && !hasChosen) {
        OrderHandlingCreate create;
        create.handlingUid = handling->handlingUid;
        co_await m_orderHandlings.createOrderHandling(
            create, order.orderUid, order.storeUid, tenant);
    }
    // Neither the deletions nor the creation give an order back here, so the order with its new
    // handlings has to be fetched.
    Order fresh = co_await m_orders.getOrder(order.orderUid, order.storeUid, tenant);
    if (alive)
        emitChange({ .order = AsyncData<Order>::complete(fresh),
            .orderHandlingUpdateState = AsyncState<>::complete() });
}

// Reservations ------------------------------------------------------------------------------------

QCoro::Task<> SaleCubit::onOrderItemReservationChanged(OrderItem item,
    SalesReservationTypeENUM reservationType, std::optional<QString> warehouseUid,
    std::optional<QString> deliveryUid, std::optional<QString> purchaseOrderItemUid,
    std::optional<QString> serialnumber)
{
    // The optionals are passed on as they came: nullopt leaves a field unset, whereas an empty
    // string is a value of its own, as handOverNow uses it to clear one.
    OrderItemUpdate update;
    update.reservationType = reservationType;
    update.warehouseUid = warehouseUid;
    update.deliveryUid = deliveryUid;
    update.purchaseOrderItemUid = purchaseOrderItemUid;
    update.serialnumber = serialnumber;
    co_await queued([this, item, update] { return sendReservation(item, update); },
        statusOf(&SaleStateChange::orderItemUpdateState));
}

// Serves a single change as well as the batch below. The item is the caller's copy from before the
// update, so its reservation type is the former one and can be compared with the requested type.
QCoro::Task<> SaleCubit::sendReservation(OrderItem item, OrderItemUpdate update)
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    Order answer = co_await m_orders.updateOrderItem(
        update, item.orderItemUid, order.orderUid, order.storeUid, tenantUid());
    if (!alive)
        co_return;
    using R = SalesReservationTypeENUM;
    // An update without a type becomes unknown and sets neither flag. A line going from warehouse
    // to requestPurchaseorder sets the first flag alone; a line that already was
    // requestPurchaseorder sets neither, since nothing changed.
    const R next = update.reservationType.value_or(R::unknown);
    OrderLineUpdateResultData result { .orderItem = item,
        .reservationChangedToRequestPurchaseOrder
        = item.reservationType != R::requestPurchaseorder && next == R::requestPurchaseorder,
        .reservationChangedToPurchaseOrder
        = item.reservationType != R::purchaseorder && next == R::purchaseorder };
    emitChange({ .order = AsyncData<Order>::complete(answer),
        .orderItemUpdateState = AsyncState<OrderLineUpdateResultData>::complete(result) });
}

QCoro::Task<> SaleCubit::onBatchUpdateReservationTypeOnItemsToRequestPurchase()
{
    co_await queued([this] { return batchToRequestPurchase(); },
        statusOf(&SaleStateChange::batchUpdateReservationTypeOnItemsToRequestPurchaseState));
}

// Each line reports through the line status as it goes, and a refused line
// does not stop the others. The batch completes; a refusal is left on the
// line status as the batch ends (the lines after it had set it again), so
// that the end of the batch does not read as every line marked.
// By hand: each line takes its own turn of the sale, and a refusal does not stop the rest.
QCoro::Task<> SaleCubit::batchToRequestPurchase()
{
    const auto alive = lifeGuard();
    std::optional<QString> refusal;
    // A copy taken once, before the loop. Each accepted line emits a new order, and reading the
    // list from the state again would shift it under the loop.
    const auto items = state().deliverableItemsNotRequestedPurchaseOrder();
    for (const auto &item : items) {
        OrderItemUpdate update;
        update.reservationType = SalesReservationTypeENUM::requestPurchaseorder;
        const bool marked
            = co_await step([this, item, update] { return sendReservation(item, update); },
                statusOf(&SaleStateChange::orderItemUpdateState));
        // Tested before the status is read below, since state() belongs to the sale.
        if (!alive)
            co_return;
        if (!marked && !refusal)
            refusal = state().orderItemUpdateState.error.value_or(QString());
    }
    if (refusal) {
        emitChange({ .orderItemUpdateState
            = AsyncState<OrderLineUpdateResultData>::failed(*refusal),
            .batchUpdateReservationTypeOnItemsToRequestPurchaseState = AsyncState<>::complete() });
    } else {
        emitChange({ .batchUpdateReservationTypeOnItemsToRequestPurchaseState
            = AsyncState<>::complete() });
    }
}
