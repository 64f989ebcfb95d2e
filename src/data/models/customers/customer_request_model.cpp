/*
 * Turns the client's customer requests into the wire schemas the backend receives. A caller fills
 * one of the request structs and calls its toZaduCore(), which copies the fields into a fresh
 * schema and leaves the request unchanged. The difference between an unset optional and an engaged
 * but empty one is carried through, because it decides whether a key goes out at all. Detaching a
 * child company takes two steps: CustomerUpdate::fromCustomer() builds the full update from the
 * loaded customer, then toZaduCore() converts it.
 */
#include "data/models/customers/customer_request_model.h"

namespace {
// A text the form always fills: sent as it is, empty included.
std::optional<QString> sent(const QString &text)
{
    // The implicit conversion always gives an engaged optional, even for a null or empty QString,
    // so clearing a form field reaches the backend as an empty text instead of a missing key.
    return text;
}
} // namespace

wire::CustomerCreateConsentSchema CustomerCreateConsentSchema::toZaduCore() const
{
    // Filled by position: consentUid and source are both texts, so swapping them would still
    // compile.
    return { consentUid, source, status };
}

wire::CustomerCreateSchema CustomerCreate::toZaduCore() const
{
    wire::CustomerCreateSchema out;
    out.address = sent(address);
    out.city = sent(city);
    out.companyName = sent(companyName);
    out.countryCode = sent(countryCode);
    out.customerType = toWireEnum<wire::CustomerTypeENUM>(customerType);
    out.email = sent(email);
    out.externalId = sent(externalId);
    out.firstname = sent(firstname);
    out.lastname = sent(lastname);
    out.mobile = sent(mobile);
    out.postalCode = sent(postalCode);
    // Already optional, so it bypasses sent(): unset stays unset, while an engaged empty text goes
    // out.
    out.pricelistUid = pricelistUid;
    out.vatNumber = sent(vatNumber);
    // The limit is a plain number here, so a form that leaves it alone sends 0, not a missing
    // limit.
    out.credit.limit = creditLimit;
    if (ehf)
        out.ehf = ehf->toZaduCore();
    // Tests whether a list was given, not whether it has entries: an engaged empty list is still
    // converted and assigned.
    if (consents)
        out.consents = models::toZaduCoreList<wire::CustomerCreateConsentSchema>(*consents);
    out.customerGroupUids = customerGroupUids;
    out.customerParentUid = sent(customerParentUid);
    return out;
}

CustomerUpdate CustomerUpdate::fromCustomer(const Customer &customer)
{
    // Optional fields come out engaged here, even where the customer's value is empty or 0. A
    // credit limit of 50000 is carried over as 50000, and the engaged empty parent is what
    // detaches; leaving it unset would send no parent key. Designated initializers must follow the
    // declaration order in CustomerUpdate.
    return {
        .address = customer.address,
        .city = customer.city,
        .companyName = customer.companyName,
        .countryCode = customer.countryCode,
        .customerType = customer.customerType,
        .email = customer.email,
        .externalId = customer.externalId,
        .firstname = customer.firstname,
        .lastname = customer.lastname,
        .mobile = customer.mobile,
        .postalCode = customer.postalCode,
        .pricelistUid = customer.pricelistUid,
        .vatNumber = customer.vatNumber,
        .creditLimit = customer.credit.limit,
        .paymentTerms = customer.paymentTerms,
        .internalNote = customer.internalNote,
        .ehf = customer.ehf,
        .customerGroupUids = customer.customerGroupUids,
        .customerParentUid = QString(),
    };
}

wire::CustomerUpdateSchema CustomerUpdate::toZaduCore() const
{
    wire::CustomerUpdateSchema out;
    out.address = sent(address);
    out.city = sent(city);
    out.companyName = sent(companyName);
    out.countryCode = sent(countryCode);
    out.customerType = toWireEnum<wire::CustomerTypeENUM>(customerType);
    out.email = sent(email);
    out.externalId = externalId;
    out.firstname = sent(firstname);
    out.lastname = sent(lastname);
    out.mobile = sent(mobile);
    out.postalCode = sent(postalCode);
    out.pricelistUid = pricelistUid;
    out.vatNumber = sent(vatNumber);
    // Stays optional, unlike at creation: an unset limit leaves the credit object without one,
    // while 0 is sent as a real limit.
    out.credit.limit = creditLimit;
    out.paymentTerms = paymentTerms;
    out.internalNote = internalNote;
    if (ehf)
        out.ehf = ehf->toZaduCore();
    out.customerGroupUids = customerGroupUids;
    // Three cases pass through: unset sends nothing, an empty text detaches the parent, and a uid
    // names one.
    out.customerParentUid = customerParentUid;
    return out;
}

wire::CustomerAddressCreateRequestSchema CustomerAddressCreate::toZaduCore() const
{
    wire::CustomerAddressCreateRequestSchema out;
    out.address = address;
    out.city = city;
    out.companyName = companyName;
    out.firstname = firstname;
    out.lastname = lastname;
    out.countryCode = countryCode;
    out.email = email;
    out.phone = phone;
    out.postalCode = postalCode;
    out.type = toWireEnum<wire::CustomerAddressTypeENUM>(type);
    return out;
}

wire::CustomerAddressUpdateRequestSchema CustomerAddressUpdate::toZaduCore() const
{
    wire::CustomerAddressUpdateRequestSchema out;
    out.address = address;
    out.city = city;
    out.companyName = companyName;
    out.countryCode = countryCode;
    out.firstname = firstname;
    out.lastname = lastname;
    out.email = email;
    out.phone = phone;
    out.postalCode = postalCode;
    return out;
}

wire::CustomerContactCreateRequestSchema CustomerContactCreate::toZaduCore() const
{
    wire::CustomerContactCreateRequestSchema out;
    out.firstname = firstname;
    out.lastname = lastname;
    out.email = email;
    out.mobile = mobile;
    return out;
}

wire::CustomerContactUpdateRequestSchema CustomerContactUpdate::toZaduCore() const
{
    return { firstname, lastname, email, mobile };
}

wire::CustomerExtensionRequestSchema CustomerExtensionCreate::toZaduCore() const
{
    return { storeUid };
}

wire::CustomerContactExtensionRequestSchema CustomerContactExtensionCreate::toZaduCore() const
{
    return { storeUid };
}

wire::CustomerGroupCreateRequest CustomerGroupCreate::toZaduCore() const
{
    wire::CustomerGroupCreateRequest out;
    out.name = name;
    return out;
}

wire::CustomerGroupUpdateRequest CustomerGroupUpdate::toZaduCore() const
{
    return { name };
}

wire::CustomerGroupCustomersUpdateRequest CustomerGroupCustomersUpdate::toZaduCore() const
{
    // Only the change goes on the wire: an empty side is left out.
    const auto given = [](const QList<QString> &uids) {
        // Naming the optional type gives both branches a common type; std::nullopt and a bare
        // QList have none.
        return uids.isEmpty() ? std::nullopt : std::optional<QList<QString>>(uids);
    };
    // Additions come first, removals second. Both have the same type, so a swap would compile and
    // reverse the change. Adding one uid and removing none gives a one-entry list and an unset
    // second value.
    return { given(addCustomerUids), given(removeCustomerUids) };
}

wire::CompanyRegistryLookupSchema CompanyRegistryLookup::toZaduCore() const
{
    return { identifier, countryCode };
}
