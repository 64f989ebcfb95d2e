/*
 * Turns filter changes into new purchase-order searches and fetches their pages. A change handler
 * copies the filter in the state with one criterion replaced and passes it to onFilterChanged; the
 * toggles work out the new list first and then go through the matching list handler. fetchQuery
 * reads the filter from the state at the time of the call, so the handlers hand it nothing
 * directly.
 */
#include "features/purchasing/search/purchase_order_search_cubit.h"

#include "data/repository/purchase_repository.h"
#include "features/shared/device_context.h"

// The repository is kept by reference and must outlive the cubit.
PurchaseOrderInfinitePaginationSearchCubit::PurchaseOrderInfinitePaginationSearchCubit(
    PurchaseOrderSearchFilter filter, PurchaseRepository &purchases, QObject *parent)
    : InfinitePaginationSearchCubit([](const PurchaseOrder &o) { return o.purchaseOrderUid; },
        std::move(filter), QString(), kSortKey, parent)
    , m_purchases(purchases)
{
}

void PurchaseOrderInfinitePaginationSearchCubit::onProductChanged(std::optional<Product> product)
{
    // Two layers of optional are at work: a criterion left out of the changes is kept, while a
    // Wrapped holding nothing clears it.
    onFilterChanged(
        state().filter.copyWith({ .product = Wrapped<Product> { std::move(product) } }));
}

void PurchaseOrderInfinitePaginationSearchCubit::onSupplierChanged(std::optional<Supplier> supplier)
{
    onFilterChanged(
        state().filter.copyWith({ .supplier = Wrapped<Supplier> { std::move(supplier) } }));
}

void PurchaseOrderInfinitePaginationSearchCubit::onCreatedAtChanged(std::optional<DateRange> range)
{
    onFilterChanged(
        state().filter.copyWith({ .createdAt = Wrapped<DateRange> { std::move(range) } }));
}

void PurchaseOrderInfinitePaginationSearchCubit::onHasConfirmedReceivementsChanged(
    std::optional<bool> value)
{
    // An engaged false is a condition of its own; only an empty optional clears the criterion.
    onFilterChanged(
        state().filter.copyWith({ .hasConfirmedReceivements = Wrapped<bool> { value } }));
}

void PurchaseOrderInfinitePaginationSearchCubit::onStoreFilterChanged(QList<QString> storeUids)
{
    onFilterChanged(state().filter.copyWith({ .storeUids = std::move(storeUids) }));
}

void PurchaseOrderInfinitePaginationSearchCubit::onStatusFilterChanged(
    QList<PurchaseOrderStatusENUM> statuses)
{
    onFilterChanged(state().filter.copyWith({ .status = std::move(statuses) }));
}

void PurchaseOrderInfinitePaginationSearchCubit::onToggleStoreFilter(const QString &storeUid)
{
    // With stores [A, B], toggling B gives [A] and toggling C gives [A, B, C].
    onStoreFilterChanged(toggledMember(state().filter.storeUids.value, storeUid));
}

void PurchaseOrderInfinitePaginationSearchCubit::onStatusFilterToggled(
    PurchaseOrderStatusENUM status)
{
    onStatusFilterChanged(toggledMember(state().filter.status.value, status));
}

QCoro::Task<PurchaseOrderListResponse> PurchaseOrderInfinitePaginationSearchCubit::fetchQuery(
    int pageNumber, std::optional<QString> query)
{
    // Only a missing query falls back to the state's text; an empty one that was passed is
    // searched as it is.
    const QString text = query.value_or(state().searchText);
    auto read
        = m_purchases.searchForPurchaseOrders(state().filter.toTenantPurchaseOrderSearch(text),
            shared_device::tenantUid(), pageNumber, kPageSize, kSortKey, SortDirectionENUM::desc);
    co_return co_await std::move(read);
}
