/*
 * Sends ICMP echoes over a non-blocking socket and reports the outcome of each through one stored
 * handler. open() picks the socket and hooks a notifier to it, echo() builds and sends a packet
 * and starts the reply timer, and readReply() looks for the packet with the current sequence
 * number. A matching reply, the timeout and a socket error all end in finish(), which hands the
 * handler over at most once. close() drops the handler unrun. QtHeartbeatTimer, at the end, paces
 * the beats on a QTimer.
 */
#include "features/payment/bridge/icmp_echo_prober.h"

#include <QSocketNotifier>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Reads errno, so it must run straight after the failing call, before another call can overwrite
// it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

IcmpEchoProber::IcmpEchoProber(Sockets sockets, QObject *parent)
    : QObject(parent)
    , m_sockets(sockets)
{
    m_replyWait.setSingleShot(true);
    m_replyWait.setInterval(kReplyWaitMs);
    QObject::connect(
        &m_replyWait, &QTimer::timeout, this, [this] { finish(QStringLiteral("timeout")); });
}

IcmpEchoProber::~IcmpEchoProber()
{
    // Drops a pending handler without running it, so destruction reports nothing.
    close();
}

std::optional<QString> IcmpEchoProber::open(const QHostAddress &address)
{
    // A second open() would otherwise leak the earlier descriptor and leave its notifier running.
    close();
    m_address = address;
    const bool v6 = m_address.protocol() == QAbstractSocket::IPv6Protocol;
    const int family = v6 ? AF_INET6 : AF_INET;
    const int protocol = v6 ? int(IPPROTO_ICMPV6) : int(IPPROTO_ICMP);
    m_raw = false;
    // Non-blocking is required: readReply() reads until the socket is empty and would otherwise
    // hang the event loop.
    m_fd = ::socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
    if (m_fd < 0 && (errno == EACCES || errno == EPERM) && m_sockets == Sockets::datagramOrRaw) {
        // Unprivileged echo sockets are off on this host (ping_group_range);
        // a process with the raw-socket privilege can still send echoes.
        m_fd = ::socket(family, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
        m_raw = m_fd >= 0;
    }
    if (m_fd < 0)
        return QStringLiteral("ICMP echo unavailable: %1").arg(systemError());
    const int ttl = 255;
    if (v6)
        ::setsockopt(m_fd, IPPROTO_IPV6, IPV6_UNICAST_HOPS, &ttl, sizeof ttl);
    else
        ::setsockopt(m_fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    QObject::connect(m_notifier, &QSocketNotifier::activated, this, &IcmpEchoProber::readReply);
    return std::nullopt;
}

void IcmpEchoProber::close()
{
    m_replyWait.stop();
    m_done = nullptr;
    // The notifier goes before the descriptor is closed; the system may give the same number to
    // another file, which it would then watch.
    delete m_notifier;
    m_notifier = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void IcmpEchoProber::echo(Done done)
{
    // Only one handler is held, so the caller has to wait for an answer before the next echo;
    // IcmpHeartbeat does so with m_awaiting.
    m_done = std::move(done);
    if (m_fd < 0) {
        // The handler runs before echo() returns here, as it does when sending fails.
        finish(QStringLiteral("ICMP echo unavailable"));
        return;
    }
    // Type, code, checksum, identifier, sequence: the kernel fills in the
    // identifier and the checksum of an ICMP datagram socket.
    const bool v6 = m_address.protocol() == QAbstractSocket::IPv6Protocol;
    unsigned char packet[16] = {};
    packet[0] = v6 ? 128 : 8; // echo request
    // Wraps from 65535 to 0. The number goes out high byte first: 258 gives the bytes 1 and 2.
    ++m_sequence;
    packet[6] = quint8(m_sequence >> 8);
    packet[7] = quint8(m_sequence);
    if (m_raw) {
        packet[4] = quint8(kIdentifier >> 8);
        packet[5] = quint8(kIdentifier);
        if (!v6) { // the kernel sums ICMPv6 itself
            // The Internet checksum: 16-bit words added, carries folded back in, the result
            // inverted. With sequence 1 the words 0x0800, 0x5a44 and 0x0001 add up to 0x6245,
            // which gives 0x9dba. The checksum bytes must still be zero while summing.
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
        finish(systemError());
        return;
    }
    m_replyWait.start();
}

void IcmpEchoProber::readReply()
{
    unsigned char buffer[256];
    for (;;) {
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (got < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                finish(systemError());
            return;
        }
        const bool v6 = m_address.protocol() == QAbstractSocket::IPv6Protocol;
        // A raw IPv4 socket hands over the IP header too.
        const ssize_t skip = (m_raw && !v6 && got > 0) ? ssize_t(buffer[0] & 0x0f) * 4 : 0;
        // The low half of the first IP byte counts the header in four-byte words: 0x45 gives 5, so
        // 20 bytes are skipped.
        const unsigned char *icmp = buffer + skip;
        // A raw socket also receives replies meant for other processes, hence the identifier
        // check. On a datagram socket the kernel chose the identifier, so it cannot be compared
        // with kIdentifier.
        const bool echoReply = got - skip >= 8 && icmp[0] == (v6 ? 129 : 0)
            && (!m_raw || quint16(icmp[4] << 8 | icmp[5]) == kIdentifier);
        const quint16 sequence = quint16((icmp[6] << 8) | icmp[7]);
        // A late reply to an earlier echo must not count for this one: once echo 8 is out, a reply
        // numbered 7 is skipped and the wait goes on.
        if (echoReply && sequence == m_sequence)
            finish(std::nullopt);
    }
}

// Does nothing more than stop the timer when no handler is held, as with a reply that comes after
// the timeout was reported.
void IcmpEchoProber::finish(std::optional<QString> failure)
{
    m_replyWait.stop();
    // Taken first: the handler may start the next echo.
    Done done = std::exchange(m_done, nullptr);
    if (done)
        done(std::move(failure));
}

void QtHeartbeatTimer::start(int intervalMs, std::function<void()> tick)
{
    // Also disconnects the previous tick; otherwise both would run on each timeout.
    stop();
    m_timer.setInterval(intervalMs);
    m_tick = QObject::connect(&m_timer, &QTimer::timeout, std::move(tick));
    m_timer.start();
}

void QtHeartbeatTimer::stop()
{
    m_timer.stop();
    QObject::disconnect(m_tick);
}
