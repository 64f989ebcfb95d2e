/*
 * Relays loopback TCP connections to a server port on a thread of its own, so that a test can hold
 * back what clients send or break the connections off. Client bytes pass through a buffer per link
 * and go on once the hold is off and the server side is connected; server bytes go straight back,
 * hold or not. Holding and cutting run on the relay's thread and block the caller until done, so
 * calling them from that thread would deadlock.
 */
#include "tcp_link_cutter.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class TcpLinkCutter::Relay final : public QObject {
public:
    Relay(quint16 serverPort, std::atomic<qsizetype> &held)
        : m_serverPort(serverPort)
        , m_heldTotal(held)
    {
    }
    ~Relay() override { cut(); }

    quint16 listen()
    {
        m_server = new QTcpServer(this);
        m_server->listen(QHostAddress::LocalHost, 0);
        QObject::connect(m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = m_server->nextPendingConnection())
                link(client);
        });
        return m_server->serverPort();
    }

    // Lifting the hold has to flush here, since a client that has gone quiet raises no further
    // readyRead to do it.
    void hold(bool hold)
    {
        m_hold = hold;
        if (!hold) {
            for (Link *link : std::as_const(m_links))
                flush(*link);
        }
    }

    void cut()
    {
        for (Link *link : std::as_const(m_links)) {
            for (QTcpSocket *socket : { link->client.data(), link->server.data() }) {
                if (socket) {
                    // Detached first: abort() can emit disconnected at once, and the handlers use
                    // the raw link that is deleted below.
                    socket->disconnect(this);
                    socket->abort();
                    socket->deleteLater();
                }
            }
            delete link;
        }
        m_links.clear();
        m_heldTotal = 0;
    }

private:
    struct Link {
        QPointer<QTcpSocket> client;
        QPointer<QTcpSocket> server;
        QByteArray held;
    };

    void link(QTcpSocket *client)
    {
        auto *link = new Link;
        link->client = client;
        link->server = new QTcpSocket(this);
        m_links << link;
        QTcpSocket *server = link->server;
        server->connectToHost(QHostAddress::LocalHost, m_serverPort);
        QObject::connect(client, &QTcpSocket::readyRead, this, [this, link] {
            const QByteArray bytes = link->client->readAll();
            // Buffered even without a hold, as the server side may still be connecting; its
            // connected handler then sends the bytes.
            link->held += bytes;
            m_heldTotal += bytes.size();
            if (!m_hold)
                flush(*link);
        });
        QObject::connect(server, &QTcpSocket::connected, this, [this, link] {
            if (!m_hold)
                flush(*link);
        });
        QObject::connect(server, &QTcpSocket::readyRead, this, [link] {
            if (link->client)
                link->client->write(link->server->readAll());
        });
        QObject::connect(client, &QTcpSocket::disconnected, this, [link] {
            if (link->server)
                link->server->disconnectFromHost();
        });
        QObject::connect(server, &QTcpSocket::disconnected, this, [link] {
            if (link->client)
                link->client->disconnectFromHost();
        });
    }

    // Does nothing until the server side is connected, so the bytes stay held. With 300 bytes
    // held, a flush takes 300 off the total shared by all links and empties this link's buffer.
    void flush(Link &link)
    {
        if (link.server && link.server->state() == QAbstractSocket::ConnectedState
            && !link.held.isEmpty()) {
            m_heldTotal -= link.held.size();
            link.server->write(link.held);
            link.held.clear();
        }
    }

    quint16 m_serverPort;
    std::atomic<qsizetype> &m_heldTotal;
    QTcpServer *m_server = nullptr;
    QList<Link *> m_links;
    bool m_hold = false;
};

TcpLinkCutter::TcpLinkCutter(quint16 serverPort)
{
    m_relay = new Relay(serverPort, m_held);
    m_relay->moveToThread(&m_thread);
    m_thread.start();
    // Blocks until the relay listens, so m_port is set by the time the constructor returns.
    QMetaObject::invokeMethod(
        m_relay, [this] { m_port = m_relay->listen(); }, Qt::BlockingQueuedConnection);
}

TcpLinkCutter::~TcpLinkCutter()
{
    cut();
    // Deleted on its own thread as that thread ends.
    m_relay->deleteLater();
    m_thread.quit();
    m_thread.wait();
}

void TcpLinkCutter::holdClientBytes(bool hold)
{
    QMetaObject::invokeMethod(
        m_relay, [this, hold] { m_relay->hold(hold); }, Qt::BlockingQueuedConnection);
}

void TcpLinkCutter::cut()
{
    QMetaObject::invokeMethod(
        m_relay, [this] { m_relay->cut(); }, Qt::BlockingQueuedConnection);
}
