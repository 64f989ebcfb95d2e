/*
 * Takes messages from a broker queue, passes each to the terminal and publishes a short text to
 * the sender's reply queue. connect() builds the connection and starts the consumer; readBroker()
 * then turns each delivery into a relay(), which ends in answer() and settle() or in settle()
 * alone. Since relay() can wait on the terminal while the connection changes, every delivery
 * carries the generation it came with. Message keys are kept while in flight and after success, so
 * a repeated message is not written twice. A broken connection is reported and dropped, and
 * connect() has to be called again.
 */
#include "features/payment/bridge/message_queue.h"

#include "data/support/flows/start_flow.h"
#include "features/payment/bridge/payex_message.h"
#include "features/payment/bridge/terminal.h"

#include <QSocketNotifier>
#include <QTimer>

#include <amqp.h>
#include <amqp_ssl_socket.h>
#include <amqp_tcp_socket.h>

#include <optional>

#include <sys/time.h>

namespace {

constexpr amqp_channel_t kChannel = 1;

const QByteArray kOk = QByteArrayLiteral("ok");
const QByteArray kUnableToRelay = QByteArrayLiteral("unable to relay message to terminal");

// Makes a copy, so the result stays valid after the library frees the envelope or reply it came
// from.
QByteArray bytesOf(const amqp_bytes_t &bytes)
{
    return QByteArray(static_cast<const char *>(bytes.bytes), qsizetype(bytes.len));
}

// Only borrows the data: the array must outlive the library call, and the result must never be
// passed to amqp_bytes_free().
amqp_bytes_t amqpBytes(const QByteArray &bytes)
{
    return amqp_bytes_t { size_t(bytes.size()), const_cast<char *>(bytes.constData()) };
}

QString replyText(const amqp_rpc_reply_t &reply)
{
    switch (reply.reply_type) {
    case AMQP_RESPONSE_NORMAL:
        return {};
    case AMQP_RESPONSE_NONE:
        return QStringLiteral("the broker sent no reply");
    case AMQP_RESPONSE_LIBRARY_EXCEPTION:
        return QString::fromUtf8(amqp_error_string2(reply.library_error));
    case AMQP_RESPONSE_SERVER_EXCEPTION:
        switch (reply.reply.id) {
        // The method id tells which struct `decoded` points to, so each cast is valid only under
        // its own case.
        case AMQP_CONNECTION_CLOSE_METHOD: {
            const auto *close = static_cast<amqp_connection_close_t *>(reply.reply.decoded);
            return QStringLiteral("the broker closed the connection: %1 %2")
                .arg(close->reply_code)
                .arg(QString::fromUtf8(bytesOf(close->reply_text)));
        }
        case AMQP_CHANNEL_CLOSE_METHOD: {
            const auto *close = static_cast<amqp_channel_close_t *>(reply.reply.decoded);
            return QStringLiteral("the broker closed the channel: %1 %2")
                .arg(close->reply_code)
                .arg(QString::fromUtf8(bytesOf(close->reply_text)));
        }
        default:
            return QStringLiteral("the broker answered with method %1").arg(reply.reply.id);
        }
    }
    return QStringLiteral("unknown broker reply");
}

} // namespace

MessageQueue::MessageQueue(Settings settings, PayExErrorHandler onError, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_onError(std::move(onError))
{
}

MessageQueue::~MessageQueue()
{
    // Leaves out the closing handshake, which could block the destructor waiting for the broker.
    closeConnection(false);
}

// Works on a local connection and stores it in m_connection only after the last step, so a failed
// attempt leaves the queue disconnected. The exception reaches whoever awaits the task.
QCoro::Task<void> MessageQueue::connect()
{
    closeConnection(true);
    amqp_connection_state_t connection = amqp_new_connection();
    bool loggedIn = false;
    // Never returns: it releases the connection and throws, and the steps below rely on that. The
    // closing handshake is sent only once the login has succeeded.
    auto fail = [&](const QString &why) {
        if (loggedIn)
            amqp_connection_close(connection, AMQP_REPLY_SUCCESS);
        amqp_destroy_connection(connection);
        throw PayExMessageQueCreateFailedException(makePayExError(
            PayExErrorType::fatal, payex_errors::queueConnectFailed, maskCardData(why), true));
    };
    if (!connection)
        fail(QStringLiteral("out of memory"));
    // The login takes C strings: a NUL would cut a field short and log in
    // with another name, password or virtual host than the one configured.
    for (const QString *field :
        { &m_settings.virtualHost, &m_settings.userName, &m_settings.password }) {
        if (field->contains(QChar(u'\0')))
            fail(QStringLiteral("the broker login holds a NUL character"));
    }

    amqp_socket_t *socket = nullptr;
    if (m_settings.tls) {
        socket = amqp_ssl_socket_new(connection);
        if (socket) {
            // Certificate and host name checks have to be set before the socket is opened, because
            // the TLS handshake happens there.
            amqp_ssl_socket_set_verify_peer(socket, 1);
            amqp_ssl_socket_set_verify_hostname(socket, 1);
            if (!m_settings.caCertificates.isEmpty()) {
                const int status = amqp_ssl_socket_set_cacert(
                    socket, m_settings.caCertificates.toLocal8Bit().constData());
                if (status != AMQP_STATUS_OK)
                    fail(QStringLiteral("cannot read the trusted certificates: %1")
                             .arg(QString::fromUtf8(amqp_error_string2(status))));
            }
        }
    } else {
        socket = amqp_tcp_socket_new(connection);
    }
    if (!socket)
        fail(QStringLiteral("cannot create the socket"));

    // The calls below block this thread, and these limits keep a silent broker from holding it for
    // good. The limit applies to each step, not to the whole connect.
    timeval timeout { kTimeoutSeconds, 0 };
    amqp_set_handshake_timeout(connection, &timeout);
    amqp_set_rpc_timeout(connection, &timeout);
    const int opened = amqp_socket_open_noblock(
        socket, m_settings.host.toUtf8().constData(), m_settings.port, &timeout);
    if (opened != AMQP_STATUS_OK)
        fail(QString::fromUtf8(amqp_error_string2(opened)));

    // The zero after the frame size turns AMQP heartbeats off; the library serves them only from
    // within its own calls, and an idle queue makes none.
    amqp_rpc_reply_t reply = amqp_login(connection, m_settings.virtualHost.toUtf8().constData(), 0,
        AMQP_DEFAULT_FRAME_SIZE, 0, AMQP_SASL_METHOD_PLAIN,
        m_settings.userName.toUtf8().constData(), m_settings.password.toUtf8().constData());
    if (reply.reply_type != AMQP_RESPONSE_NORMAL)
        fail(replyText(reply));
    loggedIn = true;

    amqp_channel_open(connection, kChannel);
    reply = amqp_get_rpc_reply(connection);
    if (reply.reply_type != AMQP_RESPONSE_NORMAL)
        fail(replyText(reply));

    const QByteArray queue = m_settings.queueName.toUtf8();
    // The zeros declare a queue that is not passive, durable, exclusive or auto-deleted. If it
    // already exists with other properties, the broker closes the channel and the connect fails
    // here.
    amqp_queue_declare(connection, kChannel, amqpBytes(queue), 0, 0, 0, 0, amqp_empty_table);
    reply = amqp_get_rpc_reply(connection);
    if (reply.reply_type != AMQP_RESPONSE_NORMAL)
        fail(replyText(reply));

    // Without a prefetch bound the broker pushes every waiting message at
    // once, and each is held whole in memory until it is relayed.
    amqp_basic_qos(connection, kChannel, 0, kPrefetch, 0);
    reply = amqp_get_rpc_reply(connection);
    if (reply.reply_type != AMQP_RESPONSE_NORMAL)
        fail(replyText(reply));

    // Has to follow the prefetch setting, which applies to consumers started after it. The second
    // zero keeps acknowledgements on, so each delivery stays with the broker until settle().
    amqp_basic_consume(
        connection, kChannel, amqpBytes(queue), amqp_empty_bytes, 0, 0, 0, amqp_empty_table);
    reply = amqp_get_rpc_reply(connection);
    if (reply.reply_type != AMQP_RESPONSE_NORMAL)
        fail(replyText(reply));

    m_connection = connection;
    // Delivery tags start again on a new channel: tag 3 of the old connection could name a
    // different message on this one. The generation tells them apart.
    ++m_generation;
    m_notifier = new QSocketNotifier(amqp_get_sockfd(connection), QSocketNotifier::Read, this);
    QObject::connect(m_notifier, &QSocketNotifier::activated, this, &MessageQueue::readBroker);
    // Deliveries that came with the last replies are already in the buffer.
    QTimer::singleShot(0, this, &MessageQueue::readBroker);
    co_return;
}

QCoro::Task<void> MessageQueue::disconnect()
{
    closeConnection(true);
    co_return;
}

void MessageQueue::closeConnection(bool politely)
{
    // The notifier must go before the library closes the socket it watches.
    delete m_notifier;
    m_notifier = nullptr;
    if (!m_connection)
        return;
    amqp_connection_state_t connection = m_connection;
    m_connection = nullptr;
    if (politely) {
        // Closing the channel ends the consumer; what it had not
        // acknowledged goes back to the queue.
        amqp_channel_close(connection, kChannel, AMQP_REPLY_SUCCESS);
        amqp_connection_close(connection, AMQP_REPLY_SUCCESS);
    }
    amqp_destroy_connection(connection);
}

// Reads until the broker has nothing more buffered, since the notifier only tells of bytes on the
// socket and not of frames the library has already read.
void MessageQueue::readBroker()
{
    // Checked again each round, because a relay that fails to publish or settle closes the
    // connection.
    while (m_connection) {
        amqp_maybe_release_buffers(m_connection);
        amqp_envelope_t envelope;
        // A zero timeout makes the library return at once when nothing is waiting, so the event
        // loop is not held up.
        timeval none { 0, 0 };
        const amqp_rpc_reply_t reply = amqp_consume_message(m_connection, &envelope, &none, 0);
        if (reply.reply_type == AMQP_RESPONSE_NORMAL) {
            Delivery delivery;
            delivery.tag = envelope.delivery_tag;
            delivery.generation = m_generation;
            delivery.body = bytesOf(envelope.message.body);
            // A property has a value only when its flag is set; the others must not be read.
            const amqp_basic_properties_t &properties = envelope.message.properties;
            if (properties._flags & AMQP_BASIC_REPLY_TO_FLAG)
                delivery.replyTo = bytesOf(properties.reply_to);
            if (properties._flags & AMQP_BASIC_CORRELATION_ID_FLAG)
                delivery.correlationId = bytesOf(properties.correlation_id);
            if (properties._flags & AMQP_BASIC_MESSAGE_ID_FLAG)
                delivery.messageId = bytesOf(properties.message_id);
            // Everything needed has been copied by now, so the relay can outlive the envelope.
            amqp_destroy_envelope(&envelope);
            // Relayed as it comes: the next one is read once this one has
            // gone as far as it can without waiting.
            const QPointer<MessageQueue> self(this);
            startFlow(this, relay(std::move(delivery)));
            // The error handler may have deleted this queue during the relay, and then not even
            // m_connection may be read.
            if (!self)
                return;
            continue;
        }
        if (reply.reply_type == AMQP_RESPONSE_LIBRARY_EXCEPTION
            && reply.library_error == AMQP_STATUS_TIMEOUT)
            break; // nothing more to read now
        if (reply.reply_type == AMQP_RESPONSE_LIBRARY_EXCEPTION
            && reply.library_error == AMQP_STATUS_UNEXPECTED_STATE) {
            // A frame that is not a delivery: the broker closing the channel
            // or the connection ends the consumer; anything else is skipped.
            amqp_frame_t frame;
            if (amqp_simple_wait_frame_noblock(m_connection, &frame, &none) == AMQP_STATUS_OK
                && frame.frame_type == AMQP_FRAME_METHOD) {
                const amqp_method_number_t id = frame.payload.method.id;
                if (id == AMQP_CHANNEL_CLOSE_METHOD || id == AMQP_CONNECTION_CLOSE_METHOD) {
                    consumerFailed(id == AMQP_CHANNEL_CLOSE_METHOD
                            ? QStringLiteral("the broker closed the channel")
                            : QStringLiteral("the broker closed the connection"));
                    break;
                }
            }
            continue;
        }
        // Any other reply, such as a lost socket, means the consumer cannot go on.
        consumerFailed(replyText(reply));
        break;
    }
}

QCoro::Task<qint64> MessageQueue::messageReceived(QByteArray body)
{
    const PayexMessage message = PayexMessage::fromJsonText(QString::fromUtf8(body));
    // Without a terminal the result is below the 1 that relay() asks for, so the sender is told
    // the message could not be relayed.
    if (!m_terminal)
        co_return -1;
    co_return co_await m_terminal->messageSend(message);
}

// Takes one delivery to its end. Repeats are dealt with first, then messages that cannot be
// relayed, and only then is the terminal written to. After that wait the queue itself may be gone,
// and the connection may be another one.
QCoro::Task<void> MessageQueue::relay(Delivery delivery)
{
    using payex_errors::relayToTerminalFailed;
    // The message id names the message, with the correlation id in its place when there is none.
    // With neither, repeats cannot be recognised and each delivery is written.
    const QByteArray key
        = !delivery.messageId.isEmpty() ? delivery.messageId : delivery.correlationId;
    if (!key.isEmpty()) {
        if (const auto known = m_answered.constFind(key); known != m_answered.cend()) {
            // Already written once: the stored text is sent again and the terminal is left alone.
            answer(delivery, *known);
            co_return;
        }
        if (m_inFlight.contains(key)) {
            // Delivered again while the first delivery is still being
            // written: it gets the first one's answer.
            m_waiting[key] << delivery;
            co_return;
        }
    }
    if (delivery.replyTo.isEmpty()) {
        raise(makePayExError(PayExErrorType::warning, relayToTerminalFailed,
            QStringLiteral("No reply-to property specified in the incoming message")));
        // There is nowhere to send a text, so the sender gets no answer and the error handler is
        // the only one told.
        settle(delivery, Settle::reject);
        co_return;
    }
    if (delivery.body.size() > kMaxMessageBytes) {
        raise(makePayExError(PayExErrorType::warning, relayToTerminalFailed,
            QStringLiteral("The incoming message is larger than %1 bytes").arg(kMaxMessageBytes)));
        answer(delivery, kUnableToRelay, Settle::reject);
        co_return;
    }

    QPointer<MessageQueue> self(this);
    if (!key.isEmpty())
        m_inFlight.insert(key);
    // Stays 0 unless the write returns a result.
    qint64 written = 0;
    bool interrupted = false;
    std::optional<PayExError> failure;
    try {
        written = co_await messageReceived(delivery.body);
    } catch (const PayExConnectException &error) {
        // The terminal went away during the write and could not be reached
        // again: the message stays unacknowledged and comes back.
        interrupted = true;
        failure = makePayExError(
            PayExErrorType::warning, relayToTerminalFailed, error.error().toString());
    } catch (const std::exception &error) {
        failure = makePayExError(PayExErrorType::warning, relayToTerminalFailed,
            maskCardData(QString::fromUtf8(error.what())));
    } catch (...) {
        failure = makePayExError(PayExErrorType::warning, relayToTerminalFailed);
    }
    // Nothing of this object may be touched before this check, as it can be deleted during the
    // wait.
    if (!self)
        co_return;
    // Both entries go before any answer is sent, so a later delivery with this key is not parked
    // behind a write that has ended. An empty key is never put in either, so this changes nothing
    // for it.
    const QList<Delivery> waiting = m_waiting.take(key);
    m_inFlight.remove(key);
    if (failure) {
        raise(*failure);
        // After an interruption the key is neither in flight nor remembered, so the message is
        // written afresh when it comes back. Any other failure rejects it together with the
        // repeats waiting on it.
        if (!interrupted) {
            settle(delivery, Settle::reject);
            for (const Delivery &other : waiting)
                settle(other, Settle::reject);
        }
        co_return;
    }
    const QByteArray text = written >= 1 ? kOk : kUnableToRelay;
    // Only success is remembered: after 0 or -1 the same id may be tried again. It is stored
    // before answering, so if publishing fails and the broker delivers the message again, it is
    // answered without a second write.
    if (written >= 1 && !key.isEmpty())
        remember(key, text);
    answer(delivery, text);
    for (const Delivery &other : waiting)
        answer(other, text);
}

// Publishes through the default exchange, where the routing key is the name of the reply queue.
// The delivery is settled only afterwards: if publishing fails it stays open and the broker
// delivers it again, rather than the sender losing the answer.
void MessageQueue::answer(const Delivery &delivery, const QByteArray &text, Settle then)
{
    // A delivery of a connection that is gone cannot be answered or
    // acknowledged; the broker gives it again on the next connection.
    if (!m_connection || delivery.generation != m_generation)
        return;
    amqp_basic_properties_t properties {};
    properties._flags = AMQP_BASIC_CONTENT_TYPE_FLAG;
    properties.content_type = amqp_cstring_bytes("text/plain");
    // Sent back so that the sender can match the answer to its request.
    if (!delivery.correlationId.isEmpty()) {
        properties._flags |= AMQP_BASIC_CORRELATION_ID_FLAG;
        properties.correlation_id = amqpBytes(delivery.correlationId);
    }
    const int published = amqp_basic_publish(m_connection, kChannel, amqp_empty_bytes,
        amqpBytes(delivery.replyTo), 0, 0, &properties, amqpBytes(text));
    if (published != AMQP_STATUS_OK) {
        consumerFailed(QString::fromUtf8(amqp_error_string2(published)));
        return;
    }
    settle(delivery, then);
}

void MessageQueue::settle(const Delivery &delivery, Settle how)
{
    // Checked here as well, because relay() also settles without going through answer().
    if (!m_connection || delivery.generation != m_generation)
        return;
    // The last zero of the acknowledgement limits it to this one tag, leaving other open
    // deliveries alone. The last zero of the rejection keeps the message from going back to the
    // queue.
    const int status = how == Settle::ack
        ? amqp_basic_ack(m_connection, kChannel, delivery.tag, 0)
        : amqp_basic_reject(m_connection, kChannel, delivery.tag, 0);
    if (status != AMQP_STATUS_OK)
        consumerFailed(QString::fromUtf8(amqp_error_string2(status)));
}

// Keeps the newest kRememberedIds answers. With a limit of 3 and A, B and C stored, adding D drops
// A, and a repeat of A would be written to the terminal again.
void MessageQueue::remember(const QByteArray &key, const QByteArray &answer)
{
    // A key enters the order once, so the order and the map hold the same keys. Storing it again
    // replaces the text but does not make it newer.
    if (!m_answered.contains(key))
        m_answeredOrder.enqueue(key);
    m_answered.insert(key, answer);
    while (m_answeredOrder.size() > kRememberedIds)
        m_answered.remove(m_answeredOrder.dequeue());
}

void MessageQueue::consumerFailed(const QString &why)
{
    raise(makePayExError(PayExErrorType::warning, payex_errors::consumerFailed, why, true));
    // No handshake, as the connection is already broken. Deliveries not yet settled go back to the
    // queue on the broker's side.
    closeConnection(false);
}

void MessageQueue::raise(const PayExError &error) const
{
    // Without a handler the error is dropped.
    if (m_onError)
        m_onError(error);
}
