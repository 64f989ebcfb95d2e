#pragma once
// The tests' own client of the private RabbitMQ node (tests/support/
// rabbitmq_node.sh, started once per ctest run by the "rabbitmq" fixture):
// publishes commands as the backend does, with a reply-to queue, a
// correlation id and a message id, and reads the answers. Every call is a
// synchronous round trip to the broker, which needs nothing of the test's
// event loop.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct amqp_connection_state_t_;

class TestBroker {
public:
    struct Answer {
        QByteArray body;
        QByteArray correlationId;
    };

    // The node's AMQP port, from the fixture's state folder; none when the
    // fixture did not run.
    static std::optional<quint16> nodePort();
    // The node's AMQP-over-TLS port, and the file of the certificate
    // authority made for this run that signed its certificate (for
    // "localhost" only); none or empty when the fixture did not run.
    static std::optional<quint16> nodeTlsPort();
    static QString nodeCaFile();
    static QString nodeUrl(const QString &user = QStringLiteral("guest"),
        const QString &password = QStringLiteral("guest"));

    TestBroker() = default;
    ~TestBroker();
    TestBroker(const TestBroker &) = delete;
    TestBroker &operator=(const TestBroker &) = delete;

    // Connects as guest to the virtual host "/"; false and why() on failure.
    // Opened again (a fixture reused by every row), it closes the
    // connection it held first.
    bool open(quint16 port);
    QString why() const { return m_why; }

    // Empties the queue the bridge reads (declared as the bridge declares it),
    // once no consumer is left on it: a bridge destroyed without a polite
    // close is dropped by the broker a little later, and until then the
    // broker still hands it commands (given back to the queue as it goes).
    void resetCommandQueue();
    // A fresh exclusive queue for answers; its name.
    QByteArray replyQueue();
    void publish(const QByteArray &body, const QByteArray &replyTo, const QByteArray &correlationId,
        const QByteArray &messageId = {});
    // The next answer waiting in the queue, if any.
    std::optional<Answer> take(const QByteArray &queue);
    QList<Answer> takeAll(const QByteArray &queue);
    // Messages ready in the command queue (not delivered to a consumer).
    int readyCommands();
    // Consumers on the command queue.
    int commandConsumers();

    static constexpr const char *kCommandQueue = "payex-messages";

private:
    void close();
    bool check(const char *what);

    amqp_connection_state_t_ *m_connection = nullptr;
    QString m_why;
};
