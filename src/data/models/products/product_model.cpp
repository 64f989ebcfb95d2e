#include "data/models/products/product_model.h"

#include "data/models/products/store_product_model.h"

using models::fromWire;
using models::fromZaduCoreList;

namespace ProductGroupScopeENUMs {
QList<ProductGroupScopeENUM> validValues()
{
    return { ProductGroupScopeENUM::sale, ProductGroupScopeENUM::service };
}
} // namespace ProductGroupScopeENUMs

ProductGtin ProductGtin::fromZaduCore(const wire::ProductGtinResponseSchema &wire)
{
    return { wire.gtin, wire.primary, wire.type };
}

ProductGtin ProductGtin::fromZaduCoreSchema(const wire::ProductGtinSchema &wire)
{
    return { wire.gtin, wire.primary, wire.type };
}

ProductProperty ProductProperty::fromZaduCore(const wire::ProductPropertyResponseSchema &wire)
{
    return {
        .propertyName = wire.propertyName,
        .propertyUid = wire.propertyUid,
        .propertyType = fromWireEnum<PropertyTypeENUM>(wire.propertyType),
        .propertyText = wire.propertyText,
        .propertyOptionName = wire.propertyOptionName,
        .productPropertyUid = wire.productPropertyUid,
        .propertyOptionUid = wire.propertyOptionUid,
        .required = wire.required,
    };
}

ProductSupplier ProductSupplier::fromZaduCore(const wire::ProductSupplierResponseSchema &wire)
{
    return { wire.name, wire.supplierUid };
}

ProductLink ProductLink::fromZaduCore(const wire::ProductLinkResponseSchema &wire)
{
    return { fromWireEnum<ProductLinkTypeENUM>(wire.linkType), wire.productUid };
}

ProductGroupPath ProductGroupPath::fromZaduCore(const wire::ProductGroupPathSchema &wire)
{
    return { wire.name, wire.parentUid, wire.productGroupUid };
}

ProductRequirements ProductRequirements::fromZaduCore(
    const wire::ProductRequirementResponseSchema &wire)
{
    return { wire.requireCustomer, wire.requireCustomerMobile, wire.requireCustomerEmail,
        wire.requireCustomerDeliveryAddress, wire.orderItemReference };
}

ProductCoverImage ProductCoverImage::fromZaduCore(const wire::CoverImageSchema &wire)
{
    return { wire.productMediaUid, wire.mainUrl, wire.thumbnailUrl };
}

ProductFields ProductFields::fromZaduCore(const wire::ProductFieldGroup &wire)
{
    ProductFields p;
    p.allowAddon = wire.allowAddon;
    p.allowCredit = wire.allowCredit;
    p.allowPurchase = wire.allowPurchase;
    p.allowQuantity = wire.allowQuantity;
    p.allowSale = fromWireEnum<AllowSaleENUM>(wire.allowSale);
    p.allowSaleDate = fromWire(wire.allowSaleDate);
    p.allowDelivery = fromWireEnum<AllowDeliveryENUM>(wire.allowDelivery);
    p.allowDeliveryDate = fromWire(wire.allowDeliveryDate);
    p.availableForWeb = wire.availableForWeb;
    p.brandUid = wire.brandUid;
    p.brandName = wire.brandName;
    p.calculationFactor = wire.calculationFactor;
    p.categoryUids = wire.categoryUids;
    p.createdAt = fromWire(wire.createdAt);
    p.customerAgeRestriction = wire.customerAgeRestriction;
    p.description = wire.description;
    p.discontinuedFrom = fromWire(wire.discontinuedFrom);
    p.externalId = wire.externalId;
    p.externalInfo = wire.externalInfo;
    p.externalUrl = wire.externalUrl;
    p.gtins = fromZaduCoreList<ProductGtin>(wire.gtins);
    p.height = wire.height;
    p.internalInfo = wire.internalInfo;
    p.lastModifiedAt = fromWire(wire.lastModifiedAt);
    p.ledgerNumber = wire.ledgerNumber;
    p.length = wire.length;
    p.name = wire.name;
    p.optionProperties = fromZaduCoreList<ProductProperty>(wire.optionProperties);
    p.priceOverride = wire.priceOverride;
    p.productGroupUid = wire.productGroupUid;
    p.productGroupPath = fromZaduCoreList<ProductGroupPath>(wire.productGroupPath);
    p.productUid = wire.productUid;
    p.productType = fromWireEnum<ProductTypeENUM>(wire.productType);
    p.recommendedDizevaPrice = wire.recommendedDizevaPrice;
    p.requiredVariantPropertyUids = wire.requiredVariantPropertyUids;
    p.serialNoRequired = fromWireEnum<SerialNoRequiredENUM>(wire.serialNoRequired);
    p.shortDescription = wire.shortDescription;
    p.sku = wire.sku;
    p.suppliers = fromZaduCoreList<ProductSupplier>(wire.suppliers);
    p.textProperties = fromZaduCoreList<ProductProperty>(wire.textProperties);
    p.unitLabel = wire.unitLabel;
    p.variantProductUids = wire.variantProductUids;
    p.variantParentProductUid = wire.variantParentProductUid;
    p.vatCodeUid = wire.vatCodeUid;
    p.weight = wire.weight;
    p.width = wire.width;
    p.links = fromZaduCoreList<ProductLink>(wire.links);
    p.parents = fromZaduCoreList<ProductLink>(wire.parents);
    p.requirements = ProductRequirements::fromZaduCore(wire.requirements);
    p.coverImage = ProductCoverImage::fromZaduCore(wire.coverImage);
    p.imageCount = wire.imageCount;
    p.relevance = wire.relevance;
    p.commission = wire.commission;
    p.manufacturerSku = wire.manufacturerSku;
    p.purchasePrice = wire.purchasePrice;
    p.allowOrderSpecificCost = wire.allowOrderSpecificCost;
    p.allowOrderSpecificName = wire.allowOrderSpecificName;
    p.tradeUnit = wire.tradeUnit;
    return p;
}

Product Product::fromZaduCore(const wire::ProductResponseSchema &wire)
{
    return Product { ProductFields::fromZaduCore(wire) };
}

Product Product::fromStoreProduct(const StoreProduct &storeProduct)
{
    return Product { static_cast<const ProductFields &>(storeProduct) };
}

QString Product::productGroupPathLabel() const
{
    QStringList names;
    QList<bool> taken(productGroupPath.size(), false);
    QString parentUid; // the root has an empty parent
    while (names.size() < productGroupPath.size()) {
        qsizetype next = -1;
        for (qsizetype i = 0; i < productGroupPath.size(); ++i) {
            if (!taken[i] && productGroupPath[i].parentUid == parentUid) {
                next = i;
                break;
            }
        }
        if (next < 0)
            break;
        taken[next] = true;
        names.append(productGroupPath[next].name);
        parentUid = productGroupPath[next].productGroupUid;
    }
    return names.join(u" / ");
}
