#include "wire/parties/service_hours_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(ServiceHoursResponseSchema,
    field<Required>(u"serviceHoursUid", &Self::serviceHoursUid),
    field<Required>(u"serviceOrderUid", &Self::serviceOrderUid),
    field<Required>(u"tenantUserUid", &Self::tenantUserUid), field<Required>(u"note", &Self::note),
    field<Required>(u"serviceDate", &Self::serviceDate),
    field<Required>(u"usedMinutes", &Self::usedMinutes),
    field<Required>(u"billedMinutes", &Self::billedMinutes),
    field<Required>(u"hourPrice", &Self::hourPrice),
    field<Required>(u"totalPrice", &Self::totalPrice),
    field<Required>(u"tenantUserDisplayName", &Self::tenantUserDisplayName),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"hourlyRateUid", &Self::hourlyRateUid),
    field<Required>(u"salesOrderUid", &Self::salesOrderUid))

WIRE_DEFINE_PAGED_LIST(ServiceHoursListResponse)

WIRE_DEFINE_REQUEST(ServiceHoursCreateRequestSchema,
    field<Optional>(u"serviceHoursUid", &Self::serviceHoursUid),
    field<Optional>(u"hourlyRateUid", &Self::hourlyRateUid),
    field<Required>(u"serviceDate", &Self::serviceDate),
    field<Required>(u"usedMinutes", &Self::usedMinutes), field<Optional>(u"note", &Self::note),
    field<Required>(u"billedMinutes", &Self::billedMinutes))

WIRE_DEFINE_REQUEST(ServiceHoursUpdateRequestSchema,
    field<Required>(u"serviceDate", &Self::serviceDate),
    field<Required>(u"usedMinutes", &Self::usedMinutes), field<Optional>(u"note", &Self::note),
    field<Required>(u"billedMinutes", &Self::billedMinutes),
    field<Optional>(u"hourlyRateUid", &Self::hourlyRateUid))

WIRE_DEFINE_RECORD(HourlyRateResponseSchema,
    field<Required>(u"hourlyRateUid", &Self::hourlyRateUid), field<Required>(u"name", &Self::name),
    field<Required>(u"price", &Self::price), field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy))

WIRE_DEFINE_PAGED_LIST(HourlyRateListResponse)

} // namespace wire
