#include "demo_domains.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace standin {

std::shared_ptr<CardTerminalScript> registerCardTerminalDemo(Backend &backend)
{
    auto script = std::make_shared<CardTerminalScript>();
    const QString path
        = backend.baseUrl().path() + QStringLiteral("/tenants/{tenant}/callbacks/payex");
    backend.route("POST", path, [&backend, script](const Request &r, const PathParams &p) {
        if (auto refused = backend.rejectUnlessUser(r))
            return *refused;
        if (p.value(QStringLiteral("tenant")) != QLatin1String(kDemoTenant))
            return Reply::error(
                404, QStringLiteral("ErrTenantNotFound"), QStringLiteral("Unknown tenant"));
        const QJsonObject message = r.json().toObject();
        script->received << message;
        const QString type = message.value(QLatin1String("message_type")).toString();
        if (const auto reply = script->replies.constFind(type); reply != script->replies.cend()) {
            Reply answer;
            answer.body = *reply;
            return answer;
        }
        // Nothing for the terminal.
        return Reply::json(QJsonObject {
            { QStringLiteral("message_type"), QString() }, { QStringLiteral("version"), 1 } });
    });
    return script;
}

} // namespace standin
