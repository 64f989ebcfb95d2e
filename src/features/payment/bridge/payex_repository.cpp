#include "features/payment/bridge/payex_repository.h"

#include "data/models/device/device_info_model.h"
#include "features/payment/bridge/pay_ex.h"
#include "foundation/error_reporter.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcPayexRepository, "zadu.features.payment", QtInfoMsg)

namespace {

QString settingOf(const Till &till, TillSettingKeyENUM key)
{
    for (const TillSetting &setting : till.settings) {
        if (setting.key == key)
            return setting.value;
    }
    return {};
}

} // namespace

void PayexRepository::LaterDelete::operator()(PayEx *payEx) const
{
    // The bridge may be inside one of its own callbacks right now.
    payEx->deleteLater();
}

PayexRepository::PayexRepository(CoreApiBase &api)
    : m_api(api)
{
}

PayexRepository::~PayexRepository() = default;

QCoro::Task<void> PayexRepository::setupPayex(
    QString commandQueue, QString tenantUid, QString terminalAddress, int terminalPort)
{
    if (m_payEx)
        throw std::logic_error("The card-terminal bridge is already set up");
    PayExConfig config = payExConfigFrom(commandQueue, tenantUid, terminalAddress, terminalPort);
    if (!config.brokerTls)
        warnUnencryptedQueue(config);
    m_payEx.reset(new PayEx(m_api, &PayexRepository::handlePayexError,
        &PayexRepository::logHeartbeatFailure, std::move(config)));
    QPointer<PayEx> bridge(m_payEx.get());
    co_await bridge->connect();
}

QCoro::Task<void> PayexRepository::sessionStarted(Till till, QString tenantUid)
{
    if (till.paymentTerminal != TillPaymentTerminalENUM::payex)
        co_return;
    bool portOk = false;
    const int port
        = settingOf(till, TillSettingKeyENUM::payexTerminalPort).trimmed().toInt(&portOk);
    if (!portOk || port <= 0 || port > 65535)
        throw PayExConfigException("The card-terminal port is not a port number");
    co_await setupPayex(settingOf(till, TillSettingKeyENUM::payexCommandQueue), tenantUid,
        settingOf(till, TillSettingKeyENUM::payexTerminalIp).trimmed(), port);
}

QCoro::Task<void> PayexRepository::sessionEnded()
{
    if (!m_payEx)
        co_return;
    auto payEx = std::move(m_payEx);
    QPointer<PayEx> bridge(payEx.get());
    co_await bridge->disconnect();
}

PayEx &PayexRepository::payEx() const
{
    if (!m_payEx)
        throw PayExNotSetUpException();
    return *m_payEx;
}

void PayexRepository::handlePayexError(const PayExError &error)
{
    if (error.type != PayExErrorType::fatal)
        return;
    ErrorReporter::instance().captureException(
        QStringLiteral("[fatal] where: PayexRepository | ") + error.toString(),
        error.stackTrace.value_or(QString()));
}

void PayexRepository::logHeartbeatFailure(const QString &text)
{
    qCInfo(lcPayexRepository).noquote() << "PayexRepository: Payex heartbeat failed:" << text;
}

void PayexRepository::warnUnencryptedQueue(const PayExConfig &config)
{
    // The host only: the setting also holds the broker's password.
    qCWarning(lcPayexRepository).noquote()
        << "PayexRepository: the card-terminal command queue on" << config.brokerHost
        << "is plain amqp and not encrypted: commands, answers and the broker "
           "sign-in travel in the clear (amqps encrypts and verifies the broker)";
}
