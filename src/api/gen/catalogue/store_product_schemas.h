/*
 * Holds plain data: a product record that nests the store's own figures, which in turn list stock
 * per warehouse and amounts per period, plus a paged list of such products. Nothing here computes
 * or checks a value, so fields that depend on each other must be kept in step by the code that
 * fills them.
 */
#pragma once
// A product as one store sees it: the product record with the store's
// prices, stock and subsidies in front.

#include "api/gen/catalogue/product_schemas.h"

namespace wire {

// Each entry names both its store and its warehouse, so it can be read apart from the list it came
// in. The numbers start at 0, which makes an unset figure look the same as a real zero.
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

// Every amount carries its own period. Nothing here picks the entry valid today; a reader has to
// compare the dates.
struct StoreProductSOADetailsSchema {
    QString soaUid;
    QString soaName;
    qint64 amount = 0;
    ::wire::DateTime fromDateTime;
    ::wire::DateTime toDateTime;
    QString soaAmountUid;

    WIRE_RECORD(StoreProductSOADetailsSchema)
};

// The quantities and cost price here are fields of their own, not sums over warehouseStockDetails:
// changing quantityStock in one entry leaves the figure here as it was.
struct StoreProductDetailsSchema {
    qint64 grossProfitAmount = 0;
    qint64 grossProfitPercentage = 0;
    qint64 costPrice = 0;
    qint64 price = 0;
    // 0 is also the starting value, so it does not by itself tell a missing campaign from a price
    // of zero.
    qint64 campaignPrice = 0;
    QString campaignName;
    qint64 quantityReserved = 0;
    qint64 quantityStock = 0;
    qint64 quantityOrdered = 0;
    QList<StoreProductWarehouseStockDetailsSchema> warehouseStockDetails;
    QList<StoreProductSOADetailsSchema> soaAmounts;

    WIRE_RECORD(StoreProductDetailsSchema)
};

// The store's price and stock are reached through storeProductDetails, while the product's own
// fields lie flat beside it.
struct StoreProductResponseSchema {
    StoreProductDetailsSchema storeProductDetails;
    bool allowAddon = false;
    bool allowCredit = false;
    bool allowNegativePrice = false;
    bool allowPurchase = false;
    bool allowQuantity = false;
    // Starts as the unknown member, so code that switches on it needs a branch for neither yes nor
    // no.
    AllowSaleENUM allowSale = AllowSaleENUM::swaggerGeneratedUnknown;
    ::wire::DateTime allowSaleDate;
    AllowDeliveryENUM allowDelivery = AllowDeliveryENUM::swaggerGeneratedUnknown;
    ::wire::DateTime allowDeliveryDate;
    bool allowOrderSpecificCost = false;
    bool allowOrderSpecificName = false;
    bool allowDiscount = false;
    bool availableForWeb = false;
    QString brandUid;
    QString brandName;
    qint64 calculationFactor = 0;
    QList<QString> categoryUids;
    ::wire::DateTime createdAt;
    qint64 customerAgeRestriction = 0;
    QString description;
    // The one date here that can be absent; test it before reading it.
    std::optional<::wire::DateTime> discontinuedFrom;
    QString externalId;
    QString externalInfo;
    QString externalUrl;
    QList<ProductGtinResponseSchema> gtins;
    qint64 height = 0;
    QString internalInfo;
    ::wire::DateTime lastModifiedAt;
    QString ledgerNumber;
    qint64 length = 0;
    QString name;
    QList<ProductPropertyResponseSchema> optionProperties;
    bool priceOverride = false;
    QString productGroupUid;
    QList<ProductGroupPathSchema> productGroupPath;
    QString productUid;
    ProductTypeENUM productType = ProductTypeENUM::swaggerGeneratedUnknown;
    qint64 recommendedDizevaPrice = 0;
    QList<QString> requiredVariantPropertyUids;
    SerialNoRequiredENUM serialNoRequired = SerialNoRequiredENUM::swaggerGeneratedUnknown;
    bool sellOnlyAsAddon = false;
    QString shortDescription;
    QString sku;
    QString manufacturerSku;
    QList<ProductSupplierResponseSchema> suppliers;
    QList<ProductPropertyResponseSchema> textProperties;
    QString unitLabel;
    QList<QString> variantProductUids;
    QString variantParentProductUid;
    // Same type as variantProductUids, so the compiler does not notice when the two are mixed up.
    QList<QString> variants;
    QString vatCodeUid;
    qint64 weight = 0;
    qint64 width = 0;
    QList<ProductLinkResponseSchema> links;
    QList<ProductLinkResponseSchema> parents;
    ProductRequirementResponseSchema requirements;
    CoverImageSchema coverImage;
    qint64 imageCount = 0;
    double relevance = 0;
    ProductVisibilityENUM visibility = ProductVisibilityENUM::swaggerGeneratedUnknown;
    qint64 commission = 0;
    QString productWarrantyUid;
    bool excludeFromStatistics = false;
    qint64 purchasePrice = 0;
    qint64 numberOfPieces = 0;
    QList<QString> limitToStoreUids;
    qint64 tradeUnit = 0;

    WIRE_RECORD(StoreProductResponseSchema)
};

WIRE_PAGED_LIST(StoreProductSearchListResponse, StoreProductResponseSchema)

} // namespace wire
