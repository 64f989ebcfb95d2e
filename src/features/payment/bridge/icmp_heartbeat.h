#pragma once
// The heartbeat to the card terminal: one ICMP echo every 15 seconds (the
// first at once), through the host's echo (IcmpEchoProber: a reply awaited
// for 2 seconds, TTL 255). It only reports: every echo that fails, and a
// heartbeat that cannot start at all (once, not at every beat), go to the
// handler as a short text; it never closes or reconnects anything. An echo
// whose answer is still awaited when the next beat comes is not doubled.

#include "features/payment/bridge/echo_prober.h"
#include "features/payment/bridge/payex_error.h"

#include <QHostAddress>
#include <QObject>

#include <memory>

class IcmpHeartbeat final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY(IcmpHeartbeat)
public:
    static constexpr int kIntervalMs = 15000;

    // On the host's ICMP echo and a Qt timer.
    IcmpHeartbeat(QHostAddress address, PayExHeartbeatHandler onFailure, QObject *parent = nullptr);
    IcmpHeartbeat(QHostAddress address, PayExHeartbeatHandler onFailure,
        std::unique_ptr<EchoProber> prober, std::unique_ptr<HeartbeatTimer> timer,
        QObject *parent = nullptr);
    ~IcmpHeartbeat() override;

    void start();
    void stop();

private:
    void beat();
    void fail(const QString &why);

    QHostAddress m_address;
    PayExHeartbeatHandler m_onFailure;
    std::unique_ptr<EchoProber> m_prober;
    std::unique_ptr<HeartbeatTimer> m_timer;
    bool m_awaiting = false;
};
