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
#include "test_registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>

using testing::ManualExchangeClock;
using testing::Running;

namespace {

enum class Body {
    endlessChunked, // chunk after chunk, never the last
    endlessUnannounced, // no length, so up to the close, which never comes
    trickled, // a byte each time the test releases one
};

// An HTTP server on loopback that answers every request with a body of one
// shape. It runs in a thread of its own, so that it writes as fast as the
// connection takes bytes, whatever the test's thread is doing.
class RawAnswerServer {
public:
    explicit RawAnswerServer(Body body, QByteArray contentType = "application/json")
        : m_worker(new Worker(body, std::move(contentType), m_counts))
    {
        m_worker->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_thread.start();
        QMetaObject::invokeMethod(m_worker, &Worker::listen, Qt::BlockingQueuedConnection);
    }
    ~RawAnswerServer()
    {
        m_thread.quit();
        m_thread.wait();
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/v2/answer").arg(m_counts.port.load()));
    }
    // The bytes the connections took from the server: all the client may
    // have read, and what the kernel holds for it unread.
    qint64 taken() const { return m_counts.taken.load(); }
    int requests() const { return m_counts.requests.load(); }
    bool clientLeft() const { return m_counts.left.load(); }
    // Sends one more byte of a trickled body.
    void release() { QMetaObject::invokeMethod(m_worker, &Worker::trickle); }

private:
    struct Counts {
        std::atomic<quint16> port { 0 };
        std::atomic<qint64> taken { 0 };
        std::atomic<int> requests { 0 };
        std::atomic<bool> left { false };
    };

    class Worker final : public QObject {
    public:
        Worker(Body body, QByteArray contentType, Counts &counts)
            : m_body(body)
            , m_contentType(std::move(contentType))
            , m_counts(counts)
        {
        }
        void listen()
        {
            m_server = new QTcpServer(this);
            m_server->listen(QHostAddress::LocalHost);
            m_counts.port = m_server->serverPort();
            connect(m_server, &QTcpServer::newConnection, this, [this] {
                while (QTcpSocket *socket = m_server->nextPendingConnection())
                    serve(socket);
            });
        }
        void trickle()
        {
            if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
                m_socket->write("x");
        }

    private:
        void serve(QTcpSocket *socket)
        {
            socket->setParent(this);
            m_socket = socket;
            // A small send buffer, so that what the server's kernel holds
            // adds little to what the count says the client took.
            socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 64 * 1024);
            struct Request {
                QByteArray head;
                bool answered = false;
            };
            auto request = std::make_shared<Request>();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                // The rest of the request (an upload's body) is read and let go.
                const QByteArray bytes = socket->readAll();
                if (request->answered)
                    return;
                request->head += bytes;
                if (!request->head.contains("\r\n\r\n"))
                    return;
                request->answered = true;
                ++m_counts.requests;
                QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: " + m_contentType + "\r\n";
                if (m_body == Body::endlessChunked)
                    head += "Transfer-Encoding: chunked\r\n";
                else if (m_body == Body::endlessUnannounced)
                    head += "Connection: close\r\n";
                else
                    head += "Content-Length: 1000000\r\n";
                socket->write(head + "\r\n");
                writeMore(socket);
            });
            connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket](qint64 bytes) {
                m_counts.taken += bytes;
                writeMore(socket);
            });
            connect(socket, &QTcpSocket::disconnected, socket, [this] { m_counts.left = true; });
        }
        void writeMore(QTcpSocket *socket)
        {
            if (m_body == Body::trickled)
                return;
            static const QByteArray piece(64 * 1024, 'x');
            static const QByteArray chunk
                = QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
            const QByteArray &next = m_body == Body::endlessChunked ? chunk : piece;
            while (socket->bytesToWrite() < 4 * next.size()
                && socket->state() == QAbstractSocket::ConnectedState)
                socket->write(next);
        }

        Body m_body;
        QByteArray m_contentType;
        Counts &m_counts;
        QTcpServer *m_server = nullptr;
        QTcpSocket *m_socket = nullptr;
    };

    Counts m_counts;
    QThread m_thread;
    Worker *m_worker;
};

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

// The most the client's kernel may hold of an answer that the client has
// not read: the ceiling of its receive window, a machine setting.
qint64 receiveWindowCeiling()
{
    QFile settings(QStringLiteral("/proc/sys/net/ipv4/tcp_rmem"));
    if (!settings.open(QIODevice::ReadOnly))
        return 64LL * 1024 * 1024;
    const QList<QByteArray> fields = settings.readAll().simplified().split(' ');
    return fields.size() == 3 ? fields.at(2).toLongLong() : 64LL * 1024 * 1024;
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

Q_DECLARE_METATYPE(Body)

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
        // The client reads its bound and a read-ahead or two past it (Qt's
        // and its own); besides, only what the kernels hold for it was taken
        // from the server.
        const qint64 readAhead = HttpClientWithMiddleware::kAnswerReadAheadBytes;
        const qint64 kernels = receiveWindowCeiling() + 1024 * 1024;
        QVERIFY2(server.taken() > limit && server.taken() <= limit + 2 * readAhead + kernels,
            qPrintable(QStringLiteral("the server gave %1 for a bound of %2")
                           .arg(server.taken())
                           .arg(limit)));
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
