/*
 * Gives the field tables for searching customers, looking up companies, maintaining groups and
 * reading loyalty points. The requests are built from Optional entries, with one Null entry in the
 * customer search, while the records that come back are Required apart from the Fallback customer
 * type. The paged lists at the end wrap the record types that the header pairs with them.
 */
#include "wire/parties/customer_search_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// customerTypes is the one entry marked LeftOutWhenAbsent. Its optional keeps "no list" apart from
// "empty list", so a search that is not restricted by type should leave it unset, not set it to an
// empty list.
WIRE_DEFINE_REQUEST(CustomerSearchSchema, (Optional, exactMatch), (Optional, query),
    (Optional, mobile), (Optional, email), (Optional, scope),
    (Optional, customerTypes, LeftOutWhenAbsent), (Optional, vatNumber), (Optional, storeUid),
    (Optional, customerParentUid), (Null, createdAt))

WIRE_DEFINE_REQUEST(CompanyRegistryLookupSchema, (Optional, identifier), (Optional, countryCode))

WIRE_DEFINE_RECORD(CustomerExternalResponseSchema, (Required, address), (Required, city),
    (Required, companyName), (Required, countryCode), (Required, createdAt),
    (Required, customerUid), (Fallback, customerType), (Required, email), (Required, externalId),
    (Required, firstname), (Required, lastModifiedAt), (Required, lastname),
    (Required, ledgerNumber), (Required, mobile), (Required, postalCode), (Required, pricelistUid),
    (Required, vatNumber), (Required, origin))

WIRE_DEFINE_RECORD(CustomerGroupResponseSchema, (Required, customerGroupUid), (Required, name),
    (Required, createdBy), (Required, createdAt), (Required, lastModifiedBy),
    (Required, lastModifiedAt))

WIRE_DEFINE_REQUEST(CustomerGroupCreateRequest, (Optional, name), (Optional, customerGroupUid))

WIRE_DEFINE_REQUEST(CustomerGroupUpdateRequest, (Optional, name))

WIRE_DEFINE_REQUEST(CustomerGroupCustomersUpdateRequest, (Optional, addCustomerUids),
    (Optional, removeCustomerUids))

WIRE_DEFINE_RECORD(CustomerLoyaltyPointResponseSchema, (Required, customerUid), (Required, balance),
    (Required, currency), (Required, expiringBalance), (Required, expirationDate))

WIRE_DEFINE_PAGED_LIST(CustomerListResponse)
WIRE_DEFINE_PAGED_LIST(CustomerExternalListResponse)
WIRE_DEFINE_PAGED_LIST(CustomerGroupListResponse)

} // namespace wire
