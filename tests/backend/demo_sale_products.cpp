/*
 * Reads the sale's products from a fixture once per process and answers from them what may be
 * sold, which add-ons go with a product and how the order book should list it. The functions look
 * products up by uid in that one read-only table, so they may be called in any order. A refusal
 * leaves as a thrown OrderBookError, whereas an unknown product gives an empty list, false or no
 * value. Stock of serial numbers comes from the warehouse demo.
 */
#include "demo_sale_products.h"

#include "demo_warehouses.h"
#include "standin_backend.h"

#include "wire/catalogue/product_schemas.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

namespace standin {

namespace {

// The order book's product plus what only the sale rules need. Some values stay as wire text and
// are compared or converted where they are used.
struct SaleDemoProduct {
    OrderBook::Product product;
    QString allowSale; // the wire text, empty for "YES"
    QDateTime allowSaleDate;
    QString serialNoRequired; // the wire text
    QList<std::pair<QString, QString>> links; // link type (wire text), product uid
};

// The table is built on the first call and shared by all backends in the process, so it must stay
// unchanged.
const QHash<QString, SaleDemoProduct> &products()
{
    static const QHash<QString, SaleDemoProduct> all = [] {
        QHash<QString, SaleDemoProduct> read;
        const QJsonObject fixture
            = QJsonDocument::fromJson(Backend::fixture(QStringLiteral("demo_sale_products")))
                  .object();
        for (const QJsonValue &value : fixture.value(u"products").toArray()) {
            const QJsonObject o = value.toObject();
            const QJsonObject fields = o.value(u"fields").toObject();
            SaleDemoProduct p;
            p.product.productUid = o.value(u"productUid").toString();
            p.product.sku = o.value(u"sku").toString();
            p.product.name = o.value(u"name").toString();
            p.product.price = qint64(o.value(u"price").toDouble());
            p.product.cost = qint64(o.value(u"costPrice").toDouble());
            // A missing or unknown type counts as a stock product.
            p.product.productType = wire::enumFromWireString<wire::ProductTypeENUM>(
                fields.value(u"productType").toString())
                                        .value_or(wire::ProductTypeENUM::stock);
            p.allowSale = fields.value(u"allowSale").toString();
            p.allowSaleDate = QDateTime::fromString(
                fields.value(u"allowSaleDate").toString(), Qt::ISODateWithMs);
            p.serialNoRequired = fields.value(u"serialNoRequired").toString();
            for (const QJsonValue &link : fields.value(u"links").toArray())
                p.links.append({ link.toObject().value(u"linkType").toString(),
                    link.toObject().value(u"productUid").toString() });
            read.insert(p.product.productUid, p);
        }
        return read;
    }();
    return all;
}

bool saleBanned(const SaleDemoProduct &p)
{
    if (p.allowSale == u"NO")
        return true;
    // A missing or unreadable date keeps the ban in place. Otherwise the ban ends at that moment,
    // compared in UTC.
    if (p.allowSale == u"NOT_BEFORE_DATE")
        return !p.allowSaleDate.isValid() || p.allowSaleDate > QDateTime::currentDateTimeUtc();
    return false;
}

} // namespace

void refuseUnsellableLine(const QJsonObject &body, const QString &warehouseUid)
{
    const QString productUid = body.value(u"productUid").toString();
    if (const auto it = products().constFind(productUid);
        it != products().constEnd() && saleBanned(*it))
        throw OrderBookError { 400, QStringLiteral("ErrProductNotAllowedForSale"),
            QStringLiteral("Varen kan ikke selges nå") };
    const QString serialnumber = body.value(u"serialnumber").toString();
    // A missing quantity counts as 100, so the check applies. Zero and negative quantities, where
    // nothing leaves the warehouse, skip it.
    const bool delivered = body.value(u"quantityOrdered").toDouble(100) > 0;
    if (serialnumber.isEmpty() || !delivered)
        return;
    const auto &held = serialnumbersInStock();
    bool known = false;
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        known = known || it.value().contains(serialnumber);
    // Refused only when some warehouse holds the number but this one does not; a number no
    // warehouse knows passes.
    if (known && !held.value(warehouseUid).contains(serialnumber))
        throw OrderBookError { 400, QStringLiteral("ErrSerialnumberNotAvailable"),
            QStringLiteral("Serienummeret finnes ikke på lageret") };
}

wire::OrderItemAddonListResponse saleDemoAddons(const QString &productUid, const QString &linkType)
{
    wire::OrderItemAddonListResponse list;
    const auto parent = products().constFind(productUid);
    if (parent == products().constEnd())
        return list;
    for (const auto &[type, linkedUid] : parent->links) {
        const auto linked = products().constFind(linkedUid);
        // Skips links to products the fixture does not hold, as there would be no name or price to
        // show.
        if (linked == products().constEnd() || (!linkType.isEmpty() && type != linkType))
            continue;
        wire::OrderItemAddonResponseSchema addon;
        addon.productUid = linked->product.productUid;
        addon.productLinkType = wire::enumFromWireString<wire::ProductLinkTypeENUM>(type).value_or(
            wire::ProductLinkTypeENUM::swaggerGeneratedUnknown);
        addon.sku = linked->product.sku;
        addon.name = linked->product.name;
        addon.price = linked->product.price;
        addon.productType = linked->product.productType;
        addon.serialNoRequired
            = wire::enumFromWireString<wire::SerialNoRequiredENUM>(linked->serialNoRequired)
                  .value_or(wire::SerialNoRequiredENUM::no);
        addon.allowSale = wire::AllowSaleENUM::yes;
        list.items.append(addon);
    }
    return list;
}

bool saleDemoHasAddons(const QString &productUid)
{
    const auto it = products().constFind(productUid);
    return it != products().constEnd() && !it->links.isEmpty();
}

// Returns a copy without the sale rules; those are enforced by refuseUnsellableLine.
std::optional<OrderBook::Product> saleDemoProduct(const QString &productUid)
{
    const auto it = products().constFind(productUid);
    if (it == products().constEnd())
        return std::nullopt;
    return it->product;
}

} // namespace standin
