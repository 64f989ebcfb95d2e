// The device session of the demo tenant: linking with a device code, device
// token renewal, the device information, sign-in with user code and PIN,
// and the users who may sign in on the device.
#include "standin_backend.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QUuid>

namespace standin {

namespace {

// JWT parts use the URL-safe alphabet without "=" padding. mintToken and checkToken both encode
// signatures here, so checkToken can compare them as text.
QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Parses the fixture anew on each call, so a caller may change the object it gets without
// affecting later answers. A missing fixture ends the program in Backend::fixture.
QJsonObject demoUsers()
{
    return QJsonDocument::fromJson(Backend::fixture(QStringLiteral("users"))).object();
}

// The demo user with that code and PIN, or an empty object.
QJsonObject signIn(const QString &userCode, const QString &password)
{
    // The PIN is read from beside tenantUser, not from inside it, so returning tenantUser alone
    // keeps that field out of the sign-in answer. Callers tell failure by isEmpty().
    for (const auto &entry : demoUsers().value(QStringLiteral("users")).toArray()) {
        const auto user = entry.toObject();
        const auto tenantUser = user.value(QStringLiteral("tenantUser")).toObject();
        if (tenantUser.value(QStringLiteral("userCode")).toString() == userCode
            && user.value(QStringLiteral("pin")).toString() == password)
            return tenantUser;
    }
    return {};
}

// signIn does not say whether the code or the PIN was wrong, so both cases get this one answer.
Reply badCredentials()
{
    return Reply::error(401, QStringLiteral("ErrInvalidCredentials"),
        QStringLiteral("Wrong user code or password"));
}

} // namespace

// Joins header, payload and signature with dots, the layout checkToken splits again. The "kind"
// claim is what keeps device and user tokens apart, since both are signed with the same secret.
// The subject is taken as given.
QString Backend::mintToken(
    const QByteArray &kind, const QString &subject, qint64 lifetimeSeconds) const
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QByteArray header = base64Url(R"({"alg":"HS256","typ":"JWT"})");
    // Times are in whole seconds: minted at 1000 with a lifetime of 60, a token has "exp" 1060;
    // with -1 it has 999 and is expired from the start. The serial in "jti" makes two tokens
    // differ even when kind, subject and second are the same.
    const QJsonObject claims { { QStringLiteral("sub"), subject },
        { QStringLiteral("kind"), QString::fromLatin1(kind) }, { QStringLiteral("iat"), now },
        { QStringLiteral("exp"), now + lifetimeSeconds },
        { QStringLiteral("jti"), ++m_tokenSerial } };
    const QByteArray payload = base64Url(QJsonDocument(claims).toJson(QJsonDocument::Compact));
    // Signs the encoded text including the dot, not the raw JSON. The hash has to stay the one the
    // header names (HS256 is HMAC with SHA-256) and the one checkToken computes.
    const QByteArray signature = base64Url(QMessageAuthenticationCode::hash(
        header + '.' + payload, m_tokenSecret, QCryptographicHash::Sha256));
    return QString::fromLatin1(header + '.' + payload + '.' + signature);
}

QString Backend::mintDeviceToken(qint64 lifetimeSeconds) const
{
    return mintToken("device", QString::fromLatin1(kDemoDeviceIdentifier), lifetimeSeconds);
}

// Does not look the user code up: a token for a code that no demo user has still passes
// rejectUnlessUser, but tenantRoleOf finds no role for it.
QString Backend::mintAccessToken(const QString &userCode, qint64 lifetimeSeconds) const
{
    return mintToken("user", userCode, lifetimeSeconds);
}

// Checks form, signature, kind and expiry in that order. The order decides the result: an expired
// token of the wrong kind is invalid, not expired, so a client is not told to renew a token that
// would not fit anyway.
Backend::TokenCheck Backend::checkToken(
    const Request &request, const QByteArray &kind, QString *subject) const
{
    const QByteArray authorization = request.header("Authorization");
    if (!authorization.startsWith("Bearer "))
        return TokenCheck::invalid;
    // 7 is the length of "Bearer " with its space; the rest must split into exactly three parts.
    const QList<QByteArray> parts = authorization.mid(7).split('.');
    if (parts.size() != 3)
        return TokenCheck::invalid;
    const QByteArray expected = base64Url(QMessageAuthenticationCode::hash(
        parts[0] + '.' + parts[1], m_tokenSecret, QCryptographicHash::Sha256));
    if (expected != parts[2])
        return TokenCheck::invalid;
    // The claims are decoded only once the signature matches, so what is read here was signed with
    // the current secret.
    const auto claims
        = QJsonDocument::fromJson(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding))
              .object();
    if (claims.value(QStringLiteral("kind")).toString() != QString::fromLatin1(kind))
        return TokenCheck::invalid;
    // Written before the expiry check, so an expired token fills in the subject too. Callers must
    // look at the result before they use it.
    if (subject)
        *subject = claims.value(QStringLiteral("sub")).toString();
    // The second named by "exp" is already too late: with "exp" 1060 the token is valid at 1059
    // and expired at 1060. A missing "exp" reads as 0 and counts as expired.
    if (qint64(claims.value(QStringLiteral("exp")).toDouble())
        <= QDateTime::currentSecsSinceEpoch())
        return TokenCheck::expired;
    return TokenCheck::valid;
}

// An empty result means the handler may go on; otherwise it must return the reply it gets. A user
// token is refused here as invalid, because its kind differs.
std::optional<Reply> Backend::rejectUnlessDevice(const Request &request) const
{
    switch (checkToken(request, "device", nullptr)) {
    case TokenCheck::valid:
        return std::nullopt;
    case TokenCheck::expired:
        return Reply::error(401, QStringLiteral("RequestDeviceTokenRefresh"),
            QStringLiteral("The device token has expired"));
    case TokenCheck::invalid:
        break;
    }
    return Reply::error(
        401, QStringLiteral("ErrInvalidToken"), QStringLiteral("Invalid device token"));
}

// Expiry has its own error code, so that a client can tell a token that ran out from one that was
// never good here, such as a device token.
std::optional<Reply> Backend::rejectUnlessUser(const Request &request) const
{
    switch (checkToken(request, "user", nullptr)) {
    case TokenCheck::valid:
        return std::nullopt;
    case TokenCheck::expired:
        return Reply::error(
            401, QStringLiteral("ErrTokenExpired"), QStringLiteral("The access token has expired"));
    case TokenCheck::invalid:
        break;
    }
    return Reply::error(
        401, QStringLiteral("ErrInvalidToken"), QStringLiteral("Invalid access token"));
}

QString Backend::userCodeOf(const Request &request) const
{
    QString subject;
    // Needed because checkToken also sets the subject of an expired token; without this test an
    // expired session would still name its user.
    if (checkToken(request, "user", &subject) != TokenCheck::valid)
        return {};
    return subject;
}

QString Backend::tenantRoleOf(const Request &request) const
{
    const QString code = userCodeOf(request);
    if (code.isEmpty())
        return {};
    // The role comes from the fixture and not from the token, which carries only the user code.
    for (const auto &entry : demoUsers().value(QStringLiteral("users")).toArray()) {
        const auto user = entry.toObject().value(QStringLiteral("tenantUser")).toObject();
        if (user.value(QStringLiteral("userCode")).toString() == code)
            return user.value(QStringLiteral("tenantRole")).toString();
    }
    return {};
}

void Backend::registerDeviceRoutes()
{
    // 16 random bytes. This overwrites any secret set before, so setTokenSecret has to be called
    // after the routes are registered to have an effect.
    m_tokenSecret = QUuid::createUuid().toRfc4122();

    // Linking needs no token, as it is what hands out the first one. The device code is checked
    // before the credentials: a wrong code gives 404 even when the PIN is wrong too. A body that
    // is not JSON reads as empty fields.
    route("POST", QStringLiteral("/v2/device/{code}/link"),
        [this](const Request &r, const PathParams &p) {
            if (p.value(QStringLiteral("code")) != QLatin1StringView(kDemoDeviceCode))
                return Reply::error(404, QStringLiteral("ErrDeviceCodeNotFound"),
                    QStringLiteral("Unknown device code"));
            const auto body = r.json().toObject();
            if (signIn(body.value(QStringLiteral("userCode")).toString(),
                    body.value(QStringLiteral("password")).toString())
                    .isEmpty())
                return badCredentials();
            return Reply::json(QJsonObject { { QStringLiteral("expires"), m_deviceTokenLifetime },
                { QStringLiteral("token"), mintDeviceToken(m_deviceTokenLifetime) },
                { QStringLiteral("refreshToken"), QString::fromLatin1(kDemoDeviceIdentifier) } });
        });

    // No rejectUnlessDevice here: a client comes to this route when its device token has expired,
    // and that check would turn it away. The refresh token is the fixed device identifier, so it
    // can be used again and again.
    route("POST", QStringLiteral("/v2/device/token"), [this](const Request &r, const PathParams &) {
        const auto body = r.json().toObject();
        if (body.value(QStringLiteral("refreshToken")).toString()
            != QLatin1StringView(kDemoDeviceIdentifier))
            return Reply::error(401, QStringLiteral("ErrInvalidRefreshToken"),
                QStringLiteral("Unknown refresh token"));
        return Reply::json(QJsonObject { { QStringLiteral("expires"), m_deviceTokenLifetime },
            { QStringLiteral("token"), mintDeviceToken(m_deviceTokenLifetime) },
            { QStringLiteral("token_type"), QStringLiteral("Bearer") } });
    });

    route("GET", QStringLiteral("/v2/device"), [this](const Request &r, const PathParams &) {
        if (auto rejected = rejectUnlessDevice(r))
            return *rejected;
        auto info = QJsonDocument::fromJson(fixture(QStringLiteral("device_info"))).object();
        // Replaces whatever the fixture holds, so the identifier shown equals the subject of the
        // device tokens.
        info.insert(QStringLiteral("deviceIdentifier"), QString::fromLatin1(kDemoDeviceIdentifier));
        return Reply::json(info);
    });

    route("POST", QStringLiteral("/v2/account"), [this](const Request &r, const PathParams &) {
        // Signing in takes both a valid device token and the user's credentials; the token is
        // checked first, so an expired one is reported before a wrong PIN.
        if (auto rejected = rejectUnlessDevice(r))
            return *rejected;
        const auto body = r.json().toObject();
        const QString userCode = body.value(QStringLiteral("userCode")).toString();
        auto tenantUser = signIn(userCode, body.value(QStringLiteral("password")).toString());
        if (tenantUser.isEmpty())
            return badCredentials();
        if (m_savedLanguages.contains(userCode))
            tenantUser.insert(QStringLiteral("languageCode"), m_savedLanguages.value(userCode));
        return Reply::json(QJsonObject {
            { QStringLiteral("accessToken"), mintAccessToken(userCode, m_accessTokenLifetime) },
            { QStringLiteral("tenantUser"), tenantUser } });
    });

    route("GET", QStringLiteral("/v2/device/users"), [this](const Request &r, const PathParams &) {
        if (auto rejected = rejectUnlessDevice(r))
            return *rejected;
        // A comma-separated list: "A,B" keeps users whose account type is A or B, compared
        // exactly. Without the parameter the list of types is empty and nobody is filtered out.
        const QString wanted = r.query.queryItemValue(QStringLiteral("accountType"));
        const QStringList types = wanted.isEmpty() ? QStringList() : wanted.split(u',');
        QJsonArray items;
        for (const auto &entry : demoUsers().value(QStringLiteral("users")).toArray()) {
            const auto user = entry.toObject().value(QStringLiteral("tenantUser")).toObject();
            if (!types.isEmpty()
                && !types.contains(user.value(QStringLiteral("accountType")).toString()))
                continue;
            QJsonObject deviceUser;
            // Copies a fixed choice of fields, so others such as tenantRole stay out of the list.
            // A field the fixture lacks is left out, since inserting an undefined value adds no
            // key.
            for (const char *key : { "accountType", "displayName", "firstname", "lastAccessed",
                     "lastname", "tenantUserUid", "userCode", "languageCode" })
                deviceUser.insert(QLatin1StringView(key), user.value(QLatin1StringView(key)));
            items.append(deviceUser);
        }
        // Exactly "DESC" turns the order round; another value, or none, sorts ascending.
        const bool descending
            = r.query.queryItemValue(QStringLiteral("sortDirection")) == QLatin1StringView("DESC");
        QList<QJsonValue> sorted(items.begin(), items.end());
        std::sort(
            sorted.begin(), sorted.end(), [descending](const QJsonValue &a, const QJsonValue &b) {
                const QString x = a.toObject().value(QStringLiteral("displayName")).toString();
                const QString y = b.toObject().value(QStringLiteral("displayName")).toString();
                // Swaps the operands instead of negating the result: std::sort needs equal names
                // to compare false both ways. Upper case sorts before lower case, and users with
                // equal names come in no set order.
                return descending ? y < x : x < y;
            });
        QJsonArray out;
        for (const auto &v : sorted)
            out.append(v);
        // Everything is on one page whatever page the request asks for: three users give a
        // pageSize and a totalCount of 3.
        return Reply::json(QJsonObject { { QStringLiteral("items"), out },
            { QStringLiteral("paging"),
                QJsonObject { { QStringLiteral("pageNumber"), 1 },
                    { QStringLiteral("pageSize"), out.size() },
                    { QStringLiteral("totalCount"), out.size() } } } });
    });
}

} // namespace standin
