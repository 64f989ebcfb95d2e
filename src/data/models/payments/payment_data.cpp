/*
 * Works out, for one payment request, what is still owed, how far it is settled and which payment
 * methods may be used. The options come in at construction; the order, receipt and other loaded
 * data follow through copyWith(), which returns a new value and leaves this one as it was. The
 * amount still to pay comes from the narrowest source: a refund or settlement named in the
 * options, then the receipt, then the order. Whatever falls through to loadedOrder() throws until
 * an order is there, while settleState() and hasRemainingPrePaymentAmountToSettle() also answer
 * without one.
 */
#include "data/models/payments/payment_data.h"

#include <stdexcept>

PaymentData PaymentData::copyWith(PaymentDataChanges changes) const
{
    PaymentData next = *this;
    if (changes.customer)
        next.m_customer = std::move(changes.customer);
    if (changes.customerContact)
        next.m_customerContact = std::move(changes.customerContact);
    // Tests whether a value was given, not the value itself, so a given false still resets the
    // flag; the points balance below takes a given 0 the same way.
    if (changes.isSettlementInProgress)
        next.m_isSettlementInProgress = *changes.isSettlementInProgress;
    if (changes.loyaltyPointsBalanceOnOrder)
        next.m_loyaltyPointsBalanceOnOrder = *changes.loyaltyPointsBalanceOnOrder;
    if (changes.order)
        next.m_order = std::move(changes.order);
    if (changes.orderReceipt)
        next.m_orderReceipt = std::move(changes.orderReceipt);
    if (changes.orderStatus)
        next.m_orderStatus = std::move(changes.orderStatus);
    if (changes.paymentMethods)
        next.m_paymentMethods = std::move(changes.paymentMethods);
    return next;
}

// The reference points into m_order, so it must not outlive this object or an assignment to it.
const Order &PaymentData::loadedOrder() const
{
    if (!m_order)
        throw std::logic_error("the payment session has no order loaded");
    return *m_order;
}

const OrderSettlementTotals &PaymentData::settlementTotals() const
{
    return m_orderReceipt ? m_orderReceipt->settlementTotals : loadedOrder().settlementTotals;
}

const QList<Settlement> &PaymentData::settlements() const
{
    return m_orderReceipt ? m_orderReceipt->settlements : loadedOrder().settlements;
}

OrderSettleStateENUM PaymentData::settleState() const
{
    // Comes before the receipt check: without an order even a loaded receipt reports notStarted.
    if (!m_order)
        return OrderSettleStateENUM::notStarted;
    if (m_options.settlement) {
        // The callers take the invoice from this order; one missing from it
        // counts as unpaid, so the dialog never reports a payment it cannot
        // see.
        for (const Settlement &each : m_order->settlements) {
            if (each.settlementUid == m_options.settlement->settlementUid)
                return each.balanceAmount() == 0 ? OrderSettleStateENUM::complete
                                                 : OrderSettleStateENUM::notStarted;
        }
        return OrderSettleStateENUM::notStarted;
    }
    if (m_orderReceipt) {
        switch (m_orderReceipt->settleState) {
        case ReceiptStateENUM::notStarted:
            return OrderSettleStateENUM::notStarted;
        case ReceiptStateENUM::inProgress:
            return OrderSettleStateENUM::inProgress;
        case ReceiptStateENUM::complete:
            return OrderSettleStateENUM::complete;
        default:
            return OrderSettleStateENUM::unknown;
        }
    }
    return m_order->settleState;
}

qint64 PaymentData::grandTotal() const
{
    if (m_options.type == PaymentTypeENUM::prePaymentRefund) {
        if (m_options.refundSettlement)
            return -m_options.refundSettlement->amount;
        return -loadedOrder().totalPrePaidAmount();
    }
    if (m_orderReceipt)
        return m_orderReceipt->grandTotal;
    return loadedOrder().orderTotals.grandTotal;
}

qint64 PaymentData::getTotalRemainingAmount(const OrderPaymentMethod &method) const
{
    if (m_options.type == PaymentTypeENUM::prePaymentRefund) {
        if (m_options.refundSettlement)
            return m_options.refundSettlement->amount;
        return -loadedOrder().settlementTotals.remainingPrePayment;
    }
    // An invoice settlement is paid by its own balance; the order's totals, minimums and rounding
    // play no part, and no order needs to be loaded.
    if (m_options.settlement)
        return m_options.settlement->balanceAmount();
    const OrderSettlementTotals &totals = settlementTotals();
    qint64 result = method.useRounding ? totals.remainingRounded : totals.remaining;
    // What other methods must still receive is held back: with 10000 remaining and a sum of 3000,
    // this method is offered 7000.
    const qint64 othersMinimum = method.minimumPaymentAmounts().sum();
    if (othersMinimum != 0)
        result -= othersMinimum;
    // Only an exact 0 falls back to the method's own minimum: 5000 remaining less 5000 held back
    // gives 0, so a minimum of 2000 offers 2000. The pre-payment is subtracted after this, so it
    // lowers the fallback amount too.
    if (result == 0 && method.minimumPaymentAmount > 0)
        result = method.minimumPaymentAmount;
    if (m_options.type == PaymentTypeENUM::prePayment)
        result -= totals.remainingPrePayment;
    return result;
}

bool PaymentData::hasMaxAmountToSettle(const OrderPaymentMethod &method) const
{
    if (m_options.type == PaymentTypeENUM::unlinkedPayment)
        return false;
    // A method that allows cashback may take more than is owed, except for pre-payments and
    // invoice settlements, which stay capped for every method.
    return !method.allowCashback || isPrePaymentAny() || m_options.settlement.has_value();
}

bool PaymentData::allowZeroAmount(const OrderPaymentMethod &method) const
{
    // The type test has to come first: it keeps an unlinked payment from reaching the totals,
    // which throw when neither receipt nor order is loaded. Zero arises, for example, when 2
    // remain but the rounded remainder is 0.
    return m_options.type != PaymentTypeENUM::unlinkedPayment && method.isCash()
        && getTotalRemainingAmount(method) == 0;
}

bool PaymentData::minimumPaymentAmountIsSettled(const OrderPaymentMethod &method) const
{
    qint64 paid = 0;
    for (const Settlement &each : settlements()) {
        if (each.paymentMethodCode() == method.paymentCode)
            paid += each.amount;
    }
    // A minimum of 0 is met with no settlements at all, as 0 >= 0; a minimum of 2000 is met by
    // 1500 and 500 paid with the same code.
    return paid >= method.minimumPaymentAmount;
}

bool PaymentData::passesPaymentMethodFilter(const OrderPaymentMethod &method) const
{
    const auto code = method.paymentCode;
    if (m_options.settlement
        && (code == PaymentMethodCodeENUM::invoice || code == PaymentMethodCodeENUM::twoInvoice))
        return false;
    if (isPrePaymentAny() && !method.allowPrepayment)
        return false;
    // Decided before the remaining amount is looked at, and from the order's totals even when a
    // receipt is being paid.
    if (code == PaymentMethodCodeENUM::prePayment)
        return loadedOrder().settlementTotals.remainingPrePayment > 0;
    if (settlementTotals().remaining != 0 || method.minimumPaymentAmounts().sum() < 1)
        return true;
    // Nothing remains while other methods still ask for their minimum: only
    // a method whose own minimum is still unpaid stays on offer.
    return method.minimumPaymentAmount != 0 && !minimumPaymentAmountIsSettled(method);
}

bool PaymentData::hasRemainingPrePaymentAmountToSettle() const
{
    return m_order && m_order->hasPrePaymentSettlement()
        && m_order->settlementTotals.remainingPrePayment != 0;
}
