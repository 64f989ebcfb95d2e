#include "api/http/http_client_with_middleware.h"

#include "api/http/bounded_body.h"
#include "api/http/client_exception.h"
#include "api/http/exchange_clock.h"
#include "device/network_manager.h"
#include "foundation/request_exceptions.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QStringDecoder>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

struct CrossOriginRedirect { };

QPointer<QNetworkAccessManager> &sharedNetwork()
{
    static QPointer<QNetworkAccessManager> network;
    return network;
}

// A request body Qt may read only once. Qt's HTTP layer sends a request
// again, unasked, when a kept-alive connection drops before the answer
// begins; for a POST the backend may already have acted on the first copy
// (a withdrawal, a settlement), so the copy must never leave. Refusing the
// rewind makes Qt end the request with an error instead, and the caller
// learns that the answer was lost, which it can check for.
class SendOnceBody final : public QIODevice {
public:
    SendOnceBody(QByteArray bytes, QObject *parent)
        : QIODevice(parent)
        , m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly);
    }

    qint64 size() const override { return m_bytes.size(); }
    // Qt rewinds the body only to send the request again (a first send
    // reads it from the start without asking), so every rewind is refused,
    // even for an empty body that was never read.
    bool reset() override { return false; }
    bool seek(qint64 position) override
    {
        if (position < pos())
            return false;
        return QIODevice::seek(position);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>(maxSize, m_bytes.size() - pos());
        if (n <= 0)
            return 0;
        std::memcpy(data, m_bytes.constData() + pos(), static_cast<size_t>(n));
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

// The exchange's silence limit and deadline, from its send to the end of its
// answer. Past either it is aborted, which ends it as a transport failure.
class ExchangeLimits {
public:
    ExchangeLimits(QNetworkReply *reply, const QString &verb, const QUrl &url,
        std::chrono::milliseconds deadline)
        : m_state(std::make_shared<State>())
    {
        m_state->reply = reply;
        m_state->deadline = deadline;
        const std::weak_ptr<State> weak = m_state;
        m_state->watch = ExchangeClock::instance().start(verb, url, [weak] {
            if (const auto state = weak.lock())
                state->check();
        });
        const auto heard = [weak] {
            if (const auto state = weak.lock())
                state->lastHeard = state->watch->elapsed();
        };
        // Every piece of the answer comes with readyRead; Qt's progress
        // signals come at most every so often.
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, heard);
        QObject::connect(reply, &QNetworkReply::readyRead, reply, heard);
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply, heard);
        m_state->arm();
    }
    ExchangeLimits(const ExchangeLimits &) = delete;
    ExchangeLimits &operator=(const ExchangeLimits &) = delete;

private:
    struct State {
        QPointer<QNetworkReply> reply;
        std::unique_ptr<ExchangeClock::Watch> watch;
        std::chrono::milliseconds deadline {};
        std::chrono::milliseconds lastHeard {};

        void arm()
        {
            watch->wakeAt(std::min(lastHeard + HttpClientWithMiddleware::kSilenceLimit, deadline));
        }
        void check()
        {
            const auto now = watch->elapsed();
            if (now < deadline && now - lastHeard < HttpClientWithMiddleware::kSilenceLimit) {
                arm();
                return;
            }
            // Aborted from the event loop: the abort finishes the exchange at
            // once, and what awaits it must not end this watch's wake-up
            // from inside it.
            if (reply)
                QMetaObject::invokeMethod(
                    reply.data(),
                    [r = reply] {
                        if (r)
                            r->abort();
                    },
                    Qt::QueuedConnection);
        }
    };
    std::shared_ptr<State> m_state;
};

bool isIdempotent(const QString &verb)
{
    static const QStringList idempotent { QStringLiteral("GET"), QStringLiteral("HEAD"),
        QStringLiteral("PUT"), QStringLiteral("DELETE"), QStringLiteral("OPTIONS") };
    return idempotent.contains(verb.toUpper());
}

// The character set named by a Content-Type value, lower case; empty when none.
QString charsetOf(const QString &contentType)
{
    for (const auto &part : contentType.split(u';')) {
        const QString p = part.trimmed();
        if (p.startsWith(QLatin1StringView("charset="), Qt::CaseInsensitive)) {
            QString value = p.mid(8).trimmed().toLower();
            if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

bool isUtf8(const QString &charset)
{
    return charset == QLatin1StringView("utf-8") || charset == QLatin1StringView("utf8");
}

bool isAscii(const QString &charset)
{
    return charset == QLatin1StringView("us-ascii") || charset == QLatin1StringView("ascii");
}

// Errors of the transport itself: the backend could not be reached or the
// connection broke. Errors derived from an HTTP status are not among them.
// A request that got no answer: the backend's silence while the device is
// online, its own lost connection otherwise.
[[noreturn]] void throwUnanswered()
{
    if (NetworkManager::instance().currentState().hasInternetConnection)
        throw BackendNoAnswerException();
    throw NoInternetConnectionException();
}

bool isTransportFailure(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    // The connection broke under a request that may not be sent twice.
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return true;
    default:
        return false;
    }
}

QString withoutExceptionMarker(QString text)
{
    return text.remove(QStringLiteral("Exception:"));
}

// Scheme, host and port, the port spelled out when the URL leaves it implicit.
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const auto port = [](const QUrl &url) {
        return url.port(url.scheme() == u"https" ? 443 : url.scheme() == u"http" ? 80 : -1);
    };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && port(a) == port(b);
}

QString errorText(const std::exception &error)
{
    if (const auto *app = dynamic_cast<const AppException *>(&error))
        return app->toString();
    return QString::fromUtf8(error.what());
}

} // namespace

QString HttpResponse::bodyText() const
{
    const QString charset = charsetOf(headers.value(QStringLiteral("Content-Type")));
    if (isUtf8(charset))
        return QString::fromUtf8(body);
    return QString::fromLatin1(body);
}

ResponseData ResponseData::fromHttpResponse(const HttpResponse &response)
{
    ResponseData data;
    data.url = response.request.url.toString();
    data.statusCode = response.statusCode;
    data.method = methodFromString(response.request.method);
    data.headers = response.headers;
    data.isRedirect = response.isRedirect;
    data.persistentConnection = response.persistentConnection;
    const QString charset = charsetOf(response.headers.value(QStringLiteral("Content-Type")));
    if (isUtf8(charset)) {
        auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        data.body = decoder(response.body);
        if (decoder.hasError())
            throw std::runtime_error("FormatException: Unexpected extension byte");
    } else if (isAscii(charset)) {
        for (char c : response.body) {
            if (static_cast<unsigned char>(c) > 127)
                throw std::runtime_error("FormatException: Invalid value in input");
        }
        data.body = QString::fromLatin1(response.body);
    } else {
        data.body = QString::fromLatin1(response.body);
    }
    return data;
}

std::shared_ptr<HttpClientWithMiddleware> HttpClientWithMiddleware::build(
    MiddlewareList middlewares)
{
    return std::shared_ptr<HttpClientWithMiddleware>(
        new HttpClientWithMiddleware(std::move(middlewares)));
}

QNetworkAccessManager &HttpClientWithMiddleware::network()
{
    auto &network = sharedNetwork();
    // No transfer timeout of Qt's: the silence limit is this client's own,
    // on the exchange clock, beside the deadline.
    if (!network)
        network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

std::chrono::milliseconds HttpClientWithMiddleware::deadline(
    const HttpHeaders &requestHeaders, const HttpBody &body)
{
    if (std::holds_alternative<QByteArray>(body))
        return kUploadDeadline;
    if (requestHeaders.value(QStringLiteral("Accept"))
            .contains(QLatin1StringView("application/pdf"), Qt::CaseInsensitive))
        return kPdfDeadline;
    return kJsonDeadline;
}

void HttpClientWithMiddleware::resetNetwork()
{
    auto &network = sharedNetwork();
    delete network.data();
    network = nullptr;
}

qint64 HttpClientWithMiddleware::answerLimit(
    const HttpHeaders &requestHeaders, const QString &contentType)
{
    if (contentType.startsWith(QLatin1StringView("image/"), Qt::CaseInsensitive))
        return kMaxImageAnswerBytes;
    if (contentType.startsWith(QLatin1StringView("application/pdf"), Qt::CaseInsensitive)
        || requestHeaders.value(QStringLiteral("Accept"))
               .contains(QLatin1StringView("application/pdf"), Qt::CaseInsensitive))
        return kMaxPdfAnswerBytes;
    return kMaxJsonAnswerBytes;
}

QCoro::Task<HttpResponse> HttpClientWithMiddleware::get(QUrl url, HttpHeaders headers)
{
    return sendUnstreamed(
        QStringLiteral("GET"), std::move(url), std::move(headers), {}, kMaxRefreshRepeats);
}

QCoro::Task<HttpResponse> HttpClientWithMiddleware::post(
    QUrl url, HttpHeaders headers, HttpBody body)
{
    return sendUnstreamed(QStringLiteral("POST"), std::move(url), std::move(headers),
        std::move(body), kMaxRefreshRepeats);
}

QCoro::Task<HttpResponse> HttpClientWithMiddleware::put(
    QUrl url, HttpBody body, HttpHeaders headers)
{
    return sendUnstreamed(QStringLiteral("PUT"), std::move(url), std::move(headers),
        std::move(body), kMaxRefreshRepeats);
}

QCoro::Task<HttpResponse> HttpClientWithMiddleware::del(QUrl url, HttpHeaders headers)
{
    return sendUnstreamed(
        QStringLiteral("DELETE"), std::move(url), std::move(headers), {}, kMaxRefreshRepeats);
}

QCoro::Task<HttpResponse> HttpClientWithMiddleware::head(QUrl url)
{
    return sendUnstreamed(QStringLiteral("HEAD"), std::move(url), {}, {}, kMaxRefreshRepeats);
}

QCoro::Task<HttpResponse> HttpClientWithMiddleware::sendUnstreamed(
    QString verb, QUrl url, HttpHeaders headers, HttpBody body, int repeatsLeft, QString deviceLink)
{
    // The exchange outlives a client dropped while it waits (sign-out, a
    // link switch, the end of a test): the answer still runs through the
    // middlewares, which must exist when it arrives.
    const auto self = shared_from_this();
    // The outgoing request: the caller's headers first, then the body.
    HttpHeaders outgoing = headers;
    QByteArray bytes;
    if (const auto *text = std::get_if<QString>(&body)) {
        bytes = text->toUtf8();
        const QString contentType = outgoing.value(QStringLiteral("Content-Type"));
        if (contentType.isEmpty())
            outgoing.set(
                QStringLiteral("Content-Type"), QStringLiteral("text/plain; charset=utf-8"));
        else if (charsetOf(contentType).isEmpty())
            outgoing.set(
                QStringLiteral("Content-Type"), contentType + QStringLiteral("; charset=utf-8"));
    } else if (const auto *raw = std::get_if<QByteArray>(&body)) {
        bytes = *raw;
    }

    RequestData data { methodFromString(verb), url, headers, body, deviceLink };
    for (const auto &middleware : m_middlewares)
        co_await middleware->interceptRequest(data);

    // A header the caller set with a value wins over a middleware's.
    for (const auto &[name, value] : data.headers.entries()) {
        if (outgoing.value(name).isEmpty())
            outgoing.set(name, value);
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Redirects are never followed: the request carries a bearer token, and
    // Qt's default policy would hand it to whatever host the answer names.
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &[name, value] : outgoing.entries())
        request.setRawHeader(name.toLatin1(), value.toUtf8());

    QNetworkReply *reply = nullptr;
    if (verb == QLatin1StringView("HEAD")) {
        reply = network().head(request);
    } else if (isIdempotent(verb)) {
        reply = network().sendCustomRequest(request, verb.toLatin1(), bytes);
    } else {
        // Streamed from the device itself, so no copy of Qt's own can
        // stand in for the body when it wants to send the request again.
        request.setHeader(QNetworkRequest::ContentLengthHeader, bytes.size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto *device = new SendOnceBody(bytes, nullptr);
        reply = network().sendCustomRequest(request, verb.toLatin1(), device);
        device->setParent(reply);
    }
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owned(
        reply, [](QNetworkReply *r) { r->deleteLater(); });
    // Taken as it arrives, announced or not, and cut off past the bound of
    // its kind (known once the answer's head names its type).
    const auto intake = BoundedBody::take(reply, [outgoing](const QNetworkReply &answer) {
        return answerLimit(outgoing, answer.header(QNetworkRequest::ContentTypeHeader).toString());
    });
    {
        const ExchangeLimits limits(reply, verb, url, deadline(outgoing, body));
        co_await reply;
    }
    if (intake->cutOff)
        throw ResponseTooLargeException(intake->limit);

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A 307 or 308 makes Qt rewind the body to follow it, though redirects
    // are left to this client: the refused rewind then comes with the answer.
    const bool answeredRedirect
        = reply->error() == QNetworkReply::ContentReSendError && status.isValid();
    {
        // Every exchange tells the process whether the backend answers.
        const bool noAnswer = (isTransportFailure(reply->error()) && !answeredRedirect)
            || !status.isValid() || status.toInt() == 502 || status.toInt() == 503
            || status.toInt() == 504;
        NetworkManager::instance().notifyBackendAnswered(!noAnswer);
    }
    if ((isTransportFailure(reply->error()) && !answeredRedirect) || !status.isValid()) {
        if (isTransportFailure(reply->error()))
            throwUnanswered();
        throw ClientException(withoutExceptionMarker(reply->errorString()), url);
    }

    bool repeat = false;
    HttpResponse response;
    try {
        response.statusCode = status.toInt();
        for (const auto &[name, value] : reply->rawHeaderPairs())
            response.headers.set(QString::fromLatin1(name), QString::fromUtf8(value));
        response.body = intake->bytes;
        response.request = { verb, url };
        response.isRedirect = response.statusCode >= 300 && response.statusCode < 400
            && response.headers.contains(QStringLiteral("Location"));
        if (response.isRedirect) {
            const QUrl target
                = url.resolved(QUrl(response.headers.value(QStringLiteral("Location"))));
            if (!sameOrigin(url, target))
                throw CrossOriginRedirect();
        }
        response.persistentConnection
            = response.headers.value(QStringLiteral("Connection"))
                  .compare(QLatin1StringView("close"), Qt::CaseInsensitive)
            != 0;
        ResponseData responseData = ResponseData::fromHttpResponse(response);

        if (response.statusCode == 401) {
            // Only an answer that asks for a fresh device token is repaired;
            // any other 401 object goes to the caller like every other status.
            // A 401 without an object to read the code from is a failure of
            // the answer itself, converted below like every decoding error.
            QJsonParseError parseError;
            const auto doc = QJsonDocument::fromJson(responseData.body.toUtf8(), &parseError);
            if (parseError.error != QJsonParseError::NoError)
                throw std::runtime_error(QStringLiteral("FormatException: %1 (at character %2)")
                                             .arg(parseError.errorString())
                                             .arg(parseError.offset)
                                             .toStdString());
            if (!doc.isObject())
                throw std::runtime_error(
                    "FormatException: the 401 answer's body is not a JSON object");
            const QString code = doc.object().value(QStringLiteral("code")).toString();
            if (repeatsLeft > 0 && code == QLatin1StringView("RequestDeviceTokenRefresh")) {
                for (const auto &middleware : m_middlewares) {
                    if (co_await middleware->interceptError(data)) {
                        repeat = true;
                        break;
                    }
                }
            } else if (repeatsLeft > 0 && code == QLatin1StringView("ErrInvalidToken")) {
                // A refused token is renewed once, as an expired one is; a
                // refusal of the renewed one reaches the caller.
                for (const auto &middleware : m_middlewares) {
                    if (co_await middleware->interceptTokenRefused(data)) {
                        repeat = true;
                        break;
                    }
                }
            }
        }
        if (!repeat) {
            for (const auto &middleware : m_middlewares)
                co_await middleware->interceptResponse(responseData);
        }
    } catch (const CrossOriginRedirect &) {
        throw ClientException(QStringLiteral("Refused a redirect to another origin"), url);
    } catch (const ClientException &) {
        // A middleware's own client error (a request whose device link is
        // gone) is already in the caller's terms.
        throw;
    } catch (const OnboardingRequiredException &) {
        // A renewal the backend refused while the request was repaired: the
        // caller must learn that the link is lost, not of a client error.
        throw;
    } catch (const std::exception &error) {
        if (isNetworkFailureError(error))
            throw NoInternetConnectionException();
        const auto *app = dynamic_cast<const AppException *>(&error);
        const QString text = errorText(error);
        throw ClientException(withoutExceptionMarker(text), url,
            (app && app->isUnreadableAnswer())
                || text.startsWith(QLatin1StringView("FormatException:")));
    }
    if (repeat) {
        // Sent again once with the repaired headers; a further refresh
        // answer reaches the caller as it is.
        co_return co_await sendUnstreamed(
            verb, url, data.headers, body, repeatsLeft - 1, data.deviceLink);
    }
    co_return response;
}
