#include "wire/parties/store_address_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(StoreAddressResponseSchema,
    field<Required>(u"storeAddressUid", &Self::storeAddressUid),
    field<Required>(u"companyName", &Self::companyName),
    field<Required>(u"vatNumber", &Self::vatNumber), field<Required>(u"address", &Self::address),
    field<Required>(u"postalCode", &Self::postalCode), field<Required>(u"city", &Self::city),
    field<Required>(u"countryCode", &Self::countryCode), field<Required>(u"email", &Self::email),
    field<Required>(u"phone", &Self::phone), field<Fallback>(u"type", &Self::type),
    field<Required>(u"default", &Self::default_), field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt))

WIRE_DEFINE_PAGED_LIST(StoreAddressListResponse)

WIRE_DEFINE_RECORD(BasicStoreResponseSchema, field<Required>(u"name", &Self::name),
    field<Required>(u"storeUid", &Self::storeUid),
    field<Required>(u"organizationUid", &Self::organizationUid),
    field<Required>(u"organizationName", &Self::organizationName))

} // namespace wire
