// The device and public API objects against the stand-in backend's demo
// device: linking with the device code, the device information, sign-in and
// the device's users.

#include "api/api_clients.h"
#include "api/api_utils.h"
#include "device/jwt.h"
#include "device_test_support.h"
#include "test_registry.h"

using testing::LinkedDevice;

// Sends real calls through ApiClients and then reads the last request the backend recorded, so
// that both the parsed answer and what went over the wire are checked. The backend's record grows
// with each call, so a test must read last() before it sends again.
class TestDeviceApis : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linkWithTheDemoDeviceCode()
    {
        // Declared before the clients and therefore destroyed after them, so the backend is still
        // there while they go.
        LinkedDevice d;
        auto clients = ApiClients::build();
        wire::DeviceLinkRequestSchema request { applicationId(), QStringLiteral("1001"),
            QStringLiteral("1234"), DeviceManager::instance().systemInfo().text };
        const auto answer = testing::await(clients->publicApi->linkPhysicalDevice(
            request, QString::fromLatin1(standin::Backend::kDemoDeviceCode)));
        QVERIFY(!isJwtExpired(answer.token, QDateTime::currentDateTimeUtc()));
        // The refresh token of a linked device is its identifier, the same value getDeviceInfo()
        // reports as deviceIdentifier.
        QCOMPARE(answer.refreshToken, QString::fromLatin1(standin::Backend::kDemoDeviceIdentifier));
        const auto seen = d.backend.requests().last();
        // Linking goes out without a bearer token, unlike the calls on deviceApi, where the device
        // token is expected.
        QVERIFY(seen.header("Authorization").isEmpty());
        // The body is compared byte for byte, so the order of the keys counts and an extra key
        // fails. The system information is pasted in unescaped: the comparison holds as long as
        // that text has nothing JSON must escape.
        const QByteArray expected = "{\"appId\":\"" + applicationId().toUtf8()
            + "\",\"userCode\":\"1001\",\"password\":\"1234\",\"systemInformation\":\""
            + DeviceManager::instance().systemInfo().text.toUtf8() + "\"}";
        QCOMPARE(seen.body, expected);
        QCOMPARE(applicationId().size(), 36);

        try {
            testing::await(clients->publicApi->linkPhysicalDevice(request, QStringLiteral("NOPE")));
            QFAIL("expected an ApiException");
        } catch (const ApiException &e) {
            QCOMPARE(e.statusCode(), 404);
        }
        // The device code is right this time, so the refusal comes from the password.
        request.password = QStringLiteral("0000");
        QVERIFY_THROWS_EXCEPTION(ApiException,
            testing::await(clients->publicApi->linkPhysicalDevice(
                request, QString::fromLatin1(standin::Backend::kDemoDeviceCode))));
    }

    void deviceInformationOfTheDemoTill()
    {
        LinkedDevice d;
        auto clients = ApiClients::build();
        const auto info = testing::await(clients->deviceApi->getDeviceInfo());
        QCOMPARE(info.tenantInfo.name, QStringLiteral("Demo Retail AS"));
        QCOMPARE(info.storeInfo.name, QStringLiteral("Demo Store Oslo"));
        QCOMPARE(info.tillInfo.tillNumber, 1);
        QCOMPARE(
            info.deviceIdentifier, QString::fromLatin1(standin::Backend::kDemoDeviceIdentifier));
        QVERIFY(!info.currencyDenominations.isEmpty());
        QVERIFY(!info.printers.isEmpty());
        const auto seen = d.backend.requests().last();
        // The expected token is read from DeviceManager after the call, not kept from the linking.
        QCOMPARE(seen.header("Authorization"),
            "Bearer " + DeviceManager::instance().getDeviceToken().toUtf8());
        QCOMPARE(seen.header("User-Agent"), DeviceManager::instance().userAgent().toUtf8());

        // The onboarding data takes its till name from the stored device information, so the store
        // must be awaited before the name is read.
        testing::await(DeviceManager::instance().setDeviceInfo(info));
        QCOMPARE(
            DeviceManager::instance().currentOnboardingData().tillName, QStringLiteral("Till 1"));
        const auto health = testing::await(clients->deviceApi->getHealth());
        QCOMPARE(health.version, QStringLiteral("v2"));
    }

    void signInSendsExactlyCodeAndPassword()
    {
        LinkedDevice d;
        auto clients = ApiClients::build();
        // accountLogin takes the password first and the user code second, the reverse of the order
        // in the body: "1234", "1001" becomes userCode 1001 and password 1234. Both are strings,
        // so the compiler does not notice a swap.
        const auto answer = testing::await(
            clients->deviceApi->accountLogin(QStringLiteral("1234"), QStringLiteral("1001")));
        QCOMPARE(answer.tenantUser.displayName, QStringLiteral("Demo Manager"));
        QVERIFY(!isJwtExpired(answer.accessToken, QDateTime::currentDateTimeUtc()));
        QCOMPARE(d.backend.requests().last().body,
            QByteArray(R"({"userCode":"1001","password":"1234"})"));

        // Null strings are sent as empty texts, neither left out nor written as null, and the
        // request does reach the backend: it is the one recorded last.
        QVERIFY_THROWS_EXCEPTION(
            ApiException, testing::await(clients->deviceApi->accountLogin(QString(), QString())));
        QCOMPARE(d.backend.requests().last().body, QByteArray(R"({"userCode":"","password":""})"));
    }

    void deviceUsersQuery()
    {
        LinkedDevice d;
        auto clients = ApiClients::build();
        // The account types travel as one comma-separated value, and sortBy is added by the call
        // itself.
        const auto users = testing::await(clients->deviceApi->listDeviceUsers(
            { wire::TenantAccountTypeENUM::full, wire::TenantAccountTypeENUM::regular },
            std::optional<QString>(u"ASC"_qs)));
        QCOMPARE(users.items.size(), 2);
        QCOMPARE(users.items[0].displayName, QStringLiteral("Demo Manager"));
        const auto query = d.backend.requests().last().query;
        QCOMPARE(query.queryItemValue(QStringLiteral("sortBy")), QStringLiteral("displayName"));
        QCOMPARE(query.queryItemValue(QStringLiteral("sortDirection")), QStringLiteral("ASC"));
        QCOMPARE(
            query.queryItemValue(QStringLiteral("accountType")), QStringLiteral("FULL,REGULAR"));

        // Without a direction the parameter is left out altogether rather than sent empty.
        const auto regular = testing::await(clients->deviceApi->listDeviceUsers(
            { wire::TenantAccountTypeENUM::regular }, std::nullopt));
        QCOMPARE(regular.items.size(), 1);
        QVERIFY(!d.backend.requests().last().query.hasQueryItem(QStringLiteral("sortDirection")));
    }
};

ZADU_TEST(TestDeviceApis)
#include "test_device_apis.moc"
