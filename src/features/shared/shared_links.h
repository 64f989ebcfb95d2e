#pragma once
// The screens of other domains that the shared screens and the domains
// below the ones that own them open (see screen_links.h). Each slot left
// empty leaves its caller offering nothing to open: the customer and the
// service order then show as plain text, the ticket's delivery line and a
// line's purchase order open nothing.
//
//   if (const auto open = screenLinks<SharedLinks>().openCustomerCard)
//       startFlow(this, open(this, order.customerUid));

#include "data/models/deliveries/order_delivery_model.h"
#include "features/shared/screen_links.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

struct SharedLinks {
    // The customer card; true when it changed the customer.
    std::function<QCoro::Task<bool>(QWidget *context, QString customerUid)> openCustomerCard = {};
    // One delivery of an order: the delivery as the dialog left it, or none.
    std::function<QCoro::Task<std::optional<OrderDelivery>>(
        QWidget *context, QString deliveryUid, QString orderUid, QString storeUid)>
        openDelivery = {};
    // The purchase order a line's goods come from.
    std::function<QCoro::Task<>(QWidget *context, QString purchaseOrderUid, QString storeUid)>
        openPurchaseOrder = {};
    // A service order; true when the dialog changed it (the caller reloads).
    std::function<QCoro::Task<bool>(QWidget *context, QString serviceOrderUid, QString storeUid)>
        openServiceOrder = {};
    // The report dialogs of the sale's More dialog; each completes when its
    // dialog has closed.
    std::function<QCoro::Task<>(QWidget *context)> openSellerReport = {};
    std::function<QCoro::Task<>(QWidget *context)> openQuickTotals = {};
    std::function<QCoro::Task<>(QWidget *context)> openWarehouseHistory = {};
    // The PIN confirmation's name of the signed-in user (empty: the user
    // manager's user name) and the sign-out behind its "Change user".
    std::function<QString()> signedInUserName = {};
    std::function<void(QWidget *context)> changeUser = {};

    void forEachSlot(const ScreenSlotVisitor &visit) const;
};
