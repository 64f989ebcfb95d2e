/*
 * Converts countries, currencies and reasons from the wire, and a reason type to it.
 */
#include "data/models/reference/reference_list_model.h"

#include <stdexcept>

using models::fromWire;

Country Country::fromZaduCore(const wire::CountrySchema &wire)
{
    return { wire.code, wire.countryUid, fromWire(wire.createdAt), wire.currency,
        fromWire(wire.lastModifiedAt), wire.name, wire.phonePrefix };
}

CurrencyDetails CurrencyDetails::fromZaduCore(const wire::CurrencyResponseSchema &wire)
{
    // The time is stored as text in the machine's own time zone, so the same instant can read
    // differently on two machines.
    const QDateTime local = fromWire(wire.lastModifiedAt).toLocalTime();
    return { wire.currencyUid, wire.currencyCode, wire.exchangeRate,
        local.toString(Qt::ISODateWithMs) };
}

CurrencyListResponse CurrencyListResponse::fromZaduCore(const wire::CurrencyListResponse &wire)
{
    // Paging is dereferenced below, so a response lacking it is rejected with an exception first;
    // callers must be ready for that. An empty item list with paging is accepted.
    if (!wire.paging)
        throw std::invalid_argument("currency list without paging");
    CurrencyListResponse response;
    response.items = models::fromZaduCoreList<CurrencyDetails>(wire.items);
    response.paging = AppPaging::fromZaduCore(*wire.paging);
    return response;
}

Reason Reason::fromZaduCore(const wire::ReasonResponseSchema &wire)
{
    return { wire.code, wire.description };
}

wire::ReasonTypeENUM toZaduCore(ReasonTypeENUM value)
{
    return toWireEnum<wire::ReasonTypeENUM>(value);
}
