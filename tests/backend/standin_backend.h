#pragma once
// A stand-in for the backend: a real HTTP/1.1 server on loopback that answers
// the endpoints the client uses from in-memory demo data. Tests register
// routes, read the requests it saw and override its answers.

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <optional>

class QTcpSocket;

namespace standin {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

struct Request {
    QByteArray method; // "GET", "POST", ...
    QString path; // "/v2/health"
    QUrlQuery query;
    HeaderList headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const; // case-insensitive; empty when absent
    QJsonValue json() const; // the body as JSON, undefined when not
};

struct Reply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    HeaderList headers;

    static Reply json(const QJsonValue &value, int status = 200);
    static Reply error(int status, const QString &code, const QString &message);
    static Reply empty(int status = 204);
};

// Path parameters of a route such as "/v2/tenants/{tenant}/orders/{order}".
using PathParams = QHash<QString, QString>;
using Handler = std::function<Reply(const Request &, const PathParams &)>;

// What a test makes the server do instead of its normal answer. An
// override with a status or a body is the whole answer: the route's
// handler does not run, so a refused request changes nothing on the
// server; a refusal without a body carries the backend's error record
// (code "ErrOverridden"). passThrough runs the handler first and then replaces its status
// and body, for tests that need the server's state changed under an
// answer of their own.
struct Override {
    std::optional<int> status;
    std::optional<QByteArray> body;
    bool passThrough = false;
    int delayMs = 0;
    // The answer waits until the test calls releaseHeld(): for tests that act
    // while a request is under way, without depending on how fast they are.
    bool held = false;
    bool dropConnection = false; // close the connection without answering
    int times = -1; // how many requests it applies to; -1 for all
    // How many matching requests pass untouched before it applies (the
    // third of a sequence fails with after = 2). With no status and no
    // body, dropConnection runs the handler and then drops the answer: the
    // change is stored, the client hears nothing.
    int after = 0;
    // Names held answers, so that a test can release one kind and keep
    // another (see Backend::releaseHeld).
    QByteArray heldAs = {};
};

class Backend : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit Backend(QObject *parent = nullptr);
    ~Backend() override;

    // Listens on 127.0.0.1; port 0 picks a free one. Returns the port, 0 on failure.
    quint16 start(quint16 port = 0);
    quint16 port() const { return m_port; }
    // As a backend that went down: new connections are refused and open ones
    // closed, until comeBack() listens on the same port again. Its data and
    // overrides stay as they were.
    void goAway();
    bool comeBack();
    bool isAway() const { return m_away; }
    // The API root the client is pointed at: http://127.0.0.1:<port>/v2
    QUrl baseUrl() const;

    void route(const QByteArray &method, const QString &pathPattern, Handler handler);

    // Applies to requests with this method whose path matches the pattern
    // (same syntax as routes; "*" as method matches every method).
    void setOverride(const QByteArray &method, const QString &pathPattern, Override override);
    void clearOverrides();
    // Sends every answer held so far (see Override::held), or those held
    // under the name given.
    void releaseHeld();
    void releaseHeld(const QByteArray &heldAs);
    // Ends the overrides that hold answers under this name: later requests
    // are answered as usual. (Answers held already stay held.)
    void stopHolding(const QByteArray &heldAs);
    // The answers held and still owed to an open connection; an empty name
    // counts every one.
    qsizetype heldCount(const QByteArray &heldAs = {}) const;
    // Every request seen has been answered or is held: no answer waits on
    // its delay.
    bool idle() const { return m_delayed == 0; }

    const QList<Request> &requests() const { return m_requests; }
    QList<Request> requests(const QByteArray &method, const QString &path) const;
    void clearRequests() { m_requests.clear(); }

    static QByteArray fixture(const QString &name); // tests/backend/fixtures/<name>.json

    // A request to this path is answered at once and kept out of requests():
    // a test sends it to know that what the client sent before has arrived.
    static constexpr const char *kSentinelPath = "/sentinel";

    // The demo device session. A device links with the device code below and
    // a demo user's code and PIN (see fixtures/users.json); its refresh
    // credential is its device identifier. Tokens are signed JWTs whose
    // expiry tests choose.
    static constexpr const char *kDemoDeviceCode = "DEMO1234";
    static constexpr const char *kDemoDeviceIdentifier = "demo-device-identifier-1";
    void setDeviceTokenLifetime(qint64 seconds) { m_deviceTokenLifetime = seconds; }
    void setAccessTokenLifetime(qint64 seconds) { m_accessTokenLifetime = seconds; }
    // As after a restart with new signing keys: every token minted so far,
    // device and user, is refused with 401 "ErrInvalidToken"; the refresh
    // credential and the demo data stay.
    void renewSigningKeys();
    // A negative lifetime gives a token that has already expired.
    QString mintDeviceToken(qint64 lifetimeSeconds) const;
    QString mintAccessToken(const QString &userCode, qint64 lifetimeSeconds) const;
    // For routes of tenant endpoints: none when the request carries a valid
    // user token, else the 401 answer to give.
    std::optional<Reply> rejectUnlessUser(const Request &request) const;
    // The same for device endpoints; an expired device token is answered
    // with 401 "RequestDeviceTokenRefresh".
    std::optional<Reply> rejectUnlessDevice(const Request &request) const;
    // The key tokens are signed with: a new random one for each server,
    // unless the running program keeps one across its restarts so that a
    // linked client stays linked.
    void setTokenSecret(const QByteArray &secret) { m_tokenSecret = secret; }
    // The language a demo user saved on the account: given back at every
    // later sign-in and in the device's user list.
    void setUserLanguage(const QString &userCode, const QString &languageCode)
    {
        m_userLanguages.insert(userCode, languageCode);
    }
    const QHash<QString, QString> &userLanguages() const { return m_userLanguages; }
    // The demo user whose valid user token the request carries, and that
    // user's tenant role ("ADMIN", "ACCESS", ...); empty without one.
    QString userCodeOf(const Request &request) const;
    QString tenantRoleOf(const Request &request) const;

Q_SIGNALS:
    void requestReceived(const standin::Request &request);
    // An answer was kept back (Override::held).
    void answerHeld(const standin::Request &request);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Pattern {
        QByteArray method;
        QRegularExpression regex;
        QStringList names;
        bool matches(const Request &request, PathParams *params) const;
        static Pattern make(const QByteArray &method, const QString &path);
    };
    struct Route {
        Pattern pattern;
        Handler handler;
    };
    struct OverrideRule {
        Pattern pattern;
        Override override;
    };
    struct HeldAnswer {
        QByteArray as;
        QPointer<QTcpSocket> socket;
        std::function<void()> respond;
    };
    QList<HeldAnswer> m_held;
    int m_delayed = 0;
    bool m_away = false;
    void registerDemoRoutes();
    void registerDeviceRoutes();
    enum class TokenCheck { valid, expired, invalid };
    TokenCheck checkToken(const Request &request, const QByteArray &kind, QString *subject) const;
    QString mintToken(const QByteArray &kind, const QString &subject, qint64 lifetimeSeconds) const;
    Reply dispatch(const Request &request);
    void send(QTcpSocket *socket, const Reply &reply, bool close);

    QList<Route> m_routes;
    QList<OverrideRule> m_overrides;
    QList<Request> m_requests;
    quint16 m_port = 0;
    qint64 m_deviceTokenLifetime = 3600;
    qint64 m_accessTokenLifetime = 8 * 3600;
    mutable qint64 m_tokenSerial = 0;
    QByteArray m_tokenSecret;
    QHash<QString, QString> m_userLanguages; // by user code
};

} // namespace standin
