/*
 * Searches the service orders of the user's store and turns each filter change into a new filter
 * for the base class. The change handlers copy the current filter, replace one field and hand the
 * whole copy to applyFilter, while fetchQuery builds its request from the filter held in the
 * state. A change that would leave the filter as it is ends early, except that a reset and
 * clearing the assignee are passed on regardless.
 */
#include "features/service/service_orders_page/service_orders_cubit.h"

#include "data/repository/service_repository.h"

// filter() dereferences the state's optional filter without a check, so the state has to hold one
// at all times; the default passed here is the first.
ServiceOrdersCubit::ServiceOrdersCubit(
    VivoDudu user, ServiceRepository &repository, QObject *parent)
    : PaginationSearchCubit(ServiceOrderFilter::defaults(), parent)
    , m_user(std::move(user))
    , m_repository(repository)
{
}

QCoro::Task<ServiceOrderListResponse> ServiceOrdersCubit::fetchQuery(
    int pageNumber, std::optional<QString> query)
{
    // A query that is passed wins even when it is an empty string; only nullopt falls back to the
    // text held in the state.
    const ServiceOrderSearch search = filter().toSearch(query.value_or(state().query));
    return m_repository.searchForServiceOrders(
        search, pageNumber, state().pageSize, m_user.storeUid, m_user.tenantUid);
}

int ServiceOrdersCubit::resultCount() const
{
    const auto &data = state().itemList.data;
    if (!data || data->items.isEmpty())
        return 0;
    // The total spans all pages: 240 matches shown 50 to a page give 240, not 50.
    return int(data->paging.totalCount);
}

// Not a coroutine itself: it returns the base class's task, which the handlers await.
QCoro::Task<> ServiceOrdersCubit::applyFilter(ServiceOrderFilter filter)
{
    return onFilterChanged(std::move(filter));
}

QCoro::Task<> ServiceOrdersCubit::onFilterReset()
{
    return applyFilter(ServiceOrderFilter::defaults());
}

QCoro::Task<> ServiceOrdersCubit::onStateFilterValueChanged(bool ticked, ServiceStateENUM value)
{
    // toggledList gives nothing when the list already agrees with the tick, so a repeated signal
    // starts no search. Unticking inProgress in [notStarted, inProgress] gives [notStarted];
    // unticking it again ends here.
    if (auto list = toggledList(filter().serviceStates, ticked, value)) {
        ServiceOrderFilter next = filter();
        next.serviceStates = std::move(*list);
        co_await applyFilter(std::move(next));
    }
}

QCoro::Task<> ServiceOrdersCubit::onServiceTypeFilterValueChanged(
    bool ticked, QString serviceTypeUid)
{
    if (auto list = toggledList(filter().serviceTypeUids, ticked, serviceTypeUid)) {
        ServiceOrderFilter next = filter();
        next.serviceTypeUids = std::move(*list);
        co_await applyFilter(std::move(next));
    }
}

QCoro::Task<> ServiceOrdersCubit::onCreatedFromStoreFilterValueChanged(
    bool ticked, QString storeUid)
{
    if (auto list = toggledList(filter().createdFromStoreUids, ticked, storeUid)) {
        ServiceOrderFilter next = filter();
        next.createdFromStoreUids = std::move(*list);
        co_await applyFilter(std::move(next));
    }
}

QCoro::Task<> ServiceOrdersCubit::onPriorityFilterValueChanged(bool ticked, PriorityENUM value)
{
    if (auto list = toggledList(filter().priorities, ticked, value)) {
        ServiceOrderFilter next = filter();
        next.priorities = std::move(*list);
        co_await applyFilter(std::move(next));
    }
}

// The field is a list, but a choice replaces it instead of adding to it: choosing b while [a] is
// held gives [b]. nullopt empties it.
QCoro::Task<> ServiceOrdersCubit::onAssignedUserChanged(std::optional<QString> tenantUserUid)
{
    ServiceOrderFilter next = filter();
    if (!tenantUserUid) {
        next.assignedUserUids = {};
    } else {
        if (next.assignedUserUids.contains(*tenantUserUid))
            co_return;
        next.assignedUserUids = { *tenantUserUid };
    }
    co_await applyFilter(std::move(next));
}

QCoro::Task<> ServiceOrdersCubit::onFromDateFilterChanged(std::optional<QDate> date)
{
    // Comparing the optionals covers both cases: the same day again, and clearing a date that is
    // not set.
    if (filter().fromDate.value == date)
        co_return;
    ServiceOrderFilter next = filter();
    next.fromDate = Wrapped<QDate> { date };
    co_await applyFilter(std::move(next));
}

// Leaves the from date as it is; each end of the range changes on its own, and nullopt clears this
// one.
QCoro::Task<> ServiceOrdersCubit::onToDateFilterChanged(std::optional<QDate> date)
{
    if (filter().toDate.value == date)
        co_return;
    ServiceOrderFilter next = filter();
    next.toDate = Wrapped<QDate> { date };
    co_await applyFilter(std::move(next));
}
