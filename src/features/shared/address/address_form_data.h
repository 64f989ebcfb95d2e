#pragma once
// The editable postal address behind every address form: a customer's main
// address, a customer's extra address, an order's delivery address and the
// order's own (invoice) address. Built from the client records, edited, and
// turned back into the request a caller sends; which fields a form requires
// follows from the kind of address.

#include "data/support/enums/client_enums.h"

#include <QList>
#include <QString>

#include <optional>

struct Customer;
struct CustomerAddress;
struct CustomerAddressCreate;
struct CustomerAddressUpdate;
struct InvoiceAddress;
struct OrderAddress;
struct OrderAddressCreate;
struct OrderDeliveryAddress;

enum class AddressType { delivery, customer, customerAddress, order };

enum class AddressField {
    firstname,
    lastname,
    companyName,
    vatNumber,
    mobile,
    email,
    address,
    postalCode,
    city,
    countryCode,
};

struct AddressFormData {
    using Text = std::optional<QString>;

    AddressType type = AddressType::order;
    Text address = {};
    Text city = {};
    Text companyName = {};
    Text vatNumber = {};
    Text countryCode = {};
    Text email = {};
    Text mobile = {};
    Text firstname = {};
    Text lastname = {};
    Text postalCode = {};
    // Carried from the source record and back; the form never shows it.
    Text displayName = {};

    bool operator==(const AddressFormData &) const = default;

    static AddressFormData fromCustomer(const Customer &customer);
    static AddressFormData fromCustomerAddress(const CustomerAddress &customerAddress);
    static AddressFormData fromDeliveryAddress(const OrderDeliveryAddress &deliveryAddress);
    static AddressFormData fromInvoiceAddress(const InvoiceAddress &invoiceAddress);
    static AddressFormData fromOrderAddress(const OrderAddress &orderAddress);

    QList<AddressField> requiredFields() const;
    bool isFieldRequired(AddressField field) const { return requiredFields().contains(field); }
    bool hasVatNumberField() const
    {
        return type == AddressType::customer || type == AddressType::order;
    }
    bool isNameEmpty() const;
    bool hasCompanyName() const;
    // Nothing but the display name (or nothing at all) is filled in.
    bool isEmpty() const;
    // The same texts, whatever kind of address each is.
    bool isEqualTo(const AddressFormData &other) const;

    // A given value replaces the old one; an absent one keeps it, so a field
    // can be emptied this way but not made absent. Type and display name stay.
    struct Changes {
        Text address = {};
        Text city = {};
        Text companyName = {};
        Text countryCode = {};
        Text email = {};
        Text firstname = {};
        Text lastname = {};
        Text mobile = {};
        Text postalCode = {};
        Text vatNumber = {};
    };
    AddressFormData copyWith(const Changes &changes) const;

    // Every absent value is sent as empty text.
    OrderDeliveryAddress toDeliveryAddress() const;
    // Absent values stay absent (null texts), empty ones empty.
    OrderAddressCreate toOrderAddressCreate() const;
    CustomerAddressCreate toCustomerAddressCreate(CustomerAddressTypeENUM addressType) const;
    CustomerAddressUpdate toCustomerAddressUpdate() const;
};
