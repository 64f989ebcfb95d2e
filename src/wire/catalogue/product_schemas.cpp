#include "wire/catalogue/product_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_FIELD_GROUP(ProductFieldGroup, (Required, allowAddon), (Required, allowCredit),
    (Required, allowNegativePrice), (Required, allowPurchase), (Required, allowQuantity),
    (Fallback, allowSale), (Required, allowSaleDate), (Fallback, allowDelivery),
    (Required, allowDeliveryDate), (Required, allowOrderSpecificCost),
    (Required, allowOrderSpecificName), (Required, allowDiscount), (Required, availableForWeb),
    (Required, brandUid), (Required, brandName), (Required, calculationFactor),
    (List, categoryUids), (Required, createdAt), (Required, customerAgeRestriction),
    (Required, description), (Optional, discontinuedFrom), (Required, externalId),
    (Required, externalInfo), (Required, externalUrl), (List, gtins), (Required, height),
    (Required, internalInfo), (Required, lastModifiedAt), (Required, ledgerNumber),
    (Required, length), (Required, name), (List, optionProperties), (Required, priceOverride),
    (Required, productGroupUid), (List, productGroupPath), (Required, productUid),
    (Fallback, productType), (Required, recommendedDizevaPrice),
    (List, requiredVariantPropertyUids), (Fallback, serialNoRequired), (Required, sellOnlyAsAddon),
    (Required, shortDescription), (Required, sku), (Required, manufacturerSku), (List, suppliers),
    (List, textProperties), (Required, unitLabel), (List, variantProductUids),
    (Required, variantParentProductUid), (List, variants), (Required, vatCodeUid),
    (Required, weight), (Required, width), (List, links), (List, parents), (Required, requirements),
    (Required, coverImage), (Required, imageCount), (Required, relevance), (Fallback, visibility),
    (Required, commission), (Required, productWarrantyUid), (Required, excludeFromStatistics),
    (Required, purchasePrice), (Required, numberOfPieces), (RequiredList, limitToStoreUids),
    (Required, tradeUnit))

WIRE_DEFINE_RECORD(
    ProductGtinResponseSchema, (Required, gtin), (Required, primary), (Required, type))

WIRE_DEFINE_RECORD(ProductGtinSchema, (Optional, gtin), (Optional, primary), (Optional, type))

WIRE_DEFINE_RECORD(ProductPropertyResponseSchema, (Required, productPropertyUid),
    (Required, propertyName), (Required, propertyOptionName), (Fallback, propertyType),
    (Optional, propertyText), (Required, propertyUid), (Required, propertyOptionUid),
    (Required, required))

WIRE_DEFINE_RECORD(
    ProductGroupPathSchema, (Required, name), (Required, parentUid), (Required, productGroupUid))

WIRE_DEFINE_RECORD(ProductSupplierResponseSchema, (Required, name), (Required, supplierUid),
    (Required, supplierProductUid), (Required, purchasePrice), (Required, currency),
    (Required, supplierSku))

WIRE_DEFINE_RECORD(ProductLinkResponseSchema, (Required, productLinkUid), (Fallback, linkType),
    (Required, productUid))

WIRE_DEFINE_RECORD(ProductRequirementResponseSchema, (Required, requireCustomer),
    (Required, requireCustomerMobile), (Required, requireCustomerEmail),
    (Required, requireCustomerDeliveryAddress), (Required, orderItemReference))

WIRE_DEFINE_RECORD(
    CoverImageSchema, (Required, productMediaUid), (Required, mainUrl), (Required, thumbnailUrl))

WIRE_DEFINE_RECORD_WITH_GROUP(ProductResponseSchema, ProductFieldGroup)

WIRE_DEFINE_PAGED_LIST(ProductListResponse)

} // namespace wire
