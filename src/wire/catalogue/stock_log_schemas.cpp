/*
 * Maps stock movements, what caused them, and the two searches for them. StockLogFieldGroup holds
 * the figures of one movement and is shared by both log records; the warehouse one adds the store,
 * warehouse and product, so a key added to the group shows up in both. Each search needs both ends
 * of its time span. The key productUId is spelled with a capital I, unlike productUid elsewhere,
 * and has to match its member exactly.
 */
#include "wire/catalogue/stock_log_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// One of six reference records, each with storeUid and the uids of a document and its line; the
// receipt one names both the purchase order and the receipt. StockLogReferenceSchema has an
// Optional entry for each of the six causes plus responseType, so check that an entry is present
// before reading it.
WIRE_DEFINE_RECORD(StockLogSalesOrderReferenceSchema, (Required, orderNumber), (Required, orderUid),
    (Required, storeUid), (Required, orderItemUid))

WIRE_DEFINE_RECORD(StockLogRmaOrderReferenceSchema, (Required, rmaNumber), (Required, storeUid),
    (Required, rmaOrderUid), (Required, rmaOrderItemUid))

WIRE_DEFINE_RECORD(StockLogStocktakingReferenceSchema, (Required, name), (Required, storeUid),
    (Required, stocktakingUid), (Required, stocktakingItemUid))

WIRE_DEFINE_RECORD(StockLogInternalPurchaseOrderReferenceSchema, (Required, internalPurchaseNumber),
    (Required, storeUid), (Required, internalPurchaseOrderUid),
    (Required, internalPurchaseOrderItemUid))

WIRE_DEFINE_RECORD(StockLogServiceOrderReferenceSchema, (Required, serviceOrderNumber),
    (Required, storeUid), (Required, serviceOrderUid), (Required, serviceOrderItemUid))

WIRE_DEFINE_RECORD(StockLogReceivementReferenceSchema, (Required, purchaseNumber),
    (Required, storeUid), (Required, purchaseOrderUid), (Required, purchaseOrderItemUid),
    (Required, receivementUid), (Required, receivementItemUid))

WIRE_DEFINE_RECORD(StockLogReferenceSchema, (Optional, salesOrder), (Optional, rmaOrder),
    (Optional, stocktaking), (Optional, internalPurchaseOrder), (Optional, serviceOrder),
    (Optional, receivement), (Fallback, responseType))

WIRE_DEFINE_FIELD_GROUP(StockLogFieldGroup, (Required, costDelta), (Required, costNew),
    (Required, costOrigin), (Required, costTransaction), (Required, createdAt),
    (Required, quantityDelta), (Required, quantityNew), (Required, quantityNotAvailable),
    (Required, quantityOrigin), (Required, reference), (Required, referenceDetails),
    (Required, serialnumber), (Required, tenantUserUid), (Required, tenantUserName),
    (Fallback, transactionType), (Required, saleCostPrice))

WIRE_DEFINE_RECORD_WITH_GROUP(StockLogResponseSchema, StockLogFieldGroup)

WIRE_DEFINE_RECORD_WITH_GROUP(WarehouseStockLogResponseSchema, StockLogFieldGroup,
    (Required, storeUid), (Required, storeName), (Required, warehouseUid),
    (Required, warehouseName), (Required, productUId), (Required, productSku),
    (Required, productName))

WIRE_DEFINE_PAGED_LIST(StockLogListResponse)
WIRE_DEFINE_PAGED_LIST(WarehouseStockLogListResponse)

WIRE_DEFINE_REQUEST(StockLogSearchRequestSchema, (Required, fromDateTime), (Optional, serialnumber),
    (Optional, tenantUserUid), (Required, toDateTime))

WIRE_DEFINE_REQUEST(WarehouseStockLogRequestSchema, (Required, fromDateTime),
    (Required, toDateTime), (List, warehouseUids), (List, transactionTypes))

} // namespace wire
