#pragma once
// A customer of the tenant's own register with everything the client shows
// or checks about it, the customer group, a customer found in an outside
// register, and the customer's loyalty-point balance.

#include "data/models/model_support.h"
#include "data/models/sales/shared_client_enums.h"
#include "data/support/enums/client_enums.h"
#include "wire/parties/customer_contact_schemas.h"
#include "wire/parties/customer_request_schemas.h"
#include "wire/parties/customer_schemas.h"
#include "wire/parties/customer_search_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

struct OrderAddressCreate;

struct CustomerCredit {
    qint64 limit = 0; // hundredths
    qint64 balance = 0;

    static CustomerCredit fromZaduCore(const wire::CustomerCreditResponseSchema &wire);

    auto props() const { return std::tie(limit, balance); }
    bool operator==(const CustomerCredit &) const = default;
    MODEL_HASH(CustomerCredit)
};

struct CustomerAccountManager {
    QString tenantUserUid;
    QString displayName;
    QString userCode;

    static CustomerAccountManager fromZaduCore(const wire::AccountManagerResponseSchema &wire);

    auto props() const { return std::tie(tenantUserUid, displayName, userCode); }
    bool operator==(const CustomerAccountManager &) const = default;
    MODEL_HASH(CustomerAccountManager)
};

// The customer's e-invoice (EHF) setting.
struct CustomerEHF {
    bool enabled = false;
    QString address;

    static CustomerEHF fromZaduCore(const wire::CustomerEhfResponseSchema &wire);

    CustomerEHF copyWith(std::optional<QString> address = std::nullopt,
        std::optional<bool> enabled = std::nullopt) const;
    wire::CustomerEhfSchema toZaduCore() const;

    auto props() const { return std::tie(enabled, address); }
    bool operator==(const CustomerEHF &) const = default;
    MODEL_HASH(CustomerEHF)
};

namespace CustomerEHFToggle {
// Switched off, the setting forgets its address; switched on, it keeps the
// given setting's address (none given: an empty one).
CustomerEHF toggled(const std::optional<CustomerEHF> &ehf, std::optional<bool> value);
} // namespace CustomerEHFToggle

struct CustomerConsentStatus {
    QString consentUid;
    QString name;
    bool status = false; // given or not
    QString source;
    QDateTime createdAt;

    static CustomerConsentStatus fromZaduCore(const wire::CustomerConsentStatusSchema &wire);

    auto props() const { return std::tie(consentUid, name, status, source, createdAt); }
    bool operator==(const CustomerConsentStatus &) const = default;
    MODEL_HASH(CustomerConsentStatus)
};

struct CustomerExtension {
    CustomerExtensionCodeENUM extensionCode = CustomerExtensionCodeENUM::unknown;
    QString organizationUid;

    static CustomerExtension fromZaduCore(const wire::CustomerExtensionResponseSchema &wire);

    auto props() const { return std::tie(extensionCode, organizationUid); }
    bool operator==(const CustomerExtension &) const = default;
    MODEL_HASH(CustomerExtension)
};

struct CustomerContactExtension {
    CustomerExtensionCodeENUM extensionCode = CustomerExtensionCodeENUM::unknown;
    QString organizationUid;

    static CustomerContactExtension fromZaduCore(
        const wire::CustomerContactExtensionResponseSchema &wire);

    auto props() const { return std::tie(extensionCode, organizationUid); }
    bool operator==(const CustomerContactExtension &) const = default;
    MODEL_HASH(CustomerContactExtension)
};

struct CustomerContact {
    QString firstname;
    QString lastname;
    QString email;
    QString mobile;
    QDateTime createdAt;
    QDateTime lastModifiedAt;
    QString customerContactUid;
    QString displayName;
    QList<CustomerContactExtension> extensions;

    static CustomerContact fromZaduCore(const wire::CustomerContactResponseSchema &wire);

    // Signed up with the Two invoice provider.
    bool hasExtension() const;

    auto props() const
    {
        return std::tie(firstname, lastname, email, mobile, createdAt, lastModifiedAt,
            customerContactUid, displayName, extensions);
    }
    bool operator==(const CustomerContact &) const = default;
    MODEL_HASH(CustomerContact)
};

struct CustomerAddress {
    QString address;
    QString city;
    QString companyName;
    QString firstname;
    QString lastname;
    QString countryCode;
    QString email;
    QString phone;
    QString postalCode;
    CustomerAddressTypeENUM type = CustomerAddressTypeENUM::unknown;
    QString customerAddressUid;
    QString displayName;

    static CustomerAddress fromZaduCore(const wire::CustomerAddressResponseSchema &wire);

    // The phone becomes the mobile; no VAT number.
    OrderAddressCreate toOrderAddressCreate() const;

    auto props() const
    {
        return std::tie(address, city, companyName, firstname, lastname, countryCode, email, phone,
            postalCode, type, customerAddressUid, displayName);
    }
    bool operator==(const CustomerAddress &) const = default;
    MODEL_HASH(CustomerAddress)
};

struct CustomerExternal;

struct Customer {
    QString address;
    QString city;
    QString companyName;
    QString countryCode;
    QDateTime createdAt;
    // Empty for a customer taken over from an outside register and not yet
    // created.
    QString customerUid;
    CustomerTypeENUM customerType = CustomerTypeENUM::unknown;
    QString email;
    QString externalId;
    QString firstname;
    QDateTime lastModifiedAt;
    QString lastname;
    QString mobile;
    QString postalCode;
    QString pricelistUid;
    QString vatNumber;
    // Where the record comes from; set for a customer of an outside register.
    QString origin;
    QString displayName;
    CustomerCredit credit;
    qint64 paymentTerms = 0;
    QString internalNote;
    CustomerAccountManager accountManager;
    CustomerEHF ehf;
    QList<CustomerAddress> addresses;
    QList<CustomerContact> contacts;
    QList<CustomerExtension> extensions;
    QList<QString> customerGroupUids;
    QList<CustomerConsentStatus> consents;
    QString loyaltyId;
    QString customerParentUid;

    static Customer fromZaduCore(const wire::CustomerResponseSchema &wire);
    // The shared fields of a registry hit, everything else empty.
    static Customer fromCustomerExternal(const CustomerExternal &external);

    bool isCompanyOrB2B() const;
    // A registry hit not yet saved in the own register.
    bool isExternal() const { return customerUid.isEmpty() && !origin.isEmpty(); }
    bool hasTwoInvoiceExtension() const;
    bool isInCustomerGroup(const QString &customerGroupUid) const
    {
        return customerGroupUids.contains(customerGroupUid);
    }
    // Address, postal code and city through the address formatter.
    QString displayAddress() const;
    // The display name, then the mobile and the address when present.
    QString displayDetails() const;
    // The mobile and the e-mail, whichever are present.
    QString contactDetails() const;
    OrderAddressCreate toOrderAddressCreate() const;

    auto props() const
    {
        return std::tie(address, city, companyName, countryCode, createdAt, customerUid,
            customerType, email, externalId, firstname, lastModifiedAt, lastname, mobile,
            postalCode, pricelistUid, vatNumber, origin, displayName, addresses, contacts,
            extensions, credit, accountManager, paymentTerms, internalNote, customerGroupUids, ehf,
            consents, loyaltyId, customerParentUid);
    }
    bool operator==(const Customer &) const = default;
    MODEL_HASH(Customer)
};

// A customer found in an outside register: the first seventeen fields of a
// customer.
struct CustomerExternal {
    QString address;
    QString city;
    QString companyName;
    QString countryCode;
    QDateTime createdAt;
    QString customerUid; // empty for a customer not in the own register
    CustomerTypeENUM customerType = CustomerTypeENUM::unknown;
    QString email;
    QString externalId;
    QString firstname;
    QDateTime lastModifiedAt;
    QString lastname;
    QString mobile;
    QString postalCode;
    QString pricelistUid;
    QString vatNumber;
    QString origin;

    static CustomerExternal fromZaduCore(const wire::CustomerExternalResponseSchema &wire);
    static CustomerExternal fromCustomer(const Customer &customer);

    // A person's name (both parts, else either, else the company name); any
    // other type's company name.
    QString displayName() const;

    auto props() const
    {
        return std::tie(address, city, companyName, countryCode, createdAt, customerUid,
            customerType, email, externalId, firstname, lastModifiedAt, lastname, mobile,
            postalCode, pricelistUid, vatNumber, origin);
    }
    bool operator==(const CustomerExternal &) const = default;
    MODEL_HASH(CustomerExternal)
};

struct CustomerGroup {
    QString customerGroupUid;
    QString name;
    QString createdBy;
    QDateTime createdAt;
    QString lastModifiedBy;
    QDateTime lastModifiedAt;

    static CustomerGroup fromZaduCore(const wire::CustomerGroupResponseSchema &wire);

    auto props() const
    {
        return std::tie(
            customerGroupUid, name, createdBy, createdAt, lastModifiedBy, lastModifiedAt);
    }
    bool operator==(const CustomerGroup &) const = default;
    MODEL_HASH(CustomerGroup)
};

struct CustomerLoyaltyPoints {
    QString customerUid;
    qint64 balance = 0;
    QString currency;
    qint64 expiringBalance = 0; // points that expire next
    QDateTime expirationDate;

    static CustomerLoyaltyPoints fromZaduCore(const wire::CustomerLoyaltyPointResponseSchema &wire);

    auto props() const
    {
        return std::tie(customerUid, balance, currency, expiringBalance, expirationDate);
    }
    bool operator==(const CustomerLoyaltyPoints &) const = default;
    MODEL_HASH(CustomerLoyaltyPoints)
};

MODEL_LIST_RESPONSE(CustomerListResponse, Customer, wire::CustomerListResponse)
MODEL_LIST_RESPONSE(CustomerGroupListResponse, CustomerGroup, wire::CustomerGroupListResponse)
MODEL_LIST_RESPONSE(
    CustomerExternalListResponse, CustomerExternal, wire::CustomerExternalListResponse)
MODEL_LIST_RESPONSE(CustomerContactListResponse, CustomerContact, wire::CustomerContactListResponse)

// The keyboard actions of the customer card and its address and contact tabs.
enum class CustomerShortcutENUM { createNew, editCustomer, deleteCustomer };
ZADU_ENUM_NAMES(CustomerShortcutENUM, "createNew", "editCustomer", "deleteCustomer")

// The answers of the dialog shown when the order's customer lacks what a
// payment requires.
enum class CustomerMissingDialogResultENUM { addCustomer, changeCustomer };
ZADU_ENUM_NAMES(CustomerMissingDialogResultENUM, "addCustomer", "changeCustomer")

// An SMS to send to customers.
struct CustomerMessage {
    QList<QString> recipients; // mobile numbers
    QString message;

    auto props() const { return std::tie(recipients, message); }
    bool operator==(const CustomerMessage &) const = default;
    MODEL_HASH(CustomerMessage)
};
