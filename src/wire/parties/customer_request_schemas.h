/*
 * Holds the customer request bodies as plain structs that a caller fills and requestBody turns
 * into JSON. Encoding first writes the whole struct, then omitNullValues drops the nulls at every
 * depth, so none of these bodies can send an explicit null to clear a stored value. The smaller
 * structs come first because the create and update bodies hold them by value. They are requests,
 * so they have toJson but no fromJson.
 */
#pragma once
// Bodies that create and change customers, record a consent change and
// activate a customer extension. Empty fields are written as null and so
// never sent.

#include "wire/core/record.h"
#include "wire/parties/customer_schemas.h"

namespace wire {

struct CustomerCreateConsentSchema {
    std::optional<QString> consentUid;
    std::optional<QString> source;
    // Three states: true and false are both sent, and only an empty optional leaves the key out.
    std::optional<bool> status;

    WIRE_REQUEST(CustomerCreateConsentSchema)
};

struct CustomerConsentChangeSchema {
    std::optional<QString> source;
    std::optional<bool> status;

    WIRE_REQUEST(CustomerConsentChangeSchema)
};

// Sent as {} when the limit is empty, never as null.
struct CustomerCreditSchema {
    // A limit of 0 is a value and is sent as 0; only an empty optional is dropped.
    std::optional<qint64> limit;

    WIRE_REQUEST(CustomerCreditSchema)
};

struct CustomerEhfSchema {
    std::optional<bool> enabled;
    std::optional<QString> address;

    WIRE_REQUEST(CustomerEhfSchema)
};

struct CustomerCreateSchema {
    std::optional<QString> customerUid;
    // Not optional, unlike in the update body: it holds the fallback member until the caller sets
    // it.
    CustomerTypeENUM customerType = CustomerTypeENUM::swaggerGeneratedUnknown;
    // An empty optional leaves the key out, while a list without elements is sent as [], because
    // omitNullValues keeps empty arrays.
    std::optional<QList<CustomerCreateConsentSchema>> consents;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> companyName;
    std::optional<QString> countryCode;
    std::optional<QString> email;
    std::optional<QString> externalId;
    std::optional<QString> firstname;
    std::optional<QString> lastname;
    std::optional<QString> ledgerNumber;
    std::optional<QString> mobile;
    std::optional<QString> postalCode;
    std::optional<QString> vatNumber;
    std::optional<QString> pricelistUid;
    std::optional<QString> origin;
    std::optional<QString> loyaltyId;
    // A plain member, so the credit key is in every body.
    CustomerCreditSchema credit;
    std::optional<qint64> paymentTerms;
    std::optional<QString> internalNote;
    // Never given a value.
    Any accountManager;
    std::optional<bool> ehfEnabled;
    std::optional<QList<QString>> customerGroupUids;
    // Once set, this is sent even if both of its own fields are empty, then as {}.
    std::optional<CustomerEhfSchema> ehf;
    std::optional<QString> defaultStoreUid;
    std::optional<QString> customerParentUid;

    WIRE_REQUEST(CustomerCreateSchema)
};

// Unlike the create body, this one carries neither customerUid nor consents.
struct CustomerUpdateSchema {
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> companyName;
    std::optional<QString> countryCode;
    std::optional<CustomerTypeENUM> customerType;
    std::optional<QString> email;
    std::optional<QString> externalId;
    std::optional<QString> firstname;
    std::optional<QString> lastname;
    std::optional<QString> ledgerNumber;
    std::optional<QString> mobile;
    std::optional<QString> postalCode;
    std::optional<QString> vatNumber;
    std::optional<QString> pricelistUid;
    std::optional<QString> origin;
    std::optional<QString> loyaltyId;
    CustomerCreditSchema credit;
    std::optional<qint64> paymentTerms;
    std::optional<QString> internalNote;
    // Never given a value.
    Any accountManager;
    std::optional<bool> ehfEnabled;
    // To leave the groups unmentioned, keep this empty; a set list without elements still goes out
    // as [].
    std::optional<QList<QString>> customerGroupUids;
    std::optional<CustomerEhfSchema> ehf;
    std::optional<QString> defaultStoreUid;
    std::optional<QString> customerParentUid;

    WIRE_REQUEST(CustomerUpdateSchema)
};

// The body of POST .../extensions/TWO_INVOICE on a customer.
struct CustomerExtensionRequestSchema {
    std::optional<QString> storeUid;

    WIRE_REQUEST(CustomerExtensionRequestSchema)
};

} // namespace wire
