#pragma once
// Sale lines bought in on a purchase order: each line is added to the
// purchase order and the sale line's reservation is pointed at the new
// purchase-order line. Used by the sale for its marked lines, and by goods
// receipt for purchase requests.

#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/purchasing/purchase_order_work_model.h"

#include <QCoroTask>
#include <QList>
#include <QString>

class OrderRepository;
class PurchaseRepository;

struct PurchaseOrderItemsAddResult {
    PurchaseOrder purchaseOrder; // as the last successful add returned it
    int failedItemCount = 0;

    bool operator==(const PurchaseOrderItemsAddResult &) const = default;
};

// One entry after the other: the line is added, the first line of the
// answer that was not there before is taken as the new one, and the sale
// line is reserved on it ("PURCHASEORDER"). An entry whose add fails, whose
// new line cannot be found, or whose reservation fails is counted as failed,
// and the next one is tried; nothing is undone. Never throws for one entry.
QCoro::Task<PurchaseOrderItemsAddResult> addPurchaseOrderItemsWithReservations(
    QList<PurchaseOrderItemWithReservation> entries, OrderRepository &orders,
    PurchaseOrder purchaseOrder, PurchaseRepository &purchases, QString tenantUid);
