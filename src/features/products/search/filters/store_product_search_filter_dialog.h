#pragma once
// The filter dialog of a running store product search: the sections its
// filter shows (warehouses, general, product groups, brands, supplier,
// product-group type), every change applied at once through the search's
// state holder, and the submit button counting the current result.
//
// The product groups are the search's own (read once per search): their
// section shows the search's working indicator, or its failure with a
// retry, until they are there.

#include "features/paging/global_filter_dialog.h"

#include <QCoroTask>

#include <optional>

class ProductRepository;
class StoreProductInfinitePaginationSearchCubit;
class SupplierRepository;
class WarehouseRepository;

struct StoreProductFilterRepositories {
    ProductRepository &products;
    SupplierRepository &suppliers;
    WarehouseRepository &warehouses;
};

class StoreProductSearchFilterDialog final : public QObject {
    Q_OBJECT
public:
    // The dialog over the search, not yet shown; it does not close the search.
    static GlobalFilterDialog *build(QWidget *context,
        StoreProductInfinitePaginationSearchCubit *cubit,
        StoreProductFilterRepositories repositories,
        std::optional<QString> overrideConfirmButtonLabel = std::nullopt);
    static QCoro::Task<> open(QWidget *context, StoreProductInfinitePaginationSearchCubit *cubit,
        StoreProductFilterRepositories repositories,
        std::optional<QString> overrideConfirmButtonLabel = std::nullopt);
};
