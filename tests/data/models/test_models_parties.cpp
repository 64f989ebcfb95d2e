// Tenant, store and user records, tenant extensions, device links, tills'
// cash reports, printers and peripherals, and the reference lists.

#include "data/models/device/device_link_model.h"
#include "data/models/device/printer_model.h"
#include "data/models/device/till_model.h"
#include "data/models/parties/tenant_extension_response_model.h"
#include "data/models/parties/tenant_model.h"
#include "data/models/parties/tenant_user_model.h"
#include "data/models/reference/reference_list_model.h"
#include "test_models_support.h"
#include "test_registry.h"

#include <stdexcept>

using namespace modelstest;

namespace {
// Wire form of one complete user, the shared starting point for the user tests. The values are
// picked so that each test can tell cases apart: the access record and the store permission name
// different stores, only one permission list is filled, and the tenant role is one the app enum
// does not map. Changing a value here changes what several tests prove.
QJsonObject tenantUserJson()
{
    // The access record is for store-2, while the permissions below name store-1. The store
    // manager test depends on the two being different.
    const QJsonObject access { { u"createdAt"_qs, u"2024-01-01T00:00:00Z"_qs },
        { u"lastModifiedAt"_qs, u"2024-01-01T00:00:00Z"_qs }, { u"storeAccessUid"_qs, u"sa-1"_qs },
        { u"storeUid"_qs, u"store-2"_qs }, { u"storeRole"_qs, u"ADMIN"_qs } };
    // The tenant and store lists are empty on purpose, so PURCHASE under the organization is the
    // single entry that can make the permission check succeed.
    const QJsonObject permissions { { u"tenant"_qs, QJsonArray {} },
        { u"stores"_qs,
            QJsonArray { QJsonObject {
                { u"store"_qs,
                    QJsonObject { { u"name"_qs, u"Bergen"_qs }, { u"storeUid"_qs, u"store-1"_qs },
                        { u"organizationUid"_qs, u"org-1"_qs },
                        { u"organizationName"_qs, u"West"_qs } } },
                { u"permissions"_qs, QJsonArray {} } } } },
        { u"organizations"_qs,
            QJsonArray { QJsonObject { { u"organization"_qs,
                                           QJsonObject { { u"name"_qs, u"West"_qs },
                                               { u"organizationUid"_qs, u"org-1"_qs } } },
                { u"permissions"_qs, QJsonArray { u"PURCHASE"_qs } } } } } };
    // defaultStoreUid is sent as an explicit JSON null, not left out, and has to arrive as an
    // empty optional. userCode 1001 is also the last fallback expected by the display name rows.
    return { { u"accountType"_qs, u"REGULAR"_qs }, { u"createdAt"_qs, u"2024-01-01T00:00:00Z"_qs },
        { u"defaultStoreUid"_qs, QJsonValue::Null }, { u"displayName"_qs, u"Kari N."_qs },
        { u"email"_qs, u"kari@x.invalid"_qs }, { u"externalId"_qs, u""_qs },
        { u"firstname"_qs, u"Kari"_qs }, { u"lastAccessed"_qs, u"2025-01-01T07:00:00Z"_qs },
        { u"lastModifiedAt"_qs, u"2024-01-01T00:00:00Z"_qs }, { u"lastname"_qs, u"Nordmann"_qs },
        { u"mobile"_qs, u""_qs }, { u"status"_qs, u"ACTIVE"_qs },
        { u"storeAccess"_qs, QJsonArray { access } }, { u"tenantUid"_qs, u"t-1"_qs },
        { u"tenantName"_qs, u"Chain"_qs }, { u"tenantRole"_qs, u"SUPERUSER"_qs },
        { u"tenantUserUid"_qs, u"tu-1"_qs }, { u"userCode"_qs, u"1001"_qs },
        { u"languageCode"_qs, u"nb"_qs }, { u"permissions"_qs, permissions } };
}

// Runs the JSON through both steps, parsing into the wire type and then converting to the app
// type, so tests that start here exercise the two together. The user is returned by value, so a
// test may change its own copy without touching another test.
TenantUser tenantUser()
{
    return TenantUser::fromZaduCore(wire::TenantUserResponseSchema::fromJson(tenantUserJson()));
}
} // namespace

// Qt Test runs each private slot as a test of its own, except that a slot whose name ends in _data
// supplies the rows for the slot it is named after. The class has no members, so no state passes
// from one test to the next.
class TestModelsParties : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tenantAndStoreFromWire()
    {
        const auto device = wireFixture<wire::DeviceInfoResponseSchema>("device_info.json");
        const Tenant tenant = Tenant::fromZaduCore(device.tenantInfo);
        // The tenant repeats autoLogout from its settings at the top level, and the two must agree
        // after conversion.
        QCOMPARE(tenant.autoLogout, tenant.settings.autoLogout);
        // The count is tied to device_info.json: adding an extension to the fixture's tenant means
        // changing the number here.
        QCOMPARE(tenant.extensions.size(), 5);
        // Converting the same wire value twice must give equal results, which also exercises the
        // tenant's comparison operator.
        QCOMPARE(Tenant::fromZaduCore(device.tenantInfo), tenant);

        // The two flags are removed, not set to false, to show that a missing key is accepted and
        // reads as false.
        QJsonObject tenantJson = fixture("device_info.json").value(u"tenantInfo").toObject();
        QJsonObject settings = tenantJson.value(u"settings").toObject();
        settings.remove(u"allowExternalCashDrawer");
        settings.remove(u"printCardPaymentDetails");
        // toObject() returns a separate copy, so the edited settings have to be put back. Without
        // this line tenantJson would still hold both flags and the checks below would not test
        // missing keys.
        tenantJson[u"settings"] = settings;
        const Tenant withoutFlags
            = Tenant::fromZaduCore(wire::TenantResponseSchema::fromJson(tenantJson));
        QVERIFY(!withoutFlags.settings.allowExternalCashDrawer);
        QVERIFY(!withoutFlags.settings.printCardPaymentDetails);

        // A store without the availableExtensions key must still parse and give an empty list,
        // with its other fields intact.
        QJsonObject storeJson = fixture("device_info.json").value(u"storeInfo").toObject();
        storeJson.remove(u"availableExtensions");
        const Store store = Store::fromZaduCore(wire::StoreResponseSchema::fromJson(storeJson));
        QVERIFY(store.availableExtensions.isEmpty());
        QCOMPARE(store.storeUid, QStringLiteral("store-1"));
    }

    // Checks that the address list can be split by type, and that an address with an unfamiliar
    // type is kept in the list without showing up among the invoice or delivery addresses.
    void storeAddressesByType()
    {
        QJsonArray items;
        for (const char *type :
            { "PURCHASE_INVOICE_ADDRESS", "DELIVERY_ADDRESS", "WAREHOUSE_GATE" }) {
            // The uid is set to the type text, so the uid of a filtered address shows which of the
            // three otherwise identical entries was picked.
            items.append(QJsonObject { { u"storeAddressUid"_qs, QString::fromLatin1(type) },
                { u"companyName"_qs, u"Chain"_qs }, { u"vatNumber"_qs, u""_qs },
                { u"address"_qs, u""_qs }, { u"postalCode"_qs, u""_qs }, { u"city"_qs, u""_qs },
                { u"countryCode"_qs, u"NO"_qs }, { u"email"_qs, u""_qs }, { u"phone"_qs, u""_qs },
                { u"type"_qs, QString::fromLatin1(type) }, { u"default"_qs, true },
                { u"createdBy"_qs, u""_qs }, { u"createdAt"_qs, u"2024-01-01T00:00:00Z"_qs },
                { u"lastModifiedBy"_qs, u""_qs },
                { u"lastModifiedAt"_qs, u"2024-01-01T00:00:00Z"_qs } });
        }
        const auto list = StoreAddressListResponse::fromZaduCore(
            wire::StoreAddressListResponse::fromJson({ { u"items"_qs, items },
                { u"paging"_qs,
                    QJsonObject { { u"totalCount"_qs, 3 }, { u"pageSize"_qs, 50 },
                        { u"pageNumber"_qs, 1 } } } }));
        QCOMPARE(list.invoiceAddresses().size(), 1);
        QCOMPARE(
            list.invoiceAddresses()[0].storeAddressUid, QStringLiteral("PURCHASE_INVOICE_ADDRESS"));
        QCOMPARE(list.deliveryAddresses().size(), 1);
        // The wire key is "default", a reserved word in C++, so the model exposes it as isDefault.
        QVERIFY(list.items[0].isDefault);
        // WAREHOUSE_GATE is the third entry. It keeps its place at index 2 and reads as unknown
        // instead of making the whole list fail.
        QCOMPARE(list.items[2].type, StoreAddressTypeENUM::unknown);
    }

    void tenantUserFromWire()
    {
        const TenantUser user = tenantUser();
        QCOMPARE(user.accountType, TenantAccountTypeENUM::regular);
        // SUPERUSER has no counterpart in the app enum, so the role becomes unknown while the rest
        // of the user still converts.
        QCOMPARE(user.tenantRole, TenantRoleENUM::unknown);
        QCOMPARE(user.status, TenantUserStatusENUM::active);
        QVERIFY(!user.defaultStoreUid.has_value());
        QCOMPARE(user.storeAccess[0].storeRole, StoreRoleENUM::admin);
        QCOMPARE(user.permissions.stores[0].store.organizationUid, QStringLiteral("org-1"));
        // Only the organization permission has an entry.
        QVERIFY(user.permissions.hasAnyPermissions());
        QVERIFY(hasTenantUserPermissions(user));
        // The helper also takes an empty optional, so with no user at all the answer is no
        // permissions.
        QVERIFY(!hasTenantUserPermissions(std::nullopt));

        // Works on a copy. Clearing the organization's list leaves the store and organization
        // entries in place but with nothing in them, which must count as no permissions. One
        // tenant entry is then enough to turn the answer back to true.
        TenantUserPermission none = user.permissions;
        none.organizations[0].permissions.clear();
        QVERIFY(!none.hasAnyPermissions());
        none.tenant = { u"ADMIN"_qs };
        QVERIFY(none.hasAnyPermissions());
    }

    void storeManager()
    {
        const TenantUser user = tenantUser(); // admin of store-2 only
        QVERIFY(isStoreManager(user, u"store-2"_qs));
        // store-1 is listed under the user's store permissions but has no access record, so being
        // listed there does not make the user its manager.
        QVERIFY(!isStoreManager(user, u"store-1"_qs));
        QVERIFY(!isStoreManager(std::nullopt, u"store-2"_qs));
    }

    // Rows for nameDisplayable. The column names must match the QFETCH names there, and each row
    // must give its four values in column order: first, last, display, shown.
    void nameDisplayable_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("shown");

        QTest::newRow("both names") << "Kari"
                                    << "Nordmann"
                                    << "K"
                                    << "Kari Nordmann";
        // The names are joined with one blank and not trimmed: an empty first name, the blank and
        // "Nordmann" give " Nordmann". The next row leaves a trailing blank in the same way.
        QTest::newRow("last name only keeps the blank") << ""
                                                        << "Nordmann"
                                                        << "K"
                                                        << " Nordmann";
        QTest::newRow("first name only") << "Kari"
                                         << ""
                                         << "K"
                                         << "Kari ";
        // A first name of one blank does not count as a name. Joined with the empty last name it
        // would show only blanks, so the display name K is used instead.
        QTest::newRow("blank names: the display name") << " "
                                                       << ""
                                                       << "K"
                                                       << "K";
        // The expected 1001 is not a column of this row: it is the userCode set in tenantUserJson.
        QTest::newRow("nothing: the user code") << ""
                                                << ""
                                                << ""
                                                << "1001";
    }

    void nameDisplayable()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, display);
        QFETCH(QString, shown);
        // Only the three name fields are replaced by the row, so the user code stays available as
        // the last fallback.
        TenantUser user = tenantUser();
        user.firstname = first;
        user.lastname = last;
        user.displayName = display;
        QCOMPARE(user.nameDisplayable(), shown);
    }

    void ownAccountChangeSendsOneKey()
    {
        // The update holds an optional password and then an optional language. The whole object is
        // compared, so an unset password must be absent, not sent as null. The extra parentheses
        // keep the macro from splitting its arguments at commas inside the braces.
        QCOMPARE(body(TenantUserUpdate { std::nullopt, u"sv"_qs }.toZaduCore()),
            (QJsonObject { { u"languageCode"_qs, u"sv"_qs } }));
        // The reverse case: with only the password set, languageCode must not appear in the body.
        QCOMPARE(sortedKeys(body(TenantUserUpdate { u"secret"_qs, std::nullopt }.toZaduCore())),
            QStringList { u"password"_qs });
    }

    void tenantExtensionDetails()
    {
        // tenantParameters, statusMessages and availableStoreParameters are left out, and each
        // must come back as an empty list. The two available parameters differ in type to show one
        // value that maps and one that does not.
        const QJsonObject json { { u"tenantExtensionUid"_qs, u"ext-cw"_qs },
            { u"name"_qs, u"Sentrallager"_qs }, { u"active"_qs, true },
            { u"extensionCode"_qs, u"CENTRAL_WAREHOUSE"_qs },
            { u"hasStoreExtensionSettings"_qs, false },
            { u"availableTenantParameters"_qs,
                QJsonArray { QJsonObject { { u"key"_qs, u"A"_qs }, { u"type"_qs, u"BOOLEAN"_qs },
                                 { u"required"_qs, true } },
                    QJsonObject { { u"key"_qs, u"B"_qs }, { u"type"_qs, u"DECIMAL"_qs },
                        { u"required"_qs, false } } } } };
        const TenantExtensionResponse details = TenantExtensionResponse::fromZaduCore(
            wire::TenantExtensionResponseSchema::fromJson(json));
        QCOMPARE(details.extensionCode, ExtensionCodeENUM::centralWarehouse);
        QVERIFY(details.tenantParameters.isEmpty());
        QVERIFY(details.statusMessages.isEmpty());
        QVERIFY(details.availableStoreParameters.isEmpty());
        // BOOLEAN is read as unknown here, while DECIMAL in the next entry has its own value. The
        // unmapped type does not cause the parameter to be dropped.
        QCOMPARE(
            details.availableTenantParameters[0].type, ExtensionParameterDataTypeENUM::unknown);
        QCOMPARE(
            details.availableTenantParameters[1].type, ExtensionParameterDataTypeENUM::decimal);

        // All four codes end up as the same unknown value, whether they look like a real product
        // or are made up.
        for (const char *code : { "SWISH", "VERIFONE", "DIGITAL_PRODUCT", "NEXT_BIG_THING" }) {
            const auto extension
                = TenantExtension::fromZaduCore(wire::TenantExtensionSchema::fromJson(
                    { { u"extensionCode"_qs, QString::fromLatin1(code) }, { u"name"_qs, u"x"_qs },
                        { u"active"_qs, true }, { u"tenantExtensionUid"_qs, u"e"_qs } }));
            QCOMPARE(extension.extensionCode, ExtensionCodeENUM::unknowm);
            // The extension is active and its code equals the one asked for, yet the answer must
            // be no. Since different codes share the unknown value, a match on it would not say
            // which extension is active.
            QVERIFY(!hasActiveExtension({ extension }, ExtensionCodeENUM::unknowm));
        }
    }

    void deviceLinksUsersAndHealth()
    {
        const DeviceLinkRequest link { u"3f1c5f6e-0000-4000-8000-000000000001"_qs, u"1001"_qs,
            u"pw"_qs, u"macOS 14"_qs };
        // The app id has to reach the body exactly as given, in its plain form without braces
        // around it.
        QCOMPARE(body(link.toZaduCore()).value(u"appId").toString(),
            QStringLiteral("3f1c5f6e-0000-4000-8000-000000000001"));
        // Sorting the keys makes the check independent of their order in the object, and still
        // fails if a key is missing or added.
        QCOMPARE(sortedKeys(body(link.toZaduCore())),
            (QStringList { u"appId"_qs, u"password"_qs, u"systemInformation"_qs, u"userCode"_qs }));

        const auto answer = DeviceLinkResponse::fromZaduCore(
            wire::DeviceLinkResponseSchema::fromJson({ { u"expires"_qs, 3600 },
                { u"token"_qs, u"tok"_qs }, { u"refreshToken"_qs, u"ref"_qs } }));
        QCOMPARE(answer, (DeviceLinkResponse { 3600, u"tok"_qs, u"ref"_qs }));

        // ROBOT is not a mapped account type, so it becomes unknown, and the language code still
        // comes through.
        const auto user = DeviceUser::fromZaduCore(wire::DeviceUserResponseSchema::fromJson(
            { { u"accountType"_qs, u"ROBOT"_qs }, { u"displayName"_qs, u"Kari"_qs },
                { u"firstname"_qs, u"Kari"_qs }, { u"lastAccessed"_qs, u"2025-01-01T07:00:00Z"_qs },
                { u"lastname"_qs, u"N"_qs }, { u"tenantUserUid"_qs, u"tu-1"_qs },
                { u"userCode"_qs, u"1001"_qs }, { u"languageCode"_qs, u"nb"_qs } }));
        QCOMPARE(user.accountType, TenantAccountTypeENUM::unknown);
        QCOMPARE(user.languageCode, QStringLiteral("nb"));

        const auto health = DeviceHealthStatusResponse::fromZaduCore(
            wire::HealthStatusResponse::fromJson({ { u"status"_qs, u"DEGRADED"_qs },
                { u"message"_qs, u"slow"_qs }, { u"environment"_qs, u"STAGE"_qs },
                { u"version"_qs, u"v2"_qs }, { u"buildNumber"_qs, u"77"_qs },
                { u"buildDate"_qs, u"2025-01-01"_qs }, { u"minimumVersions"_qs, QJsonArray {} } }));
        // The two enums differ: status has an app enum in which DEGRADED falls back to unknown,
        // while environment stays in its wire enum.
        QCOMPARE(health.status, HealthStatusENUM::unknown);
        QCOMPARE(health.environment, wire::EnvironmentENUM::stage);
        QCOMPARE(health.version, QStringLiteral("v2"));
    }

    void tillCashReports()
    {
        // The numbers agree with each other: 3 counted at 50000 each make the amount 150000.
        const QJsonObject detail { { u"currencyCode"_qs, u"NOK"_qs }, { u"denomination"_qs, 50000 },
            { u"material"_qs, u"NOTE"_qs }, { u"quantityCounted"_qs, 3 },
            { u"amount"_qs, 150000 } };
        // Two forms of "no value" are covered: bankdepositAmount is null and closedAt is missing
        // altogether. Both must give an empty optional. cashDetailsAtClose is missing too, but as
        // a list it becomes empty.
        const QJsonObject json { { u"bankdepositAmount"_qs, QJsonValue::Null },
            { u"bankdepositReference"_qs, u""_qs }, { u"cashDifferenceAmount"_qs, -500 },
            { u"cashRevenueAmount"_qs, 120000 }, { u"cashreportUid"_qs, u"cr-1"_qs },
            { u"changeAmount"_qs, 200000 }, { u"closedByDisplayName"_qs, u""_qs },
            { u"comment"_qs, u""_qs }, { u"openAt"_qs, u"2025-03-12T07:00:00Z"_qs },
            { u"openByDisplayName"_qs, u"Kari"_qs }, { u"status"_qs, u"CLOSED_NOT_COUNTED"_qs },
            { u"cashDetailsAtOpen"_qs, QJsonArray { detail } } };
        const TillCashReport report
            = TillCashReport::fromZaduCore(wire::TillCashReportResponseSchema::fromJson(json));
        QCOMPARE(report.status, TillStatusENUM::closedNotCounted);
        QVERIFY(!report.closedAt.has_value());
        QVERIFY(!report.bankdepositAmount.has_value());
        QCOMPARE(report.cashDetailsAtOpen.size(), 1);
        QCOMPARE(report.cashDetailsAtOpen[0].amount, 150000);
        QVERIFY(report.cashDetailsAtClose.isEmpty());

        QCOMPARE(body(CashReportUpdate { u"Counted twice"_qs }.toZaduCore()),
            (QJsonObject { { u"comment"_qs, u"Counted twice"_qs } }));
    }

    void printersPeripheralsAndLabels()
    {
        // There is no error key, so the optional error must stay empty. The label template is a
        // known value and 99x99 is not a known size, which puts both outcomes in one entry.
        const QJsonObject peripheral { { u"dadorurUridezazorUid"_qs, u"p-1"_qs },
            { u"vexaboxUid"_qs, u"vb-1"_qs }, { u"identifier"_qs, u"periph-label"_qs },
            { u"name"_qs, u"Labels"_qs }, { u"status"_qs, u"AVAILABLE"_qs },
            { u"type"_qs, u"BARCODE_PRINTER"_qs },
            { u"defaultLabelTemplate"_qs, u"51X25_BARCODE_NAME_SKU"_qs },
            { u"loadedLabelSize"_qs, u"99x99"_qs } };
        const auto list = ZodiZudEvivezudozEzudEzedozav::fromZaduCore(
            wire::ZodizudEvivezudozEzudEzedozav::fromJson(
                { { u"items"_qs, QJsonArray { peripheral } },
                    { u"paging"_qs,
                        QJsonObject { { u"totalCount"_qs, 1 }, { u"pageSize"_qs, 10 },
                            { u"pageNumber"_qs, 1 } } } }));
        QCOMPARE(list.items.size(), 1);
        QVERIFY(!list.items[0].error.has_value());
        QCOMPARE(list.items[0].type, wire::DadorurUridezazorTypeENUM::barcodePrinter);
        QCOMPARE(list.items[0].defaultLabelTemplate, wire::LabelENUM::value_51x25BarcodeNameSku);
        // Label sizes keep the wire enum, so an unmatched size shows up as that enum's own
        // fallback value and not as an app-side unknown.
        QCOMPARE(list.items[0].loadedLabelSize, wire::LabelSizeENUM::swaggerGeneratedUnknown);

        const QJsonObject printerJson { { u"printerUid"_qs, u"pr-1"_qs },
            { u"deviceUids"_qs, QJsonArray {} }, { u"storeUid"_qs, u"store-1"_qs },
            { u"name"_qs, u"Office"_qs }, { u"description"_qs, u""_qs },
            { u"type"_qs, u"PLOTTER"_qs }, { u"path"_qs, u""_qs },
            { u"settings"_qs, QJsonArray {} }, { u"availablePrintActions"_qs, QJsonArray {} },
            { u"createdBy"_qs, u""_qs }, { u"createdAt"_qs, u"2024-01-01T00:00:00Z"_qs },
            { u"lastModifiedBy"_qs, u""_qs },
            { u"lastModifiedAt"_qs, u"2024-01-01T00:00:00Z"_qs } };
        const Printer printer
            = Printer::fromZaduCore(wire::PrinterResponseSchema::fromJson(printerJson));
        // The printer type does have an app enum, so PLOTTER falls back to unknown there.
        QCOMPARE(printer.type, PrinterTypeENUM::unknown);

        // This list is converted without a paging object, which the currency list further down
        // does not allow.
        const auto labels = LabelMetadataListResponse::fromZaduCore(
            wire::LabelListResponse::fromJson({ { u"items"_qs,
                QJsonArray { QJsonObject { { u"key"_qs, u"40X50_BARCODE_NAME_SKU"_qs },
                    { u"name"_qs, u"Small"_qs }, { u"size"_qs, u"40x50"_qs } } } } }));
        QCOMPARE(labels.items[0].size, wire::LabelSizeENUM::value_40x50);
    }

    void referenceLists()
    {
        const QJsonObject currency { { u"currencyUid"_qs, u"c-1"_qs },
            { u"currencyCode"_qs, u"EUR"_qs }, { u"exchangeRate"_qs, 1150 },
            { u"createdAt"_qs, u"2025-01-01T00:00:00Z"_qs }, { u"createdBy"_qs, u""_qs },
            { u"lastModifiedAt"_qs, u"2025-06-01T10:00:00Z"_qs },
            { u"lastModifiedBy"_qs, u""_qs } };
        const auto details
            = CurrencyDetails::fromZaduCore(wire::CurrencyResponseSchema::fromJson(currency));
        // The expected text is computed from 10:00 UTC in the time zone of the machine, so the
        // test holds wherever it runs. At two hours ahead of UTC it would be
        // 2025-06-01T12:00:00.000.
        const QDateTime local = QDateTime(QDate(2025, 6, 1), QTime(10, 0), Qt::UTC).toLocalTime();
        QCOMPARE(details.lastModifiedAt, local.toString(Qt::ISODateWithMs));
        // Qt writes local times without a zone suffix, so the Z of the wire value must be gone,
        // even on a machine whose zone is UTC.
        QVERIFY(!details.lastModifiedAt.endsWith(u'Z'));

        // The same currency entry is used with and without paging, so the missing paging object is
        // what causes the exception. The caller gets std::invalid_argument and not a list with
        // default paging.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
            CurrencyListResponse::fromZaduCore(wire::CurrencyListResponse::fromJson(
                { { u"items"_qs, QJsonArray { currency } } })));
        const auto list = CurrencyListResponse::fromZaduCore(
            wire::CurrencyListResponse::fromJson({ { u"items"_qs, QJsonArray { currency } },
                { u"paging"_qs,
                    QJsonObject { { u"totalCount"_qs, 1 }, { u"pageSize"_qs, 10 },
                        { u"pageNumber"_qs, 1 } } } }));
        QCOMPARE(list.items[0].exchangeRate, 1150);

        const auto reason
            = Reason::fromZaduCore(wire::ReasonResponseSchema::fromJson({ { u"code"_qs, u"RET"_qs },
                { u"description"_qs, u"Regret"_qs }, { u"reasonUid"_qs, u"r"_qs },
                { u"requiresReference"_qs, false }, { u"type"_qs, u"RETURN"_qs } }));
        // The wire reason also carries a uid, a type and a reference flag, but the expected value
        // is built from code and description alone.
        QCOMPARE(reason, (Reason { u"RET"_qs, u"Regret"_qs }));
        // This checks the way back to the wire. The trailing underscore is needed because return
        // is a C++ keyword, and unknown maps to the wire enum's fallback value.
        QCOMPARE(toZaduCore(ReasonTypeENUM::return_), wire::ReasonTypeENUM::return_);
        QCOMPARE(
            toZaduCore(ReasonTypeENUM::unknown), wire::ReasonTypeENUM::swaggerGeneratedUnknown);
    }
};

// The class is declared in a .cpp file and uses Q_OBJECT, so its moc output has to be included
// here, after the class definition, for the meta-object code to be built.
ZADU_TEST(TestModelsParties)
#include "test_models_parties.moc"
