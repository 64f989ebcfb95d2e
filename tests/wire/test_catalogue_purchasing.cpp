// Suppliers, purchase orders with their lines and receipt lines, and goods
// receipts, with the requests that create and change them.

#include "test_catalogue_support.h"
#include "test_registry.h"
#include "time_zone.h"
#include "wire/catalogue/receivement_schemas.h"
#include "wire/catalogue/supplier_schemas.h"

using namespace wire;
using namespace cataloguetest;

namespace {

// A supplier with a value for each key the tests look at. QJsonObject keeps its keys sorted, so
// the order typed here is lost and cannot explain the order in which a schema writes them. The
// numbers are whole because fractions are cut on reading, which would break the comparison of
// written with read.
QJsonObject supplier()
{
    return parseObject(R"({"address": "Kaien 2", "city": "Ålesund", "contactEmail": "",
        "contactName": "Per", "countryCode": "NO", "createdAt": "2024-01-01T00:00:00.000Z",
        "email": "order@lys.invalid", "externalId": "S-1",
        "lastModifiedAt": "2024-06-01T00:00:00.000Z", "name": "Lys AS", "phone": "+4770000000",
        "postalCode": "6002", "supplierUid": "sup-1", "vatNumber": "NO123", "active": true,
        "bankInfo": {"accountNumber": "1234.56.78901", "bankName": "Kystbanken",
            "iban": "NO9386011117947", "swift": "KYSTNOKK"},
        "fixedDiscountRate": 250, "currency": "NOK", "freightPercentage": 3})");
}

// Wraps one object as the only item of a list answer, so supplier, offer, order and receipt lists
// can share the same paging block. Tests that need a broken page start from this one and change a
// single path.
QJsonObject purchasingPage(const QJsonObject &item)
{
    QJsonObject page
        = parseObject(R"({"paging": {"pageNumber": 1, "pageSize": 20, "totalCount": 1}})");
    page.insert("items", QJsonArray { item });
    return page;
}

// Takes the first line out of the receipt fixture, so that fixture must keep at least one line:
// first() may not be called on an empty array.
QJsonObject receiptLine()
{
    return fixture("receivement.json").value(u"items").toArray().first().toObject();
}

} // namespace

// Supplier records, the offers that link a product to a supplier, and the bodies that create and
// update them. Qt Test runs the slots in the order they are declared, and pairs a slot ending in
// _data with the one of the same name.
class TestCatalogueSuppliers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once, before the first test of the class. Dates without a zone take their
    // meaning from the local one, so results would otherwise depend on the machine. Each class
    // pins the zone itself and so does not lean on another having run first.
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void supplierWritesWhatItReads()
    {
        const auto read = SupplierResponseSchema::fromJson(supplier());
        const Json written = read.toJson();
        // Comparing the whole object shows that no value was dropped or altered, the empty
        // "contactEmail" included.
        QVERIFY(written == asJson(supplier()));
        // The lists are compared position by position, so moving a key fails as surely as losing
        // one. The order belongs to the schema: "active" comes after "vatNumber" here, although
        // the sorted input has it first.
        QCOMPARE(keysOf(written),
            (QList<QString> { "address", "city", "contactEmail", "contactName", "countryCode",
                "createdAt", "email", "externalId", "lastModifiedAt", "name", "phone", "postalCode",
                "supplierUid", "vatNumber", "active", "bankInfo", "fixedDiscountRate", "currency",
                "freightPercentage" }));
        QCOMPARE(keysOf(written[u"bankInfo"]),
            (QList<QString> { "accountNumber", "bankName", "iban", "swift" }));
        QVERIFY(roundTrips(read));

        // Only a value inside the nested bank object changes. Equality and hash of the supplier
        // must both take it in, or two suppliers with different bank details would pass for the
        // same.
        const auto otherBank = SupplierResponseSchema::fromJson(
            with(supplier(), "bankInfo.swift", R"("OTHERNOKK")"));
        QVERIFY(!(otherBank == read));
        QVERIFY(qHash(otherBank) != qHash(read));
    }

    // Each row changes one thing in a valid supplier. "path" is dotted, "value" is raw JSON text,
    // and an empty value stands for a missing key. An empty "error" means that reading succeeds,
    // and "written" is then the text expected back.
    void readingRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("written");
        // A fraction is cut off, not rounded: 12.9 gives 12, where rounding would give 13.
        QTest::newRow("discount truncated")
            << "fixedDiscountRate" << QByteArray("12.9") << "" << QByteArray("12");
        // The cut goes towards zero. Rounding down would turn -12.9 into -13, which the positive
        // row alone could not tell apart.
        QTest::newRow("negative discount truncated")
            << "fixedDiscountRate" << QByteArray("-12.9") << "" << QByteArray("-12");
        // For a required value null counts the same as a missing key, and both give the same
        // message.
        QTest::newRow("freight null")
            << "freightPercentage" << QByteArray("null")
            << "freightPercentage: missing required value" << QByteArray();
        QTest::newRow("active null")
            << "active" << QByteArray("null") << "active: missing required value" << QByteArray();
        QTest::newRow("no contact name") << "contactName" << QByteArray()
                                         << "contactName: missing required value" << QByteArray();
        // An empty text is a value, so it satisfies a required key and is written back as "" and
        // not as null.
        QTest::newRow("empty contact name")
            << "contactName" << QByteArray(R"("")") << "" << QByteArray(R"("")");
        QTest::newRow("no bank details")
            << "bankInfo" << QByteArray() << "bankInfo: missing required value" << QByteArray();
        QTest::newRow("bank details null") << "bankInfo" << QByteArray("null")
                                           << "bankInfo: missing required value" << QByteArray();
        // A value of the wrong JSON type gets its own message, distinct from the one for a missing
        // value, and the message names both the expected and the found type.
        QTest::newRow("bank details as text")
            << "bankInfo" << QByteArray(R"("NO93")") << "bankInfo: expected an object, got a string"
            << QByteArray();
        // The error carries the path down to the key inside the nested object, not just
        // "bankInfo".
        QTest::newRow("bank without iban")
            << "bankInfo.iban" << QByteArray() << "bankInfo.iban: missing required value"
            << QByteArray();
    }
    void readingRules()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        QFETCH(QByteArray, written);
        const QJsonObject object = with(supplier(), path, value);
        // QCOMPARE leaves the function when it fails, so an unexpected reading error is reported
        // here and never reaches the second decode below. The rows that succeed all name a
        // top-level key, which is why the path can index the written object directly.
        QCOMPARE(decodeFailure<SupplierResponseSchema>(object), error);
        if (error.isEmpty())
            QCOMPARE(SupplierResponseSchema::fromJson(object).toJson()[path].toText(), written);
    }

    void listAnswers()
    {
        QCOMPARE(SupplierListResponse::fromJson(purchasingPage(supplier())).items[0].name,
            QStringLiteral("Lys AS"));
        // In a list answer null items read as an empty list and are written as [], while a missing
        // "paging" is an error.
        const auto empty
            = SupplierListResponse::fromJson(with(purchasingPage(supplier()), "items", "null"));
        QCOMPARE(empty.toJson()[u"items"].toText(), "[]");
        QCOMPARE(
            decodeFailure<SupplierListResponse>(with(purchasingPage(supplier()), "paging", "")),
            QStringLiteral("paging: missing required value"));

        // The price has a fraction on purpose: 21000.6 must come out as 21000, where rounding
        // would give 21001.
        const QJsonObject offer = parseObject(R"({"createdAt": "2024-01-01T00:00:00.000Z",
            "lastModifiedAt": "2024-01-01T00:00:00.000Z", "productUid": "prod-42",
            "supplierUid": "sup-1", "purchasePrice": 21000.6, "supplierProductUid": "sp-1",
            "supplierSku": "LY-9"})");
        const auto offers = SupplierProductListResponse::fromJson(purchasingPage(offer));
        QCOMPARE(offers.items[0].purchasePrice, qint64(21000));
        // The helper addresses list entries as "items.0", while error messages write the same
        // place as "items[0]".
        QCOMPARE(decodeFailure<SupplierProductListResponse>(
                     with(purchasingPage(offer), "items.0.supplierSku", "")),
            QStringLiteral("items[0].supplierSku: missing required value"));
    }

    void requestBodies()
    {
        SupplierCreateRequestSchema create;
        create.name = QStringLiteral("Lys AS");
        create.countryCode = QStringLiteral("NO");
        create.bankInfo = BankInfoResponseSchema {}; // never sent, whatever it holds
        const Json created = create.toJson();
        // toJson() lists the keys that have no value too, so the first one is "supplierUid"
        // although it was never set.
        QCOMPARE(keysOf(created).first(), QStringLiteral("supplierUid"));
        // Every key is written, null unless set; "bankInfo" is null although set.
        for (const auto &member : created.toObject())
            QCOMPARE(member.value.isNull(), member.key != u"name" && member.key != u"countryCode");
        // The body sent leaves out the keys that are null. Those left follow the schema's order
        // and not the order of assignment: "name" was set first but comes second.
        QCOMPARE(sent(requestBody(create)), R"({"countryCode":"NO","name":"Lys AS"})");

        SupplierUpdateRequestSchema update;
        update.name = QStringLiteral("Lys AS");
        update.fixedDiscountRate = 300;
        // Zero is a set value, different from unset. It has to survive into the body below, or a
        // supplier's freight percentage could never be put back to 0.
        update.freightPercentage = 0;
        QCOMPARE(keysOf(update.toJson()),
            (QList<QString> { "address", "city", "contactEmail", "contactName", "countryCode",
                "email", "externalId", "name", "phone", "postalCode", "vatNumber", "active",
                "bankInfo", "fixedDiscountRate", "currency", "freightPercentage" }));
        QCOMPARE(sent(requestBody(update)),
            R"({"name":"Lys AS","fixedDiscountRate":300,"freightPercentage":0})");

        SupplierProductUpdateRequestSchema price;
        price.purchasePrice = 19900;
        // toString() keeps the unset key as null, whereas the sent body drops it. Setting the SKU
        // afterwards makes both keys appear in the body.
        QCOMPARE(price.toString(), QStringLiteral(R"({"purchasePrice":19900,"supplierSku":null})"));
        price.supplierSku = QStringLiteral("LY-10");
        QCOMPARE(sent(requestBody(price)), R"({"purchasePrice":19900,"supplierSku":"LY-10"})");
    }
};

// Purchase orders as they are read, with lines, reservations, links and receipt lines nested in
// them, followed by the bodies that create, update, mail and search for them.
class TestCataloguePurchaseOrders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void purchaseOrderWritesItsFixtureBack()
    {
        checkFixtureRoundTrip<PurchaseOrderResponseSchema>("purchase_order.json");
        const auto order = PurchaseOrderResponseSchema::fromJson(fixture("purchase_order.json"));
        const auto &line = order.items[0];
        // The delivery date is compared with a day in the local zone, so this check relies on the
        // zone pinned in initTestCase().
        QCOMPARE(line.expectedDeliveryDate, DateTime::local(QDate(2025, 2, 14)));
        QCOMPARE(line.productSerialNoRequired, SerialNoRequiredENUM::onReceive);
        QCOMPARE(line.reservations[0].reservationType, SalesReservationTypeENUM::purchaseorder);
        // A receipt line inside an order carries two states: "receivementStatus" is read into an
        // enum, while "status" stays plain text and keeps its spelling.
        QCOMPARE(line.receivementItems[0].receivementStatus, ReceivementStatusENUM::confirmed);
        QCOMPARE(line.receivementItems[0].status, QStringLiteral("RECEIVED"));
        QCOMPARE(line.purchaseOrderItemLinks[0].type, PurchaseOrderLinkTypeResponseENUM::package);
        // A date before the year 1000 means none; the record keeps it as read.
        QCOMPARE(order.reserveAfter->date(), QDate(1, 1, 1));
        // Three keys are enough to show that the two that belong to the order come before the ones
        // shared with an ordinary receipt line.
        QCOMPARE(
            keysOf(
                order.toJson()[u"items"].toArray().front()[u"receivementItems"].toArray().front())
                .mid(0, 3),
            (QList<QString> { "receivementUid", "receivementStatus", "createdAt" }));
    }

    // The columns mean the same as for suppliers, with one addition: a row that succeeds but has
    // an empty "written" is checked by the branch in readingRules() that matches the end of its
    // path.
    void readingRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("written");
        // A missing list and a null one both read as no lines, and both are written as [] and
        // never as null.
        QTest::newRow("no lines") << "items" << QByteArray() << "" << QByteArray("[]");
        QTest::newRow("lines null") << "items" << QByteArray("null") << "" << QByteArray("[]");
        QTest::newRow("no reserve date")
            << "reserveAfter" << QByteArray() << "" << QByteArray("null");
        QTest::newRow("no invoice address")
            << "invoiceAddress" << QByteArray() << "invoiceAddress: missing required value"
            << QByteArray();
        QTest::newRow("no currency")
            << "currency" << QByteArray() << "currency: missing required value" << QByteArray();
        // The currency of an order that is read is an object. The creation body further down takes
        // a plain code such as "EUR" instead, so the two shapes cannot be exchanged.
        QTest::newRow("currency as code")
            << "currency" << QByteArray(R"("EUR")") << "currency: expected an object, got a string"
            << QByteArray();
        QTest::newRow("sent to supplier") << "status" << QByteArray(R"("SENT_TO_SUPPLIER")") << ""
                                          << QByteArray(R"("SENT_TO_SUPPLIER")");
        // Status names are matched with their case. A name that is not known is no reading error;
        // it is written back as null, so the text that arrived is not kept.
        QTest::newRow("status lower case")
            << "status" << QByteArray(R"("sent_to_supplier")") << "" << QByteArray("null");
        QTest::newRow("discount truncated")
            << "discountRate" << QByteArray("2.9") << "" << QByteArray("2");
        QTest::newRow("negative discount truncated")
            << "discountRate" << QByteArray("-2.9") << "" << QByteArray("-2");
        QTest::newRow("line delivery date with time")
            << "items.0.expectedDeliveryDate" << QByteArray(R"("2025-02-14T21:30:00")") << ""
            << QByteArray();
        // A date that cannot be parsed stops the reading, unlike an unknown status name, which is
        // let through.
        QTest::newRow("line delivery date in another form")
            << "items.0.expectedDeliveryDate" << QByteArray(R"("14.02.2025")")
            << "items[0].expectedDeliveryDate: not an ISO-8601 date-time" << QByteArray();
        // Within a line "currency" may be missing, but "localCurrency" may not. The order's own
        // "currency" is required too, so the same key follows different rules at the two levels.
        QTest::newRow("line without older figures")
            << "items.0.currency" << QByteArray() << "" << QByteArray();
        QTest::newRow("line without local figures")
            << "items.0.localCurrency" << QByteArray()
            << "items[0].localCurrency: missing required value" << QByteArray();
        QTest::newRow("line without links")
            << "items.0.purchaseOrderItemLinks" << QByteArray() << "" << QByteArray();
        QTest::newRow("line without reservations")
            << "items.0.reservations" << QByteArray("null") << "" << QByteArray();
        QTest::newRow("reservation without quantity")
            << "items.0.reservations.0.quantity" << QByteArray()
            << "items[0].reservations[0].quantity: missing required value" << QByteArray();
        QTest::newRow("receipt line without product")
            << "items.0.receivementItems.0.product" << QByteArray()
            << "items[0].receivementItems[0].product: missing required value" << QByteArray();
        // This price is optional, so null is accepted, but that does not loosen its type: the next
        // row shows that text is still refused.
        QTest::newRow("receipt line price null")
            << "items.0.receivementItems.0.unitPrice" << QByteArray("null") << "" << QByteArray();
        QTest::newRow("receipt line price as text")
            << "items.0.receivementItems.0.unitPrice" << QByteArray(R"("1")")
            << "items[0].receivementItems[0].unitPrice: expected a number, got a string"
            << QByteArray();
        QTest::newRow("link to a component")
            << "items.0.purchaseOrderItemLinks.0.type" << QByteArray(R"("PACKAGE_COMPONENT")") << ""
            << QByteArray();
        // A missing link type is read as the enum's unknown value instead of raising an error.
        QTest::newRow("link without type")
            << "items.0.purchaseOrderItemLinks.0.type" << QByteArray() << "" << QByteArray();
    }
    void readingRules()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        QFETCH(QByteArray, written);
        const QJsonObject object = with(fixture("purchase_order.json"), path, value);
        // Rows that expect an error end after this check, since there is no order to look at. The
        // remaining rows decode the same object a second time to inspect the result.
        QCOMPARE(decodeFailure<PurchaseOrderResponseSchema>(object), error);
        if (!error.isEmpty())
            return;
        // The time-of-day row is the only one that must not survive a round trip: 2025-02-14T21:30
        // is written as 2025-02-14 and reads back as another moment. Testing both directions in
        // one comparison also catches a schema that starts keeping the time.
        const auto order = PurchaseOrderResponseSchema::fromJson(object);
        // A delivery date is written by its day alone, so its time of day is lost.
        QCOMPARE(roundTrips(order), !value.contains("T21:30"));
        const Json json = order.toJson();
        // Rows with a "written" text have top-level paths and can be looked up directly. The
        // others point into the first line, which is fetched below.
        if (!written.isEmpty()) {
            QCOMPARE(json[path].toText(), written);
            return;
        }
        // The branches go by how the path ends. The dot in ".currency" limits that branch to a key
        // with exactly this name inside a line. section() with 2 drops the first two parts, so
        // "items.0.reservations" becomes "reservations", the key within the line.
        const Json line = json[u"items"].toArray().front();
        if (path.endsWith(u"expectedDeliveryDate"))
            QCOMPARE(line[u"expectedDeliveryDate"].toText(), R"("2025-02-14")");
        else if (path.endsWith(u".currency"))
            QVERIFY(!order.items[0].currency && line[u"currency"].isNull());
        else if (path.endsWith(u"Links") || path.endsWith(u"reservations"))
            QCOMPARE(line[path.section(u'.', 2)].toText(), "[]");
        else if (path.endsWith(u"unitPrice"))
            QVERIFY(!order.items[0].receivementItems[0].unitPrice);
        else if (path.endsWith(u"type"))
            QCOMPARE(order.items[0].purchaseOrderItemLinks[0].type,
                value.isEmpty() ? PurchaseOrderLinkTypeResponseENUM::swaggerGeneratedUnknown
                                : PurchaseOrderLinkTypeResponseENUM::packageComponent);
    }

    void receiptLinesOfAnOrderAreTheirOwnType()
    {
        const QJsonObject line = receiptLine();
        const auto receipt = ReceivementItemResponseSchema::fromJson(line);
        // An ordinary receipt line becomes one of an order by adding the two extra keys. mid(2)
        // then skips exactly those two, and the rest must agree in names and order, so a key added
        // to one type alone fails here.
        const auto booked = PurchaseReceivementItemResponseSchema::fromJson(merged(
            line, QJsonObject { { "receivementUid", "r-1" }, { "receivementStatus", "PENDING" } }));
        // The same seventeen keys, behind two of the order's own.
        QCOMPARE(keysOf(booked.toJson()).mid(2), keysOf(receipt.toJson()));
        QCOMPARE(booked.serialnumber, receipt.serialnumber);
        QVERIFY(qHash(booked) != qHash(receipt));
        // Without the extra keys the line is refused, because "receivementUid" is required.
        QCOMPARE(decodeFailure<PurchaseReceivementItemResponseSchema>(line),
            QStringLiteral("receivementUid: missing required value"));
        // Only "receivementUid" is added this time, and reading succeeds, so "receivementStatus"
        // may be missing.
        QCOMPARE(decodeFailure<PurchaseReceivementItemResponseSchema>(merged(
                     with(line, "unitPrice", "12.7"), QJsonObject { { "receivementUid", "r" } })),
            QString());
        // The optional price follows the same rule as required numbers: 12.7 is cut to 12.
        QCOMPARE(
            PurchaseReceivementItemResponseSchema::fromJson(
                merged(with(line, "unitPrice", "12.7"), QJsonObject { { "receivementUid", "r" } }))
                .unitPrice,
            std::optional<qint64>(12));
    }

    void listAnswer()
    {
        QJsonObject answer = purchasingPage(fixture("purchase_order.json"));
        QCOMPARE(PurchaseOrderListResponse::fromJson(answer).items[0].purchaseNumber,
            QStringLiteral("P-1001"));
        QCOMPARE(decodeFailure<PurchaseOrderListResponse>(with(answer, "paging", "")),
            QStringLiteral("paging: missing required value"));

        // Lines in another order make another purchase order.
        QJsonObject twoLines = fixture("purchase_order.json");
        // toArray() hands back a separate value, so appending to it leaves the order unchanged
        // until the array is inserted again. The second line gets its own uid because swapping two
        // identical lines would change nothing and the comparison would prove nothing.
        QJsonArray items = twoLines.value(u"items").toArray();
        QJsonObject second = items[0].toObject();
        second.insert("purchaseOrderItemUid", "poi-2");
        items.append(second);
        twoLines.insert("items", items);
        QJsonObject swapped = twoLines;
        swapped.insert("items", QJsonArray { items[1], items[0] });
        QVERIFY(!(PurchaseOrderResponseSchema::fromJson(twoLines)
            == PurchaseOrderResponseSchema::fromJson(swapped)));
    }

    void creationBody()
    {
        PurchaseOrderItemCreateSchema line;
        line.productUid = QStringLiteral("prod-42");
        line.quantityOrdered = 500;
        // The time is set to show that it is dropped: 23:30 on the 14th goes out as "2025-02-14",
        // neither with a time nor moved to the next day.
        line.expectedDeliveryDate = DateTime::local(QDate(2025, 2, 14), QTime(23, 30));
        line.supplierSku = QStringLiteral("LY-9");
        line.unitPrice = 21000;
        QCOMPARE(keysOf(line.toJson()),
            (QList<QString> { "purchaseOrderItemUid", "productUid", "quantityOrdered",
                "expectedDeliveryDate", "externalId", "supplierSku", "unitPrice", "note",
                "sortOrder" }));

        PurchaseOrderCreateSchema_AutoOrderProposal proposal;
        proposal.warehouseUid = QStringLiteral("wh-1");
        // False is a set value like zero, and must appear in the body instead of being left out as
        // if unset.
        proposal.countReservedItems = false;
        proposal.honorTradeUnits = true;

        PurchaseOrderCreateSchema create;
        create.deliveryAddress = QStringLiteral("Strandgaten 1");
        create.deliveryCity = QStringLiteral("Bergen");
        create.deliveryName = QStringLiteral("Store Bergen");
        create.deliveryPostalCode = QStringLiteral("5013");
        create.supplierUid = QStringLiteral("sup-1");
        create.currency = QStringLiteral("EUR");
        create.exchangeRate = 1150;
        create.items = QList<PurchaseOrderItemCreateSchema> { line };
        create.autoOrderProposal = proposal;
        create.status = PurchaseOrderStatusENUM::sentToSupplier; // never sent
        // This form has all the keys, set or not, while the body sent below has only those with a
        // value, also inside the lines and the proposal: the line's unset "note" is gone.
        const Json written = create.toJson();
        QCOMPARE(keysOf(written),
            (QList<QString> { "deliveryAddress", "deliveryCity", "deliveryCountryCode",
                "deliveryName", "deliveryPostalCode", "externalId", "note", "status", "supplierUid",
                "discountRate", "freight", "currency", "exchangeRate", "purchaseOrderUid", "items",
                "autoOrderProposal", "supplierReferenceNumber", "invoiceAddress",
                "reserveAfter" }));
        // The two nulls have different causes: "status" was given a value that is held back, and
        // "reserveAfter" was never set.
        QVERIFY(written[u"status"].isNull() && written[u"reserveAfter"].isNull());
        QCOMPARE(sent(requestBody(create)),
            R"({"deliveryAddress":"Strandgaten 1","deliveryCity":"Bergen","deliveryName":"Store Bergen",)"
            R"("deliveryPostalCode":"5013","supplierUid":"sup-1","currency":"EUR","exchangeRate":1150,)"
            R"("items":[{"productUid":"prod-42","quantityOrdered":500,"expectedDeliveryDate":"2025-02-14",)"
            R"("supplierSku":"LY-9","unitPrice":21000}],)"
            R"("autoOrderProposal":{"warehouseUid":"wh-1","countReservedItems":false,"honorTradeUnits":true}})");

        // Without lines the key is null, not an empty list.
        PurchaseOrderCreateSchema bare;
        QVERIFY(bare.toJson()[u"items"].isNull());
        // toText() gives a name for display, which is not what travels in a body: there the same
        // status is written as "NEW", as the search test shows.
        QCOMPARE(
            toText(PurchaseOrderStatusENUM::new_), QStringLiteral("PurchaseOrderStatusENUM.$new"));
    }

    void updateBodies()
    {
        PurchaseOrderUpdateSchema update;
        // On a single field the unknown status becomes null and so drops out of the body. Inside
        // the status list of a search it makes encoding fail instead.
        update.status = PurchaseOrderStatusENUM::swaggerGeneratedUnknown;
        update.note = QStringLiteral("Call first");
        // This date is written as a full UTC moment with milliseconds, unlike a line's delivery
        // date, which is written as a day only.
        update.reserveAfter = DateTime::utc(QDate(2025, 3, 1));
        update.items = QJsonArray { 1 }; // never sent
        const Json written = update.toJson();
        QVERIFY(written[u"status"].isNull() && written[u"invoiceAddress"].isNull());
        QCOMPARE(sent(requestBody(update)),
            R"({"note":"Call first","reserveAfter":"2025-03-01T00:00:00.000Z"})");

        PurchaseOrderInvoiceAddressUpdateSchema address;
        address.companyName = QStringLiteral("Chain AS");
        update.invoiceAddress = address;
        // The nested address is trimmed in the same way, so only the company name is sent,
        // although toJson() lists seven keys for it.
        QCOMPARE(requestBody(update)[u"invoiceAddress"].toText(), R"({"companyName":"Chain AS"})");
        QCOMPARE(keysOf(update.toJson()[u"invoiceAddress"]),
            (QList<QString> { "companyName", "address", "postalCode", "city", "countryCode",
                "vatNumber", "email" }));

        PurchaseOrderItemUpdateSchema line;
        line.quantityOrdered = 600;
        // 23:00 UTC on the 20th is already midnight on the 21st in Oslo. The day sent is the 20th,
        // so it is taken from the value's own zone without first converting it to local time.
        line.expectedDeliveryDate = DateTime::utc(QDate(2025, 2, 20), QTime(23, 0));
        QCOMPARE(sent(requestBody(line)),
            R"({"expectedDeliveryDate":"2025-02-20","quantityOrdered":600})");

        PurchaseOrderItemCreateSchema added;
        // A line with nothing set still sends its quantity, which starts at 0 and is not dropped
        // like the unset keys. Whoever fills in such a line has to set the quantity, or 0 goes
        // out.
        QCOMPARE(sent(requestBody(added)), R"({"quantityOrdered":0})");
    }

    void emailAndSearchBodies()
    {
        PurchaseOrderEmailNotificationRequestSchema email;
        email.email = QStringLiteral("order@lys.invalid");
        QCOMPARE(email.toString(),
            QStringLiteral(R"({"email":"order@lys.invalid","recepients":null,"subject":null,)"
                           R"("body":null,"includePDF":null,"attachments":null})"));
        QCOMPARE(sent(requestBody(email)), R"({"email":"order@lys.invalid"})");

        // A search with nothing set still sends an empty status list, whereas the unset
        // "storeUids" is null and left out.
        TenantPurchaseOrderSearchSchema search;
        QCOMPARE(sent(requestBody(search)), R"({"orderStatuses":[]})");
        QVERIFY(search.toJson()[u"storeUids"].isNull());
        search.orderStatuses = QList<PurchaseOrderStatusENUM> { PurchaseOrderStatusENUM::new_,
            PurchaseOrderStatusENUM::closed };
        search.organizationUids = QList<QString> { QStringLiteral("org-1") };
        // An empty list that was set is sent as [], so it is not the same as a list never set:
        // "productUids" appears in the body and "storeUids" does not.
        search.productUids = QList<QString> {};
        search.query = QStringLiteral("P-10");
        QCOMPARE(sent(requestBody(search)),
            R"({"orderStatuses":["NEW","CLOSED"],"organizationUids":["org-1"],"query":"P-10","productUids":[]})");
        // The list must already hold a value before it is appended to through the arrow, which the
        // assignment above ensures. The check passes only if encoding throws EncodeError, so an
        // unknown status in a list can neither go out nor vanish silently.
        search.orderStatuses->append(PurchaseOrderStatusENUM::swaggerGeneratedUnknown);
        QVERIFY_THROWS_EXCEPTION(EncodeError, requestBody(search));
        QCOMPARE(purchaseOrderStatusENUMListToJson(std::nullopt).toText(), "[]");
    }
};

// Goods receipts as they are read, alone and in lists, then the bodies that create and update a
// receipt and its lines.
class TestCatalogueReceivements : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void receiptWritesItsFixtureBack()
    {
        checkFixtureRoundTrip<ReceivementResponseSchema>("receivement.json");
        const auto receipt = ReceivementResponseSchema::fromJson(fixture("receivement.json"));
        QCOMPARE(receipt.status, ReceivementStatusENUM::received);
        QCOMPARE(receipt.items[0].reservations[0].orderNumber, QStringLiteral("10042"));
    }

    // Same columns as above. Rows on a receipt line leave "written" empty and are judged by the
    // end of their path.
    void readingRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("no lines") << "items" << QByteArray() << "" << QByteArray("[]");
        QTest::newRow("lines null") << "items" << QByteArray("null") << "" << QByteArray("[]");
        QTest::newRow("no receipt time")
            << "receivedAt" << QByteArray() << "" << QByteArray("null");
        QTest::newRow("status in another case")
            << "status" << QByteArray(R"("Received")") << "" << QByteArray("null");
        // The expected arrival is required, although the time of receipt may be missing and is
        // then written as null.
        QTest::newRow("no expected arrival")
            << "expectedArrival" << QByteArray() << "expectedArrival: missing required value"
            << QByteArray();
        QTest::newRow("line quantity truncated")
            << "items.0.quantity" << QByteArray("2.9") << "" << QByteArray();
        // The sign matters to the check below: -2.9 must give -2, where rounding down would give
        // -3.
        QTest::newRow("line quantity negative")
            << "items.0.quantity" << QByteArray("-2.9") << "" << QByteArray();
        QTest::newRow("line price null")
            << "items.0.unitPrice" << QByteArray("null") << "" << QByteArray();
        QTest::newRow("line without product")
            << "items.0.product" << QByteArray() << "items[0].product: missing required value"
            << QByteArray();
        QTest::newRow("line product without sku")
            << "items.0.product.sku" << QByteArray()
            << "items[0].product.sku: missing required value" << QByteArray();
        QTest::newRow("line without serial number")
            << "items.0.serialnumber" << QByteArray() << "" << QByteArray();
        // The status of a line is free text and accepts anything, unlike the receipt's own status,
        // which must match a known name to be kept. It is still required, so null is refused in
        // the next row.
        QTest::newRow("line status any text")
            << "items.0.status" << QByteArray(R"("half done")") << "" << QByteArray();
        QTest::newRow("line status null")
            << "items.0.status" << QByteArray("null") << "items[0].status: missing required value"
            << QByteArray();
        QTest::newRow("line without reservations")
            << "items.0.reservations" << QByteArray() << "" << QByteArray();
        // A missing list reads as empty, but an object in its place is an error, so only absence
        // is forgiven and not a wrong type.
        QTest::newRow("line reservations not a list")
            << "items.0.reservations" << QByteArray("{}")
            << "items[0].reservations: expected an array, got an object" << QByteArray();
    }
    void readingRules()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        QFETCH(QByteArray, written);
        const QJsonObject object = with(fixture("receivement.json"), path, value);
        QCOMPARE(decodeFailure<ReceivementResponseSchema>(object), error);
        if (!error.isEmpty())
            return;
        const auto receipt = ReceivementResponseSchema::fromJson(object);
        // Here the round trip has to hold for each row that can be read, including those whose
        // number was cut, since the cut happens on reading and 2 stays 2 afterwards.
        QVERIFY(roundTrips(receipt));
        const Json json = receipt.toJson();
        // This return must come before the branches below. The receipt's own "status" row also
        // ends in "status" and would otherwise be compared with the text of the line row, "half
        // done".
        if (!written.isEmpty()) {
            QCOMPARE(json[path].toText(), written);
            return;
        }
        const auto &line = receipt.items[0];
        const Json lineJson = json[u"items"].toArray().front();
        if (path.endsWith(u"quantity"))
            QCOMPARE(line.quantity, value.startsWith('-') ? qint64(-2) : qint64(2));
        else if (path.endsWith(u"unitPrice"))
            QVERIFY(!line.unitPrice && lineJson[u"unitPrice"].isNull());
        else if (path.endsWith(u"serialnumber"))
            QVERIFY(!line.serialnumber);
        else if (path.endsWith(u"status"))
            QCOMPARE(lineJson[u"status"].toText(), R"("half done")");
        else if (path.endsWith(u"reservations"))
            QCOMPARE(lineJson[u"reservations"].toText(), "[]");
    }

    void lineAnswerAndList()
    {
        const auto line
            = ReceivementItemResponseSchema::fromJson(with(receiptLine(), "reservations", ""));
        QCOMPARE(line.toJson()[u"reservations"].toText(), "[]");
        QJsonObject answer = purchasingPage(fixture("receivement.json"));
        QCOMPARE(ReceivementListResponse::fromJson(answer).items.size(), 1);
        QVERIFY(ReceivementListResponse::fromJson(with(answer, "items", "")).items.isEmpty());
        QCOMPARE(decodeFailure<ReceivementListResponse>(with(answer, "paging", "")),
            QStringLiteral("paging: missing required value"));
    }

    void requestBodies()
    {
        ReceivementItemCreateRequestSchema line;
        line.purchaseOrderItemUid = QStringLiteral("poi-1");
        line.quantity = 100;
        line.serialnumber = QStringLiteral("SN-1");
        line.unitCost = 21500;
        line.reservations = QJsonArray { QJsonObject {} }; // never sent
        const Json lineJson = line.toJson();
        QCOMPARE(keysOf(lineJson),
            (QList<QString> { "receivementItemUid", "externalId", "purchaseOrderItemUid",
                "quantity", "serialnumber", "unitCost", "note", "reservations" }));
        QVERIFY(lineJson[u"reservations"].isNull());

        ReceivementCreateRequestSchema create;
        // The same line is used twice on purpose: both copies must be sent, with no merging of
        // equal lines.
        create.items = { line, line };
        create.purchaseOrderUid = QStringLiteral("po-1");
        // Creating a receipt does send its status, unlike creating a purchase order, where a
        // status that was set is held back.
        create.status = ReceivementStatusENUM::confirmed;
        create.warehouseUid = QStringLiteral("wh-1");
        create.expectedArrival = DateTime::utc(QDate(2025, 2, 10));
        QCOMPARE(keysOf(create.toJson()),
            (QList<QString> { "receivementUid", "externalId", "items", "packingList",
                "purchaseOrderUid", "status", "warehouseUid", "expectedArrival", "expectedDispatch",
                "supplierOrderReference" }));
        QCOMPARE(sent(requestBody(create)),
            R"({"items":[{"purchaseOrderItemUid":"poi-1","quantity":100,"serialnumber":"SN-1","unitCost":21500},)"
            R"({"purchaseOrderItemUid":"poi-1","quantity":100,"serialnumber":"SN-1","unitCost":21500}],)"
            R"("purchaseOrderUid":"po-1","status":"CONFIRMED","warehouseUid":"wh-1","expectedArrival":"2025-02-10T00:00:00.000Z"})");

        // One line is changed first so that the two differ; with equal lines, swapping would give
        // an equal request. The comparison then shows that the order of lines counts.
        ReceivementCreateRequestSchema swapped = create;
        swapped.items[1].serialnumber = QStringLiteral("SN-2");
        ReceivementCreateRequestSchema reordered = swapped;
        std::swap(reordered.items[0], reordered.items[1]);
        QVERIFY(!(reordered == swapped));

        ReceivementUpdateRequestSchema update;
        update.status = ReceivementStatusENUM::received;
        update.packingList = QStringLiteral("PL-6");
        // As before, the schema's order decides: "packingList" goes out ahead of "status" although
        // it was set after it.
        QCOMPARE(sent(requestBody(update)), R"({"packingList":"PL-6","status":"RECEIVED"})");

        ReceivementItemUpdateRequestSchema lineUpdate;
        lineUpdate.quantity = 300;
        // A unit cost of 0 is sent as a real value, so a cost can be reset to nothing.
        lineUpdate.unitCost = 0;
        QCOMPARE(sent(requestBody(lineUpdate)), R"({"quantity":300,"unitCost":0})");
    }
};

// The .moc include belongs below the classes: they use Q_OBJECT inside a .cpp, so the generated
// code has to be compiled here, where their definitions are already known. A new test class needs
// its own ZADU_TEST line beside these.
ZADU_TEST(TestCatalogueSuppliers)
ZADU_TEST(TestCataloguePurchaseOrders)
ZADU_TEST(TestCatalogueReceivements)
#include "test_catalogue_purchasing.moc"
