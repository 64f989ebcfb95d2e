#pragma once
// The heartbeat to the card terminal: one ICMP echo every 15 seconds (the
// first at once), a reply awaited for 2 seconds, TTL 255, through an
// unprivileged ICMP socket (no helper program, no raw-socket privilege).
// It only reports: every echo that fails, and a heartbeat that cannot start,
// go to the handler as a short text; it never closes or reconnects anything.

#include "features/payment/bridge/payex_error.h"

#include <QHostAddress>
#include <QObject>
#include <QTimer>

class QSocketNotifier;

class IcmpHeartbeat final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY(IcmpHeartbeat)
public:
    static constexpr int kIntervalMs = 15000;
    static constexpr int kReplyWaitMs = 2000;
    static constexpr quint16 kIdentifier = 0x5a44;

    IcmpHeartbeat(QHostAddress address, PayExHeartbeatHandler onFailure, QObject *parent = nullptr);
    ~IcmpHeartbeat() override;

    void start();
    void stop();

private:
    void sendEcho();
    void readReply();
    void fail(const QString &why);

    QHostAddress m_address;
    PayExHeartbeatHandler m_onFailure;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_interval;
    QTimer m_replyWait;
    quint16 m_sequence = 0;
    bool m_awaiting = false;
    bool m_raw = false; // a raw socket: own identifier and checksum, IPv4 header on replies
};
