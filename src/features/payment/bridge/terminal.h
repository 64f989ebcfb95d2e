#pragma once
// The TCP link to the card terminal. Frames go out through messageSend,
// whose count is positive only once the whole frame was written and handed
// to the system (flushed); frames come in through TerminalFrameReader, every
// complete one at each read. A ping is answered with a pong at once,
// "properties" goes nowhere, every other message goes to the message
// callback. A write that fails reconnects once and resends; nothing else
// reconnects on its own (a closed or reset link is reported and stays until
// the owner reconnects). Closing the link first hands on the messages that
// had already arrived on it.
//
// connect/disconnect hide QObject's overloads of the same names: inside
// this class QObject's are always called qualified.

#include "features/payment/bridge/payex_error.h"
#include "features/payment/bridge/payex_message.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>

#include <functional>
#include <memory>

class IcmpHeartbeat;
class TerminalFrameReader;

class Terminal final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY(Terminal)
public:
    static constexpr int kConnectTimeoutMs = 5000;
    // How long a written frame may take to leave before the write counts
    // as failed.
    static constexpr int kFlushTimeoutMs = 5000;

    using MessageCallback = std::function<void(const PayexMessage &)>;

    Terminal(QString address, int port, MessageCallback onMessage, PayExErrorHandler onError,
        PayExHeartbeatHandler onHeartbeatFailure, QObject *parent = nullptr);
    ~Terminal() override;

    // Throws PayExTerminalConnectionFailedException.
    QCoro::Task<void> connect();
    // Never fails.
    QCoro::Task<void> disconnect();
    // The bytes written, 0 or less when the frame did not reach the
    // terminal, -1 without a socket. A message the frame format cannot carry
    // and a failed reconnect are thrown to the caller.
    QCoro::Task<qint64> messageSend(PayexMessage message);
    void messageReceived(const PayexMessage &message);
    void startHeartbeat();

    bool hasSocket() const { return m_socket != nullptr; }

Q_SIGNALS:
    // A reconnect after a failed write ended, well or not.
    void reconnectEnded();
    // A connect succeeded: frames can be written again.
    void linkOpened();

private:
    QCoro::Task<qint64> writeFrame(QByteArray frame);
    QCoro::Task<void> sendPong();
    void readFrames();
    void dropSocket(bool readFirst);
    void raise(const PayExError &error) const;

    QString m_address;
    int m_port = 0;
    MessageCallback m_onMessage;
    PayExErrorHandler m_onError;
    PayExHeartbeatHandler m_onHeartbeatFailure;
    QPointer<QTcpSocket> m_socket;
    std::unique_ptr<TerminalFrameReader> m_reader;
    IcmpHeartbeat *m_heartbeat = nullptr;
    // While a failed write reconnects there is no socket; frames written
    // meanwhile wait for the new one instead of counting as undeliverable.
    bool m_reconnecting = false;
};
