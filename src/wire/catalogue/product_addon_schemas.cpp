#include "wire/catalogue/product_addon_schemas.h"

#include "wire/catalogue/product_field_group.h"

namespace wire {

WIRE_DEFINE_RECORD_WITH_GROUP(ProductAddonResponseSchema, productFieldGroupTable(),
    field<Fallback>(u"productLinkType", &Self::productLinkType))

WIRE_DEFINE_RECORD(ProductPackageComponentProductSchema,
    field<Required>(u"productUid", &Self::productUid), field<Required>(u"name", &Self::name),
    field<Required>(u"sku", &Self::sku), field<Required>(u"brand", &Self::brand),
    field<Required>(u"description", &Self::description))

WIRE_DEFINE_RECORD(ProductPackageComponentSchema,
    field<Required>(u"productPackageComponentUid", &Self::productPackageComponentUid),
    field<Required>(u"product", &Self::product), field<Required>(u"position", &Self::position),
    field<Required>(u"quantity", &Self::quantity),
    field<Optional>(u"specialPrice", &Self::specialPrice),
    field<Required>(u"required", &Self::required),
    field<Optional>(u"availableStock", &Self::availableStock),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt))

WIRE_DEFINE_RECORD(ProductPackageSlotResponseSchema,
    field<Required>(u"productPackageSlotUid", &Self::productPackageSlotUid),
    field<Required>(u"name", &Self::name), field<Required>(u"position", &Self::position),
    field<Required>(u"minComponentsAllowed", &Self::minComponentsAllowed),
    field<Required>(u"maxComponentsAllowed", &Self::maxComponentsAllowed),
    field<Required>(u"normPrice", &Self::normPrice), field<List>(u"components", &Self::components),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt))

WIRE_DEFINE_RECORD(ProductMediaSchema, field<Required>(u"productMediaUid", &Self::productMediaUid),
    field<Required>(u"mainUrl", &Self::mainUrl),
    field<Required>(u"thumbnailUrl", &Self::thumbnailUrl),
    field<Required>(u"position", &Self::position), field<Required>(u"width", &Self::width),
    field<Required>(u"height", &Self::height),
    field<Required>(u"isCoverImage", &Self::isCoverImage),
    field<Fallback>(u"source", &Self::source), field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy))

WIRE_DEFINE_REQUEST(ProductBarcodePrintSchema, field<Optional>(u"storeUid", &Self::storeUid),
    field<Fallback>(u"type", &Self::type), field<Required>(u"template", &Self::template_),
    field<Optional>(u"peripheralUid", &Self::peripheralUid),
    field<Optional>(u"printerUid", &Self::printerUid), field<Required>(u"copies", &Self::copies),
    field<Null>(u"serialnumbers", &Self::serialnumbers))

WIRE_DEFINE_PAGED_LIST(ProductAddonListResponse)
WIRE_DEFINE_PAGED_LIST(ProductPackageSlotListResponse)
WIRE_DEFINE_PAGED_LIST(ProductMediaListResponse)

} // namespace wire
