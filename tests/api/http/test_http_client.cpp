// The chain itself: header rules, what is repaired after a 401, and how
// failures are classified (transport failures only become "no internet").

#include "api/api_utils.h"
#include "api/http/client_exception.h"
#include "device/network_manager.h"
#include "device_test_support.h"
#include "foundation/request_exceptions.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "manual_exchange_clock.h"
#include "test_registry.h"

#include <QTcpServer>
#include <QTcpSocket>

using testing::LinkedDevice;

namespace {

// Writes every entry of `set` onto the outgoing request, so that a test can see how middleware
// headers and the caller's own are merged. The test fills `set` before it sends.
class SettingMiddleware final : public MiddlewareContract {
public:
    HttpHeaders set;
    QCoro::Task<> interceptRequest(RequestData &data) override
    {
        for (const auto &[name, value] : set.entries())
            data.headers.set(name, value);
        // Makes the function a coroutine. Without a co_ keyword it would be a plain function that
        // returns no task.
        co_return;
    }
};

// Fails while the answer passes through the middlewares. The text has an "Exception:" in it so
// that the test can see it removed from the message.
class ThrowingResponseMiddleware final : public MiddlewareContract {
public:
    QCoro::Task<> interceptResponse(ResponseData &) override
    {
        throw std::runtime_error("FormatException: Unexpected character (at line 1)");
        // Never reached, but it makes this a coroutine: the exception is kept in the task and
        // raised where that is awaited, not out of the call itself.
        co_return;
    }
};

// Counts how often the client asks for a repair and always declines, so the client has to hand on
// the answer it already has.
class RepairCounter final : public MiddlewareContract {
public:
    int repairs = 0;
    QCoro::Task<bool> interceptError(RequestData &) override
    {
        ++repairs;
        co_return false;
    }
};

// Counts the answers that get as far as the response middlewares.
class ResponseCounter final : public MiddlewareContract {
public:
    int responses = 0;
    QCoro::Task<> interceptResponse(ResponseData &) override
    {
        ++responses;
        co_return;
    }
};

// An HTTP server that answers every request with `total` bytes of the
// given type, announced in Content-Length or not, written a piece at a
// time as the client takes them, until the client goes away.
class StreamingServer final : public QObject {
public:
    StreamingServer(QByteArray contentType, qint64 total, bool announced)
        : m_contentType(std::move(contentType))
        , m_total(total)
        , m_announced(announced)
    {
        // No port is given, so the system picks a free one, which url() reads back. The server
        // must be listening before url() is of use.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }
    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/v2/big").arg(m_server.serverPort()));
    }
    // Counts the bytes handed to the socket, not those the client has read. What sits in the
    // buffers between them is included.
    qint64 written = 0;
    // Also becomes true when writeMore() closes the connection after the last byte. It shows a
    // cut-off only together with `written < total`.
    bool clientLeft = false;

private:
    void serve(QTcpSocket *socket)
    {
        socket->setParent(this);
        // A request may arrive in pieces, so the bytes are collected until the blank line that
        // ends its headers. m_request, m_started and written belong to the server and not to the
        // socket, so one StreamingServer serves one exchange.
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            m_request += socket->readAll();
            if (m_started || !m_request.contains("\r\n\r\n"))
                return;
            m_started = true;
            QByteArray head
                = "HTTP/1.1 200 OK\r\nContent-Type: " + m_contentType + "\r\nConnection: close\r\n";
            // Without a length the client learns the end of the body from the closing of the
            // connection, which the "Connection: close" above announces.
            if (m_announced)
                head += "Content-Length: " + QByteArray::number(m_total) + "\r\n";
            socket->write(head + "\r\n");
            writeMore(socket);
        });
        // Each time the socket has passed bytes on, the queue is topped up again. This keeps the
        // stream going after the first call returns.
        connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { writeMore(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, [this] { clientLeft = true; });
    }
    void writeMore(QTcpSocket *socket)
    {
        const QByteArray piece(1024 * 1024, 'x');
        // Pieces of 1 MiB are added while less than 2 MiB wait, so the queue stays below 3 MiB
        // however large the total is. The state check ends the loop once the client has gone.
        while (m_started && written < m_total && socket->bytesToWrite() < 2 * piece.size()
            && socket->state() == QAbstractSocket::ConnectedState) {
            // The last piece may be shorter: a total of 2.5 MiB goes out as 1, 1 and 0.5 MiB.
            const qint64 size = std::min<qint64>(piece.size(), m_total - written);
            socket->write(piece.constData(), size);
            written += size;
        }
        // Closes once everything has left the queue, which also ends a body without an announced
        // length.
        if (written >= m_total && socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_contentType;
    QByteArray m_request;
    qint64 m_total;
    bool m_announced;
    bool m_started = false;
};

} // namespace

// Each test builds a client from just the middlewares it wants to watch, sends through it, and
// checks both sides: what the caller gets (an answer or a particular exception) and what the
// backend recorded. Overrides and routes change what the backend answers, so they are set before
// the request they are meant for.
class TestHttpClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void callerHeadersWinUnlessEmpty()
    {
        LinkedDevice d;
        auto middleware = std::make_shared<SettingMiddleware>();
        middleware->set
            = { { QStringLiteral("Authorization"), QStringLiteral("Bearer middleware") },
                  { QStringLiteral("X-Trace"), QStringLiteral("from-middleware") },
                  { QStringLiteral("X-Added"), QStringLiteral("added") } };
        auto client = HttpClientWithMiddleware::build({ middleware });
        // Three cases in one request. The caller's "authorization" beats the middleware's
        // "Authorization" although the case differs, the caller's X-Trace has no value and gives
        // way to the middleware's, and X-Added comes from the middleware alone.
        testing::await(client->get(d.url(QStringLiteral("/health")),
            { { QStringLiteral("authorization"), QStringLiteral("Bearer caller") },
                { QStringLiteral("X-Trace"), QString() } }));
        const auto seen = d.backend.requests().last();
        QCOMPARE(seen.header("Authorization"), QByteArray("Bearer caller"));
        QCOMPARE(seen.header("X-Trace"), QByteArray("from-middleware"));
        QCOMPARE(seen.header("X-Added"), QByteArray("added"));
    }

    void textBodyNamesItsCharacterSet()
    {
        LinkedDevice d;
        auto client = HttpClientWithMiddleware::build({});
        testing::await(client->post(d.url(QStringLiteral("/health")),
            defaultPostHeaders(QStringLiteral("Main/1 b1")),
            QStringLiteral(R"({"name":"Søren"})")));
        const auto seen = d.backend.requests().last();
        // defaultPostHeaders says plain "application/json". The character set is added on sending
        // because the body is text, and "ø" goes out as its two UTF-8 bytes.
        QCOMPARE(seen.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(seen.header("User-Agent"), QByteArray("Main/1 b1"));
        QCOMPARE(seen.body, QStringLiteral(R"({"name":"Søren"})").toUtf8());
    }

    void unauthorizedAnswersReachTheCaller_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("repairs");
        // Of these rows only this code makes the client ask its middlewares for a repair. A code
        // that is missing or not a text, such as 7, counts as another code and not as a broken
        // answer.
        QTest::newRow("refresh code, nobody repairs")
            << QByteArray(R"({"code":"RequestDeviceTokenRefresh","message":"m"})") << 1;
        QTest::newRow("other code")
            << QByteArray(R"({"code":"ErrInvalidToken","message":"m"})") << 0;
        QTest::newRow("no code") << QByteArray(R"({"message":"m"})") << 0;
        QTest::newRow("code not a text") << QByteArray(R"({"code":7})") << 0;
    }
    void unauthorizedAnswersReachTheCaller()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, repairs);
        LinkedDevice d;
        d.backend.setOverride("GET", QStringLiteral("/v2/health"), testing::answerWith(401, body));
        auto counter = std::make_shared<RepairCounter>();
        auto client = HttpClientWithMiddleware::build({ counter });
        const auto response = testing::await(client->get(d.url(QStringLiteral("/health"))));
        QCOMPARE(response.statusCode, 401);
        QCOMPARE(response.body, body);
        QCOMPARE(counter->repairs, repairs);
        // For the client a 401 with a JSON object is an ordinary answer. It becomes an exception
        // only when the caller passes it to checkResponse().
        QVERIFY_THROWS_EXCEPTION(ApiException, checkResponse(response));
        // One request in all: a declined repair does not send it again.
        QCOMPARE(d.backend.requests().size(), 1);
    }

    // Without an object there is no code to read: the answer itself failed,
    // and no middleware sees it.
    void unauthorizedAnswerWithoutAnObjectIsAClientFailure_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("<html>401</html>");
        // The refresh code is in there, but inside a list, and the client does not look for it
        // there.
        QTest::newRow("JSON list") << QByteArray(R"([{"code":"RequestDeviceTokenRefresh"}])");
        QTest::newRow("JSON text") << QByteArray(R"("RequestDeviceTokenRefresh")");
        QTest::newRow("JSON number") << QByteArray("401");
        QTest::newRow("JSON null") << QByteArray("null");
    }
    void unauthorizedAnswerWithoutAnObjectIsAClientFailure()
    {
        QFETCH(QByteArray, body);
        LinkedDevice d;
        d.backend.setOverride("GET", QStringLiteral("/v2/health"), testing::answerWith(401, body));
        auto counter = std::make_shared<RepairCounter>();
        auto responses = std::make_shared<ResponseCounter>();
        auto client = HttpClientWithMiddleware::build({ counter, responses });
        const QUrl url = d.url(QStringLiteral("/health"));
        try {
            testing::await(client->get(url));
            QFAIL("expected a ClientException");
        } catch (const ClientException &e) {
            // The reason is a format error whose "Exception:" has been taken out of the text, as
            // errorsWhileReadingBecomeClientExceptions shows for a whole message.
            QVERIFY2(e.message().startsWith(QStringLiteral("Format")), qPrintable(e.message()));
            QVERIFY(!e.message().contains(QStringLiteral("Exception:")));
            QCOMPARE(e.uri(), url);
        }
        QCOMPARE(counter->repairs, 0);
        // The failure is raised before the response middlewares run, so a middleware cannot count
        // on seeing every 401.
        QCOMPARE(responses->responses, 0);
        QCOMPARE(d.backend.requests().size(), 1);
    }

    void serverErrorsAreAnswersNotLostConnections()
    {
        LinkedDevice d;
        d.backend.setOverride("GET", QStringLiteral("/v2/health"), testing::answerWith(503));
        auto client = HttpClientWithMiddleware::build({});
        // A 503 means that the backend was reached. It must come back as an answer and not as
        // NoInternetConnectionException, which is kept for exchanges without one.
        const auto response = testing::await(client->get(d.url(QStringLiteral("/health"))));
        QCOMPARE(response.statusCode, 503);
        try {
            checkResponse(response);
            QFAIL("expected an ApiException");
        } catch (const ApiException &e) {
            QCOMPARE(e.statusCode(), 503);
            QCOMPARE(e.message(), QStringLiteral("Got non-200 response code: 503"));
        }
    }

    void clientDroppedWhileWaitingStillFinishesTheExchange()
    {
        // Sign-out or a link switch drops the clients while answers are on
        // their way; the late answer must still pass its middlewares.
        LinkedDevice d;
        d.backend.setOverride("GET", QStringLiteral("/v2/health"), testing::heldUntilReleased());
        auto counter = std::make_shared<ResponseCounter>();
        auto client = HttpClientWithMiddleware::build({ counter });
        auto call = client->get(d.url(QStringLiteral("/health")));
        // Waits until the request has arrived, so that the client is dropped in the middle of the
        // exchange and not before it began.
        QTRY_COMPARE(d.backend.requests("GET", QStringLiteral("/v2/health")).size(), 1);
        // Gives up the test's own hold on the client. From here the running call must keep alive
        // whatever it still needs, its middlewares included.
        client.reset();
        d.backend.releaseHeld();

        // A task can be moved but not copied, hence the std::move.
        const auto response = testing::await(std::move(call));
        QCOMPARE(response.statusCode, 200);
        QCOMPARE(counter->responses, 1);
    }

    void unreachableBackendIsNoInternet()
    {
        QUrl closed;
        {
            // Started only to get an address. The backend is gone at the end of the block, so
            // nothing should be listening there when the request is sent.
            standin::Backend gone;
            gone.start();
            closed = QUrl(gone.baseUrl().toString() + QStringLiteral("/health"));
        }
        auto client = HttpClientWithMiddleware::build({});
        QVERIFY_THROWS_EXCEPTION(
            NoInternetConnectionException, testing::await(client->get(closed)));

        LinkedDevice d;
        // The second way to lose a connection: this backend can be reached but drops the exchange
        // without an answer. The caller sees the same exception.
        d.backend.setOverride("GET", QStringLiteral("/v2/health"), testing::dropped());
        QVERIFY_THROWS_EXCEPTION(NoInternetConnectionException,
            testing::await(client->get(d.url(QStringLiteral("/health")))));
    }

    // A backend (or a proxy on the way) that takes the request and never
    // answers: the exchange is under way until the silence limit and ends
    // there as a lost connection,
    // and the process learns that the backend does not answer, whatever the
    // verb. The backend may have acted on it (the answer is held, not
    // refused), which is why it must end as no answer rather than wait.
    void anExchangeTheBackendNeverAnswersEndsAsNoAnswer_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::newRow("a read") << QByteArray("GET");
        QTest::newRow("a write") << QByteArray("POST");
    }
    void anExchangeTheBackendNeverAnswersEndsAsNoAnswer()
    {
        QFETCH(QByteArray, verb);
        LinkedDevice d;
        // The clock is not handed to the client. Its construction puts the time limits of
        // exchanges in the test's hands, so it comes before the call.
        testing::ManualExchangeClock clock;
        d.backend.setOverride(verb, QStringLiteral("/v2/health"), testing::heldUntilReleased());
        // NetworkManager is shared by the whole process. Starting from true makes sure that the
        // false checked below comes from this exchange.
        NetworkManager::instance().notifyBackendAnswered(true);
        auto client = HttpClientWithMiddleware::build({});
        const QUrl url = d.url(QStringLiteral("/health"));
        testing::Running<HttpResponse> call(
            verb == "GET" ? client->get(url) : client->post(url, {}, QStringLiteral("{}")));
        // The time is moved only once the backend holds the request, so the silence that runs out
        // is that of a request already delivered.
        QTRY_COMPARE(d.backend.heldCount(), 1);
        // Stops one millisecond short of the limit, where the call must still be running. The last
        // millisecond then ends it, which pins the limit exactly.
        clock.advance(HttpClientWithMiddleware::kSilenceLimit - std::chrono::milliseconds(1));
        // Delivers what is queued, so that a call that ended too early would show as done in the
        // next check.
        QCoreApplication::sendPostedEvents();
        QVERIFY(!call.done());
        clock.advance(std::chrono::milliseconds(1));
        QVERIFY_THROWS_EXCEPTION(NoInternetConnectionException, call.result());
        QVERIFY(!NetworkManager::instance().isBackendAnswering());
        // The request is still held, so it was the clock and not a late answer that ended the
        // call.
        QCOMPARE(d.backend.heldCount(), 1);
        // Sent only once: the transport does not try the write again.
        QCOMPARE(d.backend.requests(verb, QStringLiteral("/v2/health")).size(), 1);
        d.backend.releaseHeld();
        // Puts the shared state back for the tests that follow.
        NetworkManager::instance().notifyBackendAnswered(true);
    }

    // Qt repeats a request on its own when the connection drops before the
    // answer. The backend may have acted on a POST already, so only requests
    // that may be repeated are; the others end as a lost answer.
    void aDroppedAnswerIsRepeatedOnlyForRepeatableRequests_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("repeated");
        QTest::newRow("POST with a body") << u"POST"_qs << uR"({"amount":100})"_qs << false;
        QTest::newRow("POST without a body") << u"POST"_qs << QString() << false;
        // GET and PUT may be repeated because doing them twice leaves the backend as doing them
        // once would. POST promises no such thing, with or without a body.
        QTest::newRow("GET") << u"GET"_qs << QString() << true;
        QTest::newRow("PUT") << u"PUT"_qs << uR"({"a":1})"_qs << true;
    }
    void aDroppedAnswerIsRepeatedOnlyForRepeatableRequests()
    {
        QFETCH(QString, verb);
        QFETCH(QString, body);
        QFETCH(bool, repeated);
        LinkedDevice d;
        auto client = HttpClientWithMiddleware::build({});
        // A first exchange leaves a kept-alive connection, the case where Qt
        // repeats most readily.
        testing::await(client->get(d.url(QStringLiteral("/health"))));
        const QString path = QStringLiteral("/v2/once");
        // The route stands behind the override below: the override drops the first request and is
        // then used up, so a repeated request reaches this plain reply.
        d.backend.route(
            verb.toLatin1(), path, [](const standin::Request &, const standin::PathParams &) {
                return standin::Reply {};
            });
        d.backend.setOverride(verb.toLatin1(), path, { .dropConnection = true, .times = 1 });
        // Counts the requests for this path alone, as the earlier one to /health is recorded too.
        const auto sent = [&] {
            qsizetype n = 0;
            for (const auto &r : d.backend.requests())
                n += r.method == verb.toLatin1() && r.path == path;
            return n;
        };
        const QUrl url = d.url(QStringLiteral("/once"));
        HttpBody payload;
        // With no text the payload stays as constructed, so the row sends no body rather than an
        // empty text.
        if (!body.isEmpty())
            payload = body;
        // Each branch knows its verbs: repeated rows are sent as GET or else as PUT, all others as
        // POST. A row with a new verb needs its own call here, or the request would miss the
        // route.
        if (repeated) {
            const auto response
                = testing::await(verb == u"GET"_qs ? client->get(url) : client->put(url, payload));
            QCOMPARE(response.statusCode, 200);
            // The caller sees a single success, but the backend got the request twice: the dropped
            // one and its repeat.
            QCOMPARE(sent(), 2);
        } else {
            QVERIFY_THROWS_EXCEPTION(
                NoInternetConnectionException, testing::await(client->post(url, {}, payload)));
            QCOMPARE(sent(), 1);
            if (!body.isEmpty())
                QCOMPARE(d.backend.requests().last().body, body.toUtf8());
        }
    }

    void errorsWhileReadingBecomeClientExceptions()
    {
        LinkedDevice d;
        auto client
            = HttpClientWithMiddleware::build({ std::make_shared<ThrowingResponseMiddleware>() });
        try {
            testing::await(client->get(d.url(QStringLiteral("/health"))));
            QFAIL("expected a ClientException");
        } catch (const ClientException &e) {
            QCOMPARE(e.message(), QStringLiteral("Format Unexpected character (at line 1)"));
            QCOMPARE(e.uri(), d.url(QStringLiteral("/health")));
        }
        // A body that names UTF-8 but is not.
        d.backend.route("GET", QStringLiteral("/v2/latin"),
            [](const standin::Request &, const standin::PathParams &) {
                standin::Reply r;
                r.contentType = "text/plain; charset=utf-8";
                // Neither byte can occur in UTF-8, so decoding by the named character set fails.
                // Without a named set the bytes would be left alone, as
                // bytesWithoutCharacterSetArriveUnchanged shows.
                r.body = "\xff\xfe";
                return r;
            });
        // This client has no middleware, so the exception comes from its own reading of the body.
        QVERIFY_THROWS_EXCEPTION(ClientException,
            testing::await(
                HttpClientWithMiddleware::build({})->get(d.url(QStringLiteral("/latin")))));
    }

    // The bound holds whether the answer announces its size or streams
    // it: the exchange ends once the bound is passed, not once the whole
    // body is in memory.
    void anAnswerPastItsBoundIsCutOffAsItArrives_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("accept");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<qint64>("limit");
        // The limits come from the client's own constants, so the rows follow when a bound is
        // changed.
        const qint64 json = HttpClientWithMiddleware::kMaxJsonAnswerBytes;
        const qint64 pdf = HttpClientWithMiddleware::kMaxPdfAnswerBytes;
        const qint64 image = HttpClientWithMiddleware::kMaxImageAnswerBytes;
        QTest::newRow("a JSON page, streamed")
            << QByteArray("application/json") << QString() << false << json;
        QTest::newRow("a JSON page, announced")
            << QByteArray("application/json") << QString() << true << json;
        // The answer calls itself JSON, yet the PDF bound applies: asking for a PDF in Accept is
        // enough to choose it.
        QTest::newRow("a PDF asked for, announced")
            << QByteArray("application/json") << QStringLiteral("application/pdf") << true << pdf;
        QTest::newRow("a PDF, streamed")
            << QByteArray("application/pdf") << QStringLiteral("application/pdf") << false << pdf;
        // Here nothing is asked for, and the content type of the answer alone chooses the image
        // bound.
        QTest::newRow("an image, streamed")
            << QByteArray("image/png") << QString() << false << image;
    }
    void anAnswerPastItsBoundIsCutOffAsItArrives()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QString, accept);
        QFETCH(bool, announced);
        QFETCH(qint64, limit);
        LinkedDevice d;
        // Far more than the bound and all that loopback's socket buffers can
        // hold beyond it (they grow to tens of MiB on a loaded machine): the
        // stream ends before its end only when the client cut it off.
        const qint64 total = limit + 512LL * 1024 * 1024;
        StreamingServer server(contentType, total, announced);
        HttpHeaders headers;
        // An empty column means no Accept header from the caller at all.
        if (!accept.isEmpty())
            headers.set(QStringLiteral("Accept"), accept);
        try {
            testing::await(HttpClientWithMiddleware::build({})->get(server.url(), headers));
            QFAIL("expected ResponseTooLargeException");
        } catch (const ResponseTooLargeException &e) {
            QCOMPARE(e.limitBytes(), limit);
            // The user's message names the bound in whole MiB: a limit of 5242880 bytes would read
            // as 5.
            QCOMPARE(exceptionMessage(e), t().responseTooLarge(int(limit / (1024 * 1024))));
        }
        // The exception can reach the test before the server hears of the closed connection, so
        // this waits with the event loop running.
        QTRY_VERIFY(server.clientLeft);
        // The real proof of the cut-off: the connection ended while the server still had bytes to
        // send.
        QVERIFY2(server.written < total, qPrintable(QString::number(server.written)));
    }

    void anAnswerWithinItsBoundArrivesWhole()
    {
        LinkedDevice d;
        // Exactly the bound, not a byte less: the limit itself is still allowed, and only an
        // answer beyond it is cut off. The size is not announced, so the client has to count as it
        // reads.
        const qint64 size = HttpClientWithMiddleware::kMaxImageAnswerBytes;
        StreamingServer server("image/png", size, false);
        const HttpResponse response
            = testing::await(HttpClientWithMiddleware::build({})->get(server.url()));
        QCOMPARE(response.statusCode, 200);
        QCOMPARE(response.body.size(), size);
    }

    void bytesWithoutCharacterSetArriveUnchanged()
    {
        LinkedDevice d;
        // The literal's bytes without its terminating zero.
        static const char bytes[] = "%PDF-1.7\x00\xff\x80 binary";
        // The length is given because there is a zero byte inside. Taken as a C string the data
        // would end after "%PDF-1.7", 8 bytes instead of 18.
        const QByteArray pdf(bytes, sizeof bytes - 1);
        d.backend.route("GET", QStringLiteral("/v2/file"),
            [pdf](const standin::Request &, const standin::PathParams &) {
                standin::Reply r;
                r.contentType = "application/pdf";
                r.body = pdf;
                return r;
            });
        const auto response = testing::await(
            HttpClientWithMiddleware::build({})->get(d.url(QStringLiteral("/file"))));
        QCOMPARE(response.body, pdf);
        // The answer carries the request it belongs to.
        QCOMPARE(response.request.method, QStringLiteral("GET"));
    }

    void verbsAndUnknownVerbs()
    {
        QCOMPARE(methodFromString(QStringLiteral("PATCH")), Method::PATCH);
        // Names are matched by case, and whatever is not recognised becomes GET. A verb in lower
        // case is therefore sent as a read without any error, so callers must pass it in capitals.
        QCOMPARE(methodFromString(QStringLiteral("delete")), Method::GET);
        QCOMPARE(methodFromString(QStringLiteral("PURGE")), Method::GET);
        QCOMPARE(methodName(Method::DELETE), QStringLiteral("DELETE"));
    }
};

ZADU_TEST(TestHttpClient)
#include "test_http_client.moc"
