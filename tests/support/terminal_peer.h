#pragma once
// The card terminal's side of the bridge for tests: a TCP server on
// 127.0.0.1 that reads the bridge's frames (decimal length, line feed, JSON
// text) and writes frames the way a terminal does (the same, then a line
// feed), whole, several merged into one write, split into pieces written
// one after another with a pause, or cut off by a dropped connection.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class TerminalPeer final : public QObject {
    Q_OBJECT
public:
    explicit TerminalPeer(QObject *parent = nullptr);

    quint16 port() const { return m_port; }
    bool isConnected() const
    {
        return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
    }
    int connections() const { return m_connections; }

    // The JSON texts of the frames the bridge wrote, and every byte it wrote.
    const QList<QByteArray> &received() const { return m_received; }
    const QByteArray &rawReceived() const { return m_raw; }
    void clearReceived()
    {
        m_received.clear();
        m_raw.clear();
    }

    // A frame as the terminal writes it: length, line feed, text, line feed.
    static QByteArray frame(const QByteArray &json);
    static QByteArray message(const QByteArray &type, int version = 1);

    // One write of these bytes.
    void send(const QByteArray &bytes);
    // The bytes cut into `pieces` writes, each after the bridge had the
    // time of pauseMs to read the one before.
    void sendInPieces(const QByteArray &bytes, int pieces, int pauseMs = 30);
    // Closes the connection at once (a terminal switched off), after
    // reading what had already arrived.
    void dropConnection();
    // Refuses connections until resumeListening (on the same port).
    void stopListening() { m_server.close(); }
    bool resumeListening() { return m_server.listen(QHostAddress::LocalHost, m_port); }

Q_SIGNALS:
    void frameReceived(const QByteArray &json);

private:
    void readBridge();
    void readFrom(QTcpSocket *socket);

    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_buffer;
    QByteArray m_raw;
    QList<QByteArray> m_received;
    int m_connections = 0;
    quint16 m_port = 0;
};
