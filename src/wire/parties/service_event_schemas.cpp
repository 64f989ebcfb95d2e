#include "wire/parties/service_event_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(ServiceEventResponseSchema,
    field<Required>(u"serviceEventUid", &Self::serviceEventUid),
    field<Required>(u"serviceOrderUid", &Self::serviceOrderUid),
    field<Required>(u"serviceStatusUid", &Self::serviceStatusUid),
    field<Required>(u"tenantUserUid", &Self::tenantUserUid),
    field<Required>(u"tenantUserDisplayName", &Self::tenantUserDisplayName),
    field<Required>(u"note", &Self::note), field<Fallback>(u"visibility", &Self::visibility),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<List>(u"notifications", &Self::notifications))

WIRE_DEFINE_PAGED_LIST(ServiceEventListResponse)

WIRE_DEFINE_REQUEST(ServiceEventCreateRequestSchema,
    field<Optional>(u"serviceEventUid", &Self::serviceEventUid),
    field<Optional>(u"note", &Self::note),
    field<Optional>(u"serviceStatusUid", &Self::serviceStatusUid),
    field<Fallback>(u"visibility", &Self::visibility),
    field<Optional>(u"notifications", &Self::notifications))

WIRE_DEFINE_RECORD(ServiceStatusWithPosition,
    field<Required>(u"serviceStatusUid", &Self::serviceStatusUid),
    field<Required>(u"serviceStatusName", &Self::serviceStatusName),
    field<Required>(u"position", &Self::position), field<Fallback>(u"state", &Self::state))

WIRE_DEFINE_RECORD(ServiceTypeResponseSchema,
    field<Required>(u"serviceTypeUid", &Self::serviceTypeUid),
    field<Required>(u"tenantUid", &Self::tenantUid),
    field<List>(u"serviceStatuses", &Self::serviceStatuses), field<Required>(u"name", &Self::name),
    field<Required>(u"deprecated", &Self::deprecated))

WIRE_DEFINE_PAGED_LIST(ServiceTypeListResponse)

} // namespace wire
