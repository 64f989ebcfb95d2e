#pragma once
// A device session for tests: the device record in a private preference
// file, its secrets in the real keychain under a service name of this test
// process, and (for the HTTP tests) a linked device pointing at a stand-in
// backend.

#include "api/http/http_client_with_middleware.h"
#include "api/http/token_session.h"
#include "await_task.h"
#include "basic_token_session.h"
#include "device/device_manager.h"
#include "device/network_manager.h"
#include "manual_reachability_checker.h"
#include "memory_secret_store.h"
#include "standin_backend.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QEventLoop>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace testing {

// A keychain service of its own for every test, so parallel test processes
// never see each other's items.
inline QString uniqueSecretService()
{
    static int counter = 0;
    return QStringLiteral("zadu-dizeva-tests-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(++counter);
}

struct StorageSandbox {
    QTemporaryDir dir;
    QString settingsPath = dir.filePath(QStringLiteral("preferences.ini"));
    std::shared_ptr<SecretStore> secrets
        = std::make_shared<KeychainSecretStore>(uniqueSecretService());

    DeviceStorageOptions options(QString version = QStringLiteral("2.0.0")) const
    {
        DeviceStorageOptions o;
        const QString path = settingsPath;
        o.openPreferences
            = [path] { return std::make_unique<QSettings>(path, QSettings::IniFormat); };
        o.secrets = secrets;
        o.version = ApplicationVersion { version, QStringLiteral("7") };
        return o;
    }
    std::unique_ptr<QSettings> settings() const
    {
        return std::make_unique<QSettings>(settingsPath, QSettings::IniFormat);
    }
    QByteArray preferenceFileText() const
    {
        QFile file(settingsPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Removes every keychain item the storage wrote, so test runs leave the
// keychain as they found it.
inline void wipeStorage()
{
    auto &storage = DeviceStorage::instance();
    if (storage.isInitialized())
        testing::await(storage.clear());
    DeviceManager::reset();
}

inline DeviceOnboardingData linkingTo(
    const QUrl &apiRoot, const QString &uid, const QString &deviceToken)
{
    auto linking = DeviceOnboardingData::create(uid);
    linking.environmentUrl = apiRoot.toString(QUrl::RemovePath);
    linking.environmentVersion = QStringLiteral("v2");
    linking.environment = EnvironmentENUM::developer;
    linking.deviceToken = deviceToken;
    linking.deviceRefreshToken = QString::fromLatin1(standin::Backend::kDemoDeviceIdentifier);
    linking.deviceIdentifier = linking.deviceRefreshToken;
    return linking;
}

// Stores the link as the device's only and current one.
inline void storeOnlyLink(const DeviceOnboardingData &linking)
{
    testing::await(DeviceStorage::instance().updateData([linking](const DeviceData &data) {
        DeviceData next = data;
        next.deviceOnboardingDataList = { linking };
        next.currentOnboardingUid = linking.onboardingUid;
        return next;
    }));
}

// The device information of a linked device as GET /device answers it, held
// by DeviceManager over a private preference file and secrets in memory.
// DeviceManager::reset() drops it again.
struct LoadedDeviceInfo {
    QString tenantName;
    QString countryCode;
    QString storeUid;
};

inline void loadDeviceInfo(const LoadedDeviceInfo &loaded)
{
    static std::unique_ptr<StorageSandbox> sandbox;
    sandbox = std::make_unique<StorageSandbox>();
    sandbox->secrets = std::make_shared<MemorySecretStore>();
    DeviceManager::reset();
    testing::await(DeviceManager::instance().init(sandbox->options()));
    const auto linking = linkingTo(QUrl(QStringLiteral("https://backend.invalid")),
        QStringLiteral("1700000000001"), QString());
    storeOnlyLink(linking);
    wire::DeviceInfoResponseSchema info;
    info.tenantInfo.name = loaded.tenantName;
    info.tenantInfo.countryCode = loaded.countryCode;
    info.storeInfo.storeUid = loaded.storeUid;
    testing::await(DeviceManager::instance().setDeviceInfo(info));
}

// A stand-in backend and a device linked to it, online.
struct LinkedDevice {
    standin::Backend backend;
    StorageSandbox sandbox;
    BasicTokenSession *session = nullptr;
    ManualReachabilityChecker *reachability = nullptr;

    LinkedDevice()
    {
        HttpClientWithMiddleware::resetNetwork();
        backend.start();
        DeviceManager::reset();
        testing::await(DeviceManager::instance().init(sandbox.options()));
        const auto linking = linkingTo(
            backend.baseUrl(), QStringLiteral("1700000000001"), backend.mintDeviceToken(3600));
        storeOnlyLink(linking);
        auto owned = std::make_unique<BasicTokenSession>();
        session = owned.get();
        session->user = { QStringLiteral("1001"), QStringLiteral("1234") };
        TokenSession::setInstance(std::move(owned));
        NetworkManager::reset();
        auto checker = std::make_unique<ManualReachabilityChecker>();
        reachability = checker.get();
        NetworkManager::instance().init(std::move(checker));
    }
    ~LinkedDevice()
    {
        wipeStorage();
        TokenSession::setInstance(nullptr);
        NetworkManager::reset();
        HttpClientWithMiddleware::resetNetwork();
    }

    QCoro::Task<> setDeviceToken(QString token)
    {
        OnboardingDataChange change;
        change.deviceToken = token;
        co_await DeviceManager::instance().saveCurrentOnboardingData(change);
    }
    QUrl url(const QString &path) const { return QUrl(backend.baseUrl().toString() + path); }
};

} // namespace testing

namespace testing {

// Stand-in answers that replace the normal one.
inline standin::Override answerWith(
    int status, std::optional<QByteArray> body = std::nullopt, int times = -1)
{
    standin::Override o;
    o.status = status;
    o.body = std::move(body);
    o.times = times;
    return o;
}

inline standin::Override delayedBy(int ms)
{
    standin::Override o;
    o.delayMs = ms;
    return o;
}

// The answer waits for backend.releaseHeld().
inline standin::Override heldUntilReleased(int times = -1)
{
    standin::Override o;
    o.held = true;
    o.times = times;
    return o;
}

inline standin::Override dropped(int times = -1)
{
    standin::Override o;
    o.dropConnection = true;
    o.times = times;
    return o;
}

} // namespace testing
