#pragma once
// The purchase order dialog and the create dialog as the lists reach them:
// open an order (its dialog answers whether the list should refresh), and
// create one, then show it.

#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/purchasing/purchase_request_model.h"
#include "features/purchasing/purchasing_repositories.h"

#include <QCoroTask>
#include <QList>

#include <optional>

class QWidget;

struct PurchaseOrderDialogResult {
    bool refresh = false;
    // The order as the dialog left it, when it ended by an action on it.
    std::optional<PurchaseOrder> purchaseOrder = {};
    bool operator==(const PurchaseOrderDialogResult &) const = default;
};

QCoro::Task<std::optional<PurchaseOrderDialogResult>> onOpenPurchaseOrderEditDialog(
    QWidget *context, PurchasingRepositories repositories, PurchaseOrder order);

// The create dialog; a created order opens in the purchase order dialog,
// whose result is the answer. None when nothing was created.
QCoro::Task<std::optional<PurchaseOrderDialogResult>> onOpenPurchaseOrderCreateDialog(
    QWidget *context, PurchasingRepositories repositories,
    QList<PurchaseRequestProduct> purchaseRequestProducts = {});
