/*
 * Picks a symbol for a payment method or a settlement by a switch on its code. Both lookups build
 * their answer through the same small helpers, which fill either the name or the code point, and
 * both fall back to the credit card symbol.
 */
#include "data/support/enums/payment_icons.h"

namespace {

SymbolIcon named(const char *name, bool outlined = false)
{
    return { QString::fromLatin1(name), 0, outlined };
}

// The foreign-cash symbol of the outlined font.
SymbolIcon foreignCash()
{
    // The name stays empty here because the code point alone identifies the symbol.
    return { QString(), 59898, true };
}

} // namespace

SymbolIcon icon(PaymentMethodCodeENUM code)
{
    using C = PaymentMethodCodeENUM;
    switch (code) {
    case C::cash:
        return named("payments");
    case C::invoice:
    case C::twoInvoice:
        return named("receipt");
    case C::vipps:
    case C::dinteroPaymentLink:
        return named("smartphone");
    case C::vexagiftcard:
        return named("card_giftcard", true);
    case C::foreignCash:
        return foreignCash();
    case C::prePayment:
        return named("history", true);
    case C::loyaltyPoints:
        return named("loyalty", true);
    default:
        break;
    }
    return named("credit_card");
}

SymbolIcon icon(SettlementCodeENUM code, bool isRefund)
{
    using C = SettlementCodeENUM;
    // Decided before the switch, so a cash refund gives "history" and not "payments".
    if (isRefund)
        return named("history");
    switch (code) {
    case C::cash:
        return named("payments");
    case C::invoice:
    case C::twoInvoice:
        return named("receipt");
    // Differs from the payment method's symbol for the same code, so the two switches cannot be
    // merged.
    case C::vipps:
        return named("send_to_mobile");
    case C::vexagiftcard:
        return named("card_giftcard");
    case C::foreignCash:
        return foreignCash();
    case C::loyaltyPoints:
        return named("loyalty", true);
    case C::cashback:
        return named("keyboard_return");
    case C::rounding:
        return named("percent");
    default:
        break;
    }
    return named("credit_card");
}
