/*
 * Defines the fields of logged service hours and of the hourly rates they refer to. The bodies
 * name a rate by hourlyRateUid and carry no prices; hourPrice and totalPrice occur only in the
 * answer.
 */
#include "wire/parties/service_hours_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// Used and billed minutes are separate required values, and nothing here derives one from the
// other: 50 minutes worked may be billed as 60.
WIRE_DEFINE_RECORD(ServiceHoursResponseSchema, (Required, serviceHoursUid),
    (Required, serviceOrderUid), (Required, tenantUserUid), (Required, note),
    (Required, serviceDate), (Required, usedMinutes), (Required, billedMinutes),
    (Required, hourPrice), (Required, totalPrice), (Required, tenantUserDisplayName),
    (Required, createdAt), (Required, createdBy), (Required, lastModifiedAt),
    (Required, lastModifiedBy), (Required, hourlyRateUid), (Required, salesOrderUid))

WIRE_DEFINE_PAGED_LIST(ServiceHoursListResponse)

WIRE_DEFINE_REQUEST(ServiceHoursCreateRequestSchema, (Optional, serviceHoursUid),
    (Optional, hourlyRateUid), (Required, serviceDate), (Required, usedMinutes), (Optional, note),
    (Required, billedMinutes))

WIRE_DEFINE_REQUEST(ServiceHoursUpdateRequestSchema, (Required, serviceDate),
    (Required, usedMinutes), (Optional, note), (Required, billedMinutes), (Optional, hourlyRateUid))

WIRE_DEFINE_RECORD(HourlyRateResponseSchema, (Required, hourlyRateUid), (Required, name),
    (Required, price), (Required, createdAt), (Required, createdBy), (Required, lastModifiedAt),
    (Required, lastModifiedBy))

WIRE_DEFINE_PAGED_LIST(HourlyRateListResponse)

} // namespace wire
