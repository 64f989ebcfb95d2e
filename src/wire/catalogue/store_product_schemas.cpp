#include "wire/catalogue/store_product_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(StoreProductWarehouseStockDetailsSchema, (Required, grossProfitAmount),
    (Required, grossProfitPercentage), (Required, costPrice), (Required, quantityReserved),
    (Required, quantityStock), (Required, locationLabel), (Required, storeUid),
    (Required, storeName), (Required, warehouseUid), (Required, warehouseName))

WIRE_DEFINE_RECORD(StoreProductSOADetailsSchema, (Required, soaUid), (Required, soaName),
    (Required, amount), (Required, fromDateTime), (Required, toDateTime), (Required, soaAmountUid))

WIRE_DEFINE_RECORD(StoreProductDetailsSchema, (Required, grossProfitAmount),
    (Required, grossProfitPercentage), (Required, costPrice), (Required, price),
    (Required, campaignPrice), (Required, campaignName), (Required, quantityReserved),
    (Required, quantityStock), (Required, quantityOrdered), (List, warehouseStockDetails),
    (List, soaAmounts))

WIRE_DEFINE_RECORD_WITH_GROUP(
    StoreProductResponseSchema, ProductFieldGroup, (Required, storeProductDetails))

WIRE_DEFINE_PAGED_LIST(StoreProductSearchListResponse)

WIRE_DEFINE_REQUEST(StoreProductSearchSchema, (Optional, brandUids), (Optional, exactMatch),
    (Optional, query), (Optional, productGroupUids), (Optional, productGroupScopes),
    (Optional, supplierUid), (Optional, productUids), (Optional, hideVariants),
    (Optional, includeDiscontinued), (Optional, visibility, AlwaysEmptyList),
    (Optional, productTypes, AlwaysEmptyList), (Optional, warehouseUids), (Optional, onlyInStock),
    (Optional, hideNotAllowPurchase), (Optional, hasSoaAmounts))

WIRE_DEFINE_REQUEST(ProductSearchSchema, (Optional, exactMatch), (Optional, productGroupUids),
    (Optional, productGroupScopes, AlwaysEmptyList), (Optional, query), (Optional, supplierUid),
    (Optional, propertyUids), (Optional, propertyOptionUids), (Optional, productUids),
    (Optional, hideVariants), (Optional, visibility, AlwaysEmptyList),
    (Optional, includeDiscontinued), (Optional, productTypes, AlwaysEmptyList),
    (Optional, hideNotAllowPurchase), (Optional, brandUids), (Optional, productSkus),
    (Optional, hasSoaAmounts))

WIRE_DEFINE_RECORD(ChildCategoryResponseSchema, (Required, categoryUid), (Required, createdAt),
    (Required, externalId), (Required, lastModifiedAt), (Required, name))

WIRE_DEFINE_RECORD(CategoryResponseSchema, (List, categories), (Required, categoryUid),
    (Required, createdAt), (Required, externalId), (Required, lastModifiedAt), (Required, name),
    (Required, parentUid), (List, products))

} // namespace wire
