#include "data/models/products/product_addon_model.h"

using models::fromWire;
using models::fromZaduCoreList;

ProductAddon ProductAddon::fromZaduCore(const wire::ProductAddonResponseSchema &wire)
{
    // The shared product block converts the same way as a product's.
    const ProductFields p = ProductFields::fromZaduCore(wire);
    ProductAddon a;
    a.allowAddon = p.allowAddon;
    a.allowCredit = p.allowCredit;
    a.allowPurchase = p.allowPurchase;
    a.allowQuantity = p.allowQuantity;
    a.allowSale = p.allowSale;
    a.allowSaleDate = p.allowSaleDate;
    a.brandUid = p.brandUid;
    a.brandName = p.brandName;
    a.calculationFactor = p.calculationFactor;
    a.categoryUids = p.categoryUids;
    a.createdAt = p.createdAt;
    a.description = p.description;
    a.externalId = p.externalId;
    a.externalInfo = p.externalInfo;
    a.externalUrl = p.externalUrl;
    a.gtins = p.gtins;
    a.height = p.height;
    a.internalInfo = p.internalInfo;
    a.lastModifiedAt = p.lastModifiedAt;
    a.ledgerNumber = p.ledgerNumber;
    a.length = p.length;
    a.name = p.name;
    a.optionProperties = p.optionProperties;
    a.priceOverride = p.priceOverride;
    a.productGroupUid = p.productGroupUid;
    a.productGroupPath = p.productGroupPath;
    a.productUid = p.productUid;
    a.productType = p.productType;
    a.recommendedDizevaPrice = p.recommendedDizevaPrice;
    a.requirements = p.requirements;
    a.serialNoRequired = p.serialNoRequired;
    a.shortDescription = p.shortDescription;
    a.sku = p.sku;
    a.suppliers = p.suppliers;
    a.textProperties = p.textProperties;
    a.unitLabel = p.unitLabel;
    a.vatCodeUid = p.vatCodeUid;
    a.weight = p.weight;
    a.width = p.width;
    a.links = p.links;
    a.parents = p.parents;
    return a;
}

ProductMedia ProductMedia::fromZaduCore(const wire::ProductMediaSchema &wire)
{
    return { wire.productMediaUid, wire.mainUrl, wire.thumbnailUrl, wire.position,
        fromWire(wire.createdAt), wire.createdBy, fromWire(wire.lastModifiedAt),
        wire.lastModifiedBy };
}

ProductPackageComponentProduct ProductPackageComponentProduct::fromZaduCore(
    const wire::ProductPackageComponentProductSchema &wire)
{
    return { wire.productUid, wire.name, wire.sku, wire.brand, wire.description };
}

ProductPackageComponent ProductPackageComponent::fromZaduCore(
    const wire::ProductPackageComponentSchema &wire)
{
    return {
        .productPackageComponentUid = wire.productPackageComponentUid,
        .product = ProductPackageComponentProduct::fromZaduCore(wire.product),
        .position = wire.position,
        .quantity = wire.quantity,
        .specialPrice = wire.specialPrice,
        .required = wire.required,
        .availableStock = wire.availableStock,
        .createdBy = wire.createdBy,
        .createdAt = fromWire(wire.createdAt),
        .lastModifiedBy = wire.lastModifiedBy,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
    };
}

ProductPackageSlot ProductPackageSlot::fromZaduCore(
    const wire::ProductPackageSlotResponseSchema &wire)
{
    return {
        .productPackageSlotUid = wire.productPackageSlotUid,
        .name = wire.name,
        .position = wire.position,
        .minComponentsAllowed = wire.minComponentsAllowed,
        .maxComponentsAllowed = wire.maxComponentsAllowed,
        .normPrice = wire.normPrice,
        .components = fromZaduCoreList<ProductPackageComponent>(wire.components),
        .createdBy = wire.createdBy,
        .createdAt = fromWire(wire.createdAt),
        .lastModifiedBy = wire.lastModifiedBy,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
    };
}

wire::ProductBarcodePrintSchema ProductBarcodePrint::toZaduCore() const
{
    wire::ProductBarcodePrintSchema out;
    out.storeUid = storeUid;
    out.type = wire::ProductBarcodeTypeENUM::barcode;
    // A template without a wire text goes out as an empty text.
    out.template_ = wire::wireString(template_).value_or(QString(u""_qs));
    out.peripheralUid = peripheralUid;
    out.printerUid = printerUid;
    out.copies = copies;
    return out;
}
