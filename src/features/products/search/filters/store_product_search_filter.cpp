/*
 * Builds the conditions of a store product search and turns them into a request. A preset fixes
 * which entries start with a value and which are offered to the user through their show flags.
 * copyWith then gives changed copies as the user chooses, and toStoreProductSearch joins the
 * outcome with the search text. The copying methods leave the filter they are called on as it was.
 * The request is made from values alone, so a hidden entry such as the supplier of purchase()
 * counts as much as an offered one.
 */
#include "features/products/search/filters/store_product_search_filter.h"

#include "data/support/enums/enum_traits.h"
#include "features/shared/device_context.h"

QDebug operator<<(QDebug debug, ProductGroupScopeENUM scope)
{
    // Restores the stream's settings on return; without it noquote() would carry over to whatever
    // the caller prints next.
    QDebugStateSaver saver(debug);
    debug.noquote() << enumName(scope);
    return debug;
}

QDebug operator<<(QDebug debug, const ProductGroup &group)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ProductGroup(" << group.productGroupUid << ')';
    return debug;
}

StoreProductSearchFilter StoreProductSearchFilter::copyWith(Changes changes) const
{
    // Starting from a full copy carries over the entries that have no field in Changes, such as
    // storeUid and hideNotAllowPurchase.
    StoreProductSearchFilter next = *this;
    next.brandUids = brandUids.copyWith(std::move(changes.brandUids));
    next.exactMatch = exactMatch.copyWith(changes.exactMatch);
    next.hasSoaAmounts = hasSoaAmounts.copyWith(changes.hasSoaAmounts);
    next.hideVariants = hideVariants.copyWith(changes.hideVariants);
    next.onlyInStockAllWarehouses
        = onlyInStockAllWarehouses.copyWith(changes.onlyInStockAllWarehouses);
    next.productGroupScopes = productGroupScopes.copyWith(std::move(changes.productGroupScopes));
    next.productGroups = productGroups.copyWith(std::move(changes.productGroups));
    next.supplierUid = supplierUid.copyWith(std::move(changes.supplierUid));
    next.warehouseUids = warehouseUids.copyWith(std::move(changes.warehouseUids));
    return next;
}

StoreProductSearchFilter StoreProductSearchFilter::copyWithFull(FullChanges changes) const
{
    StoreProductSearchFilter next = *this;
    // An entry given here is overwritten together with its show flag: variants() passes
    // hideVariants as { false, false }, so a base that offered that check box no longer does. An
    // entry left out keeps both its value and its flag.
    if (changes.storeUid)
        next.storeUid = std::move(*changes.storeUid);
    if (changes.productUids)
        next.productUids = std::move(*changes.productUids);
    if (changes.hideVariants)
        next.hideVariants = *changes.hideVariants;
    return next;
}

namespace {

NullableFilterValue<QString> hiddenStore(const QString &uid)
{
    return NullableFilterValue<QString>::of(uid, false);
}

} // namespace

StoreProductSearchFilter StoreProductSearchFilter::sale()
{
    StoreProductSearchFilter f;
    // The device's store is read when the preset is made; a filter made earlier keeps the store it
    // was given.
    f.storeUid = hiddenStore(shared_device::store().storeUid);
    f.productGroupScopes.show = true;
    f.onlyInStock.show = true;
    f.supplierUid.show = true;
    // Value true, show flag false: variants are left out from the start and the dialog has no
    // check box to bring them back. productsPage() sets only the flag and so leaves the choice to
    // the user.
    f.hideVariants = { true, false };
    f.hasSoaAmounts.show = true;
    f.productGroups.show = true;
    f.brandUids.show = true;
    f.warehouseUids.show = true;
    f.onlyInStockAllWarehouses.show = true;
    return f;
}

StoreProductSearchFilter StoreProductSearchFilter::productsPage()
{
    StoreProductSearchFilter f;
    f.storeUid = hiddenStore(shared_device::store().storeUid);
    f.productGroupScopes.show = true;
    f.onlyInStock.show = true;
    f.supplierUid.show = true;
    f.exactMatch.show = true;
    f.hideVariants.show = true;
    f.hasSoaAmounts.show = true;
    f.productGroups.show = true;
    f.brandUids.show = true;
    f.warehouseUids.show = true;
    f.onlyInStockAllWarehouses.show = true;
    return f;
}

StoreProductSearchFilter StoreProductSearchFilter::service(const QString &storeUid)
{
    StoreProductSearchFilter f;
    f.storeUid = hiddenStore(storeUid);
    f.productGroupScopes.show = true;
    f.onlyInStock.show = true;
    f.productGroups.show = true;
    f.brandUids.show = true;
    f.warehouseUids.show = true;
    f.onlyInStockAllWarehouses.show = true;
    return f;
}

StoreProductSearchFilter StoreProductSearchFilter::purchase(
    const QString &storeUid, const QString &supplierUid)
{
    StoreProductSearchFilter f;
    f.storeUid = hiddenStore(storeUid);
    f.productGroupScopes.show = true;
    // A fixed supplier: it goes into the request, but the dialog makes no dropdown with which to
    // pick another.
    f.supplierUid = NullableFilterValue<QString>::of(supplierUid, false);
    f.hideNotAllowPurchase = { true, false };
    f.hasSoaAmounts.show = true;
    f.productGroups.show = true;
    f.brandUids.show = true;
    f.onlyInStockAllWarehouses.show = true;
    return f;
}

StoreProductSearchFilter StoreProductSearchFilter::rma(
    const QString &storeUid, std::optional<QList<QString>> productUids)
{
    StoreProductSearchFilter f;
    f.storeUid = hiddenStore(storeUid);
    // No list and an empty list come to the same filter here.
    f.productUids = { productUids.value_or(QList<QString> {}), false };
    f.onlyInStockAllWarehouses.show = true;
    return f;
}

StoreProductSearchFilter StoreProductSearchFilter::variants(
    const std::optional<StoreProductSearchFilter> &base, const QList<QString> &productUids,
    const QString &storeUid)
{
    if (base) {
        // hideVariants has to be turned off explicitly: a base made by sale() carries true and
        // would ask to hide the very products this list is for.
        return base->copyWithFull({ .storeUid = hiddenStore(storeUid),
            .productUids = ListFilterValue<QString> { productUids, false },
            .hideVariants = BoolFilterValue { false, false } });
    }
    StoreProductSearchFilter f;
    f.storeUid = hiddenStore(storeUid);
    f.onlyInStock.show = true;
    f.productUids = { productUids, false };
    f.warehouseUids.show = true;
    f.onlyInStockAllWarehouses.show = true;
    return f;
}

StoreProductSearch StoreProductSearchFilter::toStoreProductSearch(const QString &query) const
{
    const bool allWarehouses = onlyInStockAllWarehouses.value;
    const bool someWarehouses = !warehouseUids.value.isEmpty();
    StoreProductSearch s;
    s.query = query;
    s.productGroupScopes = productGroupScopes.value;
    // Any warehouse condition forces the in-stock flag, whatever the preset holds. With the
    // all-warehouses flag set and warehouses A and B chosen, the request gets onlyInStock true and
    // no list; with A and B alone it gets true and the list; with neither, the preset's own value.
    s.onlyInStock = allWarehouses || someWarehouses ? true : onlyInStock.value;
    s.productUids = productUids.value;
    s.supplierUid = supplierUid.value.value;
    s.exactMatch = exactMatch.value;
    if (hasSoaAmounts.value)
        s.hasSoaAmounts = true;
    s.hideVariants = hideVariants.value;
    s.hideNotAllowPurchase = hideNotAllowPurchase.value;
    QList<QString> groupUids;
    // The filter keeps whole groups, while the request takes only their uids, in the order chosen.
    for (const ProductGroup &group : productGroups.value)
        groupUids << group.productGroupUid;
    s.productGroupUids = groupUids;
    s.brandUids = brandUids.value;
    if (!allWarehouses && someWarehouses)
        s.warehouseUids = warehouseUids.value;
    return s;
}
