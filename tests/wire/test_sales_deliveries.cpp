// Deliveries and their search, delivery providers and options, receipts,
// handlings, gift cards, consents, reasons, templates and accounting.

#include "test_registry.h"
#include "test_sales_support.h"
#include "time_zone.h"
#include "wire/sales/consent_reason_schemas.h"
#include "wire/sales/delivery_provider_schemas.h"
#include "wire/sales/delivery_search_schemas.h"
#include "wire/sales/receipt_schemas.h"

using namespace wire;
using namespace salestest;

namespace {

// Paging block for the search page in deliverySearch. The list responses for deliveries and for
// delivery providers refuse to decode without one, as the "paging: missing required value" checks
// show.
const char *kPaging = R"({"pageNumber": 1, "pageSize": 20, "totalCount": 1})";

// Builds a complete delivery that decodes as it stands, so a test can change one key and attribute
// the outcome to that key. It is returned by value and rebuilt on each call, so edits in one test
// or data row do not reach another.
QJsonObject delivery()
{
    const QJsonObject order = fixture("order.json");
    // Several values here are deliberate edge cases that deliveryValues checks: warehouseUid and
    // timeslotName are null, the item has neither serialnumber nor sku, and shippingId is written
    // as 77.0 but has to decode to 77. Empty strings such as the signature count as present,
    // unlike null.
    QJsonObject d = parseObject(
        R"({"createdAt": "2024-06-01T08:00:00Z", "createdBy": "u1", "deliveryUid": "d1",
        "lastModifiedAt": "2024-06-01T08:00:00Z", "lastModifiedBy": "u1", "signature": "", "note": "",
        "deliveryState": "IN_TRANSIT", "deliveryDate": "2024-06-14", "externalDeliveryReference": "",
        "trackingNumber": "TN1", "deliveryProviderUid": "dp1", "deliveryProviderMethodUid": "m1", "warehouseUid": null,
        "items": [{"deliveryItemUid": "di1", "quantityDelivered": 100, "warehouseUid": "w1", "warehouseName": "Main",
                   "tenantUserUid": "u1", "tenantUserDisplayName": "Kari"}],
        "freightOrderItemUid": "", "deliveryProviderMethodTimeslotUid": "", "timeslotName": null,
        "timeslot": {"name": "", "fromTime": "", "toTime": ""},
        "shipping": {"deliveryCustomerAddressUid": "ca1", "pickupPoint": {"pickupPointId": "pp", "pickupPointType": "locker",
                     "name": "Kiosk", "address": "Gata 2", "postalCode": "0150", "city": "Oslo", "countryCode": "NO"},
                     "trackingNumber": "TN1", "deliveryProviderUid": "dp1", "deliveryProviderMethodUid": "m1",
                     "deliveryProviderMethodTimeslotUid": "", "timeslot": {"name": "", "fromTime": "08:00", "toTime": "16:00"},
                     "deliveryProviderProcessIndicator": "", "freightOrderItemUid": "", "shippingId": 77.0}})");
    d.insert(QStringLiteral("deliveryAddress"), order.value(u"invoiceAddress"));
    // QJsonObject::value returns a copy, so the address goes into that copy and the copy is then
    // put back under "shipping". Without the second insert the nested address would be lost.
    QJsonObject shipping = d.value(u"shipping").toObject();
    shipping.insert(QStringLiteral("deliveryAddress"), order.value(u"invoiceAddress"));
    d.insert(QStringLiteral("shipping"), shipping);
    // The order lines come from order.json, which has to hold at least two of them, because the
    // "broken order line" row edits orderItems.1.
    d.insert(QStringLiteral("orderItems"), order.value(u"items"));
    return d;
}

} // namespace

// Most checks compare the text of decodeFailure with an exact message, where an empty text means
// the record decoded. The message starts with the path of the offending value, so these tests fix
// both which keys are required and how nested positions are reported.
class TestSalesDeliveries : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the other slots. The zone matters because a date without a
    // time is read as local midnight: in Oslo, 2024-06-14 starts at 22:00 UTC on 13 June, and on a
    // machine in another zone it would be a different instant.
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    // Each row makes one edit to delivery(). The path is dotted, with numbers for array positions;
    // an empty value removes the key, and an empty error means that the edited delivery must still
    // decode.
    void orderDeliveries_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        QTest::newRow("no date") << "deliveryDate" << QByteArray() << "";
        // Null counts as missing for a required string, while the empty signature in the unedited
        // delivery is accepted.
        QTest::newRow("signature null")
            << "signature" << QByteArray("null") << "signature: missing required value";
        QTest::newRow("no shipping")
            << "shipping" << QByteArray() << "shipping: missing required value";
        QTest::newRow("no timeslot")
            << "timeslot" << QByteArray() << "timeslot: missing required value";
        QTest::newRow("no pickup point") << "shipping.pickupPoint" << QByteArray()
                                         << "shipping.pickupPoint: missing required value";
        // The delivery line already lacks a serial number and sku, so what this row changes is the
        // quantity: 50.5 must decode, so quantities are not limited to whole numbers.
        QTest::newRow("line without serial and sku")
            << "items.0.quantityDelivered" << QByteArray("50.5") << "";
        // The edit path writes the array position as orderItems.1, but the expected message writes
        // it as orderItems[1]; both count from zero.
        QTest::newRow("broken order line")
            << "orderItems.1.sku" << QByteArray() << "orderItems[1].sku: missing required value";
    }
    // Qt Test pairs this slot with orderDeliveries_data by name and runs it once per row. The
    // names and types in QFETCH must match the columns declared there.
    void orderDeliveries()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        QCOMPARE(decodeFailure<OrderDeliveryResponseSchema>(with(delivery(), path, value)), error);
    }

    void deliveryValues()
    {
        const auto d = OrderDeliveryResponseSchema::fromJson(delivery());
        // The date decodes to local midnight and must encode as the plain date again, without a
        // time or offset.
        QCOMPARE(d.deliveryDate, DateTime::local(QDate(2024, 6, 14)));
        QCOMPARE(d.toJson()[u"deliveryDate"], Json(QStringLiteral("2024-06-14")));
        QVERIFY(!d.warehouseUid && !d.timeslotName);
        QVERIFY(!d.items[0].serialnumber && !d.items[0].sku);
        QCOMPARE(*d.shipping.shippingId, 77);
        QCOMPARE(d.deliveryState, DeliveryStateENUM::inTransit);
        QVERIFY(roundTrips(d));
        // A delivery without a date still decodes, and reading deliveryDate from its encoding
        // gives null instead of a made-up date.
        const auto undated = OrderDeliveryResponseSchema::fromJson(
            with(delivery(), QStringLiteral("deliveryDate"), {}));
        QVERIFY(!undated.deliveryDate);
        QVERIFY(undated.toJson()[u"deliveryDate"].isNull());

        // The single item is a valid delivery, so the absent paging block is the only thing left
        // to fail.
        QJsonObject list;
        list.insert(QStringLiteral("items"), QJsonArray { delivery() });
        QCOMPARE(decodeFailure<OrderDeliveryListResponse>(list),
            QStringLiteral("paging: missing required value"));
    }

    void deliverySearch()
    {
        // Turns the full delivery into the form a search returns: the removed keys are ones the
        // search record can do without, and order and timeslot get their own search shapes.
        QJsonObject found = delivery();
        for (const char *key : { "warehouseUid", "orderItems", "freightOrderItemUid",
                 "deliveryProviderMethodTimeslotUid", "timeslotName", "shipping", "deliveryDate" })
            found.remove(QLatin1StringView(key));
        // LOST is not a known state. It must decode to swaggerGeneratedUnknown instead of failing
        // the whole page, and the round trip further down has to hold with that value in it.
        found.insert(QStringLiteral("deliveryState"), QStringLiteral("LOST"));
        found.insert(QStringLiteral("order"),
            parseObject(R"({"orderUid": "o1", "orderNumber": "1001", "settleState": "COMPLETE",
            "voucherNumber": "V", "storeUid": "s1", "storeName": "Oslo"})"));
        found.insert(QStringLiteral("timeslot"),
            parseObject(R"({"deliveryProviderMethodTimeslotUid": "t1", "name": "Morning"})"));
        QJsonObject page;
        page.insert(QStringLiteral("items"), QJsonArray { found });
        page.insert(QStringLiteral("paging"), parseObject(kPaging));
        const auto result = DeliverySearchListResponse::fromJson(page);
        const auto &item = result.items[0];
        QVERIFY(!item.deliveryDate);
        QCOMPARE(item.deliveryState, DeliveryStateENUM::swaggerGeneratedUnknown);
        QVERIFY(item.order.orderItems.isEmpty());
        QCOMPARE(item.order.settleState, OrderSettleStateENUM::complete);
        QVERIFY(roundTrips(result));
        // Inserting under an existing key replaces it, so the page now has a good item followed by
        // one without a timeslot. The message must name items[1], which shows that the first item
        // passed.
        page.insert(QStringLiteral("items"),
            QJsonArray { found, with(found, QStringLiteral("timeslot"), {}) });
        QCOMPARE(decodeFailure<DeliverySearchListResponse>(page),
            QStringLiteral("items[1].timeslot: missing required value"));
    }

    void providersMethodsAndTimeslots()
    {
        QCOMPARE(
            decodeFailure<DeliveryProviderListResponse>(parseObject(
                R"({"items": [{"name": "P", "externalId": "", "deliveryProviderUid": "dp"}]})")),
            QStringLiteral("paging: missing required value"));
        const auto method = DeliveryProviderMethodResponseSchema::fromJson(parseObject(
            R"({"name": "Home", "externalId": "", "deliveryProviderMethodUid": "m1", "freightProductUid": "f1",
                "externalSystemMappings": [{"deliveryProviderMethodMappingUid": "mm", "systemCode": "PROFRAKT", "externalId": "9"}],
                "dynamicOptions": true})"));
        QCOMPARE(method.externalSystemMappings[0].systemCode, ExternalSystemCodeENUM::profrakt);

        // FUNDAY is not a weekday, and stands beside a valid day to show what one unknown entry
        // does to a list.
        const QJsonObject slot = parseObject(
            R"({"deliveryProviderMethodTimeslotUid": "t1", "name": "Morning", "startTime": "08:00",
            "endTime": "12:00", "applicableDays": ["MONDAY", "FUNDAY"], "excludedDates": ["2024-12-24"], "deliveryCount": 3})");
        const auto timeslot = DeliveryProviderMethodTimeslotResponseSchema::fromJson(slot);
        // The unknown day keeps its place in the list instead of being dropped, so the list still
        // has two entries.
        QCOMPARE(timeslot.applicableDays,
            (QList<WeekDayENUM> { WeekDayENUM::monday, WeekDayENUM::swaggerGeneratedUnknown }));
        // Excluded dates stay plain strings and are not turned into date values.
        QCOMPARE(timeslot.excludedDates, QList<QString> { QStringLiteral("2024-12-24") });
        QVERIFY(DeliveryProviderMethodTimeslotResponseSchema::fromJson(
            with(slot, QStringLiteral("applicableDays"), {}))
                    .applicableDays.isEmpty());
        // An unknown enum value is written as null in the readable text, but strict encoding
        // throws, so such a value cannot slip into strict output unnoticed.
        QVERIFY(timeslot.toString().contains(u"\"applicableDays\":[\"MONDAY\",null]"));
        QVERIFY_THROWS_EXCEPTION(EncodeError, timeslot.toJson(EncodeMode::Strict));

        // A date alone and the same date at midnight UTC write one date-only text.
        for (const char *date : { "\"0999-03-05\"", "\"0999-03-05T00:00:00Z\"" }) {
            // The literal is wrapped in a QByteArray first because two plain C strings cannot be
            // joined with +.
            const auto day = DeliveryProviderMethodTimeslotAvailableResponseSchema::fromJson(
                parseObject(QByteArray(R"({"date": )") + date + "}"));
            // The year is written without padding, so 0999 comes back as 999 for both inputs, and
            // the time part of the second one is dropped.
            QCOMPARE(day.toJson()[u"date"], Json(QStringLiteral("999-03-05")));
        }
    }

    void deliveryOptionsAndServices()
    {
        // An answer holding nothing but errors is valid; the absent lists decode as empty ones.
        const auto onlyErrors = DeliveryOptionResponseSchema::fromJson(
            parseObject(R"({"errors": ["No service for 9999"]})"));
        QVERIFY(onlyErrors.deliveryOptions.isEmpty() && onlyErrors.information.isEmpty());
        QCOMPARE(onlyErrors.errors, QList<QString> { QStringLiteral("No service for 9999") });

        const QJsonObject pickup
            = parseObject(R"({"pickupPointType": "locker", "pickupPointId": "1", "name": "Kiosk",
            "latitude": "59.91", "longitude": "10.75", "address": "Gata 2", "postalCode": "0150", "city": "Oslo",
            "countryCode": "NO", "description": "", "price": 4900, "deliveryDate": "2024-06-03"})");
        QCOMPARE(DeliveryOptionPickupPointSchema::fromJson(pickup).toJson()[u"deliveryDate"],
            Json(QStringLiteral("2024-06-03")));
        // Coordinates are strings on the wire. A JSON number is rejected, not converted, even when
        // its digits are the same.
        QCOMPARE(decodeFailure<DeliveryOptionPickupPointSchema>(
                     with(pickup, QStringLiteral("latitude"), "59.91")),
            QStringLiteral("latitude: expected a string, got a number"));

        // The delivery services answer has no paging and needs none.
        const auto services = DeliveryServiceListResponse::fromJson(
            parseObject(R"({"items": [{"productUid": "p1"}], "information": ["ok"]})"));
        QVERIFY(services.items[0].serviceProducts.isEmpty());
        // The key order is part of the check: items, information, errors is not alphabetical, so
        // sorting the keys would fail it. The errors key is written although the input had none.
        QCOMPARE(services.toJson().toObject().keys(),
            (QList<QString> { QStringLiteral("items"), QStringLiteral("information"),
                QStringLiteral("errors") }));
    }

    void receiptsHandlingsAndGiftcards()
    {
        const QJsonObject order = fixture("order.json");
        QJsonObject receipt = parseObject(
            R"({"storeUid": "s1", "orderUid": "o1", "orderReceiptUid": "or1", "settleState": "DONE",
            "voucherNumber": "V", "externalVoucherNumber": "", "sellerDisplayName": "Kari", "settledAt": "2024-05-02T08:11:00Z",
            "deliveryState": "COMPLETE", "grandTotal": 99800, "customerUid": "c1", "note": ""})");
        // Both borrowed objects are required, which the two failure checks below show by removing
        // one at a time.
        receipt.insert(QStringLiteral("settlementTotals"), order.value(u"settlementTotals"));
        receipt.insert(QStringLiteral("address"), order.value(u"customerAddress"));
        const auto decoded = ReceiptResponseSchema::fromJson(receipt);
        QVERIFY(decoded.settlements.isEmpty() && decoded.items.isEmpty());
        // DONE is not a known receipt state, so it decodes to the unknown value.
        QCOMPARE(decoded.settleState, ReceiptStateENUM::swaggerGeneratedUnknown);
        // toText gives the type and member name, for logs or messages, not the text used on the
        // wire.
        QCOMPARE(
            toText(ReceiptStateENUM::inProgress), QStringLiteral("ReceiptStateENUM.inProgress"));
        QCOMPARE(decodeFailure<ReceiptResponseSchema>(with(receipt, QStringLiteral("address"), {})),
            QStringLiteral("address: missing required value"));
        QCOMPARE(decodeFailure<ReceiptResponseSchema>(
                     with(receipt, QStringLiteral("settlementTotals"), {})),
            QStringLiteral("settlementTotals: missing required value"));

        const auto handling = HandlingResponseSchema::fromJson(
            parseObject(R"({"active": true, "createdAt": "2024-01-01T00:00:00Z",
            "createdBy": "u", "description": "", "handlingUid": "h1", "lastModifiedAt": "2024-01-01T00:00:00Z",
            "lastModifiedBy": "u", "name": "Pick", "requireSerialnumberForComplete": false, "templateUidForComplete": ""})"));
        QVERIFY(handling.triggers.isEmpty());

        // The card leaves out active and validTo, which is allowed, and has a status that is not
        // known. Removing brandId or cvcRequired, by contrast, makes decoding fail.
        const QJsonObject card
            = parseObject(R"({"balance": 50000, "cardId": 7, "cardNumber": "6000", "brandId": 1,
            "brandName": "Gift", "issuerName": "Shop", "note": "", "status": "FROZEN", "cvcRequired": true, "legacyCardNumber": ""})");
        const auto giftcard = GiftcardDetailsResponseSchema::fromJson(card);
        QVERIFY(!giftcard.active && !giftcard.validTo);
        QCOMPARE(giftcard.status, GiftcardStatusENUM::swaggerGeneratedUnknown);
        QCOMPARE(
            decodeFailure<GiftcardDetailsResponseSchema>(with(card, QStringLiteral("brandId"), {})),
            QStringLiteral("brandId: missing required value"));
        QCOMPARE(decodeFailure<GiftcardDetailsResponseSchema>(
                     with(card, QStringLiteral("cvcRequired"), {})),
            QStringLiteral("cvcRequired: missing required value"));
    }

    void consentsReasonsTemplatesAndAccounting()
    {
        const auto reason = ReasonResponseSchema::fromJson(parseObject(
            R"({"code": "R1", "description": "Broken", "reasonUid": "r1", "requiresReference": false, "type": "RETURN"})"));
        // A reason decodes without its timestamps, while the consent below fails for lack of
        // createdAt, so the rule differs between the two records.
        QVERIFY(!reason.createdAt && !reason.lastModifiedAt);
        // The trailing underscore is there because return is a C++ keyword; the wire text is
        // RETURN. Matching is case sensitive, so "return" gives the unknown value.
        QCOMPARE(reason.type, ReasonTypeENUM::return_);
        QCOMPARE(reasonTypeENUMFromJson(QJsonValue(QStringLiteral("return"))),
            ReasonTypeENUM::swaggerGeneratedUnknown);
        QCOMPARE(decodeFailure<ConsentSchema>(parseObject(
                     R"({"consentUid": "c", "name": "n", "description": "", "active": true,
                     "externalId": "", "createdBy": "u", "lastModifiedAt": "2024-01-01T00:00:00Z", "lastModifiedBy": "u"})")),
            QStringLiteral("createdAt: missing required value"));

        // The key "return" keeps its wire spelling.
        const auto reasons = AvailableReasonsSchema::fromJson(parseObject(
            R"({"return": [{"code": "R", "description": "", "requiresReference": true, "reasonUid": "r"}]})"));
        QVERIFY(reasons.discount.isEmpty());
        QCOMPARE(reasons.return_.size(), 1);
        // The input has no discount list, yet the encoding writes the key, ahead of "return".
        QCOMPARE(reasons.toJson().toObject().keys(),
            (QList<QString> { QStringLiteral("discount"), QStringLiteral("return") }));

        // Only the exact text HTML matches here; neither the usual MIME name nor the lower-case
        // form is accepted as an alias.
        QCOMPARE(templateMimeTypeFromJson(QJsonValue(QStringLiteral("text/html"))),
            TemplateMimeType::swaggerGeneratedUnknown);
        QCOMPARE(templateMimeTypeFromJson(QJsonValue(QStringLiteral("html"))),
            TemplateMimeType::swaggerGeneratedUnknown);
        QCOMPARE(
            templateMimeTypeFromJson(QJsonValue(QStringLiteral("HTML"))), TemplateMimeType::html);

        QCOMPARE(decodeFailure<AccountingConfigsCustomerSchema>(
                     parseObject(R"({"ledgerNumber": null})")),
            QStringLiteral("ledgerNumber: missing required value"));
        // The accounting part is complete, so the failure comes from the customer, and the message
        // carries the nested path customer.city.
        QCOMPARE(decodeFailure<AccountingConfigsFullCustomerResponseSchema>(parseObject(
                     R"({"accounting": {"ledgerNumber": "1500"}, "customer": {"address": "x"}})")),
            QStringLiteral("customer.city: missing required value"));
        // The request body is compared byte for byte, so it must be compact JSON without spaces.
        QCOMPARE(sent(requestBody(AccountingConfigsCustomerSchema { QStringLiteral("1500") })),
            QByteArray(R"({"ledgerNumber":"1500"})"));
    }
};

// The moc include has to come after the class, because Q_OBJECT is used in a source file and the
// generated code needs the full class definition.
ZADU_TEST(TestSalesDeliveries)
#include "test_sales_deliveries.moc"
