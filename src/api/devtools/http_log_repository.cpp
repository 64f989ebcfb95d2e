#include "api/devtools/http_log_repository.h"

#include "api/devtools/ordered_json.h"
#include "api/http/request_data.h"
#include "api/http/request_log.h"
#include "foundation/clock.h"
#include "foundation/secret_masking.h"
#include "foundation/secret_masking_url.h"
#include "wire/core/secret_text.h"

#include <QLoggingCategory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>

Q_LOGGING_CATEGORY(lcHttpLogRepository, "zadu.api.requestlog", QtInfoMsg)

namespace {

HttpHeaders maskedHeaders(const HttpHeaders &headers)
{
    HttpHeaders out;
    for (const auto &[name, value] : headers.entries())
        out.set(name, maskHeaderValue(name, value));
    return out;
}

wire::JsonObject bodyOf(const QByteArray &text)
{
    const auto value = devtools::parseJson(text);
    return value && value->isObject() ? value->toObject() : wire::JsonObject();
}

// A body cut to kMaxSingleBodyBytes under "body", with a marker. Only the
// kept part and a margin after it are read: the margin is masked by the
// free-text rule together with the kept part, so a pair the cut would split
// (a parameter's key after its value among them) is still whole then, and
// the cut text is masked once more, so a secret value split by the cut is
// masked to its end.
constexpr qsizetype kCutMaskMargin = 4096;

QByteArray cutBody(QStringView whole, qsizetype total)
{
    const QString masked = maskSecretsInText(
        whole.left(HTTPLogRepository::kMaxSingleBodyBytes + kCutMaskMargin).toString());
    QStringView kept = QStringView(masked).left(HTTPLogRepository::kMaxSingleBodyBytes);
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    wire::JsonObject cut;
    cut.insert(QStringLiteral("body"), wire::Json(maskSecretsInText(kept.toString())));
    cut.insert(QStringLiteral("cut"),
        wire::Json(QStringLiteral("%1 of %2 characters kept").arg(kept.size()).arg(total)));
    return wire::Json(std::move(cut)).toText();
}

// A body text as the log holds it (see logBodyFromText), its secrets masked
// in the one parse made of it: an object as compact JSON, or the text as it
// came when nothing in it was masked (writing a large answer out again cost
// as much as masking it).
QByteArray maskedLogText(const QString &text)
{
    if (text.isEmpty())
        return wire::Json(wire::JsonObject()).toText();
    QByteArray utf8 = text.toUtf8();
    const auto value = devtools::parseJson(utf8);
    bool changed = false;
    if (value && value->isObject()) {
        const wire::Json masked = wire::maskSecrets(*value, &changed);
        return changed ? masked.toText() : utf8;
    }
    // Other JSON keeps its text unless a secret in it was masked; a text
    // that is no JSON is masked by the free-text rule.
    QString kept;
    if (value) {
        const wire::Json masked = wire::maskSecrets(*value, &changed);
        kept = changed ? QString::fromUtf8(masked.toText()) : text;
    } else {
        kept = maskSecretsInText(text);
    }
    wire::JsonObject wrapped;
    wrapped.insert(QStringLiteral("body"), wire::Json(kept));
    return wire::Json(std::move(wrapped)).toText();
}

// The sanitised body; one larger than the bound is kept cut and is never
// parsed whole.
QByteArray storedBody(const QString &text)
{
    if (text.size() > HTTPLogRepository::kMaxSingleBodyBytes)
        return cutBody(text, text.size());
    const QByteArray stored = maskedLogText(text);
    if (stored.size() <= HTTPLogRepository::kMaxSingleBodyBytes)
        return stored;
    const QString masked = QString::fromUtf8(stored);
    return cutBody(masked, masked.size());
}

qsizetype headersSize(const HttpHeaders &headers)
{
    qsizetype size = 0;
    for (const auto &[name, value] : headers.entries())
        size += name.size() + value.size();
    return size;
}

// Forwards the log hook to the one store, which masks the bodies itself in
// the one parse it makes of each.
class StoreRequestLog final : public RequestLog {
public:
    bool isRecording() const override { return HTTPLogRepository::instance().isEnabled(); }
    bool masksBodies() const override { return true; }
    void addRequest(const RequestData &request) override
    {
        HTTPLogRepository::instance().addRequest(request);
    }
    void addResponse(const ResponseData &response) override
    {
        HTTPLogRepository::instance().addResponse(response);
    }
};

} // namespace

wire::JsonObject sanitizeBody(const wire::JsonObject &body)
{
    return wire::maskSecrets(wire::Json(body)).toObject();
}

wire::JsonObject logBodyFromText(const QString &text)
{
    if (text.isEmpty())
        return {};
    const auto value = devtools::parseJson(text.toUtf8());
    if (value && value->isObject())
        return value->toObject();
    wire::JsonObject wrapped;
    wrapped.insert(QStringLiteral("body"), wire::Json(text));
    return wrapped;
}

// Below this a body is held as it is: zlib's header and the length would
// eat most of what packing a short answer gains.
constexpr qsizetype kCompressFrom = 256;

KeptLogBody::KeptLogBody(const QByteArray &maskedText)
    : m_bytes(maskedText)
{
    if (maskedText.size() < kCompressFrom)
        return;
    QByteArray packed = qCompress(maskedText);
    if (packed.size() >= maskedText.size())
        return; // a body that does not pack is kept as it came
    // qCompress leaves its buffer at the size it reserved for the worst
    // case, about that of the text: the bound counts what is held.
    packed.squeeze();
    m_bytes = std::move(packed);
    m_compressed = true;
}

QByteArray KeptLogBody::text() const
{
    return m_compressed ? qUncompress(m_bytes) : m_bytes;
}

wire::JsonObject HTTPRequestLogEntry::body() const
{
    return bodyOf(bodyText.text());
}

HTTPRequestLogEntry HTTPRequestLogEntry::fromRequestData(
    const RequestData &data, const QDateTime &timestamp)
{
    const auto *text = std::get_if<QString>(&data.body);
    return {
        .method = data.method,
        .uri = maskSecretsInUrl(data.uri),
        .headers = maskedHeaders(data.headers),
        .bodyText = storedBody(text ? *text : QString()),
        .timestamp = timestamp,
    };
}

wire::JsonObject HTTPResponseLogEntry::body() const
{
    return bodyOf(bodyText.text());
}

qint64 HTTPResponseLogEntry::requestTimeDelta() const
{
    return request ? request->timestamp.msecsTo(timestamp) : 0;
}

HTTPResponseLogEntry HTTPResponseLogEntry::fromResponseData(const ResponseData &data,
    std::optional<ApiSpecOperationDetails> operation, std::optional<HTTPRequestLogEntry> request,
    const QDateTime &timestamp)
{
    return {
        .url = maskSecretsInUrl(QUrl(data.url)).toString(),
        .statusCode = data.statusCode,
        .method = data.method,
        .headers = maskedHeaders(data.headers),
        .bodyText = storedBody(data.body),
        .timestamp = timestamp,
        .request = std::move(request),
        .operation = std::move(operation),
    };
}

HTTPStatusCode httpStatusCodeOf(int status)
{
    return status >= 200 && status <= 299 ? HTTPStatusCode::success : HTTPStatusCode::error;
}

QString httpStatusCodeName(HTTPStatusCode code)
{
    return code == HTTPStatusCode::success ? QStringLiteral("success") : QStringLiteral("error");
}

HTTPLogRepository &HTTPLogRepository::instance()
{
    static HTTPLogRepository repository;
    return repository;
}

void HTTPLogRepository::installAsRequestLog()
{
    RequestLog::setInstance(std::make_unique<StoreRequestLog>());
}

QCoro::Task<> HTTPLogRepository::init(QString baseUrl)
{
    if (m_apiSpecDetails) {
        qCWarning(lcHttpLogRepository).noquote() << "Failed to parse API operations from API spec"
                                                 << "the API description is already set";
        co_return;
    }
    readApiSpecDetails(baseUrl);
}

void HTTPLogRepository::readApiSpecDetails(QString baseUrl) const
{
    m_pendingBaseUrl.reset(); // baseUrl is a copy: it may have been this one
    try {
        m_apiSpecDetails = parseApiSpecDetails(baseUrl);
    } catch (const std::exception &error) {
        qCWarning(lcHttpLogRepository).noquote()
            << "Failed to parse API operations from API spec" << error.what();
    }
#if defined(__GLIBC__)
    // The document's tree took some MiB of the heap for the few hundred
    // operations kept of it; malloc would keep those pages for the
    // process, which never needs that much again.
    malloc_trim(0);
#endif
}

void HTTPLogRepository::initOnFirstAnswer(QString baseUrl)
{
    if (!m_apiSpecDetails)
        m_pendingBaseUrl = std::move(baseUrl);
}

void HTTPLogRepository::readPendingDescription() const
{
    if (!m_pendingBaseUrl || m_apiSpecDetails)
        return;
    readApiSpecDetails(*m_pendingBaseUrl);
    if (!m_apiSpecDetails)
        return;
    for (HTTPResponseLogEntry &entry : m_responses) {
        if (!entry.operation)
            entry.operation = m_apiSpecDetails->getApiSpecOperationFromHttpRequestDetails(
                methodName(entry.method), QUrl(entry.url));
    }
}

void HTTPLogRepository::setApiSpecDetails(ApiSpecDetails details)
{
    m_pendingBaseUrl.reset();
    m_apiSpecDetails = std::move(details);
}

qsizetype HTTPRequestLogEntry::memorySize() const
{
    return bodyText.keptSize() + uri.toEncoded().size() + headersSize(headers)
        + HTTPLogRepository::kEntryOverheadBytes;
}

// The paired request shares its texts with the request list's entry.
qsizetype HTTPResponseLogEntry::memorySize() const
{
    return bodyText.keptSize() + url.size() + headersSize(headers)
        + HTTPLogRepository::kEntryOverheadBytes;
}

template <class Entry>
void HTTPLogRepository::append(std::deque<Entry> &list, qsizetype &bytes, Entry entry)
{
    bytes += entry.memorySize();
    list.push_back(std::move(entry));
    // The newest entry always stays, even one larger than the whole bound.
    while (list.size() > 1 && (list.size() > kMaxEntries || bytes > kMaxBytes)) {
        bytes -= list.front().memorySize();
        list.pop_front();
    }
}

void HTTPLogRepository::addRequest(const RequestData &data)
{
    if (!m_enabled)
        return;
    append(m_requests, m_requestBytes,
        HTTPRequestLogEntry::fromRequestData(data, Clock::currentDateTime()));
}

void HTTPLogRepository::addResponse(const ResponseData &data)
{
    if (!m_enabled)
        return;
    const QUrl url = maskSecretsInUrl(QUrl(data.url));
    std::optional<HTTPRequestLogEntry> request;
    const auto paired = std::find_if(m_requests.rbegin(), m_requests.rend(),
        [&](const HTTPRequestLogEntry &entry) { return entry.uri == url; });
    if (paired != m_requests.rend())
        request = *paired;
    std::optional<ApiSpecOperationDetails> operation;
    if (m_apiSpecDetails)
        operation = m_apiSpecDetails->getApiSpecOperationFromHttpRequestDetails(
            methodName(data.method), url);
    append(m_responses, m_responseBytes,
        HTTPResponseLogEntry::fromResponseData(
            data, std::move(operation), std::move(request), Clock::currentDateTime()));
}

QList<HTTPResponseLogEntry> HTTPLogRepository::searchResponses(
    const QString &query, const HTTPLogFilter &filter) const
{
    readPendingDescription();
    const QString needle = query.trimmed().toLower();
    QList<HTTPResponseLogEntry> out;
    for (const HTTPResponseLogEntry &entry : m_responses) {
        if (!filter.methods.isEmpty() && !filter.methods.contains(entry.method))
            continue;
        if (!filter.statusCodes.isEmpty()
            && !filter.statusCodes.contains(httpStatusCodeOf(entry.statusCode)))
            continue;
        if (!query.isEmpty()) {
            const QString &text = entry.operation ? entry.operation->summary : entry.url;
            if (!text.toLower().contains(needle))
                continue;
        }
        out.append(entry);
    }
    return out;
}

void HTTPLogRepository::clear()
{
    m_requests.clear();
    m_responses.clear();
    m_requestBytes = 0;
    m_responseBytes = 0;
}

void HTTPLogRepository::resetForTesting()
{
    clear();
    m_enabled = true;
    m_apiSpecDetails.reset();
    m_pendingBaseUrl.reset();
}
