/*
 * Turns the user's filter choices into the pages of the order list. Each change handler copies the
 * current filter with one value replaced and hands it to onFilterChanged of the base class.
 * fetchQuery then derives the backend query from the filter held in the state at that moment, so
 * the handlers never talk to the repository themselves.
 */
#include "features/purchasing/internal_purchase_orders/internal_purchase_orders_cubit.h"

#include "data/repository/internal_purchase_repository.h"
#include "data/support/enums/enum_traits.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_context.h"

// The saver restores the stream's quoting afterwards, so noquote affects this value alone.
QDebug operator<<(QDebug debug, InternalPurchaseOrderStatusENUM value)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << enumName(value);
    return debug;
}

// Starts from a copy of the whole filter, so what the base class holds is carried over too; each
// value then applies its own change.
InternalPurchaseOrderFilter InternalPurchaseOrderFilter::copyWith(Changes c) const
{
    InternalPurchaseOrderFilter next = *this;
    next.dateCreatedRange = dateCreatedRange.copyWith(std::move(c.dateCreatedRange));
    next.receivingStoreUid = receivingStoreUid.copyWith(std::move(c.receivingStoreUid));
    next.sendingStoreUid = sendingStoreUid.copyWith(std::move(c.sendingStoreUid));
    next.statusFilter = statusFilter.copyWith(std::move(c.statusFilter));
    return next;
}

InternalPurchaseOrderFilter InternalPurchaseOrderFilter::initial()
{
    using S = InternalPurchaseOrderStatusENUM;
    InternalPurchaseOrderFilter filter;
    filter.dateCreatedRange.show = true;
    filter.receivingStoreUid.show = true;
    filter.sendingStoreUid.show = true;
    filter.statusFilter
        = { { S::new_, S::readyForConfirmation, S::preparingForShipment, S::inTransit, S::arrived },
              true };
    return filter;
}

// An unset field means no restriction. With the initial filter, only statuses is set, to the five
// open ones.
InternalPurchaseOrderListQuery InternalPurchaseOrderListQuery::of(
    const InternalPurchaseOrderFilter &filter)
{
    InternalPurchaseOrderListQuery q;
    if (const auto &range = filter.dateCreatedRange.value.value) {
        q.fromDate = range->start;
        q.toDate = range->end;
    }
    if (!filter.statusFilter.value.isEmpty())
        q.statuses = filter.statusFilter.value;
    // Folds the two forms of "no store", no value and an empty uid, into one, so an empty uid is
    // never sent as a store to match.
    const auto storeOf = [](const NullableFilterValue<QString> &entry) -> std::optional<QString> {
        if (entry.value.value && !entry.value.value->isEmpty())
            return entry.value.value;
        return std::nullopt;
    };
    q.receivingStoreUid = storeOf(filter.receivingStoreUid);
    q.sendingStoreUid = storeOf(filter.sendingStoreUid);
    return q;
}

InternalPurchaseOrdersCubit::InternalPurchaseOrdersCubit(
    InternalPurchaseRepository &repository, QString organizationUid, QObject *parent)
    : InfinitePaginationSearchCubit(
        [](const InternalPurchaseOrder &o) { return o.internalPurchaseOrderUid; },
        InternalPurchaseOrderFilter::initial(), QString(), kSortKey, parent)
    , m_repository(repository)
    , m_organizationUid(std::move(organizationUid))
{
}

// Edits a copy of the list, as the state changes only through onFilterChanged. Unticking the last
// status leaves an empty list, which the query turns into no status restriction: the list then
// shows more, not nothing.
void InternalPurchaseOrdersCubit::onStatusFilterToggled(InternalPurchaseOrderStatusENUM status)
{
    QList<InternalPurchaseOrderStatusENUM> statuses = state().filter.statusFilter.value;
    if (statuses.contains(status))
        statuses.removeAll(status);
    else
        statuses.append(status);
    onFilterChanged(state().filter.copyWith({ .statusFilter = std::move(statuses) }));
}

// The range is wrapped even when it is none: that names the field in the changes, so clearing the
// range differs from not touching it. The two store handlers below do the same.
void InternalPurchaseOrdersCubit::onDateCreatedRangeChanged(std::optional<DateRange> range)
{
    onFilterChanged(
        state().filter.copyWith({ .dateCreatedRange = Wrapped<DateRange> { std::move(range) } }));
}

void InternalPurchaseOrdersCubit::onReceivingStoreChanged(std::optional<QString> storeUid)
{
    onFilterChanged(
        state().filter.copyWith({ .receivingStoreUid = Wrapped<QString> { std::move(storeUid) } }));
}

void InternalPurchaseOrdersCubit::onSendingStoreChanged(std::optional<QString> storeUid)
{
    onFilterChanged(
        state().filter.copyWith({ .sendingStoreUid = Wrapped<QString> { std::move(storeUid) } }));
}

// The query is taken before the wait and lives in the coroutine until the read ends, so a filter
// change meanwhile does not alter a request under way.
QCoro::Task<InternalPurchaseOrderListResponse> InternalPurchaseOrdersCubit::fetchQuery(
    int pageNumber, std::optional<QString>)
{
    // Neither the search text nor the sort key goes out: the backend sorts
    // by creation, newest first.
    const InternalPurchaseOrderListQuery q = InternalPurchaseOrderListQuery::of(state().filter);
    auto read = m_repository.listInternalPurchaseOrders(q.fromDate, q.statuses, q.toDate,
        m_organizationUid, pageNumber, q.receivingStoreUid, q.sendingStoreUid,
        internal_purchase_orders::tenantUid());
    co_return co_await std::move(read);
}
