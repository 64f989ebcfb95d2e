/*
 * Talks to the test node over one connection and one channel with librabbitmq's blocking calls.
 * The static functions only read the fixture's node.env and need no connection; the queue calls
 * need an open that succeeded. Steps that wait for a broker reply mostly go through check, which
 * keeps the reason of a failure for why().
 */
#include "test_broker.h"

#include "test_paths.h"
#include "wait_until.h"

#include <QFile>
#include <QUrl>

#include <amqp.h>
#include <amqp_tcp_socket.h>

#include <utility>

namespace {

constexpr amqp_channel_t kChannel = 1;

// A view, not a copy: data must outlive the call that uses the result. The cast is there because
// amqp_bytes_t has no const form.
amqp_bytes_t bytes(const QByteArray &data)
{
    return amqp_bytes_t { size_t(data.size()), const_cast<char *>(data.constData()) };
}

// Copies the bytes, so the result stays valid after the library frees or reuses its own memory.
QByteArray toQt(const amqp_bytes_t &data)
{
    return QByteArray(static_cast<const char *>(data.bytes), qsizetype(data.len));
}

// One value of the fixture's node.env; empty when the fixture did not run.
QByteArray nodeValue(const QByteArray &name)
{
    QFile env(QStringLiteral(ZADU_BROKER_STATE_DIR "/node.env"));
    if (!env.open(QIODevice::ReadOnly))
        return {};
    // With the equals sign in the prefix, a longer name that begins with this one does not match.
    const QByteArray prefix = name + '=';
    for (const QByteArray &line : env.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    }
    return {};
}

std::optional<quint16> portValue(const QByteArray &name)
{
    bool ok = false;
    const uint port = nodeValue(name).toUInt(&ok);
    // A missing value is empty and fails the conversion. The range is checked before narrowing,
    // since 70000 would turn into port 4464.
    if (!ok || port == 0 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

} // namespace

std::optional<quint16> TestBroker::nodePort()
{
    return portValue("ZADU_BROKER_PORT");
}

std::optional<quint16> TestBroker::nodeTlsPort()
{
    return portValue("ZADU_BROKER_TLS_PORT");
}

QString TestBroker::nodeCaFile()
{
    return QString::fromLocal8Bit(nodeValue("ZADU_BROKER_CA"));
}

// Encoding keeps a user such as a@b from ending the user part early (it becomes a%40b). The three
// values go into one arg call, which does not search inserted text for place markers, so that %40
// stays as it is. Without the fixture the port is 0.
QString TestBroker::nodeUrl(const QString &user, const QString &password)
{
    // The virtual host "/" is appended after the arguments: "%2F" inside the
    // pattern would be taken for the second one.
    return QStringLiteral("amqp://%1:%2@127.0.0.1:%3/")
               .arg(QString::fromUtf8(QUrl::toPercentEncoding(user)),
                   QString::fromUtf8(QUrl::toPercentEncoding(password)),
                   QString::number(nodePort().value_or(0)))
        + QStringLiteral("%2F");
}

TestBroker::~TestBroker()
{
    close();
}

void TestBroker::close()
{
    // Makes a second call harmless: open and the destructor both call this, whether or not a
    // connection is held.
    if (!m_connection)
        return;
    amqp_channel_close(m_connection, kChannel, AMQP_REPLY_SUCCESS);
    amqp_connection_close(m_connection, AMQP_REPLY_SUCCESS);
    amqp_destroy_connection(std::exchange(m_connection, nullptr));
}

// Reads the outcome of the latest synchronous call on the connection, so it has to come right
// after the call it judges, before another one replaces that outcome.
bool TestBroker::check(const char *what)
{
    const amqp_rpc_reply_t reply = amqp_get_rpc_reply(m_connection);
    if (reply.reply_type == AMQP_RESPONSE_NORMAL)
        return true;
    m_why = QString::fromLatin1(what) + QStringLiteral(" failed");
    if (reply.reply_type == AMQP_RESPONSE_LIBRARY_EXCEPTION)
        m_why += QStringLiteral(": ") + QString::fromUtf8(amqp_error_string2(reply.library_error));
    return false;
}

bool TestBroker::open(quint16 port)
{
    close();
    m_connection = amqp_new_connection();
    amqp_socket_t *socket = amqp_tcp_socket_new(m_connection);
    // Ten seconds, used both for connecting and as the limit for each later reply.
    timeval timeout { 10, 0 };
    if (amqp_socket_open_noblock(socket, "127.0.0.1", port, &timeout) != AMQP_STATUS_OK) {
        m_why = QStringLiteral("cannot reach the broker on port %1").arg(port);
        return false;
    }
    amqp_set_rpc_timeout(m_connection, &timeout);
    // The second 0 turns heartbeats off: nothing here would answer them while a test leaves the
    // connection idle.
    const amqp_rpc_reply_t login = amqp_login(
        m_connection, "/", 0, AMQP_DEFAULT_FRAME_SIZE, 0, AMQP_SASL_METHOD_PLAIN, "guest", "guest");
    if (login.reply_type != AMQP_RESPONSE_NORMAL) {
        m_why = QStringLiteral("cannot sign in to the broker");
        return false;
    }
    amqp_channel_open(m_connection, kChannel);
    return check("channel.open");
}

void TestBroker::resetCommandQueue()
{
    // Creates the queue if it is missing; the passive declare in commandConsumers would fail on a
    // missing queue, and the broker would close the channel.
    amqp_queue_declare(
        m_connection, kChannel, amqp_cstring_bytes(kCommandQueue), 0, 0, 0, 0, amqp_empty_table);
    check("queue.declare");
    if (!testing::waitUntil([this] { return commandConsumers() == 0; }))
        qWarning("TestBroker: a consumer is still on the command queue");
    // A purge removes only messages that are ready. Those delivered but not acknowledged return to
    // the queue when their consumer goes, hence the wait before it.
    amqp_queue_purge(m_connection, kChannel, amqp_cstring_bytes(kCommandQueue));
    check("queue.purge");
}

QByteArray TestBroker::replyQueue()
{
    // The empty name makes the broker choose one, returned in the reply. Auto-delete acts only
    // after a consumer has left, and take never registers one, so the queue lasts until this
    // connection closes.
    const amqp_queue_declare_ok_t *ok = amqp_queue_declare(
        m_connection, kChannel, amqp_empty_bytes, 0, 0, 1, 1, amqp_empty_table);
    return check("queue.declare") && ok ? toQt(ok->queue) : QByteArray();
}

void TestBroker::publish(const QByteArray &body, const QByteArray &replyTo,
    const QByteArray &correlationId, const QByteArray &messageId)
{
    // A property is sent only if its flag is set, so an empty argument leaves it out of the
    // message altogether.
    amqp_basic_properties_t properties {};
    if (!replyTo.isEmpty()) {
        properties._flags |= AMQP_BASIC_REPLY_TO_FLAG;
        properties.reply_to = bytes(replyTo);
    }
    if (!correlationId.isEmpty()) {
        properties._flags |= AMQP_BASIC_CORRELATION_ID_FLAG;
        properties.correlation_id = bytes(correlationId);
    }
    if (!messageId.isEmpty()) {
        properties._flags |= AMQP_BASIC_MESSAGE_ID_FLAG;
        properties.message_id = bytes(messageId);
    }
    // The default exchange routes by queue name. The broker does not answer a plain publish, so
    // there is no reply to check here.
    amqp_basic_publish(m_connection, kChannel, amqp_empty_bytes, amqp_cstring_bytes(kCommandQueue),
        0, 0, &properties, bytes(body));
}

std::optional<TestBroker::Answer> TestBroker::take(const QByteArray &queue)
{
    // The final 1 means no acknowledgement: the broker forgets the message once it is handed out.
    // An empty queue is also a normal reply, told apart by its method id.
    const amqp_rpc_reply_t got = amqp_basic_get(m_connection, kChannel, bytes(queue), 1);
    if (got.reply_type != AMQP_RESPONSE_NORMAL || got.reply.id != AMQP_BASIC_GET_OK_METHOD)
        return std::nullopt;
    amqp_message_t message;
    // The get reply announces the message only; its properties and body follow in frames of their
    // own and have to be read off the channel here.
    if (amqp_read_message(m_connection, kChannel, &message, 0).reply_type != AMQP_RESPONSE_NORMAL)
        return std::nullopt;
    Answer answer;
    answer.body = toQt(message.body);
    if (message.properties._flags & AMQP_BASIC_CORRELATION_ID_FLAG)
        answer.correlationId = toQt(message.properties.correlation_id);
    amqp_destroy_message(&message);
    return answer;
}

QList<TestBroker::Answer> TestBroker::takeAll(const QByteArray &queue)
{
    QList<Answer> answers;
    // Stops at the first take without an answer, which may be an empty queue or a failed call.
    while (auto answer = take(queue))
        answers << *answer;
    return answers;
}

int TestBroker::commandConsumers()
{
    // Passive (the 1) asks about the queue without creating it. A failure gives -1, which
    // resetCommandQueue's wait for 0 does not mistake for a queue without consumers.
    const amqp_queue_declare_ok_t *ok = amqp_queue_declare(
        m_connection, kChannel, amqp_cstring_bytes(kCommandQueue), 1, 0, 0, 0, amqp_empty_table);
    return check("queue.declare") && ok ? int(ok->consumer_count) : -1;
}

int TestBroker::readyCommands()
{
    const amqp_queue_declare_ok_t *ok = amqp_queue_declare(
        m_connection, kChannel, amqp_cstring_bytes(kCommandQueue), 1, 0, 0, 0, amqp_empty_table);
    return check("queue.declare") && ok ? int(ok->message_count) : -1;
}
