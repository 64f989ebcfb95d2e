// What bounds one exchange whatever the other end does: the answer's size,
// held to its bound while it arrives however it is framed, and the time,
// held to the silence limit and to the deadline of the exchange's kind. The
// far end is a server of the test's own that writes raw HTTP; the clock is
// moved by the test.

#include "api/http/http_client_with_middleware.h"
#include "await_task.h"
#include "device/network_manager.h"
#include "foundation/request_exceptions.h"
#include "manual_exchange_clock.h"
#include "raw_answer_server.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

using testing::Body;
using testing::ManualExchangeClock;
using testing::RawAnswerServer;
using testing::Running;
using testing::takenPastItsBound;

namespace {

// The one exchange under way on the client's transport.
QNetworkReply *replyUnderWay()
{
    const auto replies = HttpClientWithMiddleware::network().findChildren<QNetworkReply *>(
        Qt::FindDirectChildrenOnly);
    QNetworkReply *found = nullptr;
    for (auto *reply : replies) {
        if (!reply->isFinished()) {
            if (found)
                return nullptr;
            found = reply;
        }
    }
    return found;
}

QCoro::Task<HttpResponse> send(const QByteArray &verb, const QUrl &url, const QString &accept)
{
    auto client = HttpClientWithMiddleware::build({});
    HttpHeaders headers;
    if (!accept.isEmpty())
        headers.set(QStringLiteral("Accept"), accept);
    if (verb == "POST")
        // Raw bytes, as a file is uploaded.
        return client->post(url, headers, QByteArray(4096, 'u'));
    return client->get(url, headers);
}

} // namespace

class TestHttpExchangeLimits : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { NetworkManager::instance().notifyBackendAnswered(true); }

    // An answer that never ends, framed in chunks or unannounced, is cut
    // off once its bound is passed: the client has read little more than
    // the bound, and Qt under it no more than its read-ahead besides.
    void anEndlessAnswerIsCutOffAtItsBound_data()
    {
        QTest::addColumn<Body>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("accept");
        QTest::addColumn<qint64>("limit");
        const qint64 json = HttpClientWithMiddleware::kMaxJsonAnswerBytes;
        const qint64 pdf = HttpClientWithMiddleware::kMaxPdfAnswerBytes;
        QTest::newRow("chunked JSON")
            << Body::endlessChunked << QByteArray("application/json") << QString() << json;
        QTest::newRow("unannounced JSON")
            << Body::endlessUnannounced << QByteArray("application/json") << QString() << json;
        QTest::newRow("a chunked PDF") << Body::endlessChunked << QByteArray("application/pdf")
                                       << QStringLiteral("application/pdf") << pdf;
    }
    void anEndlessAnswerIsCutOffAtItsBound()
    {
        QFETCH(Body, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, accept);
        QFETCH(qint64, limit);
        RawAnswerServer server(body, contentType);
        Running<HttpResponse> call(send("GET", server.url(), accept));
        QVERIFY(replyUnderWay());
        try {
            call.result();
            QFAIL("expected ResponseTooLargeException");
        } catch (const ResponseTooLargeException &e) {
            QCOMPARE(e.limitBytes(), limit);
        }
        QTRY_VERIFY(server.clientLeft());
        const QString past
            = takenPastItsBound(server, limit, HttpClientWithMiddleware::kAnswerReadAheadBytes);
        QVERIFY2(past.isEmpty(), qPrintable(past));
    }

    // An answer that trickles, a byte within every silence limit, ends at
    // the deadline of the exchange's kind as a lost answer does: the
    // process learns that the backend does not answer, and the request,
    // a write too, was sent once.
    void aTricklingAnswerEndsAtItsDeadline_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("accept");
        QTest::addColumn<qint64>("deadlineMs");
        QTest::newRow("a JSON answer") << QByteArray("GET") << QString()
                                       << qint64(HttpClientWithMiddleware::kJsonDeadline.count());
        QTest::newRow("a PDF") << QByteArray("GET") << QStringLiteral("application/pdf")
                               << qint64(HttpClientWithMiddleware::kPdfDeadline.count());
        QTest::newRow("an upload") << QByteArray("POST") << QString()
                                   << qint64(HttpClientWithMiddleware::kUploadDeadline.count());
    }
    void aTricklingAnswerEndsAtItsDeadline()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QString, accept);
        QFETCH(qint64, deadlineMs);
        const std::chrono::milliseconds deadline(deadlineMs);
        ManualExchangeClock clock;
        RawAnswerServer server(Body::trickled);
        Running<HttpResponse> call(send(verb, server.url(), accept));
        QNetworkReply *reply = replyUnderWay();
        QVERIFY(reply);
        // Each byte comes on its own (the client's reading slots come first).
        qint64 heard = 0;
        connect(reply, &QNetworkReply::readyRead, this, [&heard] { ++heard; });
        QTRY_COMPARE(server.requests(), 1);
        const auto step = HttpClientWithMiddleware::kSilenceLimit - std::chrono::seconds(1);
        std::chrono::milliseconds elapsed {};
        while (true) {
            server.release();
            QTRY_COMPARE(heard, qint64(elapsed / step + 1));
            const auto by = std::min<std::chrono::milliseconds>(step, deadline - elapsed);
            clock.advance(by);
            elapsed += by;
            QCoreApplication::sendPostedEvents();
            if (elapsed == deadline)
                break;
            QVERIFY2(!call.done(), qPrintable(QString::number(elapsed.count())));
        }
        QVERIFY_THROWS_EXCEPTION(NoInternetConnectionException, call.result());
        QVERIFY(!NetworkManager::instance().isBackendAnswering());
        QCOMPARE(server.requests(), 1);
    }
};

ZADU_TEST(TestHttpExchangeLimits)
#include "test_http_exchange_limits.moc"
