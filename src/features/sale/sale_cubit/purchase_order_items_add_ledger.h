#pragma once
// The add-and-reserve operation of purchase_order_links.h for callers that
// run it again over the same lines (a retry after a failure): what runs so
// far did, by sales line, the purchase-order line made for it and whether it
// is reserved on that line. A run with a ledger adds no second
// purchase-order line for a sales line the ledger knows: it only reserves
// it again when that failed before, and skips it when it is done.

#include "features/sale/sale_cubit/purchase_order_links.h"

#include <QHash>
#include <QSet>

#include <memory>

struct PurchaseOrderItemsAddLedger {
    QHash<QString, QString> purchaseOrderItemUidByOrderItemUid;
    QSet<QString> reservedOrderItemUids;
};

QCoro::Task<PurchaseOrderItemsAddResult> addPurchaseOrderItemsWithReservations(
    QList<PurchaseOrderItemWithReservation> entries, OrderRepository &orders,
    PurchaseOrder purchaseOrder, PurchaseRepository &purchases, QString tenantUid,
    std::shared_ptr<PurchaseOrderItemsAddLedger> ledger);
