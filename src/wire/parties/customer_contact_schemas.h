#pragma once
// Bodies that add and change a customer's contact persons and addresses,
// activate an extension for a contact person, and the list of a customer's
// contact persons.

#include "wire/core/paging.h"
#include "wire/parties/customer_schemas.h"

namespace wire {

struct CustomerContactCreateRequestSchema {
    std::optional<QString> firstname;
    std::optional<QString> lastname;
    std::optional<QString> email;
    std::optional<QString> mobile;
    std::optional<QString> customerContactUid;
    // Never given a value.
    std::optional<CustomerContactRoleENUM> role;

    WIRE_REQUEST(CustomerContactCreateRequestSchema)
};

struct CustomerContactUpdateRequestSchema {
    std::optional<QString> firstname;
    std::optional<QString> lastname;
    std::optional<QString> email;
    std::optional<QString> mobile;

    WIRE_REQUEST(CustomerContactUpdateRequestSchema)
};

// The body of POST .../contacts/{uid}/extensions/TWO_INVOICE.
struct CustomerContactExtensionRequestSchema {
    std::optional<QString> storeUid;

    WIRE_REQUEST(CustomerContactExtensionRequestSchema)
};

struct CustomerAddressCreateRequestSchema {
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> companyName;
    std::optional<QString> firstname;
    std::optional<QString> lastname;
    std::optional<QString> countryCode;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> postalCode;
    CustomerAddressTypeENUM type = CustomerAddressTypeENUM::swaggerGeneratedUnknown;
    std::optional<QString> customerAddressUid;

    WIRE_REQUEST(CustomerAddressCreateRequestSchema)
};

// "countryCode" stands before the names here, unlike the create body; the
// type of an address is never changed.
struct CustomerAddressUpdateRequestSchema {
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> companyName;
    std::optional<QString> countryCode;
    std::optional<QString> firstname;
    std::optional<QString> lastname;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> postalCode;
    std::optional<CustomerAddressTypeENUM> type;

    WIRE_REQUEST(CustomerAddressUpdateRequestSchema)
};

WIRE_PAGED_LIST(CustomerContactListResponse, CustomerContactResponseSchema)

} // namespace wire
