#pragma once
// The device's own record: its links (linkings) to a backend environment,
// tenant, store and till with their tokens, which one is current, the
// signed-in user's access token, two flags and the application version that
// last wrote it. Values only; DeviceStorage keeps and persists them.

#include "wire/core/date_time.h"
#include "wire/core/json.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The kind of backend a linking points at.
enum class EnvironmentENUM { unknown, production, stage, developer };

namespace Environment {
// The member name as the record stores it: "unknown", "production", ...
QString name(EnvironmentENUM environment);
std::optional<EnvironmentENUM> fromName(const QString &name);
// "UNKNOWN", "PRODUCTION", ...: only the legacy settings use these.
QString valueText(EnvironmentENUM environment);
// "Production", "Stage", "Developer", "Unknown".
QString label(EnvironmentENUM environment);
} // namespace Environment

// The current time in whole milliseconds since the epoch, as decimal text.
QString createOnboardingUid();

// The record could not be read (a wrong type, an unknown environment, a
// creation time that does not parse). The message names the key, never a
// value.
class DeviceDataFormatError : public std::runtime_error {
public:
    explicit DeviceDataFormatError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

// One linking of this device.
struct DeviceOnboardingData {
    QString onboardingUid;
    QString tenantUid;
    QString tenantName;
    QString storeUid;
    QString storeName;
    QString tillUid;
    QString tillName;
    QString tillNumber;
    QString deviceToken;
    QString deviceRefreshToken;
    QString deviceName;
    QString deviceIdentifier;
    QString environmentUrl;
    QString environmentVersion;
    QString apiVersion;
    EnvironmentENUM environment = EnvironmentENUM::unknown;
    bool touchMode = false;
    wire::DateTime createdAt;

    static DeviceOnboardingData create(const QString &onboardingUid);

    bool hasDeviceToken() const { return !deviceToken.isEmpty(); }
    bool isValid() const
    {
        return !environmentUrl.isEmpty() && !environmentVersion.isEmpty() && !deviceToken.isEmpty();
    }

    // Every field but deviceIdentifier.
    bool operator==(const DeviceOnboardingData &other) const;

    // Keys in record order; the secrets are written as they stand, so the
    // storage blanks them before the object reaches the preference store.
    wire::Json toMap() const;
    // Throws DeviceDataFormatError.
    static DeviceOnboardingData fromMap(const QJsonObject &map);

    // For log lines: names the linking and says whether a token is set,
    // never the token.
    QString describe() const;
};

struct DeviceData {
    QString currentOnboardingUid;
    QList<DeviceOnboardingData> deviceOnboardingDataList;
    QString accessToken;
    bool labFeaturesEnabled = false;
    QString appVersion;

    static DeviceData empty(const QString &appVersion);

    // The current linking, or a new empty one with the current uid (not
    // added to the list) when none has it.
    DeviceOnboardingData currentOnboardingData() const;
    const DeviceOnboardingData *find(const QString &onboardingUid) const;
    bool hasValidOnboardingData() const;
    bool hasOnboardingData() const;

    bool operator==(const DeviceData &other) const = default;

    wire::Json toMap() const;
    // Throws DeviceDataFormatError.
    static DeviceData fromMap(const QJsonObject &map);
};
