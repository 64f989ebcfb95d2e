#include "wire/parties/customer_contact_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_REQUEST(CustomerContactCreateRequestSchema,
    field<Optional>(u"firstname", &Self::firstname), field<Optional>(u"lastname", &Self::lastname),
    field<Optional>(u"email", &Self::email), field<Optional>(u"mobile", &Self::mobile),
    field<Optional>(u"customerContactUid", &Self::customerContactUid),
    field<Null>(u"role", &Self::role))

WIRE_DEFINE_REQUEST(CustomerContactUpdateRequestSchema,
    field<Optional>(u"firstname", &Self::firstname), field<Optional>(u"lastname", &Self::lastname),
    field<Optional>(u"email", &Self::email), field<Optional>(u"mobile", &Self::mobile))

WIRE_DEFINE_REQUEST(
    CustomerContactExtensionRequestSchema, field<Optional>(u"storeUid", &Self::storeUid))

WIRE_DEFINE_REQUEST(CustomerAddressCreateRequestSchema, field<Optional>(u"address", &Self::address),
    field<Optional>(u"city", &Self::city), field<Optional>(u"companyName", &Self::companyName),
    field<Optional>(u"firstname", &Self::firstname), field<Optional>(u"lastname", &Self::lastname),
    field<Optional>(u"countryCode", &Self::countryCode), field<Optional>(u"email", &Self::email),
    field<Optional>(u"phone", &Self::phone), field<Optional>(u"postalCode", &Self::postalCode),
    field<Fallback>(u"type", &Self::type),
    field<Optional>(u"customerAddressUid", &Self::customerAddressUid))

WIRE_DEFINE_REQUEST(CustomerAddressUpdateRequestSchema, field<Optional>(u"address", &Self::address),
    field<Optional>(u"city", &Self::city), field<Optional>(u"companyName", &Self::companyName),
    field<Optional>(u"countryCode", &Self::countryCode),
    field<Optional>(u"firstname", &Self::firstname), field<Optional>(u"lastname", &Self::lastname),
    field<Optional>(u"email", &Self::email), field<Optional>(u"phone", &Self::phone),
    field<Optional>(u"postalCode", &Self::postalCode), field<Null>(u"type", &Self::type))

WIRE_DEFINE_PAGED_LIST(CustomerContactListResponse)

} // namespace wire
