// The device, sign-in, linking, extension and tenant repositories against
// the stand-in backend's device session: what each sends, what comes back,
// and that a sign-in stores its access token only once it has succeeded.

#include "data/repository/auth_repository.h"
#include "data/repository/device_repository.h"
#include "data/repository/extension_repository.h"
#include "data/repository/onboarding_repository.h"
#include "data/repository/tenant_repository.h"
#include "foundation/request_exceptions.h"
#include "repository_test_support.h"
#include "test_registry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

using testing::tenant;

// The demo manager as the backend describes a tenant user.
QJsonObject tenantUser(const QString &defaultStoreUid, const QString &languageCode)
{
    // Takes the tenantUser object of the first entry in the fixture's users array, so the record
    // has the shape the backend sends. Qt's JSON getters give empty values for a missing key, so a
    // renamed key in the fixture would leave an object with just the two fields inserted below.
    auto user = QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("users")))
                    .object()
                    .value(QStringLiteral("users"))
                    .toArray()
                    .first()
                    .toObject()
                    .value(QStringLiteral("tenantUser"))
                    .toObject();
    // insert replaces the value of an existing key, so the arguments win over what the fixture
    // holds.
    user.insert(QStringLiteral("defaultStoreUid"), defaultStoreUid);
    user.insert(QStringLiteral("languageCode"), languageCode);
    return user;
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A complete sign-in answer with a fixed token, which lets a test recognise that it was this
// answer that got stored. Dropping tenantUser from it gives the undecodable answer used in the
// failure tests.
QByteArray loginAnswer(const QString &defaultStoreUid, const QString &languageCode)
{
    return compact(QJsonObject { { QStringLiteral("accessToken"), QStringLiteral("a.b.c") },
        { QStringLiteral("tenantUser"), tenantUser(defaultStoreUid, languageCode) } });
}

DeviceLinkRequest linkRequest(const QString &pin)
{
    // Four strings filled by position; the second is the user code, which
    // linksTheDeviceWithoutAnyToken looks for in the request body.
    return { QStringLiteral("test-app"), QStringLiteral("1001"), pin, QStringLiteral("tests") };
}

// How a failed sign-in is made to fail.
enum class SignInFault { wrongPin, deviceInfoFails, answerDoesNotDecode, noConnection };

} // namespace

// Needed for the types used as data columns and fetched with QFETCH. As the macro specialises a Qt
// template, it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(SignInFault)
Q_DECLARE_METATYPE(std::optional<int>)

// A linked device without a signed-in user.
class TestSignInRepositories : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test and each data row. The order matters: the repository is built on the
    // deviceApi inside m_clients, and the linked device with its backend is set up ahead of both.
    void init()
    {
        m_device = std::make_unique<testing::LinkedDevice>();
        m_clients = ApiClients::build();
        m_auth = std::make_unique<AuthRepository>(*m_clients->deviceApi);
    }
    // Takes things down in the reverse order of init, so the repository goes before the clients it
    // was built on, and the clients before the device.
    void cleanup()
    {
        m_auth.reset();
        m_clients.reset();
        m_device.reset();
    }

    void signsInWithTheDeviceTenantAndStore()
    {
        // login takes the PIN first and the user code second. Both are strings, so the body check
        // at the end of this test is what reveals a swap.
        const auto response
            = testing::await(m_auth->login(QStringLiteral("1234"), QStringLiteral("1001")));
        QVERIFY(!response.accessToken.isEmpty());
        QCOMPARE(DeviceManager::instance().accessToken(), response.accessToken);
        QCOMPARE(response.user.tenantUid, QStringLiteral("demo-tenant"));
        QCOMPARE(response.user.storeUid, QStringLiteral("demo-store"));
        QCOMPARE(response.user.username, QStringLiteral("1001"));
        // The password is compared through matches, not read back as text.
        QVERIFY(response.user.password.matches(QStringLiteral("1234")));
        QCOMPARE(response.user.languageCode, QStringLiteral("nb"));
        QCOMPARE(response.tenantUser.displayName, QStringLiteral("Demo Manager"));
        QCOMPARE(response.tenantUser.tenantUserUid, QStringLiteral("demo-user-1001"));

        // Collecting all requests, not just the last, checks both the order and that nothing else
        // was sent: the device is read first, then the credentials go out.
        QStringList sent;
        for (const auto &request : m_device->backend.requests())
            sent << QString::fromLatin1(request.method) + u' ' + request.path;
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        QCOMPARE(sent,
            (QStringList { QStringLiteral("GET /v2/device"), QStringLiteral("POST /v2/account") }));
        QCOMPARE(m_device->backend.requests().last().json(),
            QJsonValue(QJsonObject { { QStringLiteral("userCode"), QStringLiteral("1001") },
                { QStringLiteral("password"), QStringLiteral("1234") } }));
    }

    void theDeviceStoreWinsOverTheUsersDefaultStore()
    {
        // The answer names another default store than the device's, so the two sources can be told
        // apart: demo-store-bergen from the user, demo-store from the device.
        m_device->backend.setOverride("POST", QStringLiteral("/v2/account"),
            testing::answerWith(
                200, loginAnswer(QStringLiteral("demo-store-bergen"), QStringLiteral("en"))));
        const auto response
            = testing::await(m_auth->login(QStringLiteral("1234"), QStringLiteral("1001")));
        QCOMPARE(response.user.storeUid, QStringLiteral("demo-store"));
        // The user's own default is still passed on untouched in tenantUser; only user.storeUid
        // follows the device.
        QCOMPARE(response.tenantUser.defaultStoreUid.value_or(QString()),
            QStringLiteral("demo-store-bergen"));
        QCOMPARE(response.user.languageCode, QStringLiteral("en"));
        QCOMPARE(DeviceManager::instance().accessToken(), QStringLiteral("a.b.c"));
    }

    void aFailedSignInLeavesNoToken_data()
    {
        QTest::addColumn<SignInFault>("fault");
        QTest::addColumn<bool>("credentialsSent");
        QTest::newRow("wrong PIN") << SignInFault::wrongPin << true;
        // The device is read before the credentials are sent, so this is the one row where no POST
        // to /v2/account may happen.
        QTest::newRow("device information fails") << SignInFault::deviceInfoFails << false;
        QTest::newRow("answer without the user") << SignInFault::answerDoesNotDecode << true;
        QTest::newRow("connection dropped at sign-in") << SignInFault::noConnection << true;
    }
    void aFailedSignInLeavesNoToken()
    {
        QFETCH(SignInFault, fault);
        QFETCH(bool, credentialsSent);
        auto &backend = m_device->backend;
        QString pin = QStringLiteral("1234");
        switch (fault) {
        case SignInFault::wrongPin:
            // Needs no override, since the backend itself refuses this PIN.
            pin = QStringLiteral("0000");
            break;
        case SignInFault::deviceInfoFails:
            backend.setOverride("GET", QStringLiteral("/v2/device"),
                testing::answerWith(500, R"({"code":"ErrInternal","message":"Down"})"));
            break;
        case SignInFault::answerDoesNotDecode:
            // A token, but no tenant user to go with it.
            backend.setOverride("POST", QStringLiteral("/v2/account"),
                testing::answerWith(200, R"({"accessToken":"a.b.c"})"));
            break;
        case SignInFault::noConnection:
            backend.setOverride("POST", QStringLiteral("/v2/account"), testing::dropped());
            break;
        }
        const auto error = testing::failureOf(m_auth->login(pin, QStringLiteral("1001")));
        QVERIFY(error);
        // The device starts without a token, so anything found here was stored by the failed
        // sign-in. The row whose answer lacks the user is the telling one, because a token did
        // arrive.
        QCOMPARE(DeviceManager::instance().accessToken(), QString());
        // Compares two negatives: with credentialsSent false, the list of POST requests must be
        // empty, which makes both sides true.
        QCOMPARE(
            backend.requests("POST", QStringLiteral("/v2/account")).isEmpty(), !credentialsSent);
        if (fault == SignInFault::wrongPin) {
            testing::expectRefusal(error, QStringLiteral("ErrInvalidCredentials"));
        }
    }

    void aFailedSignInKeepsTheEarlierToken()
    {
        // Waits for the token to be saved, so that it is in place before the sign-in starts.
        testing::await(
            DeviceManager::instance().saveAccessToken(QStringLiteral("earlier.token.x")));
        // The answer holds a new token but no user. Storing the token before decoding the rest
        // would replace the earlier one with a.b.c.
        m_device->backend.setOverride("POST", QStringLiteral("/v2/account"),
            testing::answerWith(200, R"({"accessToken":"a.b.c"})"));
        QVERIFY(testing::failureOf(m_auth->login(QStringLiteral("1234"), QStringLiteral("1001"))));
        QCOMPARE(DeviceManager::instance().accessToken(), QStringLiteral("earlier.token.x"));
    }

    void linksTheDeviceWithoutAnyToken()
    {
        // Linking goes through publicApi and not deviceApi, which is why the request must carry no
        // Authorization header.
        OnboardingRepository onboarding(*m_clients->publicApi);
        const auto linked
            = testing::await(onboarding.linkPhysicalDevice(linkRequest(QStringLiteral("1234")),
                QString::fromLatin1(standin::Backend::kDemoDeviceCode)));
        QVERIFY(!linked.token.isEmpty());
        QCOMPARE(linked.refreshToken, QString::fromLatin1(standin::Backend::kDemoDeviceIdentifier));
        // All checks on this request come before the next link attempt, which would make another
        // request the last one.
        const auto &request = m_device->backend.requests().last();
        QCOMPARE(request.path, QStringLiteral("/v2/device/DEMO1234/link"));
        QVERIFY(request.header("Authorization").isEmpty());
        QCOMPARE(request.json().toObject().value(QStringLiteral("userCode")).toString(),
            QStringLiteral("1001"));

        // The same request with an unknown code shows that the refusal depends on the code in the
        // path, not on the body.
        const auto wrongCode = testing::failureOf(onboarding.linkPhysicalDevice(
            linkRequest(QStringLiteral("1234")), QStringLiteral("NOPE-0000")));
        testing::expectRefusal(wrongCode, QStringLiteral("ErrDeviceCodeNotFound"));
    }

    // A typed device code stays one path segment: it cannot reach another
    // endpoint or add a query.
    void aDeviceCodeStaysInItsSegment_data()
    {
        QTest::addColumn<QString>("code");
        // Put into the path unencoded, this would resolve from /v2/device/../../tenants/x/link to
        // /tenants/x/link, a different endpoint.
        QTest::newRow("slashes and dots") << QStringLiteral("../../tenants/x");
        // Unencoded, the question mark would end the path at DEMO-1234 and drop /link, and admin=1
        // would arrive as a query.
        QTest::newRow("query and fragment") << QStringLiteral("DEMO-1234?admin=1#x");
        // The percent sign has to be encoded itself; left alone, %2F reads as a slash and splits
        // the code into two segments.
        QTest::newRow("percent sign") << QStringLiteral("DEMO%2F1234");
    }
    void aDeviceCodeStaysInItsSegment()
    {
        QFETCH(QString, code);
        OnboardingRepository onboarding(*m_clients->publicApi);
        // Linking fails for each of these codes. What counts is where the one request went, which
        // the checks below read from the backend.
        QVERIFY(testing::failureOf(
            onboarding.linkPhysicalDevice(linkRequest(QStringLiteral("1234")), code)));
        const auto &requests = m_device->backend.requests();
        // Also guards the indexing below, as QCOMPARE leaves the function if there is no request.
        QCOMPARE(requests.size(), 1);
        QVERIFY2(requests[0].path.startsWith(u"/v2/device/"), qPrintable(requests[0].path));
        QVERIFY2(requests[0].path.endsWith(u"/link"), qPrintable(requests[0].path));
        QVERIFY(requests[0].query.isEmpty());
    }

    void anEmptyOrDotDeviceCodeIsRefused()
    {
        OnboardingRepository onboarding(*m_clients->publicApi);
        // Percent-encoding cannot help with these. Dots are unreserved characters, so . and ..
        // would still act as path steps, and an empty code would leave an empty segment before
        // /link.
        for (const QString &code : { QString(), QStringLiteral("."), QStringLiteral("..") }) {
            const auto error = testing::failureOf(
                onboarding.linkPhysicalDevice(linkRequest(QStringLiteral("1234")), code));
            QVERIFY(testing::thrownAs<InvalidPathIdException>(error));
        }
        // The refusal comes before anything is sent, not as an answer from the backend.
        QVERIFY(m_device->backend.requests().isEmpty());
    }

    void readsTheDevice()
    {
        DeviceRepository device(*m_clients->deviceApi);
        const auto info = testing::await(device.getDeviceInformation());
        // The same store that the sign-in tests expect in user.storeUid, since login reads it from
        // this endpoint too.
        QCOMPARE(info.storeUid(), QStringLiteral("demo-store"));
        QCOMPARE(info.storeName(), QStringLiteral("Demo Store Oslo"));
        QCOMPARE(info.till.tillUid, QStringLiteral("demo-till-1"));
        QCOMPARE(info.currencyCode(), QStringLiteral("NOK"));

        const auto health = testing::await(device.getHealth());
        QCOMPARE(health.status, HealthStatusENUM::ok);
        QCOMPARE(health.version, QStringLiteral("v2"));
        QCOMPARE(health.environment, wire::EnvironmentENUM::developer);
    }

    void listsTheUsersWhoMaySignIn_data()
    {
        QTest::addColumn<QList<TenantAccountTypeENUM>>("types");
        QTest::addColumn<QString>("accountType");
        QTest::addColumn<QStringList>("users");
        // The types are joined with a comma in the order given. The names are expected in the
        // order of the backend's answer, by display name.
        QTest::newRow("full and regular") << QList<TenantAccountTypeENUM> {
            TenantAccountTypeENUM::full, TenantAccountTypeENUM::regular
        } << "FULL,REGULAR" << QStringList { "Demo Manager", "Demo Seller" };
        // No user has this type, and an empty list counts as a normal result, not a failure.
        QTest::newRow("support only")
            << QList<TenantAccountTypeENUM> { TenantAccountTypeENUM::support } << "SUPPORT"
            << QStringList {};
        // unknown is a value for the client's own use, so it must not reach the query: regular and
        // unknown together send just REGULAR.
        QTest::newRow("the fallback is left out") << QList<TenantAccountTypeENUM> {
            TenantAccountTypeENUM::regular, TenantAccountTypeENUM::unknown
        } << "REGULAR" << QStringList { "Demo Seller" };
    }
    void listsTheUsersWhoMaySignIn()
    {
        QFETCH(QList<TenantAccountTypeENUM>, types);
        QFETCH(QString, accountType);
        QFETCH(QStringList, users);
        DeviceRepository device(*m_clients->deviceApi);
        const auto list = testing::await(device.listDeviceUsers(types));
        QStringList names;
        for (const auto &user : list.items)
            names << user.displayName;
        QCOMPARE(names, users);
        const auto &query = m_device->backend.requests().last().query;
        QCOMPARE(query.queryItemValue(QStringLiteral("sortBy")), QStringLiteral("displayName"));
        QCOMPARE(query.queryItemValue(QStringLiteral("sortDirection")), QStringLiteral("ASC"));
        QCOMPARE(query.queryItemValue(QStringLiteral("accountType")), accountType);
    }

    void deviceErrorsCarryCodeAndMessage()
    {
        // The health call is overridden with a 503 to show that code and message are read from the
        // body for a server error as well.
        m_device->backend.setOverride("GET", QStringLiteral("/v2/health"),
            testing::answerWith(503, R"({"code":"ErrMaintenance","message":"Vedlikehold"})"));
        DeviceRepository device(*m_clients->deviceApi);
        const auto error = testing::failureOf(device.getHealth());
        testing::expectRefusal(
            error, QStringLiteral("ErrMaintenance"), QStringLiteral("Vedlikehold"));
    }

private:
    // Declared in the order init fills them. Members are destroyed in reverse, so the repository
    // would go first even without cleanup.
    std::unique_ptr<testing::LinkedDevice> m_device;
    std::unique_ptr<ApiClients> m_clients;
    std::unique_ptr<AuthRepository> m_auth;
};

// The signed-in user's tenant: its users, the own account and extensions.
class TestTenantRepositories : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_demo = std::make_unique<testing::DemoTenant>(); }
    void cleanup() { m_demo.reset(); }

    void listsUsers_data()
    {
        QTest::addColumn<std::optional<int>>("pageSize");
        QTest::addColumn<QString>("query");
        QTest::newRow("no page size") << std::optional<int>() << "sortBy=displayName";
        // The value is spelled as std::optional<int> because a plain int would not match the
        // column's type.
        QTest::newRow("dropdown page")
            << std::optional<int>(50) << "pageSize=50&sortBy=displayName";
    }
    void listsUsers()
    {
        QFETCH(std::optional<int>, pageSize);
        QFETCH(QString, query);
        TenantRepository repository(m_demo->api());
        testing::await(repository.listUsers(tenant(), pageSize));
        QCOMPARE(m_demo->last().path, m_demo->path(QStringLiteral("/tenants/demo-tenant/users")));
        QCOMPARE(m_demo->last().query.toString(), query);
    }

    void changesOnlyWhatTheUpdateHolds()
    {
        TenantRepository repository(m_demo->api());
        TenantUserUpdate update;
        // The only field set. The body check below compares the whole object, so an unset field
        // sent as null or as an empty string would fail it.
        update.languageCode = QStringLiteral("sv");
        m_demo->backend().setOverride("PUT", m_demo->path(QStringLiteral("/tenants/{t}/account")),
            testing::answerWith(
                200, compact(tenantUser(QStringLiteral("demo-store"), QStringLiteral("sv")))));
        const auto user = testing::await(repository.updateTenantAccountInfo(update, tenant()));
        QCOMPARE(user.languageCode, QStringLiteral("sv"));
        QCOMPARE(m_demo->last().method, QByteArray("PUT"));
        QCOMPARE(m_demo->last().path, m_demo->path(QStringLiteral("/tenants/demo-tenant/account")));
        QCOMPARE(m_demo->last().json(),
            QJsonValue(QJsonObject { { QStringLiteral("languageCode"), QStringLiteral("sv") } }));
    }

    void readsAnExtension()
    {
        ExtensionRepository repository(m_demo->api());
        // The answer spells out the empty lists too, giving the decoder a full record. The line
        // breaks fall between JSON members, where whitespace has no meaning.
        m_demo->backend().setOverride("GET",
            m_demo->path(QStringLiteral("/tenants/{t}/extensions/{e}")),
            testing::answerWith(200,
                R"({"tenantExtensionUid":"ext-cw","name":"Sentrallager","active":true,
                "extensionCode":"CENTRAL_WAREHOUSE","hasStoreExtensionSettings":false,
                "tenantParameters":[],"statusMessages":[],"availableTenantParameters":[],
                "availableStoreParameters":[]})"));
        const auto extension = testing::await(
            repository.getTenantExtensionDetails(QStringLiteral("ext-cw"), tenant()));
        QCOMPARE(extension.name, QStringLiteral("Sentrallager"));
        QVERIFY(extension.active);
        QCOMPARE(m_demo->last().path,
            m_demo->path(QStringLiteral("/tenants/demo-tenant/extensions/ext-cw")));
    }

    void errorsCarryCodeAndMessage()
    {
        // The star covers both methods used below, the GET for the user list and the PUT for the
        // account.
        m_demo->refuse("*", QStringLiteral("/tenants/{t}/{rest}"), 403,
            QStringLiteral("ErrForbidden"), QStringLiteral("Ingen tilgang"));
        TenantRepository tenants(m_demo->api());
        ExtensionRepository extensions(m_demo->api());
        TenantUserUpdate password;
        password.password = QStringLiteral("4321");
        // Both calls are made while the list is being built, so they have failed before the loop
        // looks at the first error.
        for (const auto &error : { testing::failureOf(tenants.listUsers(tenant())),
                 testing::failureOf(tenants.updateTenantAccountInfo(password, tenant())) }) {
            testing::expectRefusal(
                error, QStringLiteral("ErrForbidden"), QStringLiteral("Ingen tilgang"));
        }
        // Added on top of the general refusal above. The test expects this one to answer for the
        // extension, with ErrExtensionNotFound and not ErrForbidden.
        m_demo->refuse("GET", QStringLiteral("/tenants/{t}/extensions/{e}"), 404,
            QStringLiteral("ErrExtensionNotFound"), QStringLiteral("Ukjent"));
        const auto missing = testing::failureOf(
            extensions.getTenantExtensionDetails(QStringLiteral("nope"), tenant()));
        testing::expectRefusal(missing, QStringLiteral("ErrExtensionNotFound"));
    }

private:
    std::unique_ptr<testing::DemoTenant> m_demo;
};

// Both classes use Q_OBJECT in this .cpp file, so the one .moc include that serves them has to
// come after their definitions.
ZADU_TEST(TestSignInRepositories)
ZADU_TEST(TestTenantRepositories)
#include "test_session_repositories.moc"
