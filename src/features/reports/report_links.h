#pragma once
// How the stock history opens the documents behind its rows, as slots of
// the registry (see features/shared/screen_links.h): the dialogs of those
// documents live in other feature folders. A slot left empty shows the
// "not in this version" notice through notAvailable, titled with the
// document's name; without that either, nothing opens.

#include "data/models/orders/order_model.h"
#include "data/models/parties/store_model.h"
#include "data/models/purchasing/internal_purchase_order_model.h"
#include "features/shared/screen_links.h"

#include <QString>

#include <functional>

class QWidget;

struct ReportLinks {
    // The order shown read-only, without actions.
    std::function<void(QWidget *context, const Order &order)> openOrder = {};
    std::function<void(QWidget *context, const QString &serviceOrderUid, const QString &storeUid)>
        openServiceOrder = {};
    std::function<void(QWidget *context, const QString &purchaseOrderUid, const QString &storeUid)>
        openPurchaseOrder = {};
    std::function<void(QWidget *context, const QString &rmaOrderUid)> openRmaOrder = {};
    std::function<void(QWidget *context, const Store &fromStore, const InternalPurchaseOrder &order,
        const Store &toStore)>
        openInternalPurchaseOrder = {};
    std::function<void(QWidget *context, const QString &title)> notAvailable = {};

    void forEachSlot(const ScreenSlotVisitor &visit) const;
};
