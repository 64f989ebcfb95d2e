#pragma once
// The consumer of the card-terminal command queue on an AMQP 0-9-1 broker
// (rabbitmq-c, driven from the event loop by a QSocketNotifier on its
// socket; no thread). Each message is written to the terminal and answered
// on its reply-to address, with its correlation id, with "ok" once the
// whole frame left for the terminal, or "unable to relay message to
// terminal" when the terminal is not there.
//
// A message is a payment command, so none may be lost or carried out twice:
// - messages are consumed with manual acknowledgement, acknowledged only
//   after their answer was published; one whose handling is cut off (the
//   broker connection drops, the terminal cannot be reached again after a
//   failed write) stays unacknowledged, and the broker delivers it again;
// - a message delivered again that was already written to the terminal in
//   this run (known by its message id, else its correlation id) is not
//   written again: its earlier answer is published again;
// - a message that can never be relayed (no reply-to, not a message, not
//   encodable for the terminal) is rejected without requeueing; one larger
//   than kMaxMessageBytes is answered "unable to relay message to terminal"
//   and rejected the same way;
// - the broker hands over kPrefetch message at a time, and each is relayed
//   as it is read.
// Connecting blocks the event loop for at most kTimeoutSeconds per step
// (rabbitmq-c's handshake and RPCs are synchronous).

#include "features/payment/bridge/payex_error.h"

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QSet>
#include <QString>

class QSocketNotifier;
class Terminal;
struct amqp_connection_state_t_;

class MessageQueue final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY(MessageQueue)
public:
    static constexpr int kTimeoutSeconds = 5;
    // Ids of relayed messages remembered, oldest forgotten first.
    static constexpr int kRememberedIds = 100000;
    // Deliveries the broker hands over before the last one is settled: one,
    // so a queue full of messages is taken one at a time, never all at once.
    static constexpr int kPrefetch = 1;
    // The largest message relayed; no terminal command comes near it (the
    // terminal link's own line bound). A larger one is answered "unable to
    // relay message to terminal" and rejected without requeueing.
    static constexpr qsizetype kMaxMessageBytes = 1 << 20;

    struct Settings {
        QString host;
        int port = 5671;
        QString virtualHost;
        QString userName;
        QString password;
        QString queueName = QStringLiteral("payex-messages");
        bool tls = true;
        QString caCertificates; // empty: the TLS library's default trust store
    };

    MessageQueue(Settings settings, PayExErrorHandler onError, QObject *parent = nullptr);
    ~MessageQueue() override;

    void setTerminal(Terminal *terminal) { m_terminal = terminal; }
    // Throws PayExMessageQueCreateFailedException.
    QCoro::Task<void> connect();
    // Never fails. Unacknowledged messages go back to the queue.
    QCoro::Task<void> disconnect();
    // Decodes a body and writes it to the terminal: the count of
    // Terminal::messageSend. Throws when the body is not a message or cannot
    // be written at all.
    QCoro::Task<qint64> messageReceived(QByteArray body);

    bool isConnected() const { return m_connection != nullptr; }

private:
    struct Delivery {
        quint64 tag = 0;
        quint64 generation = 0;
        QByteArray body;
        QByteArray replyTo;
        QByteArray correlationId;
        QByteArray messageId;
    };
    enum class Settle { ack, reject };

    void readBroker();
    QCoro::Task<void> relay(Delivery delivery);
    // Publishes the answer, then settles the delivery (acknowledged, or
    // rejected for a message refused with its answer).
    void answer(const Delivery &delivery, const QByteArray &text, Settle then = Settle::ack);
    void settle(const Delivery &delivery, Settle how);
    void remember(const QByteArray &key, const QByteArray &answer);
    void consumerFailed(const QString &why);
    void closeConnection(bool politely);
    void raise(const PayExError &error) const;

    Settings m_settings;
    PayExErrorHandler m_onError;
    Terminal *m_terminal = nullptr; // owned with this queue by PayEx
    amqp_connection_state_t_ *m_connection = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    // By hand: not a state holder; a delivery is answered only on the connection it came on.
    quint64 m_generation = 0;
    QHash<QByteArray, QByteArray> m_answered;
    QQueue<QByteArray> m_answeredOrder;
    QSet<QByteArray> m_inFlight;
    QHash<QByteArray, QList<Delivery>> m_waiting;
};
