#include "features/payment/bridge/icmp_heartbeat.h"

#include <QSocketNotifier>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

IcmpHeartbeat::IcmpHeartbeat(QHostAddress address, PayExHeartbeatHandler onFailure, QObject *parent)
    : QObject(parent)
    , m_address(std::move(address))
    , m_onFailure(std::move(onFailure))
{
    m_interval.setInterval(kIntervalMs);
    QObject::connect(&m_interval, &QTimer::timeout, this, &IcmpHeartbeat::sendEcho);
    m_replyWait.setSingleShot(true);
    m_replyWait.setInterval(kReplyWaitMs);
    QObject::connect(&m_replyWait, &QTimer::timeout, this, [this] {
        m_awaiting = false;
        fail(QStringLiteral("timeout"));
    });
}

IcmpHeartbeat::~IcmpHeartbeat()
{
    stop();
}

void IcmpHeartbeat::start()
{
    stop();
    const bool v6 = m_address.protocol() == QAbstractSocket::IPv6Protocol;
    const int family = v6 ? AF_INET6 : AF_INET;
    const int protocol = v6 ? int(IPPROTO_ICMPV6) : int(IPPROTO_ICMP);
    m_raw = false;
    m_fd = ::socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
    if (m_fd < 0 && (errno == EACCES || errno == EPERM)) {
        // Unprivileged echo sockets are off on this host (ping_group_range);
        // a process with the raw-socket privilege can still send echoes.
        m_fd = ::socket(family, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
        m_raw = m_fd >= 0;
    }
    if (m_fd < 0) {
        fail(QStringLiteral("cannot start: %1").arg(systemError()));
        return;
    }
    const int ttl = 255;
    if (v6)
        ::setsockopt(m_fd, IPPROTO_IPV6, IPV6_UNICAST_HOPS, &ttl, sizeof ttl);
    else
        ::setsockopt(m_fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    QObject::connect(m_notifier, &QSocketNotifier::activated, this, &IcmpHeartbeat::readReply);
    m_interval.start();
    sendEcho();
}

void IcmpHeartbeat::stop()
{
    m_interval.stop();
    m_replyWait.stop();
    m_awaiting = false;
    delete m_notifier;
    m_notifier = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void IcmpHeartbeat::sendEcho()
{
    if (m_fd < 0)
        return;
    if (m_awaiting)
        return; // the previous echo is still within its wait
    // Type, code, checksum, identifier, sequence: the kernel fills in the
    // identifier and the checksum of an ICMP datagram socket.
    const bool v6 = m_address.protocol() == QAbstractSocket::IPv6Protocol;
    unsigned char packet[16] = {};
    packet[0] = v6 ? 128 : 8; // echo request
    ++m_sequence;
    packet[6] = quint8(m_sequence >> 8);
    packet[7] = quint8(m_sequence);
    if (m_raw) {
        packet[4] = quint8(kIdentifier >> 8);
        packet[5] = quint8(kIdentifier);
        if (!v6) { // the kernel sums ICMPv6 itself
            quint32 sum = 0;
            for (std::size_t i = 0; i < sizeof packet; i += 2)
                sum += quint32(packet[i] << 8 | packet[i + 1]);
            while (sum >> 16)
                sum = (sum & 0xffff) + (sum >> 16);
            const quint16 checksum = quint16(~sum);
            packet[2] = quint8(checksum >> 8);
            packet[3] = quint8(checksum);
        }
    }
    ssize_t sent = -1;
    if (v6) {
        sockaddr_in6 to {};
        to.sin6_family = AF_INET6;
        const Q_IPV6ADDR raw = m_address.toIPv6Address();
        std::memcpy(&to.sin6_addr, &raw, sizeof raw);
        sent = ::sendto(
            m_fd, packet, sizeof packet, 0, reinterpret_cast<sockaddr *>(&to), sizeof to);
    } else {
        sockaddr_in to {};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(m_address.toIPv4Address());
        sent = ::sendto(
            m_fd, packet, sizeof packet, 0, reinterpret_cast<sockaddr *>(&to), sizeof to);
    }
    if (sent < 0) {
        fail(systemError());
        return;
    }
    m_awaiting = true;
    m_replyWait.start();
}

void IcmpHeartbeat::readReply()
{
    unsigned char buffer[256];
    for (;;) {
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (got < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                fail(systemError());
            return;
        }
        const bool v6 = m_address.protocol() == QAbstractSocket::IPv6Protocol;
        // A raw IPv4 socket hands over the IP header too.
        const ssize_t skip = (m_raw && !v6 && got > 0) ? ssize_t(buffer[0] & 0x0f) * 4 : 0;
        const unsigned char *icmp = buffer + skip;
        const bool echoReply = got - skip >= 8 && icmp[0] == (v6 ? 129 : 0)
            && (!m_raw || quint16(icmp[4] << 8 | icmp[5]) == kIdentifier);
        const quint16 sequence = quint16((icmp[6] << 8) | icmp[7]);
        if (echoReply && sequence == m_sequence && m_awaiting) {
            m_awaiting = false;
            m_replyWait.stop();
        }
    }
}

void IcmpHeartbeat::fail(const QString &why)
{
    if (m_onFailure)
        m_onFailure(why);
}
