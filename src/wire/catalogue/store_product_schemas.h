#pragma once
// A product as one store sees it: the product record with the store's
// prices, stock and subsidies in front.

#include "wire/catalogue/catalogue_reference_schemas.h"
#include "wire/catalogue/product_schemas.h"

namespace wire {

struct StoreProductWarehouseStockDetailsSchema {
    qint64 grossProfitAmount = 0;
    qint64 grossProfitPercentage = 0;
    qint64 costPrice = 0;
    qint64 quantityReserved = 0;
    qint64 quantityStock = 0;
    QString locationLabel;
    QString storeUid;
    QString storeName;
    QString warehouseUid;
    QString warehouseName;

    WIRE_RECORD(StoreProductWarehouseStockDetailsSchema)
};

struct StoreProductSOADetailsSchema {
    QString soaUid;
    QString soaName;
    qint64 amount = 0;
    ::wire::DateTime fromDateTime;
    ::wire::DateTime toDateTime;
    QString soaAmountUid;

    WIRE_RECORD(StoreProductSOADetailsSchema)
};

struct StoreProductDetailsSchema {
    qint64 grossProfitAmount = 0;
    qint64 grossProfitPercentage = 0;
    qint64 costPrice = 0;
    qint64 price = 0;
    qint64 campaignPrice = 0;
    QString campaignName;
    qint64 quantityReserved = 0;
    qint64 quantityStock = 0;
    qint64 quantityOrdered = 0;
    QList<StoreProductWarehouseStockDetailsSchema> warehouseStockDetails;
    QList<StoreProductSOADetailsSchema> soaAmounts;

    WIRE_RECORD(StoreProductDetailsSchema)
};

// The store details first, then the product block.
struct StoreProductResponseSchema : ProductFieldGroup {
    StoreProductDetailsSchema storeProductDetails;

    WIRE_RECORD(StoreProductResponseSchema)
};

WIRE_PAGED_LIST(StoreProductSearchListResponse, StoreProductResponseSchema)

// The store product search. "visibility" and "productTypes" always go out
// empty; "includeDiscontinued" is never filled.
struct StoreProductSearchSchema {
    std::optional<QList<QString>> brandUids;
    std::optional<bool> exactMatch;
    std::optional<QString> query;
    std::optional<QList<QString>> productGroupUids;
    std::optional<QList<ProductGroupScopeENUM>> productGroupScopes;
    std::optional<QString> supplierUid;
    std::optional<QList<QString>> productUids;
    std::optional<bool> hideVariants;
    Any includeDiscontinued;
    std::optional<QList<QString>> visibility;
    std::optional<QList<QString>> productTypes;
    std::optional<QList<QString>> warehouseUids;
    std::optional<bool> onlyInStock;
    std::optional<bool> hideNotAllowPurchase;
    std::optional<bool> hasSoaAmounts;

    WIRE_REQUEST(StoreProductSearchSchema)
};

// The plain product search, answered with product records. The client fills
// "exactMatch", "query", "productUids" and "hideVariants"; the three lists
// "productGroupScopes", "visibility" and "productTypes" always go out empty.
struct ProductSearchSchema {
    std::optional<bool> exactMatch;
    Any productGroupUids;
    std::optional<QList<ProductGroupScopeENUM>> productGroupScopes;
    std::optional<QString> query;
    Any supplierUid;
    Any propertyUids;
    Any propertyOptionUids;
    std::optional<QList<QString>> productUids;
    std::optional<bool> hideVariants;
    std::optional<QList<QString>> visibility;
    Any includeDiscontinued;
    std::optional<QList<QString>> productTypes;
    Any hideNotAllowPurchase;
    Any brandUids;
    Any productSkus;
    Any hasSoaAmounts;

    WIRE_REQUEST(ProductSearchSchema)
};

// Quick-sale categories of the touch till.
struct ChildCategoryResponseSchema {
    QString categoryUid;
    DateTime createdAt;
    QString externalId;
    DateTime lastModifiedAt;
    QString name;

    WIRE_RECORD(ChildCategoryResponseSchema)
};

struct CategoryResponseSchema {
    QList<ChildCategoryResponseSchema> categories;
    QString categoryUid;
    DateTime createdAt;
    QString externalId;
    DateTime lastModifiedAt;
    QString name;
    QString parentUid;
    QList<StoreProductResponseSchema> products;

    WIRE_RECORD(CategoryResponseSchema)
};

} // namespace wire
