/*
 * Turns client address records into one editable form value and back into the requests that
 * callers send. Each text is optional, so a value that was never there stays distinct from one the
 * user emptied. On the way out two helpers settle what becomes of that difference: passOn() keeps
 * it as a null text, orEmpty() removes it. Only the delivery address uses the second.
 */
#include "features/shared/address/address_form_data.h"

#include "data/models/customers/customer_model.h"
#include "data/models/customers/customer_request_model.h"
#include "data/models/deliveries/order_delivery_model.h"
#include "data/models/orders/order_address_model.h"
#include "data/models/orders/order_request_model.h"

namespace {

using Text = AddressFormData::Text;

// Absent, null and empty texts all count as blank. Nothing is trimmed, so a single space counts as
// filled in.
bool isBlank(const Text &text)
{
    return !text || text->isEmpty();
}

// Absent stays a null text, so the request can tell it from an emptied field.
QString passOn(const Text &text)
{
    return text.value_or(QString());
}

// A text that is present but null takes the fallback too, not only an absent one.
QString orEmpty(const Text &text)
{
    return text && !text->isNull() ? *text : QStringLiteral("");
}

// Works for any record that has these ten member names; one with a differing name does not
// compile. The VAT number is not among them, so callers whose record has one add it themselves.
template <class Source> AddressFormData fromNamedFields(AddressType type, const Source &source)
{
    AddressFormData data;
    data.type = type;
    data.address = source.address;
    data.city = source.city;
    data.companyName = source.companyName;
    data.countryCode = source.countryCode;
    data.email = source.email;
    data.mobile = source.mobile;
    data.firstname = source.firstname;
    data.lastname = source.lastname;
    data.postalCode = source.postalCode;
    data.displayName = source.displayName;
    return data;
}

} // namespace

AddressFormData AddressFormData::fromCustomer(const Customer &customer)
{
    AddressFormData data = fromNamedFields(AddressType::customer, customer);
    data.vatNumber = customer.vatNumber;
    return data;
}

// Copied by hand because this record calls the number phone where the form has mobile. The VAT
// number stays absent.
AddressFormData AddressFormData::fromCustomerAddress(const CustomerAddress &customerAddress)
{
    AddressFormData data;
    data.type = AddressType::customerAddress;
    data.address = customerAddress.address;
    data.city = customerAddress.city;
    data.companyName = customerAddress.companyName;
    data.countryCode = customerAddress.countryCode;
    data.email = customerAddress.email;
    data.mobile = customerAddress.phone;
    data.firstname = customerAddress.firstname;
    data.lastname = customerAddress.lastname;
    data.postalCode = customerAddress.postalCode;
    data.displayName = customerAddress.displayName;
    return data;
}

AddressFormData AddressFormData::fromDeliveryAddress(const OrderDeliveryAddress &deliveryAddress)
{
    return fromNamedFields(AddressType::delivery, deliveryAddress);
}

AddressFormData AddressFormData::fromInvoiceAddress(const InvoiceAddress &invoiceAddress)
{
    AddressFormData data = fromNamedFields(AddressType::order, invoiceAddress);
    // Set rather than left absent, so toOrderAddressCreate() sends a text that is not null.
    data.vatNumber = QStringLiteral("");
    return data;
}

AddressFormData AddressFormData::fromOrderAddress(const OrderAddress &orderAddress)
{
    AddressFormData data = fromNamedFields(AddressType::order, orderAddress);
    data.vatNumber = orderAddress.vatNumber;
    return data;
}

// A delivery needs a full postal address; the other three kinds need only the country.
// isFieldRequired() looks fields up in this list.
QList<AddressField> AddressFormData::requiredFields() const
{
    if (type == AddressType::delivery)
        return { AddressField::address, AddressField::postalCode, AddressField::city,
            AddressField::countryCode };
    return { AddressField::countryCode };
}

// One of the three is enough for a name: a company alone, or just a last name.
bool AddressFormData::isNameEmpty() const
{
    return isBlank(companyName) && isBlank(firstname) && isBlank(lastname);
}

bool AddressFormData::hasCompanyName() const
{
    return !isBlank(companyName);
}

bool AddressFormData::isEmpty() const
{
    // A form in which only the country code is preset already counts as not empty.
    return isNameEmpty() && isBlank(address) && isBlank(city) && isBlank(vatNumber)
        && isBlank(countryCode) && isBlank(email) && isBlank(mobile) && isBlank(postalCode);
}

bool AddressFormData::isEqualTo(const AddressFormData &other) const
{
    const auto texts = [](const AddressFormData &d) {
        // The type is left out on purpose of the comparison, unlike in operator==. An absent city
        // and an emptied one still differ, as the optionals themselves are compared. A new text
        // field has to be added here to count.
        return std::tie(d.address, d.city, d.companyName, d.vatNumber, d.countryCode, d.email,
            d.mobile, d.firstname, d.lastname, d.postalCode, d.displayName);
    };
    return texts(*this) == texts(other);
}

AddressFormData AddressFormData::copyWith(const Changes &changes) const
{
    AddressFormData copy = *this;
    // With the city "Oslo", a change holding an empty text empties it, while a change without a
    // city leaves "Oslo" in place.
    const auto take = [](Text &field, const Text &change) {
        if (change)
            field = change;
    };
    take(copy.address, changes.address);
    take(copy.city, changes.city);
    take(copy.companyName, changes.companyName);
    take(copy.countryCode, changes.countryCode);
    take(copy.email, changes.email);
    take(copy.firstname, changes.firstname);
    take(copy.lastname, changes.lastname);
    take(copy.mobile, changes.mobile);
    take(copy.postalCode, changes.postalCode);
    take(copy.vatNumber, changes.vatNumber);
    return copy;
}

OrderDeliveryAddress AddressFormData::toDeliveryAddress() const
{
    // The values are matched by position, so their order must follow the members of the target. As
    // all are strings, swapping two would still compile.
    return { orEmpty(address), orEmpty(city), orEmpty(companyName), orEmpty(countryCode),
        orEmpty(email), orEmpty(mobile), orEmpty(firstname), orEmpty(lastname), orEmpty(postalCode),
        orEmpty(displayName) };
}

OrderAddressCreate AddressFormData::toOrderAddressCreate() const
{
    // Also matched by position, but in another order than above: mobile comes after the last name
    // here, not before the first name.
    return { passOn(address), passOn(city), passOn(companyName), passOn(countryCode), passOn(email),
        passOn(firstname), passOn(lastname), passOn(mobile), passOn(postalCode),
        passOn(vatNumber) };
}

CustomerAddressCreate AddressFormData::toCustomerAddressCreate(
    CustomerAddressTypeENUM addressType) const
{
    CustomerAddressCreate create;
    create.address = passOn(address);
    create.city = passOn(city);
    create.companyName = passOn(companyName);
    create.firstname = passOn(firstname);
    create.lastname = passOn(lastname);
    create.countryCode = passOn(countryCode);
    create.email = passOn(email);
    create.phone = passOn(mobile);
    create.postalCode = passOn(postalCode);
    // The type comes from the caller; the form's own type is a different enum and plays no part.
    create.type = addressType;
    return create;
}

CustomerAddressUpdate AddressFormData::toCustomerAddressUpdate() const
{
    // This request is given no address type, and neither the VAT number nor the display name is
    // passed on.
    CustomerAddressUpdate update;
    update.address = passOn(address);
    update.city = passOn(city);
    update.companyName = passOn(companyName);
    update.countryCode = passOn(countryCode);
    update.firstname = passOn(firstname);
    update.lastname = passOn(lastname);
    update.email = passOn(email);
    update.phone = passOn(mobile);
    update.postalCode = passOn(postalCode);
    return update;
}
