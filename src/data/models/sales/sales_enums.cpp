/*
 * Gives the sales enums their translated labels, groups the reservation types, and lists the
 * values offered for choice. The switches name every member and have no default, so a compiler
 * with switch warnings on can point out a newly added one.
 */
#include "data/models/sales/sales_enums.h"

#include "l10n/localizations.h"

QString label(OrderTypeENUM value)
{
    switch (value) {
    case OrderTypeENUM::offer:
        return t().offer();
    case OrderTypeENUM::order:
        return t().order();
    case OrderTypeENUM::payment:
        return t().incomingPayment();
    case OrderTypeENUM::unknown:
        break;
    }
    // An unknown order type shows no text, whereas an unknown handling state shows its member
    // name.
    return QString();
}

QString label(HandlingStateENUM value)
{
    switch (value) {
    case HandlingStateENUM::notStarted:
        return t().new_();
    case HandlingStateENUM::inProgress:
        return t().inProgress();
    case HandlingStateENUM::complete:
        return t().completed();
    case HandlingStateENUM::unknown:
        break;
    }
    // The member name is not translated, unlike the labels above.
    return enumName(value);
}

bool isAny(SalesReservationTypeENUM value)
{
    switch (value) {
    case SalesReservationTypeENUM::warehouse:
    case SalesReservationTypeENUM::purchaseorder:
    case SalesReservationTypeENUM::purchaseOrderConfirmed:
    case SalesReservationTypeENUM::requestPurchaseorder:
        return true;
    case SalesReservationTypeENUM::none:
    case SalesReservationTypeENUM::unknown:
        break;
    }
    return false;
}

QList<HandlingStateENUM> HandlingStateENUMs::validValues()
{
    return { HandlingStateENUM::notStarted, HandlingStateENUM::inProgress,
        HandlingStateENUM::complete };
}

QList<OrderTypeENUM> OrderTypeENUMs::validValuesUnSettledOrderFilter()
{
    // Leaves out payment as well as unknown.
    return { OrderTypeENUM::offer, OrderTypeENUM::order };
}
