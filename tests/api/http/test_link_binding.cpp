// A request belongs to the device link and the session it started in: a
// renewal or a repeat that lands after the link or the user changed carries
// that link's token to that link's backend, or fails; a renewed access token
// is stored only into the session it was obtained for.

#include "api/api_clients.h"
#include "api/http/client_exception.h"
#include "device_test_support.h"
#include "test_registry.h"

using testing::LinkedDevice;

namespace {

// Builds the complete header value as UTF-8 bytes, so that it can be compared with what a backend
// recorded without any further conversion.
QByteArray bearer(const QString &token)
{
    return "Bearer " + token.toUtf8();
}

// Sent with a 401, this body makes the client renew the device token and then repeat the request
// it had sent.
const QByteArray kRefreshAnswer
    = R"({"code":"RequestDeviceTokenRefresh","message":"Refresh the device token"})";

// These are the keys under which links are stored. The first has to equal the one LinkedDevice
// uses for its own link, because firstLinkToken() and the removal in switchTo() look that link up
// by it.
const QString kFirstLink = QStringLiteral("1700000000001");
const QString kSecondLink = QStringLiteral("1700000000002");

// The handler keeps a reference to the backend that owns the route, since the check for a user's
// token is made by that same backend.
void addUserRoute(standin::Backend &backend)
{
    backend.route("GET", QStringLiteral("/v2/tenants/{tenant}/ping"),
        [&backend](const standin::Request &r, const standin::PathParams &) {
            // A rejection is returned as the answer, so a 200 from this route shows that the
            // access token was accepted.
            if (auto rejected = backend.rejectUnlessUser(r))
                return *rejected;
            return standin::Reply::json(QJsonObject { { QStringLiteral("ok"), true } });
        });
}

// A second backend and a link to it, made current while a request of the
// first link waits.
struct SecondBackend {
    // Started in the constructor and left without any override, so a request that strays here is
    // recorded and not lost to a closed port.
    standin::Backend backend;
    QString token;

    // The token gets a positive lifetime, so nothing about this link calls for a renewal of its
    // own; the tests use -60 where they want an expired one.
    SecondBackend()
    {
        backend.start();
        token = backend.mintDeviceToken(3600);
    }
    // The order matters: the new link must be stored before it can be made current, and the first
    // is removed only once it is no longer the current one. Each step is awaited, so the whole
    // switch is complete before the caller releases the held answer.
    void switchTo(bool removeFirst)
    {
        auto &manager = DeviceManager::instance();
        testing::await(manager.storage().addOnboardingData(
            testing::linkingTo(backend.baseUrl(), kSecondLink, token)));
        testing::await(manager.setCurrentOnboardingUid(kSecondLink));
        if (removeFirst)
            testing::await(manager.storage().removeOnboardingData(kFirstLink));
    }
};

// Looks the token up afresh on each call, so after a renewal it gives the renewed token. It is
// empty once the link has been removed.
QString firstLinkToken()
{
    const auto *linking = DeviceManager::instance().storage().data().find(kFirstLink);
    return linking ? linking->deviceToken : QString();
}

} // namespace

// The tests share one pattern: hold an answer at the first backend, wait until the request has
// arrived there, change the link or the user, release the answer, then look at what each backend
// received. Waiting for arrival before the change is what puts the change in the middle of the
// exchange.
class TestLinkBinding : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pendingRenewalKeepsItsOwnLink_data()
    {
        QTest::addColumn<bool>("removeFirst");
        QTest::newRow("another link made current") << false;
        QTest::newRow("the request's link removed") << true;
    }
    // Here the renewal comes before the request itself: the stored token has already expired, so
    // the health request is not sent until the held token request is answered.
    void pendingRenewalKeepsItsOwnLink()
    {
        QFETCH(bool, removeFirst);
        LinkedDevice d;
        SecondBackend second;
        testing::await(d.setDeviceToken(d.backend.mintDeviceToken(-60)));
        d.backend.setOverride(
            "POST", QStringLiteral("/v2/device/token"), testing::heldUntilReleased());
        auto clients = ApiClients::build();

        auto call = clients->deviceApi->getHealth();
        // Runs the event loop until the renewal has reached the backend. Switching earlier could
        // change the link before the renewal had begun, which is a different case.
        QTRY_COMPARE(d.backend.requests("POST", QStringLiteral("/v2/device/token")).size(), 1);
        second.switchTo(removeFirst);
        d.backend.releaseHeld();

        if (removeFirst) {
            // With its link gone the call has no token to carry, so it fails before the health
            // request is ever sent.
            QVERIFY_THROWS_EXCEPTION(ClientException, testing::await(std::move(call)));
            QVERIFY(d.backend.requests("GET", QStringLiteral("/v2/health")).isEmpty());
        } else {
            testing::await(std::move(call));
            const auto health = d.backend.requests("GET", QStringLiteral("/v2/health"));
            QCOMPARE(health.size(), 1);
            // The expected token is read after the call has ended, so it is the renewed one, not
            // the expired one stored at the start.
            QCOMPARE(health[0].header("Authorization"), bearer(firstLinkToken()));
            // Keeps the comparison above meaningful: if both links had the same token, it could
            // not tell whose was sent.
            QVERIFY(firstLinkToken() != second.token);
        }
        QVERIFY(second.backend.requests().isEmpty());
    }

    void pendingRepeatKeepsItsOwnLink_data()
    {
        QTest::addColumn<bool>("removeFirst");
        QTest::newRow("another link made current") << false;
        QTest::newRow("the request's link removed") << true;
    }
    // Here the health request goes out first and is refused, so the switch falls between the
    // refusal and the repeat, while the renewal is held.
    void pendingRepeatKeepsItsOwnLink()
    {
        QFETCH(bool, removeFirst);
        LinkedDevice d;
        SecondBackend second;
        // The last argument limits the refusal to one answer: the repeat then gets the ordinary
        // answer, which is why two health requests are expected when the link remains.
        d.backend.setOverride(
            "GET", QStringLiteral("/v2/health"), testing::answerWith(401, kRefreshAnswer, 1));
        d.backend.setOverride(
            "POST", QStringLiteral("/v2/device/token"), testing::heldUntilReleased());
        auto clients = ApiClients::build();

        auto call = clients->deviceApi->getHealth();
        QTRY_COMPARE(d.backend.requests("POST", QStringLiteral("/v2/device/token")).size(), 1);
        second.switchTo(removeFirst);
        d.backend.releaseHeld();

        if (removeFirst) {
            try {
                testing::await(std::move(call));
                QFAIL("expected a ClientException");
            } catch (const ClientException &e) {
                // The message is compared because a ClientException alone could also come from a
                // failed renewal or a refused repeat.
                QCOMPARE(e.message(), QStringLiteral("The device link of the request is gone"));
            }
            // The one request is the refused first attempt; no repeat follows it.
            QCOMPARE(d.backend.requests("GET", QStringLiteral("/v2/health")).size(), 1);
        } else {
            testing::await(std::move(call));
            const auto health = d.backend.requests("GET", QStringLiteral("/v2/health"));
            QCOMPARE(health.size(), 2);
            QCOMPARE(health[1].header("Authorization"), bearer(firstLinkToken()));
            // Shows that the repeat took the new token and did not resend the headers of the first
            // attempt.
            QVERIFY(health[1].header("Authorization") != health[0].header("Authorization"));
        }
        QVERIFY(second.backend.requests().isEmpty());
    }

    // A renewal started for the first link's backend goes there, even when
    // the renewal is asked for after another link became current.
    void renewalOfALinkGoesToThatLinksBackend()
    {
        LinkedDevice d;
        SecondBackend second;
        // Sent with a valid token; the refresh answer arrives after the switch.
        standin::Override slowRefresh = testing::answerWith(401, kRefreshAnswer, 1);
        // This time the refusal itself is held, not the token request, so the client decides to
        // renew only after the second link is current.
        slowRefresh.held = true;
        d.backend.setOverride("GET", QStringLiteral("/v2/health"), slowRefresh);
        auto clients = ApiClients::build();
        auto call = clients->deviceApi->getHealth();
        QTRY_COMPARE(d.backend.requests("GET", QStringLiteral("/v2/health")).size(), 1);
        second.switchTo(false);
        d.backend.releaseHeld();
        testing::await(std::move(call));
        QCOMPARE(d.backend.requests("POST", QStringLiteral("/v2/device/token")).size(), 1);
        QVERIFY(second.backend.requests().isEmpty());
        // The renewed token must not be written to whichever link is current when it arrives: the
        // second link still has the token it was added with.
        const auto *current = DeviceManager::instance().storage().data().find(kSecondLink);
        QCOMPARE(current->deviceToken, second.token);
    }

    // The device token is renewed only where requests may go: a version
    // of the link tampered with while the request waited sends nothing
    // more, to no path.
    void aRenewalGoesNowhereForATamperedVersion_data()
    {
        // Each value would change where a joined path leads. In a URL, "?" starts the query and
        // "#" the fragment, so after "v2?x=1#" whatever is appended is no longer part of the path;
        // "%2F" is an encoded slash.
        QTest::addColumn<QString>("version");
        QTest::newRow("dot segments") << u"../../admin"_qs;
        QTest::newRow("a query and a fragment") << u"v2?x=1#"_qs;
        QTest::newRow("an encoded path") << u"..%2Fadmin"_qs;
    }
    void aRenewalGoesNowhereForATamperedVersion()
    {
        QFETCH(QString, version);
        LinkedDevice d;
        standin::Override refresh = testing::answerWith(401, kRefreshAnswer, 1);
        refresh.held = true;
        d.backend.setOverride("GET", QStringLiteral("/v2/health"), refresh);
        auto clients = ApiClients::build();
        auto call = clients->deviceApi->getHealth();
        QTRY_COMPARE(d.backend.requests("GET", QStringLiteral("/v2/health")).size(), 1);
        // The version is changed on a copy of the stored data, in every link, while the first
        // request is already at the backend. That request was therefore built from the untouched
        // version, and just what follows it is affected.
        testing::await(
            DeviceManager::instance().storage().updateData([version](const DeviceData &data) {
                DeviceData next = data;
                for (auto &linking : next.deviceOnboardingDataList)
                    linking.environmentVersion = version;
                return next;
            }));
        d.backend.releaseHeld();
        bool failed = false;
        // The kind of exception is left open; what counts is that the call fails and, below, that
        // nothing more was sent.
        try {
            testing::await(std::move(call));
        } catch (const std::exception &) {
            failed = true;
        }
        QVERIFY(failed);
        // Counts requests to all paths: the first health request is the only one, with neither a
        // renewal nor a repeat after it.
        QCOMPARE(d.backend.requests().size(), 1);
    }

    void accessTokenOfAnEndedSessionIsNotStored_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("signed out") << u"sign-out"_qs;
        QTest::newRow("another user") << u"user"_qs;
        QTest::newRow("another link") << u"link"_qs;
    }
    // An expired access token makes the client sign in through /v2/account before it sends the
    // ping. The session is changed while that sign-in is held, so its token arrives for a session
    // that has ended.
    void accessTokenOfAnEndedSessionIsNotStored()
    {
        QFETCH(QString, change);
        LinkedDevice d;
        SecondBackend second;
        addUserRoute(d.backend);
        const QString expired = d.backend.mintAccessToken(QStringLiteral("1001"), -60);
        testing::await(DeviceManager::instance().saveAccessToken(expired));
        d.backend.setOverride("POST", QStringLiteral("/v2/account"), testing::heldUntilReleased());
        auto clients = ApiClients::build();

        auto call = clients->userClient->get(d.url(QStringLiteral("/tenants/demo-tenant/ping")));
        QTRY_COMPARE(d.backend.requests("POST", QStringLiteral("/v2/account")).size(), 1);
        // The first two changes leave the link alone and alter the user; the last keeps the user
        // and alters the link. Each on its own has to end the session the token was requested for.
        if (change == u"sign-out")
            d.session->user = {};
        else if (change == u"user")
            d.session->user = { QStringLiteral("1002"), QStringLiteral("2345") };
        else
            second.switchTo(false);
        d.backend.releaseHeld();

        QVERIFY_THROWS_EXCEPTION(ClientException, testing::await(std::move(call)));
        // The old expired token is still stored, so the late one was dropped and did not overwrite
        // it.
        QCOMPARE(DeviceManager::instance().accessToken(), expired);
        QVERIFY(
            d.backend.requests("GET", QStringLiteral("/v2/tenants/demo-tenant/ping")).isEmpty());
        // A token dropped because the session changed is not counted as a failure to get one.
        QCOMPARE(d.session->accessTokenFailures, 0);
    }

    // The next user does not share the previous user's renewal: each signs in
    // as themself, and only the current user's token is kept.
    void renewalsAreSharedPerLinkAndUser()
    {
        LinkedDevice d;
        addUserRoute(d.backend);
        testing::await(DeviceManager::instance().saveAccessToken(
            d.backend.mintAccessToken(QStringLiteral("1001"), -60)));
        d.backend.setOverride("POST", QStringLiteral("/v2/account"), testing::heldUntilReleased());
        auto clients = ApiClients::build();
        const QUrl ping = d.url(QStringLiteral("/tenants/demo-tenant/ping"));

        auto first = clients->userClient->get(ping);
        auto alsoFirst = clients->userClient->get(ping);
        // This passes as soon as one sign-in has arrived, so it does not yet prove sharing. The
        // final count of two, one for each user code, shows that the second call of the first user
        // added none.
        QTRY_COMPARE(d.backend.requests("POST", QStringLiteral("/v2/account")).size(), 1);
        // Changed while the first sign-in is still held, so the third call finds a renewal under
        // way that it must not join.
        d.session->user = { QStringLiteral("1002"), QStringLiteral("2345") };
        auto next = clients->userClient->get(ping);
        QTRY_COMPARE(d.backend.requests("POST", QStringLiteral("/v2/account")).size(), 2);
        d.backend.releaseHeld();

        // Both callers that waited on the shared renewal fail, not just the one that started it,
        // as their user is no longer the current one.
        QVERIFY_THROWS_EXCEPTION(ClientException, testing::await(std::move(first)));
        QVERIFY_THROWS_EXCEPTION(ClientException, testing::await(std::move(alsoFirst)));
        QCOMPARE(testing::await(std::move(next)).statusCode, 200);
        const auto logins = d.backend.requests("POST", QStringLiteral("/v2/account"));
        QCOMPARE(logins.size(), 2);
        QCOMPARE(logins[0].json().toObject().value(u"userCode").toString(), u"1001"_qs);
        QCOMPARE(logins[1].json().toObject().value(u"userCode").toString(), u"1002"_qs);
        const auto pings
            = d.backend.requests("GET", QStringLiteral("/v2/tenants/demo-tenant/ping"));
        // Only the second user's ping goes out, with the token that was stored.
        QCOMPARE(pings.size(), 1);
        QCOMPARE(pings[0].header("Authorization"), bearer(DeviceManager::instance().accessToken()));
    }
};

ZADU_TEST(TestLinkBinding)
#include "test_link_binding.moc"
