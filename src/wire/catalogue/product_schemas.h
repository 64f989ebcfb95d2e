#pragma once
// Products of the catalogue: the product record with its parts, and the
// product wire enums.

#include "wire/core/paging.h"

namespace wire {

enum class AllowSaleENUM { swaggerGeneratedUnknown, yes, no, notBeforeDate };
WIRE_ENUM(AllowSaleENUM, allowSaleENUM, WIRE_MEMBER(yes, "YES"), WIRE_MEMBER(no, "NO"),
    WIRE_MEMBER(notBeforeDate, "NOT_BEFORE_DATE"))

enum class AllowDeliveryENUM { swaggerGeneratedUnknown, yes, no, notBeforeDate };
WIRE_ENUM(AllowDeliveryENUM, allowDeliveryENUM, WIRE_MEMBER(yes, "YES"), WIRE_MEMBER(no, "NO"),
    WIRE_MEMBER(notBeforeDate, "NOT_BEFORE_DATE"))

enum class ProductTypeENUM {
    swaggerGeneratedUnknown,
    stock,
    noStock,
    configurable,
    vexagiftcard,
    payexGiftcard,
    nonPhysical,
    packageFixed,
    packageDynamic
};
WIRE_ENUM(ProductTypeENUM, productTypeENUM, WIRE_MEMBER(stock, "STOCK"),
    WIRE_MEMBER(noStock, "NO_STOCK"), WIRE_MEMBER(configurable, "CONFIGURABLE"),
    WIRE_MEMBER(vexagiftcard, "VEXAGIFTCARD"), WIRE_MEMBER(payexGiftcard, "PAYEX_GIFTCARD"),
    WIRE_MEMBER(nonPhysical, "NON_PHYSICAL"), WIRE_MEMBER(packageFixed, "PACKAGE_FIXED"),
    WIRE_MEMBER(packageDynamic, "PACKAGE_DYNAMIC"))

enum class SerialNoRequiredENUM { swaggerGeneratedUnknown, no, onSale, onReceive };
WIRE_ENUM(SerialNoRequiredENUM, serialNoRequiredENUM, WIRE_MEMBER(no, "NO"),
    WIRE_MEMBER(onSale, "ON_SALE"), WIRE_MEMBER(onReceive, "ON_RECEIVE"))

enum class PropertyTypeENUM { swaggerGeneratedUnknown, text, singleselect, multiselect };
WIRE_ENUM(PropertyTypeENUM, propertyTypeENUM, WIRE_MEMBER(text, "TEXT"),
    WIRE_MEMBER(singleselect, "SINGLESELECT"), WIRE_MEMBER(multiselect, "MULTISELECT"))

enum class ProductLinkTypeENUM {
    swaggerGeneratedUnknown,
    insurance,
    alternative,
    accessory,
    sparePart,
    service,
    autoAdd,
    freightService
};
WIRE_ENUM(ProductLinkTypeENUM, productLinkTypeENUM, WIRE_MEMBER(insurance, "INSURANCE"),
    WIRE_MEMBER(alternative, "ALTERNATIVE"), WIRE_MEMBER(accessory, "ACCESSORY"),
    WIRE_MEMBER(sparePart, "SPARE_PART"), WIRE_MEMBER(service, "SERVICE"),
    WIRE_MEMBER(autoAdd, "AUTO_ADD"), WIRE_MEMBER(freightService, "FREIGHT_SERVICE"))

enum class ProductVisibilityENUM { swaggerGeneratedUnknown, alwaysVisible, notVisible };
WIRE_ENUM(ProductVisibilityENUM, productVisibilityENUM,
    WIRE_MEMBER(alwaysVisible, "ALWAYS_VISIBLE"), WIRE_MEMBER(notVisible, "NOT_VISIBLE"))

struct ProductGtinResponseSchema {
    QString gtin;
    bool primary = false;
    QString type;

    WIRE_RECORD(ProductGtinResponseSchema)
};

struct ProductGtinSchema {
    std::optional<QString> gtin;
    std::optional<bool> primary;
    std::optional<QString> type;

    WIRE_RECORD(ProductGtinSchema)
};

struct ProductPropertyResponseSchema {
    QString productPropertyUid;
    QString propertyName;
    QString propertyOptionName;
    PropertyTypeENUM propertyType = PropertyTypeENUM::swaggerGeneratedUnknown;
    std::optional<QString> propertyText;
    QString propertyUid;
    QString propertyOptionUid;
    bool required = false;

    WIRE_RECORD(ProductPropertyResponseSchema)
};

struct ProductGroupPathSchema {
    QString name;
    QString parentUid;
    QString productGroupUid;

    WIRE_RECORD(ProductGroupPathSchema)
};

struct ProductSupplierResponseSchema {
    QString name;
    QString supplierUid;
    QString supplierProductUid;
    qint64 purchasePrice = 0;
    QString currency;
    QString supplierSku;

    WIRE_RECORD(ProductSupplierResponseSchema)
};

struct ProductLinkResponseSchema {
    QString productLinkUid;
    ProductLinkTypeENUM linkType = ProductLinkTypeENUM::swaggerGeneratedUnknown;
    QString productUid;

    WIRE_RECORD(ProductLinkResponseSchema)
};

struct ProductRequirementResponseSchema {
    bool requireCustomer = false;
    bool requireCustomerMobile = false;
    bool requireCustomerEmail = false;
    bool requireCustomerDeliveryAddress = false;
    QString orderItemReference;

    WIRE_RECORD(ProductRequirementResponseSchema)
};

struct CoverImageSchema {
    QString productMediaUid;
    QString mainUrl;
    QString thumbnailUrl;

    WIRE_RECORD(CoverImageSchema)
};

// The 67 keys of a product, which the store product and the add-on carry
// too, behind a leading key of their own. Only "discontinuedFrom" may be
// absent; "limitToStoreUids" is the one list that must be present.
struct ProductFieldGroup {
    bool allowAddon = false;
    bool allowCredit = false;
    bool allowNegativePrice = false;
    bool allowPurchase = false;
    bool allowQuantity = false;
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

    WIRE_FIELD_GROUP(ProductFieldGroup)
};

struct ProductResponseSchema : ProductFieldGroup {
    WIRE_RECORD(ProductResponseSchema)
};

WIRE_PAGED_LIST(ProductListResponse, ProductResponseSchema)

} // namespace wire
