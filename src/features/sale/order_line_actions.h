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

class QWidget;
class SaleCubit;

QCoro::Task<> onOpenOrderItemSelectWarehouseDialog(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, bool deliverNow, OrderItem item);

// The question before a line on a delivery is handed over now; true to go on.
QCoro::Task<bool> confirmDeliverNowFromDelivery(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItem item);
