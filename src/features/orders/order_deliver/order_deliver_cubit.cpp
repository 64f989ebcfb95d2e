/*
 * Holds the state behind handing out order lines and turns the user's edits into requests to the
 * order repository. Loading puts the order, its rows and the stock of unfinished products into one
 * state; edits replace single rows; saving and submitting work on copies of those rows. Save and
 * submit share one running flag, so neither starts while the other is under way. Quantities are
 * counted in hundredths.
 */
#include "features/orders/order_deliver/order_deliver_cubit.h"

#include "data/repository/order_repository.h"
#include "data/repository/stock_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "foundation/clock.h"
#include "l10n/formatting.h"

#include <QSet>

OrderDeliverActionItem OrderDeliverActionItem::fresh(const OrderItem &line)
{
    return OrderDeliverActionItem { { line,
        { 0, line.serialnumber, WarehouseInfo::fromOrderItem(line) } } };
}

bool OrderDeliverState::isAnySelected() const
{
    // A changed warehouse counts even with quantity 0, so the dialog also asks before dropping a
    // move that was not saved.
    return std::any_of(allItems.begin(), allItems.end(), [](const OrderDeliverActionItem &row) {
        return row.isSelected() || row.isWarehouseChanged();
    });
}

OrderDeliverCubit::OrderDeliverCubit(QString orderUid, QString storeUid,
    std::optional<QString> deliveryUid, OrderRepository &orders, StockRepository &stock,
    QObject *parent)
    : GlobalItemsActionDialogCubit(OrderDeliverState {}, parent)
    , m_orderUid(std::move(orderUid))
    , m_storeUid(std::move(storeUid))
    , m_orders(orders)
    , m_stock(stock)
{
    // Emitted before onInit() is called: a QCoro task runs at once up to its first suspension, so
    // a later emit of this copy would overwrite what loading had already put in the state.
    OrderDeliverState initial = state();
    initial.hideFinishedItems = true;
    initial.deliveryUid = std::move(deliveryUid);
    emitState(std::move(initial));
    startFlow(this, onInit());
}

OrderDeliverCubit::OrderDeliverCubit(
    OrderDeliverState shown, OrderRepository &orders, StockRepository &stock, QObject *parent)
    : GlobalItemsActionDialogCubit(std::move(shown), parent)
    , m_orders(orders)
    , m_stock(stock)
{
    if (const auto &order = state().order.data) {
        m_orderUid = order->orderUid;
        m_storeUid = order->storeUid;
    }
}

namespace {

// What the deliver screen reads as it opens.
struct OrderDeliverStart {
    Order order;
    QList<OrderDeliverActionItem> rows;
    QMap<QString, QList<WarehouseStockDetails>> stock;
};

} // namespace

QCoro::Task<> OrderDeliverCubit::onInit()
{
    // The read captures values and repository pointers instead of this. The order is read with its
    // own store's uid, the stock with the uid of the device's store; the two may differ.
    auto read = [orders = &m_orders, stock = &m_stock, orderUid = m_orderUid, storeUid = m_storeUid,
                    deviceStoreUid = shared_device::store().storeUid,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<OrderDeliverStart> {
        OrderDeliverStart start;
        start.order = co_await orders->getOrder(orderUid, storeUid, tenant);
        QList<QString> products;
        for (const OrderItem &line : start.order.items) {
            start.rows << OrderDeliverActionItem::fresh(line);
            // Stock is asked once per product and only for open lines: two open lines of product P
            // and a finished line of Q ask for P alone.
            if (!start.rows.last().isFinished() && !products.contains(line.productUid))
                products << line.productUid;
        }
        if (!products.isEmpty())
            start.stock = co_await stock->getWarehouseStockDetailsForProducts(
                WarehouseAccessRoleENUM::deliver, products, deviceStoreUid, tenant);
        co_return start;
    };
    // The order shows progress with the start; a failed start leaves it so.
    co_await run<AsyncState<>>(
        [](const OrderDeliverState &now, AsyncState<> status) {
            OrderDeliverState next = now;
            if (status.isInProgress())
                next.order = AsyncData<Order>::inProgress();
            next.initStatus = std::move(status);
            return next;
        },
        std::move(read),
        [](OrderDeliverState &next, OrderDeliverStart &start) {
            next.order = AsyncData<Order>::complete(start.order);
            next.allItems = start.rows;
            next.warehouseStockDetails = start.stock;
        });
}

// Works out the row after an edit; fields missing from the update keep their current value.
// Nothing is returned when the serial number prompt gives no valid answer, and onItemChanged then
// leaves the state as it was.
QCoro::Task<std::optional<OrderDeliverActionItem>> OrderDeliverCubit::updateItem(
    OrderDeliverActionItem row, OrderItemDeliverUpdate update)
{
    const auto &current = row.inputDetails;
    const qint64 quantity = update.quantity.value_or(current.quantity);
    const WarehouseInfo warehouse = update.warehouseInfo.value_or(current.warehouseInfo);
    const bool warehouseChanged = warehouse.warehouseUid != current.warehouseInfo.warehouseUid;
    const OrderItem &line = row.item;
    // Unpicking puts back the line's own serial number but keeps the chosen warehouse, so a move
    // can be saved without a delivery. Tested first, so that changing the warehouse of an unpicked
    // row does not prompt.
    if (quantity == 0)
        co_return row.copyWith({ 0, line.serialnumber, warehouse });
    if (!line.isSerialnumberRequiredInDelivery())
        co_return row.copyWith({ quantity, current.serialnumber, warehouse });
    const bool asksAgain = update.serialnumber && update.serialnumber->isEmpty();
    // No prompt when the warehouse is the same, no new number was asked for, and either a number
    // is present or the quantity did not change. Going from 0 to 100 without a number prompts;
    // from 100 to 200 with one entered keeps it; a new warehouse prompts even then.
    if ((!current.serialnumber.isEmpty() || quantity == current.quantity) && !warehouseChanged
        && !asksAgain)
        co_return row.copyWith({ quantity, current.serialnumber, warehouse });
    // A line ordered with a negative quantity is asked for as received goods: -100 is passed as an
    // amount of 100.
    const SerialnumberItem asked = SerialnumberItem::fromOrderItem(line,
        line.quantityOrdered < 0 ? AvailabilityTypeENUM::receive : AvailabilityTypeENUM::deliver,
        std::abs(quantity), shared_device::store().storeUid, warehouse.warehouseUid);
    const SerialnumberInputResult answer = co_await requestSerialnumber(asked);
    if (!answer.isValid())
        co_return std::nullopt;
    const QList<QString> &entered = answer.serialnumberItem.serialnumbers;
    co_return row.copyWith(
        { quantity, entered.isEmpty() ? current.serialnumber : entered.first(), warehouse });
}

OrderItemDeliverUpdate OrderDeliverCubit::getToggleOnUpdate(const OrderDeliverActionItem &row) const
{
    // Picks the whole reserved amount at once; the unset fields let updateItem keep the warehouse
    // and prompt for a serial number where one is needed.
    return { row.item.quantityReserved, std::nullopt, std::nullopt };
}

OrderItemDeliverUpdate OrderDeliverCubit::toggleOffUpdate() const
{
    return { 0, std::nullopt, std::nullopt };
}

QCoro::Task<> OrderDeliverCubit::onItemChanged(QString orderItemUid, OrderItemDeliverUpdate update)
{
    const auto alive = lifeGuard();
    const std::optional<OrderDeliverActionItem> row = state().getItem(orderItemUid);
    if (!row)
        co_return;
    const auto updated = co_await updateItem(*row, std::move(update));
    if (!alive || !updated)
        co_return;
    // The state is read again after the wait, so changes made during the prompt are not
    // overwritten by an older copy. Both outcomes return to idle, as they described the rows
    // before this edit.
    OrderDeliverState next = state();
    next.allItems = getUpdatedItems(orderItemUid, *updated);
    next.deliverySubmissionState = AsyncState<qint64>::idle();
    next.saveWarehouseChangesState = AsyncState<>::idle();
    emitItemsState(std::move(next));
}

QList<OrderDeliverActionItem> OrderDeliverCubit::rebuiltRows(const Order &order) const
{
    QList<OrderDeliverActionItem> rows;
    for (const OrderItem &line : order.items) {
        const std::optional<OrderDeliverActionItem> old = state().getItem(line.orderItemUid);
        // A changed delivered quantity means the old pick no longer applies. If A and B are each
        // picked with 100 and only A was delivered, A goes from 0 to 100 and starts unpicked,
        // while B keeps its pick. A kept row takes the new line, so a move already stored no
        // longer counts as changed.
        if (old && old->item.quantityDelivered == line.quantityDelivered) {
            OrderDeliverActionItem kept = *old;
            kept.item = line;
            rows << kept;
        } else {
            rows << OrderDeliverActionItem::fresh(line);
        }
    }
    return rows;
}

QCoro::Task<Order> OrderDeliverCubit::saveWarehouseChanges(OrderRepository *orders,
    QList<OrderDeliverActionItem> rows, QString orderUid, QString storeUid, QString tenant)
{
    // Moves go out one by one; a failure ends the loop with the earlier moves already stored. Rows
    // without a target warehouse are passed over.
    for (const OrderDeliverActionItem &row : rows) {
        const QString target = row.inputDetails.warehouseInfo.warehouseUid;
        if (!row.isWarehouseChanged() || target.isEmpty())
            continue;
        OrderItemsReservationUpdate move;
        move.uid = target;
        move.reservationType = OrderItemsReservationUpdateReservationTypeENUM::warehouse;
        move.orders = { { orderUid, row.item.orderItemUid } };
        co_await orders->updateSalesOrderReservations(move, tenant);
    }
    co_return co_await orders->getOrder(orderUid, storeUid, tenant);
}

QCoro::Task<> OrderDeliverCubit::onSaveWarehouseChanges()
{
    if (m_running)
        co_return;
    m_running = true;
    const auto alive = lifeGuard();
    auto save = [orders = &m_orders, rows = state().allItems, orderUid = m_orderUid,
                    storeUid = m_storeUid, tenant = shared_device::tenantUid()] {
        return saveWarehouseChanges(orders, rows, orderUid, storeUid, tenant);
    };
    co_await run(&OrderDeliverState::saveWarehouseChangesState, std::move(save),
        [this](OrderDeliverState &next, Order &saved) {
            next.order = AsyncData<Order>::complete(saved);
            next.allItems = rebuiltRows(saved);
        });
    if (alive)
        m_running = false;
}

// By hand: the delivery made before a failure shows with it; a retry does not make it again.
QCoro::Task<> OrderDeliverCubit::onSubmitted()
{
    const auto alive = lifeGuard();
    if (m_running)
        co_return;
    const QList<OrderDeliverActionItem> picked = state().selectedItems();
    if (picked.isEmpty())
        co_return;
    m_running = true;
    OrderDeliverState running = state();
    running.deliverySubmissionState = AsyncState<qint64>::inProgress();
    emitState(std::move(running));
    const QString tenant = shared_device::tenantUid();
    std::optional<Order> last;
    std::optional<QString> created = state().createdDeliveryUid;
    std::optional<QString> failure;
    qint64 total = 0;
    try {
        // Moves cover unpicked rows too and run first, so they are stored before a delivery
        // request names the new warehouse.
        const bool anyMove = std::any_of(state().allItems.begin(), state().allItems.end(),
            [](const OrderDeliverActionItem &row) { return row.isWarehouseChanged(); });
        if (anyMove)
            last = co_await saveWarehouseChanges(
                &m_orders, state().allItems, m_orderUid, m_storeUid, tenant);
        for (const OrderDeliverActionItem &row : picked) {
            QString delivery = row.item.deliveryUid;
            if (delivery.isEmpty()) {
                // Made at the first pick that has no delivery of its own and reused for the rest;
                // when every pick already belongs to a delivery, none is made.
                if (!created) {
                    OrderDeliveryCreate request;
                    request.deliveryDate = Clock::currentDateTime();
                    const OrderDelivery made = co_await m_orders.createOrderDelivery(
                        request, m_orderUid, m_storeUid, tenant);
                    created = made.deliveryUid;
                }
                delivery = *created;
            }
            OrderItemDeliverRequest request;
            request.deliveryUid = delivery;
            request.quantityDelivered = row.inputDetails.quantity;
            request.serialnumber = row.inputDetails.serialnumber;
            request.sku = row.item.sku;
            request.warehouseUid = row.inputDetails.warehouseInfo.warehouseUid;
            last = co_await m_orders.deliverOrderItem(
                request, row.item.orderItemUid, m_orderUid, m_storeUid, tenant);
            total += row.inputDetails.quantity;
        }
    } catch (...) {
        // C++ does not allow co_await inside a handler, so the message is kept and the order is
        // read again further down.
        failure = exceptionMessage(std::current_exception());
    }
    if (!alive)
        co_return;
    if (failure) {
        // What the backend holds now decides what is still to deliver.
        try {
            // If this read fails too, last still holds the answer of the latest step that
            // succeeded, or nothing, in which case the rows stay untouched.
            last = co_await m_orders.getOrder(m_orderUid, m_storeUid, tenant);
        } catch (...) {
        }
        if (!alive)
            co_return;
    }
    m_running = false;
    OrderDeliverState next = state();
    next.createdDeliveryUid = created;
    if (last) {
        next.order = AsyncData<Order>::complete(*last);
        if (failure)
            next.allItems = rebuiltRows(*last);
    }
    // Integer division turns hundredths into whole units: picks of 100 and 200 add up to 300 and
    // report 3.
    next.deliverySubmissionState = failure ? AsyncState<qint64>::failed(*failure)
                                           : AsyncState<qint64>::complete(total / 100);
    emitState(std::move(next));
}
