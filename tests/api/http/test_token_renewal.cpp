// Token renewal against the stand-in backend: the order of renewal,
// re-sign-in and request, one renewal for many requests, one repeat after a
// refresh answer, and a device link that survives a network hiccup.

#include "api/api_clients.h"
#include "api/api_exception.h"
#include "api/http/client_exception.h"
#include "api/http/renewal_flights.h"
#include "device/jwt.h"
#include "device_test_support.h"
#include "recording_error_reporter.h"
#include "test_registry.h"

#include <QCoroSignal>
#include <QSignalSpy>

using testing::LinkedDevice;

namespace {

// Turns each recorded request into "METHOD path", for example "GET /v2/device", so one comparison
// checks both the order and the number of requests. The query is left out and has to be checked
// apart.
QStringList paths(const QList<standin::Request> &requests)
{
    QStringList out;
    for (const auto &r : requests)
        out << QString::fromLatin1(r.method) + u' ' + r.path;
    return out;
}

// Builds the header value byte for byte as the backend records it, so a test can tell which token
// a request carried and not just that it had one.
QByteArray renewalBearer(const QString &token)
{
    return "Bearer " + token.toUtf8();
}

// The tests send this body with status 401. Its code sets it apart from a plain refusal: the
// device client answers it with a renewal and one repeat, while the user client hands it on as it
// is.
const QByteArray kRenewalAnswer
    = R"({"code":"RequestDeviceTokenRefresh","message":"Refresh the device token"})";

// A tenant endpoint that wants the user token.
void addRenewalUserRoute(standin::Backend &backend)
{
    // The handler keeps a reference to the backend it is registered on, so it is valid for as long
    // as that backend can call it.
    backend.route("GET", QStringLiteral("/v2/tenants/{tenant}/ping"),
        [&backend](const standin::Request &r, const standin::PathParams &) {
            // A set value is the finished refusal and goes out unchanged. Without one the caller
            // counts as signed in and gets the small JSON answer below.
            if (auto rejected = backend.rejectUnlessUser(r))
                return *rejected;
            return standin::Reply::json(QJsonObject { { QStringLiteral("ok"), true } });
        });
}

} // namespace

// Each test links its own device, puts tokens of a chosen age into the DeviceManager singleton,
// changes what the backend answers, and only then builds the clients and makes a call. The proof
// is mostly the backend's list of recorded requests, compared in order, together with the tokens
// DeviceManager holds afterwards. Negative lifetimes such as -60 mint a token that has already
// expired.
class TestTokenRenewal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // New signing keys on the backend: both tokens refused while unexpired.
    void bothTokensRefused_requestThenSignInThenRenewalThenSignInThenRequest()
    {
        LinkedDevice d;
        addRenewalUserRoute(d.backend);
        testing::await(DeviceManager::instance().saveAccessToken(
            d.backend.mintAccessToken(QStringLiteral("1001"), 3600)));
        // This has to follow the minting above: the stored tokens carry the old signature but
        // still look good by their expiry time. The client therefore can't foresee the refusal and
        // learns of it only from the answers.
        d.backend.renewSigningKeys();
        auto clients = ApiClients::build();

        const auto response = testing::await(
            clients->userClient->get(d.url(QStringLiteral("/tenants/demo-tenant/ping"))));
        QCOMPARE(response.statusCode, 200);
        const auto seen = d.backend.requests();
        // The ping is refused, so the client signs in; the sign-in is refused too, because the
        // device token has the old signature. Renewal then yields a device token the second
        // sign-in can use, and the ping is repeated with the new user token.
        QCOMPARE(paths(seen),
            (QStringList { u"GET /v2/tenants/demo-tenant/ping"_qs, u"POST /v2/account"_qs,
                u"POST /v2/device/token"_qs, u"POST /v2/account"_qs,
                u"GET /v2/tenants/demo-tenant/ping"_qs }));
        // DeviceManager is read after the call, so it holds the renewed tokens. The second sign-in
        // has to carry the new device token, and the repeated ping the new user token.
        QCOMPARE(seen[3].header("Authorization"),
            renewalBearer(DeviceManager::instance().getDeviceToken()));
        QCOMPARE(seen[4].header("Authorization"),
            renewalBearer(DeviceManager::instance().accessToken()));
        // A refusal that renewal gets over is not reported to the session as a device token
        // failure.
        QCOMPARE(d.session->deviceTokenFailures, 0);
    }

    // A renewed token refused once more is the caller's answer: no loop.
    void aRenewedTokenRefusedAgainReachesTheCaller()
    {
        LinkedDevice d;
        // With an hour left the token gives no cause to renew beforehand, which is why the
        // expected list starts with the GET.
        testing::await(d.setDeviceToken(d.backend.mintDeviceToken(3600)));
        // No repeat count is given, so the refusal meets the first GET and the one after the
        // renewal alike.
        d.backend.setOverride("GET", QStringLiteral("/v2/device"),
            testing::answerWith(
                401, R"({"code":"ErrInvalidToken","message":"Invalid device token"})"));
        auto clients = ApiClients::build();
        const auto response
            = testing::await(clients->deviceClient->get(d.url(QStringLiteral("/device"))));
        // The plain client returns the 401 as a response. The deviceApi calls in the tests below
        // turn the same status into an ApiException.
        QCOMPARE(response.statusCode, 401);
        QCOMPARE(paths(d.backend.requests()),
            (QStringList {
                u"GET /v2/device"_qs, u"POST /v2/device/token"_qs, u"GET /v2/device"_qs }));
    }

    void bothTokensExpired_renewalThenSignInThenRequest()
    {
        // Expiry can be read from the tokens themselves, so here no request is spent on finding
        // out: the renewal comes first. The device token has to be renewed before the sign-in,
        // since the sign-in is sent with it.
        LinkedDevice d;
        addRenewalUserRoute(d.backend);
        testing::await(d.setDeviceToken(d.backend.mintDeviceToken(-60)));
        const QString expiredAccess = d.backend.mintAccessToken(QStringLiteral("1001"), -60);
        testing::await(DeviceManager::instance().saveAccessToken(expiredAccess));
        auto clients = ApiClients::build();

        const auto response = testing::await(
            clients->userClient->get(d.url(QStringLiteral("/tenants/demo-tenant/ping"))));
        QCOMPARE(response.statusCode, 200);
        const auto seen = d.backend.requests();
        QCOMPARE(paths(seen),
            (QStringList { u"POST /v2/device/token"_qs, u"POST /v2/account"_qs,
                u"GET /v2/tenants/demo-tenant/ping"_qs }));
        // The renewal goes out without an Authorization header, so the expired device token is not
        // sent as a bearer.
        QVERIFY(seen[0].header("Authorization").isEmpty());
        QCOMPARE(seen[1].header("Authorization"),
            renewalBearer(DeviceManager::instance().getDeviceToken()));
        QVERIFY(DeviceManager::instance().isAccessTokenValid());
        QCOMPARE(seen[2].header("Authorization"),
            renewalBearer(DeviceManager::instance().accessToken()));
        // The sign-in is made for the same user code the expired access token was minted for.
        QCOMPARE(seen[1].json().toObject().value(QStringLiteral("userCode")).toString(),
            QStringLiteral("1001"));

        // The renewed tokens went to the keychain, not the preference file.
        const QByteArray preferences = d.sandbox.preferenceFileText();
        // This line shows that the file was written and read at all. On an empty text the three
        // negative checks after it would pass without proving anything.
        QVERIFY(preferences.contains("currentOnboardingUid"));
        QVERIFY(!preferences.contains(DeviceManager::instance().getDeviceToken().toUtf8()));
        QVERIFY(!preferences.contains(DeviceManager::instance().accessToken().toUtf8()));
        QVERIFY(!preferences.contains(standin::Backend::kDemoDeviceIdentifier));
    }

    void refreshAnswerOnTheDeviceClient_oneRenewalAndOneRepeat()
    {
        LinkedDevice d;
        // The old token has to be read before the call, because the renewal replaces it in
        // DeviceManager.
        const QString oldToken = DeviceManager::instance().getDeviceToken();
        // The count of 1 uses up the refresh answer on the first GET, so the repeat reaches the
        // ordinary device route and succeeds.
        d.backend.setOverride(
            "GET", QStringLiteral("/v2/device"), testing::answerWith(401, kRenewalAnswer, 1));
        auto clients = ApiClients::build();

        const auto info = testing::await(clients->deviceApi->getDeviceInfo());
        QCOMPARE(info.tenantInfo.tenantUid, QStringLiteral("demo-tenant"));
        const auto seen = d.backend.requests();
        QCOMPARE(paths(seen),
            (QStringList {
                u"GET /v2/device"_qs, u"POST /v2/device/token"_qs, u"GET /v2/device"_qs }));
        QCOMPARE(seen[0].header("Authorization"), renewalBearer(oldToken));
        QVERIFY(seen[1].header("Authorization").isEmpty());
        // The two tokens must differ, or the header check below could pass with a repeat that
        // still carried the old one.
        const QString renewed = DeviceManager::instance().getDeviceToken();
        QVERIFY(renewed != oldToken);
        QCOMPARE(seen[2].header("Authorization"), renewalBearer(renewed));
    }

    void refreshAnswerRepeatedIsGivenToTheCaller()
    {
        LinkedDevice d;
        // Without a count the refresh answer is given to the repeat as well. The client stops
        // there, and the caller sees the second 401 with its error code intact.
        d.backend.setOverride(
            "GET", QStringLiteral("/v2/device"), testing::answerWith(401, kRenewalAnswer));
        auto clients = ApiClients::build();
        try {
            testing::await(clients->deviceApi->getDeviceInfo());
            QFAIL("expected an ApiException");
        } catch (const ApiException &e) {
            QCOMPARE(e.statusCode(), 401);
            QCOMPARE(e.apiError()->code, QStringLiteral("RequestDeviceTokenRefresh"));
        }
        // One renewal and two GETs: the second refresh answer starts neither another renewal nor a
        // third try.
        QCOMPARE(d.backend.requests("POST", QStringLiteral("/v2/device/token")).size(), 1);
        QCOMPARE(d.backend.requests("GET", QStringLiteral("/v2/device")).size(), 2);
    }

    void refreshAnswerOnTheUserClientIsNotRenewed()
    {
        LinkedDevice d;
        addRenewalUserRoute(d.backend);
        // The user token is good for ten more minutes, so neither a sign-in nor a renewal is due
        // before the ping.
        testing::await(DeviceManager::instance().saveAccessToken(
            d.backend.mintAccessToken(QStringLiteral("1001"), 600)));
        d.backend.setOverride("GET", QStringLiteral("/v2/tenants/{tenant}/ping"),
            testing::answerWith(401, kRenewalAnswer));
        auto clients = ApiClients::build();
        const auto response = testing::await(
            clients->userClient->get(d.url(QStringLiteral("/tenants/demo-tenant/ping"))));
        // The refusal in the first test led to a sign-in. This code does not: the single ping is
        // all that was sent, and its 401 goes to the caller.
        QCOMPARE(response.statusCode, 401);
        QCOMPARE(
            paths(d.backend.requests()), QStringList { u"GET /v2/tenants/demo-tenant/ping"_qs });
    }

    void tenConcurrentRequestsCauseOneRenewal()
    {
        LinkedDevice d;
        testing::await(d.setDeviceToken(d.backend.mintDeviceToken(-60)));
        // The renewal is held, so every request meets it under way.
        d.backend.setOverride(
            "POST", QStringLiteral("/v2/device/token"), testing::heldUntilReleased());
        auto clients = ApiClients::build();
        // A QCoro task starts running when it is called, so keeping the ten tasks without awaiting
        // them puts all ten requests under way together.
        std::vector<QCoro::Task<wire::HealthStatusResponse>> calls;
        for (int i = 0; i < 10; ++i)
            calls.push_back(clients->deviceApi->getHealth());
        // QTRY_COMPARE runs the event loop until the held renewal has arrived. Releasing it sooner
        // could let the renewal end before the others had met it.
        QTRY_COMPARE(d.backend.requests("POST", QStringLiteral("/v2/device/token")).size(), 1);
        d.backend.releaseHeld();
        for (auto &call : calls)
            QCOMPARE(testing::await(std::move(call)).version, QStringLiteral("v2"));
        // Counted again after all calls have ended, since a late second renewal would show only
        // now.
        QCOMPARE(d.backend.requests("POST", QStringLiteral("/v2/device/token")).size(), 1);
        const QByteArray expected = renewalBearer(DeviceManager::instance().getDeviceToken());
        for (const auto &r : d.backend.requests("GET", QStringLiteral("/v2/health")))
            QCOMPARE(r.header("Authorization"), expected);
    }

    void tenRefreshAnswersCauseOneRenewal()
    {
        // Unlike the test before, the token has not been made to expire, so all ten requests are
        // sent first and each gets one of the ten refresh answers.
        LinkedDevice d;
        d.backend.setOverride(
            "GET", QStringLiteral("/v2/health"), testing::answerWith(401, kRenewalAnswer, 10));
        d.backend.setOverride(
            "POST", QStringLiteral("/v2/device/token"), testing::heldUntilReleased());
        auto clients = ApiClients::build();
        std::vector<QCoro::Task<wire::HealthStatusResponse>> calls;
        for (int i = 0; i < 10; ++i)
            calls.push_back(clients->deviceApi->getHealth());
        // every request has had its refresh answer before the renewal ends
        QTRY_COMPARE(d.backend.requests("GET", QStringLiteral("/v2/health")).size(), 10);
        QTRY_COMPARE(d.backend.requests("POST", QStringLiteral("/v2/device/token")).size(), 1);
        d.backend.releaseHeld();
        for (auto &call : calls)
            testing::await(std::move(call));
        QCOMPARE(d.backend.requests("POST", QStringLiteral("/v2/device/token")).size(), 1);
        // Ten refused requests and ten repeats make 20; a request repeated twice or not at all
        // would change the sum.
        QCOMPARE(d.backend.requests("GET", QStringLiteral("/v2/health")).size(), 20);
    }

    void offlineFailsFastWithoutARequest()
    {
        LinkedDevice d;
        testing::await(d.setDeviceToken(d.backend.mintDeviceToken(-60)));
        d.reachability->set({ false, ConnectivityResult::none });
        // A QSignalSpy records only what is emitted after it was made, so it has to stand before
        // the calls.
        QSignalSpy refused(&NetworkManager::instance(), &NetworkManager::failedHttpRequest);
        auto clients = ApiClients::build();
        // The device token has expired, yet being offline is noticed before a renewal is tried.
        // The public client below fails in the same way.
        QVERIFY_THROWS_EXCEPTION(
            NoInternetConnectionException, testing::await(clients->deviceApi->getDeviceInfo()));
        QVERIFY_THROWS_EXCEPTION(NoInternetConnectionException,
            testing::await(clients->publicClient->get(d.url(QStringLiteral("/health")))));
        // One signal for each of the two calls, though nothing was sent.
        QCOMPARE(refused.size(), 2);
        QVERIFY(d.backend.requests().isEmpty());
    }

    void transientRenewalFailureKeepsTheLink_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("drop");
        QTest::newRow("503") << 503 << false;
        QTest::newRow("504") << 504 << false;
        QTest::newRow("time-out answer 408") << 408 << false;
        // The 0 is a filler: with drop set, the status is not read.
        QTest::newRow("connection dropped") << 0 << true;
    }
    void transientRenewalFailureKeepsTheLink()
    {
        QFETCH(int, status);
        QFETCH(bool, drop);
        LinkedDevice d;
        testing::await(d.setDeviceToken(d.backend.mintDeviceToken(-60)));
        // The transport resends once on its own after a dropped connection.
        const standin::Override failure
            = drop ? testing::dropped() : testing::answerWith(status, std::nullopt, 1);
        d.backend.setOverride("POST", QStringLiteral("/v2/device/token"), failure);
        auto clients = ApiClients::build();
        bool failed = false;
        // Handlers are tried in order, so the one for onboarding has to stand before the general
        // one, which is meant for the failures this test expects.
        try {
            testing::await(clients->deviceApi->getDeviceInfo());
        } catch (const OnboardingRequiredException &) {
            QFAIL("a hiccup is no reason to link the device again");
        } catch (const std::exception &) {
            failed = true;
        }
        QVERIFY(failed);
        // Removes whatever is left of the failure, so the second attempt below meets the ordinary
        // renewal route.
        d.backend.clearOverrides();
        QCOMPARE(d.session->deviceTokenFailures, 0);
        QVERIFY(DeviceManager::instance().hasOnboardingData());
        // The next attempt renews and goes through.
        QCOMPARE(testing::await(clients->deviceApi->getDeviceInfo()).storeInfo.storeUid,
            QStringLiteral("demo-store"));
    }

    void refusedRenewalNeedsOnboarding()
    {
        LinkedDevice d;
        // The recorder has to be in place before the call, as the report is made while the renewal
        // fails.
        auto *reporter = RecordingErrorReporter::install();
        testing::await(d.setDeviceToken(d.backend.mintDeviceToken(-60)));
        // A 401 to the renewal itself is final, unlike the 503, 504, 408 and dropped connection of
        // the test above: the device has to be linked again.
        d.backend.setOverride("POST", QStringLiteral("/v2/device/token"), testing::answerWith(401));
        auto clients = ApiClients::build();
        try {
            testing::await(clients->deviceApi->getDeviceInfo());
            QFAIL("expected OnboardingRequiredException");
        } catch (const DeviceOnboardingRequiredException &e) {
            QCOMPARE(e.cause(), QStringLiteral("Unable to refresh device token"));
            // The exception carries the caller's GET and not the POST of the renewal that failed.
            QCOMPARE(e.request().method, QStringLiteral("GET"));
            QVERIFY(e.toString().startsWith(
                QStringLiteral("OnboardingRequiredException{cause: Unable")));
        }
        QCOMPARE(d.session->deviceTokenFailures, 1);
        // One failed renewal makes one failure in the session and one report. The report names the
        // place of the failure but must leave out the device identifier.
        QCOMPARE(reporter->reports.size(), 1);
        QVERIFY(reporter->reports[0].description.contains(
            QStringLiteral("where: _verifyDeviceTokenValid")));
        QVERIFY(!reporter->reports[0].description.contains(
            QString::fromLatin1(standin::Backend::kDemoDeviceIdentifier)));
        RecordingErrorReporter::uninstall();
    }

    void renewedTokenGoesOnlyIntoItsOwnLink_data()
    {
        QTest::addColumn<bool>("removeLink");
        QTest::newRow("another link made current meanwhile") << false;
        QTest::newRow("the link removed meanwhile") << true;
    }
    void renewedTokenGoesOnlyIntoItsOwnLink()
    {
        QFETCH(bool, removeLink);
        LinkedDevice d;
        auto &manager = DeviceManager::instance();
        // The first link's uid has to be kept now, since another link becomes current while the
        // renewal is held.
        const QString first = manager.currentOnboardingUid();
        testing::await(d.setDeviceToken(d.backend.mintDeviceToken(-60)));
        const QString otherToken = d.backend.mintDeviceToken(3600);
        d.backend.setOverride(
            "POST", QStringLiteral("/v2/device/token"), testing::heldUntilReleased());
        auto clients = ApiClients::build();

        auto call = clients->deviceApi->getHealth();
        // The switch below must happen while the renewal is under way, so the test waits until the
        // backend has received it.
        QTRY_COMPARE(d.backend.requests("POST", QStringLiteral("/v2/device/token")).size(), 1);
        auto other
            = testing::linkingTo(d.backend.baseUrl(), QStringLiteral("1700000000002"), otherToken);
        // The link is stored first and made current second, so the uid made current names a link
        // that exists.
        testing::await(manager.storage().addOnboardingData(other));
        testing::await(manager.setCurrentOnboardingUid(other.onboardingUid));
        if (removeLink) {
            testing::await(manager.storage().removeOnboardingData(first));
            d.backend.releaseHeld();
            // The request belonged to the removed link: nothing is sent for it.
            QVERIFY_THROWS_EXCEPTION(ClientException, testing::await(std::move(call)));
            QVERIFY(d.backend.requests("GET", QStringLiteral("/v2/health")).isEmpty());
        } else {
            d.backend.releaseHeld();
            testing::await(std::move(call));
        }

        // The second link is current when the renewal ends. Its token must be unchanged, which
        // shows that the result was not simply written to the current link.
        const DeviceOnboardingData *second = manager.storage().data().find(other.onboardingUid);
        QVERIFY(second);
        QCOMPARE(second->deviceToken, otherToken);
        const DeviceOnboardingData *renewed = manager.storage().data().find(first);
        if (removeLink) {
            QVERIFY(!renewed);
        } else {
            QVERIFY(renewed);
            QVERIFY(renewed->deviceToken != otherToken);
            // This link's token was minted a minute past its expiry, so an unexpired one here can
            // only have come from the renewal.
            QVERIFY(!isJwtExpired(renewed->deviceToken, QDateTime::currentDateTimeUtc()));
        }
    }

    void failedReSignInSendsTheExpiredToken()
    {
        LinkedDevice d;
        addRenewalUserRoute(d.backend);
        // The backend refuses this sign-in, so the expired access token can't be replaced.
        d.session->user = { QStringLiteral("1001"), QStringLiteral("wrong") };
        const QString expired = d.backend.mintAccessToken(QStringLiteral("1001"), -60);
        testing::await(DeviceManager::instance().saveAccessToken(expired));
        auto clients = ApiClients::build();
        const auto response = testing::await(
            clients->userClient->get(d.url(QStringLiteral("/tenants/demo-tenant/ping"))));
        QCOMPARE(response.statusCode, 401);
        // The failed sign-in is reported once to the session, and the ping is still sent, a single
        // time and with the old token. The backend's 401 is then the caller's answer.
        QCOMPARE(d.session->accessTokenFailures, 1);
        const auto pings
            = d.backend.requests("GET", QStringLiteral("/v2/tenants/demo-tenant/ping"));
        QCOMPARE(pings.size(), 1);
        QCOMPARE(pings[0].header("Authorization"), renewalBearer(expired));
    }
};

// Every caller that joins a renewal gets its token: the first to read it
// must not take it from the others.
class TestRenewalFlights : public QObject {
    Q_OBJECT

    // The gate is a plain signal: QCoro's await of a private one (as
    // objectNameChanged is) is undefined behaviour to the sanitizer under
    // Qt 6.4.
    static QCoro::Task<QString> renewWhenOpened(RenewalLanded *gate, QString token)
    {
        // Waits until the test emits the signal. The token was passed by value, so the coroutine
        // frame holds its own copy over the wait.
        co_await qCoro(gate, &RenewalLanded::landed);
        co_return token;
    }

private Q_SLOTS:
    // Joins one key three times while the renewal is held at the gate, then opens the gate and
    // reads all three results. The signal must come after the joins: a signal is not kept for a
    // coroutine that starts waiting later.
    void everyJoinerGetsTheRenewedToken()
    {
        RenewalFlights flights;
        RenewalLanded gate;
        int started = 0;
        // Counts how often a renewal is really started. Three joins under one key must leave the
        // count at 1.
        const auto start = [&gate, &started] {
            ++started;
            return renewWhenOpened(&gate, QStringLiteral("renewed-token"));
        };
        std::vector<QCoro::Task<QString>> joined;
        for (int i = 0; i < 3; ++i)
            joined.push_back(flights.join(QStringLiteral("device"), start));
        // Shows that the joins met an unfinished renewal; if it had ended already, the test would
        // prove nothing about sharing.
        QVERIFY(flights.isInFlight(QStringLiteral("device")));
        Q_EMIT gate.landed();
        for (auto &each : joined)
            QCOMPARE(testing::await(std::move(each)), QStringLiteral("renewed-token"));
        QCOMPARE(started, 1);
    }
};

ZADU_TEST(TestTokenRenewal)
ZADU_TEST(TestRenewalFlights)
#include "test_token_renewal.moc"
