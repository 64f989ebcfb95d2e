#pragma once
// The demo tenant's price lists and their dated prices in the stand-in
// backend: "demo-pricelist-1" (summer prices, which the demo campaign is
// bound to, about thirty prices among them a stored price of 0 and the two
// variants of the configurable bicycle) and "demo-pricelist-2" (member
// prices, empty). Registering anew replaces them with a fresh copy whose
// handle a test keeps.

#include "demo_domains.h"

#include "wire/catalogue/price_schemas.h"

#include <QHash>
#include <QSet>

#include <memory>

namespace standin {

inline constexpr const char *kDemoPricelistSummer = "demo-pricelist-1";
inline constexpr const char *kDemoPricelistMembers = "demo-pricelist-2";

struct PricelistDemo {
    QList<wire::PricelistResponseSchema> pricelists;
    // By price list uid, in creation order.
    QHash<QString, QList<wire::PriceResponseSchema>> prices;
    // A batch answers these prices with an error of their own and leaves
    // them unchanged; the rest of the batch is applied.
    QSet<QString> failingPriceUids;
    int nextUid = 1;

    void seed();
    // A price list "demo-pricelist-large" with `count` prices of made-up products.
    QString addLargeList(int count);
    wire::PriceResponseSchema *findPrice(const QString &pricelistUid, const QString &priceUid);
    wire::PriceResponseSchema priceOf(const QString &pricelistUid, const QString &productUid,
        qint64 price, const wire::DateTime &from);
};

std::shared_ptr<PricelistDemo> registerPricelistDemo(Backend &backend);

} // namespace standin
