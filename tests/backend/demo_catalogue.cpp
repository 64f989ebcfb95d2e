// The demo tenant's catalogue: brands, product groups, a few dozen products
// of a Norwegian sports and home store, their stock in the store's two
// warehouses, and the user's access to those warehouses. Searches page and
// stock changes read back.

#include "demo_domains.h"
#include "demo_stock_adjustments.h"
#include "demo_stock_moves.h"
#include "demo_touch_sale.h"
#include "demo_warehouses.h"

#include "wire/catalogue/catalogue_reference_schemas.h"
#include "wire/catalogue/product_addon_schemas.h"
#include "wire/catalogue/stock_schemas.h"
#include "wire/catalogue/store_product_schemas.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <memory>

namespace standin {

namespace {

// Rows of the demo store carry this name; rows of other stores take theirs from
// otherStoreWarehouses().
const QString kStoreName = QStringLiteral("Demo Store Oslo");

// One product as the fixtures give it. The wire records are built from these few values when a
// request asks for them, and what cannot be derived from them comes from the overlays below.
struct DemoProduct {
    QString productUid;
    QString sku;
    QString gtin;
    QString name;
    QString brandUid;
    QString productGroupUid;
    qint64 price = 0; // hundredths
    // Also in hundredths, and without VAT: the gross profit subtracts it straight from the price
    // less VAT.
    qint64 costPrice = 0;
    // The product card's demo products (fixture "demo_product_card"): keys
    // laid over the generated record and its store details, and what the
    // card's own requests answer.
    QJsonObject fields = {};
    QJsonObject storeDetails = {};
    QJsonArray media = {};
    QJsonArray slots = {};
    // Warehouse uid to the serial numbers kept there. A warehouse without an entry answers with an
    // empty list.
    QHash<QString, QStringList> serialnumbers = {};
    bool otherStores = false; // stock rows of the other stores too
};

// What one warehouse holds of one product. There is a difference between a line with quantity 0,
// which counts as stocked, and no line at all, which some routes answer with 404.
struct StockLine {
    qint64 quantity = 0; // hundredths of a unit
    // In hundredths as well, and kept apart from the quantity: the in-stock filter and the move
    // route look at the quantity alone and do not subtract this.
    qint64 reserved = 0;
    // Zero means that no cost is known yet, and a move into the warehouse then fills it in.
    qint64 averageCost = 0;
    QString locationLabel;
};

// A warehouse of the demo store. Those of other stores come from otherStoreWarehouses() and are
// answered separately.
struct DemoWarehouse {
    QString warehouseUid;
    QString name;
};

// The record with the given keys laid over its own.
template <class Record> Record overlaid(const Record &record, const QJsonObject &over)
{
    // Most of the work is the round trip through JSON below, so a record without an overlay skips
    // it.
    if (over.isEmpty())
        return record;
    // Going through the wire format lets a fixture set any key the schema reads, without code here
    // for each one.
    QJsonObject json = QJsonDocument::fromJson(record.toJson().toText()).object();
    // A key replaces the whole value and nothing is merged: an overlay with two "gtins" entries
    // leaves exactly those two, not the generated one as well.
    for (auto it = over.begin(); it != over.end(); ++it)
        json.insert(it.key(), it.value());
    return Record::fromJson(json);
}

// The state behind the catalogue routes. The handlers share one instance, so stock changed through
// one route is read back through the others. Wire records are not stored: the methods build them
// from the products and stock lines when asked. The lookups return pointers into the lists, null
// for an unknown uid, and such a pointer holds only until its list changes.
struct Catalogue {
    QList<DemoWarehouse> warehouses;
    QList<wire::BrandResponseSchema> brands;
    QList<wire::ProductGroupResponseSchema> groups;
    QList<DemoProduct> products;
    // product uid -> warehouse uid -> its stock there
    QHash<QString, QHash<QString, StockLine>> stock;
    // A fixed time and not the clock, so the generated records carry the same dates on every run.
    wire::DateTime created = wire::DateTime::utc(QDate(2024, 1, 15), QTime(8, 0));

    // Products that came in only through goods receipts: their stock and
    // record can be read, but searches and group counts leave them out.
    QList<DemoProduct> receivedOnly;

    // Looks among the searchable products first and then among the received ones. Do not keep the
    // pointer across a call to moveDemoStock(), which may append to the second list and move its
    // elements.
    const DemoProduct *product(const QString &uid) const
    {
        for (const auto &p : products) {
            if (p.productUid == uid)
                return &p;
        }
        for (const auto &p : receivedOnly) {
            if (p.productUid == uid)
                return &p;
        }
        return nullptr;
    }
    const DemoWarehouse *warehouse(const QString &uid) const
    {
        for (const auto &w : warehouses) {
            if (w.warehouseUid == uid)
                return &w;
        }
        return nullptr;
    }
    // An unknown brand gives an empty name, which no text query matches, since a blank query never
    // gets as far as the brand.
    QString brandName(const QString &uid) const
    {
        for (const auto &b : brands) {
            if (b.brandUid == uid)
                return b.name;
        }
        return {};
    }
    const wire::ProductGroupResponseSchema *group(const QString &uid) const
    {
        for (const auto &g : groups) {
            if (g.productGroupUid == uid)
                return &g;
        }
        return nullptr;
    }
    // From the root down to the group.
    QList<wire::ProductGroupPathSchema> groupPath(const QString &uid) const
    {
        QList<wire::ProductGroupPathSchema> path;
        // Climbs from the group to its parents, putting each in front: for C under B under A the
        // path becomes A, B, C. It ends where a parent uid names no group. The limit of ten steps
        // keeps parents that name each other from looping for ever.
        for (const auto *g = group(uid); g && path.size() < 10; g = group(g->parentUid))
            path.prepend({ g->name, g->parentUid, g->productGroupUid });
        return path;
    }
    // True for the product's own group and for the groups above it, so a filter on a parent group
    // also finds what lies in its subgroups. With the path A, B, C a product of C is in all three,
    // while a product of B is not in C.
    bool inGroup(const DemoProduct &p, const QString &groupUid) const
    {
        for (const auto &step : groupPath(p.productGroupUid)) {
            if (step.productGroupUid == groupUid)
                return true;
        }
        return false;
    }
    qint64 totalStock(const QString &productUid) const
    {
        qint64 total = 0;
        for (const auto &line : stock.value(productUid))
            total += line.quantity;
        return total;
    }

    // The fields that the plain, store and add-on records have in common. Each product gets the
    // same permissive settings here; one that must behave differently, such as a variant or a
    // product that may not be bought, says so in its overlay.
    wire::ProductFieldGroup productFields(const DemoProduct &p) const
    {
        wire::ProductFieldGroup f;
        f.allowAddon = true;
        f.allowCredit = true;
        f.allowPurchase = true;
        f.allowQuantity = true;
        f.allowSale = wire::AllowSaleENUM::yes;
        f.allowSaleDate = created;
        f.allowDelivery = wire::AllowDeliveryENUM::yes;
        f.allowDeliveryDate = created;
        f.allowDiscount = true;
        f.availableForWeb = true;
        f.brandUid = p.brandUid;
        f.brandName = brandName(p.brandUid);
        f.calculationFactor = 100;
        f.createdAt = created;
        f.description = p.name;
        f.externalId = p.sku;
        // The product's only barcode unless its overlay has a "gtins" list, which then takes the
        // place of this one. matchesText() reads that list too, so search and record agree.
        f.gtins = { { p.gtin, true, QStringLiteral("EAN13") } };
        f.lastModifiedAt = created;
        f.ledgerNumber = QStringLiteral("3000");
        f.name = p.name;
        f.productGroupUid = p.productGroupUid;
        f.productGroupPath = groupPath(p.productGroupUid);
        f.productUid = p.productUid;
        f.productType = wire::ProductTypeENUM::stock;
        f.recommendedDizevaPrice = p.price;
        f.serialNoRequired = wire::SerialNoRequiredENUM::no;
        f.shortDescription = p.name;
        f.sku = p.sku;
        f.manufacturerSku = p.sku;
        f.unitLabel = QStringLiteral("stk");
        f.vatCodeUid = QStringLiteral("demo-vat-25");
        f.visibility = wire::ProductVisibilityENUM::alwaysVisible;
        f.purchasePrice = p.costPrice;
        f.numberOfPieces = 1;
        f.tradeUnit = 1;
        return f;
    }
    wire::ProductResponseSchema productRecord(const DemoProduct &p) const
    {
        wire::ProductResponseSchema r;
        // Assigning through the base reference fills the shared fields only and leaves the
        // record's own fields at their defaults.
        static_cast<wire::ProductFieldGroup &>(r) = productFields(p);
        return overlaid(r, p.fields);
    }
    // Takes the shared fields, adds prices and the stock summed over the demo store's warehouses,
    // and lays the overlays on last, so the fixture wins over what was computed. The computed
    // values do not follow an overlay: another price in it leaves the gross profit as calculated
    // from the product's own price.
    wire::StoreProductResponseSchema storeProductRecord(const DemoProduct &p) const
    {
        wire::StoreProductResponseSchema r;
        static_cast<wire::ProductFieldGroup &>(r) = productFields(p);
        auto &d = r.storeProductDetails;
        d.price = p.price;
        d.costPrice = p.costPrice;
        // The price without VAT is four fifths of it: price 50000 and cost 25000 give 40000 -
        // 25000 = 15000. The percentage is then 15000 * 10000 / 40000 = 3750, which is 37.50 %. A
        // price of 1 becomes 0 in the integer division, so the divisor is held at 1 or more.
        d.grossProfitAmount = p.price * 4 / 5 - p.costPrice; // price without 25 % VAT
        // In hundredths of a per cent, as every percentage on the wire.
        d.grossProfitPercentage
            = p.price > 0 ? d.grossProfitAmount * 10000 / std::max<qint64>(1, p.price * 4 / 5) : 0;
        // Goes through the warehouses and not the stock lines, because a hash has no order of its
        // own and the rows need the warehouse name. A line under a uid that is not in the list
        // adds nothing to the sums.
        for (const auto &w : warehouses) {
            const auto lines = stock.value(p.productUid);
            if (!lines.contains(w.warehouseUid))
                continue;
            const StockLine line = lines.value(w.warehouseUid);
            d.quantityStock += line.quantity;
            d.quantityReserved += line.reserved;
            d.warehouseStockDetails.append({ d.grossProfitAmount, d.grossProfitPercentage,
                line.averageCost, line.reserved, line.quantity, line.locationLabel,
                QString::fromLatin1(kDemoStore), kStoreName, w.warehouseUid, w.name });
        }
        if (p.fields.isEmpty() && p.storeDetails.isEmpty())
            return r;
        // The product overlay comes first because it rebuilds the whole record. In the opposite
        // order, a "storeProductDetails" key in it would wipe out the details laid on before.
        r = overlaid(r, p.fields);
        r.storeProductDetails = overlaid(r.storeProductDetails, p.storeDetails);
        return r;
    }
    wire::StockResponseSchema stockRecord(const DemoProduct &p, const DemoWarehouse &w) const
    {
        // Without a line this reads as zeros and an empty label. Callers for whom a missing line
        // matters check contains() themselves before they call.
        const StockLine line = stock.value(p.productUid).value(w.warehouseUid);
        wire::StockResponseSchema r;
        r.averageCost = line.averageCost;
        r.locationLabel = line.locationLabel;
        r.price = p.price;
        r.productUid = p.productUid;
        r.productName = p.name;
        r.productSku = p.sku;
        r.quantityReserved = line.reserved;
        r.quantityStock = line.quantity;
        r.warehouseUid = w.warehouseUid;
        r.warehouseName = w.name;
        r.storeUid = QString::fromLatin1(kDemoStore);
        r.storeName = kStoreName;
        return r;
    }
};

// Declared ahead because loadCatalogue() uses it before its definition.
QStringList textList(const QJsonValue &value);

// Builds a fresh catalogue from four fixtures. The order in which they are read matters twice: it
// is the order products have when no sorting is asked for, and it decides which of them get stock
// in the back room. Keys missing from a fixture read as empty text, an empty list or zero.
std::shared_ptr<Catalogue> loadCatalogue()
{
    auto c = std::make_shared<Catalogue>();
    const QJsonObject data
        = QJsonDocument::fromJson(Backend::fixture(QStringLiteral("demo_catalogue"))).object();
    for (const auto &v : data.value(u"warehouses").toArray()) {
        const auto o = v.toObject();
        // The order in the fixture is kept and has meaning: the second warehouse is the back room
        // filled below, and the first lends its row to the other stores' stock.
        c->warehouses.append({ o.value(u"warehouseUid").toString(), o.value(u"name").toString() });
    }
    for (const auto &v : data.value(u"brands").toArray()) {
        const auto o = v.toObject();
        wire::BrandResponseSchema b;
        b.brandUid = o.value(u"brandUid").toString();
        b.name = o.value(u"name").toString();
        b.externalId = b.brandUid;
        b.createdAt = c->created;
        b.lastModifiedAt = c->created;
        c->brands.append(b);
    }
    for (const auto &v : data.value(u"productGroups").toArray()) {
        const auto o = v.toObject();
        wire::ProductGroupResponseSchema g;
        g.productGroupUid = o.value(u"productGroupUid").toString();
        g.name = o.value(u"name").toString();
        g.parentUid = o.value(u"parentUid").toString();
        g.externalId = g.productGroupUid;
        g.createdAt = c->created;
        g.lastModifiedAt = c->created;
        g.scope = wire::ProductGroupScopeENUM::sale;
        c->groups.append(g);
    }
    // Runs on through all the fixtures and does not start over for each. A product inserted early
    // therefore shifts which of the later ones get back-room stock.
    int index = 0;
    // Reads the products of one fixture. Their "stock" is either a number, which goes into the
    // main warehouse, or an object from warehouse uid to quantity.
    const auto readProducts = [&c, &index](const QJsonObject &from) {
        for (const auto &v : from.value(u"products").toArray()) {
            const auto o = v.toObject();
            DemoProduct p;
            p.productUid = o.value(u"productUid").toString();
            p.sku = o.value(u"sku").toString();
            p.gtin = o.value(u"gtin").toString();
            p.name = o.value(u"name").toString();
            p.brandUid = o.value(u"brandUid").toString();
            p.productGroupUid = o.value(u"productGroupUid").toString();
            // JSON numbers come as doubles, which hold whole amounts exactly up to 2^53. A
            // fraction would be cut off, so fixtures give prices in whole hundredths.
            p.price = qint64(o.value(u"price").toDouble());
            p.costPrice = qint64(o.value(u"costPrice").toDouble());
            p.fields = o.value(u"fields").toObject();
            p.storeDetails = o.value(u"storeDetails").toObject();
            p.media = o.value(u"media").toArray();
            p.slots = o.value(u"slots").toArray();
            p.otherStores = o.value(u"otherStores").toBool();
            const auto serials = o.value(u"serialnumbers").toObject();
            for (auto it = serials.begin(); it != serials.end(); ++it)
                p.serialnumbers.insert(it.key(), textList(it.value()));
            c->products.append(p);
            if (o.value(u"stock").isObject()) {
                // Stock per warehouse, as given.
                const auto per = o.value(u"stock").toObject();
                for (auto it = per.begin(); it != per.end(); ++it) {
                    StockLine line;
                    // Lines given this way have a quantity and a cost but no reservation and no
                    // location label.
                    line.quantity = qint64(it.value().toDouble());
                    line.averageCost = p.costPrice;
                    c->stock[p.productUid].insert(it.key(), line);
                }
                // Counted here too, as the continue skips the increment at the end and the
                // products after this one would otherwise fall out of step.
                ++index;
                continue;
            }
            StockLine main;
            main.quantity = qint64(o.value(u"stock").toDouble());
            main.averageCost = p.costPrice;
            main.locationLabel = o.value(u"locationLabel").toString();
            // The line is made even when the stock is 0 or not given. Such a product is then sold
            // out in the main warehouse and not unknown there.
            c->stock[p.productUid].insert(QString::fromLatin1(kDemoWarehouse), main);
            // Every third product has a few more in the back room.
            if (c->warehouses.size() > 1 && index % 3 == 0 && p.fields.isEmpty()) {
                // The indices 0, 3, 6 and so on qualify, and 200 is two whole units. Products with
                // an overlay are passed over, so their stock stays just as their fixture states
                // it.
                StockLine back;
                back.quantity = 200;
                back.averageCost = p.costPrice;
                back.locationLabel = QStringLiteral("Bakrom");
                c->stock[p.productUid].insert(c->warehouses.at(1).warehouseUid, back);
            }
            ++index;
        }
    };
    readProducts(data);
    const QJsonObject card
        = QJsonDocument::fromJson(Backend::fixture(QStringLiteral("demo_product_card"))).object();
    // These join the same list as the main groups, so a parent uid here may name a group from the
    // first fixture.
    for (const auto &v : card.value(u"productGroups").toArray()) {
        const auto o = v.toObject();
        wire::ProductGroupResponseSchema g;
        g.productGroupUid = o.value(u"productGroupUid").toString();
        g.name = o.value(u"name").toString();
        g.parentUid = o.value(u"parentUid").toString();
        g.externalId = g.productGroupUid;
        g.createdAt = c->created;
        g.lastModifiedAt = c->created;
        g.scope = wire::ProductGroupScopeENUM::sale;
        c->groups.append(g);
    }
    readProducts(card);
    // The sale's demo products: one for each rule of adding a product.
    readProducts(
        QJsonDocument::fromJson(Backend::fixture(QStringLiteral("demo_sale_products"))).object());
    // Purchasing's: a ready-made paste table, commission, internal
    // information, a configurable product without variants, trade units.
    readProducts(QJsonDocument::fromJson(Backend::fixture(QStringLiteral("demo_purchase_products")))
                     .object());
    // Must come after the last fixture, as the counts need all groups and products in place. A
    // product counts for its own group and for those above it: one in C under B under A adds one
    // to each of the three.
    for (auto &g : c->groups) {
        g.productCount = std::count_if(c->products.cbegin(), c->products.cend(),
            [&](const DemoProduct &p) { return c->inGroup(p, g.productGroupUid); });
    }
    return c;
}

// Anything but an array gives an empty list. The searches take that as no filter, while the stock
// lookup by product uids then answers with no rows.
QStringList textList(const QJsonValue &value)
{
    QStringList out;
    for (const auto &v : value.toArray())
        out.append(v.toString());
    return out;
}

// Text search over name, SKU, barcode and brand; an exact match asks for the
// SKU or barcode itself.
bool matchesText(const Catalogue &c, const DemoProduct &p, const QString &query, bool exact)
{
    // Trimmed, so a query of spaces counts as empty. Empty text matches each product in an
    // ordinary search but none in an exact one, where there is no code to compare with.
    const QString q = query.trimmed();
    if (q.isEmpty())
        return !exact;
    if (exact) {
        // Any of the product's barcodes finds it, as a scan of any label does.
        for (const QJsonValue &gtin : p.fields.value(u"gtins").toArray()) {
            if (gtin.toObject().value(u"gtin").toString() == q)
                return true;
        }
        // A SKU may be typed in either case, while the barcode must be equal character for
        // character.
        return p.sku.compare(q, Qt::CaseInsensitive) == 0 || p.gtin == q;
    }
    // Name and brand match anywhere, SKU and barcode only from their start: "40" finds a product
    // named "V40", but not one whose SKU merely ends in 40.
    return p.name.contains(q, Qt::CaseInsensitive) || p.sku.startsWith(q) || p.gtin.startsWith(q)
        || c.brandName(p.brandUid).contains(q, Qt::CaseInsensitive);
}

// Works on its own copy, so the catalogue keeps its order. An empty or unknown key leaves the
// products as the fixtures list them, and the stable sorts keep that order among equal ones.
QList<DemoProduct> sortedBy(QList<DemoProduct> products, const QString &sortBy)
{
    if (sortBy == u"sku") {
        std::stable_sort(products.begin(), products.end(),
            [](const DemoProduct &a, const DemoProduct &b) { return a.sku < b.sku; });
    } else if (sortBy == u"name") {
        std::stable_sort(
            products.begin(), products.end(), [](const DemoProduct &a, const DemoProduct &b) {
                // Compares by the locale's rules and not by character code, which matters for
                // Norwegian letters and for mixed case.
                return a.name.localeAwareCompare(b.name) < 0;
            });
    }
    return products;
}

Reply warehouseNotFound()
{
    return Reply::error(
        404, QStringLiteral("ErrWarehouseNotFound"), QStringLiteral("Lageret finnes ikke"));
}

// Used both when the product is unknown and when the warehouse has no line for it, so a client
// cannot tell the two apart.
Reply warehouseProductNotFound()
{
    return Reply::error(404, QStringLiteral("ErrWarehouseProductNotFound"),
        QStringLiteral("Produktet finnes ikke på lageret"));
}

// The store search's rules read from the product itself: variants left out,
// one supplier's products, only what may be bought, only subsidised ones.
bool passesStoreSearchRules(const wire::StoreProductResponseSchema &p, const QJsonObject &body)
{
    // A switch missing from the body reads as false, and its rule is then not applied. The record
    // must already carry its overlays: the generated part lets everything be purchased and sets
    // neither a parent product nor suppliers.
    if (body.value(u"hideVariants").toBool() && !p.variantParentProductUid.isEmpty())
        return false;
    if (body.value(u"hideNotAllowPurchase").toBool() && !p.allowPurchase)
        return false;
    if (body.value(u"hasSoaAmounts").toBool() && p.storeProductDetails.soaAmounts.isEmpty())
        return false;
    const QString supplier = body.value(u"supplierUid").toString();
    // Once a supplier is asked for, a product without any suppliers is left out as well.
    if (!supplier.isEmpty()
        && std::none_of(p.suppliers.cbegin(), p.suppliers.cend(),
            [&supplier](const auto &s) { return s.supplierUid == supplier; }))
        return false;
    return true;
}

// Registers the two product searches, the single product, the groups and the brands. The handlers
// hold the catalogue by shared pointer and so keep it alive, but the backend by reference, so it
// must outlive them. Each one checks the user before it looks at anything else.
void registerProducts(Backend &backend, const std::shared_ptr<Catalogue> &c, const QString &root)
{
    backend.route("POST", root + QStringLiteral("/tenants/{tenant}/products/search"),
        [&backend, c](const Request &request, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const QJsonObject body = request.json().toObject();
            const QString query = body.value(u"query").toString();
            const bool exact = body.value(u"exactMatch").toBool();
            const QStringList uids = textList(body.value(u"productUids"));
            QList<wire::ProductResponseSchema> found;
            // Sorted before filtering, and the filters keep the order, so the matches need no
            // sorting afterwards.
            const auto products
                = sortedBy(c->products, request.query.queryItemValue(QStringLiteral("sortBy")));
            for (const auto &p : products) {
                if (!uids.isEmpty() && !uids.contains(p.productUid))
                    continue;
                // A blank query skips the text match unless an exact one is asked for. It then
                // goes to matchesText(), which turns every product down, so a blank exact search
                // finds nothing.
                if (!query.trimmed().isEmpty() || exact) {
                    if (!matchesText(*c, p, query, exact))
                        continue;
                }
                // The parent product comes from the overlay and can only be read from the finished
                // record. Building it goes through JSON, so the cheaper tests come first.
                const auto record = c->productRecord(p);
                if (body.value(u"hideVariants").toBool()
                    && !record.variantParentProductUid.isEmpty())
                    continue;
                found.append(record);
            }
            // Paging comes after all the filters, so it divides the matches and not the whole
            // catalogue.
            return recordReply(pageOf<wire::ProductListResponse>(found, request, 20));
        });

    backend.route("POST", root + QStringLiteral("/tenants/{tenant}/stores/{store}/products/search"),
        [&backend, c](const Request &request, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const QJsonObject body = request.json().toObject();
            const QString query = body.value(u"query").toString();
            const bool exact = body.value(u"exactMatch").toBool();
            const QStringList uids = textList(body.value(u"productUids"));
            const QStringList groupUids = textList(body.value(u"productGroupUids"));
            const QStringList brandUids = textList(body.value(u"brandUids"));
            // Narrows only the in-stock test below. Without "onlyInStock" these uids have no
            // effect on what is found.
            const QStringList warehouseUids = textList(body.value(u"warehouseUids"));
            const bool onlyInStock = body.value(u"onlyInStock").toBool();
            QList<wire::StoreProductResponseSchema> found;
            // Results come by name whatever order the request names; unlike the tenant search,
            // this one does not read "sortBy".
            for (const auto &p : sortedBy(c->products, QStringLiteral("name"))) {
                if (!uids.isEmpty() && !uids.contains(p.productUid))
                    continue;
                if (!brandUids.isEmpty() && !brandUids.contains(p.brandUid))
                    continue;
                // One matching group is enough, and inGroup() lets a parent group stand for its
                // subgroups.
                if (!groupUids.isEmpty()
                    && std::none_of(groupUids.cbegin(), groupUids.cend(),
                        [&](const QString &g) { return c->inGroup(p, g); }))
                    continue;
                if (onlyInStock) {
                    // Adds up the asked warehouses, or all of them when none is named. A product
                    // with 0 in the main warehouse and 200 in the back room is found without a
                    // warehouse filter, but left out when only the main warehouse is asked for.
                    qint64 inStock = 0;
                    const auto lines = c->stock.value(p.productUid);
                    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
                        if (warehouseUids.isEmpty() || warehouseUids.contains(it.key()))
                            inStock += it.value().quantity;
                    }
                    if (inStock <= 0)
                        continue;
                }
                if ((!query.trimmed().isEmpty() || exact) && !matchesText(*c, p, query, exact))
                    continue;
                // Left until the simple filters have passed, since building the record walks the
                // warehouses and may go through JSON.
                const auto record = c->storeProductRecord(p);
                if (!passesStoreSearchRules(record, body))
                    continue;
                found.append(record);
            }
            return recordReply(pageOf<wire::StoreProductSearchListResponse>(found, request, 20));
        });

    backend.route("GET",
        root + QStringLiteral("/tenants/{tenant}/stores/{store}/products/{product}"),
        [&backend, c](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const auto *p = c->product(params.value(QStringLiteral("product")));
            if (!p)
                return Reply::error(
                    404, QStringLiteral("ErrProductNotFound"), QStringLiteral("Product not found"));
            return recordReply(c->storeProductRecord(*p));
        });

    backend.route("GET", root + QStringLiteral("/tenants/{tenant}/product-groups"),
        [&backend, c](const Request &request, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            return recordReply(pageOf<wire::ProductGroupListResponse>(c->groups, request, 500));
        });

    backend.route("GET", root + QStringLiteral("/tenants/{tenant}/brands"),
        [&backend, c](const Request &request, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            // Matches any part of the name regardless of case, and an empty value lists all
            // brands.
            const QString name = request.query.queryItemValue(QStringLiteral("brandName"));
            QList<wire::BrandResponseSchema> found;
            for (const auto &b : c->brands) {
                if (name.isEmpty() || b.name.contains(name, Qt::CaseInsensitive))
                    found.append(b);
            }
            std::stable_sort(found.begin(), found.end(),
                [](const wire::BrandResponseSchema &a, const wire::BrandResponseSchema &b) {
                    return a.name.localeAwareCompare(b.name) < 0;
                });
            // Only this exact value turns the order round; anything else stays ascending. It must
            // happen before paging, or each page would be reversed by itself.
            if (request.query.queryItemValue(QStringLiteral("sortDirection")) == u"DESC")
                std::reverse(found.begin(), found.end());
            return recordReply(pageOf<wire::BrandListResponse>(found, request, 20));
        });
}

// Registers the routes that read, change and move stock. Changes go straight into the shared
// catalogue, so the searches and records show them from the next request on. Nothing is written
// back to the fixtures.
void registerStock(Backend &backend, const std::shared_ptr<Catalogue> &c, const QString &root)
{
    const QString store = root + QStringLiteral("/tenants/{tenant}/stores/{store}");

    backend.route("GET", store + QStringLiteral("/stock/{product}"),
        [&backend, c](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const auto *p = c->product(params.value(QStringLiteral("product")));
            if (!p)
                return warehouseProductNotFound();
            const QString only = request.query.queryItemValue(QStringLiteral("warehouseUid"));
            wire::StockListResponse list;
            for (const auto &w : c->warehouses) {
                // Without a warehouse in the request, only those with a line for the product are
                // listed. A warehouse asked for by uid answers even without a line, as a row of
                // zeros, and an unknown uid gives an empty list.
                if (only.isEmpty() ? c->stock.value(p->productUid).contains(w.warehouseUid)
                                   : w.warehouseUid == only)
                    list.items.append(c->stockRecord(*p, w));
            }
            // The product card's demo product is stocked in the other stores too.
            for (const auto &w : otherStoreWarehouses()) {
                if (!p->otherStores || !only.isEmpty())
                    break;
                // Starts from the first warehouse's row to get the product's name, price and cost,
                // then overwrites what belongs to the other store. This needs at least one
                // warehouse in the catalogue.
                wire::StockResponseSchema r = c->stockRecord(*p, c->warehouses.first());
                r.storeUid = w.storeUid;
                r.storeName = w.storeName;
                r.warehouseUid = w.warehouseUid;
                r.warehouseName = w.warehouseName;
                r.quantityStock = w.quantityStock;
                r.quantityReserved = w.quantityReserved;
                // The label names a place in the demo store's own warehouse and would be wrong for
                // another store.
                r.locationLabel.clear();
                list.items.append(r);
            }
            // The whole answer is one page, so both counts are the number of rows.
            list.paging = { 1, qint64(list.items.size()), qint64(list.items.size()) };
            return recordReply(list);
        });

    backend.route("POST", root + QStringLiteral("/tenants/{tenant}/products/stock"),
        [&backend, c](const Request &request, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const QJsonObject body = request.json().toObject();
            const QStringList productUids = textList(body.value(u"productUids"));
            const QStringList warehouseUids = textList(body.value(u"warehouseUids"));
            wire::ProductSearchStockResponse list;
            // The rows follow the order of the request. Unknown uids are skipped, so there can be
            // fewer rows than uids, and a client has to match them by product uid. A known product
            // without stock still gets a row, with totals of zero.
            for (const auto &uid : productUids) {
                const auto *p = c->product(uid);
                if (!p)
                    continue;
                wire::ProductSearchStockDetailsSchema details;
                details.productUid = p->productUid;
                details.productName = p->name;
                details.productSku = p->sku;
                const auto lines = c->stock.value(p->productUid);
                for (const auto &w : c->warehouses) {
                    // An empty list of warehouses means all of the demo store's own. The totals
                    // below count only the rows let through here, so they always match the
                    // details.
                    if (!lines.contains(w.warehouseUid)
                        || (!warehouseUids.isEmpty() && !warehouseUids.contains(w.warehouseUid)))
                        continue;
                    const StockLine line = lines.value(w.warehouseUid);
                    details.warehouseStockDetails.append(
                        { line.locationLabel, 0, 0, line.reserved, line.quantity,
                            QString::fromLatin1(kDemoStore), kStoreName, w.warehouseUid, w.name });
                    details.totalQuantityStock += line.quantity;
                    details.totalQuantityReserved += line.reserved;
                }
                // Other stores' warehouses answer only when asked for by name.
                for (const auto &w : otherStoreWarehouses()) {
                    // An empty list contains nothing, so a request without warehouses never gets
                    // these rows. They come from fixed figures and do not depend on the product or
                    // its stock lines.
                    if (!warehouseUids.contains(w.warehouseUid))
                        continue;
                    details.warehouseStockDetails.append(
                        { QString(), 0, 0, w.quantityReserved, w.quantityStock, w.storeUid,
                            w.storeName, w.warehouseUid, w.warehouseName });
                    details.totalQuantityStock += w.quantityStock;
                    details.totalQuantityReserved += w.quantityReserved;
                }
                list.items.append(details);
            }
            list.paging = { 1, qint64(list.items.size()), qint64(list.items.size()) };
            return recordReply(list);
        });

    const QString inWarehouse = store + QStringLiteral("/warehouses/{warehouse}/stock/{product}");
    backend.route(
        "GET", inWarehouse, [&backend, c](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const auto *w = c->warehouse(params.value(QStringLiteral("warehouse")));
            const auto *p = c->product(params.value(QStringLiteral("product")));
            // A line with quantity 0 is enough for an answer; only a missing line is refused.
            if (!w || !p || !c->stock.value(p->productUid).contains(w->warehouseUid))
                return warehouseProductNotFound();
            return recordReply(c->stockRecord(*p, *w));
        });

    backend.route(
        "PUT", inWarehouse, [&backend, c](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            // Unlike the read above, a change needs no existing line, only a known warehouse and
            // product.
            const auto *w = c->warehouse(params.value(QStringLiteral("warehouse")));
            const auto *p = c->product(params.value(QStringLiteral("product")));
            if (!w)
                return warehouseNotFound();
            if (!p)
                return warehouseProductNotFound();
            // Asked before the line is touched, so a refusal leaves the stock as it was and does
            // not create an empty line.
            if (auto refusal = refuseCostPriceWithoutRight(
                    backend, request, params.value(QStringLiteral("store"))))
                return *refusal;
            const QJsonObject body = request.json().toObject();
            // Creates the line if the warehouse had none, and from then on the product counts as
            // stocked there. The reference is used before anything else is inserted into the hash,
            // which could move the line.
            StockLine &line = c->stock[p->productUid][w->warehouseUid];
            // The steps apply in this order when a body has both keys: "quantity" 500 sets five
            // units, and "changeQuantity" -200 then brings the line to 300. A key left out leaves
            // its value alone.
            if (body.contains(u"quantity"))
                line.quantity = qint64(body.value(u"quantity").toDouble());
            if (body.contains(u"changeQuantity"))
                line.quantity += qint64(body.value(u"changeQuantity").toDouble());
            if (body.contains(u"averageCost"))
                line.averageCost = qint64(body.value(u"averageCost").toDouble());
            // Read after the change, so the answer shows the new values. The reply's schema is
            // another one, hence the copying field by field below.
            const auto full = c->stockRecord(*p, *w);
            wire::NullableStockResponseSchema changed;
            changed.averageCost = full.averageCost;
            changed.locationLabel = full.locationLabel;
            changed.maxStockLevel = full.maxStockLevel;
            changed.minStockLevel = full.minStockLevel;
            changed.productUid = full.productUid;
            changed.productSku = full.productSku;
            changed.quantityReserved = full.quantityReserved;
            changed.quantityStock = full.quantityStock;
            changed.warehouseUid = full.warehouseUid;
            changed.warehouseName = full.warehouseName;
            changed.storeUid = full.storeUid;
            changed.storeName = full.storeName;
            return recordReply(changed);
        });

    backend.route("POST", inWarehouse + QStringLiteral("/move"),
        [&backend, c](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const QJsonObject body = request.json().toObject();
            const auto *from = c->warehouse(params.value(QStringLiteral("warehouse")));
            // The path names the warehouse the goods leave, and the body the one they go to.
            const auto *to = c->warehouse(body.value(u"warehouseUid").toString());
            const auto *p = c->product(params.value(QStringLiteral("product")));
            if (!from || !to)
                return warehouseNotFound();
            // Only the source must already have a line for the product. The target gets one below
            // if it has none.
            if (!p || !c->stock.value(p->productUid).contains(from->warehouseUid))
                return warehouseProductNotFound();
            const qint64 quantity = qint64(body.value(u"quantity").toDouble());
            StockLine &source = c->stock[p->productUid][from->warehouseUid];
            // A missing quantity reads as 0 and is refused as well. With 200 in the source, 300 is
            // refused, while 200 is moved and leaves a line with quantity 0 behind. Nothing has
            // been changed at this point.
            if (quantity <= 0 || quantity > source.quantity)
                return Reply::error(400, QStringLiteral("ErrInsufficientStock"),
                    QStringLiteral("Not enough stock to move"));
            source.quantity -= quantity;
            // Copied out before the next lookup, which may insert a line and make the hash move
            // its entries. The source reference must not be used after that.
            const qint64 cost = source.averageCost;
            StockLine &target = c->stock[p->productUid][to->warehouseUid];
            // A target without a cost takes over the source's. One that has a cost keeps it and no
            // average is worked out: goods at 1500 moved to a line at 1200 leave it at 1200.
            if (target.averageCost == 0)
                target.averageCost = cost;
            target.quantity += quantity;
            // Answers with the source's row, where the reduced quantity can be read.
            return recordReply(c->stockRecord(*p, *from));
        });
}

// Registers the warehouse list, the single warehouse and the user's access to warehouses. Only the
// first and the last of these include the warehouses of other stores.
void registerWarehouses(Backend &backend, const std::shared_ptr<Catalogue> &c, const QString &root)
{
    const QString store = root + QStringLiteral("/tenants/{tenant}/stores/{store}");
    // Captured by value in the handlers, together with its own share of the catalogue, as this
    // function has returned by the time they run.
    const auto record = [c](const DemoWarehouse &w) {
        wire::WarehouseResponseSchema r;
        r.createdAt = c->created;
        r.lastModifiedAt = c->created;
        r.externalId = w.warehouseUid;
        r.name = w.name;
        r.warehouseUid = w.warehouseUid;
        return r;
    };

    backend.route("GET", store + QStringLiteral("/warehouses"),
        [&backend, c, record](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            // Stays empty for a store nobody knows, which gives an empty page and not an error.
            QList<wire::WarehouseResponseSchema> all;
            const QString storeUid = params.value(QStringLiteral("store"));
            if (storeUid == QLatin1String(kDemoStore)) {
                for (const auto &w : c->warehouses)
                    all.append(record(w));
            }
            // Every other store lists its own warehouses.
            for (const OtherStoreWarehouse &w : otherStoreWarehouses()) {
                if (w.storeUid == storeUid)
                    all.append(record({ w.warehouseUid, w.warehouseName }));
            }
            return recordReply(pageOf<wire::WarehouseListResponse>(all, request, 20));
        });

    backend.route("GET", store + QStringLiteral("/warehouses/{warehouse}"),
        [&backend, c, record](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const auto *w = c->warehouse(params.value(QStringLiteral("warehouse")));
            return w ? recordReply(record(*w)) : warehouseNotFound();
        });

    // After the route above, so that this literal segment wins over an id.
    backend.route("GET", store + QStringLiteral("/warehouses/access"),
        [&backend, c](const Request &request, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            QList<wire::WarehouseAccessRoleENUM> roles;
            const QString asked = request.query.queryItemValue(QStringLiteral("warehouseRole"));
            // Without a role in the request, all roles are answered, in the order of the enum
            // table. A role that is not in the table matches none of them and gives an empty list.
            for (const auto &member : wire::EnumTable<wire::WarehouseAccessRoleENUM>::members) {
                if (asked.isEmpty() || wire::wireString(member.value) == asked)
                    roles.append(member.value);
            }
            wire::MyWarehouseAccessListResponse list;
            for (const auto role : roles) {
                // Joined to the warehouse uid, this gives each pair of role and warehouse an
                // access uid of its own.
                const QString suffix = u'-' + wire::wireString(role).value_or(QString());
                for (const auto &w : c->warehouses) {
                    list.items.append({ role, QString::fromLatin1(kDemoStore), kStoreName,
                        w.warehouseUid, w.name, w.warehouseUid + suffix });
                }
                // The user may also take goods from, put them into and
                // reserve them in warehouses of other stores (not move or view).
                const bool acrossStores = role != wire::WarehouseAccessRoleENUM::move
                    && role != wire::WarehouseAccessRoleENUM::view;
                for (const auto &w : otherStoreWarehouses()) {
                    if (!acrossStores)
                        break;
                    list.items.append({ role, w.storeUid, w.storeName, w.warehouseUid,
                        w.warehouseName, w.warehouseUid + suffix });
                }
            }
            list.paging = { 1, qint64(list.items.size()), qint64(list.items.size()) };
            return recordReply(list);
        });
}

// What the product card asks of a product: its pictures, its linked
// products by link type, its package slots by position and its serial
// numbers per warehouse in pages.
void registerProductCardRoutes(
    Backend &backend, const std::shared_ptr<Catalogue> &c, const QString &root)
{
    const QString product = root + QStringLiteral("/tenants/{tenant}/products/{product}");
    const auto notFound = [] {
        return Reply::error(
            404, QStringLiteral("ErrProductNotFound"), QStringLiteral("Product not found"));
    };
    // The bookkeeping keys every demo record of these kinds carries.
    const auto stamped = [c](QJsonObject o) {
        const QJsonValue at = c->created.toIsoString();
        for (const char *key : { "createdAt", "lastModifiedAt" })
            if (!o.contains(QLatin1StringView(key)))
                o.insert(QLatin1StringView(key), at);
        for (const char *key : { "createdBy", "lastModifiedBy" })
            if (!o.contains(QLatin1StringView(key)))
                o.insert(QLatin1StringView(key), QStringLiteral("demo"));
        return o;
    };

    backend.route("GET", product + QStringLiteral("/media"),
        [&backend, c, notFound, stamped](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const auto *p = c->product(params.value(QStringLiteral("product")));
            if (!p)
                return notFound();
            wire::ProductMediaListResponse list;
            for (const auto &v : p->media) {
                QJsonObject o = stamped(v.toObject());
                for (const char *key : { "width", "height" })
                    if (!o.contains(QLatin1StringView(key)))
                        o.insert(QLatin1StringView(key), 800);
                // Without a flag of its own the first picture becomes the cover and later ones do
                // not. The test reads the list before this picture is appended.
                if (!o.contains(u"isCoverImage"))
                    o.insert(u"isCoverImage", list.items.isEmpty());
                list.items.append(wire::ProductMediaSchema::fromJson(o));
            }
            list.paging = { 1, qint64(list.items.size()), qint64(list.items.size()) };
            return recordReply(list);
        });

    backend.route("GET", product + QStringLiteral("/addons"),
        [&backend, c, notFound](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const auto *p = c->product(params.value(QStringLiteral("product")));
            if (!p)
                return notFound();
            const QString linkType
                = request.query.queryItemValue(QStringLiteral("productLinkType"));
            wire::ProductAddonListResponse list;
            // The record is a temporary. It lives through the loop because links is a plain data
            // member of it; going through a function that returns a reference would not keep it
            // alive.
            for (const auto &link : c->productRecord(*p).links) {
                // The type is compared by its wire name. A request without a link type therefore
                // gets none of the links whose type has such a name.
                if (wire::wireString(link.linkType).value_or(QString()) != linkType)
                    continue;
                // A link to a product outside the catalogue is left out, so the answer can be
                // shorter than the product's list of links.
                const auto *linked = c->product(link.productUid);
                if (!linked)
                    continue;
                wire::ProductAddonResponseSchema addon;
                // Takes the shared fields from the linked product's finished record, overlays
                // included, and not straight from productFields().
                static_cast<wire::ProductFieldGroup &>(addon) = c->productRecord(*linked);
                addon.productLinkType = link.linkType;
                list.items.append(addon);
            }
            list.paging = { 1, qint64(list.items.size()), qint64(list.items.size()) };
            return recordReply(list);
        });

    backend.route("GET", product + QStringLiteral("/packages/slots"),
        [&backend, c, notFound, stamped](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const auto *p = c->product(params.value(QStringLiteral("product")));
            if (!p)
                return notFound();
            wire::ProductPackageSlotListResponse list;
            for (const auto &v : p->slots) {
                QJsonObject o = stamped(v.toObject());
                for (const char *key :
                    { "minComponentsAllowed", "maxComponentsAllowed", "normPrice" })
                    if (!o.contains(QLatin1StringView(key)))
                        o.insert(QLatin1StringView(key), 0);
                // JSON values are copies, so the stamped components are gathered in a new array
                // that then replaces the old one in the slot.
                QJsonArray components;
                for (const auto &cv : o.value(u"components").toArray())
                    components.append(stamped(cv.toObject()));
                o.insert(u"components", components);
                list.items.append(wire::ProductPackageSlotResponseSchema::fromJson(o));
            }
            // Sorted by position whatever order the fixture has. Slots with equal positions keep
            // the fixture's order, which the reversal below turns round as well.
            std::stable_sort(list.items.begin(), list.items.end(),
                [](const auto &a, const auto &b) { return a.position < b.position; });
            if (request.query.queryItemValue(QStringLiteral("sortDirection")) == u"DESC")
                std::reverse(list.items.begin(), list.items.end());
            list.paging = { 1, qint64(list.items.size()), qint64(list.items.size()) };
            return recordReply(list);
        });

    backend.route("GET",
        root
            + QStringLiteral("/tenants/{tenant}/stores/{store}/warehouses/{warehouse}/stock/"
                             "{product}/serialnumbers"),
        [&backend, c](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const auto *p = c->product(params.value(QStringLiteral("product")));
            QList<wire::StockDetailResponseSchema> all;
            // An unknown product or warehouse gives an empty page here, where the other product
            // card routes answer an unknown product with 404.
            QStringList numbers = p
                ? p->serialnumbers.value(params.value(QStringLiteral("warehouse")))
                : QStringList {};
            // Gives the pages a fixed order. The numbers are compared as text, so "10" comes
            // before "9".
            std::sort(numbers.begin(), numbers.end());
            for (const QString &number : numbers) {
                wire::StockDetailResponseSchema d;
                d.serialnumber = number;
                d.createdAt = c->created;
                d.lastModifiedAt = c->created;
                d.receivedAt = c->created;
                d.origin = wire::TransactionTypeENUM::receive;
                all.append(d);
            }
            return recordReply(pageOf<wire::StockDetailListResponse>(all, request, 100));
        });
}

} // namespace

// The store's quick-sale tree: a root with three child categories (one of
// them empty) and a few products of its own.
void registerQuickSaleCategories(
    Backend &backend, const std::shared_ptr<Catalogue> &c, const QString &root)
{
    // One category of the tree. The lists hold uids only; names and products are looked up when a
    // request comes in.
    struct Node {
        QString uid, name, parent;
        QStringList children, products;
    };
    const QString rootUid = QLatin1String(kDemoQuickSaleRoot);
    // The children of a node must have nodes of their own in this list, since the handler reads
    // their names from there without a check. A new category therefore needs both its node and its
    // uid under the parent.
    const QList<Node> tree = {
        { rootUid, QStringLiteral("Hurtigsalg"), QString(),
            { QStringLiteral("demo-quicksale-food"), QStringLiteral("demo-quicksale-ski"),
                QStringLiteral("demo-quicksale-empty") },
            { QStringLiteral("demo-product-fiskars-ostehovel"),
                QStringLiteral("demo-product-jordan-tannborste"),
                QStringLiteral("demo-product-hh-lue") } },
        { QStringLiteral("demo-quicksale-food"), QStringLiteral("Kaffe og sjokolade"), rootUid, {},
            { QStringLiteral("demo-product-freia-melkesjokolade"),
                QStringLiteral("demo-product-freia-kvikk-lunsj"),
                QStringLiteral("demo-product-freia-firklover"),
                QStringLiteral("demo-product-friele-frokost") } },
        { QStringLiteral("demo-quicksale-ski"), QStringLiteral("Skismøring"), rootUid, {},
            { QStringLiteral("demo-product-swix-v40"), QStringLiteral("demo-product-swix-v55"),
                QStringLiteral("demo-product-swix-korkekloss") } },
        { QStringLiteral("demo-quicksale-empty"), QStringLiteral("Tomt"), rootUid, {}, {} },
    };
    backend.route("GET", root + QStringLiteral("/tenants/{tenant}/categories/{category}"),
        [&backend, c, tree](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const QString uid = params.value(QStringLiteral("category"));
            const auto node = std::find_if(
                tree.cbegin(), tree.cend(), [&uid](const Node &n) { return n.uid == uid; });
            if (node == tree.cend())
                return Reply::error(404, QStringLiteral("ErrCategoryNotFound"),
                    QStringLiteral("Category not found"));
            wire::CategoryResponseSchema category;
            category.categoryUid = node->uid;
            category.name = node->name;
            category.parentUid = node->parent;
            // Gives the uid and name of the children but not their content. A client goes down the
            // tree by asking for each category in turn.
            for (const QString &child : node->children) {
                const auto named = std::find_if(
                    tree.cbegin(), tree.cend(), [&child](const Node &n) { return n.uid == child; });
                wire::ChildCategoryResponseSchema entry;
                entry.categoryUid = child;
                entry.name = named->name;
                category.categories << entry;
            }
            for (const QString &productUid : node->products) {
                // Built from the current stock at each request. A product that is not in the
                // catalogue is left out without an error.
                if (const auto *p = c->product(productUid))
                    category.products << c->storeProductRecord(*p);
            }
            return recordReply(category);
        });
}

namespace {

// Lets the free functions below find the catalogue that belongs to a backend. The pointers are
// weak, so this table does not keep a catalogue alive once the route handlers holding it are gone,
// and lock() then gives null.
QHash<const Backend *, std::weak_ptr<Catalogue>> &cataloguesByBackend()
{
    static QHash<const Backend *, std::weak_ptr<Catalogue>> catalogues;
    return catalogues;
}

} // namespace

// Applies a change to one stock line, up or down by its sign. A product the catalogue does not
// know is first added with its name and SKU alone, so its prices stay 0.
void moveDemoStock(const Backend &backend, const DemoStockMove &move)
{
    const auto c = cataloguesByBackend().value(&backend).lock();
    // A change of 0 stops here, so it adds neither a product nor an empty line that would count as
    // stocked.
    if (!c || move.change == 0)
        return;
    if (!c->product(move.productUid)) {
        DemoProduct p;
        p.productUid = move.productUid;
        p.sku = move.sku;
        p.name = move.name;
        c->receivedOnly.append(p);
    }
    // Looked up by the uids alone, and a product or warehouse without a line starts from zero: a
    // change of 300 on a new line gives 300, three units.
    StockLine &line = c->stock[move.productUid][move.warehouseUid];
    line.quantity += move.change;
}

QJsonObject demoStockSnapshot(const Backend &backend)
{
    const auto c = cataloguesByBackend().value(&backend).lock();
    if (!c)
        return {};
    QJsonObject stock;
    for (auto product = c->stock.cbegin(); product != c->stock.cend(); ++product) {
        QJsonObject warehouses;
        // Quantities and costs go out as JSON numbers, exact for whole values up to 2^53.
        for (auto line = product->cbegin(); line != product->cend(); ++line)
            warehouses.insert(line.key(),
                QJsonObject { { QStringLiteral("quantity"), double(line->quantity) },
                    { QStringLiteral("reserved"), double(line->reserved) },
                    { QStringLiteral("averageCost"), double(line->averageCost) },
                    { QStringLiteral("locationLabel"), line->locationLabel } });
        stock.insert(product.key(), warehouses);
    }
    QJsonArray received;
    for (const DemoProduct &p : c->receivedOnly)
        received << QJsonObject { { QStringLiteral("productUid"), p.productUid },
            { QStringLiteral("sku"), p.sku }, { QStringLiteral("name"), p.name } };
    return { { QStringLiteral("stock"), stock }, { QStringLiteral("receivedOnly"), received } };
}

// Puts back a snapshot, replacing the present stock and not adding to it: a line missing from the
// snapshot is gone afterwards. Returns false and changes nothing without a catalogue or when the
// snapshot has no "stock" object.
bool restoreDemoStock(const Backend &backend, const QJsonObject &snapshot)
{
    const auto c = cataloguesByBackend().value(&backend).lock();
    if (!c || !snapshot.value(QStringLiteral("stock")).isObject())
        return false;
    // Both collections are built on the side and moved in at the end, so the catalogue never holds
    // half a snapshot.
    QHash<QString, QHash<QString, StockLine>> stock;
    const QJsonObject products = snapshot.value(QStringLiteral("stock")).toObject();
    for (auto product = products.begin(); product != products.end(); ++product) {
        const QJsonObject warehouses = product.value().toObject();
        for (auto line = warehouses.begin(); line != warehouses.end(); ++line) {
            const QJsonObject o = line.value().toObject();
            stock[product.key()].insert(line.key(),
                StockLine { qint64(o.value(u"quantity").toDouble()),
                    qint64(o.value(u"reserved").toDouble()),
                    qint64(o.value(u"averageCost").toDouble()),
                    o.value(u"locationLabel").toString() });
        }
    }
    QList<DemoProduct> received;
    for (const QJsonValue &value : snapshot.value(QStringLiteral("receivedOnly")).toArray()) {
        // Only these three values were saved, as moveDemoStock() sets no others on a received
        // product.
        DemoProduct p;
        p.productUid = value.toObject().value(u"productUid").toString();
        p.sku = value.toObject().value(u"sku").toString();
        p.name = value.toObject().value(u"name").toString();
        received << p;
    }
    // Replaces the containers inside the existing catalogue and not the catalogue itself, so the
    // route handlers see the restored stock at once.
    c->stock = std::move(stock);
    c->receivedOnly = std::move(received);
    return true;
}

std::optional<DemoProductNaming> demoProductNaming(
    const Backend &backend, const QString &productUid)
{
    const auto c = cataloguesByBackend().value(&backend).lock();
    // The pointer goes into the catalogue held by c, so that shared pointer must live until the
    // name and SKU have been copied out below.
    const DemoProduct *p = c ? c->product(productUid) : nullptr;
    if (!p)
        return std::nullopt;
    return DemoProductNaming { p->name, p->sku };
}

// Loads one catalogue and gives it to all the route groups, which is what makes their answers
// agree. After this returns, only the handlers own it.
void registerCatalogueDemo(Backend &backend)
{
    const auto catalogue = loadCatalogue();
    // A second registration for the same backend overwrites the entry, and the functions that look
    // up by backend then work on the fresh copy.
    cataloguesByBackend()[&backend] = catalogue;
    const QString root = backend.baseUrl().path();
    registerProducts(backend, catalogue, root);
    registerStock(backend, catalogue, root);
    registerProductCardRoutes(backend, catalogue, root);
    registerWarehouses(backend, catalogue, root);
    registerQuickSaleCategories(backend, catalogue, root);
}

} // namespace standin
