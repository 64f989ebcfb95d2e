// The signed-in user's own account: a new PIN or language is kept for the
// life of the server and the changed user is the answer. A PIN the backend
// would not take (fewer than four characters, or not digits) is refused the
// way it refuses one, and then nothing changes.
#include "demo_domains.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace standin {

namespace {

// The user code the access token was minted for (its checked signature is
// rejectUnlessUser's business).
QString tokenSubject(const Request &request)
{
    const QByteArray bearer = request.header("Authorization").mid(int(qstrlen("Bearer ")));
    const QList<QByteArray> parts = bearer.split('.');
    if (parts.size() != 3)
        return {};
    const QByteArray payload = QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding);
    return QJsonDocument::fromJson(payload).object().value(QStringLiteral("sub")).toString();
}

QJsonObject demoUser(const QString &userCode)
{
    const auto users = QJsonDocument::fromJson(Backend::fixture(QStringLiteral("users")))
                           .object()
                           .value(QStringLiteral("users"))
                           .toArray();
    for (const auto &entry : users) {
        const auto tenantUser = entry.toObject().value(QStringLiteral("tenantUser")).toObject();
        if (tenantUser.value(QStringLiteral("userCode")).toString() == userCode)
            return tenantUser;
    }
    return {};
}

} // namespace

std::shared_ptr<AccountScript> registerAccountDemo(Backend &backend)
{
    auto script = std::make_shared<AccountScript>();
    backend.route("PUT", backend.baseUrl().path() + QStringLiteral("/tenants/{tenant}/account"),
        [&backend, script](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const QString userCode = tokenSubject(request);
            QJsonObject user = demoUser(userCode);
            if (user.isEmpty()
                || user.value(QStringLiteral("tenantUid")).toString()
                    != params.value(QStringLiteral("tenant")))
                return Reply::error(
                    403, QStringLiteral("ErrForbidden"), QStringLiteral("Not your account"));
            const QJsonObject body = request.json().toObject();
            if (body.contains(QStringLiteral("password"))) {
                static const QRegularExpression pin(QStringLiteral("^[0-9]{4,}$"));
                if (!pin.match(body.value(QStringLiteral("password")).toString()).hasMatch())
                    return Reply::error(400, QStringLiteral("ErrInvalidPassword"),
                        QStringLiteral("The PIN must be at least 4 digits"));
                script->changedPins.append(userCode);
            }
            if (body.contains(QStringLiteral("languageCode"))) {
                const QString code = body.value(QStringLiteral("languageCode")).toString();
                script->languages.insert(userCode, code);
                backend.savedLanguages().insert(userCode, code);
            }
            if (script->languages.contains(userCode))
                user.insert(QStringLiteral("languageCode"), script->languages.value(userCode));
            return Reply::json(user);
        });
    return script;
}

} // namespace standin
