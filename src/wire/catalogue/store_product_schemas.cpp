#include "wire/catalogue/store_product_schemas.h"

#include "wire/catalogue/product_field_group.h"

namespace wire {

WIRE_DEFINE_RECORD(StoreProductWarehouseStockDetailsSchema,
    field<Required>(u"grossProfitAmount", &Self::grossProfitAmount),
    field<Required>(u"grossProfitPercentage", &Self::grossProfitPercentage),
    field<Required>(u"costPrice", &Self::costPrice),
    field<Required>(u"quantityReserved", &Self::quantityReserved),
    field<Required>(u"quantityStock", &Self::quantityStock),
    field<Required>(u"locationLabel", &Self::locationLabel),
    field<Required>(u"storeUid", &Self::storeUid), field<Required>(u"storeName", &Self::storeName),
    field<Required>(u"warehouseUid", &Self::warehouseUid),
    field<Required>(u"warehouseName", &Self::warehouseName))

WIRE_DEFINE_RECORD(StoreProductSOADetailsSchema, field<Required>(u"soaUid", &Self::soaUid),
    field<Required>(u"soaName", &Self::soaName), field<Required>(u"amount", &Self::amount),
    field<Required>(u"fromDateTime", &Self::fromDateTime),
    field<Required>(u"toDateTime", &Self::toDateTime),
    field<Required>(u"soaAmountUid", &Self::soaAmountUid))

WIRE_DEFINE_RECORD(StoreProductDetailsSchema,
    field<Required>(u"grossProfitAmount", &Self::grossProfitAmount),
    field<Required>(u"grossProfitPercentage", &Self::grossProfitPercentage),
    field<Required>(u"costPrice", &Self::costPrice), field<Required>(u"price", &Self::price),
    field<Required>(u"campaignPrice", &Self::campaignPrice),
    field<Required>(u"campaignName", &Self::campaignName),
    field<Required>(u"quantityReserved", &Self::quantityReserved),
    field<Required>(u"quantityStock", &Self::quantityStock),
    field<Required>(u"quantityOrdered", &Self::quantityOrdered),
    field<List>(u"warehouseStockDetails", &Self::warehouseStockDetails),
    field<List>(u"soaAmounts", &Self::soaAmounts))

WIRE_DEFINE_RECORD_WITH_GROUP(StoreProductResponseSchema, productFieldGroupTable(),
    field<Required>(u"storeProductDetails", &Self::storeProductDetails))

WIRE_DEFINE_PAGED_LIST(StoreProductSearchListResponse)

WIRE_DEFINE_REQUEST(StoreProductSearchSchema, field<Optional>(u"brandUids", &Self::brandUids),
    field<Optional>(u"exactMatch", &Self::exactMatch), field<Optional>(u"query", &Self::query),
    field<Optional>(u"productGroupUids", &Self::productGroupUids),
    field<Optional>(u"productGroupScopes", &Self::productGroupScopes),
    field<Optional>(u"supplierUid", &Self::supplierUid),
    field<Optional>(u"productUids", &Self::productUids),
    field<Optional>(u"hideVariants", &Self::hideVariants),
    field<Optional>(u"includeDiscontinued", &Self::includeDiscontinued),
    field<Optional, AlwaysEmptyList>(u"visibility", &Self::visibility),
    field<Optional, AlwaysEmptyList>(u"productTypes", &Self::productTypes),
    field<Optional>(u"warehouseUids", &Self::warehouseUids),
    field<Optional>(u"onlyInStock", &Self::onlyInStock),
    field<Optional>(u"hideNotAllowPurchase", &Self::hideNotAllowPurchase),
    field<Optional>(u"hasSoaAmounts", &Self::hasSoaAmounts))

WIRE_DEFINE_REQUEST(ProductSearchSchema, field<Optional>(u"exactMatch", &Self::exactMatch),
    field<Optional>(u"productGroupUids", &Self::productGroupUids),
    field<Optional, AlwaysEmptyList>(u"productGroupScopes", &Self::productGroupScopes),
    field<Optional>(u"query", &Self::query), field<Optional>(u"supplierUid", &Self::supplierUid),
    field<Optional>(u"propertyUids", &Self::propertyUids),
    field<Optional>(u"propertyOptionUids", &Self::propertyOptionUids),
    field<Optional>(u"productUids", &Self::productUids),
    field<Optional>(u"hideVariants", &Self::hideVariants),
    field<Optional, AlwaysEmptyList>(u"visibility", &Self::visibility),
    field<Optional>(u"includeDiscontinued", &Self::includeDiscontinued),
    field<Optional, AlwaysEmptyList>(u"productTypes", &Self::productTypes),
    field<Optional>(u"hideNotAllowPurchase", &Self::hideNotAllowPurchase),
    field<Optional>(u"brandUids", &Self::brandUids),
    field<Optional>(u"productSkus", &Self::productSkus),
    field<Optional>(u"hasSoaAmounts", &Self::hasSoaAmounts))

WIRE_DEFINE_RECORD(ChildCategoryResponseSchema, field<Required>(u"categoryUid", &Self::categoryUid),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"externalId", &Self::externalId),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"name", &Self::name))

WIRE_DEFINE_RECORD(CategoryResponseSchema, field<List>(u"categories", &Self::categories),
    field<Required>(u"categoryUid", &Self::categoryUid),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"externalId", &Self::externalId),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"name", &Self::name), field<Required>(u"parentUid", &Self::parentUid),
    field<List>(u"products", &Self::products))

} // namespace wire
