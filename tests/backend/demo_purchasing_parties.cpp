/*
 * Builds fixed supplier, store and address records in memory and answers two GET routes, one for a
 * store's addresses and one for its goods receipts. Registration wraps each handler in a user
 * check, and the handler then collects matching records into a list that pageOf and recordReply
 * turn into the reply. The supplier and store functions are not tied to a route here; they return
 * fresh values to their callers. Nothing is kept between calls, so a caller that changes a
 * returned list changes only its own copy.
 */
#include "demo_purchasing.h"

#include "core_api_routes.h"
#include "demo_domains.h"

#include "wire/catalogue/receivement_schemas.h"
#include "wire/parties/store_address_schemas.h"
#include "wire/parties/store_schemas.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace standin {

namespace {

// An empty e-mail leaves the supplier without one: the RMA e-mail then
// starts with no recipient.
wire::SupplierResponseSchema supplier(const char *uid, const char *name, const char *currency,
    qint64 freightPercentage, const char *email)
{
    // The freight is an integer in hundredths of a percent: 250 is 2.5 %, and 500 is 5 %. The name
    // is read as UTF-8 because "Verktøy Direkte AS" has a letter outside ASCII, while uid,
    // currency and e-mail go through Latin-1 and should stay plain ASCII.
    wire::SupplierResponseSchema s;
    s.supplierUid = QString::fromLatin1(uid);
    s.name = QString::fromUtf8(name);
    s.currency = QString::fromLatin1(currency);
    s.freightPercentage = freightPercentage;
    s.active = true;
    // Tests the first character, so email must point to a string and may not be null. The currency
    // has no such test and is assigned even when it is "", as for demo-supplier-kaffe.
    if (*email)
        s.email = QString::fromLatin1(email);
    return s;
}

wire::StoreAddressResponseSchema address(const char *uid, const char *company, const char *street,
    const char *postal, const char *city, wire::StoreAddressTypeENUM type, bool isDefault)
{
    wire::StoreAddressResponseSchema a;
    a.storeAddressUid = QString::fromLatin1(uid);
    a.companyName = QString::fromUtf8(company);
    a.address = QString::fromUtf8(street);
    a.postalCode = QString::fromLatin1(postal);
    a.city = QString::fromUtf8(city);
    // Country, e-mail and VAT number are the same for every address, so they cannot be used to
    // tell two addresses apart.
    a.countryCode = QStringLiteral("NO");
    a.email = QStringLiteral("innkjop@example.com");
    a.vatNumber = QStringLiteral("NO999888777MVA");
    a.type = type;
    // The trailing underscore is needed because default is a C++ keyword.
    a.default_ = isDefault;
    return a;
}

QList<wire::StoreAddressResponseSchema> addressesOf(const QString &storeUid)
{
    using T = wire::StoreAddressTypeENUM;
    // The default delivery address comes second on purpose of the data's order: taking the first
    // deliveryAddress gives demo-address-oslo-lager, while honouring the flag gives
    // demo-address-oslo.
    if (storeUid == QLatin1String(kDemoStore))
        return { address("demo-address-oslo-lager", "Demo Store Oslo Lager", "Lagerveien 4", "0580",
                     "Oslo", T::deliveryAddress, false),
            address("demo-address-oslo", "Demo Store Oslo", "Karl Johans gate 1", "0154", "Oslo",
                T::deliveryAddress, true),
            address("demo-address-oslo-invoice", "Demo Retail AS", "Postboks 12", "0101", "Oslo",
                T::purchaseInvoiceAddress, true) };
    if (storeUid == QLatin1String("demo-store-2"))
        return { address("demo-address-bergen", "Demo Store Bergen", "Torgallmenningen 2", "5014",
                     "Bergen", T::deliveryAddress, false),
            address("demo-address-bergen-invoice", "Demo Retail AS Bergen", "Postboks 50", "5804",
                "Bergen", T::purchaseInvoiceAddress, false) };
    // An unknown store uid ends here too, so its answer is the same empty list that
    // demo-store-empty gets, not an error.
    return {};
}

} // namespace

std::optional<wire::StoreResponseSchema> demoPurchasingStore(const QString &storeUid)
{
    // The rest of the record as the sample describes a store.
    wire::StoreResponseSchema s = wire::StoreResponseSchema::fromJson(
        QJsonDocument::fromJson(sampleAnswer(QStringLiteral("StoreResponseSchema"))).object());
    // These assignments must follow fromJson, since they replace the sample's own identifiers.
    // Fields not assigned below keep the sample's values.
    s.storeUid = storeUid;
    s.organizationUid = QStringLiteral("demo-organization");
    if (storeUid == QLatin1String("demo-store-2")) {
        s.name = QStringLiteral("Demo Store Bergen");
        s.defaultWarehouseUid = QStringLiteral("demo-warehouse-bergen");
        return s;
    }
    if (storeUid == QLatin1String("demo-store-empty")) {
        s.name = QStringLiteral("Demo Store Empty");
        return s;
    }
    // Any other uid gives no value, so callers must test the result before using it.
    return std::nullopt;
}

QList<wire::SupplierResponseSchema> demoPurchasingSuppliers()
{
    // demo-supplier-noemail passes "" and so is the entry whose e-mail is never assigned.
    return { supplier("demo-supplier-nordic", "Nordic Wholesale", "NOK", 250,
                 "returns@nordic-wholesale.example"),
        supplier(
            "demo-supplier-euro", "Euro Supplies GmbH", "EUR", 0, "service@euro-supplies.example"),
        supplier(
            "demo-supplier-sek", "Svenska Partihandel AB", "SEK", 0, "order@partihandel.example"),
        supplier(
            "demo-supplier-kaffe", "Kaffegrossisten AS", "", 0, "retur@kaffegrossisten.example"),
        supplier("demo-supplier-1", "Sportsgrossisten", "NOK", 0, "post@sportsgrossisten.example"),
        supplier("demo-supplier-noemail", "Verktøy Direkte AS", "NOK", 0, ""),
        supplier(
            "demo-supplier-slash", "Parts / ..Import AS", "NOK", 500, "parts@import.example") };
}

void registerPurchasingPartiesDemo(Backend &backend)
{
    const QString tenant = backend.baseUrl().path() + QStringLiteral("/tenants/{tenantUid}");
    // The inner lambda holds its own copy of handler, so the route still works after this function
    // returns. It holds backend by reference, so backend must outlive its routes. A refusal is
    // returned before the handler runs, which means new routes added through this helper get the
    // user check without repeating it.
    auto on = [&backend](const QByteArray &method, const QString &path, Handler handler) {
        backend.route(method, path, [&backend, handler](const Request &r, const PathParams &p) {
            if (auto refusal = backend.rejectUnlessUser(r))
                return *refusal;
            return handler(r, p);
        });
    };
    on("GET", tenant + QStringLiteral("/stores/{storeUid}/addresses"),
        [](const Request &r, const PathParams &p) {
            // The key must match the {storeUid} placeholder in the path above; a different
            // spelling would find no value and lead to an empty address list.
            return recordReply(pageOf<wire::StoreAddressListResponse>(
                addressesOf(p.value(QStringLiteral("storeUid"))), r, 100));
        });
    // The confirmed delivery of the partly received order; the others have
    // received goods only.
    on("GET", tenant + QStringLiteral("/stores/{storeUid}/receivements"),
        [](const Request &r, const PathParams &) {
            // The receipts are chosen by the order in the query string alone. The store in the
            // path is not looked at, so the same order gives the same receipt under any store uid.
            const QString order
                = r.query.queryItemValue(QStringLiteral("receivementPurchaseOrderUid"));
            const QString statuses = r.query.queryItemValue(QStringLiteral("status"));
            QList<wire::ReceivementResponseSchema> found;
            if (order == QLatin1String("demo-po-partial")) {
                wire::ReceivementResponseSchema confirmed;
                confirmed.receivementUid = QStringLiteral("demo-receivement-confirmed");
                confirmed.purchaseOrderUid = order;
                confirmed.status = wire::ReceivementStatusENUM::confirmed;
                confirmed.supplierOrderReference = QStringLiteral("NW-DEL-17");
                // No status filter means the receipt is included. Otherwise a substring match
                // ignoring case decides: "Confirmed" includes it, while "draft" leaves found empty
                // and the reply is a page without receipts.
                if (statuses.isEmpty()
                    || statuses.contains(QLatin1String("confirm"), Qt::CaseInsensitive))
                    found << confirmed;
            }
            return recordReply(pageOf<wire::ReceivementListResponse>(found, r, 20));
        });
}

} // namespace standin
