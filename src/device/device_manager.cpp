/*
 * Puts one interface over the device's stored link record and the answers read from the backend
 * for that link. Getters for the link read DeviceStorage anew on each call, while the device
 * information and central warehouse answers live only in memory here. Changes to a link follow one
 * path: copy the link, alter the copy, and hand it to updateOnboardingData(), which replaces the
 * stored link by uid and writes it out. init() has to finish first, since reading the record
 * before that throws std::logic_error. Touch mode is kept in two places, the link and the
 * AppSizesScaler factor, so code that changes one changes the other.
 */
#include "device/device_manager.h"

#include "device/api_config.h"
#include "device/app_sizes_scaler.h"
#include "device/build_info.h"
#include "device/jwt.h"
#include "foundation/clock.h"
#include "foundation/request_exceptions.h"

#include <QCryptographicHash>
#include <QLoggingCategory>

#include <stdexcept>

// The QtInfoMsg threshold keeps this category's qCDebug lines silent unless a logging rule turns
// them on.
Q_LOGGING_CATEGORY(lcDeviceManager, "zadu.device.manager", QtInfoMsg)

namespace {

std::unique_ptr<DeviceManager> &deviceManagerSlot()
{
    static std::unique_ptr<DeviceManager> instance;
    return instance;
}

bool isValidToken(const QString &token)
{
    // An empty token is ruled out before the expiry check, so isJwtExpired() is not asked about a
    // missing one.
    return !token.isEmpty() && !isJwtExpired(token, Clock::currentDateTime());
}

} // namespace

std::optional<DeviceTouchModeENUM> deviceTouchMode(const wire::DeviceInfoResponseSchema &info)
{
    // The first TOUCH_MODE entry decides and later duplicates are ignored. An unrecognised value
    // gives unavailable, which is not the same as nullopt for a missing setting:
    // setTouchModeDefault() switches touch mode off for the former and changes nothing for the
    // latter.
    for (const auto &setting : info.settings) {
        if (setting.key != QLatin1StringView("TOUCH_MODE"))
            continue;
        if (setting.value == QLatin1StringView("ALWAYS"))
            return DeviceTouchModeENUM::always;
        if (setting.value == QLatin1StringView("OPTIONAL_ON"))
            return DeviceTouchModeENUM::optionalOn;
        if (setting.value == QLatin1StringView("OPTIONAL_OFF"))
            return DeviceTouchModeENUM::optionalOff;
        return DeviceTouchModeENUM::unavailable;
    }
    return std::nullopt;
}

bool isTouchModeEnabled(const wire::DeviceInfoResponseSchema &info)
{
    const auto mode = deviceTouchMode(info);
    // An empty optional equals neither value, so device information without the setting counts as
    // touch mode off.
    return mode == DeviceTouchModeENUM::always || mode == DeviceTouchModeENUM::optionalOn;
}

QString deviceIdentifierDigest(const QString &identifier)
{
    // No identifier gives an empty text rather than the digest of empty input, which would look
    // like a real device.
    if (identifier.isEmpty())
        return {};
    const QByteArray hash
        = QCryptographicHash::hash(identifier.toUtf8(), QCryptographicHash::Sha256);
    // Sixteen hex digits are the first 8 of the hash's 32 bytes, so a result is 23 characters long
    // with its "sha256:" prefix. That is enough to tell devices apart in a log, but it is not the
    // full hash.
    return QStringLiteral("sha256:") + QString::fromLatin1(hash.toHex().left(16));
}

DeviceManager &DeviceManager::instance()
{
    auto &instance = deviceManagerSlot();
    if (!instance) {
        // The constructor is private, so the object is made here in a member function and handed
        // to the slot.
        instance.reset(new DeviceManager());
        DeviceStorage::instance();
    }
    return *instance;
}

void DeviceManager::reset()
{
    deviceManagerSlot().reset();
    DeviceStorage::reset();
    // The scaler is a separate singleton that outlives both resets; without this line a touch
    // factor would carry over to the next manager.
    AppSizesScaler::instance().setFactor(1.0);
}

QCoro::Task<> DeviceManager::init(DeviceStorageOptions options)
{
    qCDebug(lcDeviceManager) << "init()";
    // Taken before options is moved into the storage on the next line; reading it afterwards would
    // look at a moved-from value.
    const ApplicationVersion version = options.version.value_or(ApplicationVersion::current());
    // Everything below that reads the current link depends on this await, because the record
    // cannot be read until the storage has loaded it.
    co_await storage().init(std::move(options));
    m_systemInfo = SystemInfo::fromHost();
    AppSizesScaler::instance().setFactor(
        currentOnboardingData().touchMode ? AppSizesScaler::kTouchFactor : 1.0);
    const QString product = buildStage() == BuildStageENUM::production
        ? QStringLiteral("Main")
        : QStringLiteral("Main-") + BuildStage::capitalised(buildStage());
    // Set last on purpose of order: isInitialized() tests this text, so it stays false when an
    // earlier step throws. In production, version 2.4.0 with build number 57 gives "Main/2.4.0
    // b57".
    m_userAgent = product + u'/' + version.version + QStringLiteral(" b") + version.buildNumber;
}

DeviceOnboardingData DeviceManager::currentOnboardingData() const
{
    // The caller gets a copy; editing it changes nothing until it goes back through
    // updateOnboardingData().
    return storage().data().currentOnboardingData();
}

QString DeviceManager::currentOnboardingUid() const
{
    return storage().data().currentOnboardingUid;
}

QList<DeviceOnboardingData> DeviceManager::onboardingDataList() const
{
    return storage().data().deviceOnboardingDataList;
}

EnvironmentENUM DeviceManager::environment() const
{
    return currentOnboardingData().environment;
}

QString DeviceManager::environmentUrl() const
{
    return currentOnboardingData().environmentUrl;
}

QString DeviceManager::environmentVersion() const
{
    return currentOnboardingData().environmentVersion;
}

QString DeviceManager::environmentName() const
{
    const EnvironmentENUM env = environment();
    if (env == EnvironmentENUM::production)
        return QStringLiteral("Zadu Dizeva");
    return QStringLiteral("Zadu Dizeva (") + Environment::label(env) + u')';
}

bool DeviceManager::hasOnboardingData() const
{
    const bool value = storage().data().hasOnboardingData();
    qCDebug(lcDeviceManager).noquote() << QStringLiteral("bool get hasOnboardingData => ")
            + (value ? QStringLiteral("true") : QStringLiteral("false"));
    return value;
}

QString DeviceManager::keptOpenOrderUid() const
{
    // currentOnboardingUid() throws before the storage is loaded, so this check turns an early
    // call into an empty answer.
    if (!storage().isInitialized())
        return {};
    return storage().keptOpenOrderUid(currentOnboardingUid());
}

void DeviceManager::keepOpenOrderUid(const QString &orderUid)
{
    // An early call is ignored. An empty orderUid removes the entry for the current link, and an
    // unchanged one causes no write.
    if (storage().isInitialized())
        storage().keepOpenOrderUid(currentOnboardingUid(), orderUid);
}

bool DeviceManager::isAutoUpdateDisabled() const
{
    // Looks for a marker file on each call, so it needs no init() and notices the file being added
    // or removed while running.
    return storage().isAutoUpdateDisabled();
}

const wire::DeviceInfoResponseSchema &DeviceManager::deviceInfo() const
{
    if (!m_deviceInfo)
        throw std::logic_error("DeviceManager: the device information is not loaded yet");
    // The reference points into m_deviceInfo. forgetLinkSession() destroys that object and
    // setDeviceInfo() overwrites it, so copy what must last across a co_await.
    return *m_deviceInfo;
}

QString DeviceManager::tenantUid() const
{
    return deviceInfo().tenantInfo.tenantUid;
}

QString DeviceManager::storeUid() const
{
    return deviceInfo().storeInfo.storeUid;
}

bool DeviceManager::isNorwegianTenant() const
{
    return m_deviceInfo && m_deviceInfo->tenantInfo.countryCode == u"NO";
}

QString DeviceManager::tenantName() const
{
    return m_deviceInfo ? m_deviceInfo->tenantInfo.name : QString();
}

QString DeviceManager::currentStoreUid() const
{
    // The same value as storeUid(), but empty instead of an exception while nothing is loaded.
    return m_deviceInfo ? m_deviceInfo->storeInfo.storeUid : QString();
}

QString DeviceManager::getDeviceToken() const
{
    return currentOnboardingData().deviceToken;
}

bool DeviceManager::isDeviceTokenValid() const
{
    return isValidToken(getDeviceToken());
}

QString DeviceManager::accessToken() const
{
    return storage().data().accessToken;
}

bool DeviceManager::isAccessTokenValid() const
{
    return isValidToken(accessToken());
}

QString DeviceManager::apiVersion() const
{
    return currentOnboardingData().apiVersion;
}

QCoro::Task<> DeviceManager::setDeviceInfo(wire::DeviceInfoResponseSchema info)
{
    qCDebug(lcDeviceManager) << "setDeviceInfo()";
    // Set before the write below, so the new information is visible at once and remains even if
    // storing the link fails.
    m_deviceInfo = info;
    // The link is read, changed and handed to the storage without suspending in between, so no
    // other task's change to it is overwritten. Fields not assigned below, such as the tokens'
    // environment address, keep their values.
    DeviceOnboardingData linking = currentOnboardingData();
    linking.deviceName = info.name;
    linking.deviceIdentifier = info.deviceIdentifier;
    // The backend renews device tokens against the device identifier.
    linking.deviceRefreshToken = info.deviceIdentifier;
    linking.tenantUid = info.tenantInfo.tenantUid;
    linking.tenantName = info.tenantInfo.name;
    linking.storeUid = info.storeInfo.storeUid;
    linking.storeName = info.storeInfo.name;
    linking.tillUid = info.tillInfo.tillUid;
    linking.tillName = info.tillInfo.name;
    linking.tillNumber = QString::number(info.tillInfo.tillNumber);
    // Must be read before the next line replaces it, or the comparison below would never see a
    // change.
    const bool touchModeWas = linking.touchMode;
    linking.touchMode = isTouchModeEnabled(info);
    // A mode changed here takes its sizes along: a till left in touch mode
    // otherwise came up in the keyboard layout at touch sizes.
    if (linking.touchMode != touchModeWas)
        AppSizesScaler::instance().setFactor(
            linking.touchMode ? AppSizesScaler::kTouchFactor : 1.0);
    co_await storage().updateOnboardingData(linking.onboardingUid, linking);
}

QCoro::Task<> DeviceManager::setCurrentOnboardingUid(QString onboardingUid)
{
    qCDebug(lcDeviceManager).noquote()
        << QStringLiteral("Future<void> setCurrentOnboardingUid(String uid) => ") + onboardingUid;
    // The storage first reads any link secrets it has not loaded yet, so the token getters work
    // for the new link. The in-memory answers are not cleared here; forgetLinkSession() does that.
    co_await storage().updateCurrentOnboardingUid(onboardingUid);
}

QCoro::Task<> DeviceManager::saveCurrentOnboardingData(OnboardingDataChange change)
{
    // Both checks come before any field is copied, so a refused address or version rejects the
    // whole change, including a token sent with it. Absent values are not checked.
    if (change.environmentUrl
        && (!ApiConfig::isSecureEnvironmentUrl(*change.environmentUrl)
            || !ApiConfig::isPlainEnvironmentUrl(*change.environmentUrl)))
        throw InsecureEnvironmentAddressException(*change.environmentUrl);
    if (change.environmentVersion
        && !ApiConfig::isPlainEnvironmentVersion(*change.environmentVersion))
        throw InsecureEnvironmentAddressException(*change.environmentVersion);
    DeviceOnboardingData linking = currentOnboardingData();
    // Presence decides, not content: an optional holding an empty text does overwrite the stored
    // value.
    if (change.deviceToken)
        linking.deviceToken = *change.deviceToken;
    if (change.deviceRefreshToken)
        linking.deviceRefreshToken = *change.deviceRefreshToken;
    if (change.environmentUrl)
        linking.environmentUrl = *change.environmentUrl;
    if (change.environmentVersion)
        linking.environmentVersion = *change.environmentVersion;
    if (change.apiVersion)
        linking.apiVersion = *change.apiVersion;
    if (change.environment)
        linking.environment = *change.environment;
    // The tokens are left out of this line deliberately short of the full change; keep secrets out
    // when adding fields.
    qCDebug(lcDeviceManager).noquote()
        << QStringLiteral("Future<void> saveCurrentOnboardingData({...}) => ")
            + QStringList { linking.environmentUrl, linking.environmentVersion, linking.apiVersion,
                  Environment::name(linking.environment) }
                  .join(QStringLiteral(", "));
    co_await storage().updateOnboardingData(linking.onboardingUid, linking);
}

QCoro::Task<bool> DeviceManager::saveDeviceToken(QString onboardingUid, QString token)
{
    // Looked up by uid because the current link may have changed during the renewal: a token
    // renewed for link A must not land in link B.
    const DeviceOnboardingData *existing = storage().data().find(onboardingUid);
    if (!existing) {
        qCDebug(lcDeviceManager).noquote()
            << QStringLiteral("Renewed device token dropped: the device link %1 is gone")
                   .arg(onboardingUid);
        co_return false;
    }
    // Copied before the co_await, since the update replaces the record that existing points into.
    DeviceOnboardingData linking = *existing;
    linking.deviceToken = token;
    co_await storage().updateOnboardingData(onboardingUid, linking);
    co_return true;
}

QCoro::Task<> DeviceManager::saveAccessToken(QString token)
{
    // There is one access token for the whole record, not one per link.
    co_await storage().saveAccessToken(token);
}

QCoro::Task<> DeviceManager::deleteAccessToken()
{
    co_await storage().deleteAccessToken();
}

QCoro::Task<> DeviceManager::clearStorage()
{
    // Drops the links, the access token and the kept open orders, while records the storage keeps
    // aside survive. The answers held in memory here are untouched.
    co_await storage().clear();
}

QCoro::Task<> DeviceManager::setTouchMode(bool on)
{
    // The sizes change at once, without waiting for the write to finish.
    AppSizesScaler::instance().setFactor(on ? AppSizesScaler::kTouchFactor : 1.0);
    DeviceOnboardingData linking = currentOnboardingData();
    linking.touchMode = on;
    co_await storage().updateOnboardingData(linking.onboardingUid, linking);
}

QCoro::Task<> DeviceManager::toggleTouchMode()
{
    co_await setTouchMode(!currentOnboardingData().touchMode);
}

QCoro::Task<> DeviceManager::setTouchModeDefault()
{
    // Throws std::logic_error when no device information is loaded.
    const auto mode = deviceTouchMode(deviceInfo());
    if (!mode)
        co_return;
    const bool wanted
        = *mode == DeviceTouchModeENUM::always || *mode == DeviceTouchModeENUM::optionalOn;
    // Comparing first avoids a needless write of the record when the mode already matches.
    if (wanted != currentOnboardingData().touchMode)
        co_await setTouchMode(wanted);
}

void DeviceManager::setCentralWarehouse(wire::TenantExtensionResponseSchema extension)
{
    m_centralWarehouse = std::move(extension);
}

void DeviceManager::forgetLinkSession()
{
    // From here tenantUid() and storeUid() throw, while tenantName() and currentStoreUid() answer
    // empty. The stored link is not changed.
    m_deviceInfo.reset();
    m_centralWarehouse.reset();
}

std::optional<QString> DeviceManager::centralWarehouseUid() const
{
    // Nullopt covers both cases, no answer set yet and an answer without the parameter, so callers
    // cannot tell them apart.
    if (!m_centralWarehouse)
        return std::nullopt;
    for (const auto &parameter : m_centralWarehouse->tenantParameters) {
        if (parameter.key == QLatin1StringView("CENTRAL_WAREHOUSE_WAREHOUSE_UID"))
            return parameter.value;
    }
    return std::nullopt;
}

void DeviceManager::setGlobalBuildContext(QObject *element)
{
    if (m_element != element)
        m_element = element;
}
