/*
 * Answers HTTP requests on loopback by taking them over in handleRequest before Qt's own routing.
 * Each request but the sentinel is recorded, then matched against the overrides and, unless one of
 * them is the whole answer, passed by dispatch to the routes. In both lists the newest match is
 * tried first. The finished answer is written by send at once, after a delay, or when a test
 * releases it from the held list. start must have succeeded before baseUrl and comeBack are of
 * use, as both rely on the port it stored.
 */
#include "standin_backend.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace standin {

// When a header occurs more than once, the first one counts.
QByteArray Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QJsonValue Request::json() const
{
    // An empty body is a parse error too and gives undefined. Handlers that call toObject() on it
    // get an empty object and need no check of their own.
    QJsonParseError error;
    const auto doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

Reply Reply::json(const QJsonValue &value, int status)
{
    Reply r;
    r.status = status;
    // A value that is neither array nor object goes out as an empty object.
    r.body = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                             : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    return r;
}

Reply Reply::error(int status, const QString &code, const QString &message)
{
    return json(
        QJsonObject { { QStringLiteral("code"), code }, { QStringLiteral("message"), message } },
        status);
}

Reply Reply::empty(int status)
{
    Reply r;
    r.status = status;
    // An empty content type makes send leave the header out.
    r.contentType.clear();
    return r;
}

// Turns "/v2/device/{code}/link" into an expression that matches the same path with one non-empty
// segment in place of {code}, and notes "code" as the name of group 1. Literal text is escaped, so
// a dot matches only a dot. The anchors at both ends keep "/v2/device" from matching
// "/v2/device/users".
Backend::Pattern Backend::Pattern::make(const QByteArray &method, const QString &path)
{
    Pattern p;
    p.method = method;
    static const QRegularExpression param(QStringLiteral("\\{([A-Za-z0-9_]+)\\}"));
    QString regex = QStringLiteral("^");
    qsizetype pos = 0;
    auto it = param.globalMatch(path);
    while (it.hasNext()) {
        const auto m = it.next();
        regex += QRegularExpression::escape(path.mid(pos, m.capturedStart() - pos));
        regex += QStringLiteral("([^/]+)");
        p.names << m.captured(1);
        pos = m.capturedEnd();
    }
    regex += QRegularExpression::escape(path.mid(pos)) + u'$';
    p.regex = QRegularExpression(regex);
    return p;
}

bool Backend::Pattern::matches(const Request &request, PathParams *params) const
{
    if (method != "*" && method != request.method)
        return false;
    const auto m = regex.match(request.path);
    if (!m.hasMatch())
        return false;
    if (params) {
        // Group 0 is the whole match, so names[0] belongs to group 1.
        for (qsizetype i = 0; i < names.size(); ++i)
            params->insert(names[i], QUrl::fromPercentEncoding(m.captured(int(i) + 1).toUtf8()));
    }
    return true;
}

Backend::Backend(QObject *parent)
    : QAbstractHttpServer(parent)
{
    registerDemoRoutes();
}

Backend::~Backend() = default;

quint16 Backend::start(quint16 port)
{
    // Keeps the port really in use, which differs from the argument when that is 0.
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port;
}

void Backend::goAway()
{
    m_away = true;
    for (QTcpServer *server : servers())
        server->close();
    // Kept-alive connections would still be answered.
    for (QTcpSocket *socket : findChildren<QTcpSocket *>())
        socket->abort();
}

bool Backend::comeBack()
{
    if (!m_away)
        return true;
    // Takes the old port again so that URLs handed out earlier still work. On failure m_away stays
    // set and the call can be repeated.
    if (listen(QHostAddress::LocalHost, m_port) != m_port)
        return false;
    m_away = false;
    return true;
}

QUrl Backend::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/v2").arg(m_port));
}

void Backend::route(const QByteArray &method, const QString &pathPattern, Handler handler)
{
    // Newer routes win, so a test can replace a demo route.
    m_routes.prepend(Route { Pattern::make(method, pathPattern), std::move(handler) });
}

void Backend::setOverride(const QByteArray &method, const QString &pathPattern, Override override)
{
    m_overrides.prepend(OverrideRule { Pattern::make(method, pathPattern), std::move(override) });
}

void Backend::clearOverrides()
{
    m_overrides.clear();
}

// Compares the path as it was sent, without the query; a pattern with {name} finds nothing here.
QList<Request> Backend::requests(const QByteArray &method, const QString &path) const
{
    QList<Request> out;
    for (const auto &r : m_requests) {
        if (r.method == method && r.path == path)
            out << r;
    }
    return out;
}

QByteArray Backend::fixture(const QString &name)
{
    QFile f(QStringLiteral(":/standin/fixtures/%1.json").arg(name));
    // Ends the program, so that a mistyped name does not pass as empty data.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("stand-in backend: no fixture %s", qPrintable(name));
    return f.readAll();
}

Reply Backend::dispatch(const Request &request)
{
    for (const auto &route : std::as_const(m_routes)) {
        // Fresh for each route, so the values of a newer route that declined do not reach an older
        // one.
        PathParams params;
        if (!route.pattern.matches(request, &params))
            continue;
        // A status of 0 is a newer route declining the request: an older
        // route of the same path answers it.
        Reply reply = route.handler(request, params);
        if (reply.status != 0)
            return reply;
    }
    return Reply::error(404, QStringLiteral("ErrNotFound"),
        QStringLiteral("No route for %1 %2")
            .arg(QString::fromLatin1(request.method), request.path));
}

bool Backend::handleRequest(const QHttpServerRequest &httpRequest, QTcpSocket *socket)
{
    Request request;
    // Qt's enum key is "Get"; upper case makes it the "GET" that routes and overrides are written
    // with.
    request.method = QByteArray(
        QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(httpRequest.method())))
                         .toUpper();
    request.path = httpRequest.url().path();
    request.query = httpRequest.query();
    request.headers = httpRequest.headers();
    request.body = httpRequest.body();
    // Comes before recording and overrides, so even an override for every method and path leaves
    // the sentinel alone.
    if (request.path == QLatin1String(kSentinelPath)) {
        send(socket, Reply::empty(), false);
        return true;
    }
    // Recorded before an override is chosen, so refused and dropped requests are listed too. A
    // slot called directly by the signal can still set an override for this very request.
    m_requests << request;
    Q_EMIT requestReceived(request);

    std::optional<Override> active;
    for (auto it = m_overrides.begin(); it != m_overrides.end(); ++it) {
        if (!it->pattern.matches(request, nullptr))
            continue;
        // With after = 2 the first request leaves 1, the second 0, and the third is the first to
        // be overridden. The break also keeps older overrides from applying to a request let
        // through here.
        if (it->override.after > 0) {
            --it->override.after;
            break;
        }
        // A copy, since the rule may be erased just below while its settings are still needed.
        active = it->override;
        if (it->override.times > 0 && --it->override.times == 0)
            m_overrides.erase(it);
        break;
    }

    // An override that only delays, holds or drops is no answer in itself: the handler runs and
    // its reply is used.
    const bool answers = active && (active->status || active->body);
    Reply reply;
    if (answers && !active->passThrough) {
        reply.status = active->status.value_or(200);
    } else {
        reply = dispatch(request);
    }
    // After passThrough only the parts that were set are replaced: a status alone keeps the
    // handler's body.
    if (answers) {
        if (active->status)
            reply.status = *active->status;
        if (active->body)
            reply.body = *active->body;
        else if (!active->passThrough)
            // A refusal carries the backend's error record, as a real one does.
            reply.body = reply.status >= 400
                ? Reply::error(reply.status, QStringLiteral("ErrOverridden"),
                    QStringLiteral("Answer set by the test"))
                      .body
                : QByteArray();
    }
    const bool close = request.header("Connection").compare("close", Qt::CaseInsensitive) == 0;
    // The client may hang up before a delayed or held answer is due; the guard is then null and
    // nothing is sent.
    QPointer<QTcpSocket> guard(socket);
    // Holds copies, so a late answer shows the state at the time of the request, not at its
    // release.
    auto respond = [this, guard, reply, active, close] {
        if (!guard)
            return;
        if (active && active->dropConnection) {
            guard->abort();
            return;
        }
        send(guard, reply, close);
    };
    if (active && active->held) {
        // Stored before the signal, so a slot may release the answer at once. Holding takes
        // precedence over delayMs.
        m_held.push_back(HeldAnswer { active->heldAs, guard, respond });
        Q_EMIT answerHeld(request);
    } else if (active && active->delayMs > 0) {
        ++m_delayed;
        // With this as the timer's context, the call is dropped if the backend is destroyed first.
        QTimer::singleShot(active->delayMs, this, [this, respond] {
            --m_delayed;
            respond();
        });
    } else {
        respond();
    }
    return true;
}

void Backend::releaseHeld()
{
    // Empties the list before answering, so that it is not changed under the loop; an answer held
    // meanwhile waits for the next release.
    const auto held = std::exchange(m_held, {});
    for (const auto &answer : held)
        answer.respond();
}

// Takes the matching answers out first and sends them afterwards, in order of arrival. An empty
// name releases only the unnamed ones, unlike in heldCount.
void Backend::releaseHeld(const QByteArray &heldAs)
{
    QList<HeldAnswer> released;
    for (auto it = m_held.begin(); it != m_held.end();) {
        if (it->as == heldAs) {
            released << *it;
            it = m_held.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto &answer : std::as_const(released))
        answer.respond();
}

void Backend::stopHolding(const QByteArray &heldAs)
{
    // Removes the whole rule, with its status and body. A rule of that name that does not hold
    // stays.
    m_overrides.removeIf([&heldAs](const OverrideRule &rule) {
        return rule.override.held && rule.override.heldAs == heldAs;
    });
}

qsizetype Backend::heldCount(const QByteArray &heldAs) const
{
    // An answer whose client has gone stays in the list until released, but is not counted.
    return std::count_if(m_held.begin(), m_held.end(), [&heldAs](const HeldAnswer &answer) {
        return (heldAs.isEmpty() || answer.as == heldAs) && answer.socket
            && answer.socket->state() == QAbstractSocket::ConnectedState;
    });
}

void Backend::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    send(socket, Reply::error(404, QStringLiteral("ErrNotFound"), QStringLiteral("Not found")),
        false);
}

void Backend::send(QTcpSocket *socket, const Reply &reply, bool close)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Stand-in\r\n";
    if (!reply.contentType.isEmpty())
        out += "Content-Type: " + reply.contentType + "\r\n";
    for (const auto &[key, value] : reply.headers)
        out += key + ": " + value + "\r\n";
    // On a connection kept open, the length in bytes is how the client knows where the body ends.
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += close ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    out += "\r\n" + reply.body;
    socket->write(out);
    // Closes only after the pending bytes are written; abort() would discard them.
    if (close)
        socket->disconnectFromHost();
}

} // namespace standin
