#include "wire/parties/health_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(MinimumVersionSchema, field<Fallback>(u"appId", &Self::appId),
    field<Required>(u"version", &Self::version))

WIRE_DEFINE_RECORD(HealthStatusResponse, field<Fallback>(u"status", &Self::status),
    field<Required>(u"message", &Self::message),
    field<Fallback>(u"environment", &Self::environment),
    field<Required>(u"version", &Self::version),
    field<Required>(u"buildNumber", &Self::buildNumber),
    field<Required>(u"buildDate", &Self::buildDate),
    field<List>(u"minimumVersions", &Self::minimumVersions))

} // namespace wire
