/*
 * Defines the fields of service events and service types. An event's visibility is tagged Fallback
 * in the answer and in the create body alike, so it has no unset state of its own.
 */
#include "wire/parties/service_event_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// Here notifications is a List over a plain QList; the create body wraps its list in std::optional
// and tags it Optional.
WIRE_DEFINE_RECORD(ServiceEventResponseSchema, (Required, serviceEventUid),
    (Required, serviceOrderUid), (Required, serviceStatusUid), (Required, tenantUserUid),
    (Required, tenantUserDisplayName), (Required, note), (Fallback, visibility),
    (Required, createdAt), (Required, createdBy), (Required, lastModifiedAt),
    (Required, lastModifiedBy), (List, notifications))

WIRE_DEFINE_PAGED_LIST(ServiceEventListResponse)

WIRE_DEFINE_REQUEST(ServiceEventCreateRequestSchema, (Optional, serviceEventUid), (Optional, note),
    (Optional, serviceStatusUid), (Fallback, visibility), (Optional, notifications))

WIRE_DEFINE_RECORD(ServiceStatusWithPosition, (Required, serviceStatusUid),
    (Required, serviceStatusName), (Required, position), (Fallback, state))

WIRE_DEFINE_RECORD(ServiceTypeResponseSchema, (Required, serviceTypeUid), (Required, tenantUid),
    (List, serviceStatuses), (Required, name), (Required, deprecated))

WIRE_DEFINE_PAGED_LIST(ServiceTypeListResponse)

} // namespace wire
