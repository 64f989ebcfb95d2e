/*
 * Holds the field tables for the delivery search: the request with its nested provider filter, and
 * the answer with its nested order and timeslot. Only deliveryDate is marked DateOnly;
 * fromDateTime and toDateTime keep their time of day.
 */
#include "wire/sales/delivery_search_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// Lists are marked in two ways in these requests: List for a plain QList such as deliveryStates,
// Optional for a std::optional around a QList such as storeUids. The mark follows the header's
// type, so change both together.
WIRE_DEFINE_REQUEST(
    DeliveryProviderSearchSchema, (Optional, uid), (List, deliveryProviderMethodUids))

WIRE_DEFINE_REQUEST(DeliverySearchRequestSchema, (Optional, fromDateTime), (Optional, toDateTime),
    (List, deliveryStates), (Optional, storeUids), (Optional, query), (List, deliveryProviders),
    (Optional, orderSettleStates), (Optional, orderOrderStates))

WIRE_DEFINE_RECORD(AssociatedOrderSchema, (Required, orderUid), (Required, orderNumber),
    (Fallback, settleState), (Required, voucherNumber), (Required, storeUid), (Required, storeName),
    (List, orderItems))

WIRE_DEFINE_RECORD(
    AssociatedTimeslotSchema, (Required, deliveryProviderMethodTimeslotUid), (Required, name))

WIRE_DEFINE_RECORD(DeliverySearchResponseSchema, (Required, createdAt), (Required, createdBy),
    (Required, deliveryUid), (Required, lastModifiedAt), (Required, lastModifiedBy),
    (Required, signature), (Required, note), (Required, deliveryAddress), (Fallback, deliveryState),
    (Optional, deliveryDate, DateOnly), (Required, externalDeliveryReference),
    (Required, trackingNumber), (Required, deliveryProviderUid),
    (Required, deliveryProviderMethodUid), (List, items), (Required, order), (Required, timeslot))

WIRE_DEFINE_PAGED_LIST(DeliverySearchListResponse)

} // namespace wire
