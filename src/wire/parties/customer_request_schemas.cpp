/*
 * Defines the encoders of the customer request bodies, one field table for each struct. A table
 * gives every field a kind and follows the struct's declaration order, so a field added to the
 * struct needs its entry at the same place here. The create and update tables nest the consent,
 * credit and ehf bodies through their fields, consents in the create table only.
 */
#include "wire/parties/customer_request_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// The customer tables below list credit as Required over a plain struct, so its object is there
// even without a limit: an update that sets only city to "Oslo" is sent with that city and an
// empty credit object.
WIRE_DEFINE_REQUEST(
    CustomerCreateConsentSchema, (Optional, consentUid), (Optional, source), (Optional, status))

WIRE_DEFINE_REQUEST(CustomerConsentChangeSchema, (Optional, source), (Optional, status))

WIRE_DEFINE_REQUEST(CustomerCreditSchema, (Optional, limit))

WIRE_DEFINE_REQUEST(CustomerEhfSchema, (Optional, enabled), (Optional, address))

WIRE_DEFINE_REQUEST(CustomerCreateSchema, (Optional, customerUid), (Fallback, customerType),
    (Optional, consents), (Optional, address), (Optional, city), (Optional, companyName),
    (Optional, countryCode), (Optional, email), (Optional, externalId), (Optional, firstname),
    (Optional, lastname), (Optional, ledgerNumber), (Optional, mobile), (Optional, postalCode),
    (Optional, vatNumber), (Optional, pricelistUid), (Optional, origin), (Optional, loyaltyId),
    (Required, credit), (Optional, paymentTerms), (Optional, internalNote), (Null, accountManager),
    (Optional, ehfEnabled), (Optional, customerGroupUids), (Optional, ehf),
    (Optional, defaultStoreUid), (Optional, customerParentUid))

WIRE_DEFINE_REQUEST(CustomerUpdateSchema, (Optional, address), (Optional, city),
    (Optional, companyName), (Optional, countryCode), (Nullable, customerType), (Optional, email),
    (Optional, externalId), (Optional, firstname), (Optional, lastname), (Optional, ledgerNumber),
    (Optional, mobile), (Optional, postalCode), (Optional, vatNumber), (Optional, pricelistUid),
    (Optional, origin), (Optional, loyaltyId), (Required, credit), (Optional, paymentTerms),
    (Optional, internalNote), (Null, accountManager), (Optional, ehfEnabled),
    (Optional, customerGroupUids), (Optional, ehf), (Optional, defaultStoreUid),
    (Optional, customerParentUid))

WIRE_DEFINE_REQUEST(CustomerExtensionRequestSchema, (Optional, storeUid))

} // namespace wire
