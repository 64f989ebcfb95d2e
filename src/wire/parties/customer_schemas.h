/*
 * Declares the value types that hold one decoded customer. CustomerResponseSchema is the root: it
 * owns its nested records by value or in lists, so copying it copies the whole tree, and the
 * nested structs have to be declared before it. Each enum is followed by the table of its wire
 * texts and starts with swaggerGeneratedUnknown, the value the enum fields have until something is
 * decoded. The rule for each field is set in the matching .cpp table.
 */
#pragma once
// The customer record of the customer register, with its addresses, contacts,
// extensions, consents, credit, account manager, e-invoice settings and
// default store.

#include "wire/core/paging.h"

namespace wire {

enum class CustomerTypeENUM { swaggerGeneratedUnknown, company, person, b2b };
// swaggerGeneratedUnknown is left out of the table, so it has no wire text and cannot be mistaken
// for a type the backend named.
WIRE_ENUM(CustomerTypeENUM, customerTypeENUM, WIRE_MEMBER(company, "COMPANY"),
    WIRE_MEMBER(person, "PERSON"), WIRE_MEMBER(b2b, "B2B"))

enum class CustomerAddressTypeENUM { swaggerGeneratedUnknown, deliveryAddress, invoiceAddress };
WIRE_ENUM(CustomerAddressTypeENUM, customerAddressTypeENUM,
    WIRE_MEMBER(deliveryAddress, "DELIVERY_ADDRESS"),
    WIRE_MEMBER(invoiceAddress, "INVOICE_ADDRESS"))

enum class CustomerContactRoleENUM { swaggerGeneratedUnknown, admin, purchaser, accounting, none };
// `none` is a role the backend states as "NONE"; it is not the same as swaggerGeneratedUnknown,
// which means the role was not recognised.
WIRE_ENUM(CustomerContactRoleENUM, customerContactRoleENUM, WIRE_MEMBER(admin, "ADMIN"),
    WIRE_MEMBER(purchaser, "PURCHASER"), WIRE_MEMBER(accounting, "ACCOUNTING"),
    WIRE_MEMBER(none, "NONE"))

enum class CustomerExtensionCodeENUM { swaggerGeneratedUnknown, twoInvoice, klaviyoProfileId };
// A type apart from ExtensionCodeENUM, although both have a twoInvoice member with the text
// "TWO_INVOICE"; values of one do not convert to the other.
WIRE_ENUM(CustomerExtensionCodeENUM, customerExtensionCodeENUM,
    WIRE_MEMBER(twoInvoice, "TWO_INVOICE"), WIRE_MEMBER(klaviyoProfileId, "KLAVIYO_PROFILE_ID"))

enum class CustomerRequiredFieldENUM {
    swaggerGeneratedUnknown,
    email,
    mobile,
    vatnumber,
    postalcode,
    city,
    address
};
// These texts are spelled like the keys of CustomerResponseSchema, not in upper case. The member
// name does not always match: vatnumber stands for "vatNumber" and postalcode for "postalCode".
WIRE_ENUM(CustomerRequiredFieldENUM, customerRequiredFieldENUM, WIRE_MEMBER(email, "email"),
    WIRE_MEMBER(mobile, "mobile"), WIRE_MEMBER(vatnumber, "vatNumber"),
    WIRE_MEMBER(postalcode, "postalCode"), WIRE_MEMBER(city, "city"),
    WIRE_MEMBER(address, "address"))

struct CustomerAddressResponseSchema {
    QString address;
    QString city;
    QString companyName;
    QString firstname;
    QString lastname;
    QString countryCode;
    QString email;
    QString phone;
    QString postalCode;
    CustomerAddressTypeENUM type = CustomerAddressTypeENUM::swaggerGeneratedUnknown;
    QString customerAddressUid;
    QString displayName;

    // Pairs with the WIRE_DEFINE_RECORD of the same name in the .cpp; a struct with one needs the
    // other.
    WIRE_RECORD(CustomerAddressResponseSchema)
};

// Has the same two fields as CustomerExtensionResponseSchema but belongs to a contact, not to the
// customer. The types are separate, so a change to one does not reach the other.
struct CustomerContactExtensionResponseSchema {
    CustomerExtensionCodeENUM extensionCode = CustomerExtensionCodeENUM::swaggerGeneratedUnknown;
    QString organizationUid;

    WIRE_RECORD(CustomerContactExtensionResponseSchema)
};

struct CustomerContactResponseSchema {
    QString firstname;
    QString lastname;
    QString email;
    QString mobile;
    ::wire::DateTime createdAt;
    ::wire::DateTime lastModifiedAt;
    QString customerContactUid;
    QList<CustomerContactExtensionResponseSchema> extensions;
    QString displayName;
    CustomerContactRoleENUM role = CustomerContactRoleENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(CustomerContactResponseSchema)
};

struct CustomerExtensionResponseSchema {
    CustomerExtensionCodeENUM extensionCode = CustomerExtensionCodeENUM::swaggerGeneratedUnknown;
    QString organizationUid;

    WIRE_RECORD(CustomerExtensionResponseSchema)
};

struct CustomerConsentStatusSchema {
    QString consentUid;
    QString name;
    // Set here because a bool, unlike a QString, has no defined value of its own in a
    // default-constructed struct.
    bool status = false;
    QString source;
    ::wire::DateTime createdAt;

    WIRE_RECORD(CustomerConsentStatusSchema)
};

struct CustomerCreditResponseSchema {
    qint64 limit = 0;
    qint64 balance = 0;

    WIRE_RECORD(CustomerCreditResponseSchema)
};

struct AccountManagerResponseSchema {
    QString tenantUserUid;
    QString displayName;
    QString userCode;

    WIRE_RECORD(AccountManagerResponseSchema)
};

struct CustomerEhfResponseSchema {
    bool enabled = false;
    QString address;

    WIRE_RECORD(CustomerEhfResponseSchema)
};

struct CustomerStoreResponseSchema {
    QString name;
    QString storeUid;

    WIRE_RECORD(CustomerStoreResponseSchema)
};

struct CustomerResponseSchema {
    QString address;
    QString city;
    QString companyName;
    QString countryCode;
    ::wire::DateTime createdAt;
    QString customerUid;
    QString customerParentUid;
    CustomerTypeENUM customerType = CustomerTypeENUM::swaggerGeneratedUnknown;
    QString email;
    QString externalId;
    QString firstname;
    ::wire::DateTime lastModifiedAt;
    QString lastname;
    // Optional, so a customer without a ledger number can be told from one whose number is an
    // empty text.
    std::optional<QString> ledgerNumber;
    QString mobile;
    QString postalCode;
    QString pricelistUid;
    QString vatNumber;
    QString origin;
    QList<CustomerAddressResponseSchema> addresses;
    QList<CustomerContactResponseSchema> contacts;
    QList<CustomerExtensionResponseSchema> extensions;
    QList<CustomerConsentStatusSchema> consents;
    QString loyaltyId;
    QString displayName;
    // Required and held by value, unlike defaultStore: there is no state for "no credit", and a
    // fresh record reads as limit 0 and balance 0.
    CustomerCreditResponseSchema credit;
    qint64 paymentTerms = 0;
    QString internalNote;
    AccountManagerResponseSchema accountManager;
    // Has three states, where ehf.enabled has two. Testing the optional itself only tells whether
    // a value was given: it is true even when the value is false, so read the value as well.
    std::optional<bool> ehfEnabled;
    CustomerEhfResponseSchema ehf;
    // Holds uids only; the names of the groups are in CustomerGroupResponseSchema.
    QList<QString> customerGroupUids;
    // Check that it is set before reading it. When a store is given, its own table requires both
    // name and storeUid.
    std::optional<CustomerStoreResponseSchema> defaultStore;
    double relevance = 0;

    WIRE_RECORD(CustomerResponseSchema)
};

} // namespace wire
