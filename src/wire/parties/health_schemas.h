#pragma once
// The backend's health: its state, environment, version and build, and the
// lowest app versions it accepts.

#include "wire/core/record.h"

namespace wire {

enum class HealthStatusENUM { swaggerGeneratedUnknown, ok, error };
WIRE_ENUM(HealthStatusENUM, healthStatusENUM, WIRE_MEMBER(ok, "OK"), WIRE_MEMBER(error, "ERROR"))

// The backend's kind; the client's own environment enum is another type.
enum class EnvironmentENUM { swaggerGeneratedUnknown, production, stage, developer };
WIRE_ENUM(EnvironmentENUM, environmentENUM, WIRE_MEMBER(production, "PRODUCTION"),
    WIRE_MEMBER(stage, "STAGE"), WIRE_MEMBER(developer, "DEVELOPER"))

// `unknown` is a wire member of its own ("UNKNOWN"), not the fallback.
enum class DeviceAppCodeENUM { swaggerGeneratedUnknown, client_, assistant, unknown };
WIRE_ENUM(DeviceAppCodeENUM, deviceAppCodeENUM, WIRE_MEMBER_NAMED(client_, "$client", "CLIENT"),
    WIRE_MEMBER(assistant, "ASSISTANT"), WIRE_MEMBER(unknown, "UNKNOWN"))

struct MinimumVersionSchema {
    DeviceAppCodeENUM appId = DeviceAppCodeENUM::swaggerGeneratedUnknown;
    QString version;

    WIRE_RECORD(MinimumVersionSchema)
};

struct HealthStatusResponse {
    HealthStatusENUM status = HealthStatusENUM::swaggerGeneratedUnknown;
    QString message;
    EnvironmentENUM environment = EnvironmentENUM::swaggerGeneratedUnknown;
    // The backend's API version, kept with the device link.
    QString version;
    QString buildNumber;
    // A text, never parsed.
    QString buildDate;
    QList<MinimumVersionSchema> minimumVersions;

    WIRE_RECORD(HealthStatusResponse)
};

} // namespace wire
