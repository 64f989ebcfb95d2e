#pragma once
// A product as one store sees it: the product's fields with the store's
// prices, stock per warehouse and subsidy amounts, the search request of the
// store product list, and the rules the sale and product screens ask.

#include "data/models/products/product_model.h"
#include "wire/catalogue/store_product_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

// Stock and cost of the product in one warehouse (named like its wire twin).
struct StoreProductWarehouseStockDetailsSchema {
    qint64 grossProfitAmount = 0;
    qint64 grossProfitPercentage = 0;
    qint64 costPrice = 0;
    qint64 quantityReserved = 0;
    qint64 quantityStock = 0;
    QString storeUid;
    QString storeName;
    QString warehouseUid;
    QString warehouseName;
    QString locationLabel;

    static StoreProductWarehouseStockDetailsSchema fromZaduCore(
        const wire::StoreProductWarehouseStockDetailsSchema &wire);

    bool hasLocationLabel() const { return !locationLabel.isEmpty(); }

    auto props() const
    {
        return std::tie(grossProfitAmount, grossProfitPercentage, costPrice, quantityReserved,
            quantityStock, storeUid, storeName, warehouseUid, warehouseName, locationLabel);
    }
    bool operator==(const StoreProductWarehouseStockDetailsSchema &) const = default;
    MODEL_HASH(StoreProductWarehouseStockDetailsSchema)
};

// One subsidy (SOA) amount (named like its wire twin).
struct StoreProductSOADetailsSchema {
    QString soaUid;
    QString soaName;
    qint64 amount = 0;
    std::optional<QDateTime> fromDateTime;
    std::optional<QDateTime> toDateTime;
    QString soaAmountUid;

    static StoreProductSOADetailsSchema fromZaduCore(
        const wire::StoreProductSOADetailsSchema &wire);

    auto props() const
    {
        return std::tie(soaUid, soaName, amount, fromDateTime, toDateTime, soaAmountUid);
    }
    bool operator==(const StoreProductSOADetailsSchema &) const = default;
    MODEL_HASH(StoreProductSOADetailsSchema)
};

// The store's figures for the product; amounts and quantities in hundredths.
struct StoreProductDetails {
    qint64 grossProfitAmount = 0;
    qint64 grossProfitPercentage = 0;
    qint64 costPrice = 0;
    qint64 price = 0;
    qint64 quantityReserved = 0;
    qint64 quantityStock = 0;
    qint64 quantityOrdered = 0;
    qint64 campaignPrice = 0;
    QString campaignName;
    QList<StoreProductWarehouseStockDetailsSchema> warehouseStockDetails;
    QList<StoreProductSOADetailsSchema> soaAmounts;

    static StoreProductDetails fromZaduCore(const wire::StoreProductDetailsSchema &wire);
    // Every figure 0, no campaign, no warehouses, no subsidies.
    static StoreProductDetails empty() { return {}; }

    auto props() const
    {
        return std::tie(grossProfitAmount, grossProfitPercentage, costPrice, price,
            quantityReserved, quantityStock, quantityOrdered, campaignPrice, campaignName,
            warehouseStockDetails, soaAmounts);
    }
    bool operator==(const StoreProductDetails &) const = default;
    MODEL_HASH(StoreProductDetails)
};

struct StoreProduct : ProductFields {
    StoreProductDetails storeProductDetails;
    // Whether storeProductDetails holds real figures: true when read from the
    // store's answer, false when made from a tenant product. Takes no part in
    // equality.
    bool stockInfoAvailable = false;

    static StoreProduct fromZaduCore(const wire::StoreProductResponseSchema &wire);
    // The product's fields with empty store figures; the product's purchase
    // price is not carried over (0).
    static StoreProduct fromProduct(const Product &product);

    bool isStock() const { return productType == ProductTypeENUM::stock; }
    bool isNoStock() const { return productType == ProductTypeENUM::noStock; }
    bool isConfigurable() const { return productType == ProductTypeENUM::configurable; }
    bool isNonPhysical() const { return productType == ProductTypeENUM::nonPhysical; }
    bool isPayexGiftcard() const { return productType == ProductTypeENUM::payexGiftcard; }
    bool isGiftcard() const
    {
        return productType == ProductTypeENUM::vexagiftcard
            || productType == ProductTypeENUM::payexGiftcard;
    }
    bool isPackageProduct() const
    {
        return productType == ProductTypeENUM::packageFixed
            || productType == ProductTypeENUM::packageDynamic;
    }
    bool isDeliverable() const { return !isGiftcard() && !isNonPhysical(); }
    bool hasVariants() const { return !variantProductUids.isEmpty(); }
    bool isVariantProduct() const { return !variantParentProductUid.isEmpty(); }
    bool hasOrderItemReferenceRequirement() const
    {
        return !requirements.orderItemReference.isEmpty();
    }
    bool hasSubsidies() const { return !storeProductDetails.soaAmounts.isEmpty(); }
    // Only stock and fixed-package products have stock figures, and only when
    // read from the store's answer.
    bool hasStockInfo() const;
    // The names of the group path in list order, joined by " / ".
    QString productGroupPathDisplay() const;

    auto props() const
    {
        return std::tuple_cat(std::tie(storeProductDetails), ProductFields::props());
    }
    bool operator==(const StoreProduct &other) const
    {
        return storeProductDetails == other.storeProductDetails
            && static_cast<const ProductFields &>(*this) == other;
    }
    MODEL_HASH(StoreProduct)
};

MODEL_LIST_RESPONSE(StoreProductListResponse, StoreProduct, wire::StoreProductSearchListResponse)

// The store product search; a plain request. "visibility" and "productTypes"
// go out empty and "includeDiscontinued" is never filled (the wire record's
// rules).
struct StoreProductSearch {
    QString query;
    std::optional<QList<ProductGroupScopeENUM>> productGroupScopes;
    std::optional<bool> onlyInStock;
    std::optional<QList<QString>> productUids;
    std::optional<QString> supplierUid;
    std::optional<bool> exactMatch;
    std::optional<bool> hasSoaAmounts;
    std::optional<bool> hideVariants;
    std::optional<bool> hideNotAllowPurchase;
    std::optional<QList<QString>> productGroupUids;
    std::optional<QList<QString>> brandUids;
    std::optional<QList<QString>> warehouseUids;

    wire::StoreProductSearchSchema toZaduCore() const;
    bool operator==(const StoreProductSearch &) const = default;
};
