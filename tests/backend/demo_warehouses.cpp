// Warehouses of other stores, serial-number availability and the tenant's
// stores. A serial number the demo holds may be delivered only from the
// warehouse that holds it, and received only when no warehouse holds it; a
// number it does not know passes both. The answer is what the backend says
// either way: no content, or its refusal with a code.

#include "demo_warehouses.h"

#include "demo_domains.h"
#include "demo_purchasing.h"

#include "wire/parties/store_schemas.h"

namespace standin {

const QList<OtherStoreWarehouse> &otherStoreWarehouses()
{
    static const QList<OtherStoreWarehouse> all {
        { QStringLiteral("demo-store-trondheim"), QStringLiteral("Demo Store Trondheim"),
            QStringLiteral("demo-warehouse-trondheim-display"), QStringLiteral("Utstilling"), 100,
            0 },
        { QStringLiteral("demo-store-bergen"), QStringLiteral("Demo Store Bergen"),
            QStringLiteral("demo-warehouse-bergen"), QStringLiteral("Sentrallager"), 0, 100 },
        { QStringLiteral("demo-store-trondheim"), QStringLiteral("Demo Store Trondheim"),
            QStringLiteral("demo-warehouse-trondheim"),
            QStringLiteral("Demo Store Trondheim Lager"), 500, 200 },
    };
    return all;
}

const QHash<QString, QStringList> &serialnumbersInStock()
{
    static const QHash<QString, QStringList> all {
        { QString::fromLatin1(kDemoWarehouse),
            { QStringLiteral("SN-1001"), QStringLiteral("SN-1002"), QStringLiteral("SN-1003"),
                QStringLiteral("SN-1004"), QStringLiteral("SN-1005") } },
        { QStringLiteral("demo-warehouse-backroom"), { QStringLiteral("SN-2001") } },
        { QStringLiteral("demo-warehouse-bergen"), { QStringLiteral("SN-3001") } },
    };
    return all;
}

namespace {

struct DemoStore {
    const char *uid;
    const char *name;
    const char *organization;
    bool hasWorkshop = false;
    // Where the store's purchase orders are received.
    const char *defaultWarehouse = nullptr;
};

// Names as the register holds them, lower-case first letters included.
constexpr DemoStore kStores[] = {
    { kDemoStore, "Demo Store Oslo", "demo-organization", true, kDemoWarehouse },
    { "demo-store-bergen", "Demo Store Bergen", "demo-organization", true,
        "demo-warehouse-bergen" },
    { "demo-store-trondheim", "Demo Store Trondheim", "demo-organization" },
    { "demo-store-sandvika", "Kiosk Sandvika", "demo-organization-kiosk" },
    { "demo-store-lillestrom", "butikk Lillestrøm", "demo-organization-kiosk" },
};

bool heldAnywhere(const QString &serialnumber)
{
    for (const QStringList &held : serialnumbersInStock()) {
        if (held.contains(serialnumber))
            return true;
    }
    return false;
}

wire::StoreResponseSchema storeRecord(const DemoStore &store)
{
    wire::StoreResponseSchema record;
    record.storeUid = QString::fromLatin1(store.uid);
    record.name = QString::fromUtf8(store.name);
    record.organizationUid = QString::fromLatin1(store.organization);
    record.hasWorkShop = store.hasWorkshop;
    if (store.defaultWarehouse)
        record.defaultWarehouseUid = QString::fromLatin1(store.defaultWarehouse);
    return record;
}

} // namespace

std::optional<wire::StoreResponseSchema> demoTenantStore(const QString &storeUid)
{
    for (const DemoStore &store : kStores) {
        if (storeUid == QLatin1String(store.uid))
            return storeRecord(store);
    }
    // The stores purchasing switches between, outside the register's list.
    return demoPurchasingStore(storeUid);
}

void registerWarehouseDemo(Backend &backend)
{
    const QString root = backend.baseUrl().path();
    backend.route("GET",
        root
            + QStringLiteral("/tenants/{tenant}/stores/{store}/warehouses/{warehouse}/stock/"
                             "{product}/serialnumbers/{serialnumber}"),
        [&backend](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            // The number arrives as one percent-encoded path segment, read
            // here decoded.
            const QString serialnumber = params.value(QStringLiteral("serialnumber"));
            const QString warehouse = params.value(QStringLiteral("warehouse"));
            const QString type = request.query.queryItemValue(QStringLiteral("availabilityType"));
            if (type == u"RECEIVE") {
                if (heldAnywhere(serialnumber))
                    return Reply::error(409, QStringLiteral("ErrSerialnumberExists"),
                        QStringLiteral("Serial number already in stock"));
                return Reply::empty();
            }
            // A number the demo holds elsewhere is not here; one it does not
            // know of, it does not track (and lets go).
            if (heldAnywhere(serialnumber)
                && !serialnumbersInStock().value(warehouse).contains(serialnumber))
                return Reply::error(404, QStringLiteral("ErrSerialnumberNotFound"),
                    QStringLiteral("Serial number not found in warehouse"));
            return Reply::empty();
        });

    backend.route("GET", root + QStringLiteral("/tenants/{tenant}/stores"),
        [&backend](const Request &request, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const QString organization
                = request.query.queryItemValue(QStringLiteral("storeOrganizationUid"));
            QList<wire::StoreResponseSchema> stores;
            for (const DemoStore &store : kStores) {
                if (!organization.isEmpty() && organization != QLatin1String(store.organization))
                    continue;
                stores << storeRecord(store);
            }
            return recordReply(pageOf<wire::StoreListResponse>(stores, request, 20));
        });
}

} // namespace standin
