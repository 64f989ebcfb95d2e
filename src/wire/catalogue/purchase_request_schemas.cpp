/*
 * Maps the keys of two views of the same demand. The product view goes from a product to the
 * orders asking for it and then to their lines, while the order view goes from an order to lines
 * that each name a product. Both order records have the same nine keys and differ just in the line
 * type held by items, so a key added to one usually belongs in the other.
 */
#include "wire/catalogue/purchase_request_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// Both views use this record: the product itself holds the suppliers in one, each order line holds
// them in the other. A changed key therefore affects both.
WIRE_DEFINE_RECORD(PurchaseRequestSupplierSchema, (Required, supplierUid), (Required, name))

WIRE_DEFINE_RECORD(PurchaseRequestOrderItemSchema, (Required, orderItemUid), (Required, sortOrder),
    (Required, quantityOrdered), (Required, note))

WIRE_DEFINE_RECORD(PurchaseRequestOrderSchema, (Required, orderUid), (Required, orderNumber),
    (Fallback, orderState), (Fallback, settleState), (Required, customerDisplayName),
    (Required, storeUid), (Required, storeName), (List, items), (Required, createdAt))

WIRE_DEFINE_RECORD(PurchaseRequestProductSchema, (Required, productUid), (Required, sku),
    (Required, productName), (Required, totalQuantityOrdered), (Required, oldestOrderCreatedAt),
    (List, suppliers), (List, orders))

WIRE_DEFINE_RECORD(PurchaseRequestOrderItemGroupByOrderSchema, (Required, orderItemUid),
    (Required, sortOrder), (Required, quantityOrdered), (Required, note), (Required, sku),
    (Required, productName), (Required, productUid), (List, suppliers))

WIRE_DEFINE_RECORD(PurchaseRequestOrderGroupSchema, (Required, orderUid), (Required, orderNumber),
    (Fallback, orderState), (Fallback, settleState), (Required, customerDisplayName),
    (Required, storeUid), (Required, storeName), (List, items), (Required, createdAt))

WIRE_DEFINE_PAGED_LIST(PurchaseRequestListResponse)
WIRE_DEFINE_PAGED_LIST(PurchaseRequestOrdersListResponse)

WIRE_DEFINE_REQUEST(PurchaseRequestRequest, (Optional, organizationUids), (Optional, storeUids),
    (Optional, supplierUids), (Optional, orderStates))

} // namespace wire
