// The demo tenant's campaigns: a search that filters and pages like the
// backend, creation, changes under the backend's status rules (new to
// active, active to new, active to closed, nothing else), deletion of new
// campaigns only, and selection changes applied to the stored campaign
// with the names of the demo catalogue's products, brands and groups.

#include "demo_campaigns.h"

#include "wire/catalogue/campaign_schemas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace standin {

namespace {

using wire::CampaignResponseSchema;
using wire::CampaignStatusENUM;

// One catalogue entry. Only products fill the sku; brands and groups leave it empty.
struct Named {
    QString uid;
    QString name;
    QString sku;
};

// The names the selections show, read from the demo catalogue itself.
struct CatalogueNames {
    QHash<QString, Named> products;
    QHash<QString, Named> brands;
    QHash<QString, Named> groups;

    // Collects the names by uid from the fixtures. Each CampaignDemo reads them once, through its
    // Data, so later lookups parse nothing.
    static CatalogueNames read()
    {
        CatalogueNames out;
        // A campaign takes in any product the product search offers: those
        // of the product card, the sale and purchasing as well.
        for (const char *fixture : { "demo_catalogue", "demo_product_card", "demo_sale_products",
                 "demo_purchase_products" }) {
            const QJsonObject products
                = QJsonDocument::fromJson(Backend::fixture(QString::fromLatin1(fixture))).object();
            for (const auto &v : products.value(u"products").toArray()) {
                const QJsonObject o = v.toObject();
                const QString uid = o.value(u"productUid").toString();
                // The first fixture that names a product wins: a uid in both demo_catalogue and
                // demo_product_card keeps the name from demo_catalogue. The sku goes through a
                // variant because toString() on a JSON number would give an empty text.
                if (!uid.isEmpty() && !out.products.contains(uid))
                    out.products.insert(uid,
                        { uid, o.value(u"name").toString(),
                            o.value(u"sku").toVariant().toString() });
            }
        }
        const QJsonObject root
            = QJsonDocument::fromJson(Backend::fixture(QStringLiteral("demo_catalogue"))).object();
        // Brands and groups come from demo_catalogue alone. Here insert replaces, so a uid listed
        // twice keeps its last name, unlike a product.
        for (const auto &v : root.value(u"brands").toArray()) {
            const QJsonObject o = v.toObject();
            const QString uid = o.value(u"brandUid").toString();
            out.brands.insert(uid, { uid, o.value(u"name").toString(), {} });
        }
        for (const auto &v : root.value(u"productGroups").toArray()) {
            const QJsonObject o = v.toObject();
            const QString uid = o.value(u"productGroupUid").toString();
            out.groups.insert(uid, { uid, o.value(u"name").toString(), {} });
        }
        return out;
    }
};

// A uid outside the table serves as its own name, so a store that a test makes up still gets a
// text to show.
QString storeName(const QString &uid)
{
    static const QHash<QString, QString> names {
        { QString::fromLatin1(kDemoStore), QStringLiteral("Demo Store Oslo") },
        { QStringLiteral("demo-store-bergen"), QStringLiteral("Demo Store Bergen") },
        { QStringLiteral("demo-store-trondheim"), QStringLiteral("Demo Store Trondheim") },
        { QStringLiteral("demo-store-sandvika"), QStringLiteral("Kiosk Sandvika") },
        { QStringLiteral("demo-store-lillestrom"), QStringLiteral("butikk Lillestrøm") },
    };
    return names.value(uid, uid);
}

// A missing key or a value that is no array gives an empty list. An element that is no string is
// not dropped but becomes an empty text.
QList<QString> texts(const QJsonValue &value)
{
    QList<QString> out;
    for (const auto &v : value.toArray())
        out << v.toString();
    return out;
}

// Keeps "no date given" apart from a date: a missing key, a null or a number gives nullopt. The
// search then drops that bound, and creation falls back to a default DateTime.
std::optional<wire::DateTime> dateOf(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    return wire::DateTime::parse(value.toString());
}

Reply notFound()
{
    return Reply::error(
        404, QStringLiteral("ErrCampaignNotFound"), QStringLiteral("Campaign not found"));
}

} // namespace

struct CampaignDemo::Data {
    CatalogueNames names = CatalogueNames::read();
    // Only ever counts up, so the uid of a deleted campaign is not given out again.
    int next = 1;
};

CampaignDemo::CampaignDemo()
    : m_data(std::make_shared<Data>())
{
}

// Staying at the same status is refused too: a PUT that sends "active" status for an active
// campaign gets the 400 of update(). Nothing leads out of closed, and a new campaign has to become
// active before it can be closed.
bool CampaignDemo::statusChangeAllowed(CampaignStatusENUM from, CampaignStatusENUM to)
{
    using S = CampaignStatusENUM;
    return (from == S::new_ && to == S::active) || (from == S::active && to == S::new_)
        || (from == S::active && to == S::closed);
}

// The pointer leads into the campaigns list itself, so writing through it changes the stored
// campaign. It holds only until the list is changed: do not keep it across a prepend, a removal or
// a new seed().
CampaignResponseSchema *CampaignDemo::find(const QString &uid)
{
    for (auto &c : campaigns) {
        if (c.campaignUid == uid)
            return &c;
    }
    return nullptr;
}

// Replaces the whole list instead of adding to it. The order of the uids is kept, and so is a uid
// given twice.
void CampaignDemo::setStores(CampaignResponseSchema &campaign, const QList<QString> &uids)
{
    campaign.stores.clear();
    for (const QString &uid : uids)
        campaign.stores << wire::CampaignStoreSchema { uid, storeName(uid) };
}

// Adds or removes the uids listed under "include" and "exclude" in the change. The two parts are
// handled apart, so one uid may stand in both. A missing part or list changes nothing, and neither
// does adding a uid already held or removing one that is not there.
void CampaignDemo::applySelection(
    CampaignResponseSchema &campaign, const QJsonObject &change, bool add) const
{
    const auto apply = [&](wire::CampaignProductSelectionResponseSchema &part,
                           const QJsonObject &request) {
        for (const QString &uid : texts(request.value(u"productUids"))) {
            // Looked up anew for each uid, after the earlier ones took effect: with "productUids"
            // of a, a the second finds the first and the product is added once.
            const bool held = std::any_of(part.products.cbegin(), part.products.cend(),
                [&](const auto &p) { return p.productUid == uid; });
            if (add && !held) {
                // A product the catalogue does not know is still taken in, with its uid as the
                // name and an empty sku. Brands and groups fall back to the uid in the same way.
                const Named n = m_data->names.products.value(uid, { uid, uid, {} });
                part.products << wire::CampaignProductSchema { uid, n.name, n.sku };
            } else if (!add) {
                part.products.removeIf([&](const auto &p) { return p.productUid == uid; });
            }
        }
        for (const QString &uid : texts(request.value(u"brandUids"))) {
            const bool held = std::any_of(part.brands.cbegin(), part.brands.cend(),
                [&](const auto &b) { return b.brandUid == uid; });
            if (add && !held)
                part.brands << wire::CampaignBrandSchema { uid,
                    m_data->names.brands.value(uid, { uid, uid, {} }).name };
            else if (!add)
                part.brands.removeIf([&](const auto &b) { return b.brandUid == uid; });
        }
        for (const QString &uid : texts(request.value(u"productGroupUids"))) {
            const bool held = std::any_of(part.productGroups.cbegin(), part.productGroups.cend(),
                [&](const auto &g) { return g.productGroupUid == uid; });
            if (add && !held)
                part.productGroups << wire::CampaignProductGroupSchema { uid,
                    m_data->names.groups.value(uid, { uid, uid, {} }).name };
            else if (!add)
                part.productGroups.removeIf(
                    [&](const auto &g) { return g.productGroupUid == uid; });
        }
    };
    apply(campaign.selection.include, change.value(u"include").toObject());
    apply(campaign.selection.exclude, change.value(u"exclude").toObject());
}

// A campaign has to meet every condition given; a missing or empty one lets all through. The
// result holds copies in the order of the stored list, so paging them leaves the demo's state
// alone.
QList<CampaignResponseSchema> CampaignDemo::matching(const QJsonObject &body) const
{
    const QString query = body.value(u"query").toString().trimmed();
    const QList<QString> statuses = texts(body.value(u"statuses"));
    const QString type = body.value(u"type").toString();
    const QString discountType = body.value(u"discountType").toString();
    const auto from = dateOf(body.value(u"validFrom"));
    const auto to = dateOf(body.value(u"validTo"));
    QList<CampaignResponseSchema> found;
    for (const auto &c : campaigns) {
        // The encoded record gives status, type and discount type in their wire spelling, so they
        // compare directly with the texts of the request. A value that no campaign has simply
        // finds nothing.
        const QJsonObject record = c.toJson().toQJsonValue().toObject();
        // An empty status list is no condition, as the backend reads it.
        if (!statuses.isEmpty() && !statuses.contains(record.value(u"status").toString()))
            continue;
        if (!type.isEmpty() && record.value(u"type").toString() != type)
            continue;
        if (!discountType.isEmpty() && record.value(u"discountType").toString() != discountType)
            continue;
        // One hit in any of the three texts is enough, in any letter case: "var100" finds the
        // seeded order campaign by its code, "kaffe" the coffee one by its name.
        if (!query.isEmpty() && !c.name.contains(query, Qt::CaseInsensitive)
            && !c.displayName.contains(query, Qt::CaseInsensitive)
            && !c.campaignCode.contains(query, Qt::CaseInsensitive))
            continue;
        // Valid at some time of the period.
        if (to && c.validFrom.toUtc().toQDateTime() > to->toUtc().toQDateTime())
            continue;
        // Both bounds are inclusive and compared in UTC, so that dates with different offsets are
        // ordered as moments. The order campaign ends on 31 March 2026 at 21:00 UTC: a validFrom
        // of exactly that time still finds it, one of 1 April does not.
        if (from && c.validTo.toUtc().toQDateTime() < from->toUtc().toQDateTime())
            continue;
        found << c;
    }
    return found;
}

// Builds the campaign but does not store it; the caller puts it into the list. Thresholds,
// discount sizes and selections are not read from the body and start at the record's defaults;
// update() and applySelection() set them later.
CampaignResponseSchema CampaignDemo::created(const QJsonObject &body)
{
    CampaignResponseSchema c;
    // The number is used up as soon as it is read: the first campaign created is
    // demo-campaign-new-1, the next demo-campaign-new-2.
    c.campaignUid = QStringLiteral("demo-campaign-new-%1").arg(m_data->next++);
    c.name = body.value(u"name").toString();
    c.displayName = body.value(u"displayName").toString();
    c.status = CampaignStatusENUM::new_;
    c.validFrom = dateOf(body.value(u"validFrom")).value_or(wire::DateTime());
    c.validTo = dateOf(body.value(u"validTo")).value_or(wire::DateTime());
    // Only the exact text "PRICELIST" makes a price list; any other type becomes a plain campaign.
    // The discount type below falls back to qualifiedProduct in the same way, also when it is
    // missing.
    c.type = body.value(u"type").toString() == u"PRICELIST" ? wire::CampaignTypeENUM::pricelist
                                                            : wire::CampaignTypeENUM::campaign;
    const QString discount = body.value(u"discountType").toString();
    c.discountType = discount == u"CHEAPEST_PRODUCT"
        ? wire::CampaignDiscountTypeENUM::cheapestProduct
        : discount == u"ORDER_DISCOUNT" ? wire::CampaignDiscountTypeENUM::orderDiscount
                                        : wire::CampaignDiscountTypeENUM::qualifiedProduct;
    setStores(c, texts(body.value(u"storeUids")));
    if (body.value(u"pricelistUid").isString()) {
        const QString uid = body.value(u"pricelistUid").toString();
        c.pricelist = { uid, uid == u"demo-pricelist-1" ? QStringLiteral("Demo price list") : uid };
    }
    c.campaignCode = body.value(u"campaignCode").toString();
    // A JSON null is no string, so it leaves the campaign without a customer group. The group's
    // name stays empty, since only its uid is sent.
    if (body.value(u"customerGroupUid").isString())
        c.customerGroup
            = wire::CampaignCustomerGroupSchema { body.value(u"customerGroupUid").toString(),
                  QString() };
    return c;
}

// Answers the refusal, or nullopt when all changes were made. The campaign is changed step by
// step: with an allowed status and an empty store list, the status is already set when the stores
// are refused. Callers therefore pass a copy and store it only on success.
std::optional<Reply> CampaignDemo::update(CampaignResponseSchema &c, const QJsonObject &body)
{
    if (body.contains(u"status")) {
        // The status text is put into a default record and read back by the record's own decoder,
        // so the wire spellings need not be listed here.
        CampaignResponseSchema probe;
        QJsonObject record = probe.toJson().toQJsonValue().toObject();
        record.insert(QStringLiteral("status"), body.value(u"status"));
        const auto to = CampaignResponseSchema::fromJson(record).status;
        if (!statusChangeAllowed(c.status, to))
            return Reply::error(400, QStringLiteral("ErrCampaignStatusChangeNotAllowed"),
                QStringLiteral("Kampanjens status kan ikke endres slik"));
        c.status = to;
    }
    // A missing key leaves the stores as they are. A key that is there with an empty list or a
    // null is refused, since both read as no stores.
    if (body.contains(u"storeUids")) {
        const QList<QString> uids = texts(body.value(u"storeUids"));
        if (uids.isEmpty())
            return Reply::error(400, QStringLiteral("ErrCampaignWithoutStores"),
                QStringLiteral("En kampanje må ha minst én butikk"));
        setStores(c, uids);
    }
    // Encoded only after the status and stores were set: the campaign is replaced by this record
    // once the body's values are in, and an earlier encoding would bring the old ones back.
    QJsonObject record = c.toJson().toQJsonValue().toObject();
    // The keys a body may overwrite directly. Others, such as "type" or "campaignUid", are
    // ignored, so a PUT cannot turn one campaign into another.
    static const char *const kept[] = { "name", "displayName", "validFrom", "validTo",
        "quantityThreshold", "amountThreshold", "discountAmount", "discountPercent", "maxUsage",
        "priority", "campaignCode", "discountType", "preventCombinations" };
    for (const char *key : kept) {
        const QString k = QString::fromLatin1(key);
        // A null counts like a missing key and keeps the stored value.
        if (body.contains(k) && !body.value(k).isNull())
            record.insert(k, body.value(k));
    }
    c = CampaignResponseSchema::fromJson(record);
    // Here a null does have a meaning: like an empty text it takes the customer group away, while
    // a missing key keeps it.
    if (body.contains(u"customerGroupUid")) {
        const QString uid = body.value(u"customerGroupUid").toString();
        if (uid.isEmpty())
            c.customerGroup.reset();
        else
            c.customerGroup = wire::CampaignCustomerGroupSchema { uid, QString() };
    }
    return std::nullopt;
}

// Replaces all campaigns with a fixed set that has the three statuses of statusChangeAllowed(),
// both types and the three discount types that created() can give.
void CampaignDemo::seed()
{
    // Fixed moments in 2026, in UTC and on the full hour, so searches by period find the same
    // campaigns whatever day the tests run: at(2, 28, 22) is 28 February at 22:00.
    const auto at = [](int month, int day, int hour = 0) {
        return wire::DateTime::utc(QDate(2026, month, day), QTime(hour, 0));
    };
    const auto make = [&](const char *uid, const char *name, const char *display,
                          CampaignStatusENUM status, wire::CampaignTypeENUM type,
                          wire::CampaignDiscountTypeENUM discount, wire::DateTime from,
                          wire::DateTime to) {
        CampaignResponseSchema c;
        c.campaignUid = QString::fromLatin1(uid);
        c.name = QString::fromUtf8(name);
        c.displayName = QString::fromUtf8(display);
        c.status = status;
        c.type = type;
        c.discountType = discount;
        c.validFrom = from;
        c.validTo = to;
        setStores(c, { QString::fromLatin1(kDemoStore), QStringLiteral("demo-store-bergen") });
        return c;
    };
    using T = wire::CampaignTypeENUM;
    using D = wire::CampaignDiscountTypeENUM;
    using S = CampaignStatusENUM;
    // Goes through applySelection(), so seeded selections get their names from the catalogue just
    // as requested ones do. Each call fills one list, and calls for the same campaign add up; the
    // last argument turns to the exclude part.
    const auto include = [this](CampaignResponseSchema &c, const char *key, QList<QString> uids,
                             bool exclude = false) {
        QJsonObject part { { QString::fromLatin1(key), QJsonArray::fromStringList(uids) } };
        applySelection(c,
            QJsonObject {
                { exclude ? QStringLiteral("exclude") : QStringLiteral("include"), part } },
            true);
    };

    auto winter = make("demo-campaign-winter", "Vintersalg jakker", "Vintersalg", S::new_,
        T::campaign, D::qualifiedProduct, at(1, 5), at(2, 28, 22));
    winter.discountPercent = 2000;
    include(winter, "productUids",
        { QStringLiteral("demo-product-bergans-letto-jakke"),
            QStringLiteral("demo-product-norrona-falketind") });
    include(winter, "productUids", { QStringLiteral("demo-product-hh-crew-jakke") }, true);
    include(winter, "brandUids", { QStringLiteral("demo-brand-devold") });
    include(winter, "brandUids", { QStringLiteral("demo-brand-jordan") }, true);
    include(winter, "productGroupUids", { QStringLiteral("demo-group-jakker") });
    include(winter, "productGroupUids", { QStringLiteral("demo-group-ski") }, true);

    auto coffee = make("demo-campaign-coffee", "Kaffe 3 for 2", "3 for 2 på kaffe", S::active,
        T::campaign, D::cheapestProduct, at(1, 1), at(12, 31, 22));
    coffee.quantityThreshold = 300;
    coffee.discountPercent = 10000;
    coffee.maxUsage = 2;
    coffee.priority = 1;
    include(coffee, "productGroupUids", { QStringLiteral("demo-group-kaffe") });

    auto order = make("demo-campaign-order", "Handle for 1000", "100 kr rabatt", S::active,
        T::campaign, D::orderDiscount, at(3, 1), at(3, 31, 21));
    // Both amounts are in hundredths, as the campaign's texts show: 100000 is the 1000 to shop
    // for, 10000 the 100 kr off.
    order.amountThreshold = 100000;
    order.discountAmount = 10000;
    order.campaignCode = QStringLiteral("VAR100");
    order.preventCombinations = true;
    include(order, "brandUids", { QStringLiteral("demo-brand-scanpan") });

    auto summer = make("demo-campaign-summer", "Sommersalg 2025", "Sommersalg", S::closed,
        T::campaign, D::qualifiedProduct, wire::DateTime::utc(QDate(2025, 6, 1)),
        wire::DateTime::utc(QDate(2025, 8, 31), QTime(21, 59)));
    summer.discountPercent = 1500;
    include(summer, "productGroupUids", { QStringLiteral("demo-group-friluft") });

    auto prices = make("demo-campaign-pricelist", "Ukens priser", "Ukens priser", S::new_,
        T::pricelist, D::qualifiedProduct, at(2, 2), at(2, 8, 22));
    // The same uid and name that created() gives for this price list, so seeded and created
    // campaigns show it alike.
    prices.pricelist = { QStringLiteral("demo-pricelist-1"), QStringLiteral("Demo price list") };

    // Gets no include() call, so its selection stays empty.
    auto empty = make("demo-campaign-empty", "Påskekampanje", "Påske", S::new_, T::campaign,
        D::qualifiedProduct, at(3, 28), at(4, 6, 21));

    // The list takes copies, so everything set on the locals has to come before this. Their order
    // here is the order a search answers in.
    campaigns = { winter, coffee, order, summer, prices, empty };
}

// The handlers and the caller share one demo, so a test can change its campaigns or flags and the
// next request sees it. The backend is held by reference and must outlive the handlers. Each
// handler checks the user before it reads or changes a campaign.
std::shared_ptr<CampaignDemo> registerCampaignDemo(Backend &backend)
{
    auto demo = std::make_shared<CampaignDemo>();
    demo->seed();
    const QString root = backend.baseUrl().path() + QStringLiteral("/tenants/{tenant}/campaigns");
    const QString one = root + QStringLiteral("/{campaign}");

    backend.route("POST", root + QStringLiteral("/search"),
        [&backend, demo](const Request &request, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const auto found = demo->matching(request.json().toObject());
            // Read at each request, so a test can switch it after the routes are registered. The
            // search conditions still apply, as they come in the body and not in the query.
            if (demo->ignorePageKeys) {
                // A backend that pages by nothing the client sends: every
                // request gets the first page.
                Request first = request;
                first.query.clear();
                return recordReply(pageOf<wire::CampaignListResponse>(found, first, 20));
            }
            return recordReply(pageOf<wire::CampaignListResponse>(found, request, 20));
        });

    backend.route("POST", root, [&backend, demo](const Request &request, const PathParams &) {
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        const QJsonObject body = request.json().toObject();
        // A missing key or a value that is no string reads as empty and is refused too. Checked
        // before created() runs, so a refused request uses up no uid number.
        if (body.value(u"name").toString().isEmpty() || body.value(u"type").toString().isEmpty())
            return Reply::error(400, QStringLiteral("ErrInvalidCampaign"),
                QStringLiteral("A campaign needs a name and a type"));
        const auto created = demo->created(body);
        // Put first, so a search lists the newest campaign at the top.
        demo->campaigns.prepend(created);
        return recordReply(created);
    });

    backend.route("GET", one, [&backend, demo](const Request &request, const PathParams &params) {
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        const auto *c = demo->find(params.value(QStringLiteral("campaign")));
        return c ? recordReply(*c) : notFound();
    });

    backend.route("PUT", one, [&backend, demo](const Request &request, const PathParams &params) {
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        auto *c = demo->find(params.value(QStringLiteral("campaign")));
        if (!c)
            return notFound();
        // update() may refuse after it has changed something, so it works on a copy, and the
        // stored campaign is replaced only when everything was accepted.
        CampaignResponseSchema changed = *c;
        if (auto refusal = demo->update(changed, request.json().toObject()))
            return *refusal;
        *c = changed;
        return recordReply(*c);
    });

    backend.route(
        "DELETE", one, [&backend, demo](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const QString uid = params.value(QStringLiteral("campaign"));
            const auto *c = demo->find(uid);
            if (!c)
                return notFound();
            if (c->status != CampaignStatusENUM::new_)
                return Reply::error(400, QStringLiteral("ErrCampaignNotDeletable"),
                    QStringLiteral("Only a new campaign can be deleted"));
            // Removed by the uid from the path, not through c, which points into the list that is
            // changing here.
            demo->campaigns.removeIf([&uid](const auto &x) { return x.campaignUid == uid; });
            return Reply::empty(204);
        });

    backend.route("POST", one + QStringLiteral("/selections"),
        [&backend, demo](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            auto *c = demo->find(params.value(QStringLiteral("campaign")));
            if (!c)
                return notFound();
            const QJsonObject body = request.json().toObject();
            // Created first, then deleted: a uid sent in both ends up out of the selection.
            // Nothing can be refused past this point, so the stored campaign is changed in place,
            // without the copy a PUT needs.
            demo->applySelection(*c, body.value(u"create").toObject(), true);
            demo->applySelection(*c, body.value(u"delete").toObject(), false);
            return recordReply(*c);
        });
    return demo;
}

// Answers the device request without the campaign extension, as for a tenant that does not have
// it. Later routes win, so call this after any other route for the same verb and path is
// registered.
void takeAwayCampaignExtension(Backend &backend)
{
    backend.route("GET", QStringLiteral("/v2/device"),
        [&backend](const Request &request, const PathParams &) {
            if (auto rejected = backend.rejectUnlessDevice(request))
                return *rejected;
            // Read from the fixture at each request, so the changes below touch only this answer.
            auto info
                = QJsonDocument::fromJson(Backend::fixture(QStringLiteral("device_info"))).object();
            info.insert(QStringLiteral("deviceIdentifier"),
                QString::fromLatin1(Backend::kDemoDeviceIdentifier));
            QJsonObject tenant = info.value(u"tenantInfo").toObject();
            QJsonArray kept;
            // An entry without an "extensionCode" is kept, as its empty text is not "CAMPAIGN".
            for (const auto &e : tenant.value(u"extensions").toArray()) {
                if (e.toObject().value(u"extensionCode").toString() != u"CAMPAIGN")
                    kept << e;
            }
            // JSON objects are values: tenant is a copy, so the shorter list has to go back into
            // it, and then tenant back into info, or the answer would still carry the extension.
            tenant.insert(QStringLiteral("extensions"), kept);
            info.insert(QStringLiteral("tenantInfo"), tenant);
            return Reply::json(info);
        });
}

} // namespace standin
