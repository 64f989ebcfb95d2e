#pragma once
// A product of the tenant's catalogue and the small records it carries
// (barcodes, properties, suppliers, links, group path, requirements, cover
// image). The store product adds one store's figures to the same fields.

#include "data/models/model_support.h"
#include "data/models/products/catalogue_enums.h"
#include "wire/catalogue/product_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

struct ProductGtin {
    std::optional<QString> gtin;
    std::optional<bool> primary;
    std::optional<QString> type;

    // For product records.
    static ProductGtin fromZaduCore(const wire::ProductGtinResponseSchema &wire);
    // For order lines, whose keys may be absent.
    static ProductGtin fromZaduCoreSchema(const wire::ProductGtinSchema &wire);

    auto props() const { return std::tie(gtin, primary, type); }
    bool operator==(const ProductGtin &) const = default;
    MODEL_HASH(ProductGtin)
};

// The property's and option's names take no part in equality.
struct ProductProperty {
    QString propertyName;
    QString propertyUid;
    PropertyTypeENUM propertyType = PropertyTypeENUM::unknown;
    std::optional<QString> propertyText;
    QString propertyOptionName;
    QString productPropertyUid;
    QString propertyOptionUid;
    bool required = false;

    static ProductProperty fromZaduCore(const wire::ProductPropertyResponseSchema &wire);

    auto props() const
    {
        return std::tie(productPropertyUid, propertyOptionName, propertyType, propertyText,
            propertyOptionUid, required);
    }
    MODEL_PROPS_EQUALITY(ProductProperty)
};

struct ProductSupplier {
    QString name;
    QString supplierUid;

    static ProductSupplier fromZaduCore(const wire::ProductSupplierResponseSchema &wire);

    auto props() const { return std::tie(name, supplierUid); }
    bool operator==(const ProductSupplier &) const = default;
    MODEL_HASH(ProductSupplier)
};

struct ProductLink {
    // The wire's automatic add-on link has no client kind: unknown.
    ProductLinkTypeENUM linkType = ProductLinkTypeENUM::unknown;
    QString productUid;

    static ProductLink fromZaduCore(const wire::ProductLinkResponseSchema &wire);

    auto props() const { return std::tie(linkType, productUid); }
    bool operator==(const ProductLink &) const = default;
    MODEL_HASH(ProductLink)
};

struct ProductGroupPath {
    QString name;
    QString parentUid; // empty for the root group
    QString productGroupUid;

    static ProductGroupPath fromZaduCore(const wire::ProductGroupPathSchema &wire);

    auto props() const { return std::tie(name, parentUid, productGroupUid); }
    bool operator==(const ProductGroupPath &) const = default;
    MODEL_HASH(ProductGroupPath)
};

struct ProductRequirements {
    bool requireCustomer = false;
    bool requireCustomerMobile = false;
    bool requireCustomerEmail = false;
    bool requireCustomerDeliveryAddress = false;
    // The rule an order line's reference must satisfy; empty for none.
    QString orderItemReference;

    static ProductRequirements fromZaduCore(const wire::ProductRequirementResponseSchema &wire);

    auto props() const
    {
        return std::tie(requireCustomer, requireCustomerMobile, requireCustomerEmail,
            requireCustomerDeliveryAddress, orderItemReference);
    }
    bool operator==(const ProductRequirements &) const = default;
    MODEL_HASH(ProductRequirements)
};

struct ProductCoverImage {
    QString productMediaUid;
    QString mainUrl;
    QString thumbnailUrl;

    static ProductCoverImage fromZaduCore(const wire::CoverImageSchema &wire);

    auto props() const { return std::tie(productMediaUid, mainUrl, thumbnailUrl); }
    bool operator==(const ProductCoverImage &) const = default;
    MODEL_HASH(ProductCoverImage)
};

// The 58 product fields that a product and a store product share, in the
// product's order. Amounts are hundredths; the dimensions, factors and trade
// unit are the backend's and only carried.
struct ProductFields {
    bool allowAddon = false;
    bool allowCredit = false;
    bool allowPurchase = false;
    bool allowQuantity = false;
    AllowSaleENUM allowSale = AllowSaleENUM::unknown;
    QDateTime allowSaleDate;
    AllowDeliveryENUM allowDelivery = AllowDeliveryENUM::unknown;
    QDateTime allowDeliveryDate;
    bool availableForWeb = false;
    QString brandUid;
    QString brandName;
    qint64 calculationFactor = 0;
    QList<QString> categoryUids;
    QDateTime createdAt;
    qint64 customerAgeRestriction = 0;
    QString description;
    std::optional<QDateTime> discontinuedFrom;
    QString externalId;
    QString externalInfo;
    QString externalUrl;
    QList<ProductGtin> gtins;
    qint64 height = 0;
    QString internalInfo;
    QDateTime lastModifiedAt;
    QString ledgerNumber;
    qint64 length = 0;
    QString name;
    QList<ProductProperty> optionProperties;
    bool priceOverride = false;
    QString productGroupUid;
    // From the root to the product's group, in the order sent.
    QList<ProductGroupPath> productGroupPath;
    QString productUid;
    ProductTypeENUM productType = ProductTypeENUM::unknown;
    qint64 recommendedDizevaPrice = 0;
    QList<QString> requiredVariantPropertyUids;
    SerialNoRequiredENUM serialNoRequired = SerialNoRequiredENUM::unknown;
    QString shortDescription;
    QString sku;
    QList<ProductSupplier> suppliers;
    QList<ProductProperty> textProperties;
    QString unitLabel;
    QList<QString> variantProductUids;
    QString variantParentProductUid; // empty unless the product is a variant
    QString vatCodeUid;
    qint64 weight = 0;
    qint64 width = 0;
    QList<ProductLink> links;
    QList<ProductLink> parents;
    ProductRequirements requirements;
    ProductCoverImage coverImage;
    qint64 imageCount = 0;
    double relevance = 0;
    qint64 commission = 0;
    QString manufacturerSku;
    qint64 purchasePrice = 0;
    bool allowOrderSpecificCost = false;
    bool allowOrderSpecificName = false;
    qint64 tradeUnit = 0;

    static ProductFields fromZaduCore(const wire::ProductFieldGroup &wire);

    auto props() const
    {
        return std::tie(allowAddon, allowCredit, allowPurchase, allowQuantity, allowSale,
            allowSaleDate, allowDelivery, allowDeliveryDate, availableForWeb, brandUid, brandName,
            calculationFactor, categoryUids, createdAt, customerAgeRestriction, description,
            discontinuedFrom, externalId, externalInfo, externalUrl, gtins, height, internalInfo,
            lastModifiedAt, ledgerNumber, length, name, optionProperties, priceOverride,
            productGroupUid, productGroupPath, productUid, productType, recommendedDizevaPrice,
            requiredVariantPropertyUids, serialNoRequired, shortDescription, sku, suppliers,
            textProperties, unitLabel, variantProductUids, variantParentProductUid, vatCodeUid,
            weight, width, links, parents, requirements, coverImage, imageCount, relevance,
            commission, purchasePrice, manufacturerSku, allowOrderSpecificCost,
            allowOrderSpecificName, tradeUnit);
    }
    bool operator==(const ProductFields &) const = default;
};

struct StoreProduct;

// A product of the tenant's catalogue, as the tenant-wide search returns it.
struct Product : ProductFields {
    static Product fromZaduCore(const wire::ProductResponseSchema &wire);
    // The store product's product fields, its purchase price included.
    static Product fromStoreProduct(const StoreProduct &storeProduct);

    // The group path from the root down: the entry without a parent, then
    // each entry whose parent is the one taken before, names joined by " / ".
    // A path without a root or with a broken chain gives the names reached.
    QString productGroupPathLabel() const;

    bool operator==(const Product &) const = default;
    MODEL_HASH(Product)
};

MODEL_LIST_RESPONSE(ProductListResponse, Product, wire::ProductListResponse)
