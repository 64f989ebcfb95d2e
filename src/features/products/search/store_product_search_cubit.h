#pragma once
// The state holder of every paged search over one store's products: the
// store product request, each filter change (one search after the filter
// pause, however many changes come in a row), the switch that shows cost
// prices on the rows, and the tenant's product-group tree that a group tap
// needs.
//
// The groups are read once per search and shared with its filter dialog,
// which shows their loading and failure and offers the retry. A group tap
// counts only once they are there: without the tree a tap could not carry
// its subtree and ancestors, and the filter would no longer match the tree.

#include "data/models/products/catalogue_reference_model.h"
#include "data/models/products/store_product_model.h"
#include "data/support/async/async_data.h"
#include "data/support/search/infinite_pagination_search_cubit.h"
#include "features/products/search/filters/store_product_search_filter.h"

#include <QHash>
#include <QList>
#include <QString>

class ProductRepository;

class StoreProductInfinitePaginationSearchCubit final
    : public InfinitePaginationSearchCubit<StoreProduct, StoreProductListResponse,
          StoreProductSearchFilter> {
    Q_OBJECT
public:
    static constexpr int kPageSize = 20;

    StoreProductInfinitePaginationSearchCubit(StoreProductSearchFilter filter,
        ProductRepository &repository, QString initialSearchText = {},
        std::optional<QString> sortBy = QStringLiteral("name"), QObject *parent = nullptr);

    // Not part of the emitted state: flipping it redraws rows, searches nothing.
    bool displayCostPrice() const { return m_displayCostPrice; }
    void onToggleDisplayCostPrice();

    const AsyncData<QList<ProductGroup>> &productGroups() const { return m_productGroups; }
    // Reads the tenant's groups again after a failed read.
    QCoro::Task<> onReloadProductGroups();

    void onProductGroupScopeFilterToggled(ProductGroupScopeENUM scope);
    void onSupplierFilterChanged(std::optional<QString> supplierUid);
    void onTapBrandFilterCheckbox(const Brand &brand);
    // A group carries its subtree; a parent counts as chosen exactly when
    // all its direct children are. Ignored until the groups are read.
    void onTapProductGroupFilterCheckbox(const ProductGroup &group);
    void onToggleHasSoaAmounts();
    void onToggleExactMatch();
    void onToggleHideVariants();
    void onToggleStockOnlyAllWarehouses();
    void onEnableStockOnlyAllWarehouses();
    void onToggleWarehouseFilter(const QString &warehouseUid);
    void onWarehouseFilterChanged(QList<QString> warehouseUids);

    // The store searched: the filter's, else the device's.
    QString searchedStoreUid() const;

Q_SIGNALS:
    void displayCostPriceChanged();
    void productGroupsChanged();

protected:
    QCoro::Task<StoreProductListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    QList<int> childrenOf(const QString &groupUid) const;
    int parentOf(const ProductGroup &group) const; // -1 for none
    QList<int> descendantsOf(const QString &groupUid) const;
    void setProductGroups(AsyncData<QList<ProductGroup>> groups);

    ProductRepository &m_repository;
    bool m_displayCostPrice = false;
    AsyncData<QList<ProductGroup>> m_productGroups;
    // Over the read groups, by position: a tap on a group of a large tree
    // walks its subtree and ancestors without scanning the list per node.
    QHash<QString, int> m_groupIndex;
    QHash<QString, QList<int>> m_childIndex;
};
