#include "features/products/search/store_product_search_cubit.h"

#include "data/support/flows/start_flow.h"
#include "data/repository/product_repository.h"
#include "features/shared/device_context.h"

StoreProductInfinitePaginationSearchCubit::StoreProductInfinitePaginationSearchCubit(
    StoreProductSearchFilter filter, ProductRepository &repository, QString initialSearchText,
    std::optional<QString> sortBy, QObject *parent)
    : InfinitePaginationSearchCubit([](const StoreProduct &p) { return p.productUid; },
        std::move(filter), std::move(initialSearchText), std::move(sortBy), parent)
    , m_repository(repository)
{
    startFlow(this, onReloadProductGroups());
}

void StoreProductInfinitePaginationSearchCubit::onToggleDisplayCostPrice()
{
    m_displayCostPrice = !m_displayCostPrice;
    Q_EMIT displayCostPriceChanged();
}

void StoreProductInfinitePaginationSearchCubit::setProductGroups(
    AsyncData<QList<ProductGroup>> groups)
{
    if (groups == m_productGroups)
        return;
    m_productGroups = std::move(groups);
    Q_EMIT productGroupsChanged();
}

QCoro::Task<> StoreProductInfinitePaginationSearchCubit::onReloadProductGroups()
{
    if (m_productGroups.isInProgress() || m_productGroups.isComplete())
        co_return;
    const auto alive = lifeGuard();
    setProductGroups(AsyncData<QList<ProductGroup>>::inProgress());
    auto read = [repository = &m_repository, tenant = shared_device::tenantUid()] {
        return repository->listAllProductGroups(tenant);
    };
    auto groups = co_await AsyncData<QList<ProductGroup>>::guard(std::move(read));
    if (!alive)
        co_return;
    setProductGroups(std::move(groups));
}

QString StoreProductInfinitePaginationSearchCubit::searchedStoreUid() const
{
    const auto &uid = state().filter.storeUid.value.value;
    return uid ? *uid : shared_device::store().storeUid;
}

QCoro::Task<StoreProductListResponse> StoreProductInfinitePaginationSearchCubit::fetchQuery(
    int pageNumber, std::optional<QString> query)
{
    const QString text = query.value_or(state().searchText);
    StoreProductSearch search = state().filter.toStoreProductSearch(text);
    // The sort key of the state never reaches this search: it is by name.
    auto page = m_repository.searchProductsForStore(
        std::move(search), pageNumber, kPageSize, searchedStoreUid(), shared_device::tenantUid());
    co_return co_await std::move(page);
}

void StoreProductInfinitePaginationSearchCubit::onProductGroupScopeFilterToggled(
    ProductGroupScopeENUM scope)
{
    auto scopes = state().filter.productGroupScopes.value;
    if (scopes.contains(scope))
        scopes.removeAll(scope);
    else
        scopes << scope;
    onFilterChanged(state().filter.copyWith({ .productGroupScopes = std::move(scopes) }));
}

void StoreProductInfinitePaginationSearchCubit::onSupplierFilterChanged(
    std::optional<QString> supplierUid)
{
    onFilterChanged(
        state().filter.copyWith({ .supplierUid = Wrapped<QString> { std::move(supplierUid) } }));
}

void StoreProductInfinitePaginationSearchCubit::onTapBrandFilterCheckbox(const Brand &brand)
{
    auto uids = state().filter.brandUids.value;
    if (uids.contains(brand.brandUid))
        uids.removeOne(brand.brandUid);
    else
        uids << brand.brandUid;
    onFilterChanged(state().filter.copyWith({ .brandUids = std::move(uids) }));
}

QList<ProductGroup> StoreProductInfinitePaginationSearchCubit::childrenOf(
    const ProductGroup &group) const
{
    QList<ProductGroup> out;
    for (const ProductGroup &g : *m_productGroups.data) {
        if (g.parentUid == group.productGroupUid)
            out << g;
    }
    return out;
}

std::optional<ProductGroup> StoreProductInfinitePaginationSearchCubit::parentOf(
    const ProductGroup &group) const
{
    if (group.parentUid.isEmpty())
        return std::nullopt;
    for (const ProductGroup &g : *m_productGroups.data) {
        if (g.productGroupUid == group.parentUid)
            return g;
    }
    return std::nullopt;
}

QList<ProductGroup> StoreProductInfinitePaginationSearchCubit::descendantsOf(
    const ProductGroup &group) const
{
    // Direct children first, then each child's descendants in turn; the
    // bound keeps a cycle in the backend's tree from running forever.
    QList<ProductGroup> out = childrenOf(group);
    const auto children = out;
    for (const ProductGroup &child : children) {
        if (out.size() > m_productGroups.data->size())
            break;
        out << descendantsOf(child);
    }
    return out;
}

namespace {

void addOnce(QList<ProductGroup> &set, const ProductGroup &group)
{
    if (!set.contains(group))
        set << group;
}

} // namespace

void StoreProductInfinitePaginationSearchCubit::onTapProductGroupFilterCheckbox(
    const ProductGroup &group)
{
    if (!m_productGroups.isComplete())
        return;
    QList<ProductGroup> selected = state().filter.productGroups.value;
    if (selected.contains(group)) {
        selected.removeAll(group);
        for (const ProductGroup &d : descendantsOf(group))
            selected.removeAll(d);
    } else {
        addOnce(selected, group);
        for (const ProductGroup &d : descendantsOf(group))
            addOnce(selected, d);
    }
    onFilterChanged(state().filter.copyWith({ .productGroups = selected }));

    int guard = int(m_productGroups.data->size());
    for (auto parent = parentOf(group); parent && guard-- > 0; parent = parentOf(*parent)) {
        QList<ProductGroup> set = state().filter.productGroups.value;
        const QList<ProductGroup> children = childrenOf(*parent);
        const bool complete = !children.isEmpty()
            && std::all_of(children.cbegin(), children.cend(),
                [&set](const ProductGroup &c) { return set.contains(c); });
        if (complete)
            addOnce(set, *parent);
        else
            set.removeAll(*parent);
        onFilterChanged(state().filter.copyWith({ .productGroups = std::move(set) }));
    }
}

void StoreProductInfinitePaginationSearchCubit::onToggleHasSoaAmounts()
{
    onFilterChanged(
        state().filter.copyWith({ .hasSoaAmounts = !state().filter.hasSoaAmounts.value }));
}

void StoreProductInfinitePaginationSearchCubit::onToggleExactMatch()
{
    onFilterChanged(state().filter.copyWith({ .exactMatch = !state().filter.exactMatch.value }));
}

void StoreProductInfinitePaginationSearchCubit::onToggleHideVariants()
{
    onFilterChanged(
        state().filter.copyWith({ .hideVariants = !state().filter.hideVariants.value }));
}

void StoreProductInfinitePaginationSearchCubit::onToggleStockOnlyAllWarehouses()
{
    const bool on = !state().filter.onlyInStockAllWarehouses.value;
    StoreProductSearchFilter::Changes changes { .onlyInStockAllWarehouses = on };
    if (on)
        changes.warehouseUids = QList<QString> {};
    onFilterChanged(state().filter.copyWith(std::move(changes)));
}

void StoreProductInfinitePaginationSearchCubit::onEnableStockOnlyAllWarehouses()
{
    onFilterChanged(state().filter.copyWith(
        { .onlyInStockAllWarehouses = true, .warehouseUids = QList<QString> {} }));
}

void StoreProductInfinitePaginationSearchCubit::onToggleWarehouseFilter(
    const QString &warehouseUid)
{
    auto uids = state().filter.warehouseUids.value;
    if (uids.contains(warehouseUid))
        uids.removeAll(warehouseUid);
    else
        uids << warehouseUid;
    onWarehouseFilterChanged(std::move(uids));
}

void StoreProductInfinitePaginationSearchCubit::onWarehouseFilterChanged(QList<QString> warehouseUids)
{
    onFilterChanged(state().filter.copyWith(
        { .onlyInStockAllWarehouses = false, .warehouseUids = std::move(warehouseUids) }));
}
