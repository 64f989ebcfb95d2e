#pragma once
// The process-wide holder of this device's session: the stored device record
// (through DeviceStorage), the device information last read from the
// backend, the system-information text, the user-agent text and the
// interface size factor. Every request takes its base address, user agent,
// tokens and tenant and store ids from here.

#include "device/device_storage.h"
#include "device/device_touch_mode.h"
#include "device/system_info.h"
#include "wire/parties/device_info_schemas.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <optional>

// The first "TOUCH_MODE" setting of the device information; none without one.
std::optional<DeviceTouchModeENUM> deviceTouchMode(const wire::DeviceInfoResponseSchema &info);
bool isTouchModeEnabled(const wire::DeviceInfoResponseSchema &info);

// A one-way digest of a device identifier, for error reports and logs: the
// identifier is also the device's refresh credential.
QString deviceIdentifierDigest(const QString &identifier);

// The values saveCurrentOnboardingData() replaces; absent ones stay.
struct OnboardingDataChange {
    std::optional<QString> deviceToken;
    std::optional<QString> deviceRefreshToken;
    std::optional<QString> environmentUrl;
    std::optional<QString> environmentVersion;
    std::optional<QString> apiVersion;
    std::optional<EnvironmentENUM> environment;
};

class DeviceManager : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceManager)
public:
    static DeviceManager &instance();
    // Drops the manager and the storage, for tests.
    static void reset();

    // Loads the device record, builds the system information and the user
    // agent and sets the size factor. Failures propagate.
    QCoro::Task<> init(DeviceStorageOptions options = {});
    bool isInitialized() const { return !m_userAgent.isEmpty(); }

    DeviceStorage &storage() const { return DeviceStorage::instance(); }

    DeviceOnboardingData currentOnboardingData() const;
    QString currentOnboardingUid() const;
    QList<DeviceOnboardingData> onboardingDataList() const;
    EnvironmentENUM environment() const;
    QString environmentUrl() const;
    QString environmentVersion() const;
    // "Zadu Dizeva", followed by " (Stage)" and the like off production.
    QString environmentName() const;
    bool hasOnboardingData() const;
    bool isAutoUpdateDisabled() const;

    // Throw std::logic_error before setDeviceInfo().
    const wire::DeviceInfoResponseSchema &deviceInfo() const;
    QString tenantUid() const;
    QString storeUid() const;
    bool hasDeviceInfo() const { return m_deviceInfo.has_value(); }
    // These three answer as for an unlinked device (not Norwegian, no
    // tenant name, no store) until the device information is loaded.
    bool isNorwegianTenant() const;
    QString tenantName() const;
    QString currentStoreUid() const;

    const SystemInfo &systemInfo() const { return m_systemInfo; }
    const QString &userAgent() const { return m_userAgent; }

    QString getDeviceToken() const;
    // False for an empty token; otherwise whether it has not expired.
    bool isDeviceTokenValid() const;
    QString accessToken() const;
    bool isAccessTokenValid() const;
    QString apiVersion() const;

    QCoro::Task<> setDeviceInfo(wire::DeviceInfoResponseSchema info);
    QCoro::Task<> setCurrentOnboardingUid(QString onboardingUid);
    QCoro::Task<> saveCurrentOnboardingData(OnboardingDataChange change);
    // Stores a renewed device token into the linking it was obtained for.
    // False, and nothing stored, when that linking no longer exists.
    QCoro::Task<bool> saveDeviceToken(QString onboardingUid, QString token);
    QCoro::Task<> saveAccessToken(QString token);
    QCoro::Task<> deleteAccessToken();
    QCoro::Task<> clearStorage();

    // The order kept open at the current link's till (DeviceStorage).
    QString keptOpenOrderUid() const;
    void keepOpenOrderUid(const QString &orderUid);

    QCoro::Task<> toggleTouchMode();
    QCoro::Task<> setTouchModeDefault();

    void setCentralWarehouse(wire::TenantExtensionResponseSchema extension);
    // Forgets what was read for the current link (device information and
    // central warehouse), when another link becomes current or the device
    // is reset: none of it may be used against another tenant or till.
    void forgetLinkSession();
    // The first "CENTRAL_WAREHOUSE_WAREHOUSE_UID" parameter of that answer.
    std::optional<QString> centralWarehouseUid() const;

    // The root window, for operations that have no widget of their own.
    void setGlobalBuildContext(QObject *element);
    QObject *element() const { return m_element; }

private:
    DeviceManager() = default;
    QCoro::Task<> setTouchMode(bool on);

    QString m_userAgent;
    SystemInfo m_systemInfo;
    std::optional<wire::DeviceInfoResponseSchema> m_deviceInfo;
    std::optional<wire::TenantExtensionResponseSchema> m_centralWarehouse;
    QPointer<QObject> m_element;
};
