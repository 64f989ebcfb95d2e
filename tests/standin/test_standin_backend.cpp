// The stand-in backend is what every client test talks to, so its recorder
// and overrides must be exact.

#include "held_answer.h"
#include "standin_backend.h"
#include "test_registry.h"
#include "wait_until.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// What one finished request left behind, copied out so that the reply object can be discarded. The
// status stays 0 when no HTTP response arrived, because an unset attribute converts to 0; the
// dropped-connection test relies on that.
struct Exchange {
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    qint64 elapsedMs = 0;
};

// Sends one request and blocks until it finishes, running a nested event loop so that signals and
// timers in this thread keep working. A wait that runs out after 10 seconds is not reported on its
// own: the fields are then read from the unfinished reply, so callers should compare the status.
Exchange send(QNetworkAccessManager &nam, const QByteArray &verb, const QUrl &url,
    const QByteArray &body = {}, const QByteArray &auth = {})
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // An empty auth sends no Authorization header at all, rather than one with an empty value.
    if (!auth.isEmpty())
        request.setRawHeader("Authorization", auth);
    // Started before the request goes out, so elapsedMs covers the whole exchange, including any
    // delay the backend adds.
    QElapsedTimer timer;
    timer.start();
    QNetworkReply *reply = nam.sendCustomRequest(request, verb, body);
    // The spy can be attached after sending because the reply signals finished from the event
    // loop, which does not run again before wait().
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(10000);
    Exchange e;
    e.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    e.body = reply->readAll();
    e.error = reply->error();
    e.elapsedMs = timer.elapsed();
    reply->deleteLater();
    return e;
}

} // namespace

// Each test drives a real HTTP exchange against its own backend, then checks both sides: what the
// client received and what the backend recorded.
class TestStandinBackend : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test function and every data row, so records, routes and
    // overrides never carry over. A start() result of 0 counts as failure, and the test body is
    // then skipped.
    void init()
    {
        m_backend = std::make_unique<standin::Backend>();
        QVERIFY(m_backend->start() != 0);
    }
    // Runs after the test function has returned, so its local network managers and HeldAnswer
    // objects are gone before the backend they used is destroyed.
    void cleanup() { m_backend.reset(); }

    void servesHealth()
    {
        QNetworkAccessManager nam;
        // The base URL already ends in /v2, so appending /health requests /v2/health. Routes,
        // overrides and record lookups need the full path with /v2.
        const auto e
            = send(nam, "GET", QUrl(m_backend->baseUrl().toString() + QStringLiteral("/health")));
        QCOMPARE(e.status, 200);
        const auto health = QJsonDocument::fromJson(e.body).object();
        QCOMPARE(health.value(QStringLiteral("status")).toString(), QStringLiteral("OK"));
        QCOMPARE(health.value(QStringLiteral("version")).toString(), QStringLiteral("v2"));
        QVERIFY(health.value(QStringLiteral("minimumVersions")).isArray());
    }

    void recordsEveryRequest()
    {
        m_backend->route("POST", QStringLiteral("/v2/tenants/{tenant}/orders"),
            [](const standin::Request &r, const standin::PathParams &p) {
                return standin::Reply::json(
                    QJsonObject { { QStringLiteral("tenant"), p.value(QStringLiteral("tenant")) },
                        { QStringLiteral("echo"), r.json().toObject() } });
            });
        QNetworkAccessManager nam;
        // The %20 checks decoding: t%201 must reach the handler as the parameter "t 1" and be
        // recorded in the path the same way. The query must be split off, leaving /v2/tenants/t
        // 1/orders as the path.
        QUrl url(m_backend->baseUrl().toString()
            + QStringLiteral("/tenants/t%201/orders?pageSize=10&sortBy=date"));
        const auto e = send(nam, "POST", url, R"({"a":1})", "Bearer abc");
        QCOMPARE(e.status, 200);
        QCOMPARE(
            QJsonDocument::fromJson(e.body).object().value(QStringLiteral("tenant")).toString(),
            QStringLiteral("t 1"));

        QCOMPARE(m_backend->requests().size(), 1);
        const auto &r = m_backend->requests().first();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QStringLiteral("/v2/tenants/t 1/orders"));
        QCOMPARE(r.query.queryItemValue(QStringLiteral("pageSize")), QStringLiteral("10"));
        QCOMPARE(r.query.queryItemValue(QStringLiteral("sortBy")), QStringLiteral("date"));
        // The header was sent as Authorization and is looked up in lower case, so the lookup must
        // not depend on the case the client used.
        QCOMPARE(r.header("authorization"), QByteArray("Bearer abc"));
        QCOMPARE(r.body, QByteArray(R"({"a":1})"));
        // The filtered lookup takes the decoded path without its query, not the URL as sent.
        QCOMPARE(m_backend->requests("POST", QStringLiteral("/v2/tenants/t 1/orders")).size(), 1);
    }

    void unknownRouteIs404WithErrorRecord()
    {
        QNetworkAccessManager nam;
        const auto e
            = send(nam, "GET", QUrl(m_backend->baseUrl().toString() + QStringLiteral("/nope")));
        QCOMPARE(e.status, 404);
        QCOMPARE(QJsonDocument::fromJson(e.body).object().value(QStringLiteral("code")).toString(),
            QStringLiteral("ErrNotFound"));
    }

    void overrideStatusAndBodyForLimitedTimes()
    {
        standin::Override o;
        o.status = 401;
        o.body = R"({"code":"RequestDeviceTokenRefresh","message":"expired"})";
        // One use only: the first GET takes the 401 and spends the override, so the second reaches
        // the normal health answer and gets 200.
        o.times = 1;
        m_backend->setOverride("GET", QStringLiteral("/v2/health"), o);
        QNetworkAccessManager nam;
        const QUrl url(m_backend->baseUrl().toString() + QStringLiteral("/health"));
        const auto first = send(nam, "GET", url);
        QCOMPARE(first.status, 401);
        QCOMPARE(
            QJsonDocument::fromJson(first.body).object().value(QStringLiteral("code")).toString(),
            QStringLiteral("RequestDeviceTokenRefresh"));
        QCOMPARE(send(nam, "GET", url).status, 200);
    }

    // A refused request is refused: the route's handler does not run under
    // an override that answers, unless the test asks for it to.
    void anAnsweringOverrideLeavesTheHandlerUnrun_data()
    {
        QTest::addColumn<bool>("passThrough");
        QTest::addColumn<bool>("withBody");
        QTest::addColumn<int>("runs");
        QTest::newRow("status only") << false << false << 0;
        QTest::newRow("status and body") << false << true << 0;
        // With pass-through the handler runs once, yet the client must still see the override's
        // 403.
        QTest::newRow("pass-through") << true << false << 1;
    }
    void anAnsweringOverrideLeavesTheHandlerUnrun()
    {
        QFETCH(bool, passThrough);
        QFETCH(bool, withBody);
        QFETCH(int, runs);
        int deletes = 0;
        m_backend->route("DELETE", QStringLiteral("/v2/things/{thing}"),
            [&deletes](const standin::Request &, const standin::PathParams &) {
                ++deletes;
                return standin::Reply::json(QJsonObject { { QStringLiteral("deleted"), true } });
            });
        standin::Override refuse;
        refuse.status = 403;
        if (withBody)
            refuse.body = R"({"code":"ErrForbidden","message":"no"})";
        refuse.passThrough = passThrough;
        // This override is keyed by the route's pattern, where other tests use a literal path. The
        // request for /v2/things/1 must match it.
        m_backend->setOverride("DELETE", QStringLiteral("/v2/things/{thing}"), refuse);
        QNetworkAccessManager nam;
        const auto e = send(
            nam, "DELETE", QUrl(m_backend->baseUrl().toString() + QStringLiteral("/things/1")));
        QCOMPARE(e.status, 403);
        QCOMPARE(deletes, runs);
        // An override with a status but no body must answer with a JSON record coded
        // ErrOverridden. The pass-through row checks only the status and the run count.
        if (withBody)
            QCOMPARE(e.body, QByteArray(R"({"code":"ErrForbidden","message":"no"})"));
        else if (!passThrough)
            QCOMPARE(QJsonDocument::fromJson(e.body).object().value(QStringLiteral("code")),
                QJsonValue(QStringLiteral("ErrOverridden")));
        // A refused request is still recorded, under its concrete path rather than the pattern.
        QCOMPARE(m_backend->requests("DELETE", QStringLiteral("/v2/things/1")).size(), 1);
    }

    void overrideDelaysAndDrops()
    {
        QNetworkAccessManager nam;
        const QUrl url(m_backend->baseUrl().toString() + QStringLiteral("/health"));
        standin::Override delay;
        // Only the delay is set, so the normal answer must still arrive, just later.
        delay.delayMs = 300;
        m_backend->setOverride("*", QStringLiteral("/v2/health"), delay);
        const auto slow = send(nam, "GET", url);
        QCOMPARE(slow.status, 200);
        // The bound is 50 ms below the delay, which leaves room for a timer that fires slightly
        // early.
        QVERIFY(slow.elapsedMs >= 250);

        // Without this the delay set for "*" would stay in place and could also match the POST
        // below.
        m_backend->clearOverrides();
        standin::Override drop;
        drop.dropConnection = true;
        m_backend->setOverride("POST", QStringLiteral("/v2/health"), drop);
        const auto dropped = send(nam, "POST", url, "{}");
        QVERIFY(dropped.error != QNetworkReply::NoError);
        QCOMPARE(dropped.status, 0);
        // Qt resends a request once when its connection is lost, and both are recorded.
        QVERIFY(!m_backend->requests("POST", QStringLiteral("/v2/health")).isEmpty());
    }

    // Each kind of held answer goes out when the test lets that kind go,
    // in the order the test chooses; a held answer is not owed meanwhile.
    void heldAnswersWaitForTheirOwnRelease()
    {
        QNetworkAccessManager nam;
        m_backend->route("GET", QStringLiteral("/v2/named/{name}"),
            [](const standin::Request &, const standin::PathParams &params) {
                return standin::Reply::json(QJsonObject {
                    { QStringLiteral("name"), params.value(QStringLiteral("name")) } });
            });
        // Both holds are set up before any request is sent, so neither answer can slip out first.
        // They name concrete paths, which lets two requests to the same route be held separately.
        testing::HeldAnswer first(*m_backend, "GET", QStringLiteral("/v2/named/first"));
        testing::HeldAnswer second(*m_backend, "GET", QStringLiteral("/v2/named/second"));
        const auto get = [&](const QString &name) {
            return nam.get(QNetworkRequest(
                QUrl(m_backend->baseUrl().toString() + QStringLiteral("/named/") + name)));
        };
        QNetworkReply *firstReply = get(QStringLiteral("first"));
        QNetworkReply *secondReply = get(QStringLiteral("second"));
        // Both requests must have reached the backend before the counts below mean anything.
        QVERIFY(first.waitUntilHeld());
        QVERIFY(second.waitUntilHeld());
        QCOMPARE(m_backend->heldCount(), 2);
        QVERIFY(m_backend->idle());

        // Released in the opposite order to sending, so an implementation that let answers go
        // first in, first out would fail here.
        second.release();
        QVERIFY(testing::waitUntil([secondReply] { return secondReply->isFinished(); }));
        QCOMPARE(secondReply->readAll(), QByteArray(R"({"name":"second"})"));
        QVERIFY(!firstReply->isFinished());
        QCOMPARE(first.held(), 1);
        QCOMPARE(second.held(), 0);

        first.release();
        QVERIFY(testing::waitUntil([firstReply] { return firstReply->isFinished(); }));
        QCOMPARE(firstReply->readAll(), QByteArray(R"({"name":"first"})"));
        QCOMPARE(m_backend->heldCount(), 0);
        firstReply->deleteLater();
        secondReply->deleteLater();
    }

    // A delayed answer is owed while it waits; the sentinel request
    // is answered at once and kept out of the record.
    void aDelayedAnswerIsOwedAndTheSentinelIsNotRecorded()
    {
        QNetworkAccessManager nam;
        // Longer than any test: the answer is still owed when it is looked at.
        m_backend->setOverride("GET", QStringLiteral("/v2/health"), { .delayMs = 600000 });
        bool received = false;
        // Connected before the request is sent, so its arrival cannot be missed.
        connect(m_backend.get(), &standin::Backend::requestReceived, this,
            [&received] { received = true; });
        QNetworkReply *reply = nam.get(
            QNetworkRequest(QUrl(m_backend->baseUrl().toString() + QStringLiteral("/health"))));
        // A backend that has not yet seen the request could also report idle, so the check waits
        // for arrival first.
        QVERIFY(testing::waitUntil([&received] { return received; }));
        QVERIFY(!m_backend->idle());
        // Ends the exchange on the client side instead of waiting out the ten-minute delay.
        reply->abort();
        reply->deleteLater();

        QUrl sentinel = m_backend->baseUrl();
        // setPath replaces the whole path, /v2 included, so the sentinel path is used exactly as
        // the backend defines it.
        sentinel.setPath(QLatin1String(standin::Backend::kSentinelPath));
        const auto answered = send(nam, "GET", sentinel);
        QCOMPARE(answered.status, 204);
        // The one record is the delayed health request; a recorded sentinel would make it 2.
        QCOMPARE(m_backend->requests().size(), 1);
    }

private:
    // Owned by the fixture and replaced for each test; null outside the span from init() to
    // cleanup().
    std::unique_ptr<standin::Backend> m_backend;
};

ZADU_TEST(TestStandinBackend)
#include "test_standin_backend.moc"
