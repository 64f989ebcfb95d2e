/*
 * Ties the members of the store address and short store records to their wire fields, each with a
 * presence rule; the address type goes by Fallback and the others are Required.
 */
#include "wire/parties/store_address_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// The member default_ needs an explicit key, as default is a reserved word in C++.
WIRE_DEFINE_RECORD(StoreAddressResponseSchema, (Required, storeAddressUid), (Required, companyName),
    (Required, vatNumber), (Required, address), (Required, postalCode), (Required, city),
    (Required, countryCode), (Required, email), (Required, phone), (Fallback, type),
    (Required, default_, Key(u"default")), (Required, createdBy), (Required, createdAt),
    (Required, lastModifiedBy), (Required, lastModifiedAt))

WIRE_DEFINE_PAGED_LIST(StoreAddressListResponse)

WIRE_DEFINE_RECORD(BasicStoreResponseSchema, (Required, name), (Required, storeUid),
    (Required, organizationUid), (Required, organizationName))

} // namespace wire
