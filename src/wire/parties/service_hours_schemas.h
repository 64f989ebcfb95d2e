#pragma once
// Hours worked on a service order, priced by one of the tenant's hourly
// rates. Time is in whole minutes, money in hundredths.

#include "wire/core/paging.h"

namespace wire {

struct ServiceHoursResponseSchema {
    QString serviceHoursUid;
    QString serviceOrderUid;
    QString tenantUserUid;
    QString note;
    DateTime serviceDate;
    qint64 usedMinutes = 0;
    qint64 billedMinutes = 0;
    qint64 hourPrice = 0;
    qint64 totalPrice = 0;
    QString tenantUserDisplayName;
    DateTime createdAt;
    QString createdBy;
    DateTime lastModifiedAt;
    QString lastModifiedBy;
    QString hourlyRateUid;
    QString salesOrderUid;

    WIRE_RECORD(ServiceHoursResponseSchema)
};

WIRE_PAGED_LIST(ServiceHoursListResponse, ServiceHoursResponseSchema)

struct ServiceHoursCreateRequestSchema {
    std::optional<QString> serviceHoursUid;
    std::optional<QString> hourlyRateUid;
    DateTime serviceDate;
    qint64 usedMinutes = 0;
    std::optional<QString> note;
    qint64 billedMinutes = 0;

    WIRE_REQUEST(ServiceHoursCreateRequestSchema)
};

// Its keys stand in another order than the create body's.
struct ServiceHoursUpdateRequestSchema {
    DateTime serviceDate;
    qint64 usedMinutes = 0;
    std::optional<QString> note;
    qint64 billedMinutes = 0;
    std::optional<QString> hourlyRateUid;

    WIRE_REQUEST(ServiceHoursUpdateRequestSchema)
};

struct HourlyRateResponseSchema {
    QString hourlyRateUid;
    QString name;
    // Per hour.
    qint64 price = 0;
    DateTime createdAt;
    QString createdBy;
    DateTime lastModifiedAt;
    QString lastModifiedBy;

    WIRE_RECORD(HourlyRateResponseSchema)
};

WIRE_PAGED_LIST(HourlyRateListResponse, HourlyRateResponseSchema)

} // namespace wire
