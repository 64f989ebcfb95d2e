#include "features/payment/bridge/pay_ex.h"

#include "api/core_api_base.h"
#include "data/repository/handle_exception.h"
#include "data/support/flows/start_flow.h"
#include "features/payment/bridge/message_queue.h"
#include "features/payment/bridge/terminal.h"
#include "wire/sales/payex_callback_schemas.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace {

MessageQueue::Settings queueSettings(const PayExConfig &config)
{
    MessageQueue::Settings settings;
    settings.host = config.brokerHost;
    settings.port = config.brokerPort;
    settings.virtualHost = config.brokerVirtualHost;
    settings.userName = config.brokerUserName;
    settings.password = config.brokerPassword;
    settings.queueName = config.queueName;
    settings.tls = config.brokerTls;
    settings.caCertificates = config.brokerCaCertificates;
    return settings;
}

} // namespace

PayEx::PayEx(CoreApiBase &api, PayExErrorHandler onError, PayExHeartbeatHandler onHeartbeatFailure,
    PayExConfig config, PayExReplyLimits replyLimits, PayExCallbackResends resends, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_onError(std::move(onError))
    , m_config(std::move(config))
    , m_replyLimits(replyLimits)
    , m_resendPace(resends)
{
    m_queue = new MessageQueue(queueSettings(m_config), m_onError, this);
    m_terminal = new Terminal(
        m_config.terminalAddress, m_config.terminalPort,
        [this](const PayexMessage &message) { startFlow(this, callback(message)); }, m_onError,
        std::move(onHeartbeatFailure), this);
    QObject::connect(
        m_terminal, &Terminal::linkOpened, this, [this] { startFlow(this, writeReplies()); });
}

PayEx::~PayEx()
{
    while (!m_pendingReplies.isEmpty())
        replyNotWritten(m_pendingReplies.dequeue().message,
            QStringLiteral("the bridge closed before the terminal was connected again"));
    for (const PayexMessage &message : std::as_const(m_resends))
        callbackNotRelayed(
            message, QStringLiteral("the bridge closed before the backend answered"));
}

QCoro::Task<void> PayEx::connect()
{
    m_queue->setTerminal(m_terminal);
    QPointer<PayEx> self(this);
    co_await m_terminal->connect();
    if (!self)
        co_return;
    co_await m_queue->connect();
}

QCoro::Task<void> PayEx::disconnect()
{
    QPointer<PayEx> self(this);
    co_await m_terminal->disconnect();
    if (!self)
        co_return;
    co_await m_queue->disconnect();
}

QCoro::Task<void> PayEx::reconnection()
{
    QPointer<PayEx> self(this);
    co_await disconnect();
    if (!self)
        co_return;
    co_await connect();
}

QCoro::Task<void> PayEx::callback(PayexMessage message)
{
    co_await relay(
        std::move(message), QDeadlineTimer(m_resendPace.lastChanceMs), m_resendPace.firstPauseMs);
}

QCoro::Task<void> PayEx::relay(PayexMessage message, QDeadlineTimer lastChance, int pauseMs)
{
    // A top-level flow started by a terminal read or a resend: nothing may
    // leave it.
    QPointer<PayEx> self(this);
    std::exception_ptr failure;
    try {
        const wire::PayexCallbackSchema request
            = wire::PayexCallbackSchema::fromJson(message.toJson().toQJsonValue().toObject());
        const wire::PayexCallbackResponse answer
            = co_await m_api.callbackPayex(request, m_config.tenantUid);
        if (!self || answer.message_type.isEmpty())
            co_return;
        PayexMessage reply;
        reply.messageType = answer.message_type;
        reply.version = answer.version;
        keepReply(std::move(reply));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (isUnansweredFailure(failure)) {
        if (!lastChance.hasExpired()) {
            resendLater(std::move(message), lastChance, pauseMs);
            co_return;
        }
        callbackNotRelayed(
            message, QStringLiteral("no answer within %1 ms").arg(m_resendPace.lastChanceMs));
        co_return;
    }
    if (!m_onError)
        co_return;
    try {
        std::rethrow_exception(failure);
    } catch (const PayExConnectException &error) {
        m_onError(makePayExError(
            PayExErrorType::warning, payex_errors::relayToBackendFailed, error.error().toString()));
    } catch (const std::exception &error) {
        m_onError(makePayExError(PayExErrorType::warning, payex_errors::relayToBackendFailed,
            maskCardData(QString::fromUtf8(error.what())), true));
    } catch (...) {
        m_onError(makePayExError(
            PayExErrorType::warning, payex_errors::relayToBackendFailed, std::nullopt, true));
    }
}

void PayEx::resendLater(PayexMessage message, QDeadlineTimer lastChance, int pauseMs)
{
    const quint64 id = ++m_lastResend;
    m_resends.insert(id, std::move(message));
    const int nextPauseMs = std::min(pauseMs * 2, std::max(pauseMs, m_resendPace.longestPauseMs));
    QTimer::singleShot(pauseMs, this, [this, id, lastChance, nextPauseMs] {
        startFlow(this, relay(m_resends.take(id), lastChance, nextPauseMs));
    });
}

void PayEx::callbackNotRelayed(const PayexMessage &message, const QString &why) const
{
    if (m_onError)
        m_onError(makePayExError(PayExErrorType::fatal, payex_errors::relayToBackendFailed,
            why + QStringLiteral(": ") + message.maskedText()));
}

void PayEx::keepReply(PayexMessage reply)
{
    m_pendingReplies.enqueue({ std::move(reply), QDeadlineTimer(m_replyLimits.lifetimeMs) });
    while (m_pendingReplies.size() > std::max(1, m_replyLimits.count))
        replyNotWritten(m_pendingReplies.dequeue().message,
            QStringLiteral("more replies came while the terminal was not connected"));
    startFlow(this, writeReplies());
}

QCoro::Task<void> PayEx::writeReplies()
{
    // One writer at a time keeps the replies in the order they came; a
    // top-level flow (started by a reply or a new link): nothing may leave
    // it.
    if (m_writingReplies)
        co_return;
    m_writingReplies = true;
    QPointer<PayEx> self(this);
    while (!m_pendingReplies.isEmpty() && m_terminal->hasSocket()) {
        PendingReply reply = m_pendingReplies.dequeue();
        if (reply.expiry.hasExpired()) {
            replyNotWritten(reply.message,
                QStringLiteral("the terminal was not connected again within %1 ms")
                    .arg(m_replyLimits.lifetimeMs));
            continue;
        }
        qint64 written = 0;
        bool linkLost = false;
        std::optional<QString> failure;
        try {
            written = co_await m_terminal->messageSend(reply.message);
        } catch (const PayExConnectException &) {
            // The write failed and the terminal could not be reached again:
            // the reply waits for the next link.
            linkLost = true;
        } catch (const std::exception &error) {
            failure = maskCardData(QString::fromUtf8(error.what()));
        } catch (...) {
            failure = QStringLiteral("the write failed");
        }
        if (!self)
            co_return;
        if (linkLost) {
            m_pendingReplies.prepend(std::move(reply));
            break;
        }
        if (failure || written < 1)
            replyNotWritten(reply.message, failure.value_or(QStringLiteral("the write failed")));
    }
    m_writingReplies = false;
}

void PayEx::replyNotWritten(const PayexMessage &reply, const QString &why) const
{
    if (m_onError)
        m_onError(makePayExError(PayExErrorType::fatal, payex_errors::replyNotWritten,
            why + QStringLiteral(": ") + reply.maskedText()));
}
