/*
 * Turns an order's unfinished lines into rows to choose from and sends pickup print requests for
 * the whole order or for the chosen rows. Both ways end in print(), where a missing uid list
 * stands for the whole order. They share one printState, which blocks a second print while one
 * runs and tells the dialog how it went.
 */
#include "features/orders/order_pickup_label/order_pickup_label_cubit.h"

#include "data/models/orders/order_request_model.h"
#include "data/repository/order_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"

// With 5 ordered and 2 credited, 3 delivered is finished and so is 5, but 4 matches neither and
// keeps its row.
bool isPickupLineFinished(const OrderItem &line)
{
    return line.quantityDelivered == line.quantityOrdered - line.quantityCredited
        || line.quantityDelivered == line.quantityOrdered;
}

OrderPickupLabelCubit::OrderPickupLabelCubit(Order order, OrderRepository &orders, QObject *parent)
    : GlobalItemsActionDialogCubit(
        [&] {
            OrderPickupLabelState s;
            s.hideFinishedItems = true;
            s.order = std::move(order);
            return s;
        }(),
        parent)
    , m_orders(orders)
{
    startFlow(this, onInit());
}

QCoro::Task<> OrderPickupLabelCubit::onInit()
{
    OrderPickupLabelState next = state();
    next.initStatus = AsyncState<>::inProgress();
    emitState(next);
    QList<OrderPickupLabelActionItem> rows;
    for (const OrderItem &line : state().order.items) {
        if (!isPickupLineFinished(line))
            rows << OrderPickupLabelActionItem { { line, {} } };
    }
    // The state is read again after the first emit, so a change made by a listener in between is
    // not overwritten.
    next = state();
    next.allItems = std::move(rows);
    next.initStatus = AsyncState<>::complete();
    emitState(std::move(next));
    co_return;
}

QCoro::Task<std::optional<OrderPickupLabelActionItem>> OrderPickupLabelCubit::updateItem(
    OrderPickupLabelActionItem row, OrderPickupLabelUpdate update)
{
    // The selection is the row's whole input, so the update replaces the input outright.
    co_return row.copyWith({ update.selected });
}

QCoro::Task<> OrderPickupLabelCubit::onSubmitted()
{
    co_await onPrintPickupLabelsForOrderItems();
}

QCoro::Task<> OrderPickupLabelCubit::onPrintPickupLabelForOrder()
{
    co_await print(std::nullopt);
}

QCoro::Task<> OrderPickupLabelCubit::onPrintPickupLabelsForOrderItems()
{
    QList<QString> uids;
    // With no row chosen the list is empty, which is a different request from the nullopt of the
    // whole order. The dialog's validateSubmit refuses that case beforehand.
    for (const auto &row : state().selectedItems())
        uids << row.item.orderItemUid;
    co_await print(std::move(uids));
}

QCoro::Task<> OrderPickupLabelCubit::print(std::optional<QList<QString>> orderItemUids)
{
    // A press during a running print is dropped, not queued, whichever button it came from.
    if (state().printState.isInProgress())
        co_return;
    OrderPrintRequest request;
    request.type = OrderPrintTypeENUM::pickup;
    request.orderItemUids = std::move(orderItemUids);
    // The device's own store prints, whichever store sold the order.
    auto print = [orders = &m_orders, request, orderUid = state().order.orderUid] {
        return orders->printOrder(
            request, orderUid, shared_device::store().storeUid, shared_device::tenantUid());
    };
    co_await run(&OrderPickupLabelState::printState, std::move(print));
}
