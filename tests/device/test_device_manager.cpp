// What every request reads from the device session: the base address, the
// user agent, the tokens and whether they need renewing.

#include "device/api_config.h"
#include "device/app_sizes_scaler.h"
#include "device/jwt.h"
#include "device_test_support.h"
#include "fixed_clock.h"
#include "foundation/clock.h"
#include "foundation/request_exceptions.h"
#include "test_registry.h"
#include "wire/core/json.h"

#include <QJsonDocument>

namespace {

QString tokenWithPayload(const QByteArray &payload)
{
    return QStringLiteral("eyJhbGciOiJIUzI1NiJ9.")
        + QString::fromLatin1(
            payload.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals))
        + QStringLiteral(".c2ln");
}

QString tokenExpiringAt(qint64 exp)
{
    return tokenWithPayload(QJsonDocument(
        QJsonObject { { QStringLiteral("exp"),
            exp } }).toJson(QJsonDocument::Compact));
}

wire::DeviceInfoResponseSchema demoDeviceInfo()
{
    auto info = wire::DeviceInfoResponseSchema::fromJson(
        QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info"))).object());
    info.deviceIdentifier = QStringLiteral("device-identifier-42");
    return info;
}

void setTouchModeSetting(wire::DeviceInfoResponseSchema &info, const QString &value)
{
    for (auto &setting : info.settings) {
        if (setting.key == QLatin1StringView("TOUCH_MODE"))
            setting.value = value;
    }
}

} // namespace

class TestDeviceManager : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        testing::wipeStorage();
        Clock::setInstance(nullptr);
    }

    void baseUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expected");
        QTest::newRow("version appended") << "https://api.example.test"
                                          << "v2"
                                          << "https://api.example.test/v2";
        QTest::newRow("/vx used as it stands") << "https://api.example.test/vx"
                                               << "v2"
                                               << "https://api.example.test";
        QTest::newRow("/VX in upper case") << "https://api.example.test/VX"
                                           << "v2"
                                           << "https://api.example.test";
        QTest::newRow("/Vx mixed") << "https://x.test/api/Vx"
                                   << "v3"
                                   << "https://x.test/api";
        QTest::newRow("trailing slash kept") << "https://api.example.test/"
                                             << "v2"
                                             << "https://api.example.test//v2";
    }
    void baseUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, version);
        QFETCH(QString, expected);
        QCOMPARE(ApiConfig::baseUrlFor(url, version), expected);
    }

    void onlySecureEnvironmentAddressesCarryCredentials_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("secure");
        QTest::newRow("https") << u"https://api.example.test"_qs << true;
        QTest::newRow("https with port") << u"https://api.example.test:8443"_qs << true;
        QTest::newRow("http to 127.0.0.1") << u"http://127.0.0.1:8080"_qs << true;
        QTest::newRow("http to 127.3.2.1") << u"http://127.3.2.1"_qs << true;
        QTest::newRow("http to ::1") << u"http://[::1]:8080"_qs << true;
        QTest::newRow("http to localhost") << u"http://LocalHost"_qs << true;
        QTest::newRow("http elsewhere") << u"http://api.example.test"_qs << false;
        QTest::newRow("http to the LAN") << u"http://192.168.1.10"_qs << false;
        QTest::newRow("localhost as a subdomain") << u"http://localhost.example.test"_qs << false;
        QTest::newRow("loopback as a user name") << u"http://127.0.0.1@example.test"_qs << false;
        QTest::newRow("another scheme") << u"ftp://127.0.0.1"_qs << false;
        QTest::newRow("no scheme") << u"api.example.test"_qs << false;
        QTest::newRow("empty") << QString() << false;
        // Paths are joined to the address as it stands: nothing in it may
        // take them elsewhere.
        QTest::newRow("https with a path") << u"https://api.example.test/api"_qs << true;
        QTest::newRow("dot segments, a query and a fragment")
            << u"https://api.example.test/../../x?y#z"_qs << false;
        QTest::newRow("a dot segment") << u"https://api.example.test/api/./x"_qs << false;
        QTest::newRow("an encoded dot segment") << u"https://api.example.test/%2E%2e/x"_qs << false;
        QTest::newRow("a query") << u"https://api.example.test?next=x"_qs << false;
        QTest::newRow("an empty query") << u"https://api.example.test/?"_qs << false;
        QTest::newRow("a fragment") << u"https://api.example.test#x"_qs << false;
        QTest::newRow("user information") << u"https://user:pw@api.example.test"_qs << false;
    }
    void onlySecureEnvironmentAddressesCarryCredentials()
    {
        QFETCH(QString, url);
        QFETCH(bool, secure);
        QCOMPARE(ApiConfig::isSecureEnvironmentUrl(url) && ApiConfig::isPlainEnvironmentUrl(url),
            secure);

        testing::StorageSandbox sandbox;
        auto &manager = DeviceManager::instance();
        testing::await(manager.init(sandbox.options()));
        OnboardingDataChange change;
        change.environmentUrl = u"https://before.example.test"_qs;
        change.environmentVersion = u"v2"_qs;
        testing::await(manager.saveCurrentOnboardingData(change));
        change.environmentUrl = url;
        if (secure) {
            testing::await(manager.saveCurrentOnboardingData(change));
            QCOMPARE(manager.environmentUrl(), url);
        } else {
            QVERIFY_THROWS_EXCEPTION(InsecureEnvironmentAddressException,
                testing::await(manager.saveCurrentOnboardingData(change)));
            QCOMPARE(manager.environmentUrl(), u"https://before.example.test"_qs);
        }

        // An address that reached the record another way is refused where
        // requests take it from.
        testing::await(DeviceStorage::instance().updateData([url](const DeviceData &data) {
            DeviceData next = data;
            for (auto &linking : next.deviceOnboardingDataList)
                linking.environmentUrl = url;
            return next;
        }));
        if (secure)
            QCOMPARE(ApiConfig::instance().getBaseUrl(), url + u"/v2"_qs);
        else
            QVERIFY_THROWS_EXCEPTION(
                InsecureEnvironmentAddressException, ApiConfig::instance().getBaseUrl());
    }

    // The version is joined to the address as it stands, so it is held to
    // one path segment as the backend names its versions.
    void onlyAPlainVersionIsJoined_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("plain");
        QTest::newRow("v2") << u"v2"_qs << true;
        QTest::newRow("a dotted version") << u"v2.1-beta_3"_qs << true;
        QTest::newRow("dot segments") << u"../../admin"_qs << false;
        QTest::newRow("a query and a fragment") << u"v2?x=1#"_qs << false;
        QTest::newRow("a fragment") << u"v2#x"_qs << false;
        QTest::newRow("a path") << u"v2/admin"_qs << false;
        QTest::newRow("a dot segment alone") << u".."_qs << false;
        QTest::newRow("a dot alone") << u"."_qs << false;
        QTest::newRow("an encoded dot segment") << u"%2e%2e"_qs << false;
        QTest::newRow("an encoded slash") << u"v2%2F..%2Fadmin"_qs << false;
        QTest::newRow("a backslash") << u"..\\admin"_qs << false;
        QTest::newRow("a blank") << u"v2 x"_qs << false;
        QTest::newRow("empty") << QString() << false;
    }
    void onlyAPlainVersionIsJoined()
    {
        QFETCH(QString, version);
        QFETCH(bool, plain);
        QCOMPARE(ApiConfig::isPlainEnvironmentVersion(version), plain);
        QCOMPARE(ApiConfig::isSendableEnvironment(u"https://api.example.test"_qs, version), plain);

        testing::StorageSandbox sandbox;
        auto &manager = DeviceManager::instance();
        testing::await(manager.init(sandbox.options()));
        OnboardingDataChange change;
        change.environmentUrl = u"https://api.example.test"_qs;
        change.environmentVersion = u"v2"_qs;
        testing::await(manager.saveCurrentOnboardingData(change));
        change.environmentVersion = version;
        if (plain) {
            testing::await(manager.saveCurrentOnboardingData(change));
            QCOMPARE(manager.environmentVersion(), version);
        } else {
            QVERIFY_THROWS_EXCEPTION(InsecureEnvironmentAddressException,
                testing::await(manager.saveCurrentOnboardingData(change)));
            QCOMPARE(manager.environmentVersion(), u"v2"_qs);
        }

        // A version that reached the record another way is refused where
        // requests take it from.
        testing::await(DeviceStorage::instance().updateData([version](const DeviceData &data) {
            DeviceData next = data;
            for (auto &linking : next.deviceOnboardingDataList)
                linking.environmentVersion = version;
            return next;
        }));
        if (plain)
            QCOMPARE(ApiConfig::instance().getBaseUrl(), u"https://api.example.test/"_qs + version);
        else
            QVERIFY_THROWS_EXCEPTION(
                InsecureEnvironmentAddressException, ApiConfig::instance().getBaseUrl());
    }

    void tokenValidity_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("valid");
        const qint64 now = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("expired") << tokenExpiringAt(now - 1) << false;
        QTest::newRow("expiring this second") << tokenExpiringAt(now) << false;
        QTest::newRow("expiring later") << tokenExpiringAt(now + 60) << true;
        QTest::newRow("not three parts") << QStringLiteral("abc.def") << false;
        QTest::newRow("payload not Base64 JSON") << QStringLiteral("a.%%%.c") << false;
        QTest::newRow("no exp") << QStringLiteral("a.")
                + QString::fromLatin1(
                    QByteArray(R"({"sub":"x"})").toBase64(QByteArray::Base64UrlEncoding))
                + QStringLiteral(".c")
                                << false;
        // An expiry no date-time can hold is unreadable, so expired.
        QTest::newRow("exp far beyond any date") << tokenWithPayload(R"({"exp":1e300})") << false;
        QTest::newRow("exp far before any date") << tokenWithPayload(R"({"exp":-1e300})") << false;
        QTest::newRow("exp at the largest integer")
            << tokenWithPayload(R"({"exp":9223372036854775807})") << false;
        QTest::newRow("exp past the milliseconds a date-time holds")
            << tokenWithPayload(R"({"exp":1e16})") << false;
        QTest::newRow("exp with a fraction") << tokenWithPayload(
            QByteArray(R"({"exp":)") + QByteArray::number(now + 60) + QByteArray(".75}"))
                                             << true;
    }
    void tokenValidity()
    {
        QFETCH(QString, token);
        QFETCH(bool, valid);
        Clock::setInstance(
            std::make_unique<FixedClock>(QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC)));
        testing::StorageSandbox sandbox;
        auto &manager = DeviceManager::instance();
        testing::await(manager.init(sandbox.options()));
        OnboardingDataChange change;
        change.deviceToken = token;
        testing::await(manager.saveCurrentOnboardingData(change));
        testing::await(manager.saveAccessToken(token));
        // An unreadable token counts as expired: it is renewed, not sent.
        QCOMPARE(manager.isDeviceTokenValid(), valid);
        QCOMPARE(manager.isAccessTokenValid(), valid);
    }

    void userAgentAndNames()
    {
        testing::StorageSandbox sandbox;
        auto &manager = DeviceManager::instance();
        testing::await(manager.init(sandbox.options(QStringLiteral("3.1.4"))));
        const QString stage = buildStage() == BuildStageENUM::production
            ? QStringLiteral("Main")
            : QStringLiteral("Main-") + BuildStage::capitalised(buildStage());
        QCOMPARE(manager.userAgent(), stage + QStringLiteral("/3.1.4 b7"));
        QCOMPARE(ApiConfig::instance().getUserAgent(), manager.userAgent());
        QVERIFY(manager.systemInfo().text.contains(QStringLiteral(" MB memory, ")));
        QVERIFY(manager.systemInfo().text.endsWith(QStringLiteral(" cores")));

        OnboardingDataChange change;
        change.environment = EnvironmentENUM::production;
        testing::await(manager.saveCurrentOnboardingData(change));
        QCOMPARE(manager.environmentName(), QStringLiteral("Zadu Dizeva"));
        change.environment = EnvironmentENUM::stage;
        testing::await(manager.saveCurrentOnboardingData(change));
        QCOMPARE(manager.environmentName(), QStringLiteral("Zadu Dizeva (Stage)"));
        QCOMPARE(SystemInfo::format(QStringLiteral("macOS"), QStringLiteral("arm64"),
                     QStringLiteral("23.1"), QStringLiteral("Mac14,2"), 16'999'999'999, 8)
                     .text,
            QStringLiteral("macOS arm64 23.1, Mac14,2, 16999 MB memory, 8 cores"));
    }

    void deviceInfoFillsTheCurrentLink()
    {
        testing::StorageSandbox sandbox;
        auto &manager = DeviceManager::instance();
        testing::await(manager.init(sandbox.options()));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, manager.tenantUid());

        auto info = demoDeviceInfo();
        setTouchModeSetting(info, QStringLiteral("OPTIONAL_ON"));
        testing::await(manager.setDeviceInfo(info));
        const auto current = manager.currentOnboardingData();
        QCOMPARE(current.deviceIdentifier, QStringLiteral("device-identifier-42"));
        QCOMPARE(current.deviceRefreshToken, current.deviceIdentifier);
        QCOMPARE(current.tenantUid, QStringLiteral("demo-tenant"));
        QCOMPARE(current.storeName, QStringLiteral("Demo Store Oslo"));
        QCOMPARE(current.tillNumber, QStringLiteral("1"));
        QVERIFY(current.touchMode);
        QCOMPARE(manager.tenantUid(), QStringLiteral("demo-tenant"));
        QCOMPARE(manager.storeUid(), QStringLiteral("demo-store"));

        // The device default switches touch mode back off before the call completes.
        testing::await(manager.toggleTouchMode());
        testing::await(manager.toggleTouchMode());
        QCOMPARE(AppSizesScaler::instance().factor(), 1.3);
        setTouchModeSetting(info, QStringLiteral("OPTIONAL_OFF"));
        testing::await(manager.setDeviceInfo(info));
        testing::await(manager.toggleTouchMode());
        testing::await(manager.setTouchModeDefault());
        QVERIFY(!manager.currentOnboardingData().touchMode);
        QCOMPARE(AppSizesScaler::instance().factor(), 1.0);

        // Digests are stable and never the identifier itself.
        const QString digest = deviceIdentifierDigest(current.deviceIdentifier);
        QCOMPARE(digest, deviceIdentifierDigest(QStringLiteral("device-identifier-42")));
        QVERIFY(!digest.contains(QStringLiteral("identifier")));
    }

    void touchModeSetting_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("ALWAYS") << "ALWAYS" << true;
        QTest::newRow("OPTIONAL_ON") << "OPTIONAL_ON" << true;
        QTest::newRow("OPTIONAL_OFF") << "OPTIONAL_OFF" << false;
        QTest::newRow("lower case counts as unavailable") << "optional_on" << false;
    }
    void touchModeSetting()
    {
        QFETCH(QString, value);
        QFETCH(bool, enabled);
        auto info = demoDeviceInfo();
        setTouchModeSetting(info, value);
        QCOMPARE(isTouchModeEnabled(info), enabled);
    }

    void renewedTokenGoesOnlyToAnExistingLink()
    {
        testing::StorageSandbox sandbox;
        auto &manager = DeviceManager::instance();
        testing::await(manager.init(sandbox.options()));
        const QString uid = manager.currentOnboardingUid();
        QVERIFY(
            !testing::await(manager.saveDeviceToken(QStringLiteral("gone"), QStringLiteral("t"))));
        QVERIFY(testing::await(manager.saveDeviceToken(uid, QStringLiteral("fresh"))));
        QCOMPARE(manager.getDeviceToken(), QStringLiteral("fresh"));
        QCOMPARE(manager.onboardingDataList().size(), 1);
    }
};

ZADU_TEST(TestDeviceManager)
#include "test_device_manager.moc"
