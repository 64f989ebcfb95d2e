#include "wire/catalogue/internal_purchase_order_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(InternalPurchaseOrderItemProductResponseSchema, (Required, productUid),
    (Required, productName), (Required, productSku), (Required, coverImage),
    (Fallback, serialNoRequired))

WIRE_DEFINE_RECORD(InternalPurchaseOrderItemResponseSchema, (Required, createdAt),
    (Required, createdBy), (Required, lastModifiedAt), (Required, lastModifiedBy),
    (Required, product), (List, serialnumbers), (Required, quantityOrdered),
    (Required, shipFromWarehouseUid), (Required, quantitySent), (Required, quantityReceived),
    (Required, receiveToWarehouseUid), (Required, costPrice),
    (Required, internalPurchaseOrderItemUid))

WIRE_DEFINE_RECORD(InternalPurchaseOrderResponseSchema, (Required, createdAt),
    (Required, createdBy), (Required, lastModifiedAt), (Required, lastModifiedBy),
    (Optional, shippedAt), (Optional, shippedBy), (Optional, receivedAt), (Optional, receivedBy),
    (Required, sendingStoreUid), (Required, receivingStoreUid), (Required, note),
    (Fallback, status), (Optional, trackingNumber), (List, items),
    (Required, internalPurchaseOrderUid), (List, allowedStatuses),
    (Required, internalPurchaseOrderNumber), (Required, creatingStoreUid))

WIRE_DEFINE_PAGED_LIST(InternalPurchaseOrderListResponse)

WIRE_DEFINE_REQUEST(InternalPurchaseOrderCreateSchema, (Optional, sendingStoreUid),
    (Optional, receivingStoreUid), (Optional, internalPurchaseOrderUid), (Null, items),
    (Optional, note), (Null, status), (Optional, creatingStoreUid), (Null, autoOrderProposal))

WIRE_DEFINE_REQUEST(InternalPurchaseOrderUpdateSchema, (Optional, note), (Optional, status),
    (Optional, trackingNumber))

WIRE_DEFINE_REQUEST(InternalPurchaseOrderItemCreateSchema, (Required, quantityOrdered),
    (Required, costPrice), (Optional, internalPurchaseOrderItemUid), (Optional, productUid))

WIRE_DEFINE_REQUEST(InternalPurchaseOrderItemUpdateSchema, (Optional, productUid),
    (Required, quantityOrdered), (Optional, serialnumbers), (Optional, costPrice))

WIRE_DEFINE_REQUEST(InternalPurchaseOrderItemSendSchema, (Required, quantitySent),
    (Optional, serialnumbers), (Optional, shipFromWarehouseUid))

WIRE_DEFINE_REQUEST(InternalPurchaseOrderItemReceiveSchema, (Required, quantityReceived),
    (Optional, receiveToWarehouseUid))

} // namespace wire
