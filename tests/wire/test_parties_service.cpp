// Notifications and Base64 files, service orders with events, types and
// hours, RMA orders, and the order and product enums shared with the sales
// and catalogue records.

#include "test_parties_support.h"
#include "test_registry.h"
#include "time_zone.h"
#include "wire/catalogue/product_schemas.h"
#include "wire/parties/notification_schemas.h"
#include "wire/parties/rma_order_schemas.h"
#include "wire/parties/service_hours_schemas.h"
#include "wire/parties/service_order_schemas.h"
#include "wire/sales/consent_reason_schemas.h"
#include "wire/sales/delivery_provider_schemas.h"
#include "wire/sales/order_item_schemas.h"
#include "wire/sales/order_list_schemas.h"
#include "wire/sales/order_schemas.h"

using namespace wire;
using namespace parties_test;

namespace {

// Covers notifications with their file attachments, service orders with events, types and hours,
// RMA orders, and the wire texts of enums that other records share. The builders give full valid
// answers, which the tests decode as they are and then with single keys removed, nulled or
// replaced. On the request side toJson shows every key with nulls for unset members, while
// requestBody shows the text actually sent. List answers follow one pattern throughout: a page
// object is built around a sample and given this paging block, which the decoders require.
const QByteArray servicePaging = R"({"pageNumber": 0, "pageSize": 20, "totalCount": 1})";

// The uids that do not apply are empty strings and not nulls, since the record refuses a null
// there. The state PENDING is no known value, which the first test makes use of.
QJsonObject notificationJson()
{
    return parseObject(R"({"messageType": "SMS", "recipient": "+4790000000", "message": "Hei",
        "subject": "", "state": "PENDING", "errorText": "", "notificationUid": "n-1",
        "customerUid": "c-1", "orderUid": "", "serviceOrderUid": "", "serviceEventUid": "",
        "tenantUserUid": "", "supplierUid": "", "receivementUid": "", "purchaseOrderUid": "",
        "createdBy": "a", "createdAt": "2024-03-05T10:00:00Z", "lastModifiedBy": "a",
        "lastModifiedAt": "2024-03-05T10:00:00Z"})");
}

// Holds one item and one asset so that nested decoding is exercised. estimatedPrice is fractional
// on purpose of the truncation check, while maxPrice and the totals are whole numbers.
QJsonObject serviceOrderJson()
{
    return parseObject(R"({"serviceOrderUid": "so-1", "tenantUid": "t", "storeUid": "s",
        "orderProductLineUid": "", "orderUid": "", "customerUid": "c-1", "createdFromStoreUid": "s",
        "assignedUserUid": "u-1", "assignedUserDisplayName": "Ola", "serviceTypeUid": "st-1",
        "serviceTypeName": "Reparasjon", "serviceStatusUid": "ss-1", "serviceStatusName": "Mottatt",
        "serviceState": "IN_PROGRESS", "title": "Sykkel", "serviceNumber": "S-100",
        "externalServiceNumber": "", "description": "", "locationLabel": "Hylle 3",
        "priority": "HIGH", "requiresPriceEstimate": true, "estimatedPrice": 1999.9,
        "maxPrice": 250000, "readyAtEstimate": "2024-03-08T12:00:00Z",
        "readyAtNeeded": "2024-03-10T12:00:00Z", "publicPageHash": "abc", "warranty": false,
        "createdAt": "2024-03-05T10:00:00Z", "createdBy": "a", "lastModifiedAt": "2024-03-05T10:00:00Z",
        "lastModifiedBy": "a", "totals": {"grandTotal": 5000, "partsTotal": 2000, "workTotal": 3000},
        "items": [{"serviceOrderItemUid": "soi-1", "serviceOrderUid": "so-1", "warehouseUid": "w",
            "tenantUserUid": "u-1", "productUid": "p-1", "salesOrderUid": "", "quantity": 100,
            "name": "Slange", "sku": "SL-1", "price": 2000, "costPrice": 800, "originalPrice": 2000,
            "totalPrice": 2000, "totalCostPrice": 800, "serialNumber": "", "note": "",
            "tenantUserDisplayName": "Ola", "createdAt": "2024-03-05T10:00:00Z", "createdBy": "a",
            "lastModifiedAt": "2024-03-05T10:00:00Z", "lastModifiedBy": "a"}],
        "assets": [{"assetUid": "as-1", "name": "bilde.jpg", "description": "", "isPublic": false,
            "publicUrl": "", "mimeType": "image/jpeg"}],
        "rmaOrderItemUid": "", "rmaOrderUid": ""})");
}

// The purchase number is null on the order but filled in on the item, because the two levels
// follow different rules. sentToSupplierAt is left out altogether.
QJsonObject rmaOrderJson()
{
    return parseObject(R"({"note": "", "storeUid": "s", "storeName": "Oslo", "supplierUid": "sup-1",
        "supplierName": "Leverandør", "originalPurchaseNumber": null, "supplierReference": "",
        "ourReference": "", "reason": "Defekt", "status": "SENT_TO_SUPPLIER", "rmaNumber": "R-1",
        "items": [{"requestedQuantity": 100, "productUid": "p-1", "sku": "SL-1", "name": "Slange",
            "supplierSku": "", "serialNumber": "", "requestedUnitPrice": 800, "requestedLinePrice": 800,
            "note": "", "warehouseUid": "w", "createdAt": "2024-03-05T10:00:00Z",
            "lastModifiedAt": "2024-03-05T10:00:00Z", "createdBy": "a", "lastModifiedBy": "a",
            "rmaOrderItemUid": "ri-1", "serviceOrderUid": "", "originalPurchaseNumber": "PO-9",
            "supplierReferenceNumber": ""}],
        "createdAt": "2024-03-05T10:00:00Z", "lastModifiedAt": "2024-03-05T10:00:00Z",
        "createdBy": "a", "lastModifiedBy": "a", "rmaOrderUid": "rma-1"})");
}

// Only the content varies between tests. The fixed type and name keep a failure in fileBytes tied
// to the Base64 text.
Base64EncodedFileContentSchema file(const QString &content)
{
    return { content, QStringLiteral("application/pdf"), QStringLiteral("rapport.pdf") };
}

} // namespace

// The slots share no members, so each test builds its own records and can run alone. Only the time
// zone is set up in common.
class TestPartiesService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Needed by the date-only search fields below, where a conversion between Oslo time and UTC
    // would move a late evening to another day.
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void notifications()
    {
        const auto logged = roundTrip<NotificationResponseSchema>(notificationJson());
        // A state the client does not know does not reject the notification, but callers see only
        // the fallback and not the original text.
        QCOMPARE(logged.state, NotificationStateENUM::swaggerGeneratedUnknown);
        QCOMPARE(logged.messageType, MessageTypeENUM::sms);
        QCOMPARE(decodeFailure<NotificationResponseSchema>(
                     with(notificationJson(), "supplierUid", "null")),
            QStringLiteral("supplierUid: missing required value"));
        QJsonObject page { { "items", QJsonArray { notificationJson() } } };
        // Checks that a page without paging fails, but leaves the wording open. The same object
        // then decodes once the block is added.
        QVERIFY(!decodeFailure<NotificationListResponse>(page).isEmpty());
        page.insert(u"paging", jsonValue(servicePaging));
        QCOMPARE(roundTrip<NotificationListResponse>(page).items.size(), 1);

        GeneralNotificationRequestSchema welcome;
        welcome.messageType = MessageTypeENUM::sms;
        welcome.recipient = QStringLiteral("+4790000000");
        welcome.templateType = QStringLiteral("SMS_WELCOME_CUSTOMER");
        welcome.customerUid = QStringLiteral("c-1");
        // Members that were never assigned, among them the other uids, leave no trace in the body.
        QCOMPARE(requestBody(welcome).toText(),
            QByteArray(
                R"({"messageType":"SMS","recipient":"+4790000000","templateType":"SMS_WELCOME_CUSTOMER",)"
                R"("customerUid":"c-1"})"));

        // recepients is spelled this way on the wire as well, so correcting the spelling on one
        // side only would break the request.
        EmailNotificationRequestSchema mail;
        mail.recepients = { QStringLiteral("lev@example.test") };
        mail.body = QStringLiteral("Vedlagt");
        // attachments is a plain list and not an optional, so a mail without files sends an empty
        // array instead of omitting the key.
        QCOMPARE(requestBody(mail).toText(),
            QByteArray(R"({"recepients":["lev@example.test"],"body":"Vedlagt","attachments":[]})"));
        mail.attachments = { file(QStringLiteral("JVBERi0=")) };
        QCOMPARE(requestBody(mail)[u"attachments"].toArray()[0].toText(),
            QByteArray(
                R"({"content":"JVBERi0=","contentType":"application/pdf","filename":"rapport.pdf"})"));

        NotificationSearchSchema search;
        search.messageType = MessageTypeENUM::email;
        search.query = QStringLiteral("kari");
        // Without a time argument the value is midnight, and a UTC time is written with
        // milliseconds and a Z. The body places it before query although query was assigned first.
        search.fromDateTime = DateTime::utc(QDate(2024, 3, 1));
        QCOMPARE(requestBody(search).toText(),
            QByteArray(
                R"({"messageType":"EMAIL","fromDateTime":"2024-03-01T00:00:00.000Z","query":"kari"})"));
    }

    // The accepted rows come first. The refused rows each break one rule, so a lenient decoder
    // that skips bad characters and returns partial bytes would be caught by at least one of them.
    void fileBytesAreStrict_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QByteArray>("bytes"); // empty with ok false: refused
        QTest::addColumn<bool>("ok");
        QTest::newRow("pdf header") << "JVBERi0xLjQK" << QByteArray("%PDF-1.4\n") << true;
        QTest::newRow("padded") << "SGk=" << QByteArray("Hi") << true;
        // Line breaks, with or without a carriage return, are skipped: this is the text of the
        // first row cut into three pieces, and it must give the same bytes.
        QTest::newRow("line wrapped") << "JVBE\r\nRi0x\nLjQK" << QByteArray("%PDF-1.4\n") << true;
        // Empty content is a valid empty file. A caller that needs content has to test for it,
        // since no error is raised.
        QTest::newRow("empty") << "" << QByteArray() << true;
        // The text is twelve characters long, a proper multiple of four, so only the asterisk can
        // be the reason for the refusal.
        QTest::newRow("foreign character") << "JVBE*i0xLjQK" << QByteArray() << false;
        // The underscore belongs to the URL-safe Base64 alphabet, which is not accepted here.
        QTest::newRow("url alphabet") << "SGk_" << QByteArray() << false;
        // Eight characters and a correct ending, but the padding of the first group is followed by
        // more data. Checking the length alone would let this through.
        QTest::newRow("padding inside") << "SG==SGk=" << QByteArray() << false;
        // This is the padded row without its equals sign. Padding is required, because three
        // characters could also be the remains of a cut-off transfer.
        QTest::newRow("truncated") << "SGk" << QByteArray() << false;
        QTest::newRow("not latin") << "SGkå" << QByteArray() << false;
        // A server error page delivered in place of a file must fail and not be saved as damaged
        // bytes.
        QTest::newRow("an error page") << "<html>Bad gateway</html>" << QByteArray() << false;
    }
    void fileBytesAreStrict()
    {
        QFETCH(QString, content);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        // Both outcomes are tested against the ok column. Returning normally is a failure for a
        // refused row, and throwing is a failure for an accepted one, with the bytes or the error
        // text as the message.
        try {
            const QByteArray decoded = fileBytes(file(content));
            QVERIFY2(ok, decoded.toHex().constData());
            QCOMPARE(decoded, bytes);
        } catch (const DecodeError &error) {
            QVERIFY2(!ok, error.what());
            // Kind and path are fixed too, so callers can tell badly formed content from other
            // decoding errors and know which member was at fault.
            QCOMPARE(error.kind(), DecodeError::Kind::Format);
            QCOMPARE(error.path(), QStringLiteral("content"));
        }
    }

    void fileAnswerNeedsItsThreeKeys()
    {
        const QJsonObject answer = parseObject(
            R"({"content": "SGk=", "contentType": "application/xml", "filename": "faktura.xml"})");
        QCOMPARE(roundTrip<Base64EncodedFileContentSchema>(answer).contentType,
            QStringLiteral("application/xml"));
        // Each key is removed from an otherwise complete answer in turn, so every one is proved to
        // be required by itself.
        for (const char *key : { "content", "contentType", "filename" }) {
            QCOMPARE(decodeFailure<Base64EncodedFileContentSchema>(
                         with(answer, QString::fromLatin1(key), {})),
                QString::fromLatin1(key) + QStringLiteral(": missing required value"));
        }
    }

    void serviceOrderRoundTrips()
    {
        const auto order = roundTrip<ServiceOrderResponseSchema>(serviceOrderJson());
        // 1999.9 is cut to 1999 and not rounded to 2000.
        QCOMPARE(order.estimatedPrice, 1999);
        QCOMPARE(order.priority, PriorityENUM::high);
        QCOMPARE(order.serviceState, ServiceStateENUM::inProgress);
        QCOMPARE(order.items[0].quantity, 100);
        QCOMPARE(order.assets[0].mimeType, QStringLiteral("image/jpeg"));

        // The inner call removes items and the outer one sets assets to null. Absent and null
        // lists both decode to empty ones, whereas totals just below must be present.
        const auto bare = ServiceOrderResponseSchema::fromJson(
            with(with(serviceOrderJson(), "items", {}), "assets", "null"));
        QVERIFY(bare.items.isEmpty() && bare.assets.isEmpty());
        QCOMPARE(decodeFailure<ServiceOrderResponseSchema>(with(serviceOrderJson(), "totals", {})),
            QStringLiteral("totals: missing required value"));
        // An unrecognised priority keeps the order readable. Encoding the record again gives null,
        // so URGENT is lost on the way back.
        const auto odd = ServiceOrderResponseSchema::fromJson(
            with(serviceOrderJson(), "priority", "\"URGENT\""));
        QCOMPARE(odd.priority, PriorityENUM::swaggerGeneratedUnknown);
        QVERIFY(odd.toJson()[u"priority"].isNull());
        // A list may be absent, but an entry of the wrong type fails the whole order, with its
        // index in the path.
        QCOMPARE(
            decodeFailure<ServiceOrderResponseSchema>(with(serviceOrderJson(), "items", "[7]")),
            QStringLiteral("items[0]: expected an object, got a number"));

        QJsonObject list { { "items", QJsonArray { serviceOrderJson() } } };
        list.insert(u"paging", jsonValue(servicePaging));
        QCOMPARE(roundTrip<ServiceOrderListResponse>(list).items.size(), 1);
    }

    void serviceOrderBodies()
    {
        ServiceOrderSearchRequestSchema search;
        search.customerName = QStringLiteral("never sent by the client, but kept if set");
        // Resetting takes the value away again, so customerName must not show up in the body
        // below.
        search.customerName.reset();
        search.fromCreatedDate = DateTime::local(QDate(2024, 3, 5), QTime(23, 59));
        // 23:30 UTC on 15 December is 00:30 on 16 December in Oslo. The body must still say
        // 2024-12-15, so the date is taken from the value's own fields without converting it to
        // local time.
        search.toCreatedDate = DateTime::utc(QDate(2024, 12, 15), QTime(23, 30));
        // The dates are written without a time, unlike the notification search. Both lists appear
        // as empty arrays although nothing was assigned to them.
        QCOMPARE(requestBody(search).toText(),
            QByteArray(
                R"({"fromCreatedDate":"2024-03-05","toCreatedDate":"2024-12-15","priorities":[],"serviceStates":[]})"));
        search.priorities = QList<PriorityENUM> { PriorityENUM::highest, PriorityENUM::none };
        search.serviceStates = QList<ServiceStateENUM> { ServiceStateENUM::notStarted };
        QCOMPARE(requestBody(search)[u"priorities"].toText(), QByteArray(R"(["HIGHEST","NONE"])"));
        QCOMPARE(requestBody(search)[u"serviceStates"].toText(), QByteArray(R"(["NOT_STARTED"])"));

        ServiceOrderCreateRequestSchema create;
        create.priority = PriorityENUM::low;
        create.title = QStringLiteral("Sykkel");
        const Json encoded = create.toJson();
        // Unset times follow the same rule as other members: null in the full form, absent from
        // the body that is sent.
        QVERIFY(encoded[u"readyAtEstimate"].isNull() && encoded[u"readyAtNeeded"].isNull());
        QCOMPARE(
            requestBody(create).toText(), QByteArray(R"({"title":"Sykkel","priority":"LOW"})"));

        // Initialised by position: product, an unset member, warehouse, price, quantity, then two
        // unset members. A new member in the middle of the schema would shift these values.
        const ServiceOrderItemCreateRequestSchema item { QStringLiteral("p-1"), {},
            QStringLiteral("w"), 2000, 100, {}, {} };
        QCOMPARE(requestBody(item).toText(),
            QByteArray(R"({"productUid":"p-1","warehouseUid":"w","price":2000,"quantity":100})"));
        // An update names only what changes, so a quantity can be altered without touching the
        // price.
        ServiceOrderItemUpdateRequestSchema change;
        change.quantity = 200;
        QCOMPARE(requestBody(change).toText(), QByteArray(R"({"quantity":200})"));
        QCOMPARE(requestBody(ServiceOrderSalesOrderRequest { QStringLiteral("s"), {} }).toText(),
            QByteArray(R"({"sellerStoreUid":"s"})"));
    }

    void serviceEventsAndTypes()
    {
        // visibility is null and notifications is absent. Neither stops decoding: the first gives
        // the fallback, the second an empty list.
        const QJsonObject event
            = parseObject(R"({"serviceEventUid": "se-1", "serviceOrderUid": "so-1",
            "serviceStatusUid": "ss-2", "tenantUserUid": "u-1", "tenantUserDisplayName": "Ola",
            "note": "Ferdig", "visibility": null, "createdAt": "2024-03-05T10:00:00Z", "createdBy": "a",
            "lastModifiedAt": "2024-03-05T10:00:00Z", "lastModifiedBy": "a"})");
        const auto decoded = roundTrip<ServiceEventResponseSchema>(event);
        QVERIFY(decoded.notifications.isEmpty());
        QCOMPARE(decoded.visibility, VisibilityENUM::swaggerGeneratedUnknown);
        // Here with adds a key that the base event does not have, so it serves for inserting as
        // well as for replacing.
        const auto withMessages = roundTrip<ServiceEventResponseSchema>(with(event, "notifications",
            R"([{"notificationUid": "n-1", "type": "EMAIL", "state": "COMPLETE", "recipient": "a@b"}])"));
        QCOMPARE(withMessages.notifications[0].state, NotificationStateENUM::complete);
        // public is a C++ keyword, hence the underscore in the enumerator. Neither the wire text
        // nor the printed form contains it.
        QCOMPARE(visibilityENUMFromJson(QJsonValue("PUBLIC")), VisibilityENUM::public_);
        QCOMPARE(toText(VisibilityENUM::public_), QStringLiteral("VisibilityENUM.public"));

        ServiceEventCreateRequestSchema create;
        create.visibility = VisibilityENUM::internal;
        // The full text fixes every key of the record with its order. Unset members are null, but
        // notifications is a plain list and comes out as an empty array.
        QCOMPARE(create.toJson().toText(),
            QByteArray(
                R"({"serviceEventUid":null,"note":null,"serviceStatusUid":null,"visibility":"INTERNAL","notifications":[]})"));
        create.notifications
            = QList<MessageTypeENUM> { MessageTypeENUM::sms, MessageTypeENUM::email };
        QCOMPARE(requestBody(create)[u"notifications"].toText(), QByteArray(R"(["SMS","EMAIL"])"));

        const QJsonObject type = parseObject(R"({"serviceTypeUid": "st-1", "tenantUid": "t",
            "name": "Reparasjon", "deprecated": false, "serviceStatuses": [
            {"serviceStatusUid": "c", "serviceStatusName": "C", "position": 3, "state": "COMPLETE"},
            {"serviceStatusUid": "a", "serviceStatusName": "A", "position": 1.0, "state": "NOT_STARTED"},
            {"serviceStatusUid": "b", "serviceStatusName": "B", "position": 2, "state": "IN_PROGRESS"}]})");
        const auto decodedType = roundTrip<ServiceTypeResponseSchema>(type);
        // The statuses arrive with positions 3, 1, 2 and stay in that order. Decoding does not
        // sort them, so code that shows them in sequence has to order them by position itself.
        QCOMPARE(decodedType.serviceStatuses[0].position, 3);
        // Written as 1.0 in the answer, the position still decodes to the integer 1.
        QCOMPARE(decodedType.serviceStatuses[1].position, 1);
        QCOMPARE(decodedType.serviceStatuses[2].serviceStatusUid, QStringLiteral("b"));
        QVERIFY(ServiceTypeResponseSchema::fromJson(with(type, "serviceStatuses", {}))
                    .serviceStatuses.isEmpty());
        QJsonObject types { { "items", QJsonArray { type } } };
        QVERIFY(!decodeFailure<ServiceTypeListResponse>(types).isEmpty());
        types.insert(u"paging", jsonValue(servicePaging));
        QCOMPARE(roundTrip<ServiceTypeListResponse>(types).items.size(), 1);
        QJsonObject events { { "items", QJsonArray { event } } };
        events.insert(u"paging", jsonValue(servicePaging));
        QCOMPARE(roundTrip<ServiceEventListResponse>(events).items.size(), 1);
    }

    // Time and price are integers in these records. The create and update bodies hold much the
    // same members but in different orders, which matters because both are initialised by
    // position.
    void serviceHours()
    {
        const QJsonObject hours
            = parseObject(R"({"serviceHoursUid": "h-1", "serviceOrderUid": "so-1",
            "tenantUserUid": "u-1", "note": "", "serviceDate": "2024-03-05T09:00:00Z", "usedMinutes": 90.5,
            "billedMinutes": 60, "hourPrice": 90000, "totalPrice": 90000, "tenantUserDisplayName": "Ola",
            "createdAt": "2024-03-05T10:00:00Z", "createdBy": "a", "lastModifiedAt": "2024-03-05T10:00:00Z",
            "lastModifiedBy": "a", "hourlyRateUid": "hr-1", "salesOrderUid": ""})");
        // 90.5 minutes become 90, so a fraction of a minute is not counted.
        QCOMPARE(roundTrip<ServiceHoursResponseSchema>(hours).usedMinutes, 90);
        // The sample passes with an empty salesOrderUid, so only null or an absent key is refused.
        QCOMPARE(decodeFailure<ServiceHoursResponseSchema>(with(hours, "salesOrderUid", "null")),
            QStringLiteral("salesOrderUid: missing required value"));
        QVERIFY(
            ServiceHoursListResponse::fromJson(parseObject("{\"paging\": " + servicePaging + "}"))
                .items.isEmpty());

        const DateTime day = DateTime::utc(QDate(2024, 3, 5), QTime(9, 0));
        // hourlyRateUid is the second member here but the last one in the update record below. The
        // first member, serviceHoursUid, stays unset and therefore drops out of the body.
        const ServiceHoursCreateRequestSchema create { {}, QStringLiteral("hr-1"), day, 90, {},
            60 };
        QCOMPARE(create.toJson().toObject().keys(),
            (QList<QString> { "serviceHoursUid", "hourlyRateUid", "serviceDate", "usedMinutes",
                "note", "billedMinutes" }));
        // serviceDate carries the full UTC time, in contrast to the date-only fields of the
        // service order search.
        QCOMPARE(requestBody(create).toText(),
            QByteArray(
                R"({"hourlyRateUid":"hr-1","serviceDate":"2024-03-05T09:00:00.000Z","usedMinutes":90,"billedMinutes":60})"));
        const ServiceHoursUpdateRequestSchema update { day, 90, {}, 60, QStringLiteral("hr-1") };
        QCOMPARE(update.toJson().toObject().keys(),
            (QList<QString> {
                "serviceDate", "usedMinutes", "note", "billedMinutes", "hourlyRateUid" }));

        QJsonObject rates { { "items",
            QJsonArray { parseObject(R"({"hourlyRateUid": "hr-1", "name": "Verksted",
            "price": 90000, "createdAt": "2024-01-01T00:00:00Z", "createdBy": "a",
            "lastModifiedAt": "2024-01-01T00:00:00Z", "lastModifiedBy": "a"})") } } };
        rates.insert(u"paging", jsonValue(servicePaging));
        QCOMPARE(roundTrip<HourlyRateListResponse>(rates).items[0].price, 90000);
    }

    void rmaOrders()
    {
        const auto order = roundTrip<RMAOrderResponseSchema>(rmaOrderJson());
        // One of these was null in the answer and the other absent, and both end as empty
        // optionals.
        QVERIFY(!order.originalPurchaseNumber && !order.sentToSupplierAt);
        QCOMPARE(order.status, RMAOrderStatusResponseENUM::sentToSupplier);
        QCOMPARE(order.items[0].originalPurchaseNumber, QStringLiteral("PO-9"));
        // The text is not a date, yet it decodes and comes back unchanged when encoded. Such a
        // value can therefore be present without being a usable time, and having a value is no
        // proof that it was parsed.
        QCOMPARE(
            RMAOrderResponseSchema::fromJson(with(rmaOrderJson(), "sentToSupplierAt", "\"i går\""))
                .toJson()[u"sentToSupplierAt"]
                .toString(),
            QStringLiteral("i går"));
        QVERIFY(
            RMAOrderResponseSchema::fromJson(with(rmaOrderJson(), "items", {})).items.isEmpty());
        // Puts an item with a null purchase number into an otherwise valid order. The same null is
        // accepted one level up, so the requirement belongs to the item record alone.
        QJsonObject brokenItem = rmaOrderJson();
        brokenItem.insert(u"items",
            QJsonArray { with(rmaOrderJson().value(u"items").toArray()[0].toObject(),
                "originalPurchaseNumber", "null") });
        QCOMPARE(decodeFailure<RMAOrderResponseSchema>(brokenItem),
            QStringLiteral("items[0].originalPurchaseNumber: missing required value"));
        // new is a keyword in C++, so the enumerator ends in an underscore. Its printed form uses
        // a dollar sign, unlike public, which prints plainly.
        QCOMPARE(rMAOrderStatusResponseENUMFromJson(QJsonValue("NEW")),
            RMAOrderStatusResponseENUM::new_);
        QCOMPARE(toText(RMAOrderStatusResponseENUM::new_),
            QStringLiteral("RMAOrderStatusResponseENUM.$new"));

        RMAOrderUpdateRequestSchema update;
        update.reason = QStringLiteral("Defekt");
        QVERIFY(update.toJson()[u"status"].isNull());
        QCOMPARE(requestBody(update).toText(), QByteArray(R"({"reason":"Defekt"})"));
        // Requests use their own status enum, separate from the one in answers, so a decoded
        // status cannot be assigned here directly.
        update.status = RMAOrderStatusRequestENUM::sentToSupplier;
        QCOMPARE(requestBody(update)[u"status"].toString(), QStringLiteral("SENT_TO_SUPPLIER"));

        RMAOrderItemCreateRequestSchema item;
        item.requestedQuantity = 100;
        item.requestedUnitPrice = 800;
        item.productUid = QStringLiteral("p-1");
        const Json encoded = item.toJson();
        QCOMPARE(encoded[u"requestedQuantity"].toInteger(), 100);
        // The three keys must exist and be null. Checking contains first matters, because a lookup
        // alone might not tell an absent key from a null one.
        for (const char *key :
            { "rmaOrderItemUid", "originalPurchaseNumber", "supplierReferenceNumber" })
            QVERIFY(encoded.toObject().contains(QString::fromLatin1(key))
                && encoded[QString::fromLatin1(key)].isNull());
        RMAOrderItemUpdateRequestSchema change;
        change.requestedQuantity = 200;
        change.requestedUnitPrice = 700;
        QCOMPARE(requestBody(change).toText(),
            QByteArray(R"({"requestedQuantity":200,"requestedUnitPrice":700})"));
        // Positional again: store, supplier, three unset members, reason and one more unset
        // member, of which three keys reach the body.
        QCOMPARE(requestBody(RMAOrderCreateRequestSchema {
                                 "s", "sup-1", {}, {}, {}, QStringLiteral("Defekt"), {} })
                     .toText(),
            QByteArray(R"({"storeUid":"s","supplierUid":"sup-1","reason":"Defekt"})"));
    }

    // The order, product and delivery enums are declared with the sales and
    // catalogue records; their wire strings are fixed here.
    void sharedEnumTables()
    {
        // Two enums know the same text DELETE, each through its own table. Both are checked, since
        // a change to one table does not carry over to the other.
        QCOMPARE(allowedActionENUMFromJson(QJsonValue("DELETE")), AllowedActionENUM::delete_);
        QCOMPARE(
            allowedOrderActionENUMFromJson(QJsonValue("DELETE")), AllowedOrderActionENUM::delete_);
        QCOMPARE(allowedActionENUMFromJson(QJsonValue("NEGATIVE_PRICE")),
            AllowedActionENUM::negativePrice);
        QCOMPARE(allowedOrderActionENUMFromJson(QJsonValue("LOYALTY_POINTS")),
            AllowedOrderActionENUM::loyaltyPoints);
        QCOMPARE(
            allowSaleENUMFromJson(QJsonValue("NOT_BEFORE_DATE")), AllowSaleENUM::notBeforeDate);
        QCOMPARE(allowDeliveryENUMFromJson(QJsonValue("NOT_BEFORE_DATE")),
            AllowDeliveryENUM::notBeforeDate);
        QCOMPARE(
            propertyTypeENUMFromJson(QJsonValue("MULTISELECT")), PropertyTypeENUM::multiselect);
        // The wire text is the short name HTML and not the MIME type that the enum's name
        // suggests, so text/html ends in the fallback.
        QCOMPARE(templateMimeTypeFromJson(QJsonValue("text/html")),
            TemplateMimeType::swaggerGeneratedUnknown);
        QCOMPARE(templateMimeTypeFromJson(QJsonValue("HTML")), TemplateMimeType::html);
        QCOMPARE(severityENUMFromJson(QJsonValue("WARNING")), SeverityENUM::warning);
        QCOMPARE(externalSystemCodeENUMFromJson(QJsonValue("ORDER_IMPORT")),
            ExternalSystemCodeENUM::orderImport);
        QCOMPARE(toText(AllowedActionENUM::quantitySold),
            QStringLiteral("AllowedActionENUM.quantitySold"));
        // Fixes the size of the table, so adding or removing an action fails here until the number
        // is updated. The cast turns the unsigned size into an int, as QCOMPARE wants both sides
        // to have the same type.
        QCOMPARE(int(std::size(EnumTable<AllowedActionENUM>::members)), 19);
    }
};

// The registration stands outside the class, and the moc include after it supplies the meta-object
// code that Q_OBJECT declares.
ZADU_TEST(TestPartiesService)
#include "test_parties_service.moc"
