#pragma once
// The application-wide owner of the card-terminal bridge: builds it from the
// till's three terminal settings, connects it, and decides what its errors
// become: fatal ones go to the error-reporting service, warnings and
// notices are dropped; heartbeat failures reach the developer log only. A
// command queue over plain "amqp" is accepted, with one warning in the
// developer log per set-up that it is not encrypted.
//
//   co_await repository.sessionStarted(deviceInfo.till, tenantUid); // at sign-in
//   co_await repository.payEx().reconnection();                     // before a card payment
//   co_await repository.sessionEnded();              // at sign-out and link switch

#include "features/payment/bridge/card_terminal_session.h"
#include "features/payment/bridge/payex_error.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <stdexcept>

class CoreApiBase;
class PayEx;
struct PayExConfig;

// payEx() read before the bridge was built.
class PayExNotSetUpException final : public std::logic_error {
public:
    PayExNotSetUpException()
        : std::logic_error("The card-terminal bridge is not set up")
    {
    }
};

class PayexRepository final : public CardTerminalSession {
public:
    explicit PayexRepository(CoreApiBase &api);
    ~PayexRepository() override;
    PayexRepository(const PayexRepository &) = delete;
    PayexRepository &operator=(const PayexRepository &) = delete;

    // Builds the bridge from the settings "PAYEX_COMMAND_QUEUE",
    // "PAYEX_TERMINAL_IP" and "PAYEX_TERMINAL_PORT" and connects it. Fails
    // with PayExConfigException before anything is built, with a logic
    // error while a bridge is already built (sessionEnded drops it), or with
    // the connect exceptions (the bridge then stays built, unconnected).
    QCoro::Task<void> setupPayex(
        QString commandQueue, QString tenantUid, QString terminalAddress, int terminalPort);

    // setupPayex from a till whose terminal is the PayEx one; other tills
    // build nothing.
    QCoro::Task<void> sessionStarted(Till till, QString tenantUid) override;
    QCoro::Task<void> sessionEnded() override;

    bool hasPayEx() const { return m_payEx != nullptr; }
    // Throws PayExNotSetUpException while none is built.
    PayEx &payEx() const;

    // The bridge's error handler.
    static void handlePayexError(const PayExError &error);
    static void logHeartbeatFailure(const QString &text);
    static void warnUnencryptedQueue(const PayExConfig &config);

private:
    struct LaterDelete {
        void operator()(PayEx *payEx) const;
    };
    CoreApiBase &m_api;
    std::unique_ptr<PayEx, LaterDelete> m_payEx;
};
