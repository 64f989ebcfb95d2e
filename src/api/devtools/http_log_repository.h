#pragma once
// The developer request log: every request and answer that passes the log
// hook of the three HTTP clients, held in memory only (never written to disk
// or sent), with its secrets masked before it is stored. Answers are paired
// with the request that produced them and named by the API operation their
// URL and verb match.
//
// The log keeps the most recent entries only: at most kMaxEntries requests
// and as many answers, and at most kMaxBytes of each list (bodies as kept,
// most of them compressed, URLs, headers and a fixed share per entry for
// its bookkeeping); the oldest give way, so a till that runs for weeks does
// not grow without limit. The entry bound holds a busy till's day, some 400
// sales of two dozen exchanges each, and is what a day of short sales
// reaches; a day of long orders, each answer a cut body that does not pack
// well, can reach the byte bound first.
// A body longer than kMaxSingleBodyBytes characters is kept cut to that
// length, with a marker, and only that part of it is ever read: an order
// of hundreds of lines comes back whole with every line added, and parsing
// and masking each of those whole was most of what a scan cost, and most
// of what the log held.
//
// The log is emptied when the user signs out and whenever the device
// switches link: what one user or backend exchanged is not shown to the
// next.

#include "api/devtools/api_spec_details.h"
#include "api/http/http_headers.h"
#include "api/http/http_method.h"
#include "wire/core/json.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <deque>
#include <optional>

struct RequestData;
struct ResponseData;

// A copy of a body with every secret masked, keys in their order: members
// with a secret name (the value whole, also an object or a list), the
// "value" of a {"key": <secret name>, "value": ...} parameter, settings and
// card-terminal messages by the rules of wire/core/secret_text.h, and the
// secrets inside every text by the free-text rule of
// foundation/secret_masking.h.
wire::JsonObject sanitizeBody(const wire::JsonObject &body);

// A body text as the log holds it: a JSON object as it is, anything else
// (no JSON, an array, a number, a text) as {"body": <the text>}; no text at
// all is the empty object.
wire::JsonObject logBodyFromText(const QString &text);

// A masked body as the log keeps it: compressed when that makes it smaller
// (an answer that carries a whole order packs about tenfold, and a sale
// logs one with every line), read back only when the log's dialog shows or
// copies it. Made from the text after its secrets were masked.
class KeptLogBody {
public:
    KeptLogBody() = default;
    KeptLogBody(const QByteArray &maskedText);
    KeptLogBody(const char *maskedText)
        : KeptLogBody(QByteArray(maskedText))
    {
    }

    QByteArray text() const;
    // The bytes held for it, which is what counts toward the log's bound.
    qsizetype keptSize() const { return m_bytes.size(); }
    bool operator==(const KeptLogBody &) const = default;

private:
    QByteArray m_bytes;
    bool m_compressed = false;
};

struct HTTPRequestLogEntry {
    Method method = Method::GET;
    QUrl uri; // masked
    HttpHeaders headers; // "Authorization" masked
    KeptLogBody bodyText; // sanitised: compact JSON, or as it came when nothing was secret
    QDateTime timestamp;

    wire::JsonObject body() const;
    // What the entry holds of the log's memory bound.
    qsizetype memorySize() const;

    static HTTPRequestLogEntry fromRequestData(const RequestData &data, const QDateTime &timestamp);
    bool operator==(const HTTPRequestLogEntry &) const = default;
};

struct HTTPResponseLogEntry {
    QString url; // masked
    int statusCode = 0;
    Method method = Method::GET;
    HttpHeaders headers;
    KeptLogBody bodyText; // sanitised: compact JSON, or as it came when nothing was secret
    QDateTime timestamp;
    std::optional<HTTPRequestLogEntry> request;
    std::optional<ApiSpecOperationDetails> operation;

    wire::JsonObject body() const;
    qsizetype memorySize() const;
    // Milliseconds from the paired request to the answer; 0 without one.
    qint64 requestTimeDelta() const;

    static HTTPResponseLogEntry fromResponseData(const ResponseData &data,
        std::optional<ApiSpecOperationDetails> operation,
        std::optional<HTTPRequestLogEntry> request, const QDateTime &timestamp);
    bool operator==(const HTTPResponseLogEntry &) const = default;
};

// The class of a status: 200 to 299 is success, everything else error.
enum class HTTPStatusCode { error, success };
HTTPStatusCode httpStatusCodeOf(int status);
// "error", "success"
QString httpStatusCodeName(HTTPStatusCode code);

struct HTTPLogFilter {
    QList<Method> methods; // empty: any verb
    QList<HTTPStatusCode> statusCodes; // empty: any status

    bool isEmpty() const { return methods.isEmpty() && statusCodes.isEmpty(); }
    HTTPLogFilter copyWith(std::optional<QList<Method>> methods,
        std::optional<QList<HTTPStatusCode>> statusCodes) const
    {
        return { methods.value_or(this->methods), statusCodes.value_or(this->statusCodes) };
    }
    bool operator==(const HTTPLogFilter &) const = default;
};

enum class HTTPType { response };

// A row of the log dialog: one answer, or a group of identical requests
// shown by its newest answer.
struct HTTPResponseLogItem {
    HTTPType type = HTTPType::response;
    HTTPResponseLogEntry entry;
    int count = 1;
    bool grouped = false;

    explicit HTTPResponseLogItem(HTTPResponseLogEntry entry)
        : entry(std::move(entry))
    {
    }
    static HTTPResponseLogItem makeGrouped(int count, HTTPResponseLogEntry entry)
    {
        HTTPResponseLogItem item(std::move(entry));
        item.count = count;
        item.grouped = true;
        return item;
    }
    bool operator==(const HTTPResponseLogItem &) const = default;
};

class HTTPLogRepository {
public:
    static constexpr std::size_t kMaxEntries = 10000;
    static constexpr qsizetype kMaxBytes = 32 * 1024 * 1024;
    static constexpr qsizetype kMaxSingleBodyBytes = 32 * 1024;
    // What an entry costs beside its texts (the entry, its header list, its
    // place in the list), counted toward kMaxBytes.
    static constexpr qsizetype kEntryOverheadBytes = 512;

    static HTTPLogRepository &instance();
    // Makes the store the request log of the HTTP clients' log hook.
    static void installAsRequestLog();

    // Reads the packaged API description for baseUrl once. A failure (or a
    // second call) is written to the developer log; recording goes on and
    // answers are stored without an operation.
    QCoro::Task<> init(QString baseUrl);
    // The same, done when the log is first looked at (its answers listed or
    // searched): start-up and the answers before then do not wait for the
    // parse, and a session that never opens the log never pays for it. The
    // answers logged until then are named by their operation at that look.
    // A description set or read before then stays.
    void initOnFirstAnswer(QString baseUrl);
    // The same with a description already read (tests, tools).
    void setApiSpecDetails(ApiSpecDetails details);
    const std::optional<ApiSpecDetails> &apiSpecDetails() const { return m_apiSpecDetails; }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    void addRequest(const RequestData &data);
    void addResponse(const ResponseData &data);

    // The answers whose verb and status class pass the filter and whose
    // operation summary (or URL, without an operation) contains the trimmed
    // query in any letter case, in recording order.
    QList<HTTPResponseLogEntry> searchResponses(
        const QString &query, const HTTPLogFilter &filter) const;

    // Empties both lists; the description and the enabled flag stay.
    void clear();

    const std::deque<HTTPRequestLogEntry> &requests() const { return m_requests; }
    const std::deque<HTTPResponseLogEntry> &responses() const
    {
        readPendingDescription();
        return m_responses;
    }

    // Back to the state of a new process (tests).
    void resetForTesting();

private:
    HTTPLogRepository() = default;
    void readApiSpecDetails(QString baseUrl) const;
    // Reads the description asked for by initOnFirstAnswer, if it is still
    // to be read, and names the answers logged without it.
    void readPendingDescription() const;
    template <class Entry> void append(std::deque<Entry> &list, qsizetype &bytes, Entry entry);

    bool m_enabled = true;
    // Looking at the log reads its description when that is still to do:
    // the reading accessors complete what a const look needs.
    mutable std::optional<ApiSpecDetails> m_apiSpecDetails;
    mutable std::optional<QString> m_pendingBaseUrl; // read at the first look
    std::deque<HTTPRequestLogEntry> m_requests;
    mutable std::deque<HTTPResponseLogEntry> m_responses;
    qsizetype m_requestBytes = 0;
    qsizetype m_responseBytes = 0;
};
