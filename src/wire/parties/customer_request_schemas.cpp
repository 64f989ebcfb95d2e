#include "wire/parties/customer_request_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_REQUEST(CustomerCreateConsentSchema, field<Optional>(u"consentUid", &Self::consentUid),
    field<Optional>(u"source", &Self::source), field<Optional>(u"status", &Self::status))

WIRE_DEFINE_REQUEST(CustomerConsentChangeSchema, field<Optional>(u"source", &Self::source),
    field<Optional>(u"status", &Self::status))

WIRE_DEFINE_REQUEST(CustomerCreditSchema, field<Optional>(u"limit", &Self::limit))

WIRE_DEFINE_REQUEST(CustomerEhfSchema, field<Optional>(u"enabled", &Self::enabled),
    field<Optional>(u"address", &Self::address))

WIRE_DEFINE_REQUEST(CustomerCreateSchema, field<Optional>(u"customerUid", &Self::customerUid),
    field<Fallback>(u"customerType", &Self::customerType),
    field<Optional>(u"consents", &Self::consents), field<Optional>(u"address", &Self::address),
    field<Optional>(u"city", &Self::city), field<Optional>(u"companyName", &Self::companyName),
    field<Optional>(u"countryCode", &Self::countryCode), field<Optional>(u"email", &Self::email),
    field<Optional>(u"externalId", &Self::externalId),
    field<Optional>(u"firstname", &Self::firstname), field<Optional>(u"lastname", &Self::lastname),
    field<Optional>(u"ledgerNumber", &Self::ledgerNumber),
    field<Optional>(u"mobile", &Self::mobile), field<Optional>(u"postalCode", &Self::postalCode),
    field<Optional>(u"vatNumber", &Self::vatNumber),
    field<Optional>(u"pricelistUid", &Self::pricelistUid),
    field<Optional>(u"origin", &Self::origin), field<Optional>(u"loyaltyId", &Self::loyaltyId),
    field<Required>(u"credit", &Self::credit),
    field<Optional>(u"paymentTerms", &Self::paymentTerms),
    field<Optional>(u"internalNote", &Self::internalNote),
    field<Null>(u"accountManager", &Self::accountManager),
    field<Optional>(u"ehfEnabled", &Self::ehfEnabled),
    field<Optional>(u"customerGroupUids", &Self::customerGroupUids),
    field<Optional>(u"ehf", &Self::ehf),
    field<Optional>(u"defaultStoreUid", &Self::defaultStoreUid),
    field<Optional>(u"customerParentUid", &Self::customerParentUid))

WIRE_DEFINE_REQUEST(CustomerUpdateSchema, field<Optional>(u"address", &Self::address),
    field<Optional>(u"city", &Self::city), field<Optional>(u"companyName", &Self::companyName),
    field<Optional>(u"countryCode", &Self::countryCode),
    field<Nullable>(u"customerType", &Self::customerType), field<Optional>(u"email", &Self::email),
    field<Optional>(u"externalId", &Self::externalId),
    field<Optional>(u"firstname", &Self::firstname), field<Optional>(u"lastname", &Self::lastname),
    field<Optional>(u"ledgerNumber", &Self::ledgerNumber),
    field<Optional>(u"mobile", &Self::mobile), field<Optional>(u"postalCode", &Self::postalCode),
    field<Optional>(u"vatNumber", &Self::vatNumber),
    field<Optional>(u"pricelistUid", &Self::pricelistUid),
    field<Optional>(u"origin", &Self::origin), field<Optional>(u"loyaltyId", &Self::loyaltyId),
    field<Required>(u"credit", &Self::credit),
    field<Optional>(u"paymentTerms", &Self::paymentTerms),
    field<Optional>(u"internalNote", &Self::internalNote),
    field<Null>(u"accountManager", &Self::accountManager),
    field<Optional>(u"ehfEnabled", &Self::ehfEnabled),
    field<Optional>(u"customerGroupUids", &Self::customerGroupUids),
    field<Optional>(u"ehf", &Self::ehf),
    field<Optional>(u"defaultStoreUid", &Self::defaultStoreUid),
    field<Optional>(u"customerParentUid", &Self::customerParentUid))

WIRE_DEFINE_REQUEST(CustomerExtensionRequestSchema, field<Optional>(u"storeUid", &Self::storeUid))

} // namespace wire
