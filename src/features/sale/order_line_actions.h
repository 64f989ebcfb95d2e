#pragma once
// The warehouse of one order line, and whether it is handed over now or
// reserved there, as a free coroutine over the sale state holder. Handing
// over a line that sits on a delivery asks first; the state holder then
// takes the line off the delivery (and removes the delivery when the line
// was its only one) in the same step.
//
//   startFlow(this, onOpenOrderItemSelectWarehouseDialog(this, &sale, false, item));

#include "data/models/orders/order_item_model.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class QWidget;
class SaleCubit;

QCoro::Task<> onOpenOrderItemSelectWarehouseDialog(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, bool deliverNow, OrderItem item);

// The deliveries of the open order: the line's own delivery when it is on
// one; otherwise, when the order has deliveries, the choice among them or a
// new one; else a new one. What the delivery dialog saved becomes the open
// order with its deliveries read again. True when the delivery dialog saved.
QCoro::Task<bool> onOpenDeliveries(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, std::optional<QString> orderItemUid);

// The question before a line on a delivery is handed over now; true to go on.
QCoro::Task<bool> confirmDeliverNowFromDelivery(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItem item);
