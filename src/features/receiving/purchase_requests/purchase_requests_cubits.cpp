/*
 * Loads purchase requests page by page and keeps track of which are ticked. The filter becomes the
 * request body for either list. By product, a page is joined with purchase orders found in a
 * second request; by order, the backend's order groups are flattened into single lines and the
 * paging total is recalculated to count lines. Selection is matched by product uid or order item
 * uid, the ids given to the base class.
 */
#include "features/receiving/purchase_requests/purchase_requests_cubits.h"

#include "data/repository/purchase_repository.h"
#include "features/shared/device_context.h"

#include <QSet>

#include <algorithm>

// The device's store and organisation are read at the time of the call. Each entry pairs its
// values with a flag; the organisation alone gets false, and the filter dialog reads that flag of
// the order states to decide whether to offer them.
PurchaseRequestsFilter PurchaseRequestsFilter::initial()
{
    const Store store = shared_device::store();
    PurchaseRequestsFilter filter;
    filter.organizationUids = { { store.organizationUid }, false };
    filter.storeUids = { { store.storeUid }, true };
    filter.supplierUids = { {}, true };
    filter.orderStates = { { OrderOrderStateENUM::parked, OrderOrderStateENUM::confirmed,
                               OrderOrderStateENUM::complete },
        true };
    return filter;
}

// An absent change keeps the current values, while a present but empty list clears them: {
// .storeUids = {{}} } style changes and no change at all are different things. The show flags stay
// as they are.
PurchaseRequestsFilter PurchaseRequestsFilter::copyWith(Changes changes) const
{
    PurchaseRequestsFilter next = *this;
    if (changes.orderStates)
        next.orderStates.value = *changes.orderStates;
    if (changes.storeUids)
        next.storeUids.value = *changes.storeUids;
    if (changes.supplierUids)
        next.supplierUids.value = *changes.supplierUids;
    return next;
}

ListPurchaseRequestsBody PurchaseRequestsFilter::toListPurchaseRequestsBody() const
{
    return { organizationUids.value, storeUids.value, supplierUids.value, orderStates.value };
}

// By product -------------------------------------------------------------------

PurchaseRequestsInfinitePaginationCubit::PurchaseRequestsInfinitePaginationCubit(
    PurchaseRepository &purchases, QObject *parent)
    : PurchaseRequestsPaginationCubit(
        [](const PurchaseRequestProductExtended &p) { return p.product.productUid; }, purchases,
        parent)
{
}

QCoro::Task<PurchaseRequestProductExtendedListResponse>
PurchaseRequestsInfinitePaginationCubit::fetchQuery(int pageNumber, std::optional<QString>)
{
    const auto alive = lifeGuard();
    // Read once, so both requests of this page go to the same tenant even if the fetch is
    // suspended in between.
    const QString tenant = shared_device::tenantUid();
    const PurchaseRequestListResponse page = co_await m_purchases.listPurchaseRequests(
        state().filter.toListPurchaseRequestsBody(), pageNumber, tenant);
    // A list left (the other mode chosen, the page closed) asks for nothing
    // more: its answer would be dropped anyway.
    if (!alive)
        co_return {};
    QList<QString> productUids;
    for (const PurchaseRequestProduct &product : page.items)
        productUids << product.productUid;
    QList<PurchaseOrder> candidates;
    if (!productUids.isEmpty()) {
        // One search covers all products of the page instead of one search per product. It asks
        // for orders that are new or sent to the supplier; fromPurchaseRequests then brings page
        // and orders together.
        PurchaseOrderTenantSearch search;
        search.productUids = productUids;
        search.orderStatuses = QList<PurchaseOrderStatusENUM> { PurchaseOrderStatusENUM::new_,
            PurchaseOrderStatusENUM::sentToSupplier };
        const PurchaseOrderListResponse found
            = co_await m_purchases.searchForPurchaseOrders(search, tenant);
        candidates = found.items;
    }
    co_return PurchaseRequestProductExtendedListResponse::fromPurchaseRequests(page, candidates);
}

// By order ---------------------------------------------------------------------

PurchaseRequestsByOrderInfinitePaginationCubit::PurchaseRequestsByOrderInfinitePaginationCubit(
    PurchaseRepository &purchases, QObject *parent)
    : PurchaseRequestsPaginationCubit(
        [](const PurchaseRequestOrderLine &l) { return l.item.orderItemUid; }, purchases, parent)
{
}

PurchaseRequestOrderLineListResponse PurchaseRequestsByOrderInfinitePaginationCubit::linesOfPage(
    const PurchaseRequestOrdersListResponse &page, int linesLoadedBefore)
{
    // A copy, since the page comes in as const. Only lines within an order are sorted; the orders
    // keep the backend's sequence.
    PurchaseRequestOrdersListResponse sorted = page;
    for (PurchaseRequestOrderGroup &group : sorted.items) {
        std::stable_sort(group.items.begin(), group.items.end(),
            [](const PurchaseRequestOrderItemGroupByOrder &a,
                const PurchaseRequestOrderItemGroupByOrder &b) {
                if (a.sortOrder != b.sortOrder)
                    return a.sortOrder < b.sortOrder;
                // The uid breaks ties, so lines with equal sort order come out the same whatever
                // order the backend sent them in.
                return a.orderItemUid < b.orderItemUid;
            });
    }
    qsizetype lines = 0;
    for (const PurchaseRequestOrderGroup &group : sorted.items)
        lines += group.items.size();
    AppPaging paging = page.paging;
    // With 20 orders a page and 45 in total, page 2 gives 40 < 45, so more follow: 33 lines loaded
    // before plus 28 here make a total of 62. On page 3, 60 < 45 fails, and 61 before plus 9 here
    // make exactly 70. The product is computed in 64 bits so it cannot overflow an int.
    const bool moreOrders
        = qint64(page.paging.pageNumber) * page.paging.pageSize < page.paging.totalCount;
    paging.totalCount = linesLoadedBefore + int(lines) + (moreOrders ? 1 : 0);
    return PurchaseRequestOrderLineListResponse::fromOrderGroups(sorted, paging);
}

QCoro::Task<PurchaseRequestOrderLineListResponse>
PurchaseRequestsByOrderInfinitePaginationCubit::fetchQuery(int pageNumber, std::optional<QString>)
{
    // Page 1 starts the count afresh, because on a reload the state may still hold the lines of
    // the previous result.
    const int before = pageNumber == 1 ? 0 : int(state().result.items.size());
    const PurchaseRequestOrdersListResponse page
        = co_await m_purchases.listPurchaseRequestsByOrders(
            state().filter.toListPurchaseRequestsBody(), pageNumber, shared_device::tenantUid());
    co_return linesOfPage(page, before);
}

void PurchaseRequestsByOrderInfinitePaginationCubit::onOrderSelectionToggled(
    const QString &orderUid)
{
    if (isClosed())
        return;
    QList<PurchaseRequestOrderLine> lines;
    for (const PurchaseRequestOrderLine &line : state().result.items) {
        if (line.orderGroup.orderUid == orderUid)
            lines << line;
    }
    if (lines.isEmpty())
        return;
    QList<PurchaseRequestOrderLine> selected = state().selectedItems;
    // A partly ticked order counts as not ticked, so the first toggle completes it and the next
    // one clears it.
    const bool all = std::all_of(lines.begin(), lines.end(),
        [this](const PurchaseRequestOrderLine &line) { return state().isItemSelected(line); });
    if (all) {
        selected.removeIf([&orderUid](const PurchaseRequestOrderLine &line) {
            return line.orderGroup.orderUid == orderUid;
        });
    } else {
        for (const PurchaseRequestOrderLine &line : lines) {
            // Lines already ticked are passed over, so none enters the selection twice.
            if (!state().isItemSelected(line))
                selected << line;
        }
    }
    emitState(state().copyWithSelectedItems(std::move(selected)));
}

QList<PurchaseRequestOrderLine>
PurchaseRequestsByOrderInfinitePaginationCubit::selectedOrderLines() const
{
    QSet<QString> marked;
    for (const PurchaseRequestOrderLine &line : state().selectedItems)
        marked.insert(line.item.orderItemUid);
    QList<PurchaseRequestOrderLine> out;
    // Walks the loaded lines rather than the selection, which gives list order and leaves out
    // ticked lines that are not loaded.
    for (const PurchaseRequestOrderLine &line : state().result.items) {
        if (marked.contains(line.item.orderItemUid))
            out << line;
    }
    return out;
}
