#pragma once
// What other screens open of the RMA orders, for the shell to point their
// opener slots at:
//   - the purchase order's "Create RMA": the order's received lines to pick
//     from, then the creation, then the new order's dialog;
//   - the service order's RMA button: the creation for its product (one
//     unit, price 0, its purchase order when it has one), and the dialog of
//     a linked order;
//   - the stock history's RMA lines: the dialog by uid.

#include "features/service/rma/rma_screens.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class QWidget;
struct PurchaseOrder;
struct RMAOrder;

// The created order (already shown in its dialog), none when left.
QCoro::Task<std::optional<RMAOrder>> openCreateRmaOrderFromPurchaseOrder(
    QWidget *context, RmaScreens screens, PurchaseOrder purchaseOrder);
// The created order, none when left; the caller links or opens it.
QCoro::Task<std::optional<RMAOrder>> openCreateRmaOrderForProduct(QWidget *context,
    RmaScreens screens, QString productUid, QString productName, QString productSku,
    std::optional<PurchaseOrder> purchaseOrder);
QCoro::Task<> openRmaOrder(QWidget *context, RmaScreens screens, QString rmaOrderUid);
