#pragma once
// The editable customer behind the customer form: one value per input and
// what the save needs to know about where the form came from. Made from a
// saved customer, from a search text, from an order's address or from an
// edited address; turned into the create or the update request.
//
//   auto form = CustomerFormData::fromPrefill({ searchText });
//   form = form.copyWith({ .email = QStringLiteral("kari@example.no") });
//   co_await customers.createCustomer(form.toCustomerCreate(), tenantUid);

#include "data/models/customers/customer_model.h"
#include "data/models/customers/customer_request_model.h"

#include <QList>
#include <QString>

#include <optional>

struct AddressFormData;
struct OrderAddress;

// A text typed into a customer search, as the start of a new customer.
struct CustomerFormPrefill {
    enum class Type { name, mobile, email };

    QString prefill;

    // An at sign anywhere: an e-mail; a whole signed 64-bit number (decimal,
    // or hexadecimal after "0x"): a mobile; anything else: a name.
    Type type() const;
};

// The fields copyWith can replace; an absent one keeps its value.
struct CustomerFormChange {
    std::optional<QString> address = {};
    std::optional<QString> city = {};
    std::optional<QString> companyName = {};
    std::optional<QString> countryCode = {};
    std::optional<QList<CustomerCreateConsentSchema>> createConsents = {};
    std::optional<qint64> creditLimit = {};
    std::optional<QList<QString>> customerGroupUids = {};
    std::optional<QString> customerParentUid = {};
    std::optional<CustomerTypeENUM> customerType = {};
    std::optional<CustomerEHF> ehf = {};
    std::optional<QString> email = {};
    std::optional<QString> firstname = {};
    std::optional<QString> internalNote = {};
    std::optional<QString> lastname = {};
    std::optional<QString> ledgerNumber = {};
    std::optional<QString> mobile = {};
    std::optional<qint64> paymentTerms = {};
    std::optional<QString> postalCode = {};
    std::optional<bool> sendWelcomeEmail = {};
    std::optional<bool> sendWelcomeSms = {};
    std::optional<QString> vatNumber = {};
};

struct CustomerFormData {
    using Text = std::optional<QString>;

    Text customerUid = {};
    CustomerTypeENUM customerType = CustomerTypeENUM::person;
    Text address = {};
    Text city = {};
    Text companyName = {};
    Text countryCode = {};
    Text email = {};
    Text externalId = {};
    Text firstname = {};
    Text lastname = {};
    Text mobile = {};
    Text postalCode = {};
    Text vatNumber = {};
    Text ledgerNumber = {};
    Text pricelistUid = {};
    Text origin = {}; // kept, never sent
    std::optional<qint64> creditLimit = {}; // hundredths
    std::optional<qint64> creditBalance = {}; // hundredths; shown, never sent
    std::optional<qint64> paymentTerms = {};
    Text internalNote = {};
    std::optional<CustomerEHF> ehf = {};
    bool isExternal = false;
    // Lets an unchanged form be saved; every copy drops it.
    bool isFromOrderAddress = false;
    std::optional<QList<CustomerCreateConsentSchema>> createConsents = {};
    std::optional<QList<CustomerConsentStatus>> consentStatuses = {};
    std::optional<QList<QString>> customerGroupUids = {};
    bool sendWelcomeEmail = false;
    bool sendWelcomeSms = false;
    QString customerParentUid = {};

    static CustomerFormData fromCustomer(const Customer &customer);
    // A new person; the tenant's country, default group and welcome choices.
    static CustomerFormData fromPrefill(const CustomerFormPrefill &prefill);
    static CustomerFormData fromOrderAddress(const OrderAddress &address);
    // Saves an edited address into an existing customer: the type follows
    // the address's company name; nothing else of the customer is sent.
    static CustomerFormData fromAddressFormData(const QString &customerParentUid,
        CustomerTypeENUM customerType, const QString &customerUid, const AddressFormData &address);

    CustomerFormData copyWith(const CustomerFormChange &change) const;

    bool isNew() const { return customerUid.value_or(QString()).isEmpty(); }
    bool isCompanyOrB2B() const
    {
        return customerType == CustomerTypeENUM::company || customerType == CustomerTypeENUM::b2b;
    }

    CustomerCreate toCustomerCreate() const;
    CustomerUpdate toCustomerUpdate() const;

    // Every field but isFromOrderAddress.
    bool operator==(const CustomerFormData &other) const;
};
