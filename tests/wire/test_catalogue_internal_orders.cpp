// Purchase requests in their two views, and internal purchase orders between
// stores with their line requests.

#include "test_catalogue_support.h"
#include "test_registry.h"
#include "time_zone.h"
#include "wire/catalogue/internal_purchase_order_schemas.h"
#include "wire/catalogue/purchase_request_schemas.h"

using namespace wire;
using namespace cataloguetest;

namespace {

// A product seen with the orders that ask for it. Its order lines have four keys, without product
// or supplier, since the outer record names those. The line's note is an empty string, which is a
// present value and not a missing one.
QJsonObject requestedProduct()
{
    return parseObject(R"({"productUid": "prod-42", "sku": "LAN-42", "productName": "Lantern",
        "totalQuantityOrdered": 300, "oldestOrderCreatedAt": "2025-01-20T10:00:00.000Z",
        "suppliers": [{"supplierUid": "sup-1", "name": "Lys AS"}],
        "orders": [{"orderUid": "o-1", "orderNumber": "10042", "orderState": "PARKED",
            "settleState": "NOT_STARTED", "customerDisplayName": "Anna", "storeUid": "store-1",
            "storeName": "Bergen", "items": [{"orderItemUid": "oi-1", "sortOrder": 1,
                "quantityOrdered": 300, "note": ""}],
            "createdAt": "2025-01-20T10:00:00.000Z"}]})");
}

// The same order seen on its own. Its lines must name the product and suppliers themselves, so
// they have eight keys where the product view has four.
QJsonObject requestingOrder()
{
    return parseObject(R"({"orderUid": "o-1", "orderNumber": "10042", "orderState": "CONFIRMED",
        "settleState": "COMPLETE", "customerDisplayName": "Anna", "storeUid": "store-1",
        "storeName": "Bergen", "items": [{"orderItemUid": "oi-1", "sortOrder": 1,
            "quantityOrdered": 300, "note": "Gift", "sku": "LAN-42", "productName": "Lantern",
            "productUid": "prod-42", "suppliers": [{"supplierUid": "sup-1", "name": "Lys AS"}]}],
        "createdAt": "2025-01-20T10:00:00.000Z"})");
}

// Wraps one record in a list answer whose paging matches it, so that tests can then remove or
// damage single parts. The local variable hides the function's name inside the body.
QJsonObject page(const QJsonObject &item)
{
    QJsonObject page
        = parseObject(R"({"paging": {"pageNumber": 1, "pageSize": 20, "totalCount": 1}})");
    page.insert("items", QJsonArray { item });
    return page;
}

} // namespace

// The tests start from the valid JSON above, change one place with the helper with(), and compare
// the decoding error or the JSON written back. Paths given to with() use dots (orders.0.items),
// while error messages use brackets (orders[0].items).
class TestCataloguePurchaseRequests : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Fixes the local time zone for the class, so results do not depend on the machine that runs
    // it.
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void recordsWriteWhatTheyRead()
    {
        const auto product = PurchaseRequestProductSchema::fromJson(requestedProduct());
        // Reading and writing again must lose nothing: a key the record failed to read or write
        // would make the two sides differ.
        QVERIFY(product.toJson() == asJson(requestedProduct()));
        QCOMPARE(product.orders[0].orderState, OrderOrderStateENUM::parked);
        QCOMPARE(product.orders[0].settleState, OrderSettleStateENUM::notStarted);
        // toText() gives JSON text, so the quotes belong to the expected value. The enum is
        // written back in its wire spelling, not its C++ name.
        QCOMPARE(product.orders[0].toJson()[u"settleState"].toText(), R"("NOT_STARTED")");
        const auto order = PurchaseRequestOrderGroupSchema::fromJson(requestingOrder());
        QVERIFY(order.toJson() == asJson(requestingOrder()));
        // QJsonObject keeps its keys sorted and cannot pass an order on. The order checked here is
        // the one the record itself writes.
        QCOMPARE(keysOf(order.toJson()[u"items"].toArray().front()),
            (QList<QString> { "orderItemUid", "sortOrder", "quantityOrdered", "note", "sku",
                "productName", "productUid", "suppliers" }));
        QVERIFY(roundTrips(product) && roundTrips(order));
    }

    void readingRules_data()
    {
        // An empty value removes the key, which is different from the JSON text null. An empty
        // error means that decoding succeeds, and an empty written text skips the comparison of
        // the output.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("written");
        // Lists are lenient: one that is absent or null reads as empty and is written as [], not
        // as null.
        QTest::newRow("no suppliers") << "suppliers" << QByteArray() << "" << QByteArray("[]");
        QTest::newRow("no orders") << "orders" << QByteArray("null") << "" << QByteArray("[]");
        // A fraction in an integer field is cut off and not rejected: 250.7 becomes 250.
        QTest::newRow("total truncated")
            << "totalQuantityOrdered" << QByteArray("250.7") << "" << QByteArray("250");
        QTest::newRow("oldest order in another form")
            << "oldestOrderCreatedAt" << QByteArray(R"("20.01.2025")")
            << "oldestOrderCreatedAt: not an ISO-8601 date-time" << QByteArray();
        // Enum texts are matched by case. An unknown text is no error; the checks for it are in
        // the test body, because the path is nested.
        QTest::newRow("state lower case")
            << "orders.0.orderState" << QByteArray(R"("parked")") << "" << QByteArray();
        // The note may be empty, as in the sample, but it may not be left out.
        QTest::newRow("line without note")
            << "orders.0.items.0.note" << QByteArray()
            << "orders[0].items[0].note: missing required value" << QByteArray();
        QTest::newRow("line note a number")
            << "orders.0.items.0.note" << QByteArray("1")
            << "orders[0].items[0].note: expected a string, got a number" << QByteArray();
        // A list is lenient about being absent, not about its elements: a wrong one fails the
        // whole record and is named by its index.
        QTest::newRow("order element not an object")
            << "orders" << QByteArray("[1]") << "orders[0]: expected an object, got a number"
            << QByteArray();
    }
    // Runs in two stages. The error text is compared for each row, and rows that expect a failure
    // stop there, as they have no record to look at. The others are decoded again and their output
    // checked.
    void readingRules()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        QFETCH(QByteArray, written);
        const QJsonObject object = with(requestedProduct(), path, value);
        QCOMPARE(decodeFailure<PurchaseRequestProductSchema>(object), error);
        if (!error.isEmpty())
            return;
        const auto product = PurchaseRequestProductSchema::fromJson(object);
        // The path is used as a plain key of the top object here, so rows with a nested path leave
        // this text empty.
        if (!written.isEmpty())
            QCOMPARE(product.toJson()[path].toText(), written);
        // The unknown state is kept as the fallback value in memory and printed as null, so the
        // original text "parked" is not preserved.
        if (path == u"orders.0.orderState") {
            QCOMPARE(product.orders[0].orderState, OrderOrderStateENUM::swaggerGeneratedUnknown);
            QVERIFY(product.toJson()[u"orders"].toArray().front()[u"orderState"].isNull());
        }
    }

    void listAnswers()
    {
        QCOMPARE(PurchaseRequestListResponse::fromJson(page(requestedProduct())).items.size(), 1);
        // An answer without items is an empty list, not an error.
        QVERIFY(PurchaseRequestListResponse::fromJson(with(page(requestedProduct()), "items", ""))
                    .items.isEmpty());
        // Both parts are removed. The absent items are tolerated, so the error that remains is the
        // one for paging, which is required.
        QCOMPARE(decodeFailure<PurchaseRequestListResponse>(
                     with(with(page(requestedProduct()), "items", ""), "paging", "")),
            QStringLiteral("paging: missing required value"));
        // Errors deep inside a record keep the full path from the answer's root, with items[0] in
        // front of the path that the record alone would report.
        QCOMPARE(decodeFailure<PurchaseRequestListResponse>(
                     with(page(requestedProduct()), "items.0.orders.0.items.0.note", "")),
            QStringLiteral("items[0].orders[0].items[0].note: missing required value"));
        // The product is required on lines of the order view; lines of the product view decode
        // without it.
        QCOMPARE(decodeFailure<PurchaseRequestOrdersListResponse>(
                     with(page(requestingOrder()), "items.0.items.0.productUid", "")),
            QStringLiteral("items[0].items[0].productUid: missing required value"));
    }

    // The two views hold orders with the same keys, yet are other records.
    void viewsAreTypesOfTheirOwn()
    {
        QJsonObject order = requestingOrder();
        // The lines are what differs between the views. With an empty list the same object is
        // valid for both, and any difference left comes from the types.
        order.insert("items", QJsonArray {});
        const auto byProduct = PurchaseRequestOrderSchema::fromJson(order);
        const auto byOrder = PurchaseRequestOrderGroupSchema::fromJson(order);
        // Equal output with different hashes shows that the record type itself takes part in the
        // hash, not just the field values.
        QCOMPARE(byProduct.toJson(), byOrder.toJson());
        QVERIFY(qHash(byProduct) != qHash(byOrder));
    }

    void filterBody()
    {
        PurchaseRequestRequest filter;
        filter.organizationUids = QList<QString> { QStringLiteral("org-1") };
        filter.storeUids = QList<QString> { QStringLiteral("store-1") };
        // A list that is set but empty is sent as [], so the backend can tell it from a filter
        // left out.
        filter.supplierUids = QList<QString> {};
        filter.orderStates = QList<OrderOrderStateENUM> { OrderOrderStateENUM::parked,
            OrderOrderStateENUM::confirmed, OrderOrderStateENUM::complete };
        QCOMPARE(sent(requestBody(filter)),
            R"({"organizationUids":["org-1"],"storeUids":["store-1"],"supplierUids":[],)"
            R"("orderStates":["PARKED","CONFIRMED","COMPLETE"]})");

        PurchaseRequestRequest empty;
        // Assignment runs from right to left and copies, so each of the three fields holds its own
        // empty list.
        empty.organizationUids = empty.storeUids = empty.supplierUids = QList<QString> {};
        empty.orderStates = QList<OrderOrderStateENUM> {};
        QCOMPARE(sent(requestBody(empty)),
            R"({"organizationUids":[],"storeUids":[],"supplierUids":[],"orderStates":[]})");
        // Three valid states come before it, yet the one fallback value makes the whole body fail.
        // Nothing is sent with the unknown state dropped or replaced by null.
        filter.orderStates->append(OrderOrderStateENUM::swaggerGeneratedUnknown);
        QVERIFY_THROWS_EXCEPTION(EncodeError, requestBody(filter));
    }
};

// Covers both directions: order answers are read leniently, with unknown statuses kept, while the
// create, update, send and receive bodies must contain exactly the fields that were set.
class TestCatalogueInternalOrders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void orderWritesItsFixtureBack()
    {
        // The helper covers the whole document; the checks after it make sure that chosen values
        // reached the right fields, which a round trip alone does not show.
        checkFixtureRoundTrip<InternalPurchaseOrderResponseSchema>("internal_purchase_order.json");
        const auto order = InternalPurchaseOrderResponseSchema::fromJson(
            fixture("internal_purchase_order.json"));
        QCOMPARE(order.status, InternalPurchaseOrderStatusENUM::inTransit);
        QCOMPARE(order.allowedStatuses,
            (QList<InternalPurchaseOrderStatusENUM> { InternalPurchaseOrderStatusENUM::arrived,
                InternalPurchaseOrderStatusENUM::cancelled }));
        // This order is in transit, so the receiving fields hold no value rather than an empty
        // date or name.
        QVERIFY(!order.receivedAt && !order.receivedBy);
        QCOMPARE(order.items[0].product.coverImage.thumbnailUrl,
            QStringLiteral("cdn.invalid/m-1-t.jpg"));
        QCOMPARE(order.items[0].product.serialNoRequired, SerialNoRequiredENUM::no);
    }

    void readingRules_data()
    {
        // The columns work as in the purchase request table: an empty value removes the key, an
        // empty error expects success, and an empty written text leaves the output to the checks
        // by path.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("no lines") << "items" << QByteArray() << "" << QByteArray("[]");
        QTest::newRow("no allowed statuses")
            << "allowedStatuses" << QByteArray() << "" << QByteArray("[]");
        // This row and the next differ in case only. NEW survives the round trip, new becomes the
        // fallback and is written as null.
        QTest::newRow("new") << "status" << QByteArray(R"("NEW")") << "" << QByteArray(R"("NEW")");
        QTest::newRow("new in lower case")
            << "status" << QByteArray(R"("new")") << "" << QByteArray("null");
        // Shipping details are optional: absent ones read as no value and are written as null, so
        // the key itself stays in the output.
        QTest::newRow("not shipped") << "shippedAt" << QByteArray() << "" << QByteArray("null");
        QTest::newRow("shipper unknown") << "shippedBy" << QByteArray() << "" << QByteArray("null");
        QTest::newRow("no tracking number")
            << "trackingNumber" << QByteArray() << "" << QByteArray("null");
        // Optional does not mean untyped. A value that is present must have the right type, and a
        // number is not turned into text.
        QTest::newRow("tracking number a number")
            << "trackingNumber" << QByteArray("7")
            << "trackingNumber: expected a string, got a number" << QByteArray();
        // Unlike the tracking number, the note is required.
        QTest::newRow("no note") << "note" << QByteArray() << "note: missing required value"
                                 << QByteArray();
        QTest::newRow("allowed statuses not a list")
            << "allowedStatuses" << QByteArray(R"("NEW")")
            << "allowedStatuses: expected an array, got a string" << QByteArray();
        QTest::newRow("line without cost")
            << "items.0.costPrice" << QByteArray() << "items[0].costPrice: missing required value"
            << QByteArray();
        QTest::newRow("line without target warehouse")
            << "items.0.receiveToWarehouseUid" << QByteArray()
            << "items[0].receiveToWarehouseUid: missing required value" << QByteArray();
        // The error names index 1, the second element: null is not accepted inside a list of
        // strings, although the whole list may be absent, as the next row shows.
        QTest::newRow("line serial numbers with null")
            << "items.0.serialnumbers" << QByteArray(R"(["A1", null])")
            << "items[0].serialnumbers[1]: expected a string, got null" << QByteArray();
        QTest::newRow("line without serial numbers")
            << "items.0.serialnumbers" << QByteArray() << "" << QByteArray();
        // 150.7 is cut to 150, which the test body checks on the field because the path is nested.
        QTest::newRow("line sent quantity truncated")
            << "items.0.quantitySent" << QByteArray("150.7") << "" << QByteArray();
        QTest::newRow("product without cover image")
            << "items.0.product.coverImage" << QByteArray()
            << "items[0].product.coverImage: missing required value" << QByteArray();
        // An unknown serial number rule does not reject the order; it reads as the fallback value.
        QTest::newRow("product serial rule unknown")
            << "items.0.product.serialNoRequired" << QByteArray(R"("ALWAYS")") << ""
            << QByteArray();
    }
    void readingRules()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        QFETCH(QByteArray, written);
        // The fixture is loaded anew for each row, so one row's change cannot reach the next.
        const QJsonObject object = with(fixture("internal_purchase_order.json"), path, value);
        QCOMPARE(decodeFailure<InternalPurchaseOrderResponseSchema>(object), error);
        if (!error.isEmpty())
            return;
        const auto order = InternalPurchaseOrderResponseSchema::fromJson(object);
        const Json json = order.toJson();
        if (!written.isEmpty())
            QCOMPARE(json[path].toText(), written);
        // The nested rows without a written text are checked here on the decoded fields
        // themselves.
        if (path == u"items.0.serialnumbers")
            QVERIFY(order.items[0].serialnumbers.isEmpty());
        if (path == u"items.0.quantitySent")
            QCOMPARE(order.items[0].quantitySent, qint64(150));
        if (path == u"items.0.product.serialNoRequired")
            QCOMPARE(order.items[0].product.serialNoRequired,
                SerialNoRequiredENUM::swaggerGeneratedUnknown);
    }

    // Allowed statuses keep their length; an unknown one is kept as the
    // fallback, which an answer prints as null but no request may send.
    void allowedStatusesKeepUnknownOnes()
    {
        // Two different kinds of unknown: RECEIVED is a text outside the enum and 3 is not a text
        // at all. Both become the fallback in their own position, so three elements stay three.
        const auto order = InternalPurchaseOrderResponseSchema::fromJson(
            with(fixture("internal_purchase_order.json"), "allowedStatuses",
                R"(["NEW", "RECEIVED", 3])"));
        QCOMPARE(order.allowedStatuses,
            (QList<InternalPurchaseOrderStatusENUM> { InternalPurchaseOrderStatusENUM::new_,
                InternalPurchaseOrderStatusENUM::swaggerGeneratedUnknown,
                InternalPurchaseOrderStatusENUM::swaggerGeneratedUnknown }));
        QCOMPARE(order.toJson()[u"allowedStatuses"].toText(), R"(["NEW",null,null])");
        // Strict encoding is what refuses the fallback. Elements 1 and 2 both hold it, and the
        // reported path names the first of them. QFAIL is reached only if nothing was thrown.
        try {
            order.toJson(EncodeMode::Strict);
            QFAIL("the fallback has no wire text");
        } catch (const EncodeError &e) {
            QCOMPARE(e.path(), QStringLiteral("allowedStatuses[1]"));
        }
        // A null in place of the list gives an empty list, as an absent key does.
        QCOMPARE(internalPurchaseOrderStatusENUMListFromJson(QJsonValue(QJsonValue::Null)),
            QList<InternalPurchaseOrderStatusENUM> {});
        // The C++ name ends in an underscore because new is a keyword. This text is for display
        // and differs from the wire text NEW.
        QCOMPARE(toText(InternalPurchaseOrderStatusENUM::new_),
            QStringLiteral("InternalPurchaseOrderStatusENUM.$new"));
    }

    void listAnswer()
    {
        // The list answer is built around the full fixture, so reading the order number also shows
        // that a whole order decodes inside a page.
        QJsonObject answer = page(fixture("internal_purchase_order.json"));
        QCOMPARE(InternalPurchaseOrderListResponse::fromJson(answer)
                     .items[0]
                     .internalPurchaseOrderNumber,
            QStringLiteral("I-77"));
        QVERIFY(
            InternalPurchaseOrderListResponse::fromJson(with(answer, "items", "")).items.isEmpty());
        QCOMPARE(decodeFailure<InternalPurchaseOrderListResponse>(with(answer, "paging", "")),
            QStringLiteral("paging: missing required value"));
    }

    // Compares two outputs of the same records. toString() lists each key and shows unset ones as
    // null; requestBody() leaves unset keys out, so the backend does not take them for values to
    // clear.
    void requestBodies()
    {
        InternalPurchaseOrderCreateSchema create;
        create.sendingStoreUid = QStringLiteral("store-1");
        create.receivingStoreUid = QStringLiteral("store-2");
        create.creatingStoreUid = QStringLiteral("store-2");
        create.status = QStringLiteral("NEW"); // never sent
        // The status shows as null even though it was set above: the field is ignored in this
        // output as well as in the body.
        QCOMPARE(create.toString(),
            QStringLiteral(
                R"({"sendingStoreUid":"store-1","receivingStoreUid":"store-2",)"
                R"("internalPurchaseOrderUid":null,"items":null,"note":null,"status":null,)"
                R"("creatingStoreUid":"store-2","autoOrderProposal":null})"));
        QCOMPARE(sent(requestBody(create)),
            R"({"sendingStoreUid":"store-1","receivingStoreUid":"store-2","creatingStoreUid":"store-2"})");

        InternalPurchaseOrderUpdateSchema note;
        note.note = QStringLiteral("Weekly");
        QCOMPARE(note.toString(),
            QStringLiteral(R"({"note":"Weekly","status":null,"trackingNumber":null})"));
        // A status and a tracking number can travel together. The note was not set on this record,
        // so it is left out and the body does not touch it.
        InternalPurchaseOrderUpdateSchema ship;
        ship.status = InternalPurchaseOrderStatusENUM::inTransit;
        ship.trackingNumber = QStringLiteral("TRK-1");
        QCOMPARE(sent(requestBody(ship)), R"({"status":"IN_TRANSIT","trackingNumber":"TRK-1"})");

        // The cost price was not set, yet the body sends 0: on a new line it is a plain number
        // that starts at zero, not an optional one.
        InternalPurchaseOrderItemCreateSchema line;
        line.quantityOrdered = 300;
        line.productUid = QStringLiteral("prod-42");
        QCOMPARE(sent(requestBody(line)),
            R"({"quantityOrdered":300,"costPrice":0,"productUid":"prod-42"})");

        // For a changed line the cost price is optional, so an unset one is null here where the
        // new line had 0. Setting just the quantity thus leaves the price alone.
        InternalPurchaseOrderItemUpdateSchema change;
        change.quantityOrdered = 400;
        QCOMPARE(change.toString(),
            QStringLiteral(
                R"({"productUid":null,"quantityOrdered":400,"serialnumbers":null,"costPrice":null})"));

        InternalPurchaseOrderItemSendSchema send;
        send.quantitySent = 200;
        // The serial numbers keep the order in which they were given.
        send.serialnumbers = QList<QString> { QStringLiteral("SN-1"), QStringLiteral("SN-2") };
        send.shipFromWarehouseUid = QStringLiteral("wh-1");
        QCOMPARE(sent(requestBody(send)),
            R"({"quantitySent":200,"serialnumbers":["SN-1","SN-2"],"shipFromWarehouseUid":"wh-1"})");

        InternalPurchaseOrderItemReceiveSchema receive;
        receive.quantityReceived = 200;
        // The target warehouse is optional when receiving: the body is first checked without it,
        // then the same record is printed with it.
        QCOMPARE(sent(requestBody(receive)), R"({"quantityReceived":200})");
        receive.receiveToWarehouseUid = QStringLiteral("wh-9");
        QCOMPARE(receive.toString(),
            QStringLiteral(R"({"quantityReceived":200,"receiveToWarehouseUid":"wh-9"})"));
    }
};

ZADU_TEST(TestCataloguePurchaseRequests)
ZADU_TEST(TestCatalogueInternalOrders)
#include "test_catalogue_internal_orders.moc"
