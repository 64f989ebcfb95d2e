#pragma once
// What the service order's work reaches in other domains, as slots of the
// registry (see features/shared/screen_links.h; the service screens
// include none of the sale or RMA screens): the sale screen that takes a
// sales order for payment, and the RMA dialogs. Empty until installed: the
// service screens then offer the order number as plain text and no RMA
// action.
//
//   if (const auto open = screenLinks<ServiceLinks>().openOrderAtTill) co_await open(context,
//   order);

#include "data/models/orders/order_model.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "features/shared/screen_links.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The one line an RMA order is made with for a service order's product.
struct ServiceRmaLine {
    QString productUid;
    QString name;
    QString sku;
    qint64 quantity = 100; // hundredths: one unit
    qint64 unitCost = 0;
};

struct ServiceLinks {
    // The sale screen with the order, confirmed with the password as usual.
    std::function<QCoro::Task<>(QWidget *context, Order order)> openOrderAtTill = {};
    // The RMA create dialog for the line, from a service order; the created
    // RMA order's uid, none when it was closed without one.
    std::function<QCoro::Task<std::optional<QString>>(
        QWidget *context, ServiceRmaLine line, std::optional<PurchaseOrder> purchaseOrder)>
        createRmaOrder = {};
    // The RMA order dialog; completes when it has closed.
    std::function<QCoro::Task<>(QWidget *context, QString rmaOrderUid)> openRmaOrder = {};

    void forEachSlot(const ScreenSlotVisitor &visit) const;
};
