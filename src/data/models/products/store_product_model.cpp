#include "data/models/products/store_product_model.h"

#include <QStringList>

using models::fromWire;
using models::fromZaduCoreList;

StoreProductWarehouseStockDetailsSchema StoreProductWarehouseStockDetailsSchema::fromZaduCore(
    const wire::StoreProductWarehouseStockDetailsSchema &wire)
{
    return {
        .grossProfitAmount = wire.grossProfitAmount,
        .grossProfitPercentage = wire.grossProfitPercentage,
        .costPrice = wire.costPrice,
        .quantityReserved = wire.quantityReserved,
        .quantityStock = wire.quantityStock,
        .storeUid = wire.storeUid,
        .storeName = wire.storeName,
        .warehouseUid = wire.warehouseUid,
        .warehouseName = wire.warehouseName,
        .locationLabel = wire.locationLabel,
    };
}

StoreProductSOADetailsSchema StoreProductSOADetailsSchema::fromZaduCore(
    const wire::StoreProductSOADetailsSchema &wire)
{
    return {
        .soaUid = wire.soaUid,
        .soaName = wire.soaName,
        .amount = wire.amount,
        .fromDateTime = fromWire(wire.fromDateTime),
        .toDateTime = fromWire(wire.toDateTime),
        .soaAmountUid = wire.soaAmountUid,
    };
}

StoreProductDetails StoreProductDetails::fromZaduCore(const wire::StoreProductDetailsSchema &wire)
{
    return {
        .grossProfitAmount = wire.grossProfitAmount,
        .grossProfitPercentage = wire.grossProfitPercentage,
        .costPrice = wire.costPrice,
        .price = wire.price,
        .quantityReserved = wire.quantityReserved,
        .quantityStock = wire.quantityStock,
        .quantityOrdered = wire.quantityOrdered,
        .campaignPrice = wire.campaignPrice,
        .campaignName = wire.campaignName,
        .warehouseStockDetails
        = fromZaduCoreList<StoreProductWarehouseStockDetailsSchema>(wire.warehouseStockDetails),
        .soaAmounts = fromZaduCoreList<StoreProductSOADetailsSchema>(wire.soaAmounts),
    };
}

StoreProduct StoreProduct::fromZaduCore(const wire::StoreProductResponseSchema &wire)
{
    StoreProduct product;
    product.storeProductDetails = StoreProductDetails::fromZaduCore(wire.storeProductDetails);
    static_cast<ProductFields &>(product) = ProductFields::fromZaduCore(wire);
    product.stockInfoAvailable = true;
    return product;
}

StoreProduct StoreProduct::fromProduct(const Product &product)
{
    StoreProduct storeProduct;
    static_cast<ProductFields &>(storeProduct) = product;
    storeProduct.purchasePrice = 0;
    storeProduct.storeProductDetails = StoreProductDetails::empty();
    storeProduct.stockInfoAvailable = false;
    return storeProduct;
}

bool StoreProduct::hasStockInfo() const
{
    if (productType == ProductTypeENUM::stock || productType == ProductTypeENUM::packageFixed)
        return stockInfoAvailable;
    return false;
}

QString StoreProduct::productGroupPathDisplay() const
{
    QStringList names;
    for (const ProductGroupPath &group : productGroupPath)
        names.append(group.name);
    return names.join(u" / ");
}

wire::StoreProductSearchSchema StoreProductSearch::toZaduCore() const
{
    wire::StoreProductSearchSchema out;
    out.query = query;
    out.productGroupScopes = toWireEnums<wire::ProductGroupScopeENUM>(productGroupScopes);
    out.onlyInStock = onlyInStock;
    out.productUids = productUids;
    out.supplierUid = supplierUid;
    out.exactMatch = exactMatch;
    out.hasSoaAmounts = hasSoaAmounts;
    out.hideVariants = hideVariants;
    out.hideNotAllowPurchase = hideNotAllowPurchase;
    out.productGroupUids = productGroupUids;
    out.brandUids = brandUids;
    out.warehouseUids = warehouseUids;
    return out;
}
