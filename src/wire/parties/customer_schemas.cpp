/*
 * Gives each customer record its field table, naming the members that travel on the wire and the
 * rule each follows: Required, Fallback, List or Optional. The structs stand in the header, and a
 * table can only name members its struct has, so the two change together. The small records are
 * defined first and used by the customer record at the end, which nests them as lists or single
 * members. Enum fields use Fallback, plain texts and numbers mostly Required.
 */
#include "wire/parties/customer_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// "type" is the one Fallback entry, because its enum has a member for texts the client does not
// know. A text other than "DELIVERY_ADDRESS" and "INVOICE_ADDRESS" has no member of its own, which
// is the case swaggerGeneratedUnknown covers.
WIRE_DEFINE_RECORD(CustomerAddressResponseSchema, (Required, address), (Required, city),
    (Required, companyName), (Required, firstname), (Required, lastname), (Required, countryCode),
    (Required, email), (Required, phone), (Required, postalCode), (Fallback, type),
    (Required, customerAddressUid), (Required, displayName))

WIRE_DEFINE_RECORD(
    CustomerContactExtensionResponseSchema, (Fallback, extensionCode), (Required, organizationUid))

WIRE_DEFINE_RECORD(CustomerContactResponseSchema, (Required, firstname), (Required, lastname),
    (Required, email), (Required, mobile), (Required, createdAt), (Required, lastModifiedAt),
    (Required, customerContactUid), (List, extensions), (Required, displayName), (Fallback, role))

WIRE_DEFINE_RECORD(
    CustomerExtensionResponseSchema, (Fallback, extensionCode), (Required, organizationUid))

WIRE_DEFINE_RECORD(CustomerConsentStatusSchema, (Required, consentUid), (Required, name),
    (Required, status), (Required, source), (Required, createdAt))

WIRE_DEFINE_RECORD(CustomerCreditResponseSchema, (Required, limit), (Required, balance))

WIRE_DEFINE_RECORD(AccountManagerResponseSchema, (Required, tenantUserUid), (Required, displayName),
    (Required, userCode))

WIRE_DEFINE_RECORD(CustomerEhfResponseSchema, (Required, enabled), (Required, address))

WIRE_DEFINE_RECORD(CustomerStoreResponseSchema, (Required, name), (Required, storeUid))

WIRE_DEFINE_RECORD(CustomerResponseSchema, (Required, address), (Required, city),
    (Required, companyName), (Required, countryCode), (Required, createdAt),
    (Required, customerUid), (Required, customerParentUid), (Fallback, customerType),
    (Required, email), (Required, externalId), (Required, firstname), (Required, lastModifiedAt),
    (Required, lastname), (Optional, ledgerNumber), (Required, mobile), (Required, postalCode),
    (Required, pricelistUid), (Required, vatNumber), (Required, origin), (List, addresses),
    (List, contacts), (List, extensions), (List, consents), (Required, loyaltyId),
    (Required, displayName), (Required, credit), (Required, paymentTerms), (Required, internalNote),
    (Required, accountManager), (Optional, ehfEnabled), (Required, ehf), (List, customerGroupUids),
    (Optional, defaultStore), (Required, relevance))

} // namespace wire
