#pragma once
// What hangs off a product: the products offered as add-ons to it, its
// pictures, the slots of a package product with their components, and the
// request that prints its barcode labels.

#include "data/models/model_support.h"
#include "data/models/products/product_model.h"
#include "wire/catalogue/product_addon_schemas.h"
#include "wire/parties/printer_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

// A product that can be added to another one; the fields mean what the
// product's fields of the same names mean. No store figures, no cover image.
struct ProductAddon {
    bool allowAddon = false;
    bool allowCredit = false;
    bool allowPurchase = false;
    bool allowQuantity = false;
    AllowSaleENUM allowSale = AllowSaleENUM::unknown;
    QDateTime allowSaleDate;
    QString brandUid;
    QString brandName;
    qint64 calculationFactor = 0;
    QList<QString> categoryUids;
    QDateTime createdAt;
    QString description;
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
    QList<ProductGroupPath> productGroupPath;
    QString productUid;
    ProductTypeENUM productType = ProductTypeENUM::unknown;
    qint64 recommendedDizevaPrice = 0;
    ProductRequirements requirements;
    SerialNoRequiredENUM serialNoRequired = SerialNoRequiredENUM::unknown;
    QString shortDescription;
    QString sku;
    QList<ProductSupplier> suppliers;
    QList<ProductProperty> textProperties;
    QString unitLabel;
    QString vatCodeUid;
    qint64 weight = 0;
    qint64 width = 0;
    QList<ProductLink> links;
    QList<ProductLink> parents;

    // The link kind is not taken: the list is always asked for one kind.
    static ProductAddon fromZaduCore(const wire::ProductAddonResponseSchema &wire);

    auto props() const
    {
        return std::tie(allowAddon, allowCredit, allowPurchase, allowQuantity, allowSale,
            allowSaleDate, brandUid, brandName, calculationFactor, categoryUids, createdAt,
            description, externalId, externalInfo, externalUrl, gtins, height, internalInfo,
            lastModifiedAt, ledgerNumber, length, name, optionProperties, priceOverride,
            productGroupUid, productGroupPath, productUid, productType, recommendedDizevaPrice,
            requirements, serialNoRequired, shortDescription, sku, suppliers, textProperties,
            unitLabel, vatCodeUid, weight, width, links, parents);
    }
    bool operator==(const ProductAddon &) const = default;
    MODEL_HASH(ProductAddon)
};

MODEL_LIST_RESPONSE(ProductAddonListResponse, ProductAddon, wire::ProductAddonListResponse)

struct ProductMedia {
    QString productMediaUid;
    QString mainUrl; // the full image
    QString thumbnailUrl;
    qint64 position = 0; // in the gallery
    QDateTime createdAt;
    QString createdBy;
    QDateTime lastModifiedAt;
    QString lastModifiedBy;

    static ProductMedia fromZaduCore(const wire::ProductMediaSchema &wire);

    auto props() const
    {
        return std::tie(productMediaUid, mainUrl, thumbnailUrl, position, createdAt, createdBy,
            lastModifiedAt, lastModifiedBy);
    }
    bool operator==(const ProductMedia &) const = default;
    MODEL_HASH(ProductMedia)
};

MODEL_LIST_RESPONSE(ProductMediaListResponse, ProductMedia, wire::ProductMediaListResponse)

struct ProductPackageComponentProduct {
    QString productUid;
    QString name;
    QString sku;
    QString brand;
    QString description;

    static ProductPackageComponentProduct fromZaduCore(
        const wire::ProductPackageComponentProductSchema &wire);

    auto props() const { return std::tie(productUid, name, sku, brand, description); }
    bool operator==(const ProductPackageComponentProduct &) const = default;
    MODEL_HASH(ProductPackageComponentProduct)
};

// A product that may fill a package slot.
struct ProductPackageComponent {
    QString productPackageComponentUid;
    ProductPackageComponentProduct product;
    qint64 position = 0;
    qint64 quantity = 0; // hundredths
    std::optional<qint64> specialPrice; // its price inside the package
    bool required = false; // always part of the package
    std::optional<qint64> availableStock;
    QString createdBy;
    QDateTime createdAt;
    QString lastModifiedBy;
    QDateTime lastModifiedAt;

    static ProductPackageComponent fromZaduCore(const wire::ProductPackageComponentSchema &wire);

    auto props() const
    {
        return std::tie(productPackageComponentUid, product, position, quantity, specialPrice,
            required, availableStock, createdBy, createdAt, lastModifiedBy, lastModifiedAt);
    }
    bool operator==(const ProductPackageComponent &) const = default;
    MODEL_HASH(ProductPackageComponent)
};

struct ProductPackageSlot {
    QString productPackageSlotUid;
    QString name;
    qint64 position = 0;
    qint64 minComponentsAllowed = 0;
    qint64 maxComponentsAllowed = 0;
    qint64 normPrice = 0;
    QList<ProductPackageComponent> components;
    QString createdBy;
    QDateTime createdAt;
    QString lastModifiedBy;
    QDateTime lastModifiedAt;

    static ProductPackageSlot fromZaduCore(const wire::ProductPackageSlotResponseSchema &wire);

    auto props() const
    {
        return std::tie(productPackageSlotUid, name, position, minComponentsAllowed,
            maxComponentsAllowed, normPrice, components, createdBy, createdAt, lastModifiedBy,
            lastModifiedAt);
    }
    bool operator==(const ProductPackageSlot &) const = default;
    MODEL_HASH(ProductPackageSlot)
};

MODEL_LIST_RESPONSE(
    ProductPackageSlotListResponse, ProductPackageSlot, wire::ProductPackageSlotListResponse)

// Prints barcode labels of one product, through a store peripheral or a
// printer of the device. Always of the barcode kind; serial numbers are
// never sent.
struct ProductBarcodePrint {
    QString storeUid; // the device's store
    ProductBarcodeTypeENUM type = ProductBarcodeTypeENUM::barcode;
    wire::LabelENUM template_ = wire::LabelENUM::swaggerGeneratedUnknown;
    std::optional<QString> peripheralUid;
    std::optional<QString> printerUid;
    qint64 copies = 0; // whole labels

    wire::ProductBarcodePrintSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(storeUid, type, template_, peripheralUid, printerUid, copies);
    }
    bool operator==(const ProductBarcodePrint &) const = default;
    MODEL_HASH(ProductBarcodePrint)
};
