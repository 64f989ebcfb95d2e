#include "features/payment/bridge/terminal.h"

#include "data/support/flows/start_flow.h"
#include "features/payment/bridge/icmp_heartbeat.h"
#include "features/payment/bridge/terminal_frame_reader.h"

#include <QCoroSignal>
#include <QDebug>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QTcpSocket>
#include <QTimer>

#include <cerrno>
#include <coroutine>
#include <sys/socket.h>

Q_LOGGING_CATEGORY(lcTerminal, "zadu.features.payment", QtInfoMsg)

namespace {

// Resumes the awaiting coroutine once the timer fires, from the event loop
// rather than inside the timer's own emission. (QCoro's await of the timer's
// signal is undefined behaviour to the sanitizer under Qt 6.4.)
struct TerminalTimerFired {
    QTimer &timer;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        QTimer *fired = &timer;
        QObject::connect(
            fired, &QTimer::timeout, fired,
            [fired, waiting] {
                QMetaObject::invokeMethod(
                    fired, [waiting] { waiting.resume(); }, Qt::QueuedConnection);
            },
            Qt::SingleShotConnection);
    }
    void await_resume() const noexcept { }
};

// Waits until the socket wrote some bytes, ended or failed, or the time ran
// out (false).
QCoro::Task<bool> socketProgress(QTcpSocket *socket, int timeoutMs)
{
    QTimer wake;
    wake.setSingleShot(true);
    bool progressed = false;
    auto onProgress = [&] {
        progressed = true;
        wake.start(0);
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, &wake, onProgress);
    QObject::connect(socket, &QTcpSocket::disconnected, &wake, onProgress);
    QObject::connect(socket, &QTcpSocket::errorOccurred, &wake, onProgress);
    QObject::connect(socket, &QObject::destroyed, &wake, onProgress);
    wake.start(timeoutMs);
    co_await TerminalTimerFired { wake };
    co_return progressed;
}

// Waits until the connection attempt ends: connected (true), refused or
// failed, or out of time.
QCoro::Task<bool> socketConnected(QTcpSocket *socket, int timeoutMs)
{
    if (socket->state() == QAbstractSocket::ConnectedState)
        co_return true;
    QPointer<QTcpSocket> guard(socket);
    QTimer wake;
    wake.setSingleShot(true);
    auto onEnd = [&] { wake.start(0); };
    QObject::connect(socket, &QTcpSocket::connected, &wake, onEnd);
    QObject::connect(socket, &QTcpSocket::errorOccurred, &wake, onEnd);
    QObject::connect(socket, &QObject::destroyed, &wake, onEnd);
    wake.start(timeoutMs);
    co_await TerminalTimerFired { wake };
    co_return guard && guard->state() == QAbstractSocket::ConnectedState;
}

// Whether the terminal has already closed its end (or reset it) while the
// event that tells Qt so is still queued: a frame written then would be
// taken by the system and lost on the way, yet count as written.
bool peerHasClosed(const QTcpSocket &socket)
{
    const qintptr descriptor = socket.socketDescriptor();
    if (descriptor < 0)
        return true;
    char byte = 0;
    const ssize_t got = ::recv(int(descriptor), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

} // namespace

Terminal::Terminal(QString address, int port, MessageCallback onMessage, PayExErrorHandler onError,
    PayExHeartbeatHandler onHeartbeatFailure, QObject *parent)
    : QObject(parent)
    , m_address(std::move(address))
    , m_port(port)
    , m_onMessage(std::move(onMessage))
    , m_onError(std::move(onError))
    , m_onHeartbeatFailure(std::move(onHeartbeatFailure))
{
}

Terminal::~Terminal()
{
    dropSocket(false);
}

QCoro::Task<void> Terminal::connect()
{
    using payex_errors::terminalConnectFailed;
    const QHostAddress address(m_address);
    if (address.isNull()) {
        throw PayExTerminalConnectionFailedException(
            makePayExError(PayExErrorType::fatal, terminalConnectFailed,
                QStringLiteral("The terminal address is not a numeric IP address"), true));
    }
    QPointer<Terminal> self(this);
    auto *socket = new QTcpSocket(this);
    QPointer<QTcpSocket> guard(socket);
    socket->connectToHost(address, quint16(m_port));
    const bool connected = co_await socketConnected(socket, kConnectTimeoutMs);
    if (!self || !guard)
        throw PayExTerminalConnectionFailedException(
            makePayExError(PayExErrorType::fatal, terminalConnectFailed));
    if (!connected || socket->state() != QAbstractSocket::ConnectedState) {
        const QString why = socket->error() == QAbstractSocket::UnknownSocketError
            ? QStringLiteral("Connection timed out")
            : socket->errorString();
        socket->abort();
        socket->deleteLater();
        throw PayExTerminalConnectionFailedException(
            makePayExError(PayExErrorType::fatal, terminalConnectFailed, why, true));
    }

    dropSocket(true);
    m_socket = socket;
    m_reader = std::make_unique<TerminalFrameReader>();
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    startHeartbeat();
    QObject::connect(socket, &QTcpSocket::readyRead, this, &Terminal::readFrames);
    QObject::connect(socket, &QTcpSocket::errorOccurred, this,
        [this, socket](QAbstractSocket::SocketError error) {
            // The end of the connection is reported once, as its close.
            if (error == QAbstractSocket::RemoteHostClosedError)
                return;
            QObject::disconnect(socket, nullptr, this, nullptr);
            raise(makePayExError(PayExErrorType::warning, payex_errors::connectionReset,
                socket->errorString(), true));
        });
    QObject::connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        // Bytes that came with the close are still read.
        if (socket->bytesAvailable() > 0 && socket == m_socket)
            readFrames();
        QObject::disconnect(socket, nullptr, this, nullptr);
        raise(makePayExError(PayExErrorType::warning, payex_errors::remoteClosed));
    });
    Q_EMIT linkOpened();
}

QCoro::Task<void> Terminal::disconnect()
{
    dropSocket(true);
    co_return;
}

void Terminal::dropSocket(bool readFirst)
{
    if (QTcpSocket *socket = m_socket) {
        QObject::disconnect(socket, nullptr, this, nullptr);
        // What the terminal sent before the close is read first: a result
        // it wrote a moment ago must still reach the backend. The system may
        // hold bytes that no read event announced yet: a poll (no wait, and
        // its time-out is no error of the link) takes them in.
        if (readFirst) {
            if (socket->state() == QAbstractSocket::ConnectedState)
                socket->waitForReadyRead(0);
            if (socket == m_socket && socket->bytesAvailable() > 0)
                readFrames();
        }
    }
    if (m_heartbeat) {
        m_heartbeat->stop();
        m_heartbeat->deleteLater();
        m_heartbeat = nullptr;
    }
    if (QTcpSocket *socket = m_socket) {
        QObject::disconnect(socket, nullptr, this, nullptr);
        socket->abort();
        socket->deleteLater();
    }
    m_socket = nullptr;
    m_reader.reset();
}

QCoro::Task<qint64> Terminal::messageSend(PayexMessage message)
{
    QPointer<Terminal> self(this);
    if (!m_socket && m_reconnecting) {
        co_await qCoro(this, &Terminal::reconnectEnded);
        if (!self)
            co_return 0;
    }
    if (!m_socket)
        co_return -1;
    const QByteArray frame = message.toTerminalPayload();
    qint64 written = co_await writeFrame(frame);
    if (!self || written >= 1)
        co_return written;

    if (m_reconnecting) {
        // Another write is already replacing the connection: this one goes
        // out on the new connection, or fails as that reconnect failed.
        co_await qCoro(this, &Terminal::reconnectEnded);
        if (!self)
            co_return 0;
        if (!m_socket)
            throw PayExTerminalConnectionFailedException(
                makePayExError(PayExErrorType::fatal, payex_errors::terminalConnectFailed));
    } else {
        raise(makePayExError(PayExErrorType::notice, payex_errors::writeRetrying));
        m_reconnecting = true;
        try {
            co_await disconnect();
            if (self)
                co_await connect();
        } catch (...) {
            if (self) {
                m_reconnecting = false;
                Q_EMIT reconnectEnded();
            }
            throw;
        }
        if (!self)
            co_return 0;
        m_reconnecting = false;
        Q_EMIT reconnectEnded();
    }
    written = co_await writeFrame(frame);
    if (!self || written >= 1)
        co_return written;
    co_await disconnect();
    raise(makePayExError(PayExErrorType::fatal, payex_errors::writeFailed));
    co_return written;
}

QCoro::Task<qint64> Terminal::writeFrame(QByteArray frame)
{
    QPointer<QTcpSocket> socket = m_socket;
    if (!socket || socket->state() != QAbstractSocket::ConnectedState || peerHasClosed(*socket))
        co_return -1;
    const qint64 taken = socket->write(frame);
    if (taken != frame.size())
        co_return taken < 0 ? taken : 0;
    socket->flush();
    while (socket && socket->state() == QAbstractSocket::ConnectedState
        && socket->bytesToWrite() > 0) {
        if (!co_await socketProgress(socket, kFlushTimeoutMs))
            co_return 0;
    }
    if (!socket || socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > 0)
        co_return 0;
    co_return taken;
}

void Terminal::readFrames()
{
    QTcpSocket *socket = m_socket;
    if (!socket || !m_reader)
        return;
    m_reader->append(socket->readAll());
    TerminalFrameReader *reader = m_reader.get();
    // A message handled below may replace the connection (a pong whose
    // write reconnects); the frames of the old one then stop here.
    while (m_reader.get() == reader) {
        const auto frame = reader->next();
        if (!frame)
            break;
        const QString text = QString::fromLatin1(frame->bytes);
        if (!frame->readable) {
            raise(makePayExError(PayExErrorType::warning, payex_errors::unparsableMessage,
                maskCardData(text), true));
            continue;
        }
        try {
            messageReceived(PayexMessage::fromJsonText(text));
        } catch (...) {
            raise(makePayExError(PayExErrorType::warning, payex_errors::unparsableMessage,
                maskCardData(text), true));
        }
    }
}

void Terminal::messageReceived(const PayexMessage &message)
{
    if (message.messageType == QLatin1String("ping")) {
        startFlow(this, sendPong());
        return;
    }
    if (message.messageType == QLatin1String("properties"))
        return;
    if (m_onMessage)
        m_onMessage(message);
}

QCoro::Task<void> Terminal::sendPong()
{
    // A top-level flow: nothing may leave it.
    try {
        co_await messageSend(PayexMessage::pong());
    } catch (const PayExConnectException &error) {
        raise(error.error());
    } catch (const std::exception &error) {
        qCWarning(lcTerminal).noquote()
            << "Terminal: the pong was not sent:" << maskCardData(QString::fromUtf8(error.what()));
    } catch (...) {
        qCWarning(lcTerminal).noquote() << "Terminal: the pong was not sent";
    }
}

void Terminal::startHeartbeat()
{
    if (m_heartbeat) {
        m_heartbeat->stop();
        m_heartbeat->deleteLater();
    }
    m_heartbeat = new IcmpHeartbeat(QHostAddress(m_address), m_onHeartbeatFailure, this);
    m_heartbeat->start();
}

void Terminal::raise(const PayExError &error) const
{
    if (m_onError)
        m_onError(error);
}
