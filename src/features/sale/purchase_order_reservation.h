#pragma once
// A sale line reserved on incoming goods: on a line of an open purchase
// order, or as a request that purchasing turns into an order later. The
// choice is made in the reservation screens, SaleLinks'
// reserveFromPurchaseOrder (until the shell fills it, the line's
// reservation cannot be changed this way).
//
//   startFlow(this, onReserveOrderItemFromPurchaseOrder(this, &sale, line.orderItem));

#include "data/models/orders/order_item_model.h"
#include "features/sale/sale_links.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QWidget;
class SaleCubit;

// Offers (which cannot reserve) only tell so; an order without a customer
// is first offered one. Then the type dialog; its answer becomes the
// line's reservation.
QCoro::Task<> onReserveOrderItemFromPurchaseOrder(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItem item);
