/*
 * Paces echoes to one address and passes failures to a handler. start() opens the prober, starts
 * the timer and beats at once; each beat sends an echo unless one is still awaited. stop() undoes
 * all of this and may be called at any time, also before start().
 */
#include "features/payment/bridge/icmp_heartbeat.h"

#include "features/payment/bridge/icmp_echo_prober.h"

IcmpHeartbeat::IcmpHeartbeat(QHostAddress address, PayExHeartbeatHandler onFailure, QObject *parent)
    : IcmpHeartbeat(std::move(address), std::move(onFailure), std::make_unique<IcmpEchoProber>(),
        std::make_unique<QtHeartbeatTimer>(), parent)
{
}

IcmpHeartbeat::IcmpHeartbeat(QHostAddress address, PayExHeartbeatHandler onFailure,
    std::unique_ptr<EchoProber> prober, std::unique_ptr<HeartbeatTimer> timer, QObject *parent)
    : QObject(parent)
    , m_address(std::move(address))
    , m_onFailure(std::move(onFailure))
    , m_prober(std::move(prober))
    , m_timer(std::move(timer))
{
}

IcmpHeartbeat::~IcmpHeartbeat()
{
    stop();
}

void IcmpHeartbeat::start()
{
    stop();
    if (const auto why = m_prober->open(m_address)) {
        // The timer is not running yet, so this is reported once per start().
        fail(QStringLiteral("cannot start: %1").arg(*why));
        return;
    }
    // Started before the first beat: that echo can fail at once, and a handler that then calls
    // stop() must find the timer running to stop it.
    m_timer->start(kIntervalMs, [this] { beat(); });
    beat();
}

void IcmpHeartbeat::stop()
{
    // The prober drops the answer of an echo still on its way.
    m_timer->stop();
    m_prober->close();
    // A closed prober never answers, so a flag left set would block every beat after a restart.
    m_awaiting = false;
}

void IcmpHeartbeat::beat()
{
    if (m_awaiting)
        return; // the previous echo is still within its wait
    // Set before echo(), which may answer before it returns.
    m_awaiting = true;
    m_prober->echo([this](std::optional<QString> failure) {
        // Cleared before the handler runs: if it calls start(), the flag set by the new beat must
        // stay.
        m_awaiting = false;
        if (failure)
            fail(*failure);
    });
}

void IcmpHeartbeat::fail(const QString &why)
{
    if (m_onFailure)
        m_onFailure(why);
}
