// Purchase requests against the demo tenant and put on purchase orders:
// the lists' filter and paging rules, the order in which lines are added,
// the shared add-and-reserve operation, and a retry after a failed
// reservation that leaves exactly one purchase-order line per sales line.

#include "../purchasing/purchasing_test_support.h"
#include "demo_customer_reservations.h"
#include "features/receiving/purchase_requests/purchase_requests_cubits.h"
#include "features/receiving/reservations/add_to_existing_purchase_order_cubit.h"
#include "features/sale/sale_cubit/purchase_order_links.h"
#include "test_registry.h"

using namespace testing;

namespace {

PurchaseRequestOrderGroup group(const QString &uid, int lines, const QString &prefix = {})
{
    PurchaseRequestOrderGroup g;
    g.orderUid = uid;
    for (int i = 0; i < lines; ++i) {
        PurchaseRequestOrderItemGroupByOrder item;
        item.orderItemUid = prefix + uid + QString::number(i);
        g.items << item;
    }
    return g;
}

// A line with just the fields set that these tests need. Quantities are in hundredths, so 100 is
// one piece.
PurchaseRequestOrderLine line(const QString &order, const QString &item, qint64 sortOrder)
{
    PurchaseRequestOrderLine l;
    l.orderGroup.orderUid = order;
    l.item.orderItemUid = item;
    l.item.sortOrder = sortOrder;
    l.item.productUid = QStringLiteral("demo-product-lamp");
    l.item.quantityOrdered = 100;
    return l;
}

} // namespace

class TestPurchaseRequests : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PurchasingHarness> h;

    // Reads the purchase order from the backend each time. A copy taken earlier keeps its old
    // lines, which lets the tests use it as the "before" count.
    PurchaseOrder order(const char *uid)
    {
        return await(h->purchases.getPurchaseOrder(
            QString::fromLatin1(uid), DemoTenant::store(), DemoTenant::tenant()));
    }
    // Works for both list cubits, as they share the fetch method and the status. A failing QVERIFY
    // returns from this helper alone: the test is marked as failed, but its caller runs on.
    template <class C> void loadFirstPage(C &cubit)
    {
        await(cubit.onFetchFirstPage());
        QVERIFY(cubit.state().status == PaginatedSearchStatus::success);
    }
    // Copies the lines into a list of their own, so they outlive the local cubit. The fetch is in
    // the request log afterwards.
    QList<PurchaseRequestOrderLine> demoLines()
    {
        PurchaseRequestsByOrderInfinitePaginationCubit cubit(h->purchases);
        loadFirstPage(cubit);
        return cubit.state().result.items.toList();
    }

private Q_SLOTS:
    void init() { h = std::make_unique<PurchasingHarness>(); }
    void cleanup() { h.reset(); }

    void theFirstRequestSendsThisStoreAndTheOpenOrderStates()
    {
        PurchaseRequestsByOrderInfinitePaginationCubit cubit(h->purchases);
        loadFirstPage(cubit);
        const auto sent = h->sent("POST", QStringLiteral("/purchase-orders/requests-by-orders"));
        // Constructing the cubit and fetching the first page make one request between them.
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = PurchasingHarness::bodyOf(sent.first());
        QCOMPARE(body.value("storeUids").toArray().size(), 1);
        QCOMPARE(body.value("storeUids").toArray().first().toString(), DemoTenant::store());
        QCOMPARE(body.value("organizationUids").toArray().size(), 1);
        // toArray() gives an empty array for a missing key too, so this accepts a filter sent
        // empty as well as one left out.
        QVERIFY(body.value("supplierUids").toArray().isEmpty());
        QStringList states;
        for (const auto &v : body.value("orderStates").toArray())
            states << v.toString();
        QCOMPARE(states,
            QStringList({ QStringLiteral("PARKED"), QStringLiteral("CONFIRMED"),
                QStringLiteral("COMPLETE") }));
        // Lines by sort order, then uid: order 1's lamp line (sort 100,
        // "...1a") before its mat line (sort 100, "...1b").
        const auto lines = cubit.state().result.items.toList();
        // Three orders give four lines, because the list holds sales lines and order 1 has two of
        // them.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0).item.orderItemUid, QStringLiteral("demo-req-line-1a"));
        QCOMPARE(lines.at(1).item.orderItemUid, QStringLiteral("demo-req-line-1b"));
    }

    void aPageWithoutProductsLooksUpNoPurchaseOrders()
    {
        PurchaseRequestsInfinitePaginationCubit cubit(h->purchases);
        // Changing the filter starts a load by itself, so nothing is fetched explicitly here.
        cubit.onSupplierFilterChanged({ QStringLiteral("no-such-supplier") });
        QTRY_VERIFY(cubit.state().status == PaginatedSearchStatus::success);
        QVERIFY(cubit.state().result.items.isEmpty());
        QVERIFY(h->searches().isEmpty());
    }

    // Open purchase orders of the page's products in one search; received
    // and closed ones are not attached.
    void productsCarryTheirOpenPurchaseOrders()
    {
        PurchaseRequestsInfinitePaginationCubit cubit(h->purchases);
        loadFirstPage(cubit);
        // One search serves the whole page, not one per product.
        QCOMPARE(h->searches().size(), 1);
        for (const auto &entry : cubit.state().result.items) {
            for (const PurchaseOrder &po : entry.purchaseOrders) {
                QVERIFY(po.status == PurchaseOrderStatusENUM::new_
                    || po.status == PurchaseOrderStatusENUM::sentToSupplier);
                // Since that search covers several products at once, its answer has to be dealt
                // out: a purchase order may be attached only to a product it contains.
                QVERIFY(po.hasProduct(entry.product.productUid));
            }
        }
    }

    // The service counts orders while the list shows lines, so the total has to be worked out. On
    // the first page 20 orders of 3 lines give 60, and 1 x 20 of 45 orders are read, so one is
    // added to keep the paging going: 61. On page 3 the 60 places cover all 45 orders, so the
    // total is exact: 100 + 5 x 2 = 110.
    void theByOrderTotalCountsLines_data()
    {
        QTest::addColumn<int>("pageNumber");
        QTest::addColumn<int>("orders");
        QTest::addColumn<int>("linesPerOrder");
        QTest::addColumn<int>("totalOrders");
        // Counted in lines, not orders: the 100 of the last page came from the 40 orders before
        // it.
        QTest::addColumn<int>("loadedBefore");
        QTest::addColumn<int>("total");
        // 20 orders of 45; more orders remain, so one more than loaded.
        QTest::newRow("first page") << 1 << 20 << 3 << 45 << 0 << 61;
        // The last 5 orders: just the lines loaded.
        QTest::newRow("last page") << 3 << 5 << 2 << 45 << 100 << 110;
        // Without orders nothing remains to be read, so the extra one must not be added.
        QTest::newRow("empty") << 1 << 0 << 0 << 0 << 0 << 0;
    }
    void theByOrderTotalCountsLines()
    {
        QFETCH(int, pageNumber);
        QFETCH(int, orders);
        QFETCH(int, linesPerOrder);
        QFETCH(int, totalOrders);
        QFETCH(int, loadedBefore);
        QFETCH(int, total);
        PurchaseRequestOrdersListResponse page;
        for (int i = 0; i < orders; ++i)
            page.items << group(QStringLiteral("o%1-").arg(i), linesPerOrder);
        // Total, page size and page number, all in orders. The paging that comes back has its
        // total in lines.
        page.paging = { totalOrders, 20, pageNumber };
        const auto lines
            = PurchaseRequestsByOrderInfinitePaginationCubit::linesOfPage(page, loadedBefore);
        QCOMPARE(lines.items.size(), qsizetype(orders * linesPerOrder));
        QCOMPARE(lines.paging.totalCount, total);
        // The page number is passed through unchanged, as it still names a page of orders.
        QCOMPARE(lines.paging.pageNumber, pageNumber);
    }

    void togglingAPartlyTickedOrderTicksTheRest()
    {
        PurchaseRequestsByOrderInfinitePaginationCubit cubit(h->purchases);
        loadFirstPage(cubit);
        const auto lines = cubit.state().result.items.toList();
        cubit.onItemSelectionToggled(lines.at(0)); // order 1, one of two
        cubit.onItemSelectionToggled(lines.at(2)); // order 2
        // One of the order's two lines is ticked, so the toggle adds the missing one: 2 + 1 = 3
        // lines in all.
        cubit.onOrderSelectionToggled(QStringLiteral("demo-req-order-1"));
        QCOMPARE(cubit.state().selectedItems.size(), 3);
        // Now the order is ticked completely, so the same call removes both its lines and leaves
        // order 2's alone: 3 - 2 = 1.
        cubit.onOrderSelectionToggled(QStringLiteral("demo-req-order-1"));
        QCOMPARE(cubit.state().selectedItems.size(), 1);
        QCOMPARE(cubit.state().selectedItems.first().orderGroup.orderUid,
            QStringLiteral("demo-req-order-2"));
    }

    void linesAreAddedInListOrderWhateverTheTickOrder()
    {
        // Order b stays ahead of a because it comes first in the input, although a has the lowest
        // sort order. Within an order the sort order decides and the uid breaks ties: b1 and b2
        // both have 200, while a1 with 100 goes before a0 with 300.
        const QList<PurchaseRequestOrderLine> ticked
            = { line(QStringLiteral("b"), QStringLiteral("b2"), 200),
                  line(QStringLiteral("a"), QStringLiteral("a1"), 100),
                  line(QStringLiteral("b"), QStringLiteral("b1"), 200),
                  line(QStringLiteral("a"), QStringLiteral("a0"), 300) };
        QStringList uids;
        for (const auto &l : AddToExistingPurchaseOrderCubit::orderedLines(ticked))
            uids << l.item.orderItemUid;
        QCOMPARE(uids,
            QStringList({ QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("a1"),
                QStringLiteral("a0") }));
    }

    // In the last row both lines are added and one failure is counted: a failed reservation
    // neither stops the run nor takes back the line that was added for it.
    void theSharedOperationCountsFailures_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("failAfter"); // reservations that pass first; -1 none fail
        QTest::addColumn<int>("failed");
        QTest::addColumn<int>("adds");
        QTest::newRow("empty") << 0 << -1 << 0 << 0;
        QTest::newRow("all pass") << 2 << -1 << 0 << 2;
        QTest::newRow("second reservation fails") << 2 << 1 << 1 << 2;
    }
    void theSharedOperationCountsFailures()
    {
        QFETCH(int, entries);
        QFETCH(int, failAfter);
        QFETCH(int, failed);
        QFETCH(int, adds);
        const PurchaseOrder target = order("demo-po-1");
        QList<PurchaseOrderItemWithReservation> items;
        const auto lines = demoLines();
        // The entries are taken from the four demo lines, so a data row may ask for four at most.
        for (int i = 0; i < entries; ++i) {
            // The inner item says what to buy; the two uids beside it name the sales line it is to
            // be reserved for.
            PurchaseOrderItemWithReservation item;
            item.item.productUid = lines.at(i).item.productUid;
            item.item.quantityOrdered = lines.at(i).item.quantityOrdered;
            item.orderUid = lines.at(i).orderGroup.orderUid;
            item.orderItemUid = lines.at(i).item.orderItemUid;
            items << item;
        }
        // With -1 no override is set. Zero would be a real case, failing the very first
        // reservation.
        if (failAfter >= 0)
            h->backend().setOverride("POST", QStringLiteral("/v2/tenants/{t}/orders/reservations"),
                { .status = 500, .times = 1, .after = failAfter });
        // Fetching the purchase order and the demo lines has filled the log. Without clearing it,
        // the empty case could not show that no request is made.
        h->backend().clearRequests();
        const auto result = await(addPurchaseOrderItemsWithReservations(
            items, h->orders, target, h->purchases, DemoTenant::tenant()));
        QCOMPARE(result.failedItemCount, failed);
        QCOMPARE(h->sent("POST", QStringLiteral("/purchase-order-items")).size(), qsizetype(adds));
        // The returned purchase order includes each added line, also the one whose reservation
        // failed.
        QCOMPARE(result.purchaseOrder.items.size(), target.items.size() + adds);
        if (entries == 0)
            QVERIFY(h->backend().requests().isEmpty());
    }

    // The second line's reservation fails; the retry reserves that line on
    // the purchase-order line made for it and adds nothing.
    void aRetryAfterAFailedReservationAddsNoSecondLine()
    {
        const PurchaseOrder target = order("demo-po-1");
        // The first two lines are the lamp and the mat of order 1.
        const auto lines = demoLines().mid(0, 2);
        // Lets the first reservation pass and fails the second once, so the retry meets a working
        // service.
        h->backend().setOverride("POST", QStringLiteral("/v2/tenants/{t}/orders/reservations"),
            { .status = 500, .times = 1, .after = 1 });
        AddToExistingPurchaseOrderCubit cubit(
            { .orderLinesToAdd = lines }, target, h->purchases, h->orders);
        // The run starts with the construction of the cubit, so the test just waits for its end.
        QTRY_VERIFY(cubit.state().isComplete());
        // A failed reservation does not make the run an error: it completes and reports the number
        // of failures.
        QCOMPARE(cubit.state().data->failedCount, 1);
        QCOMPARE(cubit.state().data->purchaseOrder.items.size(), target.items.size() + 2);
        // The retry has to use the same cubit, since that is what knows which lines were already
        // added and reserved.
        await(cubit.onInit());
        QVERIFY(cubit.state().isComplete());
        QCOMPARE(cubit.state().data->failedCount, 0);
        // Read again from the backend, so this checks what was stored and not just what the cubit
        // reports.
        QCOMPARE(order("demo-po-1").items.size(), target.items.size() + 2);
        QCOMPARE(h->sent("POST", QStringLiteral("/purchase-order-items")).size(), 2);
        const auto reservations = h->sent("POST", QStringLiteral("/orders/reservations"));
        // Two from the first run and one from the retry: the reservation that had passed is not
        // sent again.
        QCOMPARE(reservations.size(), 3);
        // The retry sends the same uid as the failed attempt, hence it aims at the line already
        // made.
        QCOMPARE(PurchasingHarness::bodyOf(reservations.at(2)).value("uid"),
            PurchasingHarness::bodyOf(reservations.at(1)).value("uid"));
    }

    void aPurchaseOrderTakingReservationsOnlyLaterStopsTheRun()
    {
        AddToExistingPurchaseOrderCubit cubit({ .orderLinesToAdd = demoLines().mid(0, 1) },
            order(standin::kDemoLaterPurchaseOrder), h->purchases, h->orders);
        QTRY_VERIFY(cubit.state().isError());
        // Only the beginning is compared, so the message may go on after the label.
        QVERIFY(cubit.state().error->startsWith(t().purchaseOrderReservationsAllowedAfterLabel()));
        // The refusal comes before the first line is added, so the purchase order is left as it
        // was.
        QVERIFY(h->sent("POST", QStringLiteral("/purchase-order-items")).isEmpty());
    }

    // 3 of the 4 mats carry a note... here: one noted line of 1 on its own
    // line, the other 3 on a new note-less line.
    void productsPutNotedLinesOnTheirOwn()
    {
        PurchaseRequestsInfinitePaginationCubit list(h->purchases);
        loadFirstPage(list);
        // Copies the product out of the list. If the demo data had no mat, the check below would
        // fail instead of an empty optional being read.
        std::optional<PurchaseRequestProduct> mat;
        for (const auto &entry : list.state().result.items)
            if (entry.product.productUid == QStringLiteral("demo-product-mat"))
                mat = entry.product;
        QVERIFY(mat);
        QCOMPARE(mat->totalQuantityOrdered, 400);
        const PurchaseOrder target = order("demo-po-1");
        AddToExistingPurchaseOrderCubit cubit(
            { .productsToAdd = QList { *mat } }, target, h->purchases, h->orders);
        // An error ends the wait as well, so that the next check can print its text instead of
        // running into a timeout.
        QTRY_VERIFY(cubit.state().isComplete() || cubit.state().isError());
        QVERIFY2(cubit.state().isComplete(), qPrintable(cubit.state().error.value_or(QString())));
        const auto adds = h->sent("POST", QStringLiteral("/purchase-order-items"));
        // The 400 is split into two lines, 100 with the note and 300 without, and the noted one is
        // sent first.
        QCOMPARE(adds.size(), 2);
        QCOMPARE(PurchasingHarness::bodyOf(adds.at(0)).value("note").toString(),
            QStringLiteral("Grey, please"));
        QCOMPARE(PurchasingHarness::bodyOf(adds.at(0)).value("quantityOrdered").toInt(), 100);
        // The key must be missing altogether; an empty note would fail here.
        QVERIFY(!PurchasingHarness::bodyOf(adds.at(1)).contains("note"));
        QCOMPARE(PurchasingHarness::bodyOf(adds.at(1)).value("quantityOrdered").toInt(), 300);
    }
};

ZADU_TEST(TestPurchaseRequests)
#include "test_purchase_requests.moc"
