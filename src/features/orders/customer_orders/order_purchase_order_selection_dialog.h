#pragma once
// Which purchase order brings an order's goods: the order's lines grouped
// by the purchase order they are reserved on. A line counts when something
// is reserved, on a purchase order (planned or confirmed) or in a warehouse
// it was received into from one, and the purchase order has a number.
//
//   const auto chosen = co_await OrderPurchaseOrderSelectionDialog::open(context, order);
//   if (chosen) open the purchase order chosen->purchaseOrderUid
//
// No purchase order: none, and no dialog. One: that one, and no dialog.

#include "data/models/orders/order_model.h"
#include "data/models/purchasing/purchase_order_work_model.h"

#include <QCoroTask>

#include <optional>

class GlobalDialog;
class QWidget;

namespace OrderPurchaseOrderSelectionDialog {
// The order's purchase orders in the order they are first met, each with
// the first line's reservation and every line reserved on it.
QList<PurchaseOrderSelectionEntry> purchaseOrderReservations(const Order &order);
bool hasAvailablePurchaseOrders(const Order &order);
// Made, not shown, for two entries or more.
GlobalDialog *create(QWidget *context, const QList<PurchaseOrderSelectionEntry> &entries);
QCoro::Task<std::optional<SalesReservationPurchaseOrder>> open(QWidget *context, Order order);
} // namespace OrderPurchaseOrderSelectionDialog
