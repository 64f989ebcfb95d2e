#include "data/models/orders/order_address_model.h"

#include "l10n/formatting.h"

OrderAddress OrderAddress::fromZaduCore(const wire::OrderAddressResponseSchema &wire)
{
    return { wire.firstname, wire.lastname, wire.companyName, wire.address, wire.postalCode,
        wire.city, wire.mobile, wire.email, wire.vatNumber, wire.countryCode, wire.displayName };
}

bool OrderAddress::isEmpty() const
{
    for (const QString *text : { &firstname, &lastname, &companyName, &address, &postalCode, &city,
             &mobile, &email, &countryCode, &displayName }) {
        if (!text->trimmed().isEmpty())
            return false;
    }
    return !vatNumber || vatNumber->trimmed().isEmpty();
}

QString OrderAddress::displayAddress() const
{
    return formatAddress(address, city, postalCode);
}

CustomerTypeENUM OrderAddress::type() const
{
    return companyName.isEmpty() ? CustomerTypeENUM::person : CustomerTypeENUM::company;
}

InvoiceAddress InvoiceAddress::fromZaduCore(const wire::InvoiceAddressResponseSchema &wire)
{
    return { wire.address, wire.city, wire.companyName, wire.countryCode, wire.email, wire.mobile,
        wire.firstname, wire.lastname, wire.postalCode, wire.displayName, wire.customerAddressUid };
}

OrderCustomerContact OrderCustomerContact::fromZaduCore(
    const wire::OrderCustomerContactResponseSchema &wire)
{
    return { wire.firstname, wire.lastname, wire.email, wire.mobile, wire.displayName,
        wire.customerContactUid };
}
