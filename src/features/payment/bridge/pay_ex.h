#pragma once
// The card-terminal bridge as the rest of the client holds it: one Terminal
// and one MessageQueue built from a PayExConfig. Queue messages go to the
// terminal; terminal messages (but pings and property reports) go to the
// backend's card-terminal callback, and the backend's answer, when it has a
// message type, goes back to the terminal with its type and version only.
// The terminal is always connected before the queue.
//
// A backend answer that comes while the terminal is not connected (the
// owner rebuilding the bridge, a failed write replacing the link) is kept,
// in order, and written as soon as the terminal is connected again. What is
// kept is bounded by count and age: a reply pushed out by newer ones, one
// too old to mean anything to the terminal, one whose write on a connected
// link fails, and one still kept when the bridge goes away is reported as a
// fatal error, never dropped without a word.

#include "features/payment/bridge/payex_config.h"
#include "features/payment/bridge/payex_error.h"
#include "features/payment/bridge/payex_message.h"

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QQueue>

class CoreApiBase;
class MessageQueue;
class Terminal;

// How many backend replies are kept for the terminal while it is not
// connected, and for how long.
struct PayExReplyLimits {
    int count = 64;
    int lifetimeMs = 30000;
};

// How a terminal message whose callback got no answer (no backend, a lost
// connection, a gateway's 502 to 504) is sent again: the backend may never
// have had it, and a card result it never hears of leaves a card charged
// for an order that still shows as unpaid. The pause doubles from the first
// to the longest; past the last chance the message is reported as a fatal
// error. The backend takes a result it already holds again unchanged.
struct PayExCallbackResends {
    int firstPauseMs = 1000;
    int longestPauseMs = 15000;
    int lastChanceMs = 10 * 60 * 1000;
};

class PayEx final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY(PayEx)
public:
    PayEx(CoreApiBase &api, PayExErrorHandler onError, PayExHeartbeatHandler onHeartbeatFailure,
        PayExConfig config, PayExReplyLimits replyLimits = {}, PayExCallbackResends resends = {},
        QObject *parent = nullptr);
    ~PayEx() override;

    // Throws PayExTerminalConnectionFailedException or
    // PayExMessageQueCreateFailedException; the queue is not tried when the
    // terminal fails.
    QCoro::Task<void> connect();
    // Never fails.
    QCoro::Task<void> disconnect();
    QCoro::Task<void> reconnection();
    // Relays one terminal message to the backend. A failure is reported as a
    // warning and nothing is sent to the terminal; one without an answer is
    // sent again (PayExCallbackResends) until the backend answers.
    QCoro::Task<void> callback(PayexMessage message);

    // Backend replies kept until the terminal is connected again.
    int pendingReplies() const { return int(m_pendingReplies.size()); }
    // Terminal messages waiting to be sent to the backend again.
    int callbacksToResend() const { return int(m_resends.size()); }

    const PayExConfig &config() const { return m_config; }
    Terminal &terminal() const { return *m_terminal; }
    MessageQueue &messageQueue() const { return *m_queue; }

private:
    struct PendingReply {
        PayexMessage message;
        QDeadlineTimer expiry;
    };
    void keepReply(PayexMessage reply);
    QCoro::Task<void> writeReplies();
    void replyNotWritten(const PayexMessage &reply, const QString &why) const;
    QCoro::Task<void> relay(PayexMessage message, QDeadlineTimer lastChance, int pauseMs);
    void resendLater(PayexMessage message, QDeadlineTimer lastChance, int pauseMs);
    void callbackNotRelayed(const PayexMessage &message, const QString &why) const;

    CoreApiBase &m_api;
    PayExErrorHandler m_onError;
    PayExConfig m_config;
    Terminal *m_terminal = nullptr;
    MessageQueue *m_queue = nullptr;
    PayExReplyLimits m_replyLimits;
    QQueue<PendingReply> m_pendingReplies;
    bool m_writingReplies = false;
    PayExCallbackResends m_resendPace;
    QHash<quint64, PayexMessage> m_resends;
    quint64 m_lastResend = 0;
};
