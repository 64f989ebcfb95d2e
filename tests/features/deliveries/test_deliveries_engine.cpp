// The deliveries list's filter and search against the demo tenant: the
// request the stand-in receives, the two-level carrier filter, the toggled
// lists, the period as UTC instants of the local days, and the marks that
// follow their deliveries.

#include "deliveries_test_support.h"
#include "features/deliveries/search/deliveries_search_cubit.h"
#include "test_registry.h"

using namespace testing;

namespace {

// These uids pair up as the tests below expect them: kPost has kHome and kLookup, kProfrakt has
// kParcel alone. That makes three methods in all, the number the counts of active filters rest on.
const QString kPost = QStringLiteral("demo-provider-post");
const QString kProfrakt = QStringLiteral("demo-provider-profrakt");
const QString kHome = QStringLiteral("demo-method-home");
const QString kLookup = QStringLiteral("demo-method-lookup");
const QString kParcel = QStringLiteral("demo-method-profrakt");

// Builds one entry of the request's deliveryProviders array. JSON arrays compare by position, so
// the order of the methods counts: kHome before kLookup is not equal to kLookup before kHome. An
// empty list gives an empty array, not a missing key.
QJsonObject provider(const QString &uid, const QStringList &methods)
{
    return { { QStringLiteral("uid"), uid },
        { QStringLiteral("deliveryProviderMethodUids"), QJsonArray::fromStringList(methods) } };
}

} // namespace

class TestDeliveriesEngine : public QObject {
    Q_OBJECT

private:
    // Declared before the two holders, since the search is built on its deliveries repository;
    // members are destroyed in reverse order, so it also outlives them when cleanup is not
    // reached.
    std::unique_ptr<DeliveriesHarness> h;
    std::unique_ptr<UpdateDeliveriesCubit> updates;
    std::unique_ptr<DeliveriesInfinitePaginationSearchCubit> search;

    // Takes the total number of searches since the harness was built, not the number added, so the
    // first change in a test is awaited as 2. The number is awaited before the status, because the
    // status can still be success from the search before and would then pass too early.
    void searched(qsizetype count)
    {
        QTRY_COMPARE(h->deliverySearches().size(), count);
        QTRY_VERIFY(search->state().status == PaginatedSearchStatus::success);
    }
    // Needs at least one search on record; init has already waited for the first.
    QJsonObject lastBody() const { return OrdersHarness::bodyOf(h->deliverySearches().last()); }
    // Keeps the order of the results, so comparing against it checks the sorting as well as the
    // filter.
    QStringList foundUids() const
    {
        QStringList uids;
        for (const auto &d : search->state().result.items)
            uids << d.deliveryUid;
        return uids;
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<DeliveriesHarness>();
        // The search takes its list of carriers out of this holder's state, so the holder has to
        // exist with its carriers loaded before the search is built.
        updates = h->loadedUpdates();
        search = std::make_unique<DeliveriesInfinitePaginationSearchCubit>(
            updates->state().deliveryProvidersWithMethod.data.value(), h->deliveries);
        startFlow(search.get(), search->onFetchFirstPage());
        // Waiting here means that each test starts from a finished first page and a request count
        // of one.
        searched(1);
    }
    void cleanup()
    {
        // The search goes before the harness whose repository it was given.
        search.reset();
        updates.reset();
        h.reset();
    }

    void defaultRequestIsTheStoresOpenDeliveriesByEveryMethod()
    {
        const QJsonObject body = lastBody();
        // The order is part of the check: NOT_DELIVERED stands before NEW by default, which the
        // test that toggles a state off and on again turns round.
        QCOMPARE(body.value(QStringLiteral("deliveryStates")).toArray(),
            QJsonArray({ QStringLiteral("NOT_DELIVERED"), QStringLiteral("NEW") }));
        QCOMPARE(body.value(QStringLiteral("orderOrderStates")).toArray(),
            QJsonArray({ QStringLiteral("COMPLETE"), QStringLiteral("PARKED") }));
        QCOMPARE(body.value(QStringLiteral("storeUids")).toArray(),
            QJsonArray({ QStringLiteral("demo-store") }));
        QCOMPARE(body.value(QStringLiteral("deliveryProviders")).toArray(),
            QJsonArray({ provider(kPost, { kHome, kLookup }), provider(kProfrakt, { kParcel }) }));
        // toArray() gives an empty array for a missing key too, so this accepts a key sent empty
        // as well as one left out. The two date keys below have to be absent.
        QCOMPARE(body.value(QStringLiteral("orderSettleStates")).toArray(), QJsonArray());
        QVERIFY(!body.contains(QStringLiteral("fromDateTime")));
        QVERIFY(!body.contains(QStringLiteral("toDateTime")));
        const QUrlQuery query = h->deliverySearches().last().query;
        QCOMPARE(query.queryItemValue(QStringLiteral("sortBy")), QStringLiteral("deliveryDate"));
        // Lowered first, so the check does not depend on the letter case in which the direction is
        // sent.
        QCOMPARE(
            query.queryItemValue(QStringLiteral("sortDirection")).toLower(), QStringLiteral("asc"));
        QCOMPARE(query.queryItemValue(QStringLiteral("pageSize")), QStringLiteral("20"));
        // The store's new and not delivered deliveries of complete and
        // parked orders, earliest first (the past one leads).
        QCOMPARE(foundUids(), QStringList({ h->uid(8), h->uid(1), h->uid(4), h->uid(2) }));
    }

    void countIncludesTheMethodsOfDeselectedCarriers()
    {
        // Two states, one store, two order states and three methods.
        QCOMPARE(search->state().filter.activeCount(), 8);
        // Switching the carrier off leaves its two methods active in the filter, so the count
        // stays at 2 + 1 + 2 + 3 = 8; the carriers themselves are not counted. Only the request
        // drops the carrier together with its methods.
        search->onDeliveryProviderFilterToggled(kPost);
        QCOMPARE(search->state().filter.activeCount(), 8);
        QVERIFY(search->state().filter.isDeliveryProviderMethodActive(kHome));
        searched(2);
        QCOMPARE(lastBody().value(QStringLiteral("deliveryProviders")).toArray(),
            QJsonArray({ provider(kProfrakt, { kParcel }) }));
        // Chosen again, it comes back last with the same methods.
        search->onDeliveryProviderFilterToggled(kPost);
        searched(3);
        QCOMPARE(lastBody().value(QStringLiteral("deliveryProviders")).toArray(),
            QJsonArray({ provider(kProfrakt, { kParcel }), provider(kPost, { kHome, kLookup }) }));
    }

    void carrierWithEveryMethodUncheckedIsSentWithNone()
    {
        // kParcel is the only method of kProfrakt. Unchecking it does not switch the carrier off:
        // the carrier is still sent, with an empty list of methods, and the count falls from 8 to
        // 7.
        search->onDeliveryProviderMethodFilterToggled(kParcel);
        QVERIFY(search->state().filter.isDeliveryProviderActive(kProfrakt));
        searched(2);
        QCOMPARE(lastBody().value(QStringLiteral("deliveryProviders")).toArray(),
            QJsonArray({ provider(kPost, { kHome, kLookup }), provider(kProfrakt, {}) }));
        QCOMPARE(search->state().filter.activeCount(), 7);
    }

    void toggledStatesAppendAndCompareInOrder()
    {
        const auto initial = search->state().initialFilter;
        // The first toggle takes notDelivered out and leaves new_ alone; the second appends it at
        // the end. Both come before the pause has passed, so together they lead to one search and
        // the total goes from 1 to 2.
        search->onDeliveryStateFilterToggled(DeliveryStateENUM::notDelivered);
        search->onDeliveryStateFilterToggled(DeliveryStateENUM::notDelivered);
        QCOMPARE(search->state().filter.deliveryStates.value,
            QList({ DeliveryStateENUM::new_, DeliveryStateENUM::notDelivered }));
        // The same two states in another order make a different filter, so a comparison that
        // ignored the order would fail here.
        QVERIFY(!(search->state().filter == initial));
        searched(2);
        QCOMPARE(lastBody().value(QStringLiteral("deliveryStates")).toArray(),
            QJsonArray({ QStringLiteral("NEW"), QStringLiteral("NOT_DELIVERED") }));
        // A filter equal to the current one starts no search.
        search->onStoreFilterChanged({ QStringLiteral("demo-store") });
        // The absence of a search proves something only after the pause that would come before one
        // has passed.
        QVERIFY(waitPastSearchPause(h->backend()));
        QCOMPARE(h->deliverySearches().size(), 2);
        search->onFilterReset();
        // The filter is back as soon as the reset returns, so nothing is awaited here.
        QCOMPARE(search->state().filter, initial);
    }

    void periodGoesAsUtcInstantsOfTheLocalDays()
    {
        search->onDeliveryDateRangeChanged(toDateRange(DateRangeIntervalTypeENUM::custom,
            QDateTime(QDate(2026, 3, 12), QTime(0, 0)),
            QDateTime(QDate(2026, 3, 13), QTime(23, 59, 59))));
        searched(2);
        const QJsonObject body = lastBody();
        const auto from = QDateTime::fromString(
            body.value(QStringLiteral("fromDateTime")).toString(), Qt::ISODateWithMs);
        const auto to = QDateTime::fromString(
            body.value(QStringLiteral("toDateTime")).toString(), Qt::ISODateWithMs);
        // The expected values hold for a local zone one hour ahead of UTC in March: 12 March 00:00
        // becomes 11 March 23:00, and 13 March 23:59:59 becomes 22:59:59 of the same day.
        // QDateTime compares instants, so the form in which the text carries its offset does not
        // matter.
        QCOMPARE(from, QDateTime(QDate(2026, 3, 11), QTime(23, 0), Qt::UTC));
        QCOMPARE(to, QDateTime(QDate(2026, 3, 13), QTime(22, 59, 59), Qt::UTC));
        // Tomorrow's two and the one two days on; the past one is outside.
        QCOMPARE(foundUids(), QStringList({ h->uid(1), h->uid(4), h->uid(2) }));
    }

    void paidSwitchIsHiddenButSent()
    {
        QVERIFY(!search->state().filter.onlyPaidOrders.show);
        // The switch acts although it is not shown, and the count leaves it out: 8 before and 8
        // after. Its effect is seen in the request and in the result, where the delivery with uid
        // 2 drops out of the default four.
        search->onOnlyPaidOrdersFilterToggled();
        QCOMPARE(search->state().filter.activeCount(), 8);
        searched(2);
        QCOMPARE(lastBody().value(QStringLiteral("orderSettleStates")).toArray(),
            QJsonArray({ QStringLiteral("COMPLETE") }));
        QCOMPARE(foundUids(), QStringList({ h->uid(8), h->uid(1), h->uid(4) }));
    }

    void emptyCarrierListSendsNoCarriers()
    {
        // This second search is built but never started. The request is made straight from its
        // filter, so nothing is sent and the harness's count stays as it was.
        auto none = std::make_unique<DeliveriesInfinitePaginationSearchCubit>(
            QList<DeliveryProviderWithMethod> {}, h->deliveries);
        QVERIFY(none->state().filter.deliveryProviderUids.value.isEmpty());
        QCOMPARE(
            none->state().filter.toDeliverySearchRequest(std::nullopt).deliveryProviders.size(), 0);
    }

    void marksFollowTheirDeliveries()
    {
        // A copy of the item as it was before the change. In the default order 8, 1, 4, 2 the
        // index 1 is the delivery with uid 1.
        const auto first = search->state().result.items.at(1); // demo-delivery-1
        search->onItemSelectionToggled(first);
        QCOMPARE(search->mapSelectedItemsToDeliveryUids(), QStringList({ h->uid(1) }));
        auto change = updates->onChangeDeliveryMethod(
            { h->update(1) }, updates->state().providerWithMethod(kParcel).value());
        // The change goes through the other holder and has to be finished before the refresh, or
        // the search could still read the old method.
        await(std::move(change));
        search->onRefreshResults();
        searched(2);
        const auto marked = search->mapSelectedItemsToDeliveryDataUpdate();
        QCOMPARE(marked.size(), 1);
        // The marks have to give the data of the refreshed result. Had they kept the item as it
        // was when marked, this would still be the old method, and the update would carry a
        // timeslot of that method.
        QCOMPARE(marked.first().deliveryProviderMethodUid, kParcel);
        QCOMPARE(marked.first().deliveryProviderMethodTimeslotUid, QString());
        // The item at this place now differs from the one that was marked, and still has to count
        // as selected.
        QVERIFY(search->state().isItemSelected(search->state().result.items.at(1)));
    }
};

ZADU_TEST(TestDeliveriesEngine)
#include "test_deliveries_engine.moc"
