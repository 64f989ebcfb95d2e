/*
 * Maps goods receipts, their lines and the requests that change them. A new receipt carries its
 * lines in items, whereas the receipt update has no items and changes the head alone. On a line,
 * unitCost is Optional when creating but Required when updating, so an update that leaves it unset
 * holds 0 instead of no value. The status of both receipt requests starts as
 * swaggerGeneratedUnknown until the caller sets it.
 */
#include "wire/catalogue/receivement_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// Adds no keys to the group, because the receipt around the line already holds receivementUid and
// the status.
WIRE_DEFINE_RECORD_WITH_GROUP(ReceivementItemResponseSchema, ReceivementItemFieldGroup)

WIRE_DEFINE_RECORD(ReceivementResponseSchema, (Required, createdAt), (Required, createdBy),
    (Required, externalId), (List, items), (Required, lastModifiedAt), (Required, lastModifiedBy),
    (Required, packingList), (Required, purchaseOrderUid), (Required, receivementUid),
    (Fallback, status), (Required, warehouseUid), (Required, expectedArrival),
    (Required, expectedDispatch), (Required, supplierOrderReference), (Optional, receivedAt))

WIRE_DEFINE_PAGED_LIST(ReceivementListResponse)

WIRE_DEFINE_REQUEST(ReceivementItemCreateRequestSchema, (Optional, receivementItemUid),
    (Optional, externalId), (Optional, purchaseOrderItemUid), (Required, quantity),
    (Optional, serialnumber), (Optional, unitCost), (Optional, note), (Null, reservations))

WIRE_DEFINE_REQUEST(ReceivementItemUpdateRequestSchema, (Optional, externalId),
    (Optional, purchaseOrderItemUid), (Required, quantity), (Optional, serialnumber),
    (Required, unitCost), (Optional, note), (Null, reservations))

WIRE_DEFINE_REQUEST(ReceivementCreateRequestSchema, (Optional, receivementUid),
    (Optional, externalId), (List, items), (Optional, packingList), (Optional, purchaseOrderUid),
    (Fallback, status), (Optional, warehouseUid), (Optional, expectedArrival),
    (Optional, expectedDispatch), (Optional, supplierOrderReference))

WIRE_DEFINE_REQUEST(ReceivementUpdateRequestSchema, (Optional, externalId), (Optional, packingList),
    (Fallback, status), (Optional, expectedArrival), (Optional, expectedDispatch),
    (Optional, supplierOrderReference))

} // namespace wire
