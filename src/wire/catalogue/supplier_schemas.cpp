#include "wire/catalogue/supplier_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(SupplierResponseSchema, field<Required>(u"address", &Self::address),
    field<Required>(u"city", &Self::city), field<Required>(u"contactEmail", &Self::contactEmail),
    field<Required>(u"contactName", &Self::contactName),
    field<Required>(u"countryCode", &Self::countryCode),
    field<Required>(u"createdAt", &Self::createdAt), field<Required>(u"email", &Self::email),
    field<Required>(u"externalId", &Self::externalId),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"name", &Self::name), field<Required>(u"phone", &Self::phone),
    field<Required>(u"postalCode", &Self::postalCode),
    field<Required>(u"supplierUid", &Self::supplierUid),
    field<Required>(u"vatNumber", &Self::vatNumber), field<Required>(u"active", &Self::active),
    field<Required>(u"bankInfo", &Self::bankInfo),
    field<Required>(u"fixedDiscountRate", &Self::fixedDiscountRate),
    field<Required>(u"currency", &Self::currency),
    field<Required>(u"freightPercentage", &Self::freightPercentage))

WIRE_DEFINE_RECORD(SupplierProductResponseSchema, field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"productUid", &Self::productUid),
    field<Required>(u"supplierUid", &Self::supplierUid),
    field<Required>(u"purchasePrice", &Self::purchasePrice),
    field<Required>(u"supplierProductUid", &Self::supplierProductUid),
    field<Required>(u"supplierSku", &Self::supplierSku))

WIRE_DEFINE_PAGED_LIST(SupplierListResponse)
WIRE_DEFINE_PAGED_LIST(SupplierProductListResponse)

WIRE_DEFINE_REQUEST(SupplierCreateRequestSchema,
    field<Optional>(u"supplierUid", &Self::supplierUid),
    field<Optional>(u"countryCode", &Self::countryCode), field<Optional>(u"name", &Self::name),
    field<Optional>(u"address", &Self::address), field<Optional>(u"city", &Self::city),
    field<Optional>(u"contactEmail", &Self::contactEmail),
    field<Optional>(u"contactName", &Self::contactName), field<Optional>(u"email", &Self::email),
    field<Optional>(u"externalId", &Self::externalId), field<Optional>(u"phone", &Self::phone),
    field<Optional>(u"postalCode", &Self::postalCode),
    field<Optional>(u"vatNumber", &Self::vatNumber), field<Optional>(u"active", &Self::active),
    field<Null>(u"bankInfo", &Self::bankInfo),
    field<Optional>(u"fixedDiscountRate", &Self::fixedDiscountRate),
    field<Optional>(u"currency", &Self::currency),
    field<Optional>(u"freightPercentage", &Self::freightPercentage))

WIRE_DEFINE_REQUEST(SupplierUpdateRequestSchema, field<Optional>(u"address", &Self::address),
    field<Optional>(u"city", &Self::city), field<Optional>(u"contactEmail", &Self::contactEmail),
    field<Optional>(u"contactName", &Self::contactName),
    field<Optional>(u"countryCode", &Self::countryCode), field<Optional>(u"email", &Self::email),
    field<Optional>(u"externalId", &Self::externalId), field<Optional>(u"name", &Self::name),
    field<Optional>(u"phone", &Self::phone), field<Optional>(u"postalCode", &Self::postalCode),
    field<Optional>(u"vatNumber", &Self::vatNumber), field<Optional>(u"active", &Self::active),
    field<Null>(u"bankInfo", &Self::bankInfo),
    field<Optional>(u"fixedDiscountRate", &Self::fixedDiscountRate),
    field<Optional>(u"currency", &Self::currency),
    field<Optional>(u"freightPercentage", &Self::freightPercentage))

WIRE_DEFINE_REQUEST(SupplierProductUpdateRequestSchema,
    field<Required>(u"purchasePrice", &Self::purchasePrice),
    field<Optional>(u"supplierSku", &Self::supplierSku))

} // namespace wire
