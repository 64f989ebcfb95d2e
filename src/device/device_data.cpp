#include "device/device_data.h"

#include "foundation/clock.h"

#include <QJsonArray>
#include <QLoggingCategory>

#include <array>

Q_LOGGING_CATEGORY(lcDeviceData, "zadu.device.data", QtInfoMsg)

namespace {

constexpr std::array<const char *, 4> kEnvironmentNames
    = { "unknown", "production", "stage", "developer" };
constexpr std::array<const char *, 4> kLabels = { "Unknown", "Production", "Stage", "Developer" };

QString text(const QJsonObject &map, const char *key)
{
    const QJsonValue value = map.value(QLatin1StringView(key));
    if (value.isUndefined())
        return {};
    if (!value.isString())
        throw DeviceDataFormatError(QStringLiteral("%1: not a text").arg(QLatin1StringView(key)));
    return value.toString();
}

// A flag that only sets how the till looks or what it offers: one of
// another type (a file edited by hand) takes its default, with the link it
// belongs to still read.
bool preference(const QJsonObject &map, const char *key)
{
    const QJsonValue value = map.value(QLatin1StringView(key));
    if (value.isUndefined() || value.isBool())
        return value.toBool();
    qCWarning(lcDeviceData).noquote()
        << QStringLiteral("%1: not a bool; read as false").arg(QLatin1StringView(key));
    return false;
}

wire::DateTime nowLocal()
{
    return wire::DateTime::fromQDateTime(Clock::currentDateTime().toLocalTime());
}

} // namespace

namespace Environment {

QString name(EnvironmentENUM environment)
{
    return QString::fromLatin1(kEnvironmentNames[size_t(environment)]);
}

std::optional<EnvironmentENUM> fromName(const QString &name)
{
    for (size_t i = 0; i < kEnvironmentNames.size(); ++i) {
        if (name == QLatin1StringView(kEnvironmentNames[i]))
            return EnvironmentENUM(i);
    }
    return std::nullopt;
}

QString valueText(EnvironmentENUM environment)
{
    return name(environment).toUpper();
}

QString label(EnvironmentENUM environment)
{
    return QString::fromLatin1(kLabels[size_t(environment)]);
}

} // namespace Environment

QString createOnboardingUid()
{
    return QString::number(Clock::currentDateTime().toMSecsSinceEpoch());
}

DeviceOnboardingData DeviceOnboardingData::create(const QString &onboardingUid)
{
    DeviceOnboardingData data;
    data.onboardingUid = onboardingUid;
    data.createdAt = nowLocal();
    return data;
}

bool DeviceOnboardingData::operator==(const DeviceOnboardingData &o) const
{
    return onboardingUid == o.onboardingUid && tenantUid == o.tenantUid
        && tenantName == o.tenantName && storeUid == o.storeUid && storeName == o.storeName
        && tillUid == o.tillUid && tillName == o.tillName && tillNumber == o.tillNumber
        && deviceToken == o.deviceToken && deviceRefreshToken == o.deviceRefreshToken
        && deviceName == o.deviceName && environmentUrl == o.environmentUrl
        && environmentVersion == o.environmentVersion && apiVersion == o.apiVersion
        && environment == o.environment && touchMode == o.touchMode && createdAt == o.createdAt;
}

wire::Json DeviceOnboardingData::toMap() const
{
    wire::JsonObject map;
    map.insert(QStringLiteral("onboardingUid"), onboardingUid);
    map.insert(QStringLiteral("tenantUid"), tenantUid);
    map.insert(QStringLiteral("tenantName"), tenantName);
    map.insert(QStringLiteral("storeUid"), storeUid);
    map.insert(QStringLiteral("storeName"), storeName);
    map.insert(QStringLiteral("tillUid"), tillUid);
    map.insert(QStringLiteral("tillName"), tillName);
    map.insert(QStringLiteral("tillNumber"), tillNumber);
    map.insert(QStringLiteral("deviceToken"), deviceToken);
    map.insert(QStringLiteral("deviceRefreshToken"), deviceRefreshToken);
    map.insert(QStringLiteral("deviceName"), deviceName);
    map.insert(QStringLiteral("deviceIdentifier"), deviceIdentifier);
    map.insert(QStringLiteral("environmentUrl"), environmentUrl);
    map.insert(QStringLiteral("environmentVersion"), environmentVersion);
    map.insert(QStringLiteral("apiVersion"), apiVersion);
    map.insert(QStringLiteral("environment"), Environment::name(environment));
    map.insert(QStringLiteral("touchMode"), touchMode);
    // Written without a zone: the creation time is a local wall-clock time.
    map.insert(QStringLiteral("createdAt"), createdAt.toLocal().toIsoString());
    return map;
}

DeviceOnboardingData DeviceOnboardingData::fromMap(const QJsonObject &map)
{
    DeviceOnboardingData d;
    d.onboardingUid = text(map, "onboardingUid");
    d.tenantUid = text(map, "tenantUid");
    d.tenantName = text(map, "tenantName");
    d.storeUid = text(map, "storeUid");
    d.storeName = text(map, "storeName");
    d.tillUid = text(map, "tillUid");
    d.tillName = text(map, "tillName");
    d.tillNumber = text(map, "tillNumber");
    d.deviceToken = text(map, "deviceToken");
    d.deviceIdentifier = text(map, "deviceIdentifier");
    d.deviceRefreshToken = map.contains(QStringLiteral("deviceRefreshToken"))
        ? text(map, "deviceRefreshToken")
        : d.deviceIdentifier;
    d.deviceName = text(map, "deviceName");
    d.environmentUrl = text(map, "environmentUrl");
    d.environmentVersion = text(map, "environmentVersion");
    d.apiVersion = text(map, "apiVersion");
    if (map.contains(QStringLiteral("environment"))) {
        const auto environment = Environment::fromName(text(map, "environment"));
        if (!environment)
            throw DeviceDataFormatError(QStringLiteral("environment: not an environment"));
        d.environment = *environment;
    }
    d.touchMode = preference(map, "touchMode");
    if (map.contains(QStringLiteral("createdAt"))) {
        const auto createdAt = wire::DateTime::parse(text(map, "createdAt"));
        if (!createdAt)
            throw DeviceDataFormatError(QStringLiteral("createdAt: not a date-time"));
        d.createdAt = createdAt->toLocal();
    } else {
        d.createdAt = nowLocal();
    }
    return d;
}

QString DeviceOnboardingData::describe() const
{
    return QStringLiteral(
        "DeviceOnboardingData(onboardingUid: %1, tenant: %2, store: %3, till: %4, "
        "environmentUrl: %5, environmentVersion: %6, environment: %7, "
        "hasDeviceToken: %8, hasRefreshToken: %9)")
        .arg(onboardingUid, tenantName, storeName, tillName, environmentUrl, environmentVersion,
            Environment::name(environment),
            hasDeviceToken() ? QStringLiteral("true") : QStringLiteral("false"),
            deviceRefreshToken.isEmpty() ? QStringLiteral("false") : QStringLiteral("true"));
}

DeviceData DeviceData::empty(const QString &appVersion)
{
    DeviceData data;
    const auto linking = DeviceOnboardingData::create(createOnboardingUid());
    data.currentOnboardingUid = linking.onboardingUid;
    data.deviceOnboardingDataList = { linking };
    data.appVersion = appVersion;
    return data;
}

const DeviceOnboardingData *DeviceData::find(const QString &onboardingUid) const
{
    for (const auto &linking : deviceOnboardingDataList) {
        if (linking.onboardingUid == onboardingUid)
            return &linking;
    }
    return nullptr;
}

DeviceOnboardingData DeviceData::currentOnboardingData() const
{
    if (const auto *current = find(currentOnboardingUid))
        return *current;
    QStringList uids;
    for (const auto &linking : deviceOnboardingDataList)
        uids << linking.onboardingUid;
    qCDebug(lcDeviceData).noquote()
        << QStringLiteral("Error: Could not find onboarding data for UID: ") + currentOnboardingUid
            + QStringLiteral("; available UIDs: [") + uids.join(QStringLiteral(", ")) + u']';
    return DeviceOnboardingData::create(currentOnboardingUid);
}

bool DeviceData::hasValidOnboardingData() const
{
    for (const auto &linking : deviceOnboardingDataList) {
        if (linking.isValid())
            return true;
    }
    return false;
}

bool DeviceData::hasOnboardingData() const
{
    return !deviceOnboardingDataList.isEmpty() && hasValidOnboardingData();
}

wire::Json DeviceData::toMap() const
{
    wire::JsonArray list;
    list.reserve(size_t(deviceOnboardingDataList.size()));
    for (const auto &linking : deviceOnboardingDataList)
        list.push_back(linking.toMap());
    wire::JsonObject map;
    map.insert(QStringLiteral("currentOnboardingUid"), currentOnboardingUid);
    map.insert(QStringLiteral("deviceOnboardingDataList"), std::move(list));
    map.insert(QStringLiteral("accessToken"), accessToken);
    map.insert(QStringLiteral("labFeaturesEnabled"), labFeaturesEnabled);
    map.insert(QStringLiteral("appVersion"), appVersion);
    return map;
}

DeviceData DeviceData::fromMap(const QJsonObject &map)
{
    DeviceData data;
    data.currentOnboardingUid = text(map, "currentOnboardingUid");
    const QJsonValue list = map.value(QStringLiteral("deviceOnboardingDataList"));
    if (!list.isUndefined()) {
        if (!list.isArray())
            throw DeviceDataFormatError(QStringLiteral("deviceOnboardingDataList: not a list"));
        const QJsonArray array = list.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (!array.at(i).isObject())
                throw DeviceDataFormatError(
                    QStringLiteral("deviceOnboardingDataList[%1]: not an object").arg(i));
            try {
                data.deviceOnboardingDataList
                    << DeviceOnboardingData::fromMap(array.at(i).toObject());
            } catch (const DeviceDataFormatError &e) {
                throw DeviceDataFormatError(QStringLiteral("deviceOnboardingDataList[%1].%2")
                                                .arg(i)
                                                .arg(QString::fromStdString(e.what())));
            }
        }
    }
    data.accessToken = text(map, "accessToken");
    data.labFeaturesEnabled = preference(map, "labFeaturesEnabled");
    data.appVersion = text(map, "appVersion");
    return data;
}
