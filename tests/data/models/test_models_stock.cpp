// Stock records: stock per warehouse and over warehouses, warehouse access,
// the stock logs with their document references, and the stock requests.

#include "data/models/stock/stock_log_model.h"
#include "data/models/stock/warehouse_model.h"
#include "device_test_support.h"
#include "l10n/localizations.h"
#include "test_models_support.h"
#include "test_registry.h"

using namespace modelstest;

namespace {
// Runs wire JSON through a schema's fromJson and the matching record's fromZaduCore, then compares
// the resulting fields. Requests travel the other way: toZaduCore builds the wire form and body
// turns it into the JSON that is sent, without nulls, whose keys and values are checked. The
// reference tests skip the wire and use referenceOf to build records in memory. The slots share no
// members, but warehouseAccess changes the global device information and referenceTypeLabels the
// global language, so a slot that depends on either has to set it first.
StockLogReference referenceOf(StockLogReferenceResponseTypeENUM type)
{
    // All six sub-records are filled whatever type is asked for, each with a different first
    // field. A display text can then only be right if it was picked by responseType and not by
    // which record happens to be present.
    StockLogReference reference;
    reference.responseType = type;
    reference.salesOrder
        = StockLogSalesOrderReference { u"10042"_qs, u"o-1"_qs, u"s"_qs, u"oi"_qs };
    reference.rmaOrder = StockLogRmaOrderReference { u"R-7"_qs, u"s"_qs, u"r"_qs, u"ri"_qs };
    reference.stocktaking
        = StockLogStocktakingReference { u"Spring count"_qs, u"s"_qs, u"t"_qs, u"ti"_qs };
    reference.internalPurchaseOrder
        = StockLogInternalPurchaseOrderReference { u"I-77"_qs, u"s"_qs, u"i"_qs, u"ii"_qs };
    reference.serviceOrder
        = StockLogServiceOrderReference { u"S-5"_qs, u"s"_qs, u"so"_qs, u"soi"_qs };
    reference.receivement = StockLogReceivementReference { u"P-1001"_qs, u"s"_qs, u"po"_qs,
        u"poi"_qs, u"r"_qs, u"ri"_qs };
    return reference;
}
} // namespace

// Qt Test runs each private slot as a test; a slot with the suffix _data only supplies the rows
// for the slot of the same name.
class TestModelsStock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stockAndStockChangeAnswers()
    {
        // One JSON object feeds both conversions below, so differences between the two records
        // come from the schema and conversion used, not from the input.
        const QJsonObject json { { u"averageCost"_qs, 21000 }, { u"locationLabel"_qs, u"A-1"_qs },
            { u"maxStockLevel"_qs, 5000 }, { u"minStockLevel"_qs, 500 }, { u"price"_qs, 39900 },
            { u"productUid"_qs, u"prod-42"_qs }, { u"productName"_qs, u"Lantern"_qs },
            { u"productSku"_qs, u"L-42"_qs }, { u"quantityReserved"_qs, 100 },
            { u"quantityStock"_qs, 1200 }, { u"warehouseUid"_qs, u"wh-1"_qs },
            { u"warehouseName"_qs, u"Back"_qs }, { u"storeUid"_qs, u"store-1"_qs },
            { u"storeName"_qs, u"Bergen"_qs } };
        const Stock stock = Stock::fromZaduCore(wire::StockResponseSchema::fromJson(json));
        QCOMPARE(stock.price, 39900);
        QCOMPARE(stock.productName, QStringLiteral("Lantern"));

        // The answer of a stock change has no price and no product name.
        const Stock changed
            = Stock::fromZaduCoreNullable(wire::NullableStockResponseSchema::fromJson(json));
        // The input still holds 39900 and Lantern. The defaults here show that this path leaves
        // both fields untouched, while quantity, cost and location are carried over.
        QCOMPARE(changed.price, 0);
        QCOMPARE(changed.productName, QString());
        QCOMPARE(changed.quantityStock, 1200);
        QCOMPARE(changed.averageCost, 21000);
        QCOMPARE(changed.locationLabel, QStringLiteral("A-1"));
    }

    void stockOverWarehouses()
    {
        // The object has no list of warehouses; the conversion has to accept that and give an
        // empty list next to the totals.
        const QJsonObject json { { u"productUid"_qs, u"prod-42"_qs },
            { u"productName"_qs, u"L"_qs }, { u"productSku"_qs, u"L-42"_qs },
            { u"totalQuantityReserved"_qs, 100 }, { u"totalQuantityStock"_qs, 900 } };
        const auto details = ProductSearchStockDetails::fromZaduCore(
            wire::ProductSearchStockDetailsSchema::fromJson(json));
        QVERIFY(details.warehouseStockDetails.isEmpty());
        QCOMPARE(details.totalQuantityStock, 900);
        QCOMPARE(details.totalQuantityReserved, 100);

        const QJsonObject sent = body(
            ProductSearchStockRequest { { u"prod-42"_qs }, { u"store-1"_qs }, {} }.toZaduCore());
        // An empty array would survive the removal of nulls, so the missing key shows that an
        // empty filter is not sent as an empty list.
        QVERIFY(!sent.contains(u"productSkus"));
        QCOMPARE(sent.value(u"productUids").toArray(), QJsonArray { u"prod-42"_qs });
    }

    void warehouseAccess()
    {
        const QJsonObject json { { u"role"_qs, u"VIEW"_qs }, { u"storeUid"_qs, u"store-1"_qs },
            { u"storeName"_qs, u"Bergen"_qs }, { u"warehouseUid"_qs, u"wh-2"_qs },
            { u"warehouseName"_qs, u"Shop"_qs }, { u"warehouseAccessUid"_qs, u"wa-1"_qs } };
        const WarehouseAccess access
            = WarehouseAccess::fromZaduCore(wire::MyWarehouseAccessResponseSchema::fromJson(json));
        QCOMPARE(access.role, WarehouseAccessRoleENUM::view);
        // Works on a copy, because access and json must keep the valid role for the checks further
        // down.
        QJsonObject odd = json;
        odd[u"role"] = QStringLiteral("TELEPORT");
        // A role the client does not know must give unknown rather than fail the conversion or
        // pass for a real role.
        QCOMPARE(WarehouseAccess::fromZaduCore(wire::MyWarehouseAccessResponseSchema::fromJson(odd))
                     .role,
            WarehouseAccessRoleENUM::unknown);

        // The entry of an accessible warehouse the stock answer left out.
        const WarehouseStockDetails empty = WarehouseStockDetails::fromWarehouseAccess(access);
        // Store and warehouse identity come from the access record; both quantities start at 0 and
        // the last text is empty.
        QCOMPARE(empty,
            (WarehouseStockDetails {
                u"store-1"_qs, u"Bergen"_qs, u"wh-2"_qs, u"Shop"_qs, 0, 0, QString() }));
        QCOMPARE(WarehouseStockDetails::fromWarehouseAccess(access), empty);
        QCOMPARE(WarehouseInfo::fromWarehouseStockDetails(empty),
            (WarehouseInfo { u"Shop"_qs, u"wh-2"_qs }));

        // The third value is the store of this device. It equals the storeUid of access, which
        // makes the warehouse local.
        testing::loadDeviceInfo({ QString(), QString(), QStringLiteral("store-1") });
        QVERIFY(access.isLocalWarehouse());
        WarehouseAccess other = access;
        other.storeUid = QStringLiteral("store-2"); // same warehouse name, another store
        QVERIFY(!other.isLocalWarehouse());
        DeviceManager::reset(); // no device information: no store is this one
        // The same record was local before the reset, so the answer is worked out from the device
        // information at each call and not stored during conversion.
        QVERIFY(!access.isLocalWarehouse());
    }

    void warehouseStockLogFromWire()
    {
        const WarehouseStockLog log = WarehouseStockLog::fromZaduCore(
            wireFixture<wire::WarehouseStockLogResponseSchema>("warehouse_stock_log.json"));
        QCOMPARE(log.productUId, QStringLiteral("prod-42"));
        QCOMPARE(log.transactionType, TransactionTypeENUM::delivery);
        QCOMPARE(log.costDelta, -1250);
        QCOMPARE(log.quantityOrigin, 1200);
        QCOMPARE(log.referenceDetails.responseType, StockLogReferenceResponseTypeENUM::salesOrder);
        QCOMPARE(log.referenceDetails.toDisplayable(), QStringLiteral("10042"));
        QVERIFY(log.referenceDetails.hasVisibleReference());
        // Only the record that belongs to the response type is present; the others stay empty
        // optionals.
        QVERIFY(!log.referenceDetails.rmaOrder.has_value());

        // The edit replaces the type in the loaded JSON before parsing, so one fixture serves a
        // second schema and a second transaction type without touching the file.
        const auto rma = wireFixture<wire::StockLogResponseSchema>("warehouse_stock_log.json",
            [](QJsonObject &o) { o[u"transactionType"] = u"RMA_ORDER"_qs; });
        QCOMPARE(WarehouseProductStockLog::fromZaduCore(rma).transactionType,
            TransactionTypeENUM::rmaOrder);
    }

    void stockLogReferences_data()
    {
        QTest::addColumn<StockLogReferenceResponseTypeENUM>("type");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("unknown");

        using T = StockLogReferenceResponseTypeENUM;
        QTest::newRow("sales order") << T::salesOrder << "10042" << true << false;
        QTest::newRow("rma order") << T::rmaOrder << "R-7" << true << false;
        // Having a text and being visible are separate answers: this row has a display text, yet
        // hasVisibleReference is false.
        QTest::newRow("stocktaking is shown but not visible")
            << T::stocktaking << "Spring count" << false << false;
        QTest::newRow("internal order") << T::internalPurchaseOrder << "I-77" << true << false;
        QTest::newRow("service order") << T::serviceOrder << "S-5" << true << false;
        QTest::newRow("goods receipt") << T::receivement << "P-1001" << true << false;
        // referenceOf fills every sub-record for this row and the next as well, so the empty text
        // proves that leftover data is not shown for these types.
        QTest::newRow("no reference") << T::noReference << "" << false << true;
        QTest::newRow("unknown") << T::unknown << "" << false << true;
    }

    void stockLogReferences()
    {
        QFETCH(StockLogReferenceResponseTypeENUM, type);
        QFETCH(QString, shown);
        QFETCH(bool, visible);
        QFETCH(bool, unknown);
        const StockLogReference reference = referenceOf(type);
        QCOMPARE(reference.toDisplayable(), shown);
        QCOMPARE(reference.hasVisibleReference(), visible);
        QCOMPARE(reference.isUnknown(), unknown);

        // The selected record missing shows nothing.
        StockLogReference bare;
        // The type is set but its optional record is not. toDisplayable has to check for that and
        // return an empty string in every row.
        bare.responseType = type;
        QCOMPARE(bare.toDisplayable(), QString());
    }

    void referenceTypeLabels()
    {
        // The English literals below hold only under this language, so it is set here instead of
        // relying on what an earlier slot left behind.
        Localization::instance().setLanguageCode(u"en"_qs);
        QCOMPARE(label(StockLogReferenceResponseTypeENUM::salesOrder), t().salesOrder());
        QCOMPARE(
            label(StockLogReferenceResponseTypeENUM::stocktaking), QStringLiteral("Stock taking"));
        QCOMPARE(
            label(StockLogReferenceResponseTypeENUM::noReference), QStringLiteral("No reference"));
        QCOMPARE(label(StockLogReferenceResponseTypeENUM::unknown), QStringLiteral("Unknown"));
        // After the switch, label and t() must still agree, which shows that label looks its text
        // up at call time. The language stays at nb when the slot ends.
        Localization::instance().setLanguageCode(u"nb"_qs);
        QCOMPARE(label(StockLogReferenceResponseTypeENUM::salesOrder), t().salesOrder());
    }

    void stockRequests()
    {
        AdjustStockRequest adjust;
        // A negative change takes stock away, so the quantity must be able to carry a sign.
        adjust.changeQuantity = -200;
        adjust.reason = QStringLiteral("broken");
        // No serial numbers were set, yet the key is expected: here an empty list is sent, unlike
        // the empty productSkus filter above. Sorting makes the comparison independent of key
        // order.
        QCOMPARE(sortedKeys(body(adjust.toZaduCore())),
            (QStringList { u"changeQuantity"_qs, u"reason"_qs, u"serialnumbers"_qs }));

        const QJsonObject move
            = body(MoveStockRequest { 300, { u"SN-1"_qs }, u"wh-2"_qs }.toZaduCore());
        QCOMPARE(move.value(u"quantity").toInteger(), 300);
        QCOMPARE(move.value(u"warehouseUid").toString(), QStringLiteral("wh-2"));

        // The order of the offered types matters, as the first entry is pinned.
        QCOMPARE(StockAdjustmentTypes::offered().first(), StockAdjustmentType::adjustQuantity);

        const QDateTime from(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
        const QDateTime to(QDate(2025, 1, 31), QTime(23, 59), Qt::UTC);
        const QJsonObject productLog
            = body(WarehouseProductStockLogSearch { from, to }.toZaduCore());
        // The exact key list also fails if the product search starts sending a further field.
        QCOMPARE(sortedKeys(productLog), (QStringList { u"fromDateTime"_qs, u"toDateTime"_qs }));
        // The warehouse search adds two filters to the same period: warehouses, then transaction
        // types.
        const QJsonObject warehouseLog = body(WarehouseStockLogSearch { from, to, { u"wh-1"_qs },
            { TransactionTypeENUM::return_,
                TransactionTypeENUM::rmaOrder } }.toZaduCore());
        // The list keeps the order given. The underscore in return_ only avoids the C++ keyword;
        // the wire value is RETURN.
        QCOMPARE(warehouseLog.value(u"transactionTypes").toArray(),
            (QJsonArray { u"RETURN"_qs, u"RMA_ORDER"_qs }));
    }

    void stockDetails()
    {
        const QJsonObject json { { u"createdAt"_qs, u"2025-01-01T00:00:00Z"_qs },
            { u"lastModifiedAt"_qs, u"2025-01-01T00:00:00Z"_qs }, { u"origin"_qs, u"RECEIVE"_qs },
            { u"receivedAt"_qs, u"2025-01-01T00:00:00Z"_qs }, { u"serialnumber"_qs, u"SN-9"_qs } };
        const StockDetail detail
            = StockDetail::fromZaduCore(wire::StockDetailResponseSchema::fromJson(json));
        QCOMPARE(detail.origin, TransactionTypeENUM::receive);
        // Values absent from the JSON stay empty optionals, so an unknown cost price can be told
        // from a cost of 0.
        QVERIFY(!detail.costPrice.has_value());
        QVERIFY(!detail.deliveredAt.has_value());
    }
};

// The class uses Q_OBJECT inside a source file, so the moc output has to be included below for its
// meta-object to be linked.
ZADU_TEST(TestModelsStock)
#include "test_models_stock.moc"
