#pragma once
// Customer search in the own and in an external register, company registry
// lookup, customer groups and their members, and loyalty points.

#include "wire/core/paging.h"
#include "wire/parties/customer_schemas.h"

namespace wire {

// Only the keys given are sent: the own register's search fills
// "customerTypes" and "customerParentUid" when its caller restricts it,
// the external one neither.
struct CustomerSearchSchema {
    std::optional<bool> exactMatch;
    std::optional<QString> query;
    std::optional<QString> mobile;
    std::optional<QString> email;
    // Never given.
    std::optional<QList<QString>> scope;
    std::optional<QList<CustomerTypeENUM>> customerTypes;
    std::optional<QString> vatNumber;
    std::optional<QString> storeUid;
    std::optional<QString> customerParentUid;
    // Never given a value.
    Any createdAt;

    WIRE_REQUEST(CustomerSearchSchema)
};

// The client sends empty texts rather than leaving the keys out.
struct CompanyRegistryLookupSchema {
    std::optional<QString> identifier;
    std::optional<QString> countryCode;

    WIRE_REQUEST(CompanyRegistryLookupSchema)
};

// Unlike the own register's customer, "ledgerNumber" is required here.
struct CustomerExternalResponseSchema {
    QString address;
    QString city;
    QString companyName;
    QString countryCode;
    DateTime createdAt;
    QString customerUid;
    CustomerTypeENUM customerType = CustomerTypeENUM::swaggerGeneratedUnknown;
    QString email;
    QString externalId;
    QString firstname;
    DateTime lastModifiedAt;
    QString lastname;
    QString ledgerNumber;
    QString mobile;
    QString postalCode;
    QString pricelistUid;
    QString vatNumber;
    QString origin;

    WIRE_RECORD(CustomerExternalResponseSchema)
};

struct CustomerGroupResponseSchema {
    QString customerGroupUid;
    QString name;
    QString createdBy;
    DateTime createdAt;
    QString lastModifiedBy;
    DateTime lastModifiedAt;

    WIRE_RECORD(CustomerGroupResponseSchema)
};

struct CustomerGroupCreateRequest {
    std::optional<QString> name;
    std::optional<QString> customerGroupUid;

    WIRE_REQUEST(CustomerGroupCreateRequest)
};

struct CustomerGroupUpdateRequest {
    std::optional<QString> name;

    WIRE_REQUEST(CustomerGroupUpdateRequest)
};

struct CustomerGroupCustomersUpdateRequest {
    std::optional<QList<QString>> addCustomerUids;
    std::optional<QList<QString>> removeCustomerUids;

    WIRE_REQUEST(CustomerGroupCustomersUpdateRequest)
};

struct CustomerLoyaltyPointResponseSchema {
    QString customerUid;
    qint64 balance = 0;
    QString currency;
    qint64 expiringBalance = 0;
    DateTime expirationDate;

    WIRE_RECORD(CustomerLoyaltyPointResponseSchema)
};

WIRE_PAGED_LIST(CustomerListResponse, CustomerResponseSchema)
WIRE_PAGED_LIST(CustomerExternalListResponse, CustomerExternalResponseSchema)
WIRE_PAGED_LIST(CustomerGroupListResponse, CustomerGroupResponseSchema)

} // namespace wire
