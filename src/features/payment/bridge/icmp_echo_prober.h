#pragma once
// The host's ICMP echo: an unprivileged ICMP datagram socket, else (for a
// process that holds the raw-socket privilege, as the system's ping program
// does) a raw one. TTL 255, a reply awaited for kReplyWaitMs. Where neither
// socket can be had, open() says so and the heartbeat reports it.

#include "features/payment/bridge/echo_prober.h"

#include <QObject>
#include <QTimer>

class QSocketNotifier;

class IcmpEchoProber final : public QObject, public EchoProber {
    Q_OBJECT
    Q_DISABLE_COPY(IcmpEchoProber)
public:
    static constexpr int kReplyWaitMs = 2000;
    static constexpr quint16 kIdentifier = 0x5a44;

    enum class Sockets { datagramOrRaw, datagramOnly };

    explicit IcmpEchoProber(Sockets sockets = Sockets::datagramOrRaw, QObject *parent = nullptr);
    ~IcmpEchoProber() override;

    std::optional<QString> open(const QHostAddress &address) override;
    void echo(Done done) override;
    void close() override;

private:
    void readReply();
    void finish(std::optional<QString> failure);

    Sockets m_sockets;
    QHostAddress m_address;
    int m_fd = -1;
    bool m_raw = false; // a raw socket: own identifier and checksum, IPv4 header on replies
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_replyWait;
    quint16 m_sequence = 0;
    Done m_done;
};

// HeartbeatTimer on a QTimer.
class QtHeartbeatTimer final : public HeartbeatTimer {
public:
    void start(int intervalMs, std::function<void()> tick) override;
    void stop() override;

private:
    QTimer m_timer;
    QMetaObject::Connection m_tick;
};
