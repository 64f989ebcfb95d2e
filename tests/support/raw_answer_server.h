#pragma once

// An HTTP server on loopback of the test's own, for the bounds an exchange
// must keep whatever the far end sends.

#include <QFile>
#include <QMetaType>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <memory>

namespace testing {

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
        // The sockets go while the worker is whole: a socket closing says
        // so to the counts through the worker.
        ~Worker() override { qDeleteAll(findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly)); }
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

// The most the client's kernel may hold of an answer that the client has
// not read: the ceiling of its receive window, a machine setting.
inline qint64 receiveWindowCeiling()
{
    QFile settings(QStringLiteral("/proc/sys/net/ipv4/tcp_rmem"));
    if (!settings.open(QIODevice::ReadOnly))
        return 64LL * 1024 * 1024;
    const QList<QByteArray> fields = settings.readAll().simplified().split(' ');
    return fields.size() == 3 ? fields.at(2).toLongLong() : 64LL * 1024 * 1024;
}

// Empty when the server gave a client bounded at `limit` more than the
// bound (the client read up to it) and little more: a read-ahead or two past
// it (Qt's and the client's own) and what the kernels hold for it unread.
// Otherwise says what it gave.
inline QString takenPastItsBound(const RawAnswerServer &server, qint64 limit, qint64 readAhead)
{
    const qint64 kernels = receiveWindowCeiling() + 1024 * 1024;
    if (server.taken() > limit && server.taken() <= limit + 2 * readAhead + kernels)
        return {};
    return QStringLiteral("the server gave %1 for a bound of %2").arg(server.taken()).arg(limit);
}

} // namespace testing

Q_DECLARE_METATYPE(testing::Body)
