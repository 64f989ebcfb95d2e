#pragma once
// The tenant-wide product search: pages of the catalogue's products (no
// store figures), without a sort key.

#include "data/models/products/product_model.h"
#include "data/support/search/infinite_pagination_search_cubit.h"
#include "features/products/search/filters/product_search_filter.h"

class ProductRepository;

class ProductInfinitePaginationSearchCubit final
    : public InfinitePaginationSearchCubit<Product, ProductListResponse, ProductSearchFilter> {
public:
    static constexpr int kPageSize = 20;

    ProductInfinitePaginationSearchCubit(
        ProductSearchFilter filter, QString initialSearchText, ProductRepository &repository);

protected:
    QCoro::Task<ProductListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    ProductRepository &m_repository;
};
