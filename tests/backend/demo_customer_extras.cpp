// The demo tenant's customer surroundings: external registry, company
// registry, consent types, message templates and ledger numbers.

#include "demo_customer_extras.h"

#include "demo_domains.h"
#include "wire/parties/customer_schemas.h"
#include "wire/parties/customer_search_schemas.h"
#include "wire/sales/consent_reason_schemas.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace standin {

namespace {

// One fixed UTC time stamps the created and last-modified fields of the rows built here, so
// answers stay the same from run to run.
wire::DateTime created()
{
    return wire::DateTime::utc(QDate(2024, 2, 1), QTime(9, 30));
}

// Eleven of the twelve arguments are strings in a row, so the compiler can't catch two that are
// swapped; keep to the order name, company, VAT, contact, address, origin, id. An argument passed
// as {} becomes an empty string in the row. The country is fixed to NO.
wire::CustomerExternalResponseSchema hit(wire::CustomerTypeENUM type, const QString &first,
    const QString &last, const QString &company, const QString &vat, const QString &mobile,
    const QString &email, const QString &address, const QString &postal, const QString &city,
    const QString &origin, const QString &externalId)
{
    wire::CustomerExternalResponseSchema h;
    h.customerType = type;
    h.firstname = first;
    h.lastname = last;
    h.companyName = company;
    h.vatNumber = vat;
    h.mobile = mobile;
    h.email = email;
    h.address = address;
    h.postalCode = postal;
    h.city = city;
    h.countryCode = QStringLiteral("NO");
    h.origin = origin;
    h.externalId = externalId;
    h.createdAt = created();
    h.lastModifiedAt = created();
    return h;
}

// The rows are chosen to tell searches apart. The word "berg" finds all three, "siri" one, and Per
// has neither mobile nor email, so he can be found by name but never by an exact search.
QList<wire::CustomerExternalResponseSchema> externalRegistry()
{
    using T = wire::CustomerTypeENUM;
    return {
        hit(T::person, QStringLiteral("Siri"), QStringLiteral("Berg"), {}, {},
            QStringLiteral("+4798765432"), QStringLiteral("siri.berg@example.no"),
            QStringLiteral("Fjordveien 3"), QStringLiteral("5003"), QStringLiteral("Bergen"),
            QStringLiteral("1881"), QStringLiteral("ext-1881-1")),
        hit(T::person, QStringLiteral("Per"), QStringLiteral("Berg"), {}, {}, {}, {},
            QStringLiteral("Elvegata 9"), QStringLiteral("9008"), QStringLiteral("Tromsø"),
            QStringLiteral("1881"), QStringLiteral("ext-1881-2")),
        hit(T::company, {}, {}, QStringLiteral("Berg Bygg AS"), QStringLiteral("987654321"),
            QStringLiteral("+4755123456"), QStringLiteral("post@bergbygg.example.no"),
            QStringLiteral("Industriveien 1"), QStringLiteral("5010"), QStringLiteral("Bergen"),
            QStringLiteral("BRREG"), QStringLiteral("ext-brreg-1")),
    };
}

// A person gives "Siri Berg", joined with one space; any other type gives the company name alone.
QString externalName(const wire::CustomerExternalResponseSchema &h)
{
    return h.customerType == wire::CustomerTypeENUM::person
        ? QStringList { h.firstname, h.lastname }.join(u' ')
        : h.companyName;
}

// Decides whether one registry row answers a search; the external search route calls it for each
// row in turn.
bool matchesExternal(
    const wire::CustomerExternalResponseSchema &h, const QString &query, bool exact)
{
    const QString q = query.trimmed();
    // An empty query lists the whole registry in a loose search and nothing in an exact one. The
    // exact case has to be settled here: further down, an empty query would equal Per's empty
    // mobile and count as a hit.
    if (q.isEmpty())
        return !exact;
    // Exact means the whole query equals the mobile, email or VAT number; names don't count.
    // "+4798765432" finds Siri, while "98765432" without the country code finds nobody. Only the
    // email ignores case.
    if (exact)
        return q == h.mobile || q.compare(h.email, Qt::CaseInsensitive) == 0 || q == h.vatNumber;
    const QStringList words = q.split(u' ', Qt::SkipEmptyParts);
    // Each word must occur somewhere in the row, but different words may hit different fields.
    // "berg 9876" finds Siri through name and mobile, and Berg Bygg AS through name and VAT
    // number, but not Per. Address and city aren't searched, so "Bergen" finds nothing.
    return std::all_of(words.cbegin(), words.cend(), [&](const QString &w) {
        return externalName(h).contains(w, Qt::CaseInsensitive)
            || h.email.contains(w, Qt::CaseInsensitive) || h.mobile.contains(w)
            || h.vatNumber.contains(w);
    });
}

// Builds a company row for the registry lookup. The name fills both the company name and the
// display name, and fields not set here keep the schema's defaults.
wire::CustomerResponseSchema registryCompany(const QString &name, const QString &vat,
    const QString &address, const QString &postal, const QString &city)
{
    wire::CustomerResponseSchema c;
    c.customerType = wire::CustomerTypeENUM::company;
    c.companyName = name;
    c.displayName = name;
    c.vatNumber = vat;
    c.address = address;
    c.postalCode = postal;
    c.city = city;
    c.countryCode = QStringLiteral("NO");
    c.origin = QStringLiteral("BRREG");
    c.createdAt = created();
    c.lastModifiedAt = created();
    return c;
}

// Answers a lookup with one, two or no companies, depending on which identifier is asked for. The
// identifier is compared as it stands, so the caller trims it first.
QList<wire::CustomerResponseSchema> companyRegistry(
    const QString &identifier, const QString &country)
{
    // Only Norway has entries, in either letter case. A missing country arrives as an empty string
    // and ends here too, with no hits.
    if (country.compare(QStringLiteral("NO"), Qt::CaseInsensitive) != 0)
        return {};
    if (identifier == QLatin1StringView(kRegistryOneHit))
        return { registryCompany(QStringLiteral("Nordlys Elektro AS"), identifier,
            QStringLiteral("Strandgata 20"), QStringLiteral("0152"), QStringLiteral("Oslo")) };
    // Both rows carry the identifier that was asked for as their VAT number, so a client can't
    // tell them apart by it and has to use name or address.
    if (identifier == QLatin1StringView(kRegistryTwoHits))
        return { registryCompany(QStringLiteral("Fjellsport AS"), identifier,
                     QStringLiteral("Torget 2"), QStringLiteral("2317"), QStringLiteral("Hamar")),
            registryCompany(QStringLiteral("Fjellsport Avd. Lillehammer"), identifier,
                QStringLiteral("Storgata 50"), QStringLiteral("2609"),
                QStringLiteral("Lillehammer")) };
    // An unknown identifier is an empty result, not an error.
    return {};
}

wire::ConsentSchema consent(const char *uid, const QString &name)
{
    wire::ConsentSchema c;
    c.consentUid = QString::fromLatin1(uid);
    c.name = name;
    c.active = true;
    c.createdAt = created();
    c.lastModifiedAt = created();
    return c;
}

// The type doubles as the name and, in lower case, as the end of the uid: RECEIPT_EMAIL becomes
// demo-template-receipt_email. Two templates of the same type would therefore share a uid.
wire::TransactionTemplateResponseSchema welcomeTemplate(const QString &type, const QString &body)
{
    wire::TransactionTemplateResponseSchema t;
    t.type = type;
    t.name = type;
    t.template_ = body;
    t.templateUid = QStringLiteral("demo-template-") + type.toLower();
    t.createdAt = created();
    t.lastModifiedAt = created();
    return t;
}

} // namespace

// Gives the display name for a consent uid. An unknown uid comes back unchanged, so the caller has
// some text to show.
QString demoConsentName(const QString &consentUid)
{
    if (consentUid == QLatin1StringView(kDemoConsentNewsletter))
        return QStringLiteral("Nyhetsbrev på e-post");
    if (consentUid == QLatin1StringView(kDemoConsentSms))
        return QStringLiteral("Tilbud på SMS");
    if (consentUid == QLatin1StringView(kDemoConsentProfiling))
        return QStringLiteral("Tilpassede tilbud");
    return consentUid;
}

// Adds the routes and returns the script that some of them answer from. Those handlers hold the
// same shared pointer as the caller, so a change made to the script after registration shows in
// the next request. The backend is captured by reference and must outlive the handlers.
std::shared_ptr<CustomerExtrasScript> registerCustomerExtrasDemo(Backend &backend)
{
    auto script = std::make_shared<CustomerExtrasScript>();
    // The business customer is booked to its own receivables account.
    script->ledgerNumbers.insert(
        QString::fromLatin1(kDemoStore) + QStringLiteral("|demo-customer-10014"),
        QStringLiteral("15140"));
    const QString root = backend.baseUrl().path() + QStringLiteral("/tenants/{tenant}");

    backend.route("POST", root + QStringLiteral("/customers/search/external"),
        [&backend](const Request &request, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            // A body that isn't a JSON object reads as an empty one: the query is then empty and
            // the search loose, which returns every registry row.
            const QJsonObject body = request.json().toObject();
            const QString query = body.value(u"query").toString();
            const bool exact = body.value(u"exactMatch").toBool();
            QList<wire::CustomerExternalResponseSchema> found;
            for (const auto &h : externalRegistry()) {
                if (matchesExternal(h, query, exact))
                    found << h;
            }
            return recordReply(pageOf<wire::CustomerExternalListResponse>(found, request, 20));
        });

    backend.route("POST", root + QStringLiteral("/company-registry/lookup"),
        [&backend](const Request &request, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const QJsonObject body = request.json().toObject();
            // Trimming belongs here because the registry compares the identifier character by
            // character.
            const auto found = companyRegistry(body.value(u"identifier").toString().trimmed(),
                body.value(u"countryCode").toString());
            return recordReply(pageOf<wire::CustomerListResponse>(found, request, 20));
        });

    backend.route("GET", root + QStringLiteral("/consents"),
        [&backend](const Request &request, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            // The names come from the same function that other code can call for a single uid, so
            // the list and such a lookup agree.
            const QList<wire::ConsentSchema> all {
                consent(kDemoConsentNewsletter,
                    demoConsentName(QString::fromLatin1(kDemoConsentNewsletter))),
                consent(kDemoConsentSms, demoConsentName(QString::fromLatin1(kDemoConsentSms))),
                consent(kDemoConsentProfiling,
                    demoConsentName(QString::fromLatin1(kDemoConsentProfiling))),
            };
            return recordReply(pageOf<wire::ConsentListResponse>(all, request, 100));
        });

    backend.route("GET", root + QStringLiteral("/templates"),
        [&backend, script](const Request &request, const PathParams &) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            // The list is built anew for each request. The receipt template is always in it; the
            // others depend on what the script says at that moment.
            QList<wire::TransactionTemplateResponseSchema> all {
                welcomeTemplate(QStringLiteral("RECEIPT_EMAIL"), QStringLiteral("Thank you")),
            };
            if (script->welcomeEmailTemplate)
                all << welcomeTemplate(QStringLiteral("EMAIL_WELCOME_CUSTOMER"),
                    QStringLiteral("Welcome as a customer"));
            if (script->welcomeSmsTemplate)
                all << welcomeTemplate(
                    QStringLiteral("SMS_WELCOME_CUSTOMER"), QStringLiteral("Welcome!"));
            // The test is whether a text has been set, not whether it has content, so an empty
            // text still lists the template.
            if (script->deliveryConfirmationSmsTemplate)
                all << welcomeTemplate(QStringLiteral("SMS_DELIVERY_CONFIRMATION"),
                    *script->deliveryConfirmationSmsTemplate);
            return recordReply(pageOf<wire::TransactionTemplatesResponse>(all, request, 100));
        });

    // Reading and writing share this path, and both build the map key as store, bar, customer. The
    // entry seeded above has the same form; a key built differently would never be found.
    const QString accounting
        = root + QStringLiteral("/stores/{store}/accountingConfigs/customers/{customer}");
    backend.route(
        "GET", accounting, [&backend, script](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            wire::AccountingConfigsCustomerSchema config;
            // A customer without an entry gets an empty ledger number in an ordinary reply, not an
            // error.
            config.ledgerNumber = script->ledgerNumbers.value(params.value(QStringLiteral("store"))
                + u'|' + params.value(QStringLiteral("customer")));
            return recordReply(config);
        });
    backend.route(
        "PUT", accounting, [&backend, script](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            wire::AccountingConfigsCustomerSchema config;
            // A body without the field gives an empty string, which replaces any earlier number; a
            // later read then looks the same as for a customer who never had one.
            config.ledgerNumber = request.json().toObject().value(u"ledgerNumber").toString();
            // The number goes into the shared script, so the read route returns it from then on
            // and the holder of the script can inspect what was written.
            script->ledgerNumbers.insert(params.value(QStringLiteral("store")) + u'|'
                    + params.value(QStringLiteral("customer")),
                config.ledgerNumber);
            return recordReply(config);
        });
    backend.route("GET", root + QStringLiteral("/customers/{customer}/loyalty/points"),
        [&backend, script](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            wire::CustomerLoyaltyPointResponseSchema points;
            points.customerUid = params.value(QStringLiteral("customer"));
            points.currency = QStringLiteral("NOK");
            // A balance a test chose; else the register's member has points
            // to spend, as the customer demo answers.
            if (script->loyaltyBalances.contains(points.customerUid)) {
                // Asking whether an entry exists, not what it holds, lets a chosen balance of 0
                // count. A chosen balance also wins for the demo member, whose expiring balance is
                // then left at its default.
                points.balance = script->loyaltyBalances.value(points.customerUid);
            } else if (points.customerUid
                == QStringLiteral("demo-customer-") + QLatin1StringView(kDemoLoyaltyMemberId)) {
                points.balance = 125050;
                points.expiringBalance = 20000;
            }
            return recordReply(points);
        });
    return script;
}

// Starts from the device fixture and lays the script's values over it. The JSON objects taken out
// along the way are copies, so each one must be inserted back into its parent after it is changed,
// innermost first, or the change is lost.
QJsonObject TenantProfileScript::deviceInfo() const
{
    QJsonObject info
        = QJsonDocument::fromJson(Backend::fixture(QStringLiteral("device_info"))).object();
    QJsonObject tenant = info.value(u"tenantInfo").toObject();
    QJsonArray list;
    // This list replaces the fixture's extensions altogether: with no codes in the script the
    // tenant has none. Each listed code is marked active and gives its lower-case form as uid.
    for (const QString &code : extensions)
        list.append(QJsonObject { { QStringLiteral("extensionCode"), code },
            { QStringLiteral("active"), true }, { QStringLiteral("name"), code },
            { QStringLiteral("tenantExtensionUid"), code.toLower() } });
    tenant.insert(QStringLiteral("extensions"), list);
    QJsonObject tenantSettings = tenant.value(u"settings").toObject();
    // Settings are merged, unlike the extensions: a key in the script overrides the fixture's
    // value, and the fixture's other keys stay. The app settings below work the same way.
    for (auto it = settings.begin(); it != settings.end(); ++it)
        tenantSettings.insert(it.key(), it.value());
    tenant.insert(QStringLiteral("settings"), tenantSettings);
    QJsonObject tenantApp = tenant.value(u"appSettings").toObject();
    for (auto it = appSettings.begin(); it != appSettings.end(); ++it)
        tenantApp.insert(it.key(), it.value());
    tenant.insert(QStringLiteral("appSettings"), tenantApp);
    info.insert(QStringLiteral("tenantInfo"), tenant);
    QJsonObject store = info.value(u"storeInfo").toObject();
    QJsonArray offered;
    // What the store offers is kept apart from what the tenant has: a code listed only here
    // doesn't appear among the tenant's extensions and carries no active mark.
    for (const QString &code : storeExtensions)
        offered.append(QJsonObject {
            { QStringLiteral("extensionCode"), code }, { QStringLiteral("name"), code } });
    store.insert(QStringLiteral("availableExtensions"), offered);
    info.insert(QStringLiteral("storeInfo"), store);
    // Set last, so the answer names the backend's demo device whatever the fixture holds.
    info.insert(
        QStringLiteral("deviceIdentifier"), QString::fromLatin1(Backend::kDemoDeviceIdentifier));
    return info;
}

// Serves the device information and returns the script behind it. The path is written out in full,
// without the base path the tenant routes use, and the request has to pass the device check
// instead of the user check.
std::shared_ptr<TenantProfileScript> registerTenantProfileDemo(Backend &backend)
{
    auto script = std::make_shared<TenantProfileScript>();
    backend.route("GET", QStringLiteral("/v2/device"),
        [&backend, script](const Request &request, const PathParams &) {
            if (auto rejected = backend.rejectUnlessDevice(request))
                return *rejected;
            // Composed for each request, so a test can change extensions or settings and the next
            // fetch shows them.
            return Reply::json(script->deviceInfo());
        });
    return script;
}

} // namespace standin
