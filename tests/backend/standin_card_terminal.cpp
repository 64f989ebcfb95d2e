#include "standin_card_terminal.h"

#include "demo_card_outcome.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <amqp.h>
#include <amqp_tcp_socket.h>

namespace standin {

namespace {

constexpr amqp_channel_t kCommandChannel = 1;
// A frame larger than any terminal message is a peer out of step.
constexpr qsizetype kTerminalFrameCap = 1 << 20;

amqp_bytes_t amqpBytes(const QByteArray &data)
{
    return amqp_bytes_t { size_t(data.size()), const_cast<char *>(data.constData()) };
}

bool rpcFailed(amqp_connection_state_t_ *connection, const char *what, QString *why)
{
    const amqp_rpc_reply_t reply = amqp_get_rpc_reply(connection);
    if (reply.reply_type == AMQP_RESPONSE_NORMAL)
        return false;
    if (why)
        *why = QString::fromLatin1(what) + QStringLiteral(" failed at the broker");
    return true;
}

} // namespace

TerminalCommandQueue::~TerminalCommandQueue()
{
    close();
}

void TerminalCommandQueue::close()
{
    if (!m_connection)
        return;
    amqp_channel_close(m_connection, kCommandChannel, AMQP_REPLY_SUCCESS);
    amqp_connection_close(m_connection, AMQP_REPLY_SUCCESS);
    amqp_destroy_connection(m_connection);
    m_connection = nullptr;
}

bool TerminalCommandQueue::open(const QUrl &broker, const QByteArray &queue, QString *why)
{
    m_broker = broker;
    m_queue = queue;
    return connectOnce(why);
}

bool TerminalCommandQueue::connectOnce(QString *why)
{
    close();
    if (m_broker.scheme() != u"amqp" || m_broker.host().isEmpty()) {
        if (why)
            *why = QStringLiteral("the command queue is no amqp:// address");
        return false;
    }
    m_connection = amqp_new_connection();
    amqp_socket_t *socket = amqp_tcp_socket_new(m_connection);
    timeval timeout { 10, 0 };
    const QByteArray host = m_broker.host().toUtf8();
    if (!socket
        || amqp_socket_open_noblock(socket, host.constData(), m_broker.port(5672), &timeout)
            != AMQP_STATUS_OK) {
        if (why)
            *why = QStringLiteral("cannot reach the broker at %1:%2")
                       .arg(m_broker.host())
                       .arg(m_broker.port(5672));
        close();
        return false;
    }
    amqp_set_rpc_timeout(m_connection, &timeout);
    const QByteArray user = m_broker.userName().toUtf8();
    const QByteArray password = m_broker.password().toUtf8();
    QByteArray vhost
        = QUrl::fromPercentEncoding(m_broker.path(QUrl::FullyEncoded).mid(1).toUtf8()).toUtf8();
    if (vhost.isEmpty())
        vhost = "/";
    const amqp_rpc_reply_t login = amqp_login(m_connection, vhost.constData(), 0,
        AMQP_DEFAULT_FRAME_SIZE, 0, AMQP_SASL_METHOD_PLAIN, user.constData(), password.constData());
    if (login.reply_type != AMQP_RESPONSE_NORMAL) {
        if (why)
            *why = QStringLiteral("the broker refused the sign-in");
        close();
        return false;
    }
    amqp_channel_open(m_connection, kCommandChannel);
    if (rpcFailed(m_connection, "channel.open", why)) {
        close();
        return false;
    }
    // Declared as the bridge declares it, so whichever comes first makes it.
    amqp_queue_declare(
        m_connection, kCommandChannel, amqpBytes(m_queue), 0, 0, 0, 0, amqp_empty_table);
    if (rpcFailed(m_connection, "queue.declare", why)) {
        close();
        return false;
    }
    const amqp_queue_declare_ok_t *replies = amqp_queue_declare(
        m_connection, kCommandChannel, amqp_empty_bytes, 0, 0, 1, 1, amqp_empty_table);
    if (rpcFailed(m_connection, "queue.declare", why) || !replies) {
        close();
        return false;
    }
    m_replies = QByteArray(
        static_cast<const char *>(replies->queue.bytes), qsizetype(replies->queue.len));
    // The acknowledgements tell the backend nothing it acts on here: the
    // broker drops them.
    amqp_basic_consume(m_connection, kCommandChannel, amqpBytes(m_replies), amqp_empty_bytes, 0, 1,
        1, amqp_empty_table);
    return !rpcFailed(m_connection, "basic.consume", why);
}

bool TerminalCommandQueue::publish(const QByteArray &command, QString *why)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!m_connection && !connectOnce(why))
            return false;
        const QByteArray serial = QByteArray::number(++m_serial);
        const QByteArray correlation = "standin-" + serial;
        amqp_basic_properties_t properties {};
        properties._flags = AMQP_BASIC_REPLY_TO_FLAG | AMQP_BASIC_CORRELATION_ID_FLAG
            | AMQP_BASIC_MESSAGE_ID_FLAG | AMQP_BASIC_CONTENT_TYPE_FLAG;
        properties.reply_to = amqpBytes(m_replies);
        properties.correlation_id = amqpBytes(correlation);
        properties.message_id = amqpBytes(correlation);
        properties.content_type = amqp_cstring_bytes("application/json");
        if (amqp_basic_publish(m_connection, kCommandChannel, amqp_empty_bytes, amqpBytes(m_queue),
                0, 0, &properties, amqpBytes(command))
            == AMQP_STATUS_OK)
            return true;
        close();
    }
    if (why)
        *why = QStringLiteral("the command could not be published");
    return false;
}

DemoTerminal::DemoTerminal(
    QByteArray responseCode, QString text, int answerAfterMs, QObject *parent)
    : QObject(parent)
    , m_responseCode(std::move(responseCode))
    , m_text(std::move(text))
    , m_answerAfterMs(answerAfterMs)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *bridge = m_server.nextPendingConnection()) {
            bridge->setParent(this);
            connect(bridge, &QTcpSocket::readyRead, this, [this, bridge] { read(bridge); });
            connect(bridge, &QTcpSocket::disconnected, bridge, &QObject::deleteLater);
        }
    });
}

void DemoTerminal::read(QTcpSocket *bridge)
{
    // Frames as the terminal protocol has them: the length in decimal, a
    // line feed, then that many bytes of JSON (the terminal ends its own
    // with a line feed too: the bridge reads it line by line).
    QByteArray buffer = bridge->property("pending").toByteArray() + bridge->readAll();
    for (;;) {
        while (!buffer.isEmpty() && (buffer.front() == '\n' || buffer.front() == '\r'))
            buffer.remove(0, 1);
        const qsizetype lineFeed = buffer.indexOf('\n');
        if (lineFeed < 0)
            break;
        bool ok = false;
        const qsizetype length = buffer.left(lineFeed).trimmed().toLongLong(&ok);
        if (!ok || length < 0 || length > kTerminalFrameCap) {
            bridge->abort();
            return;
        }
        if (buffer.size() - lineFeed - 1 < length)
            break;
        const QJsonObject message
            = QJsonDocument::fromJson(buffer.mid(lineFeed + 1, length)).object();
        buffer.remove(0, lineFeed + 1 + length);
        if (message.value(QStringLiteral("message_type")).toString() != u"transaction")
            continue;
        const QString settlement = message.value(QStringLiteral("data"))
                                       .toObject()
                                       .value(QStringLiteral("echo_data"))
                                       .toString();
        const QByteArray result = demoTerminalResult(settlement, m_responseCode, m_text);
        QPointer<QTcpSocket> to(bridge);
        QTimer::singleShot(m_answerAfterMs, this, [to, result] {
            if (to && to->state() == QAbstractSocket::ConnectedState)
                to->write(QByteArray::number(result.size()) + '\n' + result + '\n');
        });
    }
    bridge->setProperty("pending", buffer);
}

} // namespace standin
