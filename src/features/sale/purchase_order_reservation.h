#pragma once
// A sale line reserved on incoming goods: on a line of an open purchase
// order, or as a request that purchasing turns into an order later. The
// choice is made in the reservation screens, which the shell installs
// here (until then the line's reservation cannot be changed this way).
//
//   startFlow(this, onReserveOrderItemFromPurchaseOrder(this, &sale, line.orderItem));

#include "data/models/orders/order_item_model.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QWidget;
class SaleCubit;

// Exactly one is set: the chosen purchase-order line, or the request.
struct PurchaseOrderSelectionResult {
    std::optional<QString> purchaseOrderItemUid = {};
    bool requestPurchaseOrder = false;
    bool operator==(const PurchaseOrderSelectionResult &) const = default;
};

// The type dialog for one line of the open order in the given store; none
// when dismissed.
using SalePurchaseOrderReservationOpener
    = std::function<QCoro::Task<std::optional<PurchaseOrderSelectionResult>>(
        QWidget *context, OrderItem item, QString storeUid)>;
void setSalePurchaseOrderReservationOpener(SalePurchaseOrderReservationOpener opener);

// Offers (which cannot reserve) only tell so; an order without a customer
// is first offered one. Then the type dialog; its answer becomes the
// line's reservation.
QCoro::Task<> onReserveOrderItemFromPurchaseOrder(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItem item);
