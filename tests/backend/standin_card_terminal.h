#pragma once
// The running stand-in's two ends of a card payment at the PayEx till, as
// the backend and a terminal on the store network do them:
// - the command queue: each new card payment goes to the broker queue the
//   till's settings name, with a queue of its own for the bridge's
//   acknowledgements, as the backend publishes its terminal commands;
// - the demo terminal: it takes the bridge's connection on the till's
//   terminal port and answers each "transaction" command with its
//   "transaction_result" (approved, denied, cancelled or failed, as it was
//   told), a little later, as a customer at a terminal takes a moment.
// The running program uses both; the bridge's tests use their own broker
// client and terminal peer, and these where the program's own are meant.

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <memory>

struct amqp_connection_state_t_;

namespace standin {

class TerminalCommandQueue {
public:
    TerminalCommandQueue() = default;
    ~TerminalCommandQueue();
    TerminalCommandQueue(const TerminalCommandQueue &) = delete;
    TerminalCommandQueue &operator=(const TerminalCommandQueue &) = delete;

    // amqp://user:password@host:port/vhost, the queue the bridge reads.
    bool open(const QUrl &broker, const QByteArray &queue, QString *why);
    // Publishes one command; a lost connection is opened again once.
    bool publish(const QByteArray &command, QString *why);

private:
    bool connectOnce(QString *why);
    void close();

    QUrl m_broker;
    QByteArray m_queue;
    QByteArray m_replies;
    qint64 m_serial = 0;
    amqp_connection_state_t_ *m_connection = nullptr;
};

class DemoTerminal : public QObject {
    Q_OBJECT
public:
    // responseCode: "00" approved, "05" denied, "17" cancelled, else failed.
    DemoTerminal(
        QByteArray responseCode, QString text, int answerAfterMs, QObject *parent = nullptr);
    bool listen(quint16 port) { return m_server.listen(QHostAddress::LocalHost, port); }
    quint16 port() const { return m_server.serverPort(); }

private:
    void read(QTcpSocket *bridge);

    QTcpServer m_server;
    QByteArray m_responseCode;
    QString m_text;
    int m_answerAfterMs = 0;
};

} // namespace standin
