/*
 * Turns the backend's payment methods for an order into client values and answers questions about
 * them. Conversion starts at the list: for each method it gathers the minimum amounts set by
 * methods of other codes, then hands that list to the single-method conversion, which translates
 * codes, visibility, requirements and parameters. The predicates read only those converted fields,
 * so their answers depend on how unfamiliar wire values were mapped.
 */
#include "data/models/settlements/payment_method_model.h"

namespace {
// The pair in the table covers the one code whose spelling differs between the two enums,
// prepayment against prePayment; the other codes are left to fromWireEnum.
PaymentMethodCodeENUM paymentCodeFromZaduCore(wire::PaymentMethodCodeENUM code)
{
    return fromWireEnum<PaymentMethodCodeENUM>(
        code, { { wire::PaymentMethodCodeENUM::prepayment, PaymentMethodCodeENUM::prePayment } });
}

PaymentMethodVisibilityENUM visibilityFromZaduCore(wire::PaymentMethodVisibilityENUM visibility)
{
    switch (visibility) {
    case wire::PaymentMethodVisibilityENUM::featured:
        return PaymentMethodVisibilityENUM::featured;
    case wire::PaymentMethodVisibilityENUM::hidden:
        return PaymentMethodVisibilityENUM::hidden;
    // A visibility other than featured or hidden becomes listed, so such a method still passes the
    // WithVisibilityListed checks below.
    default:
        return PaymentMethodVisibilityENUM::listed;
    }
}
} // namespace

PaymentMethodParameter PaymentMethodParameter::fromZaduCoreAvailable(
    const wire::AvailablePaymentMethodParametersResponseSchema &wire)
{
    // Values are matched to fields by position. The first three are strings, so swapping two of
    // them would still compile and silently mix up key, name and description.
    return { wire.key, wire.name, wire.description,
        fromWireEnum<TenantPaymentMethodParameterTypeENUM>(wire.keyType), wire.required };
}

PaymentMethodParameter PaymentMethodParameter::copyWithRequired(bool newRequired) const
{
    PaymentMethodParameter copy = *this;
    copy.required = newRequired;
    return copy;
}

PaymentMethodRequirements PaymentMethodRequirements::fromZaduCore(
    const wire::PaymentMethodRequirementResponseSchema &wire)
{
    // Also positional: the order must follow the struct's declaration, since a swapped pair of
    // bools gives no compile error.
    return { wire.requireCustomer, wire.requireCustomerMobile, wire.requireCustomerEmail,
        fromWireEnum<PaymentMethodCustomerTypeENUM>(wire.requireCustomerType),
        wire.requireCustomerContact, wire.requireExclusiveUse, wire.requireRefundToSameMethod };
}

// Gives 0 for an empty list; entries of 500 and 1200 give 1700.
qint64 MinimumPaymentAmountList::sum() const
{
    qint64 total = 0;
    for (const MinimumPaymentAmount &entry : items)
        total += entry.amount;
    return total;
}

// The minimums come in as an argument because they depend on the whole answer, which a single wire
// method does not hold. Designated initializers must stay in the struct's declaration order.
OrderPaymentMethod OrderPaymentMethod::fromZaduCore(
    const wire::OrderPaymentMethodResponseSchema &wire, MinimumPaymentAmountList minimums)
{
    return {
        .allowCashback = wire.allowCashback,
        .allowPrepayment = wire.allowPrepayment,
        .name = wire.name,
        .description = wire.description,
        .parameters = sales::mapList<PaymentMethodParameter>(
            wire.parameters, PaymentMethodParameter::fromZaduCoreAvailable),
        .paymentCode = paymentCodeFromZaduCore(wire.paymentCode),
        .storePaymentMethodUid = wire.storePaymentMethodUid,
        .requirements = PaymentMethodRequirements::fromZaduCore(wire.requirements),
        .settlementCode = wire.settlementCode,
        .visibility = visibilityFromZaduCore(wire.visibility),
        .position = wire.position,
        .minimumPaymentAmount = wire.minimumPaymentAmount,
        .minimumPaymentAmountOnOthers = std::move(minimums),
        .amountInput = fromWireEnum<TenantPaymentMethodAmountInputENUM>(wire.amountInput),
        .useRounding = wire.useRounding,
    };
}

// Wider than isZaduGiftcardOrStoreCredit: payexGiftcard and ostrel are true here but false there.
bool OrderPaymentMethod::isGiftcardOrStoreCredit() const
{
    switch (paymentCode) {
    case PaymentMethodCodeENUM::vexagiftcard:
    case PaymentMethodCodeENUM::storeCredit:
    case PaymentMethodCodeENUM::ostrel:
    case PaymentMethodCodeENUM::payexGiftcard:
        return true;
    default:
        return false;
    }
}

bool OrderPaymentMethod::isZaduGiftcardOrStoreCredit() const
{
    return paymentCode == PaymentMethodCodeENUM::vexagiftcard
        || paymentCode == PaymentMethodCodeENUM::storeCredit;
}

// Decided by payment code alone, so a hidden card method is still a card.
bool OrderPaymentMethod::isCard() const
{
    switch (paymentCode) {
    case PaymentMethodCodeENUM::adyenCard:
    case PaymentMethodCodeENUM::netsCard:
    case PaymentMethodCodeENUM::payexCard:
    case PaymentMethodCodeENUM::stripeCard:
    case PaymentMethodCodeENUM::verifoneCard:
        return true;
    default:
        return false;
    }
}

bool OrderPaymentMethod::isCardWithVisibilityListed() const
{
    return isCard() && visibility == PaymentMethodVisibilityENUM::listed;
}

bool OrderPaymentMethod::isCashWithVisibilityListed() const
{
    return isCash() && visibility == PaymentMethodVisibilityENUM::listed;
}

bool OrderPaymentMethod::isExternalWithVisibilityListed() const
{
    return paymentCode == PaymentMethodCodeENUM::external_
        && visibility == PaymentMethodVisibilityENUM::listed;
}

bool OrderPaymentMethod::canEditAmount() const
{
    // Tested first, so forceRemaining locks the amount even when cashback is allowed.
    if (amountInput == TenantPaymentMethodAmountInputENUM::forceRemaining)
        return false;
    // An exclusive method has to cover the whole remainder, which leaves no amount to choose
    // unless cashback lets it take more than is owed.
    if (requirements.requireExclusiveUse && !allowCashback)
        return false;
    return true;
}

OrderPaymentMethodListResponse OrderPaymentMethodListResponse::fromZaduCore(
    const wire::OrderPaymentMethodListResponse &wire)
{
    OrderPaymentMethodListResponse out;
    out.items.reserve(wire.items.size());
    for (const auto &method : wire.items) {
        // Declared inside the loop so that each method starts from an empty list.
        MinimumPaymentAmountList minimums;
        // Scans the full answer again for each method; a method skips itself because its code
        // equals its own. With cash at minimum 0 and two methods sharing another code at 100 and
        // 200, cash receives both entries (sum 300), while each of the two receives none.
        for (const auto &other : wire.items) {
            // Compared as wire codes: methods the client cannot tell apart
            // may still be of different codes.
            if (other.paymentCode == method.paymentCode || other.minimumPaymentAmount < 1)
                continue;
            minimums.items.append({ other.name, paymentCodeFromZaduCore(other.paymentCode),
                other.minimumPaymentAmount });
        }
        out.items.append(OrderPaymentMethod::fromZaduCore(method, std::move(minimums)));
    }
    return out;
}
