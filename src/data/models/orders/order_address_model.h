#pragma once
// The customer's address, the invoice address and the contact person typed
// on an order.

#include "data/models/sales/sales_record.h"
#include "data/models/sales/shared_client_enums.h"
#include "wire/sales/order_schemas.h"

#include <QString>

#include <optional>

struct OrderAddress {
    QString firstname = {};
    QString lastname = {};
    QString companyName = {};
    QString address = {};
    QString postalCode = {};
    QString city = {};
    QString mobile = {};
    QString email = {};
    std::optional<QString> vatNumber = {};
    QString countryCode = {};
    QString displayName = {};

    static OrderAddress fromZaduCore(const wire::OrderAddressResponseSchema &wire);

    // Nothing but blanks in every field.
    bool isEmpty() const;
    // Address, postal code and city on one line.
    QString displayAddress() const;
    // A company when a company name is given, else a person.
    CustomerTypeENUM type() const;

    auto props() const
    {
        return std::tie(firstname, lastname, companyName, address, postalCode, city, mobile, email,
            countryCode, vatNumber, displayName);
    }
    bool operator==(const OrderAddress &other) const { return props() == other.props(); }
    MODEL_HASH(OrderAddress)
};

struct InvoiceAddress {
    QString address = {};
    QString city = {};
    QString companyName = {};
    QString countryCode = {};
    QString email = {};
    QString mobile = {};
    QString firstname = {};
    QString lastname = {};
    QString postalCode = {};
    QString displayName = {};
    QString customerAddressUid = {}; // the customer address it refers to

    static InvoiceAddress fromZaduCore(const wire::InvoiceAddressResponseSchema &wire);

    auto props() const
    {
        return std::tie(address, city, companyName, countryCode, email, mobile, firstname, lastname,
            postalCode, displayName, customerAddressUid);
    }
    bool operator==(const InvoiceAddress &) const = default;
    MODEL_HASH(InvoiceAddress)
};

// The contact person of a company customer.
struct OrderCustomerContact {
    QString firstname = {};
    QString lastname = {};
    QString email = {};
    QString mobile = {};
    QString displayName = {};
    QString customerContactUid = {};

    static OrderCustomerContact fromZaduCore(const wire::OrderCustomerContactResponseSchema &wire);

    auto props() const
    {
        return std::tie(firstname, lastname, email, mobile, displayName, customerContactUid);
    }
    bool operator==(const OrderCustomerContact &) const = default;
    MODEL_HASH(OrderCustomerContact)
};
