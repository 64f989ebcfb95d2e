#pragma once
// The filter of every search over one store's products, its presets by
// place of use, and the store product search request it makes with a text.
//
//   auto filter = StoreProductSearchFilter::sale();
//   filter = filter.copyWith({ .brandUids = QList<QString> { brandUid } });
//   StoreProductSearch body = filter.toStoreProductSearch(text);
//
// The entries a preset hides are its fixed conditions: they go into every
// request but the filter dialog offers no section for them.

#include "data/models/products/catalogue_reference_model.h"
#include "data/models/products/store_product_model.h"
#include "data/support/search/base_filter.h"

#include <QDebug>
#include <QList>
#include <QString>

#include <optional>

QDebug operator<<(QDebug debug, ProductGroupScopeENUM scope);
QDebug operator<<(QDebug debug, const ProductGroup &group);

struct StoreProductSearchFilter : BaseFilter {
    NullableFilterValue<QString> storeUid = {};
    ListFilterValue<ProductGroupScopeENUM> productGroupScopes = {};
    BoolFilterValue onlyInStock = {};
    ListFilterValue<QString> productUids = {};
    NullableFilterValue<QString> supplierUid = {};
    BoolFilterValue exactMatch = {};
    BoolFilterValue hideVariants = {};
    BoolFilterValue hideNotAllowPurchase = {};
    BoolFilterValue hasSoaAmounts = {};
    ListFilterValue<ProductGroup> productGroups = {};
    ListFilterValue<QString> brandUids = {};
    ListFilterValue<QString> warehouseUids = {};
    BoolFilterValue onlyInStockAllWarehouses = {};

    QList<FilterEntry> filterValues() const override
    {
        return { storeUid, productGroupScopes, onlyInStock, productUids, supplierUid, exactMatch,
            hideVariants, hideNotAllowPurchase, hasSoaAmounts, productGroups, brandUids,
            warehouseUids, onlyInStockAllWarehouses };
    }
    bool operator==(const StoreProductSearchFilter &) const = default;

    // The entries a user may change; each keeps its show flag. The store,
    // the in-stock flag, the product list and the purchase rule belong to
    // the preset alone.
    struct Changes {
        std::optional<QList<QString>> brandUids = {};
        std::optional<bool> exactMatch = {};
        std::optional<bool> hasSoaAmounts = {};
        std::optional<bool> hideVariants = {};
        std::optional<bool> onlyInStockAllWarehouses = {};
        std::optional<QList<ProductGroupScopeENUM>> productGroupScopes = {};
        std::optional<QList<ProductGroup>> productGroups = {};
        std::optional<Wrapped<QString>> supplierUid = {};
        std::optional<QList<QString>> warehouseUids = {};
    };
    StoreProductSearchFilter copyWith(Changes changes) const;

    // Whole entries (value and show flag) replaced; what the variant list
    // makes of the filter it was opened from.
    struct FullChanges {
        std::optional<NullableFilterValue<QString>> storeUid = {};
        std::optional<ListFilterValue<QString>> productUids = {};
        std::optional<BoolFilterValue> hideVariants = {};
    };
    StoreProductSearchFilter copyWithFull(FullChanges changes) const;

    // The sale screens: the device's store, variants hidden.
    static StoreProductSearchFilter sale();
    // The products page and label printing: every general choice offered.
    static StoreProductSearchFilter productsPage();
    static StoreProductSearchFilter service(const QString &storeUid);
    // The purchase order's picker: only what may be bought, from its supplier.
    static StoreProductSearchFilter purchase(const QString &storeUid, const QString &supplierUid);
    static StoreProductSearchFilter rma(
        const QString &storeUid, std::optional<QList<QString>> productUids = std::nullopt);
    // The variants of a configurable product. Over the filter of the search
    // it was picked in, that filter's choices stay and only the store, the
    // product list and the variant rule change.
    static StoreProductSearchFilter variants(const std::optional<StoreProductSearchFilter> &base,
        const QList<QString> &productUids, const QString &storeUid);

    // The request body for one search text. All warehouses, or a warehouse
    // list, ask for products in stock; the list goes only without the
    // all-warehouses flag. The subsidy rule is sent only when set.
    StoreProductSearch toStoreProductSearch(const QString &query) const;
};
