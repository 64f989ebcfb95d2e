#pragma once
// The page-numbered search of the signed-in user's store's service orders,
// newest first, by free text and the filter.

#include "data/models/service/service_order_model.h"
#include "data/support/search/pagination_search_cubit.h"
#include "data/support/session/vivo_dudu.h"
#include "features/service/service_orders_page/service_order_filter.h"

class ServiceRepository;

class ServiceOrdersCubit final
    : public PaginationSearchCubit<ServiceOrderListResponse, ServiceOrderFilter> {
public:
    ServiceOrdersCubit(VivoDudu user, ServiceRepository &repository, QObject *parent = nullptr);

    const ServiceOrderFilter &filter() const { return *state().filter; }

    QCoro::Task<> onFilterReset();
    QCoro::Task<> onStateFilterValueChanged(bool ticked, ServiceStateENUM state);
    QCoro::Task<> onServiceTypeFilterValueChanged(bool ticked, QString serviceTypeUid);
    QCoro::Task<> onCreatedFromStoreFilterValueChanged(bool ticked, QString storeUid);
    QCoro::Task<> onPriorityFilterValueChanged(bool ticked, PriorityENUM priority);
    QCoro::Task<> onAssignedUserChanged(std::optional<QString> tenantUserUid);
    QCoro::Task<> onFromDateFilterChanged(std::optional<QDate> date);
    QCoro::Task<> onToDateFilterChanged(std::optional<QDate> date);

    // The total of the latest completed search (0 before one, and when
    // the page holds nothing).
    int resultCount() const;

protected:
    QCoro::Task<ServiceOrderListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    QCoro::Task<> applyFilter(ServiceOrderFilter filter);

    VivoDudu m_user;
    ServiceRepository &m_repository;
};

// Ticked and absent: appended; unticked and present: removed; else none.
template <class T>
std::optional<QList<T>> toggledList(const QList<T> &list, bool ticked, const T &value)
{
    if (ticked == list.contains(value))
        return std::nullopt;
    QList<T> copy = list;
    if (ticked)
        copy.append(value);
    else
        copy.removeAll(value);
    return copy;
}
