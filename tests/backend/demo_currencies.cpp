// The demo tenant's currencies besides its own (NOK): Swedish kronor and
// euro, with exchange rates in hundredths of a krone per unit as the backend
// keeps them.

#include "demo_domains.h"

#include "wire/catalogue/catalogue_reference_schemas.h"

namespace standin {

QList<wire::CurrencyResponseSchema> demoCurrencies()
{
    const wire::DateTime changed = wire::DateTime::utc(QDate(2024, 3, 1), QTime(6, 0));
    auto currency = [&](const char *uid, const char *code, qint64 rate) {
        wire::CurrencyResponseSchema c;
        c.currencyUid = QString::fromLatin1(uid);
        c.currencyCode = QString::fromLatin1(code);
        c.exchangeRate = rate;
        c.createdAt = changed;
        c.createdBy = QStringLiteral("demo");
        c.lastModifiedAt = changed;
        c.lastModifiedBy = QStringLiteral("demo");
        return c;
    };
    return { currency("demo-currency-sek", "SEK", 98), currency("demo-currency-eur", "EUR", 1150) };
}

void registerCurrencyDemo(Backend &backend)
{
    const QString root = backend.baseUrl().path();
    backend.route("GET", root + QStringLiteral("/tenants/{tenant}/currencies"),
        [&backend](const Request &request, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            // The whole list on one page, always with its paging: the
            // client refuses a list answer without it.
            const QList<wire::CurrencyResponseSchema> all = demoCurrencies();
            wire::CurrencyListResponse list;
            list.items = all;
            list.paging = wire::Paging { 1, qMax<qint64>(all.size(), 1), all.size() };
            return recordReply(list);
        });
}

} // namespace standin
