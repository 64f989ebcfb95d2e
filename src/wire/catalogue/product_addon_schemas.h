#pragma once
// What belongs to a product beside its own record: the products offered as
// add-ons to it, the slots of a package product with their components, its
// images, and the request that prints its barcode labels.

#include "wire/catalogue/product_schemas.h"

namespace wire {

enum class ProductMediaSourceENUM { swaggerGeneratedUnknown, zadu, url };
WIRE_ENUM(ProductMediaSourceENUM, productMediaSourceENUM, WIRE_MEMBER(zadu, "ZADU"),
    WIRE_MEMBER(url, "URL"))

// Only ever sent, and only as `barcode`.
enum class ProductBarcodeTypeENUM { swaggerGeneratedUnknown, barcode };
WIRE_ENUM(ProductBarcodeTypeENUM, productBarcodeTypeENUM, WIRE_MEMBER(barcode, "BARCODE"))

// The kind of link first, then the product block.
struct ProductAddonResponseSchema : ProductFieldGroup {
    ProductLinkTypeENUM productLinkType = ProductLinkTypeENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(ProductAddonResponseSchema)
};

struct ProductPackageComponentProductSchema {
    QString productUid;
    QString name;
    QString sku;
    QString brand; // the brand's name
    QString description;

    WIRE_RECORD(ProductPackageComponentProductSchema)
};

struct ProductPackageComponentSchema {
    QString productPackageComponentUid;
    ProductPackageComponentProductSchema product;
    qint64 position = 0;
    qint64 quantity = 0;
    std::optional<qint64> specialPrice;
    bool required = false;
    std::optional<qint64> availableStock;
    QString createdBy;
    DateTime createdAt;
    QString lastModifiedBy;
    DateTime lastModifiedAt;

    WIRE_RECORD(ProductPackageComponentSchema)
};

struct ProductPackageSlotResponseSchema {
    QString productPackageSlotUid;
    QString name;
    qint64 position = 0;
    qint64 minComponentsAllowed = 0;
    qint64 maxComponentsAllowed = 0;
    qint64 normPrice = 0;
    QList<ProductPackageComponentSchema> components;
    QString createdBy;
    DateTime createdAt;
    QString lastModifiedBy;
    DateTime lastModifiedAt;

    WIRE_RECORD(ProductPackageSlotResponseSchema)
};

struct ProductMediaSchema {
    QString productMediaUid;
    QString mainUrl;
    QString thumbnailUrl;
    qint64 position = 0;
    qint64 width = 0;
    qint64 height = 0;
    bool isCoverImage = false;
    ProductMediaSourceENUM source = ProductMediaSourceENUM::swaggerGeneratedUnknown;
    DateTime createdAt;
    QString createdBy;
    DateTime lastModifiedAt;
    QString lastModifiedBy;

    WIRE_RECORD(ProductMediaSchema)
};

// Prints labels on the store's active label peripheral or, without one, on
// a printer of the device: one of the two uids is given. "serialnumbers" is
// never filled.
struct ProductBarcodePrintSchema {
    std::optional<QString> storeUid;
    ProductBarcodeTypeENUM type = ProductBarcodeTypeENUM::barcode;
    QString template_;
    std::optional<QString> peripheralUid;
    std::optional<QString> printerUid;
    qint64 copies = 0;
    Any serialnumbers;

    WIRE_REQUEST(ProductBarcodePrintSchema)
};

WIRE_PAGED_LIST(ProductAddonListResponse, ProductAddonResponseSchema)
WIRE_PAGED_LIST(ProductPackageSlotListResponse, ProductPackageSlotResponseSchema)
WIRE_PAGED_LIST(ProductMediaListResponse, ProductMediaSchema)

} // namespace wire
