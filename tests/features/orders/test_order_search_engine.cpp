// The order search engine against the demo tenant: the body each filter
// sends (as the stand-in received it), the presets, the filter changes, the
// sort cycle, the stock of each page and the day total over every hit.

#include "demo_order_lists.h"
#include "demo_orders_seed.h"
#include "features/orders/search/order_search_cubit.h"
#include "held_answer.h"
#include "manual_search_debounce.h"
#include "orders_test_support.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QUrlQuery>

using namespace testing;

namespace {

// Stores handed to the presets that take a store list. The expected bodies and preset rows spell
// out demo-store, so a change here has to be carried into both data tables.
const QList<QString> kStores { QStringLiteral("demo-store") };

// Maps a data row's tag to the filter it tests. A name that matches no branch gets the plain
// settled preset, which is how the row "settled preset, isCustomerOrder false still sent" is
// served. A new row that needs another filter must have a branch spelled exactly like its tag.
OrderSearchFilter filterFor(const QString &name)
{
    const auto settled = OrderSearchFilter::settledOrders(kStores);
    // Both switches are on at once here. The expected body is the same as for canceled alone, so
    // canceled wins over unpaid when the statuses are written.
    if (name == u"unpaid with canceled")
        return settled.copyWith({ .onlyShowUnpaidOrders = true, .onlyShowCanceledOrders = true });
    if (name == u"canceled alone")
        return settled.copyWith({ .onlyShowCanceledOrders = true });
    if (name == u"unpaid alone")
        return settled.copyWith({ .onlyShowUnpaidOrders = true });
    if (name == u"unconfirmed purchase orders")
        return OrderSearchFilter::customerOrders(kStores).copyWith(
            { .onlyShowUnconfirmedPurchaseOrders = true });
    // The lambda is called on the spot to give a one-product list. Only the uid is filled in,
    // since that is what the expected body carries in productUids.
    if (name == u"product reservations")
        return OrderSearchFilter::productReservations(kStores, { [] {
            Product p;
            p.productUid = QStringLiteral("demo-product-scanpan-stekepanne-28");
            return p;
        }() });
    // The period is set first and then overwritten with an empty Wrapped. A field left out of
    // copyWith keeps its value, so the empty wrapper is the way to say "clear this one"; the body
    // must then equal that of a filter that never had a period.
    if (name == u"created period cleared")
        return settled.copyWith({ .createdAt = Wrapped<DateRange> { DateRange::today() } })
            .copyWith({ .createdAt = Wrapped<DateRange> {} });
    return settled;
}

// Array comparison is order-sensitive, so the order of the strings given here is part of what a
// test expects.
QJsonArray texts(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

// One preset as the Part's table reads it: each entry's value, then S or h.
QString cell(const FilterEntry &entry, const QString &value)
{
    // An empty value is written as "-", so an empty shown entry reads "- S" and an empty hidden
    // one "- h".
    return (value.isEmpty() ? QStringLiteral("-") : value)
        + (entry.show ? QStringLiteral(" S") : QStringLiteral(" h"));
}
// Joins the enum names by comma in list order, for example "notStarted,inProgress". An empty list
// gives an empty text, which cell() then turns into "-".
template <class E> QString names(const QList<E> &list)
{
    QStringList out;
    for (const E &e : list)
        out << enumName(e);
    return out.join(u',');
}
// Flattens a filter into twenty texts so that a whole preset can be compared in one go. The show
// flags come from filterValues() by position while the values come from the named members, so the
// index in each pair must follow the order of filterValues(); a shifted index would pair a value
// with another entry's flag.
QStringList tableOf(const OrderSearchFilter &f)
{
    QStringList products;
    for (const auto &p : f.products.value)
        products << p.productUid;
    QStringList handlings;
    for (const auto &h : f.handlings.value)
        handlings << h.handlingUid;
    // A plain switch prints "false" when off, never "-". Only hasReservedLines can print "-" among
    // the true/false entries, because it is optional and may hold no value.
    auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    const auto e = f.filterValues();
    // The two periods are reduced to "set" or "-", so no expected row depends on an actual date.
    return { cell(e[0], f.storeUids.value.join(u',')),
        cell(e[1], f.deliverFromStoreUids.value.join(u',')),
        cell(e[2], names(f.orderStatuses.value)), cell(e[3], names(f.orderStates.value)),
        cell(e[4], names(f.settleStates.value)), cell(e[5], names(f.deliveryStates.value)),
        cell(e[6], names(f.handlingStates.value)), cell(e[7], names(f.orderTypes.value)),
        cell(e[8], f.customerUid.value.value.value_or(QString())), cell(e[9], products.join(u',')),
        cell(e[10], handlings.join(u',')),
        cell(e[11], f.createdAt.value.value ? QStringLiteral("set") : QString()),
        cell(e[12], f.settledAt.value.value ? QStringLiteral("set") : QString()),
        cell(e[13], f.tenantUserUids.value.join(u',')),
        cell(e[14], flag(f.onlyShowUnpaidOrders.value)),
        cell(e[15], flag(f.onlyShowCanceledOrders.value)),
        cell(e[16], flag(f.onlyShowUnconfirmedPurchaseOrders.value)),
        cell(e[17], names(f.reservationTypes.value)), cell(e[18], flag(f.isCustomerOrder.value)),
        cell(e[19],
            f.hasReservedLines.value.value ? flag(*f.hasReservedLines.value.value) : QString()) };
}

} // namespace

// Each test builds its engine as a local on top of the services in the harness. The engine is
// therefore gone when the test function returns, before cleanup() drops the harness that supplied
// those services.
class TestOrderSearchEngine : public QObject {
    Q_OBJECT

private:
    // Owned here and valid only between init() and cleanup(); helpers that use it must not be
    // called outside a running test.
    std::unique_ptr<OrdersHarness> h;

    // With no sortBy the engine uses its default order, seen by the tests as lastModifiedAt DESC.
    // Stock lookups are off unless asked for; callers that want them pass {} for the sort to reach
    // the third argument.
    std::unique_ptr<OrderInfinitePaginationSearchCubit> engineOf(
        OrderSearchFilter f, std::optional<QString> sortBy = std::nullopt, bool withStock = false)
    {
        return std::make_unique<OrderInfinitePaginationSearchCubit>(std::move(f), h->orders,
            std::move(sortBy), h->stock,
            OrderSearchCubitOptions { .withProductStockInfo = withStock });
    }
    static QStringList numbersOf(const QList<Order> &orders)
    {
        QStringList out;
        for (const auto &o : orders)
            out << o.orderNumber;
        return out;
    }

private Q_SLOTS:
    // Qt Test calls this before every data row as well as every plain test. The body test relies
    // on that: it expects exactly one recorded search per row without clearing the list first.
    void init() { h = std::make_unique<OrdersHarness>(); }
    void cleanup() { h.reset(); }

    // The tag of each row is also the key that filterFor() looks up, so renaming a row here means
    // renaming its branch there.
    void theBodyFollowsTheSwitches_data()
    {
        QTest::addColumn<QJsonObject>("body");
        // The complete body of the settled preset. The test compares whole objects, so an extra or
        // missing key fails just as a wrong value does, and empty lists must be present as []. The
        // other rows start from a copy of this and change only what their filter changes.
        const QJsonObject base { { "storeUids", texts({ "demo-store" }) },
            { "organizationUids", texts({ "demo-organization" }) },
            { "tenantUserUids", QJsonArray() }, { "orderStates", texts({ "COMPLETE" }) },
            { "settleStates", QJsonArray() }, { "deliveryStates", QJsonArray() },
            { "orderStatuses", QJsonArray() }, { "orderTypes", texts({ "ORDER" }) },
            { "orderHandlingStates", QJsonArray() }, { "orderHandlingUids", QJsonArray() },
            { "deliverFromStoreUids", QJsonArray() }, { "query", "" },
            { "reservationTypes", QJsonArray() }, { "productUids", QJsonArray() },
            { "isCustomerOrder", false } };
        QTest::newRow("settled preset, isCustomerOrder false still sent") << base;
        auto canceled = base;
        // Absent enum lists go as [] (the codec's rule for requests).
        canceled["orderStates"] = QJsonArray();
        canceled["orderStatuses"] = texts({ "CANCELED" });
        QTest::newRow("unpaid with canceled") << canceled;
        QTest::newRow("canceled alone") << canceled;
        // Copied from the canceled body rather than from base, so orderStates stays [] here too:
        // asking for unpaid orders also drops the COMPLETE restriction.
        auto unpaid = canceled;
        unpaid["orderStatuses"] = texts({ "UNPAID" });
        QTest::newRow("unpaid alone") << unpaid;
        // The filter starts from customerOrders, so beside PURCHASEORDER this row also carries
        // that preset's three order states, two delivery states, delivering store and
        // isCustomerOrder true.
        auto unconfirmed = base;
        unconfirmed["orderStates"] = texts({ "COMPLETE", "CONFIRMED", "PARKED" });
        unconfirmed["deliveryStates"] = texts({ "NOT_STARTED", "IN_PROGRESS" });
        unconfirmed["deliverFromStoreUids"] = texts({ "demo-store" });
        unconfirmed["reservationTypes"] = texts({ "PURCHASEORDER" });
        unconfirmed["isCustomerOrder"] = true;
        QTest::newRow("unconfirmed purchase orders") << unconfirmed;
        // The store moves from storeUids to deliverFromStoreUids, and the order states have
        // another order than in the row above. hasReservedLines appears only here, as the other
        // filters leave that optional without a value and the key is then not sent.
        auto reservations = base;
        reservations["storeUids"] = QJsonArray();
        reservations["deliverFromStoreUids"] = texts({ "demo-store" });
        reservations["orderStates"] = texts({ "PARKED", "CONFIRMED", "COMPLETE" });
        reservations["productUids"] = texts({ "demo-product-scanpan-stekepanne-28" });
        reservations["hasReservedLines"] = true;
        QTest::newRow("product reservations") << reservations;
        QTest::newRow("created period cleared") << base;
    }
    void theBodyFollowsTheSwitches()
    {
        QFETCH(QJsonObject, body);
        auto engine = engineOf(filterFor(QString::fromLatin1(QTest::currentDataTag())));
        // Waiting for the page guarantees that the request has been recorded before it is read
        // back.
        await(engine->onFetchFirstPage());
        const auto sent = h->searches();
        // Exactly one search is expected because no row keeps a one-day created period; with one,
        // the day total would send searches of its own.
        QCOMPARE(sent.size(), 1);
        const QJsonObject got = OrdersHarness::bodyOf(sent.first());
        QCOMPARE(got, body);
        // The object comparison above already rules these keys out; the separate checks spell out
        // which ones must stay absent when no value is set.
        QVERIFY(!got.contains("orderNumber"));
        QVERIFY(!got.contains("createdAtFrom") && !got.contains("createdAtTo"));
        // Sorting and page size travel in the URL query, not in the body, so they are checked
        // apart from it.
        const QUrlQuery query(sent.first().query);
        QCOMPARE(query.queryItemValue("sortBy"), QStringLiteral("lastModifiedAt"));
        QCOMPARE(query.queryItemValue("sortDirection"), QStringLiteral("DESC"));
        QCOMPARE(query.queryItemValue("pageSize"), QStringLiteral("20"));
    }

    // A cell's place in the row is the index used in tableOf(). In the settledOrders row the
    // fourth cell, "complete h", is e[3]: orderStates holds complete and its entry is hidden.
    void thePresetsAreTheTable_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QStringList>("row");
        // Each row: the twenty entries in the engine's order.
        QTest::newRow("settledOrders")
            << "settledOrders"
            << QStringList { "demo-store S", "- h", "- h", "complete h", "- h", "- h", "- h",
                   "order h", "- S", "- S", "- h", "- S", "- S", "- S", "false S", "false S",
                   "false h", "- h", "false h", "- h" };
        QTest::newRow("confirmedOrders")
            << "confirmedOrders"
            << QStringList { "demo-store S", "- h", "- h", "confirmed S", "- h", "- h", "- h",
                   "order S", "- h", "- S", "- h", "- S", "- h", "- S", "false h", "false h",
                   "false h", "- h", "false h", "- h" };
        QTest::newRow("parkedOrders")
            << "parkedOrders"
            << QStringList { "demo-store S", "- h", "- h", "parked S", "- h", "- h", "- h",
                   "order S", "- h", "- S", "- h", "- S", "- h", "- S", "false h", "false h",
                   "false h", "- h", "false h", "- h" };
        // The store sits in the second cell, the delivering stores, while the first cell is empty
        // but shown. The list is thus narrowed by where goods leave from, not by where they were
        // sold.
        QTest::newRow("soldNotDelivered")
            << "soldNotDelivered"
            << QStringList { "- S", "demo-store S", "- h", "- h", "complete h",
                   "notStarted,inProgress h", "- h", "order h", "- h", "- S", "- h", "- S", "- S",
                   "- S", "false h", "false h", "false h", "- h", "false h", "- h" };
        QTest::newRow("orderHandlings")
            << "orderHandlings"
            << QStringList { "- h", "demo-store h", "- h", "- S", "- S", "- S",
                   "notStarted,inProgress S", "order h", "- h", "- S", "handling-1 h", "- S", "- S",
                   "- h", "false h", "false h", "false h", "- h", "false h", "- h" };
        // The store fills both store entries here, but only the first is shown. This is also the
        // one row whose isCustomerOrder cell reads "true".
        QTest::newRow("customerOrders")
            << "customerOrders"
            << QStringList { "demo-store S", "demo-store h", "- h", "complete,confirmed,parked S",
                   "- h", "notStarted,inProgress S", "- h", "order h", "- h", "- S", "- h", "- S",
                   "- S", "- S", "false S", "false S", "false S", "- h", "true h", "- h" };
        // This preset takes a customer uid and no stores, so both store cells are empty, and every
        // entry is hidden.
        QTest::newRow("individualCustomer")
            << "individualCustomer"
            << QStringList { "- h", "- h", "- h", "complete,parked,confirmed h", "- h", "- h",
                   "- h", "order,offer,payment h", "customer-1 h", "- h", "- h", "- h", "- h",
                   "- h", "false h", "false h", "false h", "- h", "false h", "- h" };
        // The last cell is "true h" only in this row; the other presets leave hasReservedLines
        // without a value.
        QTest::newRow("productReservations")
            << "productReservations"
            << QStringList { "- h", "demo-store h", "- h", "parked,confirmed,complete h", "- h",
                   "- h", "- h", "order h", "- h", "product-1 h", "- h", "- h", "- h", "- h",
                   "false h", "false h", "false h", "- h", "false h", "true h" };
    }
    // Builds all the presets and picks the row's one by name. QHash::value returns a default-built
    // filter for a key it does not hold, so the text in the preset column must match a key below
    // exactly.
    void thePresetsAreTheTable()
    {
        QFETCH(QString, preset);
        QFETCH(QStringList, row);
        Handling handling;
        handling.handlingUid = "handling-1";
        Product product;
        product.productUid = "product-1";
        const QHash<QString, OrderSearchFilter> presets {
            { "settledOrders", OrderSearchFilter::settledOrders(kStores) },
            { "confirmedOrders", OrderSearchFilter::confirmedOrders(kStores) },
            { "parkedOrders", OrderSearchFilter::parkedOrders(kStores) },
            { "soldNotDelivered", OrderSearchFilter::soldNotDelivered(kStores) },
            { "orderHandlings", OrderSearchFilter::orderHandlings(kStores, { handling }) },
            { "customerOrders", OrderSearchFilter::customerOrders(kStores) },
            { "individualCustomer", OrderSearchFilter::individualCustomer("customer-1") },
            { "productReservations", OrderSearchFilter::productReservations(kStores, { product }) },
        };
        QCOMPARE(tableOf(presets.value(preset)), row);
    }

    void togglingAppendsAtTheEndAndChangesTheFilter()
    {
        // Declared before the engine so that it is destroyed after it. The checks below read the
        // filter straight after each press, without waiting for a search.
        ManualSearchClock clock;
        auto engine = engineOf(OrderSearchFilter::customerOrders(kStores));
        // A copy, not a reference, so it keeps the preset as it was while the engine's own filter
        // changes.
        const auto before = engine->state().filter;
        // The preset holds complete, confirmed, parked. The first press takes complete out,
        // leaving confirmed, parked; the second puts it back at the end, giving confirmed, parked,
        // complete.
        engine->onOrderStateFilterPressed(OrderOrderStateENUM::complete);
        QCOMPARE(engine->state().filter.orderStates.value,
            (QList { OrderOrderStateENUM::confirmed, OrderOrderStateENUM::parked }));
        engine->onOrderStateFilterPressed(OrderOrderStateENUM::complete);
        QCOMPARE(engine->state().filter.orderStates.value,
            (QList { OrderOrderStateENUM::confirmed, OrderOrderStateENUM::parked,
                OrderOrderStateENUM::complete }));
        // The same three states are selected as at the start, yet the filters differ, because the
        // order within a list counts in the comparison.
        QVERIFY(engine->state().filter != before);
        QVERIFY(engine->state().filter.orderStates.show);
        // Pressed twice from absent: back to the list as it was, equal again.
        engine->onOrderTypeFilterPressed(OrderTypeENUM::offer);
        engine->onOrderTypeFilterPressed(OrderTypeENUM::offer);
        // Compares the whole entry, so its show flag must be unchanged as well as its list: order
        // becomes order, offer and then order again.
        QCOMPARE(engine->state().filter.orderTypes, before.orderTypes);
        // Canceled switches unpaid off; unpaid leaves canceled alone.
        engine->onToggleOnlyShowUnpaidOrders();
        // Unpaid was switched on just before, so this press has something to switch off.
        engine->onToggleOnlyShowCanceledOrders();
        QVERIFY(!engine->state().filter.onlyShowUnpaidOrders.value);
        QVERIFY(engine->state().filter.onlyShowCanceledOrders.value);
        // After this press both switches are on, the combination that the "unpaid with canceled"
        // row checks in the sent body.
        engine->onToggleOnlyShowUnpaidOrders();
        QVERIFY(engine->state().filter.onlyShowCanceledOrders.value);
        // The question is whether u1 is the only selected user: false with nobody selected, true
        // with u1 alone, false again once u2 joins.
        QVERIFY(engine->state().filter.isSingleTenantUserUidActive("u1") == false);
        engine->onToggleTenantUserFilter("u1");
        QVERIFY(engine->state().filter.isSingleTenantUserUidActive("u1"));
        engine->onToggleTenantUserFilter("u2");
        QVERIFY(!engine->state().filter.isSingleTenantUserUidActive("u1"));
        // Reset returns to the preset, not to an empty filter.
        engine->onFilterReset();
        // Full equality, so the reset must also bring back the original order of the states, which
        // the toggling above had changed.
        QCOMPARE(engine->state().filter, before);
    }

    // Each row gives the field the engine is built with, the fields pressed in turn and the sort
    // expected in the request after each press.
    void theSortCycles_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QStringList>("sorts"); // "field DIRECTION" sent after each press
        // Pressing one field repeatedly goes ascending, descending and then back to the default
        // sort.
        QTest::newRow("from the default")
            << QString() << QStringList { "validUntil", "validUntil", "validUntil" }
            << QStringList { "validUntil ASC", "validUntil DESC", "lastModifiedAt DESC" };
        // A field given at construction counts as being at the last step of its cycle, so the
        // first press leaves it for the default and only the second one starts it ascending.
        QTest::newRow("built with settledAt goes to the default")
            << "settledAt" << QStringList { "settledAt", "settledAt" }
            << QStringList { "lastModifiedAt DESC", "settledAt ASC" };
        // Changing to another field starts a new cycle at ascending, whatever step the previous
        // field had reached.
        QTest::newRow("another field starts ascending")
            << "settledAt" << QStringList { "validUntil", "createdAt" }
            << QStringList { "validUntil ASC", "createdAt ASC" };
    }
    void theSortCycles()
    {
        QFETCH(QString, initial);
        QFETCH(QStringList, presses);
        QFETCH(QStringList, sorts);
        auto engine = engineOf(OrderSearchFilter::settledOrders(kStores),
            initial.isEmpty() ? std::nullopt : std::optional(initial));
        QStringList got;
        for (const QString &field : presses) {
            // Cleared before every press so that the first recorded search is the one this press
            // caused.
            h->backend().clearRequests();
            engine->onSortChanged(field);
            // The request is awaited before the status. From the second press on, the status may
            // still be success from the previous search, so checking it first could pass too
            // early.
            QTRY_COMPARE(h->searches().size(), 1);
            QTRY_VERIFY(engine->state().status == PaginatedSearchStatus::success);
            const QUrlQuery q(h->searches().first().query);
            got << q.queryItemValue("sortBy") + ' ' + q.queryItemValue("sortDirection");
        }
        QCOMPARE(got, sorts);
    }

    // The engine is built with stock info on. One lookup must cover the whole page, for the
    // products on it and the store of the filter.
    void eachPageAsksForItsStockOnce()
    {
        auto engine = engineOf(OrderSearchFilter::confirmedOrders(kStores), {}, true);
        await(engine->onFetchFirstPage());
        const auto &orders = engine->state().result.items;
        // With a single order, one lookup per page could not be told from one lookup per order.
        QVERIFY(orders.size() >= 2);
        QCOMPARE(h->stockLookups().size(), 1);
        const QJsonObject body = OrdersHarness::bodyOf(h->stockLookups().first());
        // Collects each product once, in the order it is first met. Orders with products A, B and
        // B, C give A, B, C, and the request must list them in that same order.
        QStringList expected;
        for (const Order &o : orders) {
            for (const QString &uid : o.uniqueProductUids()) {
                if (!expected.contains(uid))
                    expected << uid;
            }
        }
        QCOMPARE(body.value("productUids").toArray(), texts(expected));
        QCOMPARE(body.value("storeUids").toArray(), texts({ "demo-store" }));
        const auto enriched = engine->orderWithStockInfo(orders.first());
        QVERIFY(!enriched.productStockInfo.isEmpty());
    }
    void aPageWithoutLinesAsksForNoStock()
    {
        // The payment order of the demo has no lines.
        auto engine = engineOf(
            OrderSearchFilter::individualCustomer("demo-customer-10002").copyWith({}), {}, true);
        // The preset selects order, offer and payment. Pressing the first two takes them out, so
        // payment is the only type left.
        engine->onOrderTypeFilterPressed(OrderTypeENUM::order);
        engine->onOrderTypeFilterPressed(OrderTypeENUM::offer);
        // The presses start a search by themselves. It has to finish before the requests are
        // cleared, or its traffic could be counted with the fetch below.
        QTRY_VERIFY(engine->state().status == PaginatedSearchStatus::success);
        h->backend().clearRequests();
        await(engine->onFetchFirstPage());
        QCOMPARE(numbersOf(engine->state().result.items), QStringList { "300008" });
        QCOMPARE(h->stockLookups().size(), 0);
    }
    // The order search itself succeeds here. The page still ends as a first-page error with no
    // items, and the message shown is the one from the stock answer.
    void aFailedStockLookupFailsThePage()
    {
        h->demo.refuse(
            "POST", "/tenants/{tenant}/products/stock", 500, "ErrStock", "Stock is down");
        auto engine = engineOf(OrderSearchFilter::confirmedOrders(kStores), {}, true);
        await(engine->onFetchFirstPage());
        QVERIFY(engine->state().status == PaginatedSearchStatus::firstPageError);
        QVERIFY(engine->state().result.items.isEmpty());
        QCOMPARE(engine->state().errorMessage, QStringLiteral("Stock is down"));
    }

    // The footer sums every hit of a one-day search, not only the page shown.
    void theDayTotalSumsEveryHit()
    {
        // The day comes from the demo seed, which has more orders on it than fit one page. Both
        // bounds are in UTC, like those used for the expected sum below.
        const QDate day = standin::orderSearchDemoBusyDay();
        DateRange range = DateRange::today();
        range.start = QDateTime(day, QTime(0, 0), Qt::UTC);
        range.end = QDateTime(day, QTime(23, 59, 59), Qt::UTC);
        auto engine = engineOf(OrderSearchFilter::settledOrders(kStores).copyWith(
            { .createdAt = Wrapped<DateRange> { range } }));
        await(engine->onFetchFirstPage());
        QVERIFY(engine->footerTotalApplies());
        // The total is worked out after the page has arrived, so it is waited for separately.
        QTRY_VERIFY(engine->footerTotal().isComplete());
        qint64 loaded = 0;
        for (const Order &o : engine->state().result.items)
            loaded += o.orderTotals.grandTotal;
        // Without more hits than one page holds, the sum over all hits and the sum over the loaded
        // ones would be the same, and the test would prove nothing.
        QVERIFY(engine->state().totalCount > OrderInfinitePaginationSearchCubit::kPageSize);
        // Recomputes the total from the seed with the conditions the settled preset sends:
        // complete, of type order, and created within the period with both ends included.
        qint64 all = 0;
        for (const auto &o : standin::orderSearchDemoOrders()) {
            const auto created = o.createdAt.toQDateTime();
            if (o.orderState == wire::OrderOrderStateENUM::complete
                && o.type == wire::OrderTypeENUM::order && created >= *range.start
                && created <= *range.end)
                all += o.orderTotals.grandTotal;
        }
        QCOMPARE(*engine->footerTotal().data, all);
        QVERIFY(all != loaded); // the loaded-only sum was the fault
        // A week is no day: no total.
        range.end = range.start->addDays(7);
        // Changing the period starts a new search without a further call. The total must then be
        // idle, neither left over from the day before nor in error.
        engine->onCreatedAtFilterChanged(range);
        QTRY_VERIFY(engine->state().status == PaginatedSearchStatus::success);
        QVERIFY(!engine->footerTotalApplies());
        QVERIFY(engine->footerTotal().isIdle());
    }
    // A day of several total pages: every page is read once, whatever the
    // period, and the sum is the backend's own over the hits.
    void aBusyDaysTotalReadsEachPageOnce_data()
    {
        // The periods differ in length, but each must hold more hits than one total page, which
        // the test checks before it fetches.
        QTest::addColumn<QTime>("from");
        QTest::addColumn<QTime>("to");
        QTest::newRow("whole day") << QTime(0, 0) << QTime(23, 59, 59);
        QTest::newRow("afternoon") << QTime(12, 0) << QTime(23, 59, 59);
        QTest::newRow("until four") << QTime(0, 0) << QTime(15, 59, 59, 999);
    }
    void aBusyDaysTotalReadsEachPageOnce()
    {
        QFETCH(QTime, from);
        QFETCH(QTime, to);
        // Two full total pages plus seven, on top of the demo's own orders. If a page held 100,
        // that would be 207 extra orders, so the whole day needs at least three pages.
        const auto busy = standin::orderSearchBusyDayOrders(
            2 * OrderInfinitePaginationSearchCubit::kTotalPageSize + 7,
            QStringLiteral("pages-day-"), 700000);
        standin::addDemoOrders(h->backend(), busy);
        const QDate day = standin::orderSearchDemoBusyDay();
        DateRange range;
        range.start = QDateTime(day, from, Qt::UTC);
        range.end = QDateTime(day, to, Qt::UTC);
        qint64 all = 0;
        qsizetype hits = 0;
        for (const auto &o : standin::orderSearchDemoOrders() + busy) {
            const auto created = o.createdAt.toQDateTime();
            if (o.orderState == wire::OrderOrderStateENUM::complete
                && o.type == wire::OrderTypeENUM::order && created >= *range.start
                && created <= *range.end) {
                all += o.orderTotals.grandTotal;
                ++hits;
            }
        }
        // Guards the setup: if the hits fitted one total page, reading each page once would not be
        // put to the test.
        QVERIFY(hits > OrderInfinitePaginationSearchCubit::kTotalPageSize);
        auto engine = engineOf(OrderSearchFilter::settledOrders(kStores).copyWith(
            { .createdAt = Wrapped<DateRange> { range } }));
        h->backend().clearRequests();
        await(engine->onFetchFirstPage());
        // The searches are counted only after the total is complete, since its pages are requested
        // after the list's page has come in.
        QTRY_VERIFY(engine->footerTotal().isComplete());
        QCOMPARE(*engine->footerTotal().data, all);
        QCOMPARE(qsizetype(engine->state().totalCount), hits);
        // Division rounded up. With 207 hits and pages of 100, (207 + 99) / 100 gives 3 pages, and
        // the count below would then be 4 searches.
        const qsizetype pages = (hits + OrderInfinitePaginationSearchCubit::kTotalPageSize - 1)
            / OrderInfinitePaginationSearchCubit::kTotalPageSize;
        QCOMPARE(h->searches().size(), 1 + pages); // the list's first page, then the total's
    }
    void aNewerSearchDropsAnOlderDayTotal()
    {
        const QDate day = standin::orderSearchDemoBusyDay();
        DateRange range;
        range.start = QDateTime(day, QTime(0, 0), Qt::UTC);
        range.end = QDateTime(day, QTime(23, 59, 59), Qt::UTC);
        // The first page and the day total that follows it answer late:
        // the page is let through, the total is kept back until the newer
        // search has its own.
        HeldAnswer late(h->backend(), "POST", h->demo.path("/tenants/{tenant}/orders/search"),
            { .passThrough = true, .times = 2 });
        auto engine = engineOf(OrderSearchFilter::settledOrders(kStores).copyWith(
            { .createdAt = Wrapped<DateRange> { range } }));
        // The returned task is kept and awaited later, because its answer is held back and waiting
        // here would never end.
        auto first = engine->onFetchFirstPage();
        QVERIFY(late.waitUntilHeld());
        late.release();
        await(std::move(first));
        // The second held answer belongs to the day total, which is requested only after the first
        // page has been let through.
        QVERIFY(late.waitUntilHeld());
        QVERIFY(engine->footerTotal().isInProgress());
        range.end = QDateTime(day, QTime(8, 0), Qt::UTC);
        engine->onCreatedAtFilterChanged(range);
        // Checked without waiting: the filter change itself must drop the running total, before
        // the new search answers.
        QVERIFY(engine->footerTotal().isIdle());
        QTRY_VERIFY(engine->state().status == PaginatedSearchStatus::success);
        // Both places of the hold are used up by the older search, so the newer page and its total
        // pass freely while the older total is still held.
        QTRY_VERIFY(engine->footerTotal().isComplete());
        const qint64 narrow = *engine->footerTotal().data;
        // Now the outdated total arrives, after the newer one is complete. Waiting until the
        // requests are done gives it the chance to overwrite the result, so the comparison that
        // follows means something.
        late.release();
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(*engine->footerTotal().data, narrow);
        qint64 loaded = 0;
        for (const Order &o : engine->state().result.items)
            loaded += o.orderTotals.grandTotal;
        QCOMPARE(narrow, loaded); // everything fits one page here
    }
    void aFailedDayTotalShowsNoTotal()
    {
        const QDate day = standin::orderSearchDemoBusyDay();
        DateRange range;
        range.start = QDateTime(day, QTime(0, 0), Qt::UTC);
        range.end = QDateTime(day, QTime(23, 59, 59), Qt::UTC);
        auto engine = engineOf(OrderSearchFilter::settledOrders(kStores).copyWith(
            { .createdAt = Wrapped<DateRange> { range } }));
        await(engine->onFetchFirstPage());
        // Put in place after the first page has arrived, so only the search for the total is
        // refused. The total uses the same path as the list, and an earlier refusal would have
        // failed the page instead.
        h->demo.refuse("POST", "/tenants/{tenant}/orders/search", 500, "ErrDown", "Search is down");
        QTRY_VERIFY(engine->footerTotal().isError());
        QCOMPARE(*engine->footerTotal().error, QStringLiteral("Search is down"));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output is included below, after the
// definition; without it the meta-object code would be missing at link time.
ZADU_TEST(TestOrderSearchEngine)
#include "test_order_search_engine.moc"
