/*
 * Gives the field tables for the health answer, where state, environment and app code fall back
 * and the texts are required.
 */
#include "wire/parties/health_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(MinimumVersionSchema, (Fallback, appId), (Required, version))

WIRE_DEFINE_RECORD(HealthStatusResponse, (Fallback, status), (Required, message),
    (Fallback, environment), (Required, version), (Required, buildNumber), (Required, buildDate),
    (List, minimumVersions))

} // namespace wire
