// Stock per warehouse, the answer to a stock change, serial-numbered units,
// warehouses and access, stock requests, and the stock history.

#include "test_catalogue_support.h"
#include "test_registry.h"
#include "time_zone.h"
#include "wire/catalogue/stock_log_schemas.h"

using namespace wire;
using namespace cataloguetest;

namespace {

// The full stock record. changedStock is derived from it, so a key added here also shows up there
// unless it is removed again.
QJsonObject stock()
{
    return parseObject(R"({"averageCost": 21000, "locationLabel": "B-3", "maxStockLevel": 2000,
        "minStockLevel": 500, "price": 49900, "productUid": "prod-42", "productName": "Lantern",
        "productSku": "LAN-42", "quantityReserved": 100, "quantityStock": 1200,
        "warehouseUid": "wh-1", "warehouseName": "Back room", "storeUid": "store-1",
        "storeName": "Bergen"})");
}

// What a stock change answers: the stock keys without price and name.
QJsonObject changedStock()
{
    // Works on a copy of its own, as stock() parses a new object each time. The removals therefore
    // don't reach the tests that use the full record.
    QJsonObject object = stock();
    object.remove("price");
    object.remove("productName");
    return object;
}

// Serves as the expected order of the written keys and also as the list of keys to set to null. A
// key added to the answer has to be put in its written position, not at the end.
const QList<QString> changedStockKeys { "averageCost", "locationLabel", "maxStockLevel",
    "minStockLevel", "productUid", "productSku", "quantityReserved", "quantityStock",
    "warehouseUid", "warehouseName", "storeUid", "storeName" };

// Of these keys, deliveredAt and costPrice may be absent or null, while receivedAt must be there;
// the rows of readingRules show both sides.
QJsonObject serialUnit()
{
    return parseObject(R"({"costPrice": 21000, "createdAt": "2025-01-10T10:00:00.000Z",
        "deliveredAt": "2025-01-12T09:30:00.000Z", "lastModifiedAt": "2025-01-12T09:30:00.000Z",
        "origin": "RECEIVE", "receivedAt": "2025-01-10T10:00:00.000Z", "serialnumber": "SN-1"})");
}

// The single access entry lets the rows reach into the list with paths such as accessList.0.role.
QJsonObject warehouse()
{
    return parseObject(R"({"createdAt": "2024-01-01T00:00:00.000Z", "externalId": "",
        "lastModifiedAt": "2024-01-01T00:00:00.000Z", "name": "Back room", "warehouseUid": "wh-1",
        "accessList": [{"role": "MOVE", "storeUid": "store-1", "storeName": "Bergen",
            "warehouseUid": "wh-1", "warehouseName": "Back room", "warehouseAccessUid": "wa-1"}]})");
}

// The stated total of 1700 is larger than the 1200 of the one row, and the record writes it back
// as read. The total is thus taken from the answer and not added up from the rows.
QJsonObject productStock()
{
    return parseObject(R"({"productUid": "prod-42", "productName": "Lantern",
        "productSku": "LAN-42", "totalQuantityReserved": 100, "totalQuantityStock": 1700,
        "warehouseStockDetails": [{"locationLabel": "B-3", "maxStockLevel": 0,
            "minStockLevel": 0, "quantityReserved": 100, "quantityStock": 1200,
            "storeUid": "store-1", "storeName": "Bergen", "warehouseUid": "wh-1",
            "warehouseName": "Back room"}]})");
}

// Puts one item into a list answer. The tests below use it for stock, warehouses, stock searches
// and both kinds of log entry.
QJsonObject stockPage(const QJsonObject &item)
{
    QJsonObject page
        = parseObject(R"({"paging": {"pageNumber": 1, "pageSize": 100, "totalCount": 1}})");
    page.insert("items", QJsonArray { item });
    return page;
}

// The entry of the one-product log: the store-wide entry without its place.
QJsonObject productLogEntry()
{
    QJsonObject entry = fixture("warehouse_stock_log.json");
    for (const char *key : { "storeUid", "storeName", "warehouseUid", "warehouseName", "productUId",
             "productSku", "productName" })
        entry.remove(QLatin1StringView(key));
    return entry;
}

} // namespace

// Covers the records that describe stock as it stands and the requests that change or search it.
// The history of changes has its own class below.
class TestCatalogueStock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void recordsWriteWhatTheyRead()
    {
        // Kept in a variable because the same record is later compared with the first item of a
        // list answer: an item must read exactly like a record on its own.
        const auto read = StockResponseSchema::fromJson(stock());
        QVERIFY(read.toJson() == asJson(stock()));
        QVERIFY(roundTrips(read));
        QVERIFY(StockDetailResponseSchema::fromJson(serialUnit()).toJson() == asJson(serialUnit()));
        QVERIFY(WarehouseResponseSchema::fromJson(warehouse()).toJson() == asJson(warehouse()));
        QVERIFY(ProductSearchStockDetailsSchema::fromJson(productStock()).toJson()
            == asJson(productStock()));
        QCOMPARE(StockListResponse::fromJson(stockPage(stock())).items[0], read);
        QCOMPARE(
            decodeFailure<StockListResponse>(with(stockPage(stock()), "items.0.storeName", "")),
            QStringLiteral("items[0].storeName: missing required value"));
        // The failing key lies inside two lists, and both indexes appear in the message. The null
        // locationLabel is refused like an absent one.
        QCOMPARE(decodeFailure<ProductSearchStockResponse>(with(stockPage(productStock()),
                     "items.0.warehouseStockDetails.0.locationLabel", "null")),
            QStringLiteral(
                "items[0].warehouseStockDetails[0].locationLabel: missing required value"));
        QVERIFY(WarehouseListResponse::fromJson(with(stockPage(warehouse()), "items", "null"))
                    .items.isEmpty());
        // Both items and paging are taken out, yet the message names paging. Absent items are not
        // an error, so only the required key is reported.
        QCOMPARE(decodeFailure<MyWarehouseAccessListResponse>(
                     with(with(stockPage(warehouse()), "items", ""), "paging", "")),
            QStringLiteral("paging: missing required value"));
    }

    // Same columns as in the reference tests: one change to one good record, then the error or the
    // text written back. Where both are empty, the row only proves that the record decodes.
    void readingRules_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("stock location null")
            << "stock"
            << "locationLabel" << QByteArray("null") << "locationLabel: missing required value"
            << QByteArray();
        // An absent required key gives the same message as the null one above.
        QTest::newRow("stock without store name")
            << "stock"
            << "storeName" << QByteArray() << "storeName: missing required value" << QByteArray();
        QTest::newRow("quantity truncated")
            << "stock"
            << "quantityStock" << QByteArray("250.7") << "" << QByteArray("250");
        // A unit may be in stock without having been delivered, so an absent deliveredAt reads as
        // empty and is written as null.
        QTest::newRow("unit without delivery and cost")
            << "unit"
            << "deliveredAt" << QByteArray() << "" << QByteArray("null");
        QTest::newRow("unit cost null")
            << "unit"
            << "costPrice" << QByteArray("null") << "" << QByteArray("null");
        // Receipt is not optional: a unit without receivedAt is refused as a whole.
        QTest::newRow("unit without receipt")
            << "unit"
            << "receivedAt" << QByteArray() << "receivedAt: missing required value" << QByteArray();
        QTest::newRow("returned unit")
            << "unit"
            << "origin" << QByteArray(R"("RETURN")") << "" << QByteArray(R"("RETURN")");
        // The case of the text counts. "return" is not RETURN, so it reads as unknown and is
        // written as null, without an error.
        QTest::newRow("origin lower case")
            << "unit"
            << "origin" << QByteArray(R"("return")") << "" << QByteArray("null");
        QTest::newRow("warehouse without access list")
            << "warehouse"
            << "accessList" << QByteArray() << "" << QByteArray("[]");
        // An unknown role must not make the whole warehouse unreadable. The path has dots, so the
        // written value is not looked up.
        QTest::newRow("access role unknown")
            << "warehouse"
            << "accessList.0.role" << QByteArray(R"("ADMIN")") << "" << QByteArray();
        // The entry's own keys are required, even though the list around it may be absent.
        QTest::newRow("access without uid")
            << "warehouse"
            << "accessList.0.warehouseAccessUid" << QByteArray()
            << "accessList[0].warehouseAccessUid: missing required value" << QByteArray();
        QTest::newRow("warehouse row without store name")
            << "productStock"
            << "warehouseStockDetails.0.storeName" << QByteArray()
            << "warehouseStockDetails[0].storeName: missing required value" << QByteArray();
        QTest::newRow("product stock without rows")
            << "productStock"
            << "warehouseStockDetails" << QByteArray() << "" << QByteArray("[]");
    }
    // Decodes in two steps. decodeFailure first gives the error text, or an empty one if the
    // record decodes, and only then is the record read again to see what it writes.
    void readingRules()
    {
        QFETCH(QString, record);
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        QFETCH(QByteArray, written);
        QString failure;
        Json json;
        // The names stock, unit and warehouse have their own branches; any other name is read as
        // product stock.
        if (record == u"stock") {
            const QJsonObject object = with(stock(), path, value);
            failure = decodeFailure<StockResponseSchema>(object);
            if (failure.isEmpty())
                json = StockResponseSchema::fromJson(object).toJson();
        } else if (record == u"unit") {
            const QJsonObject object = with(serialUnit(), path, value);
            failure = decodeFailure<StockDetailResponseSchema>(object);
            if (failure.isEmpty()) {
                const auto unit = StockDetailResponseSchema::fromJson(object);
                json = unit.toJson();
                // The member is called return_ because return is a C++ keyword, while toText names
                // it $return. Neither is the wire text RETURN, so all three spellings have to be
                // kept apart.
                if (value == R"("RETURN")")
                    QCOMPARE(toText(unit.origin), QStringLiteral("TransactionTypeENUM.$return"));
            }
        } else if (record == u"warehouse") {
            const QJsonObject object = with(warehouse(), path, value);
            failure = decodeFailure<WarehouseResponseSchema>(object);
            if (failure.isEmpty())
                json = WarehouseResponseSchema::fromJson(object).toJson();
        } else {
            const QJsonObject object = with(productStock(), path, value);
            failure = decodeFailure<ProductSearchStockDetailsSchema>(object);
            if (failure.isEmpty())
                json = ProductSearchStockDetailsSchema::fromJson(object).toJson();
        }
        // Runs for good and bad rows alike: a row that expects no error fails here if one was
        // given, and the other way round.
        QCOMPARE(failure, error);
        // After an error json was never filled, so the lookup is made only for a record that
        // decoded.
        if (failure.isEmpty() && !written.isEmpty())
            QCOMPARE(json[path].toText(), written);
    }

    // With all keys present, this record holds the same values as the strict one, but each in an
    // optional. Having no price and no productName is normal for it and not an error.
    void changedStockReads()
    {
        const auto read = NullableStockResponseSchema::fromJson(changedStock());
        QCOMPARE(keysOf(read.toJson()), changedStockKeys);
        QVERIFY(read.toJson() == asJson(changedStock()));
        QCOMPARE(read.quantityStock, std::optional<qint64>(1200));
        QCOMPARE(read.storeName, std::optional<QString>(QStringLiteral("Bergen")));
        QVERIFY(roundTrips(read));
    }

    // The change is made by the time this answer arrives: nulls or missing
    // keys in it must not turn the change into a failure, which a retry
    // would apply a second time.
    void changedStockWithNullsStillReads_data()
    {
        QTest::addColumn<QStringList>("nulled");
        // The hardest case: an answer that carries no value at all must still decode.
        QTest::newRow("every key null") << changedStockKeys;
        QTest::newRow("store and location unknown")
            << QStringList { "storeName", "storeUid", "locationLabel" };
        QTest::newRow("levels unknown")
            << QStringList { "maxStockLevel", "minStockLevel", "averageCost" };
    }
    // Builds the same gap in two ways, once with null and once without the key, and expects both
    // to give equal records.
    void changedStockWithNullsStillReads()
    {
        QFETCH(QStringList, nulled);
        QJsonObject withNulls = changedStock();
        QJsonObject without = changedStock();
        for (const QString &key : nulled) {
            withNulls.insert(key, QJsonValue::Null);
            without.remove(key);
        }
        const auto read = NullableStockResponseSchema::fromJson(withNulls);
        QCOMPARE(NullableStockResponseSchema::fromJson(without), read);
        const Json written = read.toJson();
        QCOMPARE(keysOf(written), changedStockKeys);
        // Checks both directions. In the row with storeName, storeUid and locationLabel those
        // three must be null, and the other nine keys must still hold their values.
        for (const QString &key : changedStockKeys)
            QCOMPARE(written[key].isNull(), nulled.contains(key));
        QCOMPARE(read.quantityStock.has_value(), !nulled.contains(u"quantityStock"));
        QVERIFY(roundTrips(read));
    }

    // Being lenient about nulls does not extend to types. Text in a number key or a number in a
    // text key is still refused, as in the strict record.
    void changedStockStillChecksTypes()
    {
        QCOMPARE(decodeFailure<NullableStockResponseSchema>(
                     with(changedStock(), "quantityStock", R"("1200")")),
            QStringLiteral("quantityStock: expected a number, got a string"));
        QCOMPARE(decodeFailure<NullableStockResponseSchema>(with(changedStock(), "storeName", "3")),
            QStringLiteral("storeName: expected a string, got a number"));
        // Decimals are cut here as well, so 250.7 is held as 250.
        QCOMPARE(
            NullableStockResponseSchema::fromJson(with(changedStock(), "quantityStock", "250.7"))
                .quantityStock,
            std::optional<qint64>(250));
    }

    void requestBodies()
    {
        // Sets the stock to an absolute quantity. The empty list is set on purpose: it is a value
        // and is sent as [], while a list that was never set would be left out.
        AdjustStockRequestSchema set;
        set.quantity = 1500;
        set.serialnumbers = QList<QString> {};
        // toString shows all five keys with null for the unset ones; the body in the next check
        // keeps only the two that were set.
        QCOMPARE(set.toString(),
            QStringLiteral(R"({"averageCost":null,"quantity":1500,"changeQuantity":null,)"
                           R"("reason":null,"serialnumbers":[]})"));
        QCOMPARE(sent(requestBody(set)), R"({"quantity":1500,"serialnumbers":[]})");

        // Changes the stock by a difference instead, and a negative one takes stock away. quantity
        // stays unset, so the body carries changeQuantity alone.
        AdjustStockRequestSchema adjust;
        adjust.changeQuantity = -300;
        adjust.reason = QStringLiteral("Broken");
        adjust.serialnumbers = QList<QString> { QStringLiteral("SN-1") };
        QCOMPARE(sent(requestBody(adjust)),
            R"({"changeQuantity":-300,"reason":"Broken","serialnumbers":["SN-1"]})");

        MoveStockRequestSchema move;
        // quantity is not optional in a move: it starts at 0 and is sent even if nobody set it. A
        // caller has to fill it in before sending.
        QCOMPARE(sent(requestBody(move)), R"({"quantity":0})");
        move.quantity = 200;
        move.warehouseUid = QStringLiteral("wh-2");
        QCOMPARE(move.toString(),
            QStringLiteral(R"({"quantity":200,"serialnumbers":null,"warehouseUid":"wh-2"})"));

        // Sets three of the four filters. productSkus stays null and is left out of the body,
        // while the empty warehouseUids is sent as [].
        ProductSearchStockRequestSchema search;
        search.productUids = QList<QString> { QStringLiteral("prod-42") };
        search.storeUids = QList<QString> { QStringLiteral("store-1") };
        search.warehouseUids = QList<QString> {};
        QCOMPARE(keysOf(search.toJson()),
            (QList<QString> { "productUids", "productSkus", "storeUids", "warehouseUids" }));
        QCOMPARE(sent(requestBody(search)),
            R"({"productUids":["prod-42"],"storeUids":["store-1"],"warehouseUids":[]})");
    }

    void enumLists()
    {
        QCOMPARE(
            transactionTypeENUMListToJson(QList<TransactionTypeENUM> { TransactionTypeENUM::return_,
                                              TransactionTypeENUM::rmaOrder })
                .toText(),
            R"(["RETURN","RMA_ORDER"])");
        // An unknown member has no wire text. In a list it throws, unlike a single key in a record
        // that was read, which is written as null.
        QVERIFY_THROWS_EXCEPTION(EncodeError,
            transactionTypeENUMListToJson(
                QList<TransactionTypeENUM> { TransactionTypeENUM::swaggerGeneratedUnknown }));
        // Roles and transaction types are separate enums that share the text RETURN, so each needs
        // its own reading function.
        QCOMPARE(warehouseAccessRoleENUMFromJson(QJsonValue(QStringLiteral("RETURN"))),
            WarehouseAccessRoleENUM::return_);
        // A number in place of the text gives the unknown member and no exception.
        QCOMPARE(warehouseAccessRoleENUMFromJson(QJsonValue(1)),
            WarehouseAccessRoleENUM::swaggerGeneratedUnknown);
    }
};

// Covers the stock history: the entry of the store-wide log, the shorter one of the one-product
// log, the references that tell what caused a change, and the two search requests.
class TestCatalogueStockLog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // searchBodies turns local dates into UTC, so its expected texts hold only in this zone.
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void storeWideEntryWritesItsFixtureBack()
    {
        checkFixtureRoundTrip<WarehouseStockLogResponseSchema>("warehouse_stock_log.json");
        const auto entry
            = WarehouseStockLogResponseSchema::fromJson(fixture("warehouse_stock_log.json"));
        QCOMPARE(entry.productUId, QStringLiteral("prod-42"));
        // Times are kept finer than milliseconds: cut to 789 ms, this would be 789000.
        QCOMPARE(entry.createdAt.microsecond(), 789123);
        QCOMPARE(
            entry.referenceDetails.responseType, StockLogReferenceSchemaResponseType::salesorder);
        QCOMPARE(entry.transactionType, TransactionTypeENUM::delivery);
    }

    // The one-product log carries the same sixteen keys after no place.
    void productEntrySharesTheEntryKeys()
    {
        const auto entry = StockLogResponseSchema::fromJson(productLogEntry());
        // The store-wide fixture begins with the seven place keys, so mid(7) skips them and leaves
        // the shared ones in their written order. If a place key is added, this number has to
        // change too.
        QCOMPARE(keysOf(entry.toJson()), fixtureKeys("warehouse_stock_log.json").mid(7));
        QVERIFY(entry.toJson() == asJson(productLogEntry()));
        QVERIFY(roundTrips(entry));
        QCOMPARE(
            decodeFailure<StockLogResponseSchema>(with(productLogEntry(), "saleCostPrice", "")),
            QStringLiteral("saleCostPrice: missing required value"));
    }

    // All rows start from the store-wide fixture, so no record column is needed. A row with
    // neither error nor written text gets its check from the conditions at the end of
    // readingRules.
    void readingRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("cost delta truncated")
            << "costDelta" << QByteArray("12.9") << "" << QByteArray("12");
        // Cutting goes toward zero for negative amounts as well: -12.9 becomes -12, not -13.
        QTest::newRow("negative cost delta truncated")
            << "costDelta" << QByteArray("-12.9") << "" << QByteArray("-12");
        // An empty serial number is accepted and written back as it is; only null or an absent key
        // is refused.
        QTest::newRow("empty serial number")
            << "serialnumber" << QByteArray(R"("")") << "" << QByteArray(R"("")");
        QTest::newRow("serial number null")
            << "serialnumber" << QByteArray("null") << "serialnumber: missing required value"
            << QByteArray();
        QTest::newRow("transaction unknown")
            << "transactionType" << QByteArray(R"("SALE")") << "" << QByteArray("null");
        // A date in another form is an error, not an empty time, because the entry would lose its
        // place in the history.
        QTest::newRow("created in another form")
            << "createdAt" << QByteArray(R"("03.02.2025")")
            << "createdAt: not an ISO-8601 date-time" << QByteArray();
        QTest::newRow("no reference details")
            << "referenceDetails" << QByteArray() << "referenceDetails: missing required value"
            << QByteArray();
        QTest::newRow("reference details not an object")
            << "referenceDetails" << QByteArray(R"("salesOrder")")
            << "referenceDetails: expected an object, got a string" << QByteArray();
        QTest::newRow("sales order without line")
            << "referenceDetails.salesOrder.orderItemUid" << QByteArray()
            << "referenceDetails.salesOrder.orderItemUid: missing required value" << QByteArray();
        // The fixture's kind is a sales order, yet the receipt reference is still checked. Of the
        // five absent keys the message names storeUid, the first one after purchaseNumber in the
        // record's order.
        QTest::newRow("receipt reference incomplete")
            << "referenceDetails.receivement" << QByteArray(R"({"purchaseNumber": "P1"})")
            << "referenceDetails.receivement.storeUid: missing required value" << QByteArray();
        // The wire text is salesOrder. Neither the C++ member name salesorder nor an upper case
        // form is accepted, and both read as unknown.
        QTest::newRow("kind by member name") << "referenceDetails.responseType"
                                             << QByteArray(R"("salesorder")") << "" << QByteArray();
        QTest::newRow("kind in upper case") << "referenceDetails.responseType"
                                            << QByteArray(R"("SALES_ORDER")") << "" << QByteArray();
        // Adds productUid beside the required productUId. The extra key is ignored on reading and
        // must not turn up in what is written.
        QTest::newRow("place key with small d")
            << "productUid" << QByteArray(R"("prod-42")") << "" << QByteArray();
        QTest::newRow("place key missing")
            << "productUId" << QByteArray() << "productUId: missing required value" << QByteArray();
    }
    void readingRules()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        QFETCH(QByteArray, written);
        const QJsonObject object = with(fixture("warehouse_stock_log.json"), path, value);
        QCOMPARE(decodeFailure<WarehouseStockLogResponseSchema>(object), error);
        // A row that expects an error is done once its message matched. Reading the object again
        // below would throw.
        if (!error.isEmpty())
            return;
        const auto entry = WarehouseStockLogResponseSchema::fromJson(object);
        if (!written.isEmpty())
            QCOMPARE(entry.toJson()[path].toText(), written);
        // Both rows on this path expect an unknown kind, which is written as null. The check goes
        // down key by key, because the row's dotted path can't be looked up in one step.
        if (path.endsWith(u"responseType")) {
            QCOMPARE(entry.referenceDetails.responseType,
                StockLogReferenceSchemaResponseType::swaggerGeneratedUnknown);
            QVERIFY(entry.toJson()[u"referenceDetails"][u"responseType"].isNull());
        }
        if (path == u"productUid")
            QVERIFY(!entry.toJson().toObject().contains(u"productUid"));
    }

    void referenceKinds()
    {
        StockLogReferenceSchema reference;
        reference.responseType = StockLogReferenceSchemaResponseType::receivement;
        // All six values are texts given by position, so two swapped ones would still compile. The
        // full text compared below would show the swap.
        reference.receivement = StockLogReceivementReferenceSchema { QStringLiteral("P-1"),
            QStringLiteral("store-1"), QStringLiteral("po-1"), QStringLiteral("poi-1"),
            QStringLiteral("r-1"), QStringLiteral("ri-1") };
        QCOMPARE(reference.toString(),
            QStringLiteral(
                R"({"salesOrder":null,"rmaOrder":null,"stocktaking":null,)"
                R"("internalPurchaseOrder":null,"serviceOrder":null,"receivement":{)"
                R"("purchaseNumber":"P-1","storeUid":"store-1","purchaseOrderUid":"po-1",)"
                R"("purchaseOrderItemUid":"poi-1","receivementUid":"r-1",)"
                R"("receivementItemUid":"ri-1"},"responseType":"receivement"})"));
        // The kind is a key of its own: it can be changed while the receipt reference stays
        // filled, and it is written as set, not worked out from the reference that is present.
        reference.responseType = StockLogReferenceSchemaResponseType::salesorder;
        QCOMPARE(reference.toJson()[u"responseType"].toText(), R"("salesOrder")");

        // Pairs each wire text with its member. The two differ in case for most kinds, so the
        // member name can't stand in for the text.
        const std::pair<const char *, StockLogReferenceSchemaResponseType> kinds[] = {
            { "salesOrder", StockLogReferenceSchemaResponseType::salesorder },
            { "rmaOrder", StockLogReferenceSchemaResponseType::rmaorder },
            { "stocktaking", StockLogReferenceSchemaResponseType::stocktaking },
            { "internalPurchaseOrder", StockLogReferenceSchemaResponseType::internalpurchaseorder },
            { "serviceOrder", StockLogReferenceSchemaResponseType::serviceorder },
            { "receivement", StockLogReferenceSchemaResponseType::receivement },
            { "noReference", StockLogReferenceSchemaResponseType::noreference },
        };
        for (const auto &[text, member] : kinds)
            QCOMPARE(
                stockLogReferenceSchemaResponseTypeFromJson(QJsonValue(QLatin1StringView(text))),
                member);
        // Messages use the member name noreference, not the wire text noReference.
        QCOMPARE(toText(StockLogReferenceSchemaResponseType::noreference),
            QStringLiteral("StockLogReferenceSchemaResponseType.noreference"));

        // Each reference is a whole record: all of its keys are required.
        QCOMPARE(decodeFailure<StockLogRmaOrderReferenceSchema>(
                     parseObject(R"({"rmaNumber": "R1", "storeUid": "s", "rmaOrderUid": "r"})")),
            QStringLiteral("rmaOrderItemUid: missing required value"));
        QCOMPARE(decodeFailure<StockLogStocktakingReferenceSchema>(
                     parseObject(R"({"name": "Count", "storeUid": "s", "stocktakingUid": "st"})")),
            QStringLiteral("stocktakingItemUid: missing required value"));
        // Here the order uid is absent although the uid of its line is given; one key does not
        // make up for the other.
        QCOMPARE(
            decodeFailure<StockLogInternalPurchaseOrderReferenceSchema>(parseObject(
                R"({"internalPurchaseNumber": "I1", "storeUid": "s", "internalPurchaseOrderItemUid": "x"})")),
            QStringLiteral("internalPurchaseOrderUid: missing required value"));
        // The key is present but null, which counts as missing just as in the other records.
        QCOMPARE(
            decodeFailure<StockLogServiceOrderReferenceSchema>(parseObject(
                R"({"serviceOrderNumber": "S1", "storeUid": "s", "serviceOrderUid": "so", "serviceOrderItemUid": null})")),
            QStringLiteral("serviceOrderItemUid: missing required value"));
    }

    // Two entries read from the same object must be equal and have the same hash, otherwise they
    // could not serve as keys in a QHash or QSet.
    void equalEntries()
    {
        const QJsonObject object = fixture("warehouse_stock_log.json");
        const auto a = WarehouseStockLogResponseSchema::fromJson(object);
        const auto b = WarehouseStockLogResponseSchema::fromJson(object);
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));
        // Changes one uid two levels down, which shows that equality goes into the nested
        // references. The hashes are not compared, as unequal entries may share one.
        const auto other = WarehouseStockLogResponseSchema::fromJson(
            with(object, "referenceDetails.salesOrder.storeUid", R"("store-2")"));
        QVERIFY(!(a == other));
    }

    void listAnswers()
    {
        QJsonObject answer = stockPage(fixture("warehouse_stock_log.json"));
        QCOMPARE(WarehouseStockLogListResponse::fromJson(answer).items.size(), 1);
        QVERIFY(
            WarehouseStockLogListResponse::fromJson(with(answer, "items", "null")).items.isEmpty());
        // With both keys gone only paging is reported, as items may be absent.
        QCOMPARE(decodeFailure<WarehouseStockLogListResponse>(
                     with(with(answer, "items", ""), "paging", "")),
            QStringLiteral("paging: missing required value"));
        QCOMPARE(decodeFailure<WarehouseStockLogListResponse>(
                     with(answer, "items.0.referenceDetails.salesOrder.orderItemUid", "")),
            QStringLiteral(
                "items[0].referenceDetails.salesOrder.orderItemUid: missing required value"));
        // Null or absent items read as an empty list, but an object in their place is refused.
        QCOMPARE(
            decodeFailure<StockLogListResponse>(with(stockPage(productLogEntry()), "items", "{}")),
            QStringLiteral("items: expected an array, got an object"));
    }

    void searchBodies()
    {
        StockLogSearchRequestSchema search;
        // Oslo is one hour ahead of UTC in February, so midnight on 1 February is sent as 23:00 on
        // 31 January. A caller converts to UTC before setting the value.
        search.fromDateTime = DateTime::local(QDate(2025, 2, 1)).toUtc();
        // The end is the last second of the day, 23:59:59 local time, which becomes 22:59:59 UTC
        // on the same date.
        search.toDateTime = DateTime::local(QDate(2025, 2, 28), QTime(23, 59, 59)).toUtc();
        QCOMPARE(search.toString(),
            QStringLiteral(R"({"fromDateTime":"2025-01-31T23:00:00.000Z","serialnumber":null,)"
                           R"("tenantUserUid":null,"toDateTime":"2025-02-28T22:59:59.000Z"})"));
        QCOMPARE(sent(requestBody(search)),
            R"({"fromDateTime":"2025-01-31T23:00:00.000Z","toDateTime":"2025-02-28T22:59:59.000Z"})");

        // Unlike the one-product search, this request has lists that are not optional. Left
        // untouched they are empty and are sent as [], not left out.
        WarehouseStockLogRequestSchema storeWide;
        storeWide.fromDateTime = DateTime::utc(QDate(2025, 2, 1));
        storeWide.toDateTime = DateTime::utc(QDate(2025, 3, 1));
        QCOMPARE(sent(requestBody(storeWide)),
            R"({"fromDateTime":"2025-02-01T00:00:00.000Z","toDateTime":"2025-03-01T00:00:00.000Z",)"
            R"("warehouseUids":[],"transactionTypes":[]})");
        storeWide.warehouseUids = { QStringLiteral("wh-1") };
        storeWide.transactionTypes = { TransactionTypeENUM::move, TransactionTypeENUM::setStock };
        // The members are sent by their wire texts and in the order in which they were given.
        QCOMPARE(requestBody(storeWide)[u"transactionTypes"].toText(), R"(["MOVE","SET_STOCK"])");
        // One unknown member is enough to stop the whole request with an EncodeError, so a search
        // never goes out with a filter that silently lost an entry.
        storeWide.transactionTypes.append(TransactionTypeENUM::swaggerGeneratedUnknown);
        QVERIFY_THROWS_EXCEPTION(EncodeError, requestBody(storeWide));
    }
};

// Both classes of this file are registered, and the single moc include after them covers both. A
// further class here needs its own line before that include.
ZADU_TEST(TestCatalogueStock)
ZADU_TEST(TestCatalogueStockLog)
#include "test_catalogue_stock.moc"
