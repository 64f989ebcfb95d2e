#include "demo_stock_adjustments.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace standin {

namespace {

bool managesStore(const QString &userCode, const QString &storeUid)
{
    const auto users = QJsonDocument::fromJson(Backend::fixture(QStringLiteral("users")))
                           .object()
                           .value(u"users")
                           .toArray();
    for (const auto &entry : users) {
        const QJsonObject user = entry.toObject().value(u"tenantUser").toObject();
        if (user.value(u"userCode").toString() != userCode)
            continue;
        if (user.value(u"tenantRole").toString() == u"ADMIN")
            return true;
        for (const auto &access : user.value(u"storeAccess").toArray()) {
            const QJsonObject a = access.toObject();
            if (a.value(u"storeUid").toString() == storeUid
                && a.value(u"storeRole").toString() == u"ADMIN")
                return true;
        }
    }
    return false;
}

} // namespace

std::optional<Reply> refuseCostPriceWithoutRight(
    const Backend &backend, const Request &request, const QString &storeUid)
{
    if (!request.json().toObject().contains(u"averageCost"))
        return std::nullopt;
    if (managesStore(backend.userCodeOf(request), storeUid))
        return std::nullopt;
    return Reply::error(403, QStringLiteral("ErrForbidden"),
        QStringLiteral("Only a store manager may change the cost price"));
}

} // namespace standin
