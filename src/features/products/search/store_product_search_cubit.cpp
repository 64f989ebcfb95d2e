/*
 * Searches the products of one store and keeps, beside the paged state, the tenant's product
 * groups and a cost price switch. The filter methods build a changed copy of the current filter
 * and hand it to onFilterChanged, the single route for a change. The groups are read from
 * construction on and indexed by uid and by parent; the tree methods work with positions in that
 * list, and tapping a group has no effect until the read is complete.
 */
#include "features/products/search/store_product_search_cubit.h"

#include "data/repository/product_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"

#include <QSet>

StoreProductInfinitePaginationSearchCubit::StoreProductInfinitePaginationSearchCubit(
    StoreProductSearchFilter filter, ProductRepository &repository, QString initialSearchText,
    std::optional<QString> sortBy, QObject *parent)
    : InfinitePaginationSearchCubit([](const StoreProduct &p) { return p.productUid; },
        std::move(filter), std::move(initialSearchText), std::move(sortBy), parent)
    , m_repository(repository)
{
    // A QCoro task runs at once up to its first wait, so the signal for the start of the read goes
    // out before anyone can connect. Listeners have to look at the current value first.
    startFlow(this, onReloadProductGroups());
}

void StoreProductInfinitePaginationSearchCubit::onToggleDisplayCostPrice()
{
    // Kept outside the filter, so switching it starts no new search.
    m_displayCostPrice = !m_displayCostPrice;
    Q_EMIT displayCostPriceChanged();
}

void StoreProductInfinitePaginationSearchCubit::setProductGroups(
    AsyncData<QList<ProductGroup>> groups)
{
    // An equal value needs neither new indexes nor a signal.
    if (groups == m_productGroups)
        return;
    m_productGroups = std::move(groups);
    // Both indexes hold positions in the list and must change with it, before the signal, or they
    // would point at wrong groups. For the list A, B, C with B and C under A, m_groupIndex maps A
    // to 0, B to 1 and C to 2, and m_childIndex maps A to 1 and 2. A result without data leaves
    // both empty.
    m_groupIndex.clear();
    m_childIndex.clear();
    if (m_productGroups.data) {
        const QList<ProductGroup> &all = *m_productGroups.data;
        for (int i = 0; i < all.size(); ++i) {
            m_groupIndex.insert(all.at(i).productGroupUid, i);
            if (!all.at(i).parentUid.isEmpty())
                m_childIndex[all.at(i).parentUid] << i;
        }
    }
    Q_EMIT productGroupsChanged();
}

// By hand: the product groups are kept beside the paged state, not as a field of it.
QCoro::Task<> StoreProductInfinitePaginationSearchCubit::onReloadProductGroups()
{
    // Makes repeated calls harmless: a running read is not doubled and groups already there are
    // not read again. A call after a failure passes, which is what a retry needs.
    if (m_productGroups.isInProgress() || m_productGroups.isComplete())
        co_return;
    // This object can be destroyed during the wait, so no member may be touched after it until the
    // guard has been checked. The read captures the repository and the tenant, not this.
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
    // A store named in the filter wins; otherwise the search runs on the device's own store.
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
    // The wrapper lets an empty supplierUid be handed over as a value of its own, which clears the
    // supplier.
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

QList<int> StoreProductInfinitePaginationSearchCubit::childrenOf(const QString &groupUid) const
{
    return m_childIndex.value(groupUid);
}

int StoreProductInfinitePaginationSearchCubit::parentOf(const ProductGroup &group) const
{
    // Gives -1 for a top-level group and also for a parent uid that is not in the list, so
    // climbing ends at either.
    return group.parentUid.isEmpty() ? -1 : m_groupIndex.value(group.parentUid, -1);
}

QList<int> StoreProductInfinitePaginationSearchCubit::descendantsOf(const QString &groupUid) const
{
    // Direct children first, then each child's descendants in turn; the
    // bound keeps a cycle in the backend's tree from running forever.
    const qsizetype bound = m_productGroups.data ? m_productGroups.data->size() : 0;
    QList<int> out;
    // With B and C under A, and D under B, the result for A is B, C, D. In a cycle of A and B the
    // walk from A yields B, A, B before the bound of 2 stops it, so callers must cope with repeats
    // and with the group itself.
    const auto walk = [this, &out, bound](const QString &uid, const auto &self) -> void {
        const QList<int> children = childrenOf(uid);
        out << children;
        for (const int child : children) {
            if (out.size() > bound)
                return;
            self(m_productGroups.data->at(child).productGroupUid, self);
        }
    };
    walk(groupUid, walk);
    return out;
}

void StoreProductInfinitePaginationSearchCubit::onTapProductGroupFilterCheckbox(
    const ProductGroup &group)
{
    // Without the full tree neither the subtree nor the ancestors can be worked out, and the list
    // read below would not be there.
    if (!m_productGroups.isComplete())
        return;
    const QList<ProductGroup> &all = *m_productGroups.data;
    QList<ProductGroup> selected = state().filter.productGroups.value;
    // Mirrors the uids in selected for quick lookup. Every step below has to change both, or the
    // ancestor check would decide on stale data.
    QSet<QString> chosen;
    for (const ProductGroup &g : std::as_const(selected))
        chosen.insert(g.productGroupUid);
    const QList<int> subtree = descendantsOf(group.productGroupUid);
    // A tap carries the whole subtree with it, off or on. Say P has the children A and B and only
    // A is chosen: tapping B adds B and then P, as P is now complete. Tapping A next drops A and
    // then P, and B stays.
    if (chosen.contains(group.productGroupUid)) {
        QSet<QString> dropped { group.productGroupUid };
        for (const int d : subtree)
            dropped.insert(all.at(d).productGroupUid);
        selected.removeIf(
            [&dropped](const ProductGroup &g) { return dropped.contains(g.productGroupUid); });
        chosen.subtract(dropped);
    } else {
        const auto addOnce = [&selected, &chosen](const ProductGroup &g) {
            if (!chosen.contains(g.productGroupUid)) {
                chosen.insert(g.productGroupUid);
                selected << g;
            }
        };
        addOnce(group);
        for (const int d : subtree)
            addOnce(all.at(d));
    }

    // Each ancestor counts as chosen exactly when all its direct children are.
    int guard = int(all.size());
    // Climbs from the nearest parent upwards, because whether a group is complete depends on its
    // children being settled first. The guard allows at most as many steps as there are groups, so
    // parent links that form a circle still end.
    for (int parent = parentOf(group); parent >= 0 && guard-- > 0;
         parent = parentOf(all.at(parent))) {
        const ProductGroup &p = all.at(parent);
        const QList<int> children = childrenOf(p.productGroupUid);
        const bool complete = !children.isEmpty()
            && std::all_of(children.cbegin(), children.cend(),
                [&chosen, &all](int c) { return chosen.contains(all.at(c).productGroupUid); });
        if (complete && !chosen.contains(p.productGroupUid)) {
            chosen.insert(p.productGroupUid);
            selected << p;
        } else if (!complete && chosen.remove(p.productGroupUid)) {
            // remove has already told that p was chosen, so the list is searched only when there
            // is an entry to take out.
            selected.removeIf(
                [&p](const ProductGroup &g) { return g.productGroupUid == p.productGroupUid; });
        }
    }
    onFilterChanged(state().filter.copyWith({ .productGroups = std::move(selected) }));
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
    // Stock in all warehouses and a choice of single warehouses exclude each other, so switching
    // this on empties the choice. Switching it off leaves the warehouse list as it is.
    if (on)
        changes.warehouseUids = QList<QString> {};
    onFilterChanged(state().filter.copyWith(std::move(changes)));
}

void StoreProductInfinitePaginationSearchCubit::onEnableStockOnlyAllWarehouses()
{
    // Sets the flag whatever it was before, so unlike the toggle a second call leaves it on.
    onFilterChanged(state().filter.copyWith(
        { .onlyInStockAllWarehouses = true, .warehouseUids = QList<QString> {} }));
}

void StoreProductInfinitePaginationSearchCubit::onToggleWarehouseFilter(const QString &warehouseUid)
{
    auto uids = state().filter.warehouseUids.value;
    if (uids.contains(warehouseUid))
        uids.removeAll(warehouseUid);
    else
        uids << warehouseUid;
    // Goes through the method below so that ticking a warehouse also switches the all-warehouses
    // flag off.
    onWarehouseFilterChanged(std::move(uids));
}

void StoreProductInfinitePaginationSearchCubit::onWarehouseFilterChanged(
    QList<QString> warehouseUids)
{
    // The flag is cleared for an empty list too: after the last warehouse is unticked, neither of
    // the two stock restrictions is set.
    onFilterChanged(state().filter.copyWith(
        { .onlyInStockAllWarehouses = false, .warehouseUids = std::move(warehouseUids) }));
}
