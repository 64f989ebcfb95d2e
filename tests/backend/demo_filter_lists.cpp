/*
 * Serves two fixed lists, suppliers and tenant users, as paged answers in the backend's wire
 * format. Each route first refuses a request without a user, then turns the uid and name pairs
 * into wire records and cuts out the page asked for. The lists are built once and shared by
 * reference, so a handler that reorders one works on its own copy.
 */
#include "demo_filter_lists.h"

#include "demo_domains.h"

#include "wire/catalogue/supplier_schemas.h"
#include "wire/parties/tenant_user_schemas.h"

#include <algorithm>

namespace standin {

const QList<DemoNamed> &demoSuppliers()
{
    // Kept out of name order, so that a request with "sortBy=name" gives a different answer from
    // one without: Nordic, Acme, Berg becomes Acme, Berg, Nordic.
    static const QList<DemoNamed> all {
        { QStringLiteral("demo-supplier-nordic"), QStringLiteral("Nordic Wholesale") },
        { QStringLiteral("demo-supplier-acme"), QStringLiteral("Acme Parts") },
        { QStringLiteral("demo-supplier-berg"), QStringLiteral("Berg & Sønn") },
    };
    return all;
}

const QList<DemoNamed> &demoTenantUsers()
{
    // Written down in name order because the users route does not sort; a new user has to be put
    // in at the right place.
    static const QList<DemoNamed> all {
        { QStringLiteral("demo-user-anne"), QStringLiteral("Anne Admin") },
        { QStringLiteral("demo-user-bjorn"), QStringLiteral("Bjørn Kasse") },
        { QStringLiteral("demo-user-carl"), QStringLiteral("Carl Lager") },
        { QStringLiteral("demo-user-zoe"), QStringLiteral("Zoe Seller") },
    };
    return all;
}

void registerFilterListDemo(Backend &backend)
{
    const QString tenant = backend.baseUrl().path() + QStringLiteral("/tenants/{tenant}");
    backend.route("GET", tenant + QStringLiteral("/suppliers"),
        [&backend](const Request &request, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            // A copy, since sorting the shared list would change the order for later requests that
            // ask for no sorting.
            QList<DemoNamed> named = demoSuppliers();
            if (request.query.queryItemValue(QStringLiteral("sortBy")) == u"name")
                std::stable_sort(named.begin(), named.end(),
                    [](const DemoNamed &a, const DemoNamed &b) { return a.name < b.name; });
            QList<wire::SupplierResponseSchema> suppliers;
            for (const DemoNamed &n : named) {
                wire::SupplierResponseSchema record;
                record.supplierUid = n.uid;
                record.name = n.name;
                record.active = true;
                suppliers << record;
            }
            // Paged after sorting, so pages follow the chosen order: "pageSize=2" with
            // "pageNumber=2" gives the third supplier alone, with a total of 3.
            return recordReply(pageOf<wire::SupplierListResponse>(suppliers, request, 20));
        });
    backend.route("GET", tenant + QStringLiteral("/users"),
        [&backend](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            QList<wire::TenantUserResponseSchema> users;
            for (const DemoNamed &n : demoTenantUsers()) {
                wire::TenantUserResponseSchema record;
                record.tenantUserUid = n.uid;
                record.displayName = n.name;
                // The tenant is taken from the path as sent, so each record belongs to whichever
                // tenant was asked for.
                record.tenantUid = params.value(QStringLiteral("tenant"));
                users << record;
            }
            return recordReply(pageOf<wire::TenantUserListResponse>(users, request, 20));
        });
}

} // namespace standin
