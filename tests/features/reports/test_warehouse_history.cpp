// The stock history's state holders against the stand-in: the bodies the
// warehouse and the product searches send, new dates waiting for the
// refresh, the product filter replacing the type filter, a filter changed
// while a page loads (the rows shown must belong to the filter shown), a
// refused store, and the lookups of the documents behind a row.

#include "test_registry.h"

#include "data/repository/internal_purchase_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/reports/warehouse_history_cubit.h"
#include "fixed_clock.h"
#include "l10n/localizations.h"
#include "requests_under_way.h"
#include "time_zone.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace testing;

namespace {

const QString kWarehouse = QStringLiteral("demo-warehouse");
const QString kJacket = QStringLiteral("demo-product-bergans-letto-jakke");

// The repositories are built from demo, which therefore comes first. The fixed clock makes "today"
// 10 March 2026, and the evening hour shows that the period covers the whole day and does not stop
// at the present time.
struct Harness {
    DemoTenant demo;
    ScopedFixedClock clock { QDateTime(QDate(2026, 3, 10), QTime(18, 30)) };
    StockRepository stock { demo.api() };
    OrderRepository orders { demo.api() };
    StoreRepository stores { demo.api() };
    InternalPurchaseRepository internal { demo.api() };

    // Building the cubit sends no search; the first one goes out when the page size is set. The
    // store can be chosen so that a test can ask for one the user has no access to.
    std::unique_ptr<WarehouseHistoryCubit> history(QString storeUid = DemoTenant::store())
    {
        return std::make_unique<WarehouseHistoryCubit>(
            stock, std::move(storeUid), DemoTenant::tenant(), kWarehouse);
    }

    // Both kinds of search end in "/logs/search", so the warehouse's and the product's are
    // collected together. The log is not emptied, so the counts in the tests run from the start of
    // the harness.
    QList<standin::Request> searches() const
    {
        QList<standin::Request> found;
        for (const auto &r : demo.d.backend.requests()) {
            if (r.method == "POST" && r.path.endsWith(u"/logs/search"))
                found << r;
        }
        return found;
    }
    // At least one search must have been sent, as last() may not be called on an empty list.
    QJsonObject lastBody() const { return searches().last().json().toObject(); }
};

// Used where a flow was started without being awaited. It returns at once if the list already
// stands as complete or failed, so a test that expects a further load must first wait for its
// request to be sent.
void settle(WarehouseHistoryCubit &cubit)
{
    QTRY_VERIFY_WITH_TIMEOUT(
        cubit.state().itemList.isComplete() || cubit.state().itemList.isError(), 5000);
}

Product product(const QString &uid, const QString &name)
{
    Product p;
    p.productUid = uid;
    p.name = name;
    return p;
}

// A missing key gives an empty list, just like an empty array. A test that needs to tell the two
// apart has to look at the body itself.
QStringList typesOf(const QJsonObject &body)
{
    QStringList types;
    for (const auto &v : body.value(u"transactionTypes").toArray())
        types << v.toString();
    return types;
}

} // namespace

// Each test has its own harness, so the searches counted are its own. Most flows are awaited; the
// test of changes during a load starts them without waiting, so that two can overlap.
class TestWarehouseHistory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        pinTimeZone("Europe/Oslo");
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void theFirstPageIsTodayNewestFirstWithAllTypes()
    {
        Harness h;
        auto cubit = h.history();
        // Setting the page size is what starts the first load, so the tests do this before
        // anything else.
        await(cubit->onSetPageSize(8));
        const standin::Request sent = h.searches().last();
        QCOMPARE(sent.path,
            h.demo.path(
                QStringLiteral("/tenants/demo-tenant/stores/demo-store/warehouses/logs/search")));
        QCOMPARE(sent.query.queryItemValue(QStringLiteral("pageNumber")), QStringLiteral("1"));
        QCOMPARE(sent.query.queryItemValue(QStringLiteral("pageSize")), QStringLiteral("8"));
        QCOMPARE(sent.query.queryItemValue(QStringLiteral("sortBy")), QStringLiteral("createdAt"));
        QCOMPARE(
            sent.query.queryItemValue(QStringLiteral("sortDirection")), QStringLiteral("DESC"));
        const QJsonObject body = sent.json().toObject();
        // Local midnight and 23:59:59 of 10 March, as UTC clock readings.
        QCOMPARE(
            body.value(u"fromDateTime").toString(), QStringLiteral("2026-03-10T00:00:00.000Z"));
        QCOMPARE(body.value(u"toDateTime").toString(), QStringLiteral("2026-03-10T23:59:59.000Z"));
        QCOMPARE(body.value(u"warehouseUids").toArray(), QJsonArray { kWarehouse });
        // The key must be present as an array even when no type is chosen. The helper below cannot
        // show that, since it also gives an empty list when the key is missing.
        QVERIFY(body.value(u"transactionTypes").isArray());
        QVERIFY(typesOf(body).isEmpty());

        const auto &page = *cubit->state().itemList.data;
        QCOMPARE(page.items.size(), 8);
        // The day has more rows than fit on the page, so the 8 rows above come from the page size
        // and not from a lack of data.
        QVERIFY(page.paging.totalCount > 8);
        // Newest first, each row with the product's name from the log.
        for (int i = 1; i < page.items.size(); ++i)
            QVERIFY(page.items.at(i - 1).createdAt >= page.items.at(i).createdAt);
        QCOMPARE(page.items.first().productName, QStringLiteral("Letto jakke herre"));
        QCOMPARE(page.items.first().referenceDetails.responseType,
            StockLogReferenceResponseTypeENUM::salesOrder);
    }

    void newDatesWaitForTheRefresh()
    {
        Harness h;
        auto cubit = h.history();
        await(cubit->onSetPageSize(10));
        const qsizetype before = h.searches().size();
        // A new date changes the filter but sends nothing. Both dates can thus be set before one
        // search is made for the finished period.
        cubit->onFromDateChanged(QDate(2026, 3, 1));
        cubit->onToDateChanged(QDate(2026, 3, 3));
        // The wait gives a delayed search time to appear, so the unchanged count below means that
        // none was sent, not that it was still to come.
        QVERIFY(waitPastSearchPause(h.demo.backend()));
        QCOMPARE(h.searches().size(), before);
        await(cubit->onRefreshCurrentPage());
        // Exactly one search carries both dates. The last day counts in full, so the period ends
        // at 23:59:59 on 3 March.
        QCOMPARE(h.searches().size(), before + 1);
        const QJsonObject body = h.lastBody();
        QCOMPARE(
            body.value(u"fromDateTime").toString(), QStringLiteral("2026-03-01T00:00:00.000Z"));
        QCOMPARE(body.value(u"toDateTime").toString(), QStringLiteral("2026-03-03T23:59:59.000Z"));
        QVERIFY(cubit->state().itemList.isComplete());
    }

    void aTypeChoiceLoadsPageOneOfThatType_data()
    {
        QTest::addColumn<std::optional<TransactionTypeENUM>>("type");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("moved") << std::optional(TransactionTypeENUM::move)
                               << QStringList { "MOVE" };
        QTest::newRow("return") << std::optional(TransactionTypeENUM::return_)
                                << QStringList { "RETURN" };
        QTest::newRow("rma") << std::optional(TransactionTypeENUM::rmaOrder)
                             << QStringList { "RMA_ORDER" };
        // The blank entry in the type list is an empty optional and must be sent as an empty
        // array, which asks for all types.
        QTest::newRow("blank entry") << std::optional<TransactionTypeENUM>() << QStringList {};
    }
    void aTypeChoiceLoadsPageOneOfThatType()
    {
        QFETCH(std::optional<TransactionTypeENUM>, type);
        QFETCH(QStringList, sent);
        Harness h;
        auto cubit = h.history();
        await(cubit->onSetPageSize(5));
        // Moving to page two first makes the return to page one visible; from page one the check
        // would prove nothing.
        await(cubit->onFetchNextPage());
        QCOMPARE(cubit->state().currentPage(), 2);
        // Another type is set first so that the blank entry is a real change as well, since the
        // filter starts with no type chosen.
        await(cubit->onTransactionTypeChanged(TransactionTypeENUM::adjustCost));
        await(cubit->onTransactionTypeChanged(type));
        QCOMPARE(h.searches().last().query.queryItemValue(QStringLiteral("pageNumber")),
            QStringLiteral("1"));
        QCOMPARE(typesOf(h.lastBody()), sent);
        QCOMPARE(cubit->filter().selectedTransactionType(), type);
        // With the blank entry there is no single type to compare the rows with, so only the
        // request and the filter are checked.
        if (type) {
            QVERIFY(!cubit->state().itemList.data->items.isEmpty());
            for (const auto &row : cubit->state().itemList.data->items)
                QCOMPARE(row.transactionType, *type);
        }
    }

    void aProductReplacesTheWarehouseSearch()
    {
        Harness h;
        auto cubit = h.history();
        await(cubit->onSetPageSize(10));
        // A type is chosen first to show that picking a product removes it from the filter.
        await(cubit->onTransactionTypeChanged(TransactionTypeENUM::move));
        await(cubit->onProductChanged(product(kJacket, QStringLiteral("Letto jakke herre"))));
        QVERIFY(!cubit->filter().selectedTransactionType()); // dropped with the product
        const standin::Request sent = h.searches().last();
        QCOMPARE(sent.path,
            h.demo.path(
                QStringLiteral(
                    "/tenants/demo-tenant/stores/demo-store/warehouses/demo-warehouse/stock/")
                + kJacket + QStringLiteral("/logs/search")));
        QCOMPARE(sent.query.queryItems().size(), 2); // the page keys, no sort keys
        QCOMPARE(sent.query.queryItemValue(QStringLiteral("pageNumber")), QStringLiteral("1"));
        // keys() returns the names in sorted order, so the list can be compared as it stands. The
        // warehouse and the product are in the path, and no types are sent in the body.
        QCOMPARE(sent.json().toObject().keys(), (QStringList { "fromDateTime", "toDateTime" }));
        // The product's log names no product: every row shows the chosen one.
        const auto &rows = cubit->state().itemList.data->items;
        QVERIFY(!rows.isEmpty());
        for (const auto &row : rows)
            QCOMPARE(row.productName, QStringLiteral("Letto jakke herre"));

        // Removing the product goes back to the warehouse search. The type chosen before is not
        // brought back, so all types are asked for again.
        await(cubit->onProductChanged(std::nullopt));
        QVERIFY(h.searches().last().path.endsWith(u"/warehouses/logs/search"));
        QVERIFY(typesOf(h.lastBody()).isEmpty());
        QVERIFY(!cubit->filter().hasProductFilter());
    }

    // A choice made while a page loads is not lost: the rows that end up
    // shown are those of the filter shown.
    void aFilterChangedDuringALoadIsLoadedAfterIt()
    {
        Harness h;
        auto cubit = h.history();
        await(cubit->onSetPageSize(10));
        const QString search = h.demo.path(
            QStringLiteral("/tenants/{tenant}/stores/{store}/warehouses/logs/search"));
        // Only the next search is held. The one that follows it has to be answered in the usual
        // way, or the test could not finish.
        h.demo.backend().setOverride("POST", search, { .held = true, .times = 1 });
        startFlow(cubit.get(), cubit->onTransactionTypeChanged(TransactionTypeENUM::receive));
        // One search came from the page size and one from this choice. Waiting for the second
        // makes sure the load is really open when the next type is chosen.
        QTRY_COMPARE(h.searches().size(), 2);
        // No request goes out for this choice yet, but the filter shows it at once. The cubit has
        // to remember that the open load no longer matches the filter.
        startFlow(cubit.get(), cubit->onTransactionTypeChanged(TransactionTypeENUM::delivery));
        QCOMPARE(cubit->filter().selectedTransactionType(), TransactionTypeENUM::delivery);
        h.demo.backend().releaseHeld();
        settle(*cubit);
        // Once the held answer is in, a third search is sent for the type now chosen. The first
        // wait may end on the rows of the older load, so the list is awaited again after this
        // count.
        QTRY_COMPARE(h.searches().size(), 3);
        settle(*cubit);
        QCOMPARE(typesOf(h.lastBody()), QStringList { "DELIVERY" });
        const auto &rows = cubit->state().itemList.data->items;
        QVERIFY(!rows.isEmpty());
        // Rows of type receive left over from the first load would fail here.
        for (const auto &row : rows)
            QCOMPARE(row.transactionType, TransactionTypeENUM::delivery);

        // "Update" during a load runs once more with the new dates.
        h.demo.backend().setOverride("POST", search, { .held = true, .times = 1 });
        startFlow(cubit.get(), cubit->onTransactionTypeChanged(std::nullopt));
        QTRY_COMPARE(h.searches().size(), 4);
        // The date alone would not start a load. It is the refresh, asked for while the fourth
        // search is held, that has to lead to a fifth search with the new date.
        cubit->onFromDateChanged(QDate(2026, 3, 9));
        startFlow(cubit.get(), cubit->onRefreshCurrentPage());
        h.demo.backend().releaseHeld();
        QTRY_COMPARE(h.searches().size(), 5);
        settle(*cubit);
        QCOMPARE(h.lastBody().value(u"fromDateTime").toString(),
            QStringLiteral("2026-03-09T00:00:00.000Z"));
        QVERIFY(cubit->state().itemList.data->paging.totalCount > 23);
    }

    void aRefusedStoreShowsTheRefusalAndKeepsTheFilter()
    {
        Harness h;
        // A back-office user of the demo shop only.
        await(DeviceManager::instance().saveAccessToken(
            h.demo.backend().mintAccessToken(QStringLiteral("1002"), 3600)));
        // The token is already replaced at this point, so the very first search goes out as a user
        // without access to this store.
        auto cubit = h.history(QStringLiteral("demo-store-bergen"));
        await(cubit->onSetPageSize(10));
        QVERIFY(cubit->state().itemList.isError());
        QCOMPARE(*cubit->state().itemList.error,
            QStringLiteral("You do not have access to the reports of this store"));
        // The refusal changes only the list; the filter still equals the one the cubit starts
        // with.
        QCOMPARE(cubit->filter(), WarehouseHistoryFilter::initial(kWarehouse));
    }

    void aSalesOrderRowFetchesItsOrder()
    {
        Harness h;
        WarehouseHistoryReferenceCubit cubit({ h.orders, h.stores, h.internal },
            DemoTenant::tenant(), QStringLiteral("demo-organization"));
        StockLogSalesOrderReference reference { QStringLiteral("100041"),
            QStringLiteral("demo-order-1"), DemoTenant::store(), QStringLiteral("line") };
        // The statuses are collected as they change. The list must hold exactly two, so the
        // listener is not told of the idle state it begins with, and no step in between is
        // reported.
        QList<AsyncStatus> seen;
        cubit.listen(&cubit, [&seen](const auto &, const WarehouseHistoryReferenceState &s) {
            seen << s.fetchReferenceState.status;
        });
        await(cubit.onFetchOrderReference(reference));
        QVERIFY(seen == (QList { AsyncStatus::inProgress, AsyncStatus::complete }));
        const auto *fetched
            = std::get_if<FetchedOrderReference>(&*cubit.state().fetchReferenceState.data);
        // get_if gives null when the state holds another kind of document, so this checks the kind
        // before the order is read.
        QVERIFY(fetched);
        QCOMPARE(fetched->order.orderNumber, QStringLiteral("100041"));
        QCOMPARE(h.demo.last().path,
            h.demo.path(
                QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/demo-order-1")));
        // The reset returns the state to idle, so the result of one row does not linger when the
        // next lookup starts.
        cubit.onResetFetchReferenceState();
        QVERIFY(cubit.state().fetchReferenceState.isIdle());

        reference.orderUid = QStringLiteral("no-such-order");
        h.demo.refuse("GET", QStringLiteral("/tenants/{t}/stores/{s}/orders/no-such-order"), 404,
            QStringLiteral("ErrOrderNotFound"), QStringLiteral("Order not found"));
        await(cubit.onFetchOrderReference(reference));
        // The whole state is compared, so it must carry the backend's message and nothing of an
        // order fetched earlier.
        QCOMPARE(cubit.state().fetchReferenceState,
            AsyncData<FetchedReferenceData>::failed(QStringLiteral("Order not found")));
    }

    void anInternalOrderComesWithBothStores()
    {
        Harness h;
        WarehouseHistoryReferenceCubit cubit({ h.orders, h.stores, h.internal },
            DemoTenant::tenant(), QStringLiteral("demo-organization"));
        const StockLogInternalPurchaseOrderReference reference { QStringLiteral("IO-301"),
            DemoTenant::store(), QStringLiteral("demo-internal-order-1"), QStringLiteral("item") };
        // One call gathers three things: the order, read through the organization, and the two
        // stores it goes between. The state is complete only when all three are there.
        await(cubit.onFetchInternalPurchaseOrderReference(reference));
        const auto *fetched = std::get_if<FetchedInternalPurchaseOrderReference>(
            &*cubit.state().fetchReferenceState.data);
        QVERIFY(fetched);
        QCOMPARE(fetched->order.internalPurchaseOrderNumber, QStringLiteral("IO-301"));
        QCOMPARE(fetched->fromStore.name, QStringLiteral("Demo Store Bergen"));
        QCOMPARE(fetched->toStore.name, QStringLiteral("Demo Store Oslo"));
        QVERIFY(!h.demo.backend()
                     .requests("GET",
                         h.demo.path(
                             QStringLiteral("/tenants/demo-tenant/organizations/demo-organization/"
                                            "internal-purchase-orders/demo-internal-order-1")))
                     .isEmpty());
    }

    // The order itself was read, the receiving store was not: nothing to open.
    void anInternalOrderWhoseReceivingStoreFailsIsAnError()
    {
        // The refusal is set up before the lookup and concerns one store only, so the order can
        // still be read and the failure comes from a later part of the same call.
        Harness h;
        h.demo.refuse("GET", QStringLiteral("/tenants/{t}/stores/demo-store"), 500,
            QStringLiteral("ErrInternal"), QStringLiteral("Store register unavailable"));
        WarehouseHistoryReferenceCubit cubit({ h.orders, h.stores, h.internal },
            DemoTenant::tenant(), QStringLiteral("demo-organization"));
        await(cubit.onFetchInternalPurchaseOrderReference(
            { QStringLiteral("IO-301"), DemoTenant::store(),
                QStringLiteral("demo-internal-order-1"), QStringLiteral("item") }));
        QCOMPARE(cubit.state().fetchReferenceState,
            AsyncData<FetchedReferenceData>::failed(QStringLiteral("Store register unavailable")));
        // The sending store was asked for once, yet the state above holds only the error: what was
        // read is not shown in part.
        QCOMPARE(
            h.demo.backend()
                .requests("GET",
                    h.demo.path(QStringLiteral("/tenants/demo-tenant/stores/demo-store-bergen")))
                .size(),
            1);
    }
};

ZADU_TEST(TestWarehouseHistory)
#include "test_warehouse_history.moc"
