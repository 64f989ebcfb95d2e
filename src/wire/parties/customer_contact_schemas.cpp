/*
 * Defines the encoders of the bodies that create and change contact persons and addresses, and the
 * codec of the contact list. Each table names its struct's fields in declaration order, the order
 * in which record keys are written. The request bodies get no decoder; the list answer can be both
 * read and written.
 */
#include "wire/parties/customer_contact_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_REQUEST(CustomerContactCreateRequestSchema, (Optional, firstname), (Optional, lastname),
    (Optional, email), (Optional, mobile), (Optional, customerContactUid), (Null, role))

WIRE_DEFINE_REQUEST(CustomerContactUpdateRequestSchema, (Optional, firstname), (Optional, lastname),
    (Optional, email), (Optional, mobile))

WIRE_DEFINE_REQUEST(CustomerContactExtensionRequestSchema, (Optional, storeUid))

WIRE_DEFINE_REQUEST(CustomerAddressCreateRequestSchema, (Optional, address), (Optional, city),
    (Optional, companyName), (Optional, firstname), (Optional, lastname), (Optional, countryCode),
    (Optional, email), (Optional, phone), (Optional, postalCode), (Fallback, type),
    (Optional, customerAddressUid))

WIRE_DEFINE_REQUEST(CustomerAddressUpdateRequestSchema, (Optional, address), (Optional, city),
    (Optional, companyName), (Optional, countryCode), (Optional, firstname), (Optional, lastname),
    (Optional, email), (Optional, phone), (Optional, postalCode), (Null, type))

WIRE_DEFINE_PAGED_LIST(CustomerContactListResponse)

} // namespace wire
