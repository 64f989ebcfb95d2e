// Redirects are answers, never followed: the bearer token a request carries
// must not reach a host the backend's answer names.

#include "api/http/client_exception.h"
#include "device_test_support.h"
#include "test_registry.h"

using testing::LinkedDevice;

namespace {

// Status and location are captured by value because the handler runs long after this function has
// returned.
standin::Handler redirectTo(int status, QByteArray location)
{
    return [status, location](const standin::Request &, const standin::PathParams &) {
        standin::Reply r;
        r.status = status;
        r.headers.append({ QByteArrayLiteral("Location"), location });
        return r;
    };
}

// Stands for the credentials that would leave the origin if a redirect were followed.
HttpHeaders bearer()
{
    return { { QStringLiteral("Authorization"), QStringLiteral("Bearer secret-token") } };
}

} // namespace

// Where a redirect could lead to another origin, a real server listens there, so following it
// would show up as a recorded request.
class TestRedirects : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The statuses differ in what a following client would do: 307 and 308 keep the method and the
    // body, while a POST answered with 302 is commonly turned into a GET. Neither kind may be
    // followed.
    void crossOriginRedirectIsRefusedAndNotFollowed_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("verb");
        QTest::newRow("302 GET") << 302 << QByteArray("GET");
        QTest::newRow("302 POST") << 302 << QByteArray("POST");
        QTest::newRow("307 GET") << 307 << QByteArray("GET");
        QTest::newRow("307 POST") << 307 << QByteArray("POST");
        QTest::newRow("308 PUT") << 308 << QByteArray("PUT");
    }

    void crossOriginRedirectIsRefusedAndNotFollowed()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, verb);
        LinkedDevice d;
        standin::Backend elsewhere;
        elsewhere.start();
        // An absolute address, taken after start() because the port belongs to the running server.
        const QByteArray target = elsewhere.baseUrl().toEncoded() + "/health";
        d.backend.route(verb, QStringLiteral("/v2/moved"), redirectTo(status, target));
        auto client = HttpClientWithMiddleware::build({});
        const QUrl url = d.url(QStringLiteral("/moved"));
        try {
            if (verb == "GET")
                testing::await(client->get(url, bearer()));
            else if (verb == "POST")
                testing::await(client->post(url, bearer(), QStringLiteral("{}")));
            else
                testing::await(client->put(url, QStringLiteral("{}"), bearer()));
            QFAIL("expected a ClientException");
        } catch (const ClientException &e) {
            QCOMPARE(e.message(), QStringLiteral("Refused a redirect to another origin"));
            // The exception names the address that was asked for, not the one the redirect pointed
            // to.
            QCOMPARE(e.uri(), url);
        }
        QCOMPARE(elsewhere.requests().size(), 0);
    }

    // Another port on the same host is another origin.
    void otherPortIsAnotherOrigin()
    {
        LinkedDevice d;
        standin::Backend elsewhere;
        elsewhere.start();
        // Starts from the backend's own address and replaces just the port, so scheme, host and
        // path are equal and the port alone decides the refusal.
        QUrl target = d.url(QStringLiteral("/health"));
        target.setPort(elsewhere.port());
        d.backend.route("GET", QStringLiteral("/v2/moved"), redirectTo(302, target.toEncoded()));
        QVERIFY_THROWS_EXCEPTION(ClientException,
            testing::await(HttpClientWithMiddleware::build({})->get(
                d.url(QStringLiteral("/moved")), bearer())));
        QCOMPARE(elsewhere.requests().size(), 0);
    }

    // An empty location means the absolute form: the backend's address is not known when the rows
    // are made, so the test fills it in once the device exists.
    void sameOriginRedirectIsAnAnswerMarkedAsRedirect_data()
    {
        QTest::addColumn<QByteArray>("location");
        QTest::newRow("relative") << QByteArray("/v2/health");
        QTest::newRow("absolute") << QByteArray();
    }

    void sameOriginRedirectIsAnAnswerMarkedAsRedirect()
    {
        QFETCH(QByteArray, location);
        LinkedDevice d;
        if (location.isEmpty())
            location = d.url(QStringLiteral("/health")).toEncoded();
        d.backend.route("GET", QStringLiteral("/v2/moved"), redirectTo(301, location));
        const auto response = testing::await(
            HttpClientWithMiddleware::build({})->get(d.url(QStringLiteral("/moved")), bearer()));
        QCOMPARE(response.statusCode, 301);
        QVERIFY(response.isRedirect);
        // The one request is the one to /moved; the client did not go on to /health although the
        // origin is the same.
        QCOMPARE(d.backend.requests().size(), 1);
    }

    // The counterpart to the cases above: isRedirect must stay false on a plain 200, or callers
    // could not use it to tell the two apart.
    void ordinaryAnswerIsNoRedirect()
    {
        LinkedDevice d;
        const auto response = testing::await(
            HttpClientWithMiddleware::build({})->get(d.url(QStringLiteral("/health"))));
        QCOMPARE(response.statusCode, 200);
        QVERIFY(!response.isRedirect);
    }
};

ZADU_TEST(TestRedirects)
#include "test_redirects.moc"
