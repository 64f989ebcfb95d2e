/*
 * Turns every filter handler into a changed copy of the current filter, handed to the base class
 * through onFilterChanged(), and supplies the pages the base class asks for through fetchQuery().
 * Between the backend's answer and the return of a page, the marked deliveries are brought up to
 * date from that page. The marks can then be read as uids or as update records for the bulk
 * changes.
 */
#include "features/deliveries/search/deliveries_search_cubit.h"

#include "data/repository/delivery_repository.h"
#include "features/deliveries/update_deliveries/update_deliveries_cubit.h"
#include "features/orders/search/order_search_filter.h"
#include "features/shared/device_context.h"

// The base class is initialised before the members, so initial() reads providers while it is still
// whole, and only then is the list moved into m_providers. The repository is kept by reference and
// has to outlive the cubit.
DeliveriesInfinitePaginationSearchCubit::DeliveriesInfinitePaginationSearchCubit(
    QList<DeliveryProviderWithMethod> providers, DeliveryRepository &deliveries, QObject *parent)
    : InfinitePaginationSearchCubit(
        [](const OrderDeliverySearchResponse &d) { return d.deliveryUid; },
        DeliveriesSearchFilter::initial(providers), QString(), kSortField, parent)
    , m_providers(std::move(providers))
    , m_deliveries(deliveries)
{
}

DeliveriesInfinitePaginationSearchCubit::DeliveriesInfinitePaginationSearchCubit(
    QList<DeliveryProviderWithMethod> providers, DeliveryRepository &deliveries,
    QList<OrderDeliverySearchResponse> shown, QObject *parent)
    : DeliveriesInfinitePaginationSearchCubit(std::move(providers), deliveries, parent)
{
    // Set in the body, because a delegating constructor may not initialise members itself. An
    // empty list counts as well: the optional then holds a value, and searches answer with an
    // empty page.
    m_shown = std::move(shown);
}

QCoro::Task<OrderDeliverySearchListResponse> DeliveriesInfinitePaginationSearchCubit::fetchQuery(
    int pageNumber, std::optional<QString> query)
{
    if (m_shown) {
        OrderDeliverySearchListResponse page;
        page.items = *m_shown;
        // Page size and total both equal the number of deliveries given: with 3 of them the answer
        // says 3 of 3, so one page holds everything.
        page.paging.pageNumber = pageNumber;
        page.paging.pageSize = int(m_shown->size());
        page.paging.totalCount = int(m_shown->size());
        co_return page;
    }
    // A query that is passed in wins, even an empty one; only a missing one falls back to the text
    // in the state.
    const QString text = query.value_or(state().searchText);
    auto request = state().filter.toDeliverySearchRequest(text);
    // Taken before the wait, since the cubit may be destroyed during it. Filter, text and sort
    // field are read before the wait too, and afterwards the cubit is touched only if the guard
    // still holds.
    const auto alive = lifeGuard();
    auto search = m_deliveries.search(std::move(request), pageNumber,
        state().sortBy.value_or(kSortField), shared_device::tenantUid());
    OrderDeliverySearchListResponse page = co_await std::move(search);
    // The marks follow the page before the page is shown. Done from a
    // listener of the shown state, this emitted inside that state's own
    // emission, and the list, told of the nested state first, never took
    // the new page: it went on showing the old dates and order.
    if (alive)
        followMarkedDeliveries(page.items);
    co_return page;
}

void DeliveriesInfinitePaginationSearchCubit::followMarkedDeliveries(
    const QList<OrderDeliverySearchResponse> &loadedItems)
{
    const auto &s = state();
    if (s.selectedItems.isEmpty() || loadedItems.isEmpty())
        return;
    // Changed in place on a copy, which keeps the marking order. Marks that this page does not
    // contain stay as they are.
    QList<OrderDeliverySearchResponse> marked = s.selectedItems;
    bool changed = false;
    for (auto &mark : marked) {
        for (const auto &loaded : loadedItems) {
            // Equal values do not count as a change. If d1 was marked with 3 May and the page
            // brings it with 5 May, the mark takes 5 May and one state is emitted; if the page
            // still says 3 May, nothing is emitted.
            if (loaded.deliveryUid == mark.deliveryUid && !(loaded == mark)) {
                mark = loaded;
                changed = true;
            }
        }
    }
    if (changed)
        emitState(s.copyWithSelectedItems(std::move(marked)));
}

QString DeliveriesInfinitePaginationSearchCubit::providerUidOfMethod(const QString &methodUid) const
{
    // The first entry with this method decides the carrier. For an unknown method the result is
    // empty, and copyWith() changes only a group whose key equals the uid it is given.
    for (const auto &entry : m_providers) {
        if (entry.method.deliveryProviderMethodUid == methodUid)
            return entry.provider.deliveryProviderUid;
    }
    return {};
}

void DeliveriesInfinitePaginationSearchCubit::onDeliveryProviderFilterToggled(
    const QString &providerUid)
{
    const auto &f = state().filter;
    onFilterChanged(f.copyWith(
        { .deliveryProviderUids = toggledMember(f.deliveryProviderUids.value, providerUid) }));
}

void DeliveriesInfinitePaginationSearchCubit::onDeliveryProviderMethodFilterToggled(
    const QString &methodUid)
{
    const auto &f = state().filter;
    const QString providerUid = providerUidOfMethod(methodUid);
    // Starts from the carrier's whole list, because copyWith() replaces the group's methods and
    // does not merge them. With m1 and m2 chosen under c1, toggling m2 hands over c1 with m1
    // alone; toggling it again appends m2.
    QList<QString> methods = f.methodUidsOf(providerUid);
    if (f.isDeliveryProviderMethodActive(methodUid))
        methods.removeAll(methodUid);
    else
        methods << methodUid;
    onFilterChanged(f.copyWith({ .deliveryProviderMethodUids = qMakePair(providerUid, methods) }));
}

void DeliveriesInfinitePaginationSearchCubit::onOnlyPaidOrdersFilterToggled()
{
    const auto &f = state().filter;
    onFilterChanged(f.copyWith({ .onlyPaidOrders = !f.onlyPaidOrders.value }));
}

void DeliveriesInfinitePaginationSearchCubit::onOrderOrderStateFilterToggled(
    OrderOrderStateENUM orderState)
{
    const auto &f = state().filter;
    onFilterChanged(
        f.copyWith({ .orderOrderStates = toggledMember(f.orderOrderStates.value, orderState) }));
}

void DeliveriesInfinitePaginationSearchCubit::onDeliveryStateFilterToggled(
    DeliveryStateENUM deliveryState)
{
    const auto &f = state().filter;
    onFilterChanged(
        f.copyWith({ .deliveryStates = toggledMember(f.deliveryStates.value, deliveryState) }));
}

void DeliveriesInfinitePaginationSearchCubit::onStoreFilterToggled(const QString &storeUid)
{
    onStoreFilterChanged(toggledMember(state().filter.storeUids.value, storeUid));
}

void DeliveriesInfinitePaginationSearchCubit::onStoreFilterChanged(QList<QString> storeUids)
{
    onFilterChanged(state().filter.copyWith({ .storeUids = std::move(storeUids) }));
}

void DeliveriesInfinitePaginationSearchCubit::onDeliveryDateRangeChanged(
    std::optional<DateRange> range)
{
    // The wrapper tells "no period" from "period not changed": a wrapped nullopt clears the range,
    // while a bare nullopt would leave the old one in place.
    onFilterChanged(
        state().filter.copyWith({ .deliveryDateRange = Wrapped<DateRange> { std::move(range) } }));
}

QList<QString> DeliveriesInfinitePaginationSearchCubit::mapSelectedItemsToDeliveryUids() const
{
    QList<QString> uids;
    for (const auto &d : state().selectedItems)
        uids << d.deliveryUid;
    return uids;
}

QList<DeliveryDataUpdate>
DeliveriesInfinitePaginationSearchCubit::mapSelectedItemsToDeliveryDataUpdate() const
{
    QList<DeliveryDataUpdate> out;
    for (const auto &d : state().selectedItems)
        out << DeliveryDataUpdate::fromSearchResult(d);
    return out;
}
