#include "wire/parties/customer_search_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_REQUEST(CustomerSearchSchema, field<Optional>(u"exactMatch", &Self::exactMatch),
    field<Optional>(u"query", &Self::query), field<Optional>(u"mobile", &Self::mobile),
    field<Optional>(u"email", &Self::email),
    field<Optional, AlwaysEmptyList>(u"scope", &Self::scope),
    field<List>(u"customerTypes", &Self::customerTypes),
    field<Optional>(u"vatNumber", &Self::vatNumber), field<Optional>(u"storeUid", &Self::storeUid),
    field<Optional>(u"customerParentUid", &Self::customerParentUid),
    field<Null>(u"createdAt", &Self::createdAt))

WIRE_DEFINE_REQUEST(CompanyRegistryLookupSchema, field<Optional>(u"identifier", &Self::identifier),
    field<Optional>(u"countryCode", &Self::countryCode))

WIRE_DEFINE_RECORD(CustomerExternalResponseSchema, field<Required>(u"address", &Self::address),
    field<Required>(u"city", &Self::city), field<Required>(u"companyName", &Self::companyName),
    field<Required>(u"countryCode", &Self::countryCode),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"customerUid", &Self::customerUid),
    field<Fallback>(u"customerType", &Self::customerType), field<Required>(u"email", &Self::email),
    field<Required>(u"externalId", &Self::externalId),
    field<Required>(u"firstname", &Self::firstname),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastname", &Self::lastname),
    field<Required>(u"ledgerNumber", &Self::ledgerNumber),
    field<Required>(u"mobile", &Self::mobile), field<Required>(u"postalCode", &Self::postalCode),
    field<Required>(u"pricelistUid", &Self::pricelistUid),
    field<Required>(u"vatNumber", &Self::vatNumber), field<Required>(u"origin", &Self::origin))

WIRE_DEFINE_RECORD(CustomerGroupResponseSchema,
    field<Required>(u"customerGroupUid", &Self::customerGroupUid),
    field<Required>(u"name", &Self::name), field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt))

WIRE_DEFINE_REQUEST(CustomerGroupCreateRequest, field<Optional>(u"name", &Self::name),
    field<Optional>(u"customerGroupUid", &Self::customerGroupUid))

WIRE_DEFINE_REQUEST(CustomerGroupUpdateRequest, field<Optional>(u"name", &Self::name))

WIRE_DEFINE_REQUEST(CustomerGroupCustomersUpdateRequest,
    field<Optional>(u"addCustomerUids", &Self::addCustomerUids),
    field<Optional>(u"removeCustomerUids", &Self::removeCustomerUids))

WIRE_DEFINE_RECORD(CustomerLoyaltyPointResponseSchema,
    field<Required>(u"customerUid", &Self::customerUid),
    field<Required>(u"balance", &Self::balance), field<Required>(u"currency", &Self::currency),
    field<Required>(u"expiringBalance", &Self::expiringBalance),
    field<Required>(u"expirationDate", &Self::expirationDate))

WIRE_DEFINE_PAGED_LIST(CustomerListResponse)
WIRE_DEFINE_PAGED_LIST(CustomerExternalListResponse)
WIRE_DEFINE_PAGED_LIST(CustomerGroupListResponse)

} // namespace wire
