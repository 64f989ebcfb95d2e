#include "wire/catalogue/product_schemas.h"

#include "wire/catalogue/product_field_group.h"

namespace wire {

WIRE_DEFINE_RECORD(ProductGtinResponseSchema, field<Required>(u"gtin", &Self::gtin),
    field<Required>(u"primary", &Self::primary), field<Required>(u"type", &Self::type))

WIRE_DEFINE_RECORD(ProductGtinSchema, field<Optional>(u"gtin", &Self::gtin),
    field<Optional>(u"primary", &Self::primary), field<Optional>(u"type", &Self::type))

WIRE_DEFINE_RECORD(ProductPropertyResponseSchema,
    field<Required>(u"productPropertyUid", &Self::productPropertyUid),
    field<Required>(u"propertyName", &Self::propertyName),
    field<Required>(u"propertyOptionName", &Self::propertyOptionName),
    field<Fallback>(u"propertyType", &Self::propertyType),
    field<Optional>(u"propertyText", &Self::propertyText),
    field<Required>(u"propertyUid", &Self::propertyUid),
    field<Required>(u"propertyOptionUid", &Self::propertyOptionUid),
    field<Required>(u"required", &Self::required))

WIRE_DEFINE_RECORD(ProductGroupPathSchema, field<Required>(u"name", &Self::name),
    field<Required>(u"parentUid", &Self::parentUid),
    field<Required>(u"productGroupUid", &Self::productGroupUid))

WIRE_DEFINE_RECORD(ProductSupplierResponseSchema, field<Required>(u"name", &Self::name),
    field<Required>(u"supplierUid", &Self::supplierUid),
    field<Required>(u"supplierProductUid", &Self::supplierProductUid),
    field<Required>(u"purchasePrice", &Self::purchasePrice),
    field<Required>(u"currency", &Self::currency),
    field<Required>(u"supplierSku", &Self::supplierSku))

WIRE_DEFINE_RECORD(ProductLinkResponseSchema,
    field<Required>(u"productLinkUid", &Self::productLinkUid),
    field<Fallback>(u"linkType", &Self::linkType),
    field<Required>(u"productUid", &Self::productUid))

WIRE_DEFINE_RECORD(ProductRequirementResponseSchema,
    field<Required>(u"requireCustomer", &Self::requireCustomer),
    field<Required>(u"requireCustomerMobile", &Self::requireCustomerMobile),
    field<Required>(u"requireCustomerEmail", &Self::requireCustomerEmail),
    field<Required>(u"requireCustomerDeliveryAddress", &Self::requireCustomerDeliveryAddress),
    field<Required>(u"orderItemReference", &Self::orderItemReference))

WIRE_DEFINE_RECORD(CoverImageSchema, field<Required>(u"productMediaUid", &Self::productMediaUid),
    field<Required>(u"mainUrl", &Self::mainUrl),
    field<Required>(u"thumbnailUrl", &Self::thumbnailUrl))

WIRE_DEFINE_RECORD_WITH_GROUP(ProductResponseSchema, productFieldGroupTable())

WIRE_DEFINE_PAGED_LIST(ProductListResponse)

} // namespace wire
