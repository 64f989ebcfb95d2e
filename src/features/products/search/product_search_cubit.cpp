/*
 * Supplies the shared paging base with what is particular to the catalogue search: productUid as
 * the identity of an item, and a fetch that turns filter, text and page number into one repository
 * request.
 */
#include "features/products/search/product_search_cubit.h"

#include "data/repository/product_repository.h"
#include "features/shared/device_context.h"

ProductInfinitePaginationSearchCubit::ProductInfinitePaginationSearchCubit(
    ProductSearchFilter filter, QString initialSearchText, ProductRepository &repository)
    : InfinitePaginationSearchCubit([](const Product &p) { return p.productUid; },
        std::move(filter), std::move(initialSearchText))
    , m_repository(repository)
{
}

QCoro::Task<ProductListResponse> ProductInfinitePaginationSearchCubit::fetchQuery(
    int pageNumber, std::optional<QString> query)
{
    // An empty text is sent as it is: the backend lists everything for it.
    const QString text = query.value_or(state().searchText);
    const ProductSearchFilter &filter = state().filter;
    auto page = m_repository.searchProduct(filter.hideVariants.value, pageNumber, kPageSize,
        filter.productUids.value, std::nullopt, shared_device::tenantUid(), text);
    // The filter is read before this wait and not touched after it.
    co_return co_await std::move(page);
}
