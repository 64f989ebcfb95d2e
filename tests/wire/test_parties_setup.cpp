// Tills and cash reports, printers and peripherals, stores, the tenant with
// its users and extensions, and the turnover and report requests.

#include "test_parties_support.h"
#include "test_registry.h"
#include "time_zone.h"
#include "wire/parties/printer_schemas.h"
#include "wire/parties/report_schemas.h"
#include "wire/parties/store_schemas.h"
#include "wire/parties/tenant_schemas.h"
#include "wire/parties/tenant_user_schemas.h"
#include "wire/parties/till_schemas.h"
#include "wire/parties/till_status_schemas.h"

using namespace wire;
using namespace parties_test;

namespace {

// The count of 1 is fixed text: list cases below reuse it with no items at all and still decode,
// so the total isn't checked against the length of the list.
const QByteArray setupPaging = R"({"pageNumber": 1, "pageSize": 20, "totalCount": 1})";

// Builds the report of a till that is still open: amounts not known yet are null, while texts not
// known yet are empty strings. It has no cashDetailsAtClose key, which cashReportOfAnOpenTill
// relies on to see an empty list. Each call parses a new object, so a case can change its copy
// freely.
QJsonObject cashReportJson()
{
    return parseObject(R"({"bankdepositAmount": null, "bankdepositReference": "",
        "cashDifferenceAmount": 0, "cashRevenueAmount": 125050, "cashreportUid": "cr-1",
        "changeAmount": 200000, "closedAt": null, "closedByDisplayName": "", "comment": "",
        "countedAmount": null, "openAt": "2024-03-05T07:59:00Z", "openByDisplayName": "Kari",
        "status": "OPEN", "withdrawalAmount": null,
        "cashDetailsAtOpen": [{"currencyCode": "NOK", "denomination": 2000, "material": "NOTE",
            "quantityCounted": 10, "amount": 20000}]})");
}

// Gives a user with one store and one organization under permissions. The organization entry has
// no permissions list of its own, unlike the store entry, and tenantUsersAndPermissions checks
// that this gap decodes to an empty list.
QJsonObject setupTenantUserJson()
{
    return parseObject(R"({"accountType": "REGULAR", "createdAt": "2023-01-01T00:00:00Z",
        "defaultStoreUid": "store-1", "displayName": "Ola", "email": "ola@example.test",
        "externalId": "E1", "firstname": "Ola", "lastAccessed": "2024-05-01T08:00:00Z",
        "lastModifiedAt": "2024-05-01T08:00:00Z", "lastname": "Nordmann", "mobile": "+4791111111",
        "status": "PENDING_INVITE", "tenantUid": "tenant-1", "tenantName": "Kjeden",
        "tenantRole": "BACKOFFICE", "tenantUserUid": "user-2", "userCode": "1002",
        "languageCode": "nn",
        "storeAccess": [{"createdAt": "2023-01-01T00:00:00Z", "lastModifiedAt": "2023-01-01T00:00:00Z",
            "storeAccessUid": "sa-1", "storeUid": "store-1", "storeRole": "REGULAR"}],
        "permissions": {"tenant": ["REPORTS"],
            "stores": [{"store": {"name": "Oslo", "storeUid": "store-1", "organizationUid": "org-1",
                "organizationName": "Øst"}, "permissions": ["TILL"]}],
            "organizations": [{"organization": {"name": "Øst", "organizationUid": "org-1"}}]}})");
}

// Makes one parameter object for printers, extensions and general parameters alike. Key and value
// are read as UTF-8, and the type starts as STRING; a case that needs another type inserts "type"
// again, which replaces the first one.
QJsonObject parameterJson(const char *key, const char *value)
{
    QJsonObject object = parseObject(
        R"({"type": "STRING", "validationRegex": "", "name": "n", "required": true})");
    object.insert(u"key", QString::fromUtf8(key));
    object.insert(u"value", QString::fromUtf8(value));
    return object;
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot whose name has a partner ending
// in _data runs once per row of that partner. Slots build their input from a fixture or a JSON
// literal and share no fields, so they don't depend on each other's order, apart from the time
// zone set at the start.
class TestPartiesSetup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this slot once before the others, so the zone is already set when
    // reportRequests builds its local times.
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void tillRoundTripsWithItsSettings()
    {
        const auto till = roundTrip<TillResponseSchema>(fixture("till.json"));
        QCOMPARE(till.tillNumber, 3);
        QCOMPARE(till.paymentTerminal, TillPaymentTerminalENUM::payex);
        QCOMPARE(till.settings.size(), 3);
        // A setting whose key decodes to the fallback value is not dropped: the list still has
        // three entries and the third keeps its text "x".
        QCOMPARE(till.settings[2].key, TillSettingKeyENUM::swaggerGeneratedUnknown);
        QCOMPARE(till.settings[2].value, QStringLiteral("x"));
        QVERIFY(!till.regularPrinter);
        QCOMPARE(till.appSettings->touchMode, TillTouchModeENUM::optionalOn);
        // The text form is the enum's type name, a dot and the member name, not the upper-case
        // word used in JSON: "ALWAYS" there, "TillTouchModeENUM.always" here.
        QCOMPARE(toText(TillTouchModeENUM::always), QStringLiteral("TillTouchModeENUM.always"));
    }

    // Each row replaces or leaves out one key of a valid till and names the exact error. Values
    // are streamed in the order of the addColumn calls, so a new column has to be added at the
    // same place in the rows too.
    void tillPresence_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        QTest::newRow("no last order uid")
            << "lastOrderUid" << QByteArray() << "lastOrderUid: missing required value";
        // The whole settings list is replaced by a list of one entry, which is why the path in the
        // message has index 0. A null for a required text gives the same message as a missing key.
        QTest::newRow("setting value null")
            << "settings" << QByteArray(R"([{"key": "PAYEX_TERMINAL_IP", "value": null}])")
            << "settings[0].value: missing required value";
        // The appSettings object as a whole may be absent, as tillWithoutOptionalsEncodesNulls
        // shows, but once it is there its own required fields must be there too.
        QTest::newRow("app settings incomplete")
            << "appSettings" << QByteArray(R"({"autoLogout": 0, "touchMode": "ALWAYS"})")
            << "appSettings.saleStopAtDelivery: missing required value";
        // Digits inside quotes are not turned into a number: a wrong type fails with its own
        // message, different from the one for a missing value.
        QTest::newRow("till number as text")
            << "tillNumber" << QByteArray("\"3\"") << "tillNumber: expected a number, got a string";
    }
    void tillPresence()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        // The full message is compared, path included, so a row also fails when the decoder stops
        // at another field than the one the row changed.
        QCOMPARE(decodeFailure<TillResponseSchema>(with(fixture("till.json"), key, value)), error);
    }

    void tillWithoutOptionalsEncodesNulls()
    {
        QJsonObject object = fixture("till.json");
        // Keys are removed here rather than set to null, so the decoder has to cope with seven
        // keys that aren't there at all.
        for (const char *key : { "barcodePrinter", "deviceIdentifier", "receiptPrinter",
                 "regularPrinter", "appSettings", "device", "paymentTerminal" })
            object.remove(QLatin1String(key));
        const auto till = TillResponseSchema::fromJson(object);
        QVERIFY(!till.barcodePrinter && !till.appSettings && !till.device);
        // An absent enum becomes the fallback member and not an empty optional, so code that reads
        // paymentTerminal has to test for that member.
        QCOMPARE(till.paymentTerminal, TillPaymentTerminalENUM::swaggerGeneratedUnknown);
        const Json encoded = till.toJson();
        // toJson writes an absent value as a key with null. Both checks are needed, since looking
        // up a key that was left out could otherwise pass for a null.
        for (const char *key : { "appSettings", "device", "paymentTerminal", "barcodePrinter" }) {
            QVERIFY2(encoded.toObject().contains(QString::fromLatin1(key)), key);
            QVERIFY2(encoded[QString::fromLatin1(key)].isNull(), key);
        }
        // A list answer may lack its items, which then read as empty, but not its paging: the
        // second object below has items and still fails.
        const auto list
            = TillListResponse::fromJson(parseObject("{\"paging\": " + setupPaging + "}"));
        QVERIFY(list.items.isEmpty());
        QVERIFY(!decodeFailure<TillListResponse>(parseObject(R"({"items": []})")).isEmpty());
    }

    void cashReportOfAnOpenTill()
    {
        const auto report = roundTrip<TillCashReportResponseSchema>(cashReportJson());
        // The nulls of the open report must come out as empty optionals, not as 0, because 0 is a
        // valid amount, as cashDifferenceAmount in the same report shows.
        QVERIFY(!report.closedAt && !report.countedAmount && !report.bankdepositAmount);
        QVERIFY(!report.withdrawalAmount);
        QCOMPARE(report.status, TillStatusENUM::open);
        QCOMPARE(report.cashDetailsAtOpen[0].material, CurrencyDenominationMaterialENUM::note);
        QVERIFY(report.cashDetailsAtClose.isEmpty());
        // The report holds these three texts as empty strings and decodes; null in the same place
        // is refused. Empty and null are therefore different answers for a required text.
        for (const char *key : { "closedByDisplayName", "comment", "bankdepositReference" }) {
            QCOMPARE(decodeFailure<TillCashReportResponseSchema>(
                         with(cashReportJson(), QLatin1String(key), "null")),
                QLatin1String(key) + QStringLiteral(": missing required value"));
        }
    }

    void tillStatusBodies()
    {
        TillStatusRequestSchema close;
        close.status = TillStatusENUM::closedNotCounted;
        // requestBody leaves out what was not set, so a request with just a status has one key.
        QCOMPARE(requestBody(close).toText(), QByteArray(R"({"status":"CLOSED_NOT_COUNTED"})"));
        // toJson keeps the unset keys that requestBody drops. The order matters as well:
        // cashDetails comes after status, which is not the sorted order a QJsonObject would give.
        QCOMPARE(close.toJson().toObject().keys(),
            (QList<QString> { "bankdepositAmount", "bankdepositReference", "cashAmount", "status",
                "cashDetails" }));

        // The same request object is filled further, so the two bank deposit fields are still
        // unset and must stay out of the second body.
        close.status = TillStatusENUM::closed;
        close.cashAmount = 150000;
        // The values are given by position: currency, denomination, material, quantity and amount.
        // Three coins of 100 make 300, and that amount is supplied by the caller along with the
        // quantity.
        close.cashDetails = QList<CashDetailSchema> { { "NOK", 100,
            CurrencyDenominationMaterialENUM::coin, 3, 300 } };
        QCOMPARE(requestBody(close).toText(),
            QByteArray(
                R"({"cashAmount":150000,"status":"CLOSED","cashDetails":[{"currencyCode":"NOK",)"
                R"("denomination":100,"material":"COIN","quantityCounted":3,"amount":300}]})"));

        CashReportUpdateRequestSchema update;
        update.comment = QStringLiteral("Telt på nytt");
        update.bankDepositAmount = 5; // never sent, even when set
        // toObject gives the keys of what is really sent, so a second key slipping into the body
        // fails here even if its value is harmless.
        QCOMPARE(requestBody(update).toObject().keys(), QList<QString> { "comment" });

        // The comment is a plain text and not an optional, so QString() is written as an empty
        // string and the key stays in the body.
        const CashReportWithdrawalRequestSchema withdrawal { 50000, QString() };
        QCOMPARE(requestBody(withdrawal).toText(), QByteArray(R"({"amount":50000,"comment":""})"));
    }

    void printersLabelsAndPeripherals()
    {
        QJsonObject printer = parseObject(R"({"printerUid": "pr-1", "storeUid": "store-1",
            "name": "Etikett", "description": "", "type": "LABEL", "path": "/dev/lp0",
            "availablePrintActions": ["PRODUCT"], "createdBy": "a", "createdAt": "2024-01-01T00:00:00Z",
            "lastModifiedBy": "a", "lastModifiedAt": "2024-01-01T00:00:00Z"})");
        printer.insert(u"settings", QJsonArray { parameterJson("DEFAULT_LABEL_SIZE", "40x50") });
        const auto decoded = roundTrip<PrinterResponseSchema>(printer);
        // The printer has no deviceUids key, and that reads as an empty list. An entry inside the
        // list gets no such leniency: the null at position 1 below fails the whole printer.
        QVERIFY(decoded.deviceUids.isEmpty());
        QCOMPARE(decoded.settings[0].value, QStringLiteral("40x50"));
        QCOMPARE(
            decodeFailure<PrinterResponseSchema>(with(printer, "deviceUids", R"(["d1", null])")),
            QStringLiteral("deviceUids[1]: expected a string, got null"));

        // Matching is case-sensitive. Label sizes use a small x, so "40x50" is found and "40X50"
        // falls back, while the label names further down use a capital X.
        QCOMPARE(labelSizeENUMFromJson(QJsonValue("40x50")), LabelSizeENUM::value_40x50);
        QCOMPARE(
            labelSizeENUMFromJson(QJsonValue("40X50")), LabelSizeENUM::swaggerGeneratedUnknown);
        QCOMPARE(labelENUMFromJson(QJsonValue("36X20_BARCODE_NAME_SKU_PRICE")),
            LabelENUM::value_36x20BarcodeNameSkuPrice);
        // A C++ name can't begin with a digit, so these members carry the prefix value_, and the
        // prefix shows in the text form too.
        QCOMPARE(toText(LabelSizeENUM::value_51x25), QStringLiteral("LabelSizeENUM.value_51x25"));

        const auto labels = roundTrip<LabelListResponse>(parseObject(
            R"({"items": [{"key": "40X27_BARCODE_NAME_SKU", "name": "Liten", "size": "40x27"}]})"));
        QCOMPARE(labels.items[0].size, LabelSizeENUM::value_40x27);
        // This list has no paging at all: an empty object is enough to decode it, and encoding
        // gives the single key items.
        QVERIFY(LabelListResponse::fromJson(QJsonObject()).items.isEmpty());
        QCOMPARE(labels.toJson().toObject().keys(), QList<QString> { "items" });

        const QJsonObject peripheral = parseObject(R"({"error": "PAPERJAM",
            "dadorurUridezazorUid": "periph-label", "vexaboxUid": "box-1", "identifier": "usb1",
            "name": "Etikettskriver", "status": "ERROR", "type": "BARCODE_PRINTER",
            "defaultLabelTemplate": "40X50_BARCODE_NAME_SKU", "loadedLabelSize": "40x50"})");
        // The peripheral list does carry paging, so it is added before the round trip.
        QJsonObject list { { "items", QJsonArray { peripheral } } };
        list.insert(u"paging", jsonValue(setupPaging));
        const auto peripherals = roundTrip<ZodizudEvivezudozEzudEzedozav>(list);
        QCOMPARE(peripherals.items[0].error, DadorurUridezazorErrorENUM::paperjam);
        QCOMPARE(peripherals.items[0].type, DadorurUridezazorTypeENUM::barcodePrinter);

        // A missing error, a word that isn't in the enum and a null all end as an empty optional.
        // The unknown word isn't kept: "ON_FIRE" goes back out as null.
        for (const QByteArray &error :
            { QByteArray(), QByteArray("\"ON_FIRE\""), QByteArray("null") }) {
            const auto quiet
                = DorizezUzodedazavErovidirIzorad::fromJson(with(peripheral, "error", error));
            QVERIFY(!quiet.error);
            QVERIFY(quiet.toJson()[u"error"].isNull());
        }
        // The label size of the same object behaves differently from its error: when absent it
        // becomes the fallback member, since it isn't an optional.
        const auto unsized
            = DorizezUzodedazavErovidirIzorad::fromJson(with(peripheral, "loadedLabelSize", {}));
        QCOMPARE(unsized.loadedLabelSize, LabelSizeENUM::swaggerGeneratedUnknown);
    }

    void storeRoundTrips()
    {
        const auto store = roundTrip<StoreResponseSchema>(fixture("store.json"));
        QCOMPARE(store.latitude, 59.0);
        QCOMPARE(store.exchangenoteValidDays, 14);
        QCOMPARE(store.settings[1].key, StoreSettingKeyENUM::adyenApiKey);
        QCOMPARE(store.settings[2].key, StoreSettingKeyENUM::swaggerGeneratedUnknown);
        QCOMPARE(store.settings[2].value, QStringLiteral("kept"));
        // Only the value of such a setting survives encoding. The key, once decoded to the
        // fallback member, goes out as null, so a store sent back this way has lost the original
        // key text.
        QVERIFY(store.toJson()[u"settings"].toArray()[2][u"key"].isNull());
        QCOMPARE(
            store.availableExtensions[1].extensionCode, ExtensionCodeENUM::swaggerGeneratedUnknown);
        QCOMPARE(store.addresses[0].type, StoreAddressTypeENUM::deliveryAddress);
        // microsecond() gives the whole fraction of the second, so 123456 proves that digits
        // beyond the milliseconds are kept.
        QCOMPARE(store.addresses[0].lastModifiedAt.microsecond(), 123456);
        // A latitude without decimals, such as 59, must still be written as a double and not
        // become an integer.
        QVERIFY(store.toJson()[u"latitude"].isDouble());
    }

    void storeListsMayBeMissingButTextsMayNot()
    {
        QJsonObject object = fixture("store.json");
        // Lists are tried in both forms of absence: settings and addresses are removed,
        // availableExtensions is set to null. Each of them decodes to an empty list.
        object.remove(u"settings");
        object.insert(u"availableExtensions", QJsonValue::Null);
        object.remove(u"addresses");
        const auto store = StoreResponseSchema::fromJson(object);
        QVERIFY(store.settings.isEmpty() && store.availableExtensions.isEmpty());
        // The absent lists come back as empty arrays, not as null, unlike the optional values of a
        // till.
        const Json encoded = store.toJson();
        QVERIFY(encoded[u"settings"].isArray() && encoded[u"settings"].toArray().empty());
        QVERIFY(encoded[u"addresses"].isArray());

        QCOMPARE(
            decodeFailure<StoreResponseSchema>(with(fixture("store.json"), "logoAssetUid", {})),
            QStringLiteral("logoAssetUid: missing required value"));
        QCOMPARE(
            decodeFailure<StoreResponseSchema>(with(fixture("store.json"), "websiteUrl", "null")),
            QStringLiteral("websiteUrl: missing required value"));
        // withNested changes a key inside the object that the path leads to, and the message joins
        // the same steps with dots: bankInfo, then swift.
        QCOMPARE(decodeFailure<StoreResponseSchema>(
                     withNested(fixture("store.json"), { "bankInfo" }, "swift", {})),
            QStringLiteral("bankInfo.swift: missing required value"));
        QCOMPARE(decodeFailure<StoreResponseSchema>(
                     with(fixture("store.json"), "createdAt", "\"soon\"")),
            QStringLiteral("createdAt: not an ISO-8601 date-time"));

        // The same settings in another order make another store.
        QJsonObject swapped = fixture("store.json");
        // toArray returns a copy, so the changed array has to be inserted again. Taking the entry
        // at 0 and inserting it at 1 turns a, b, c into b, a, c with the same entries.
        QJsonArray settings = swapped.value(u"settings").toArray();
        const QJsonValue first = settings.takeAt(0);
        settings.insert(1, first);
        swapped.insert(u"settings", settings);
        QVERIFY(!(StoreResponseSchema::fromJson(swapped)
            == StoreResponseSchema::fromJson(fixture("store.json"))));

        // With items but no paging the list is refused; the same object decodes once paging is
        // added.
        QJsonObject list { { "items", QJsonArray { fixture("store.json") } } };
        QVERIFY(!decodeFailure<StoreListResponse>(list).isEmpty());
        list.insert(u"paging", jsonValue(setupPaging));
        QCOMPARE(roundTrip<StoreListResponse>(list).items.size(), 1);
    }

    // The payment service key of a store never shows in its text form; the
    // other settings do.
    void storeTextMasksThePaymentServiceKey()
    {
        const auto store = StoreResponseSchema::fromJson(fixture("store.json"));
        // The masking has to hold at three levels: the store's own text, the text of the single
        // setting, and the debug output. Checking for the stars too makes sure the setting is
        // masked and not simply left out.
        for (const QString &text :
            { store.toString(), store.settings[1].toString(), debugText(store) }) {
            QVERIFY(!text.contains(u"very-secret"));
            QVERIFY(text.contains(u"******"));
        }
        QVERIFY(store.toString().contains(u"\"value\":\"123456\""));
        // Masking belongs to the text forms alone. toJson must return the real value, or a store
        // written back would replace its key with stars.
        QCOMPARE(store.toJson()[u"settings"].toArray()[1][u"value"].toString(),
            QStringLiteral("AQEyhmfxK4-very-secret"));
    }

    void storeAddressesAndBasicStore()
    {
        const QJsonObject address
            = fixture("store.json").value(u"addresses").toArray()[0].toObject();
        // The text "true" is not accepted for a boolean, just as a quoted number is not accepted
        // for a till number.
        QCOMPARE(decodeFailure<StoreAddressResponseSchema>(with(address, "default", "\"true\"")),
            QStringLiteral("default: expected a boolean, got a string"));
        // A missing address type doesn't fail the address: it becomes the fallback member, which
        // is then written as null.
        const auto untyped = StoreAddressResponseSchema::fromJson(with(address, "type", {}));
        QCOMPARE(untyped.type, StoreAddressTypeENUM::swaggerGeneratedUnknown);
        QVERIFY(untyped.toJson()[u"type"].isNull());
        QCOMPARE(StoreAddressResponseSchema::fromJson(address).toJson()[u"type"].toString(),
            QStringLiteral("DELIVERY_ADDRESS"));

        // Even an empty list needs its paging before it decodes.
        QJsonObject list { { "items", QJsonArray() } };
        QVERIFY(!decodeFailure<StoreAddressListResponse>(list).isEmpty());
        list.insert(u"paging", jsonValue(setupPaging));
        QVERIFY(StoreAddressListResponse::fromJson(list).items.isEmpty());
    }

    void tenantRoundTripsWithDefaultsAndEnums()
    {
        const auto tenant = roundTrip<TenantResponseSchema>(fixture("tenant.json"));
        QCOMPARE(tenant.settings.autoLogout, 900);
        QCOMPARE(tenant.settings.allowExternalCashDrawer, false);
        QCOMPARE(tenant.settings.printCardPaymentDetails, false);
        // The two settings objects have a field of the same name with different rules: here it is
        // optional and empty, while in appSettings it is required and holds 7.
        QVERIFY(!tenant.settings.defaultParkedOrderLifespanDays);
        QVERIFY(!tenant.settings.autoSendWelcomeSms);
        // An entry the enum doesn't know keeps its place in the list as the fallback member, so
        // the list has the same length as the one received.
        QCOMPARE(tenant.settings.requiredCustomerFields,
            (QList<CustomerRequiredFieldENUM> { CustomerRequiredFieldENUM::email,
                CustomerRequiredFieldENUM::swaggerGeneratedUnknown }));
        QCOMPARE(tenant.appSettings.defaultParkedOrderLifespanDays, 7);
        // This text is required but may be empty; tenantPresence shows that leaving the key out is
        // an error.
        QVERIFY(tenant.appSettings.defaultCustomerGroupUid.isEmpty());
        QCOMPARE(tenant.extensions[1].extensionCode, ExtensionCodeENUM::centralWarehouse);
        QCOMPARE(tenant.assets.logo.url, QStringLiteral("https://cdn.example.test/logo.png"));
    }

    // The path leads to the object that is changed, and an empty path means the tenant itself. An
    // empty error means the change must decode without failure, so the table holds both tolerated
    // gaps and refused ones.
    void tenantPresence_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        QTest::newRow("default false when null")
            << QStringList { "settings" } << "allowExternalCashDrawer" << QByteArray("null") << "";
        QTest::newRow("no required fields list")
            << QStringList { "settings" } << "requiredCustomerFields" << QByteArray("null") << "";
        QTest::newRow("no extensions") << QStringList() << "extensions" << QByteArray() << "";
        // Null is refused for this field in appSettings, although the field of the same name in
        // settings may be empty.
        QTest::newRow("app lifespan null")
            << QStringList { "appSettings" } << "defaultParkedOrderLifespanDays"
            << QByteArray("null")
            << "appSettings.defaultParkedOrderLifespanDays: missing required value";
        QTest::newRow("app group missing")
            << QStringList { "appSettings" } << "defaultCustomerGroupUid" << QByteArray()
            << "appSettings.defaultCustomerGroupUid: missing required value";
        QTest::newRow("splash not an object")
            << QStringList { "assets" } << "splash" << QByteArray("\"x.png\"")
            << "assets.splash: expected an object, got a string";
        QTest::newRow("currency missing")
            << QStringList() << "currency" << QByteArray() << "currency: missing required value";
        QTest::newRow("strong pin missing")
            << QStringList { "settings" } << "enforceStrongPin" << QByteArray()
            << "settings.enforceStrongPin: missing required value";
    }
    void tenantPresence()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        QCOMPARE(decodeFailure<TenantResponseSchema>(
                     withNested(fixture("tenant.json"), path, key, value)),
            error);
    }

    void extensionsAndParameters()
    {
        // The code "sms" in small letters matches no member, yet the extension still decodes, with
        // the fallback code.
        const auto sms = TenantExtensionSchema::fromJson(parseObject(
            R"({"extensionCode": "sms", "name": "SMS", "active": true, "tenantExtensionUid": "e"})"));
        QCOMPARE(sms.extensionCode, ExtensionCodeENUM::swaggerGeneratedUnknown);
        const auto verifone = TenantExtensionSchema::fromJson(parseObject(
            R"({"extensionCode": "VERIFONE", "name": "V", "active": false, "tenantExtensionUid": "v"})"));
        QCOMPARE(verifone.extensionCode, ExtensionCodeENUM::verifone);
        QCOMPARE(verifone.toJson()[u"extensionCode"].toString(), QStringLiteral("VERIFONE"));
        // enum and bool are C++ keywords, so the members end in an underscore. The text form shows
        // $enum instead of the C++ name.
        QCOMPARE(toText(GeneralParameterTypeENUM::enum_),
            QStringLiteral("GeneralParameterTypeENUM.$enum"));
        // The two parameter enums look alike but don't share their words: "BOOL" is known to the
        // general one and falls back in the extension one, so they can't be swapped.
        QCOMPARE(
            generalParameterTypeENUMFromJson(QJsonValue("BOOL")), GeneralParameterTypeENUM::bool_);
        QCOMPARE(extensionParameterDataTypeENUMFromJson(QJsonValue("BOOL")),
            ExtensionParameterDataTypeENUM::swaggerGeneratedUnknown);

        QJsonObject detail = parseObject(R"({"tenantExtensionUid": "ext-cw", "name": "Sentrallager",
            "active": true, "extensionCode": "CENTRAL_WAREHOUSE", "hasStoreExtensionSettings": false,
            "statusMessages": ["ok"],
            "availableTenantParameters": [{"key": "CENTRAL_WAREHOUSE_WAREHOUSE_UID", "type": "STRING",
                "required": true}]})");
        // Two parameters with the same key are both kept, in the order received; the check below
        // reads wh-1 from the first, so the second doesn't overwrite it.
        detail.insert(u"tenantParameters",
            QJsonArray { parameterJson("CENTRAL_WAREHOUSE_WAREHOUSE_UID", "wh-1"),
                parameterJson("CENTRAL_WAREHOUSE_WAREHOUSE_UID", "wh-2") });
        const auto decoded = roundTrip<TenantExtensionResponseSchema>(detail);
        QVERIFY(decoded.availableStoreParameters.isEmpty());
        QCOMPARE(decoded.tenantParameters[0].value, QStringLiteral("wh-1"));
        QCOMPARE(decoded.availableTenantParameters[0].type, ExtensionParameterDataTypeENUM::string);
        QCOMPARE(
            decodeFailure<TenantExtensionResponseSchema>(with(detail, "statusMessages", "[1]")),
            QStringLiteral("statusMessages[0]: expected a string, got a number"));

        QJsonObject enumParameter = parameterJson("TOUCH_MODE", "ALWAYS");
        enumParameter.insert(u"type", "ENUM");
        // An ENUM parameter without allowedValues still decodes, so code offering the choices must
        // be ready for an empty list.
        QVERIFY(GeneralParameterResponseSchema::fromJson(enumParameter).allowedValues.isEmpty());

        // A password parameter prints masked; its body keeps the value.
        QJsonObject secret = parameterJson("SMS_API_PASSWORD", "pw-123");
        secret.insert(u"type", "PASSWORD");
        const auto password = GeneralParameterResponseSchema::fromJson(secret);
        QVERIFY(!password.toString().contains(u"pw-123"));
        QVERIFY(!debugText(password).contains(u"pw-123"));
        QCOMPARE(password.toJson()[u"value"].toString(), QStringLiteral("pw-123"));
    }

    void tenantUsersAndPermissions()
    {
        const auto user = roundTrip<TenantUserResponseSchema>(setupTenantUserJson());
        QCOMPARE(user.status, TenantUserStatusENUM::pendingInvite);
        QCOMPARE(user.tenantRole, TenantRoleENUM::backoffice);
        QCOMPARE(user.storeAccess[0].storeRole, StoreRoleENUM::regular);
        QCOMPARE(user.permissions.stores[0].store.organizationName, QStringLiteral("Øst"));
        QVERIFY(user.permissions.organizations[0].permissions.isEmpty());

        // The innermost call runs first, and each works on the result of the one before, so a
        // single user lacks all three. The store becomes an empty optional, the access list is
        // empty, and an empty permissions object gives empty lists inside.
        const auto bare = TenantUserResponseSchema::fromJson(
            with(with(with(setupTenantUserJson(), "defaultStoreUid", "null"), "storeAccess", {}),
                "permissions", "{}"));
        QVERIFY(!bare.defaultStoreUid && bare.storeAccess.isEmpty());
        QVERIFY(bare.permissions.tenant.isEmpty() && bare.permissions.stores.isEmpty());
        QCOMPARE(decodeFailure<TenantUserResponseSchema>(with(setupTenantUserJson(), "mobile", {})),
            QStringLiteral("mobile: missing required value"));
        // The lists in permissions may be missing, but an entry that is there must name its store.
        // The message carries the index, here 0.
        QCOMPARE(decodeFailure<TenantUserResponseSchema>(with(
                     setupTenantUserJson(), "permissions", R"({"stores": [{"permissions": []}]})")),
            QStringLiteral("permissions.stores[0].store: missing required value"));

        // The first user is complete and the second has no email. One bad entry fails the whole
        // list, and the path items[1] says which.
        QJsonObject users { { "items",
            QJsonArray { setupTenantUserJson(), with(setupTenantUserJson(), "email", {}) } } };
        users.insert(u"paging", jsonValue(setupPaging));
        QCOMPARE(decodeFailure<TenantUserListResponse>(users),
            QStringLiteral("items[1].email: missing required value"));

        // lastAccessed has no Z here, unlike the times of the full user, so it must be read as
        // local time and not as UTC, as the last check of this slot verifies.
        QJsonObject deviceUsers = parseObject(R"({"items": [{"accountType": "INTEGRATION",
            "displayName": "Bot", "firstname": "", "lastAccessed": "2024-01-01T00:00:00",
            "lastname": "", "tenantUserUid": "u-9", "userCode": "9", "languageCode": "en"}]})");
        QVERIFY(!decodeFailure<DeviceUserListResponse>(deviceUsers).isEmpty());
        deviceUsers.insert(u"paging", jsonValue(setupPaging));
        const auto listed = roundTrip<DeviceUserListResponse>(deviceUsers);
        QCOMPARE(listed.items[0].accountType, TenantAccountTypeENUM::integration);
        QVERIFY(!listed.items[0].lastAccessed.isUtc());
    }

    void accountChangeSendsOneKey()
    {
        TenantUserUpdateRequestSchema password;
        password.password = QStringLiteral("n3w-secret");
        // The display name is set along with the password so that the check below can show it
        // staying out of the body: one change sends one key.
        password.displayName = QStringLiteral("never sent");
        QCOMPARE(requestBody(password).toText(), QByteArray(R"({"password":"n3w-secret"})"));
        QVERIFY(!password.toString().contains(u"n3w-secret"));
        QVERIFY(!debugText(password).contains(u"n3w-secret"));

        TenantUserUpdateRequestSchema language;
        language.languageCode = QStringLiteral("sv");
        QCOMPARE(requestBody(language).toText(), QByteArray(R"({"languageCode":"sv"})"));
        // An absent password still reads as absent.
        QVERIFY(language.toString().contains(u"\"password\":null"));
    }

    void turnoverAnswers()
    {
        // The amount 1234.9 has a fraction on purpose of the check below: it decodes to 1234, so
        // the fraction is cut off and not rounded up to 1235.
        const QByteArray total = R"({"costAmount": 1, "count": 2, "discountAmount": 3,
            "revenueAmount": 4, "revenuePercent": 2550, "turnoverAmount": 1234.9, "orderCount": 7})";
        const auto stores
            = roundTrip<StoreTurnoverResponse>(parseObject("{\"total\": " + total + "}"));
        // Both breakdown lists may be missing and then read as empty, but the total may not, as
        // the empty object below shows.
        QVERIFY(stores.dates.isEmpty() && stores.stores.isEmpty());
        QCOMPARE(stores.total.turnoverAmount, 1234);
        QCOMPARE(decodeFailure<StoreTurnoverResponse>(QJsonObject()),
            QStringLiteral("total: missing required value"));
        QCOMPARE(
            decodeFailure<StoreTurnoverResponse>(parseObject(
                R"({"total": {"costAmount": 1, "count": 2, "discountAmount": 3, "revenueAmount": 4,
                         "revenuePercent": 5, "turnoverAmount": "1234", "orderCount": 7}})")),
            QStringLiteral("total.turnoverAmount: expected a number, got a string"));

        // The literal stops right after the total key; the shared total and the closing brace are
        // appended, so the pieces only form valid JSON together.
        const auto groups = roundTrip<TurnoverResponseProductGroup>(parseObject(
            R"({"items": [{"costAmount": 0, "count": 1, "discountAmount": 0, "hasChildren": true,
                "productGroupUid": "pg-1", "revenueAmount": 0, "revenuePercent": 0, "text": "Sko",
                "turnoverAmount": 100}], "total": )"
            + total + "}"));
        QVERIFY(groups.items[0].hasChildren);
        const auto products = roundTrip<TurnoverResponse>(parseObject(
            R"({"items": [{"costAmount": 0, "count": 1, "discountAmount": 0, "id": "p-1",
                "revenueAmount": 0, "revenuePercent": 0, "text": "Joggesko", "turnoverAmount": 100}],
                "total": )"
            + total + "}"));
        QCOMPARE(products.items[0].id, QStringLiteral("p-1"));

        // The report per seller needs neither total nor paging, so an empty object decodes to an
        // empty list.
        QVERIFY(TenantUserReportTurnoverResponse::fromJson(QJsonObject()).items.isEmpty());
        const auto sellers = roundTrip<TenantUserReportTurnoverResponse>(parseObject(
            R"({"items": [{"position": 1, "costAmount": 0, "orderCount": 3, "discountAmount": 0,
                "revenueAmount": 0, "revenuePercent": 0, "turnoverAmount": 900, "vatAmount": 180,
                "firstName": "Kari", "lastName": "N", "displayName": "Kari N", "tenantUserUid": "u-1"}]})"));
        QCOMPARE(sellers.items[0].vatAmount, 180);
    }

    void reportRequests()
    {
        // The fields are given by position: start, end, user and stores. The start has no time,
        // which means midnight. The store list is set, yet toJson writes null for it and the body
        // has only the two times.
        const TurnoverRequestSchema period { DateTime::utc(QDate(2024, 3, 1)),
            DateTime::utc(QDate(2024, 3, 31), QTime(23, 59, 59)), std::nullopt,
            QList<QString> { "s" } };
        QCOMPARE(period.toJson().toText(),
            QByteArray(
                R"({"fromDateTime":"2024-03-01T00:00:00.000Z","toDateTime":"2024-03-31T23:59:59.000Z",)"
                R"("tenantUserUid":null,"storeUids":null})"));
        QCOMPARE(requestBody(period).toObject().keys(),
            (QList<QString> { "fromDateTime", "toDateTime" }));
        // Equal requests must have equal hashes, or a hashed container would miss an entry it
        // holds. Changing a single field is enough to make them unequal.
        TurnoverRequestSchema same = period;
        QVERIFY(same == period && qHash(same) == qHash(period));
        same.tenantUserUid = QStringLiteral("u-1");
        QVERIFY(!(same == period));

        // This request has no further fields: even toJson, which writes unset ones as null, gives
        // only two keys.
        const TenantUserTurnoverRequestSchema sellers { period.fromDateTime, period.toDateTime };
        QCOMPARE(
            sellers.toJson().toObject().keys(), (QList<QString> { "fromDateTime", "toDateTime" }));

        // The device's own calendar day, whatever the UTC date is.
        const DateTime lateEvening = DateTime::local(QDate(2024, 12, 31), QTime(23, 30));
        // Only the date goes into the body; the time 23:30 is dropped.
        QCOMPARE(requestBody(XZReportPDFRequestSchema { lateEvening }).toText(),
            QByteArray(R"({"date":"2024-12-31"})"));
        // Month and day are padded to two digits: 5 March becomes 03-05.
        QCOMPARE(requestBody(CashControlReportPDFRequestSchema {
                                 DateTime::local(QDate(2024, 3, 5), QTime(8, 1)) })
                     .toText(),
            QByteArray(R"({"date":"2024-03-05"})"));
    }
};

ZADU_TEST(TestPartiesSetup)
#include "test_parties_setup.moc"
