#pragma once
// The card-terminal bridge as the rest of the client holds it: one Terminal
// and one MessageQueue built from a PayExConfig. Queue messages go to the
// terminal; terminal messages (but pings and property reports) go to the
// backend's card-terminal callback, and the backend's answer, when it has a
// message type, goes back to the terminal with its type and version only.
// The terminal is always connected before the queue.

#include "features/payment/bridge/payex_config.h"
#include "features/payment/bridge/payex_error.h"
#include "features/payment/bridge/payex_message.h"

#include <QCoroTask>
#include <QObject>

class CoreApiBase;
class MessageQueue;
class Terminal;

class PayEx final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY(PayEx)
public:
    PayEx(CoreApiBase &api, PayExErrorHandler onError, PayExHeartbeatHandler onHeartbeatFailure,
        PayExConfig config, QObject *parent = nullptr);
    ~PayEx() override;

    // Throws PayExTerminalConnectionFailedException or
    // PayExMessageQueCreateFailedException; the queue is not tried when the
    // terminal fails.
    QCoro::Task<void> connect();
    // Never fails.
    QCoro::Task<void> disconnect();
    QCoro::Task<void> reconnection();
    // Relays one terminal message to the backend. A failure is reported as a
    // warning and nothing is sent to the terminal.
    QCoro::Task<void> callback(PayexMessage message);

    const PayExConfig &config() const { return m_config; }
    Terminal &terminal() const { return *m_terminal; }
    MessageQueue &messageQueue() const { return *m_queue; }

private:
    CoreApiBase &m_api;
    PayExErrorHandler m_onError;
    PayExConfig m_config;
    Terminal *m_terminal = nullptr;
    MessageQueue *m_queue = nullptr;
};
