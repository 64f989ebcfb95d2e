#pragma once
// What the customer screens ask the backend to do: create and change
// customers, their addresses and contacts, sign them up for an extension,
// keep customer groups and look companies up in the registry. Each request
// fills only the keys the client owns; a field left unset is not sent, an
// empty text is.

#include "data/models/customers/customer_model.h"
#include "wire/parties/customer_contact_schemas.h"
#include "wire/parties/customer_request_schemas.h"
#include "wire/parties/customer_search_schemas.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

// A consent recorded at creation (named like its wire twin).
struct CustomerCreateConsentSchema {
    QString consentUid;
    QString source; // where the consent was given
    bool status = false; // given or refused

    CustomerCreateConsentSchema copyWith(bool newStatus) const
    {
        return { consentUid, source, newStatus };
    }
    wire::CustomerCreateConsentSchema toZaduCore() const;

    auto props() const { return std::tie(consentUid, source, status); }
    bool operator==(const CustomerCreateConsentSchema &) const = default;
    MODEL_HASH(CustomerCreateConsentSchema)
};

struct CustomerCreate {
    QString address;
    QString city;
    QString companyName;
    QString countryCode;
    CustomerTypeENUM customerType = CustomerTypeENUM::unknown;
    QString email;
    QString externalId;
    QString firstname;
    QString lastname;
    QString mobile;
    QString postalCode;
    std::optional<QString> pricelistUid;
    QString vatNumber;
    qint64 creditLimit = 0; // sent as "credit": {"limit": ...}
    std::optional<CustomerEHF> ehf;
    std::optional<QList<CustomerCreateConsentSchema>> consents;
    QList<QString> customerGroupUids;
    QString customerParentUid;

    wire::CustomerCreateSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(address, city, companyName, countryCode, customerType, email, externalId,
            firstname, lastname, mobile, postalCode, pricelistUid, vatNumber, creditLimit, ehf,
            consents, customerGroupUids, customerParentUid);
    }
    bool operator==(const CustomerCreate &) const = default;
    MODEL_HASH(CustomerCreate)
};

// A customer change. "credit" always goes out, as {} without a limit, so the
// form fills the limit from the loaded customer to keep it.
struct CustomerUpdate {
    QString address;
    QString city;
    QString companyName;
    QString countryCode;
    std::optional<CustomerTypeENUM> customerType;
    QString email;
    std::optional<QString> externalId; // absent: the stored one stays
    QString firstname;
    QString lastname;
    QString mobile;
    QString postalCode;
    std::optional<QString> pricelistUid;
    QString vatNumber;
    std::optional<qint64> creditLimit;
    std::optional<qint64> paymentTerms;
    std::optional<QString> internalNote;
    std::optional<CustomerEHF> ehf;
    std::optional<QList<QString>> customerGroupUids; // absent: the groups stay
    std::optional<QString> customerParentUid;

    // Detaches a child customer from its parent company: every editable value
    // as it is (the credit limit too), the parent empty.
    static CustomerUpdate fromCustomer(const Customer &customer);

    wire::CustomerUpdateSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(address, city, companyName, countryCode, customerType, email, externalId,
            firstname, lastname, mobile, postalCode, pricelistUid, vatNumber, creditLimit,
            paymentTerms, internalNote, ehf, customerGroupUids, customerParentUid);
    }
    bool operator==(const CustomerUpdate &) const = default;
    MODEL_HASH(CustomerUpdate)
};

struct CustomerAddressCreate {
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

    wire::CustomerAddressCreateRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(address, city, companyName, firstname, lastname, countryCode, email, phone,
            postalCode, type);
    }
    bool operator==(const CustomerAddressCreate &) const = default;
    MODEL_HASH(CustomerAddressCreate)
};

// The address type cannot be changed.
struct CustomerAddressUpdate {
    QString address;
    QString city;
    QString companyName;
    QString countryCode;
    QString firstname;
    QString lastname;
    QString email;
    QString phone; // the form's mobile number
    QString postalCode;

    wire::CustomerAddressUpdateRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(
            address, city, companyName, firstname, lastname, countryCode, email, phone, postalCode);
    }
    MODEL_PROPS_EQUALITY(CustomerAddressUpdate)
};

struct CustomerContactCreate {
    QString firstname;
    QString lastname;
    QString email;
    QString mobile;

    wire::CustomerContactCreateRequestSchema toZaduCore() const;

    auto props() const { return std::tie(firstname, lastname, email, mobile); }
    bool operator==(const CustomerContactCreate &) const = default;
    MODEL_HASH(CustomerContactCreate)
};

struct CustomerContactUpdate {
    QString firstname;
    QString lastname;
    QString email;
    QString mobile;

    wire::CustomerContactUpdateRequestSchema toZaduCore() const;

    auto props() const { return std::tie(firstname, lastname, email, mobile); }
    bool operator==(const CustomerContactUpdate &) const = default;
    MODEL_HASH(CustomerContactUpdate)
};

// Signs a customer up for an extension in the device's store.
struct CustomerExtensionCreate {
    QString storeUid;

    wire::CustomerExtensionRequestSchema toZaduCore() const;

    auto props() const { return std::tie(storeUid); }
    bool operator==(const CustomerExtensionCreate &) const = default;
    MODEL_HASH(CustomerExtensionCreate)
};

// Signs a contact person up for an extension in the device's store.
struct CustomerContactExtensionCreate {
    QString storeUid;

    wire::CustomerContactExtensionRequestSchema toZaduCore() const;

    auto props() const { return std::tie(storeUid); }
    bool operator==(const CustomerContactExtensionCreate &) const = default;
    MODEL_HASH(CustomerContactExtensionCreate)
};

struct CustomerGroupCreate {
    QString name;

    wire::CustomerGroupCreateRequest toZaduCore() const;

    auto props() const { return std::tie(name); }
    bool operator==(const CustomerGroupCreate &) const = default;
    MODEL_HASH(CustomerGroupCreate)
};

struct CustomerGroupUpdate {
    QString name;

    wire::CustomerGroupUpdateRequest toZaduCore() const;

    auto props() const { return std::tie(name); }
    bool operator==(const CustomerGroupUpdate &) const = default;
    MODEL_HASH(CustomerGroupUpdate)
};

struct CustomerGroupCustomersUpdate {
    QList<QString> addCustomerUids;
    QList<QString> removeCustomerUids;

    wire::CustomerGroupCustomersUpdateRequest toZaduCore() const;

    auto props() const { return std::tie(addCustomerUids, removeCustomerUids); }
    bool operator==(const CustomerGroupCustomersUpdate &) const = default;
    MODEL_HASH(CustomerGroupCustomersUpdate)
};

struct CompanyRegistryLookup {
    QString identifier; // the company's identifier in the registry
    QString countryCode;

    wire::CompanyRegistryLookupSchema toZaduCore() const;

    auto props() const { return std::tie(identifier, countryCode); }
    bool operator==(const CompanyRegistryLookup &) const = default;
    MODEL_HASH(CompanyRegistryLookup)
};
