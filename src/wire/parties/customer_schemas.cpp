#include "wire/parties/customer_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(CustomerAddressResponseSchema, field<Required>(u"address", &Self::address),
    field<Required>(u"city", &Self::city), field<Required>(u"companyName", &Self::companyName),
    field<Required>(u"firstname", &Self::firstname), field<Required>(u"lastname", &Self::lastname),
    field<Required>(u"countryCode", &Self::countryCode), field<Required>(u"email", &Self::email),
    field<Required>(u"phone", &Self::phone), field<Required>(u"postalCode", &Self::postalCode),
    field<Fallback>(u"type", &Self::type),
    field<Required>(u"customerAddressUid", &Self::customerAddressUid),
    field<Required>(u"displayName", &Self::displayName))

WIRE_DEFINE_RECORD(CustomerContactExtensionResponseSchema,
    field<Fallback>(u"extensionCode", &Self::extensionCode),
    field<Required>(u"organizationUid", &Self::organizationUid))

WIRE_DEFINE_RECORD(CustomerContactResponseSchema, field<Required>(u"firstname", &Self::firstname),
    field<Required>(u"lastname", &Self::lastname), field<Required>(u"email", &Self::email),
    field<Required>(u"mobile", &Self::mobile), field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"customerContactUid", &Self::customerContactUid),
    field<List>(u"extensions", &Self::extensions),
    field<Required>(u"displayName", &Self::displayName), field<Fallback>(u"role", &Self::role))

WIRE_DEFINE_RECORD(CustomerExtensionResponseSchema,
    field<Fallback>(u"extensionCode", &Self::extensionCode),
    field<Required>(u"organizationUid", &Self::organizationUid))

WIRE_DEFINE_RECORD(CustomerConsentStatusSchema, field<Required>(u"consentUid", &Self::consentUid),
    field<Required>(u"name", &Self::name), field<Required>(u"status", &Self::status),
    field<Required>(u"source", &Self::source), field<Required>(u"createdAt", &Self::createdAt))

WIRE_DEFINE_RECORD(CustomerCreditResponseSchema, field<Required>(u"limit", &Self::limit),
    field<Required>(u"balance", &Self::balance))

WIRE_DEFINE_RECORD(AccountManagerResponseSchema,
    field<Required>(u"tenantUserUid", &Self::tenantUserUid),
    field<Required>(u"displayName", &Self::displayName),
    field<Required>(u"userCode", &Self::userCode))

WIRE_DEFINE_RECORD(CustomerEhfResponseSchema, field<Required>(u"enabled", &Self::enabled),
    field<Required>(u"address", &Self::address))

WIRE_DEFINE_RECORD(CustomerStoreResponseSchema, field<Required>(u"name", &Self::name),
    field<Required>(u"storeUid", &Self::storeUid))

WIRE_DEFINE_RECORD(CustomerResponseSchema, field<Required>(u"address", &Self::address),
    field<Required>(u"city", &Self::city), field<Required>(u"companyName", &Self::companyName),
    field<Required>(u"countryCode", &Self::countryCode),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"customerUid", &Self::customerUid),
    field<Required>(u"customerParentUid", &Self::customerParentUid),
    field<Fallback>(u"customerType", &Self::customerType), field<Required>(u"email", &Self::email),
    field<Required>(u"externalId", &Self::externalId),
    field<Required>(u"firstname", &Self::firstname),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastname", &Self::lastname),
    field<Optional>(u"ledgerNumber", &Self::ledgerNumber),
    field<Required>(u"mobile", &Self::mobile), field<Required>(u"postalCode", &Self::postalCode),
    field<Required>(u"pricelistUid", &Self::pricelistUid),
    field<Required>(u"vatNumber", &Self::vatNumber), field<Required>(u"origin", &Self::origin),
    field<List>(u"addresses", &Self::addresses), field<List>(u"contacts", &Self::contacts),
    field<List>(u"extensions", &Self::extensions), field<List>(u"consents", &Self::consents),
    field<Required>(u"loyaltyId", &Self::loyaltyId),
    field<Required>(u"displayName", &Self::displayName), field<Required>(u"credit", &Self::credit),
    field<Required>(u"paymentTerms", &Self::paymentTerms),
    field<Required>(u"internalNote", &Self::internalNote),
    field<Required>(u"accountManager", &Self::accountManager),
    field<Optional>(u"ehfEnabled", &Self::ehfEnabled), field<Required>(u"ehf", &Self::ehf),
    field<List>(u"customerGroupUids", &Self::customerGroupUids),
    field<Optional>(u"defaultStore", &Self::defaultStore),
    field<Required>(u"relevance", &Self::relevance))

} // namespace wire
