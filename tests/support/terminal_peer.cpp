/*
 * Plays the terminal's end of the link on a loopback port, for one bridge connection at a time.
 * Whatever arrives passes through readFrom, which logs it raw and cuts whole frames off the front
 * of a buffer, where an unfinished frame waits for the next read. Connections and reads are
 * noticed by this thread's event loop, so a test has to let it run.
 */
#include "terminal_peer.h"

#include <QEventLoop>
#include <QTimer>

TerminalPeer::TerminalPeer(QObject *parent)
    : QObject(parent)
{
    // Port 0 lets the system pick a free port; it is kept in m_port so that resumeListening can
    // ask for the same one.
    m_server.listen(QHostAddress::LocalHost, 0);
    m_port = m_server.serverPort();
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *next = m_server.nextPendingConnection()) {
            // The bridge holds one connection; a new one replaces the old,
            // whose last frames are read first.
            if (m_socket) {
                readFrom(m_socket);
                m_socket->deleteLater();
            }
            m_socket = next;
            // Half a frame from the old connection would otherwise be read as the start of the new
            // one's first length line.
            m_buffer.clear();
            ++m_connections;
            connect(next, &QTcpSocket::readyRead, this, &TerminalPeer::readBridge);
        }
    });
}

QByteArray TerminalPeer::frame(const QByteArray &json)
{
    // The length counts the text alone, not the closing line feed: {} goes out as 2, line feed,
    // {}, line feed.
    return QByteArray::number(json.size()) + '\n' + json + '\n';
}

QByteArray TerminalPeer::message(const QByteArray &type, int version)
{
    return R"({"message_type":")" + type + R"(","version":)" + QByteArray::number(version)
        + R"(,"data":null,"receipt":null,"receipt_strings":null})";
}

void TerminalPeer::send(const QByteArray &bytes)
{
    if (m_socket) {
        m_socket->write(bytes);
        m_socket->flush();
    }
}

void TerminalPeer::sendInPieces(const QByteArray &bytes, int pieces, int pauseMs)
{
    const qsizetype size = bytes.size();
    for (int i = 0; i < pieces; ++i) {
        // Integer bounds that cover every byte once: 10 bytes in 3 pieces give 0-3, 3-6 and 6-10.
        // With more pieces than bytes, the empty ones are skipped.
        const qsizetype from = size * i / pieces;
        const qsizetype to = size * (i + 1) / pieces;
        if (to > from)
            send(bytes.mid(from, to - from));
        if (i + 1 < pieces) {
            // A nested loop instead of a sleep, so that objects on this thread go on working
            // during the pause.
            QEventLoop loop;
            QTimer::singleShot(pauseMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
}

void TerminalPeer::dropConnection()
{
    if (m_socket) {
        // What the bridge wrote before the drop had reached the terminal.
        readFrom(m_socket);
        m_socket->abort();
        m_socket->deleteLater();
    }
    m_socket = nullptr;
}

void TerminalPeer::readBridge()
{
    // A replaced socket lives on until its deleteLater runs; its late signals must not feed the
    // new connection's buffer.
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (socket && socket == m_socket)
        readFrom(socket);
}

void TerminalPeer::readFrom(QTcpSocket *socket)
{
    // Bytes the system holds that no read event has announced yet count as
    // arrived (a poll, not a wait).
    if (socket->state() == QAbstractSocket::ConnectedState)
        socket->waitForReadyRead(0);
    const QByteArray bytes = socket->readAll();
    m_raw += bytes;
    m_buffer += bytes;
    for (;;) {
        const qsizetype lineFeed = m_buffer.indexOf('\n');
        if (lineFeed < 0)
            return;
        const qsizetype length = m_buffer.left(lineFeed).trimmed().toLongLong();
        // Holding "2\n{}5\n{", the first pass takes {} and removes 4 bytes; the second finds 1
        // byte of 5 and waits.
        if (m_buffer.size() - lineFeed - 1 < length)
            return;
        const QByteArray json = m_buffer.mid(lineFeed + 1, length);
        m_buffer.remove(0, lineFeed + 1 + length);
        m_received << json;
        Q_EMIT frameReceived(json);
    }
}
