#include "wire/catalogue/product_addon_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD_WITH_GROUP(
    ProductAddonResponseSchema, ProductFieldGroup, (Fallback, productLinkType))

WIRE_DEFINE_RECORD(ProductPackageComponentProductSchema, (Required, productUid), (Required, name),
    (Required, sku), (Required, brand), (Required, description))

WIRE_DEFINE_RECORD(ProductPackageComponentSchema, (Required, productPackageComponentUid),
    (Required, product), (Required, position), (Required, quantity), (Optional, specialPrice),
    (Required, required), (Optional, availableStock), (Required, createdBy), (Required, createdAt),
    (Required, lastModifiedBy), (Required, lastModifiedAt))

WIRE_DEFINE_RECORD(ProductPackageSlotResponseSchema, (Required, productPackageSlotUid),
    (Required, name), (Required, position), (Required, minComponentsAllowed),
    (Required, maxComponentsAllowed), (Required, normPrice), (List, components),
    (Required, createdBy), (Required, createdAt), (Required, lastModifiedBy),
    (Required, lastModifiedAt))

WIRE_DEFINE_RECORD(ProductMediaSchema, (Required, productMediaUid), (Required, mainUrl),
    (Required, thumbnailUrl), (Required, position), (Required, width), (Required, height),
    (Required, isCoverImage), (Fallback, source), (Required, createdAt), (Required, createdBy),
    (Required, lastModifiedAt), (Required, lastModifiedBy))

WIRE_DEFINE_REQUEST(ProductBarcodePrintSchema, (Optional, storeUid), (Fallback, type),
    (Required, template_, Key(u"template")), (Optional, peripheralUid), (Optional, printerUid),
    (Required, copies), (Null, serialnumbers))

WIRE_DEFINE_PAGED_LIST(ProductAddonListResponse)
WIRE_DEFINE_PAGED_LIST(ProductPackageSlotListResponse)
WIRE_DEFINE_PAGED_LIST(ProductMediaListResponse)

} // namespace wire
