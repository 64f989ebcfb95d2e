/*
 * Builds the customer models from wire answers and derives the texts shown for them. Customer is
 * the full record and CustomerExternal a smaller one; fromCustomer and fromCustomerExternal
 * convert between the two. The display name is stored in Customer but worked out on demand in
 * CustomerExternal. A customer or one of its saved addresses can be turned into an
 * OrderAddressCreate for an order. The EHF helpers return a new value and leave the one they start
 * from unchanged.
 */
#include "data/models/customers/customer_model.h"

#include "data/models/orders/order_request_model.h"
#include "l10n/formatting.h"

using models::anyOf;
using models::fromWire;
using models::fromZaduCoreList;

CustomerCredit CustomerCredit::fromZaduCore(const wire::CustomerCreditResponseSchema &wire)
{
    return { wire.limit, wire.balance };
}

CustomerAccountManager CustomerAccountManager::fromZaduCore(
    const wire::AccountManagerResponseSchema &wire)
{
    return { wire.tenantUserUid, wire.displayName, wire.userCode };
}

CustomerEHF CustomerEHF::fromZaduCore(const wire::CustomerEhfResponseSchema &wire)
{
    return { wire.enabled, wire.address };
}

// The parameters come address first, but the struct is filled enabled first. On { false, "A1" },
// copyWith(std::nullopt, true) gives { true, "A1" }. A given empty text replaces the address;
// std::nullopt keeps it.
CustomerEHF CustomerEHF::copyWith(
    std::optional<QString> newAddress, std::optional<bool> newEnabled) const
{
    return { newEnabled.value_or(enabled), newAddress.value_or(address) };
}

wire::CustomerEhfSchema CustomerEHF::toZaduCore() const
{
    return { enabled, address };
}

// Switching off drops the address, switching on keeps the one in ehf: { true, "A1" } with false
// gives { false, "" }, and { false, "A1" } with true gives { true, "A1" }. After off and on again
// the address is empty, unless the caller starts from the earlier value.
CustomerEHF CustomerEHFToggle::toggled(
    const std::optional<CustomerEHF> &ehf, std::optional<bool> value)
{
    // An empty optional compares unequal to true, so no value counts as off, the same as false.
    if (value != true)
        return { false, QString() };
    if (!ehf)
        return { true, QString() };
    return ehf->copyWith(std::nullopt, true);
}

CustomerConsentStatus CustomerConsentStatus::fromZaduCore(
    const wire::CustomerConsentStatusSchema &wire)
{
    return { wire.consentUid, wire.name, wire.status, wire.source, fromWire(wire.createdAt) };
}

CustomerExtension CustomerExtension::fromZaduCore(const wire::CustomerExtensionResponseSchema &wire)
{
    return { fromWireEnum<CustomerExtensionCodeENUM>(wire.extensionCode), wire.organizationUid };
}

CustomerContactExtension CustomerContactExtension::fromZaduCore(
    const wire::CustomerContactExtensionResponseSchema &wire)
{
    return { fromWireEnum<CustomerExtensionCodeENUM>(wire.extensionCode), wire.organizationUid };
}

CustomerContact CustomerContact::fromZaduCore(const wire::CustomerContactResponseSchema &wire)
{
    return {
        .firstname = wire.firstname,
        .lastname = wire.lastname,
        .email = wire.email,
        .mobile = wire.mobile,
        .createdAt = fromWire(wire.createdAt),
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .customerContactUid = wire.customerContactUid,
        .displayName = wire.displayName,
        .extensions = fromZaduCoreList<CustomerContactExtension>(wire.extensions),
    };
}

// Narrower than its name: only a twoInvoice extension counts, and a contact with nothing but other
// extensions gives false.
bool CustomerContact::hasExtension() const
{
    return anyOf(extensions, [](const CustomerContactExtension &extension) {
        return extension.extensionCode == CustomerExtensionCodeENUM::twoInvoice;
    });
}

CustomerAddress CustomerAddress::fromZaduCore(const wire::CustomerAddressResponseSchema &wire)
{
    return {
        .address = wire.address,
        .city = wire.city,
        .companyName = wire.companyName,
        .firstname = wire.firstname,
        .lastname = wire.lastname,
        .countryCode = wire.countryCode,
        .email = wire.email,
        .phone = wire.phone,
        .postalCode = wire.postalCode,
        .type = fromWireEnum<CustomerAddressTypeENUM>(wire.type),
        .customerAddressUid = wire.customerAddressUid,
        .displayName = wire.displayName,
    };
}

// Copies the address fields into an order request. The phone number goes into mobile, and the
// type, uid and display name aren't passed on.
OrderAddressCreate CustomerAddress::toOrderAddressCreate() const
{
    OrderAddressCreate out;
    out.address = address;
    out.city = city;
    out.companyName = companyName;
    out.countryCode = countryCode;
    out.email = email;
    out.firstname = firstname;
    out.lastname = lastname;
    out.mobile = phone;
    out.postalCode = postalCode;
    return out;
}

Customer Customer::fromZaduCore(const wire::CustomerResponseSchema &wire)
{
    Customer c;
    c.address = wire.address;
    c.city = wire.city;
    c.companyName = wire.companyName;
    c.countryCode = wire.countryCode;
    // Kept as fromWire returns it; unlike the validity times of a campaign, it isn't moved to
    // local time here.
    c.createdAt = fromWire(wire.createdAt);
    c.customerUid = wire.customerUid;
    c.customerType = fromWireEnum<CustomerTypeENUM>(wire.customerType);
    c.email = wire.email;
    c.externalId = wire.externalId;
    c.firstname = wire.firstname;
    c.lastModifiedAt = fromWire(wire.lastModifiedAt);
    c.lastname = wire.lastname;
    c.mobile = wire.mobile;
    c.postalCode = wire.postalCode;
    c.pricelistUid = wire.pricelistUid;
    c.vatNumber = wire.vatNumber;
    c.origin = wire.origin;
    c.displayName = wire.displayName;
    c.credit = CustomerCredit::fromZaduCore(wire.credit);
    c.paymentTerms = wire.paymentTerms;
    c.internalNote = wire.internalNote;
    c.accountManager = CustomerAccountManager::fromZaduCore(wire.accountManager);
    c.ehf = CustomerEHF::fromZaduCore(wire.ehf);
    c.addresses = fromZaduCoreList<CustomerAddress>(wire.addresses);
    c.contacts = fromZaduCoreList<CustomerContact>(wire.contacts);
    c.extensions = fromZaduCoreList<CustomerExtension>(wire.extensions);
    c.customerGroupUids = wire.customerGroupUids;
    c.consents = fromZaduCoreList<CustomerConsentStatus>(wire.consents);
    c.loyaltyId = wire.loyaltyId;
    c.customerParentUid = wire.customerParentUid;
    return c;
}

// Starts from a default Customer and fills in what the external record has. Addresses, contacts,
// extensions, consents and customer groups stay as a new Customer has them, so the result can't
// stand in for the full record that fromZaduCore builds.
Customer Customer::fromCustomerExternal(const CustomerExternal &external)
{
    Customer c;
    c.address = external.address;
    c.city = external.city;
    c.companyName = external.companyName;
    c.countryCode = external.countryCode;
    c.createdAt = external.createdAt;
    c.customerUid = external.customerUid;
    c.customerType = external.customerType;
    c.email = external.email;
    c.externalId = external.externalId;
    c.firstname = external.firstname;
    c.lastModifiedAt = external.lastModifiedAt;
    c.lastname = external.lastname;
    c.mobile = external.mobile;
    c.postalCode = external.postalCode;
    c.pricelistUid = external.pricelistUid;
    c.vatNumber = external.vatNumber;
    c.origin = external.origin;
    // Worked out once and stored: changing the name fields of the result later doesn't change its
    // displayName.
    c.displayName = external.displayName();
    // Credit 0/0, no account manager, EHF off: the defaults.
    return c;
}

bool Customer::isCompanyOrB2B() const
{
    // Any other type, person included, gives false.
    return customerType == CustomerTypeENUM::company || customerType == CustomerTypeENUM::b2b;
}

bool Customer::hasTwoInvoiceExtension() const
{
    // Looks at the customer's own extensions, not at those of its contacts;
    // CustomerContact::hasExtension answers for these.
    return anyOf(extensions, [](const CustomerExtension &extension) {
        return extension.extensionCode == CustomerExtensionCodeENUM::twoInvoice;
    });
}

QString Customer::displayAddress() const
{
    return formatAddress(address, city, postalCode);
}

// Joins name, mobile and address with ", " and leaves out an empty mobile or address: name "Shop",
// mobile "123" and no address give "Shop, 123".
QString Customer::displayDetails() const
{
    QString details = displayName;
    if (!mobile.isEmpty())
        details += QStringLiteral(", ") + mobile;
    const QString formatted = displayAddress();
    if (!formatted.isEmpty())
        details += QStringLiteral(", ") + formatted;
    return details;
}

QString Customer::contactDetails() const
{
    if (!mobile.isEmpty() && !email.isEmpty())
        return mobile + QStringLiteral(", ") + email;
    // At most one of the two is filled from here on. With both empty, this returns the empty
    // email.
    if (mobile.isEmpty())
        return email;
    return mobile;
}

OrderAddressCreate Customer::toOrderAddressCreate() const
{
    return OrderAddressCreate::fromCustomer(*this);
}

CustomerExternal CustomerExternal::fromZaduCore(const wire::CustomerExternalResponseSchema &wire)
{
    return {
        .address = wire.address,
        .city = wire.city,
        .companyName = wire.companyName,
        .countryCode = wire.countryCode,
        .createdAt = fromWire(wire.createdAt),
        .customerUid = wire.customerUid,
        .customerType = fromWireEnum<CustomerTypeENUM>(wire.customerType),
        .email = wire.email,
        .externalId = wire.externalId,
        .firstname = wire.firstname,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .lastname = wire.lastname,
        .mobile = wire.mobile,
        .postalCode = wire.postalCode,
        .pricelistUid = wire.pricelistUid,
        .vatNumber = wire.vatNumber,
        .origin = wire.origin,
    };
}

// Drops what the smaller record has no place for, such as credit, addresses, contacts and the
// stored display name. Going back through fromCustomerExternal doesn't restore these; the name is
// then computed afresh and can differ from the earlier one.
CustomerExternal CustomerExternal::fromCustomer(const Customer &customer)
{
    return {
        .address = customer.address,
        .city = customer.city,
        .companyName = customer.companyName,
        .countryCode = customer.countryCode,
        .createdAt = customer.createdAt,
        .customerUid = customer.customerUid,
        .customerType = customer.customerType,
        .email = customer.email,
        .externalId = customer.externalId,
        .firstname = customer.firstname,
        .lastModifiedAt = customer.lastModifiedAt,
        .lastname = customer.lastname,
        .mobile = customer.mobile,
        .postalCode = customer.postalCode,
        .pricelistUid = customer.pricelistUid,
        .vatNumber = customer.vatNumber,
        .origin = customer.origin,
    };
}

// Only a person is shown by personal name; every other type gives companyName, even an empty one.
// For a person the filled parts decide: first name "A" and last name "B" give "A B", a last name
// "B" alone gives "B", and with neither the company name is the fallback.
QString CustomerExternal::displayName() const
{
    if (customerType != CustomerTypeENUM::person)
        return companyName;
    if (!firstname.isEmpty() && !lastname.isEmpty())
        return firstname + u' ' + lastname;
    if (!firstname.isEmpty())
        return firstname;
    if (!lastname.isEmpty())
        return lastname;
    return companyName;
}

CustomerGroup CustomerGroup::fromZaduCore(const wire::CustomerGroupResponseSchema &wire)
{
    // Filled by position, with "by" before "at": first for the creation, then for the last change.
    return { wire.customerGroupUid, wire.name, wire.createdBy, fromWire(wire.createdAt),
        wire.lastModifiedBy, fromWire(wire.lastModifiedAt) };
}

CustomerLoyaltyPoints CustomerLoyaltyPoints::fromZaduCore(
    const wire::CustomerLoyaltyPointResponseSchema &wire)
{
    // Filled by position, with the currency between balance and expiringBalance, so the order has
    // to match the struct's declaration.
    return { wire.customerUid, wire.balance, wire.currency, wire.expiringBalance,
        fromWire(wire.expirationDate) };
}
