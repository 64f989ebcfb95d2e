// Price lists listed by page with the name filter and sorted by name,
// created (refusing an external id in use), read, renamed and deleted
// (refusing a list that still has prices); their prices listed in pages of
// up to 9999, created one by one, changed in batches (with per-price errors
// for the prices a test marks) and searched by text, newest first.

#include "demo_pricelists.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace standin {

namespace {

// Serves price lists and their prices from memory: one PricelistDemo object holds all state, and
// the route handlers read and change it directly. A product catalogue, parsed once from JSON
// fixtures, supplies the names, SKUs, brands and group paths that priceOf copies into each price.
// registerPricelistDemo seeds the object first, then installs handlers that share it with the
// caller, so a change made on either side shows in the next reply. Each handler turns away a
// request without a user before it looks at any data. One counter, nextUid, numbers prices and new
// lists alike and also spaces the prices' creation times.
struct CatalogueEntry {
    QString name;
    QString sku;
    QString brandUid;
    QString groupUid;
    std::optional<qint64> price;
};

// Product data merged from several fixtures. Lookups go through the hashes; they have no
// dependable iteration order, so the order list keeps the products as the fixtures list them, and
// seeding relies on that to pick the same products each time.
struct Catalogue {
    QList<QString> order;
    QHash<QString, CatalogueEntry> products;
    QHash<QString, QString> brands;
    QHash<QString, QPair<QString, QString>> groups; // uid to name and parent

    // Adds one fixture to what is already loaded. A uid met again replaces its entry in the hash
    // but is appended to the order list once more. A section the fixture lacks reads as an empty
    // array and adds nothing.
    void read(const QString &fixture)
    {
        const QJsonObject root = QJsonDocument::fromJson(Backend::fixture(fixture)).object();
        for (const auto &v : root.value(u"brands").toArray()) {
            const QJsonObject o = v.toObject();
            brands.insert(o.value(u"brandUid").toString(), o.value(u"name").toString());
        }
        for (const auto &v : root.value(u"productGroups").toArray()) {
            const QJsonObject o = v.toObject();
            groups.insert(o.value(u"productGroupUid").toString(),
                { o.value(u"name").toString(), o.value(u"parentUid").toString() });
        }
        for (const auto &v : root.value(u"products").toArray()) {
            const QJsonObject o = v.toObject();
            const QString uid = o.value(u"productUid").toString();
            order << uid;
            // The SKU goes through a variant because a fixture may hold it as a number: 1234
            // becomes "1234", where QJsonValue::toString() would give an empty string.
            CatalogueEntry e { o.value(u"name").toString(), o.value(u"sku").toVariant().toString(),
                o.value(u"brandUid").toString(), o.value(u"productGroupUid").toString(),
                std::nullopt };
            // A product without a price key keeps no price at all, which stays distinct from a
            // price of 0; seeding then falls back to 10000.
            if (o.contains(u"price"))
                e.price = qint64(o.value(u"price").toDouble());
            products.insert(uid, e);
        }
    }

    static const Catalogue &instance()
    {
        // Both fixtures are read on the first call and kept until the program ends. The order of
        // the reads counts: products of the first come first in the order list, and the second
        // wins where both define the same uid.
        static const Catalogue catalogue = [] {
            Catalogue c;
            c.read(QStringLiteral("demo_catalogue"));
            c.read(QStringLiteral("demo_product_card"));
            return c;
        }();
        return catalogue;
    }

    // Walks from the group up through its parents and prepends each step, so the result runs from
    // the topmost group down to the given one: for C under B under A it gives A, B, C. An empty or
    // unknown uid ends the walk, and an unknown start gives an empty path.
    QList<wire::ProductGroupPathSchema> path(const QString &groupUid) const
    {
        QList<wire::ProductGroupPathSchema> out;
        QString at = groupUid;
        // The limit of 16 steps ends the loop even if the fixtures make two groups each other's
        // parent.
        for (int guard = 0; !at.isEmpty() && groups.contains(at) && guard < 16; ++guard) {
            wire::ProductGroupPathSchema step;
            step.productGroupUid = at;
            step.name = groups.value(at).first;
            step.parentUid = groups.value(at).second;
            out.prepend(step);
            at = step.parentUid;
        }
        return out;
    }
};

// Fixed base time for the seeded lists and for the created time of prices, so neither depends on
// the clock.
const wire::DateTime kSeededAt = wire::DateTime::utc(QDate(2026, 3, 2), QTime(8, 0));

wire::PricelistResponseSchema listOf(const QString &uid, const QString &name, const QString &ext)
{
    wire::PricelistResponseSchema p;
    p.pricelistUid = uid;
    p.name = name;
    p.externalId = ext;
    p.createdAt = kSeededAt;
    p.lastModifiedAt = kSeededAt;
    return p;
}

// Gives no date for a missing, null or non-string value; callers must test the result before they
// use it.
std::optional<wire::DateTime> dateOf(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    return wire::DateTime::parse(value.toString());
}

QJsonObject batchPart(qint64 success, const QJsonArray &errors)
{
    return QJsonObject { { QStringLiteral("success"), success },
        { QStringLiteral("errors"), errors } };
}

} // namespace

// Builds a price without storing it; the caller appends it to the right list. Product details are
// copied in now, so the price carries its own snapshot of them.
wire::PriceResponseSchema PricelistDemo::priceOf(const QString &pricelistUid,
    const QString &productUid, qint64 amount, const wire::DateTime &from)
{
    const Catalogue &catalogue = Catalogue::instance();
    // A product the catalogue lacks still gets a usable price: its uid serves as the name and the
    // last six characters as the SKU, so "demo-large-product-0" has the SKU "duct-0". Brand, group
    // and recommended price stay empty.
    const CatalogueEntry entry = catalogue.products.value(
        productUid, { productUid, productUid.right(6), QString(), QString(), std::nullopt });
    wire::PriceResponseSchema p;
    // The counter moves on here, before the created time below reads it: the first seeded price is
    // "demo-price-1" and is created two seconds after the base time, at 08:00:02.
    p.priceUid = QStringLiteral("demo-price-%1").arg(nextUid++);
    p.pricelistUid = pricelistUid;
    p.productUid = productUid;
    p.productExternalId = entry.sku;
    p.productName = entry.name;
    p.productSku = entry.sku;
    p.productRecommendedDizevaPrice = entry.price;
    p.price = amount;
    p.fromDate = from;
    // Seconds apart, so that "newest first" has one order.
    p.createdAt = kSeededAt.addMicroseconds(qint64(nextUid) * 1000000);
    p.lastModifiedAt = p.createdAt;
    p.brand.brandUid = entry.brandUid;
    p.brand.name = catalogue.brands.value(entry.brandUid);
    p.productGroup.productGroupUid = entry.groupUid;
    p.productGroup.name = catalogue.groups.value(entry.groupUid).first;
    p.productGroup.path = catalogue.path(entry.groupUid);
    return p;
}

// Resets everything to the starting state, dropping lists, prices and failure marks made since. A
// catalogue price of 12990 becomes 11691 after the discount and then 11600, since integer division
// drops the remainder; a product without a price gets 9000.
void PricelistDemo::seed()
{
    pricelists = { listOf(QString::fromLatin1(kDemoPricelistSummer),
                       QStringLiteral("Sommerpriser 2026"), QStringLiteral("SUMMER-2026")),
        listOf(QString::fromLatin1(kDemoPricelistMembers), QStringLiteral("Medlemspriser"),
            QStringLiteral("MEMBERS")) };
    prices.clear();
    failingPriceUids.clear();
    // Has to come before the first priceOf call, so that the seeded prices get the same uids after
    // every reset and the free one is "demo-price-1".
    nextUid = 1;
    const QString summer = QString::fromLatin1(kDemoPricelistSummer);
    const Catalogue &catalogue = Catalogue::instance();
    QList<wire::PriceResponseSchema> list;
    // Counts the prices added, not the products seen, so skipped products shift neither the free
    // first price nor the cycle of start times.
    int i = 0;
    for (const QString &uid : catalogue.order) {
        const CatalogueEntry &e = catalogue.products.value(uid);
        if (uid == u"demo-product-sykkel" || !uid.startsWith(u"demo-product-"))
            continue;
        // From the 29th price on, only the variants of "demo-product-sykkel" are still taken, so
        // they get in wherever the fixtures place them, and the list can grow past 28.
        if (uid.startsWith(u"demo-product-sykkel-") == false && i >= 28)
            continue;
        // Ten percent off, rounded to whole kroner; the first stays at 0
        // (a give-away) and the start times vary from midnight to 14:30.
        const qint64 amount = i == 0 ? 0 : (e.price.value_or(10000) * 9 / 10) / 100 * 100;
        const QTime at = i % 3 == 0 ? QTime(0, 0) : (i % 3 == 1 ? QTime(6, 0) : QTime(12, 30));
        list << priceOf(summer, uid, amount, wire::DateTime::utc(QDate(2026, 6, 1), at));
        ++i;
    }
    prices.insert(summer, list);
    prices.insert(QString::fromLatin1(kDemoPricelistMembers), {});
}

// Appends a list of the given size with prices 10000, 10001 and so on, and returns its uid. The
// uid is fixed, so call it once per seeding: a second call would add another list entry under the
// same uid and replace its prices.
QString PricelistDemo::addLargeList(int count)
{
    const QString uid = QStringLiteral("demo-pricelist-large");
    pricelists << listOf(uid, QStringLiteral("Storliste"), QStringLiteral("LARGE"));
    QList<wire::PriceResponseSchema> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list << priceOf(uid, QStringLiteral("demo-large-product-%1").arg(i), 10000 + i,
            wire::DateTime::utc(QDate(2026, 6, 1), QTime(0, 0)));
    prices.insert(uid, list);
    return uid;
}

// The pointer leads into the stored list, so a write through it changes the stored price. It must
// not be kept across an insertion or removal, which can move the elements.
wire::PriceResponseSchema *PricelistDemo::findPrice(
    const QString &pricelistUid, const QString &priceUid)
{
    auto it = prices.find(pricelistUid);
    if (it == prices.end())
        return nullptr;
    for (auto &p : *it) {
        if (p.priceUid == priceUid)
            return &p;
    }
    return nullptr;
}

// The handlers hold their own shared pointers to the state, so it outlives a caller that drops the
// result. The backend is captured by reference and must exist whenever a handler runs.
std::shared_ptr<PricelistDemo> registerPricelistDemo(Backend &backend)
{
    auto demo = std::make_shared<PricelistDemo>();
    demo->seed();
    const QString root = backend.baseUrl().path() + QStringLiteral("/tenants/{tenant}/pricelists");
    const QString one = root + QStringLiteral("/{pricelist}");
    // Finds the list named in the path, or null. The pointer leads into the stored lists and holds
    // only until one is added or erased; adding prices leaves it valid, as those are kept apart.
    auto listFor = [demo](const PathParams &params) -> wire::PricelistResponseSchema * {
        for (auto &p : demo->pricelists) {
            if (p.pricelistUid == params.value(QStringLiteral("pricelist")))
                return &p;
        }
        return nullptr;
    };
    const Reply notFound = Reply::error(
        404, QStringLiteral("ErrPricelistNotFound"), QStringLiteral("Price list not found"));

    backend.route("GET", root, [&backend, demo](const Request &request, const PathParams &) {
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        const QString name = request.query.queryItemValue(QStringLiteral("pricelistName"));
        QList<wire::PricelistResponseSchema> shown;
        for (const auto &p : std::as_const(demo->pricelists)) {
            if (name.isEmpty() || p.name.contains(name, Qt::CaseInsensitive))
                shown << p;
        }
        // Sorting comes before paging, so that the pages cut one sorted sequence; lists with equal
        // names keep their stored order.
        std::stable_sort(shown.begin(), shown.end(),
            [](const auto &a, const auto &b) { return a.name.localeAwareCompare(b.name) < 0; });
        return recordReply(pageOf<wire::PricelistListResponse>(shown, request, 20));
    });
    backend.route("POST", root, [&backend, demo](const Request &request, const PathParams &) {
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        const QJsonObject body = request.json().toObject();
        const QString externalId = body.value(u"externalId").toString();
        for (const auto &p : std::as_const(demo->pricelists)) {
            // Any number of lists may go without an external id; only a non-empty one has to be
            // unique, compared with case.
            if (!externalId.isEmpty() && p.externalId == externalId)
                return Reply::error(409, QStringLiteral("ErrPricelistExternalIdExists"),
                    QStringLiteral("A price list with this external id exists"));
        }
        // The number comes from the prices' counter: after "demo-price-30" a new list is
        // "demo-pricelist-new-31", and the next price is "demo-price-32".
        auto created = listOf(QStringLiteral("demo-pricelist-new-%1").arg(demo->nextUid++),
            body.value(u"name").toString(), externalId);
        created.createdAt = wire::DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
        created.lastModifiedAt = created.createdAt;
        demo->pricelists << created;
        demo->prices.insert(created.pricelistUid, {});
        return recordReply(created, 201);
    });
    backend.route("GET", one,
        [&backend, listFor, notFound](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            if (auto *p = listFor(params))
                return recordReply(*p);
            return notFound;
        });
    backend.route("PUT", one,
        [&backend, listFor, notFound](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            auto *p = listFor(params);
            if (!p)
                return notFound;
            // Only the name is taken from the body; a body without one leaves the list with an
            // empty name.
            p->name = request.json().toObject().value(u"name").toString();
            p->lastModifiedAt = wire::DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
            return recordReply(*p);
        });
    backend.route("DELETE", one,
        [&backend, demo, notFound](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const QString uid = params.value(QStringLiteral("pricelist"));
            const auto at = std::find_if(demo->pricelists.begin(), demo->pricelists.end(),
                [&uid](const auto &p) { return p.pricelistUid == uid; });
            if (at == demo->pricelists.end())
                return notFound;
            // Checked after the lookup, so an unknown list answers 404 and only an existing one
            // with prices answers 409.
            if (!demo->prices.value(uid).isEmpty())
                return Reply::error(409, QStringLiteral("ErrPricelistHasPrices"),
                    QStringLiteral("The price list still has prices"));
            demo->pricelists.erase(at);
            demo->prices.remove(uid);
            return Reply::empty();
        });

    backend.route("GET", one + QStringLiteral("/prices"),
        [&backend, demo, listFor, notFound](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            if (!listFor(params))
                return notFound;
            // The backend caps a page at 9999 prices.
            Request capped = request;
            // A missing or non-numeric size reads as 0 and passes through unchanged, as does 9999;
            // 10000 is rewritten to 9999. The old item is removed first because addQueryItem
            // appends and would leave both values in the query.
            const int size = request.query.queryItemValue(QStringLiteral("pageSize")).toInt();
            if (size > 9999) {
                capped.query.removeAllQueryItems(QStringLiteral("pageSize"));
                capped.query.addQueryItem(QStringLiteral("pageSize"), QStringLiteral("9999"));
            }
            return recordReply(pageOf<wire::PriceListResponse>(
                demo->prices.value(params.value(QStringLiteral("pricelist"))), capped, 20));
        });
    backend.route("POST", one + QStringLiteral("/prices"),
        [&backend, demo, listFor, notFound](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            auto *list = listFor(params);
            if (!list)
                return notFound;
            const QJsonObject body = request.json().toObject();
            // The start date and product are required, but a missing price reads as 0. The product
            // need not be in the catalogue.
            const auto from = dateOf(body.value(u"fromDate"));
            if (!from || !body.value(u"productUid").isString())
                return Reply::error(400, QStringLiteral("ErrBadRequest"),
                    QStringLiteral("fromDate and productUid are required"));
            auto created = demo->priceOf(list->pricelistUid, body.value(u"productUid").toString(),
                qint64(body.value(u"price").toDouble()), *from);
            demo->prices[list->pricelistUid] << created;
            return recordReply(created, 201);
        });
    // Runs updates, then deletes, then creates, each entry on its own: one that fails does not
    // undo the others. A price both updated and deleted in one request therefore counts in both.
    backend.route("POST", one + QStringLiteral("/prices/batch"),
        [&backend, demo, listFor, notFound](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            auto *list = listFor(params);
            if (!list)
                return notFound;
            const QString uid = list->pricelistUid;
            const QJsonObject body = request.json().toObject();
            // Reports whether a test has marked the price as failing, and if so adds the error to
            // the given array. It is asked before any lookup, so a marked uid answers
            // "ErrPriceLocked" even if the list has no such price.
            auto refused = [&demo](const QString &priceUid, QJsonArray &errors) {
                if (!demo->failingPriceUids.contains(priceUid))
                    return false;
                errors << QJsonObject { { QStringLiteral("priceUid"), priceUid },
                    { QStringLiteral("errorCode"), QStringLiteral("ErrPriceLocked") },
                    { QStringLiteral("message"), QStringLiteral("The price is locked") } };
                return true;
            };
            QJsonArray updateErrors;
            qint64 updated = 0;
            for (const auto &v : body.value(u"update").toArray()) {
                const QJsonObject o = v.toObject();
                const QString priceUid = o.value(u"priceUid").toString();
                if (refused(priceUid, updateErrors))
                    continue;
                auto *p = demo->findPrice(uid, priceUid);
                const auto from = dateOf(o.value(u"fromDate"));
                // An entry whose start date can't be read gets the same error as an unknown price,
                // and the price stays unchanged.
                if (!p || !from) {
                    updateErrors << QJsonObject { { QStringLiteral("priceUid"), priceUid },
                        { QStringLiteral("errorCode"), QStringLiteral("ErrPriceNotFound") },
                        { QStringLiteral("message"), QStringLiteral("Price not found") } };
                    continue;
                }
                p->price = qint64(o.value(u"price").toDouble());
                p->fromDate = *from;
                ++updated;
            }
            QJsonArray deleteErrors;
            qint64 deleted = 0;
            for (const auto &v : body.value(u"delete").toArray()) {
                const QString priceUid = v.toObject().value(u"priceUid").toString();
                if (refused(priceUid, deleteErrors))
                    continue;
                auto &all = demo->prices[uid];
                const auto before = all.size();
                all.removeIf([&priceUid](const auto &p) { return p.priceUid == priceUid; });
                // The size difference is what counts: an unknown uid, or one repeated in the
                // request, adds 0 and gives no error.
                deleted += before - all.size();
            }
            qint64 created = 0;
            for (const auto &v : body.value(u"create").toArray()) {
                const QJsonObject o = v.toObject();
                const auto from = dateOf(o.value(u"fromDate"));
                if (!from)
                    continue;
                demo->prices[uid] << demo->priceOf(uid, o.value(u"productUid").toString(),
                    qint64(o.value(u"price").toDouble()), *from);
                ++created;
            }
            // The reply has all four sections whatever was sent; "upsert" is a constant zero, as
            // no such entries are read from the body.
            return Reply::json(QJsonObject { { QStringLiteral("create"), batchPart(created, {}) },
                { QStringLiteral("delete"), batchPart(deleted, deleteErrors) },
                { QStringLiteral("update"), batchPart(updated, updateErrors) },
                { QStringLiteral("upsert"), batchPart(0, {}) } });
        });
    backend.route("POST", one + QStringLiteral("/prices/search"),
        [&backend, demo, listFor, notFound](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            auto *list = listFor(params);
            if (!list)
                return notFound;
            // Trimmed first, so a query of spaces counts as empty and matches every price in the
            // list.
            const QString query = request.json().toObject().value(u"query").toString().trimmed();
            QList<wire::PriceResponseSchema> shown;
            for (const auto &p : demo->prices.value(list->pricelistUid)) {
                if (query.isEmpty() || p.productName.contains(query, Qt::CaseInsensitive)
                    || p.productSku.contains(query, Qt::CaseInsensitive))
                    shown << p;
            }
            // Created times grow with the uid counter, so the highest-numbered price comes first.
            // The sort works on a copy, and the plain price listing keeps its stored order.
            std::stable_sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) {
                return a.createdAt.toQDateTime() > b.createdAt.toQDateTime();
            });
            return recordReply(pageOf<wire::PriceListResponse>(shown, request, 20));
        });
    return demo;
}

} // namespace standin
