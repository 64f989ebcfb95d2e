/*
 * Defines the field lists for RMA orders and their lines, in answers and in request bodies.
 * Answers are mostly Required, with Fallback for the status and List for the lines, while the
 * bodies leave most members Optional. The update body tags its status Nullable, unlike the
 * optional texts beside it, so the two tags should not be swapped casually.
 */
#include "wire/parties/rma_order_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// All the fields are Required, even those the item bodies may leave unset, such as serialNumber,
// note and warehouseUid. The sku, name, supplierSku and requestedLinePrice occur only in this
// answer, so a caller cannot send them when adding or changing a line.
WIRE_DEFINE_RECORD(RMAOrderItemResponseSchema, (Required, requestedQuantity),
    (Required, productUid), (Required, sku), (Required, name), (Required, supplierSku),
    (Required, serialNumber), (Required, requestedUnitPrice), (Required, requestedLinePrice),
    (Required, note), (Required, warehouseUid), (Required, createdAt), (Required, lastModifiedAt),
    (Required, createdBy), (Required, lastModifiedBy), (Required, rmaOrderItemUid),
    (Required, serviceOrderUid), (Required, originalPurchaseNumber),
    (Required, supplierReferenceNumber))

WIRE_DEFINE_RECORD(RMAOrderResponseSchema, (Required, note), (Required, storeUid),
    (Required, storeName), (Required, supplierUid), (Required, supplierName),
    (Optional, originalPurchaseNumber), (Required, supplierReference), (Required, ourReference),
    (Required, reason), (Fallback, status), (Required, rmaNumber), (List, items),
    (Required, createdAt), (Required, lastModifiedAt), (Required, createdBy),
    (Required, lastModifiedBy), (Optional, sentToSupplierAt), (Required, rmaOrderUid))

WIRE_DEFINE_PAGED_LIST(RMAOrderListResponse)

WIRE_DEFINE_REQUEST(RMAOrderCreateRequestSchema, (Optional, storeUid), (Optional, supplierUid),
    (Optional, note), (Optional, supplierReference), (Optional, ourReference), (Optional, reason),
    (Optional, rmaOrderUid))

WIRE_DEFINE_REQUEST(RMAOrderItemCreateRequestSchema, (Required, requestedQuantity),
    (Required, requestedUnitPrice), (Optional, productUid), (Optional, serialNumber),
    (Optional, note), (Optional, warehouseUid), (Optional, rmaOrderItemUid),
    (Optional, originalPurchaseNumber), (Optional, supplierReferenceNumber))

WIRE_DEFINE_REQUEST(RMAOrderItemUpdateRequestSchema, (Required, requestedQuantity),
    (Required, requestedUnitPrice), (Optional, serialNumber), (Optional, note),
    (Optional, warehouseUid), (Optional, originalPurchaseNumber),
    (Optional, supplierReferenceNumber))

WIRE_DEFINE_REQUEST(RMAOrderUpdateRequestSchema, (Optional, note), (Optional, supplierReference),
    (Optional, ourReference), (Optional, reason), (Nullable, status))

} // namespace wire
