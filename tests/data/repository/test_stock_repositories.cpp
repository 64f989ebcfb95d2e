// The stock and warehouse repositories against the stand-in backend: what
// each operation sends, stock changes read back from the demo warehouses,
// the stock of the warehouses a user may use ordered for display, the
// serial-number pages and the error mapping.

#include "data/repository/stock_repository.h"
#include "data/repository/warehouse_repository.h"
#include "repository_test_support.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

namespace {

// Both repositories share one CoreApi, so a test can change stock through one and look at the
// warehouses through the other against the same backend. RepositoryFixture is instantiated with
// this type, and the rows receive it by reference.
struct StockRepositories {
    StockRepository stock;
    WarehouseRepository warehouse;

    explicit StockRepositories(CoreApi &api)
        : stock(api)
        , warehouse(api)
    {
    }
};

using StockCall = testing::RepositoryCall<StockRepositories>;

using testing::jsonObject;
using testing::store;
using testing::tenant;

// These uids are repeated as plain text in the expected paths and bodies of the request rows, so a
// change here has to be made there too. stockChangesReadBack also relies on the stock the demo
// backend holds under them.
const QString kMain = QStringLiteral("demo-warehouse");
const QString kBackroom = QStringLiteral("demo-warehouse-backroom");
const QString kJacket = QStringLiteral("demo-product-bergans-letto-jakke");

// Midnight UTC on a day of March 2024. The fixed zone keeps the expected text the same on every
// machine: stockAt(31) is sent as 2024-03-31T00:00:00.000Z. March has 31 days, so 1 to 31 are the
// valid arguments.
QDateTime stockAt(int day)
{
    return QDateTime(QDate(2024, 3, day), QTime(0, 0), Qt::UTC);
}

// The device's store with the given default warehouses.
void useStoreDefaults(const QString &defaultWarehouse, const QString &defaultReturnWarehouse)
{
    // Starting from the device_info fixture keeps the rest of the device information complete, and
    // only the two default warehouses are replaced. An empty string stands for a store without
    // that default.
    auto info = wire::DeviceInfoResponseSchema::fromJson(
        QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info"))).object());
    info.storeInfo.defaultWarehouseUid = defaultWarehouse;
    info.storeInfo.defaultReturnWarehouseUid = defaultReturnWarehouse;
    // The defaults go into the DeviceManager singleton because getWarehouseStockDetailsForProducts
    // takes no default warehouse as an argument. Awaiting the call makes sure they are in place
    // before a test asks for the stock.
    testing::await(DeviceManager::instance().setDeviceInfo(info));
}

// One item of the warehouse access answer. The access uid is derived from the warehouse uid, so
// wh-a gives access-wh-a and the items stay distinct as long as the warehouses do.
QJsonObject access(const QString &warehouse, const QString &name, const QString &storeUid,
    const QString &storeName, const QString &role)
{
    return { { QStringLiteral("role"), role }, { QStringLiteral("storeUid"), storeUid },
        { QStringLiteral("storeName"), storeName }, { QStringLiteral("warehouseUid"), warehouse },
        { QStringLiteral("warehouseName"), name },
        { QStringLiteral("warehouseAccessUid"), QStringLiteral("access-") + warehouse } };
}

// One warehouse's line inside a product's stock answer. The quantity is the only stock figure that
// varies; the limits and the reserved quantity stay at zero.
QJsonObject stockLine(const QString &warehouse, const QString &name, const QString &storeUid,
    const QString &storeName, int quantity)
{
    return { { QStringLiteral("locationLabel"), QStringLiteral("H1") },
        { QStringLiteral("maxStockLevel"), 0 }, { QStringLiteral("minStockLevel"), 0 },
        { QStringLiteral("quantityReserved"), 0 }, { QStringLiteral("quantityStock"), quantity },
        { QStringLiteral("storeUid"), storeUid }, { QStringLiteral("storeName"), storeName },
        { QStringLiteral("warehouseUid"), warehouse }, { QStringLiteral("warehouseName"), name } };
}

// Wraps items as the first page of a listing. The total is given separately from the items, so a
// test can announce more than it delivers: 100 items with a total of 150 tell the reader that
// something is still to be fetched. qMax keeps the page size at 1 or more when the total is 0.
QJsonObject page(const QJsonArray &items, int total)
{
    return { { QStringLiteral("items"), items },
        { QStringLiteral("paging"),
            QJsonObject { { QStringLiteral("pageNumber"), 1 },
                { QStringLiteral("pageSize"), qMax(1, total) },
                { QStringLiteral("totalCount"), total } } } };
}

// The index is padded with zeros to four digits, so 1 becomes SN0001 and 101 becomes SN0101. The
// padding makes text order agree with number order up to 9999, and the tests compare the first and
// last serial numbers in this form.
QJsonObject serialNumber(int index)
{
    return { { QStringLiteral("costPrice"), 50000 },
        { QStringLiteral("createdAt"), QStringLiteral("2024-03-01T08:00:00.000Z") },
        { QStringLiteral("deliveredAt"), QJsonValue::Null },
        { QStringLiteral("lastModifiedAt"), QStringLiteral("2024-03-01T08:00:00.000Z") },
        { QStringLiteral("origin"), QStringLiteral("RECEIVE") },
        { QStringLiteral("receivedAt"), QStringLiteral("2024-03-01T08:00:00.000Z") },
        { QStringLiteral("serialnumber"), QStringLiteral("SN%1").arg(index, 4, 10, QChar(u'0')) } };
}

} // namespace

// QTest::addColumn and QFETCH need these types registered with the meta-type system. The macro has
// to stand at global scope, which is why it comes after the unnamed namespace is closed and before
// the class that uses the types.
Q_DECLARE_METATYPE(StockCall)
Q_DECLARE_METATYPE(WarehouseAccessRoleENUM)

class TestStockRepositories : public QObject, testing::RepositoryFixture<StockRepositories> {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function and again around each data row, so
    // setUp and tearDown run once per row and not once for the class.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void sendsEachOperation_data()
    {
        // The columns must exist before the first row is added. Each row then streams its values
        // in a fixed order: the call, the HTTP method, the path, the query and the body, with an
        // empty QByteArray for requests that send none.
        addRequestColumns();

        // The store list is left unset in the request and still goes out as an empty array, so
        // this operation sends all three lists.
        QTest::newRow("stock of products and locations")
            << StockCall([](StockRepositories &r) {
                   ProductSearchStockRequest request;
                   request.productUids = { kJacket };
                   request.warehouseUids = { kMain };
                   testing::await(r.stock.getStockListForProductsAndLocations(request, tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/products/stock"
            << ""
            << QByteArray(
                   R"({"productUids":["demo-product-bergans-letto-jakke"],"storeUids":[],"warehouseUids":["demo-warehouse"]})");
        QTest::newRow("stock in the store")
            << StockCall([](StockRepositories &r) {
                   testing::await(r.stock.listAvailableStockForStore(kJacket, store(), tenant()));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/stores/demo-store/stock/demo-product-bergans-letto-jakke"
            << "" << QByteArray();
        // The warehouse narrows the answer through the query; the path is the same as without it.
        QTest::newRow("stock in the store, one warehouse")
            << StockCall([](StockRepositories &r) {
                   std::optional<QString> warehouse = kBackroom;
                   testing::await(
                       r.stock.listAvailableStockForStore(kJacket, store(), tenant(), warehouse));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/stores/demo-store/stock/demo-product-bergans-letto-jakke"
            << "warehouseUid=demo-warehouse-backroom" << QByteArray();
        QTest::newRow("stock in a warehouse")
            << StockCall([](StockRepositories &r) {
                   testing::await(
                       r.stock.getStockForProductInWarehouse(kJacket, store(), tenant(), kMain));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/stores/demo-store/warehouses/demo-warehouse/stock/"
               "demo-product-bergans-letto-jakke"
            << "" << QByteArray();
        // A relative change sends changeQuantity with its sign and leaves out quantity, which was
        // not set. The unset serial numbers are sent as an empty array.
        QTest::newRow("stock change")
            << StockCall([](StockRepositories &r) {
                   AdjustStockRequest request;
                   request.changeQuantity = -100;
                   request.reason = QStringLiteral("Svinn");
                   testing::await(r.stock.setStockForProductOnWarehouse(
                       request, kJacket, store(), tenant(), kMain));
               })
            << QByteArray("PUT")
            << "/tenants/demo-tenant/stores/demo-store/warehouses/demo-warehouse/stock/"
               "demo-product-bergans-letto-jakke"
            << "" << QByteArray(R"({"changeQuantity":-100,"reason":"Svinn","serialnumbers":[]})");
        // The two warehouses travel in different places: the source is the last argument and
        // becomes part of the path, while the destination is the warehouseUid in the body.
        // Swapping them would move the stock the wrong way.
        QTest::newRow("stock move out of the path's warehouse")
            << StockCall([](StockRepositories &r) {
                   MoveStockRequest request;
                   request.quantity = 100;
                   request.warehouseUid = kBackroom;
                   testing::await(r.stock.moveProductWarehouseStock(
                       request, kJacket, store(), tenant(), kMain));
               })
            << QByteArray("POST")
            << "/tenants/demo-tenant/stores/demo-store/warehouses/demo-warehouse/stock/"
               "demo-product-bergans-letto-jakke/move"
            << ""
            << QByteArray(
                   R"({"quantity":100,"serialnumbers":[],"warehouseUid":"demo-warehouse-backroom"})");
        // The caller gives only page 2 and size 50; the repository adds the sorting by createdAt,
        // descending.
        QTest::newRow("warehouse history, newest first")
            << StockCall([](StockRepositories &r) {
                   WarehouseStockLogSearch search;
                   search.fromDateTime = stockAt(1);
                   search.toDateTime = stockAt(31);
                   search.warehouseUids = { kMain };
                   testing::await(
                       r.stock.listWarehouseStockHistory(search, 2, 50, store(), tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/stores/demo-store/warehouses/logs/search"
            << "pageNumber=2&pageSize=50&sortBy=createdAt&sortDirection=DESC"
            << QByteArray(
                   R"({"fromDateTime":"2024-03-01T00:00:00.000Z","toDateTime":"2024-03-31T00:00:00.000Z","warehouseUids":["demo-warehouse"],"transactionTypes":[]})");
        // Unlike the warehouse history, this search sends no sorting, and its body holds only the
        // two dates because product and warehouse are already in the path.
        QTest::newRow("product history")
            << StockCall([](StockRepositories &r) {
                   WarehouseProductStockLogSearch search;
                   search.fromDateTime = stockAt(1);
                   search.toDateTime = stockAt(31);
                   testing::await(r.stock.listProductStockHistory(
                       search, 1, 20, kJacket, store(), tenant(), kMain));
               })
            << QByteArray("POST")
            << "/tenants/demo-tenant/stores/demo-store/warehouses/demo-warehouse/stock/"
               "demo-product-bergans-letto-jakke/logs/search"
            << "pageNumber=1&pageSize=20"
            << QByteArray(
                   R"({"fromDateTime":"2024-03-01T00:00:00.000Z","toDateTime":"2024-03-31T00:00:00.000Z"})");
        // Without page arguments the query stays empty, so no default page number or size is sent
        // on the caller's behalf.
        QTest::newRow("warehouses") << StockCall([](StockRepositories &r) {
            testing::await(r.warehouse.listWarehouses(store(), tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/stores/demo-store/warehouses"
                                    << "" << QByteArray();
        QTest::newRow("warehouses, a page") << StockCall([](StockRepositories &r) {
            testing::await(r.warehouse.listWarehouses(store(), tenant(), 2, 10));
        }) << QByteArray("GET") << "/tenants/demo-tenant/stores/demo-store/warehouses"
                                            << "pageNumber=2&pageSize=10" << QByteArray();
        QTest::newRow("warehouse")
            << StockCall([](StockRepositories &r) {
                   testing::await(r.warehouse.getWarehouse(store(), tenant(), kBackroom));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/stores/demo-store/warehouses/demo-warehouse-backroom"
            << "" << QByteArray();
        // The enumerator has a trailing underscore because return is a C++ keyword; the value sent
        // is plain RETURN.
        QTest::newRow("access in a role") << StockCall([](StockRepositories &r) {
            testing::await(r.warehouse.listWarehouseAccess(
                store(), tenant(), WarehouseAccessRoleENUM::return_));
        }) << QByteArray("GET") << "/tenants/demo-tenant/stores/demo-store/warehouses/access"
                                          << "warehouseRole=RETURN" << QByteArray();
        // Leaving the role out drops warehouseRole from the query altogether instead of sending it
        // empty.
        QTest::newRow("access in every role") << StockCall([](StockRepositories &r) {
            testing::await(r.warehouse.listWarehouseAccess(store(), tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/stores/demo-store/warehouses/access"
                                              << "" << QByteArray();
        // The leading 3 is the page number. The page size of 100 and the ascending sorting come
        // from the repository, and everySerialNumberIsCollected builds its pages to the same size.
        QTest::newRow("serial numbers, a page")
            << StockCall([](StockRepositories &r) {
                   testing::await(r.warehouse.listSerialNumbersForProductInWarehouse(
                       3, kJacket, store(), tenant(), kMain));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/stores/demo-store/warehouses/demo-warehouse/stock/"
               "demo-product-bergans-letto-jakke/serialnumbers"
            << "pageNumber=3&pageSize=100&sortBy=serialnumber&sortDirection=ASC" << QByteArray();
        // The serial number is part of the path and the purpose goes in the query, so this row and
        // the next differ only in availabilityType.
        QTest::newRow("serial number to deliver")
            << StockCall([](StockRepositories &r) {
                   testing::await(
                       r.warehouse.checkAvailableSerialnumber(AvailabilityTypeENUM::deliver,
                           kJacket, QStringLiteral("SN-0042"), store(), tenant(), kMain));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/stores/demo-store/warehouses/demo-warehouse/stock/"
               "demo-product-bergans-letto-jakke/serialnumbers/SN-0042"
            << "availabilityType=DELIVER" << QByteArray();
        QTest::newRow("serial number to receive")
            << StockCall([](StockRepositories &r) {
                   testing::await(
                       r.warehouse.checkAvailableSerialnumber(AvailabilityTypeENUM::receive,
                           kJacket, QStringLiteral("SN-0042"), store(), tenant(), kMain));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/stores/demo-store/warehouses/demo-warehouse/stock/"
               "demo-product-bergans-letto-jakke/serialnumbers/SN-0042"
            << "availabilityType=RECEIVE" << QByteArray();
    }
    void sendsEachOperation() { checkRowsRequest(); }

    // The steps build on each other and cannot be reordered: 600 at the start, set to 1500,
    // lowered by 200 to 1300, then 300 moved out, which leaves 1000 in the main warehouse.
    void stockChangesReadBack()
    {
        auto &stock = m_repos->stock;
        const auto before = testing::await(
            stock.getStockForProductInWarehouse(kJacket, store(), tenant(), kMain));
        QCOMPARE(before.quantityStock, 600);
        QCOMPARE(before.productName, QStringLiteral("Letto jakke herre"));
        QCOMPARE(before.warehouseName, QStringLiteral("Hovedlager"));

        AdjustStockRequest set;
        // quantity replaces the stock with an absolute figure, so the 600 from before plays no
        // part in the 1500 that comes back. changeQuantity further down is added to what is there.
        set.quantity = 1500;
        const auto afterSet = testing::await(
            stock.setStockForProductOnWarehouse(set, kJacket, store(), tenant(), kMain));
        QCOMPARE(afterSet.quantityStock, 1500);
        // The change's answer has no price and no product name.
        QCOMPARE(afterSet.price, 0);
        QVERIFY(afterSet.productName.isEmpty());

        AdjustStockRequest change;
        change.changeQuantity = -200;
        change.reason = QStringLiteral("Svinn");
        // This answer is not compared here; the lowered stock shows in the 1000 left after the
        // move, which would be 1200 if the change had been lost.
        testing::await(
            stock.setStockForProductOnWarehouse(change, kJacket, store(), tenant(), kMain));

        MoveStockRequest move;
        move.quantity = 300;
        move.warehouseUid = kBackroom;
        const auto source = testing::await(
            stock.moveProductWarehouseStock(move, kJacket, store(), tenant(), kMain));
        // The answer to a move describes the warehouse the goods left, not the one that received
        // them, so the destination has to be read separately.
        QCOMPARE(source.warehouseUid, kMain);
        QCOMPARE(source.quantityStock, 1000);

        const auto everywhere
            = testing::await(stock.listAvailableStockForStore(kJacket, store(), tenant()));
        // QCOMPARE leaves the test function when it fails, so the size check also protects the
        // indexed reads below. They expect the main warehouse first and the back room second.
        QCOMPARE(everywhere.items.size(), 2);
        QCOMPARE(everywhere.items[0].quantityStock, 1000);
        QCOMPARE(everywhere.items[1].warehouseUid, kBackroom);
        QCOMPARE(everywhere.items[1].quantityStock, 500); // 200 there before, 300 moved in
    }

    void accessibleWarehousesAreOrderedForDisplay_data()
    {
        QTest::addColumn<WarehouseAccessRoleENUM>("role");
        QTest::addColumn<QString>("defaultWarehouse");
        QTest::addColumn<QString>("defaultReturnWarehouse");
        QTest::addColumn<QStringList>("order"); // warehouse:quantity

        // Accesses come as C, B (another store), A; only C holds stock.
        QTest::newRow("default warehouse first, then by name, then the other store")
            << WarehouseAccessRoleENUM::deliver << "wh-a"
            << "wh-c" << QStringList { "wh-a:0", "wh-c:500", "wh-b:0" };
        // The default warehouse wh-a must not step in for a missing default return warehouse. With
        // no leader, the store's own warehouses sort by name, Bakrom (wh-c) before Hovedlager
        // (wh-a), and the other store's wh-b follows.
        QTest::newRow("return without a default return warehouse: by name")
            << WarehouseAccessRoleENUM::return_ << "wh-a"
            << "" << QStringList { "wh-c:500", "wh-a:0", "wh-b:0" };
        // The defaults are swapped compared with the first row, so using the wrong one for the
        // role would put wh-c in front instead of wh-a.
        QTest::newRow("return leads with the default return warehouse")
            << WarehouseAccessRoleENUM::return_ << "wh-c"
            << "wh-a" << QStringList { "wh-a:0", "wh-c:500", "wh-b:0" };
        // The grouping by store outranks the default: wh-b stays behind both of the current
        // store's warehouses even though it is the default.
        QTest::newRow("a default in the other store leads that store")
            << WarehouseAccessRoleENUM::deliver << "wh-b"
            << "" << QStringList { "wh-c:500", "wh-a:0", "wh-b:0" };
    }
    // Both backend answers are overridden, so the order can come only from the repository and the
    // device's defaults. The test checks the two requests first, then which products are returned
    // and in what order their warehouses stand.
    void accessibleWarehousesAreOrderedForDisplay()
    {
        QFETCH(WarehouseAccessRoleENUM, role);
        QFETCH(QString, defaultWarehouse);
        QFETCH(QString, defaultReturnWarehouse);
        QFETCH(QStringList, order);
        useStoreDefaults(defaultWarehouse, defaultReturnWarehouse);
        const QString own = QStringLiteral("Demo Store Oslo");
        const QString other = QStringLiteral("Demo Store Bergen");
        // The rows use only the return and deliver roles, so anything but return maps to DELIVER.
        // A row with another role would need its own wire value here.
        const QString wireRole = role == WarehouseAccessRoleENUM::return_
            ? QStringLiteral("RETURN")
            : QStringLiteral("DELIVER");
        const QJsonArray accesses {
            access(QStringLiteral("wh-c"), QStringLiteral("Bakrom"), store(), own, wireRole),
            access(QStringLiteral("wh-b"), QStringLiteral("Bergen lager"),
                QStringLiteral("store-bergen"), other, wireRole),
            access(QStringLiteral("wh-a"), QStringLiteral("Hovedlager"), store(), own, wireRole),
        };
        // The accesses arrive in an order that matches none of the expected ones, so passing them
        // through unsorted would fail in each row.
        m_demo->backend().setOverride("GET",
            m_demo->path(QStringLiteral("/tenants/{t}/stores/{s}/warehouses/access")),
            testing::answerWith(200, QJsonDocument(page(accesses, 3)).toJson()));
        // p-2 is not in the answer.
        const QJsonObject stocked { { QStringLiteral("productUid"), QStringLiteral("p-1") },
            { QStringLiteral("productName"), QStringLiteral("Sykkelhjelm") },
            { QStringLiteral("productSku"), QStringLiteral("20011") },
            { QStringLiteral("totalQuantityReserved"), 0 },
            { QStringLiteral("totalQuantityStock"), 500 },
            { QStringLiteral("warehouseStockDetails"),
                QJsonArray { stockLine(
                    QStringLiteral("wh-c"), QStringLiteral("Bakrom"), store(), own, 500) } } };
        m_demo->backend().setOverride("POST",
            m_demo->path(QStringLiteral("/tenants/{t}/products/stock")),
            testing::answerWith(200, QJsonDocument(page({ stocked }, 1)).toJson()));

        const auto result = testing::await(m_repos->stock.getWarehouseStockDetailsForProducts(
            role, { QStringLiteral("p-1"), QStringLiteral("p-2") }, store(), tenant()));

        // The call makes two requests, first for the accesses and then for the stock. The access
        // request is therefore the second from the end and last() is the stock request; a further
        // request after them would shift both.
        const auto accessRequest
            = m_demo->backend().requests().at(m_demo->backend().requests().size() - 2);
        QCOMPARE(accessRequest.query.queryItemValue(QStringLiteral("warehouseRole")), wireRole);
        const QJsonObject sent = m_demo->last().json().toObject();
        QCOMPARE(sent.value(u"productUids"), (QJsonArray { "p-1", "p-2" }));
        // The warehouses are sent in the order of the access answer, including the one in the
        // other store. Ordering for display happens later, on the result.
        QCOMPARE(sent.value(u"warehouseUids"), (QJsonArray { "wh-c", "wh-b", "wh-a" }));
        // Product skus and store uids are left out of the body entirely here, whereas the direct
        // stock request in the first row of sendsEachOperation sends an empty storeUids array.
        QVERIFY(!sent.contains(u"productSkus"));
        QVERIFY(!sent.contains(u"storeUids"));

        // A product without stock details in the answer gets no entry at all, so p-2 is absent
        // rather than mapped to an empty list. For a product that is present, each accessible
        // warehouse gets a line, with quantity 0 where the answer has none, such as wh-a:0.
        QCOMPARE(result.keys(), QList<QString> { QStringLiteral("p-1") });
        QStringList got;
        for (const auto &line : result.value(QStringLiteral("p-1")))
            got << QStringLiteral("%1:%2").arg(line.warehouseUid).arg(line.quantityStock);
        QCOMPARE(got, order);
    }

    // A default warehouse that matches no line must neither add one nor break on the empty list.
    // orderForDisplay is static, so no request is involved.
    void displayOrderOfNothingIsNothing()
    {
        QVERIFY(StockRepository::orderForDisplay({}, QStringLiteral("wh-a")).isEmpty());
    }

    // Only the stock request is refused, so the accesses have already been fetched when the call
    // fails. The error must reach the caller instead of a result made of warehouses with zero
    // stock.
    void accessibleStockFailsAsAWhole()
    {
        m_demo->refuse("POST", QStringLiteral("/tenants/{t}/products/stock"), 400,
            QStringLiteral("ErrProductNotFound"), QStringLiteral("Ukjent produkt"));
        const auto error = testing::failureOf(m_repos->stock.getWarehouseStockDetailsForProducts(
            WarehouseAccessRoleENUM::deliver, { kJacket }, store(), tenant()));
        testing::expectRefusal(error, QStringLiteral("ErrProductNotFound"));
    }

    // Reads the demo backend's own data without overrides, which checks that the role and the
    // names survive parsing as well as being sent correctly.
    void demoAccessesReadBack()
    {
        const auto moving = testing::await(m_repos->warehouse.listWarehouseAccess(
            store(), tenant(), WarehouseAccessRoleENUM::move));
        QCOMPARE(moving.items.size(), 2);
        QCOMPARE(moving.items[0].role, WarehouseAccessRoleENUM::move);
        QCOMPARE(moving.items[1].warehouseName, QStringLiteral("Bakrom"));

        const auto warehouse
            = testing::await(m_repos->warehouse.getWarehouse(store(), tenant(), kBackroom));
        QCOMPARE(warehouse.name, QStringLiteral("Bakrom"));
    }

    // count is how many serial numbers the backend really holds and claimedTotal is what it
    // reports in the paging, so the two can disagree.
    void everySerialNumberIsCollected_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("claimedTotal");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("collected");

        // The page is full, but the reported total is already reached, so no second request may
        // follow just to find an empty page.
        QTest::newRow("exactly one page") << 100 << 100 << 1 << 100;
        QTest::newRow("one more than a page") << 101 << 101 << 2 << 101;
        // Page 1 brings 100 and page 2 brings 50, which is short but does not end the listing
        // because 400 are claimed. Page 3 is empty and does end it; otherwise the loop would keep
        // asking for a total that never arrives.
        QTest::newRow("an empty page ends it before the total") << 150 << 400 << 3 << 150;
        QTest::newRow("none") << 0 << 0 << 1 << 0;
    }
    void everySerialNumberIsCollected()
    {
        QFETCH(int, count);
        QFETCH(int, claimedTotal);
        QFETCH(int, requests);
        QFETCH(int, collected);
        const QString path = m_demo->path(
            QStringLiteral("/tenants/{t}/stores/{s}/warehouses/{w}/stock/{p}/serialnumbers"));
        // The handler runs later, once per requested page, and therefore captures the two numbers
        // by value.
        m_demo->backend().route("GET", path,
            [count, claimedTotal](const standin::Request &request, const standin::PathParams &) {
                const int number
                    = request.query.queryItemValue(QStringLiteral("pageNumber")).toInt();
                QJsonArray items;
                // Works out the slice for the requested page. With 101 serial numbers, page 2
                // covers only index 100 and yields SN0101; with 150, page 3 would start at 200,
                // beyond the limit of 150, and stays empty.
                for (int i = (number - 1) * 100; i < qMin(count, number * 100); ++i)
                    items.append(serialNumber(i + 1));
                return standin::Reply::json(QJsonObject { { QStringLiteral("items"), items },
                    { QStringLiteral("paging"),
                        QJsonObject { { QStringLiteral("pageNumber"), number },
                            { QStringLiteral("pageSize"), 100 },
                            { QStringLiteral("totalCount"), claimedTotal } } } });
            });
        // Clears the log so that the count and the indices below cover only the requests of this
        // listing.
        m_demo->backend().clearRequests();

        const auto serials
            = testing::await(m_repos->warehouse.listAllSerialNumbersForProductInWarehouse(
                kJacket, store(), tenant(), kMain));

        QCOMPARE(serials.size(), collected);
        // first() and last() must not be called on an empty list, which is what the row without
        // serial numbers returns.
        if (collected > 0) {
            QCOMPARE(serials.first().serialnumber, QStringLiteral("SN0001"));
            QCOMPARE(serials.last().serialnumber,
                QStringLiteral("SN%1").arg(collected, 4, 10, QChar(u'0')));
        }
        const auto &sent = m_demo->backend().requests();
        QCOMPARE(sent.size(), requests);
        // Pages must be asked for from 1 upwards without gaps or repeats. The size comparison
        // above keeps the index within the log.
        for (int i = 0; i < requests; ++i)
            QCOMPARE(
                sent[i].query.queryItemValue(QStringLiteral("pageNumber")), QString::number(i + 1));
    }

    // The first page delivers 100 of 150, so the listing has to go on to page 2, which fails. The
    // caller must get that error and not the 100 serial numbers already collected, since a partial
    // list would look complete.
    void aFailingSerialNumberPageFailsTheListing()
    {
        m_demo->backend().route("GET",
            m_demo->path(
                QStringLiteral("/tenants/{t}/stores/{s}/warehouses/{w}/stock/{p}/serialnumbers")),
            [](const standin::Request &request, const standin::PathParams &) {
                if (request.query.queryItemValue(QStringLiteral("pageNumber")) == u"2")
                    return standin::Reply::error(
                        503, QStringLiteral("ErrUnavailable"), QStringLiteral("Prøv igjen"));
                QJsonArray items;
                for (int i = 1; i <= 100; ++i)
                    items.append(serialNumber(i));
                return standin::Reply::json(page(items, 150));
            });
        const auto error
            = testing::failureOf(m_repos->warehouse.listAllSerialNumbersForProductInWarehouse(
                kJacket, store(), tenant(), kMain));
        testing::expectRefusal(error, QStringLiteral("ErrUnavailable"));
    }

    // Covers two origins of a refusal: one the demo backend produces itself for an unknown
    // product, and one planted with refuse. Both must come back as a failed call that carries the
    // backend's error code.
    void backendErrorsAreMapped()
    {
        // The demo backend's own refusal of a product it does not stock.
        const auto missing = testing::failureOf(m_repos->stock.getStockForProductInWarehouse(
            QStringLiteral("no-such-product"), store(), tenant(), kMain));
        testing::expectRefusal(missing, QStringLiteral("ErrWarehouseProductNotFound"));

        // A serial number that is not available is the backend's refusal.
        m_demo->refuse("GET",
            QStringLiteral("/tenants/{t}/stores/{s}/warehouses/{w}/stock/{p}/serialnumbers/{n}"),
            400, QStringLiteral("ErrSerialnumberNotInStock"),
            QStringLiteral("Serienummeret er ikke på lager"));
        const auto refused = testing::failureOf(
            m_repos->warehouse.checkAvailableSerialnumber(AvailabilityTypeENUM::deliver, kJacket,
                QStringLiteral("SN-9"), store(), tenant(), kMain));
        // The backend's message is passed to the check along with the code, including its
        // non-ASCII letter.
        testing::expectRefusal(refused, QStringLiteral("ErrSerialnumberNotInStock"),
            QStringLiteral("Serienummeret er ikke på lager"));
    }
};

// The Q_OBJECT class is defined in this source file, so the moc include below must stay after it;
// without it the class's meta-object code would be missing when linking.
ZADU_TEST(TestStockRepositories)
#include "test_stock_repositories.moc"
