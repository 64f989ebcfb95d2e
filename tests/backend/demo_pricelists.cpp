// The demo tenant's price lists: "demo-pricelist-1" (summer prices, which
// the demo campaign is bound to) and "demo-pricelist-2" (member prices),
// listed by page with the name filter and sorted by name, and read one by one.

#include "demo_domains.h"
#include "demo_labels.h"

#include "wire/catalogue/price_schemas.h"

#include <algorithm>

namespace standin {

namespace {

QList<wire::PricelistResponseSchema> demoPricelists()
{
    const wire::DateTime at = wire::DateTime::utc(QDate(2026, 3, 2), QTime(8, 0));
    auto list = [&at](const char *uid, const char *name, const char *externalId) {
        wire::PricelistResponseSchema p;
        p.pricelistUid = QString::fromLatin1(uid);
        p.name = QString::fromUtf8(name);
        p.externalId = QString::fromLatin1(externalId);
        p.createdAt = at;
        p.lastModifiedAt = at;
        return p;
    };
    return { list("demo-pricelist-1", "Sommerpriser 2026", "SUMMER-2026"),
        list("demo-pricelist-2", "Medlemspriser", "MEMBERS") };
}

} // namespace

void registerPricelistDemo(Backend &backend)
{
    const QString root = backend.baseUrl().path() + QStringLiteral("/tenants/{tenant}/pricelists");
    backend.route("GET", root, [&backend](const Request &request, const PathParams &) {
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        const QString name = request.query.queryItemValue(QStringLiteral("pricelistName"));
        QList<wire::PricelistResponseSchema> shown;
        for (const auto &p : demoPricelists()) {
            if (name.isEmpty() || p.name.contains(name, Qt::CaseInsensitive))
                shown << p;
        }
        std::stable_sort(shown.begin(), shown.end(),
            [](const auto &a, const auto &b) { return a.name.localeAwareCompare(b.name) < 0; });
        return recordReply(pageOf<wire::PricelistListResponse>(shown, request, 20));
    });
    backend.route("GET", root + QStringLiteral("/{pricelist}"),
        [&backend](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            for (const auto &p : demoPricelists()) {
                if (p.pricelistUid == params.value(QStringLiteral("pricelist")))
                    return recordReply(p);
            }
            return Reply::error(404, QStringLiteral("ErrPricelistNotFound"),
                QStringLiteral("Price list not found"));
        });
}

} // namespace standin
