/*
 * Drives the payment dialog as a stack of states, the last one being the current step. onInit
 * picks the first step from the session; choosing a method or submitting input pushes the next,
 * and cancelling pops, replaces or leaves. Each change emits a whole new stack built from a copy.
 * Amounts, settlements and the receipt stay in the session repository, which is asked anew at each
 * decision. The flow ends with an exited state that replaces the stack and tells whether the
 * payment was settled.
 */
#include "features/payment/flow/payment_flow_cubit.h"

#include "data/repository/payment_session_repository.h"

#include <QDebug>

PaymentFlowCubit::PaymentFlowCubit(PaymentSessionRepository &session, QObject *parent)
    : Cubit(PaymentFlowStack {}, parent)
    , m_session(session)
{
    // Each path of onInit pushes one state, so the stack is not empty once construction is done.
    // Nobody can be connected yet, so the first step has to be read from the state and not awaited
    // as a change.
    onInit();
}

void PaymentFlowCubit::pushState(PaymentFlowState state)
{
    // The parameter hides the method of the same name, hence this->.
    PaymentFlowStack next = this->state();
    next.states << std::move(state);
    emitState(std::move(next));
}

void PaymentFlowCubit::popState()
{
    // The last state stays: two states become one, but one stays one, so going back cannot empty
    // the stack.
    if (state().states.size() < 2)
        return;
    PaymentFlowStack next = state();
    next.states.removeLast();
    emitState(std::move(next));
}

void PaymentFlowCubit::replaceWith(PaymentFlowState state)
{
    // Drops the history, so popState cannot lead back to earlier steps.
    emitState(PaymentFlowStack { { std::move(state) } });
}

bool PaymentFlowCubit::hasRelevantOrderStatuses() const
{
    const PaymentData &data = m_session.paymentData();
    if (!data.orderStatus() || !data.orderStatus()->hasAnyStatuses())
        return false;
    // A payment of the whole order is concerned by any status. A payment of chosen lines is
    // concerned only by a status on one of those lines or on its delivery.
    if (!data.isOrderItemsPayment())
        return true;
    const OrderStatus &status = *data.orderStatus();
    for (const OrderItem &item : *data.options().orderItems) {
        for (const OrderItemStatus &line : status.orderItems) {
            if (line.orderItemUid == item.orderItemUid)
                return true;
        }
        for (const OrderDeliveryStatus &delivery : status.deliveries) {
            // Without the test for empty, a line that has no delivery would match a delivery
            // status that carries no identifier.
            if (!item.deliveryUid.isEmpty() && delivery.orderDeliveryUid == item.deliveryUid)
                return true;
        }
    }
    return false;
}

void PaymentFlowCubit::onInit(bool ignoreOrderStatuses)
{
    const PaymentData &data = m_session.paymentData();
    const PaymentDialogOptions &options = data.options();
    // The first case that fits wins. An open order with a card preselected and pre-payments left
    // to settle shows the pre-payments first, not the card payment. Passing true for
    // ignoreOrderStatuses moves on from the statuses instead of showing them again.
    if (!ignoreOrderStatuses && hasRelevantOrderStatuses()) {
        pushState(PaymentFlowOrderStatusesState { *data.orderStatus() });
        return;
    }
    if (options.type == PaymentTypeENUM::openOrder && data.hasRemainingPrePaymentAmountToSettle()) {
        pushState(PaymentFlowUsePrePaymentsState {});
        return;
    }
    if (const auto &running = m_session.settlementInProgress()) {
        m_session.setSettlementInProgress(true);
        // Carries the running settlement and no method; onSettlementCanceled recognises a resumed
        // payment by that.
        pushState(PaymentFlowProcessPaymentState { .settlement = *running });
        return;
    }
    if (!options.paymentMethod) {
        pushState(PaymentFlowSelectPaymentMethodState {});
        return;
    }
    const OrderPaymentMethod &method = *options.paymentMethod;
    if (method.isCard()) {
        // The card payment starts at once for the whole remainder.
        pushState(PaymentFlowProcessPaymentState { .paymentMethod = method,
            .inputArgs = PaymentInputArgs { {}, data.getTotalRemainingAmount(method) } });
        return;
    }
    // A preselected method other than a card gets the input step even if it has no parameters,
    // unlike one picked in onValidPaymentMethodSelected.
    pushState(PaymentFlowPaymentMethodInputState { method });
}

void PaymentFlowCubit::onValidPaymentMethodSelected(
    OrderPaymentMethod paymentMethod, std::optional<qint64> amount)
{
    const bool needsInput = paymentMethod.hasParameters()
        || paymentMethod.isCardWithVisibilityListed() || paymentMethod.isCashWithVisibilityListed()
        || paymentMethod.isExternalWithVisibilityListed()
        || paymentMethod.paymentCode == PaymentMethodCodeENUM::prePayment
        || paymentMethod.paymentCode == PaymentMethodCodeENUM::loyaltyPoints;
    // The amount is not passed to the input step; only a method processed at once uses it.
    if (needsInput) {
        pushState(PaymentFlowPaymentMethodInputState { std::move(paymentMethod) });
        return;
    }
    pushState(PaymentFlowProcessPaymentState {
        .paymentMethod = std::move(paymentMethod), .inputArgs = PaymentInputArgs { {}, amount } });
}

void PaymentFlowCubit::onValidPaymentMethodInputSubmitted(
    PaymentInputArgs args, OrderPaymentMethod method)
{
    pushState(PaymentFlowProcessPaymentState {
        .paymentMethod = std::move(method), .inputArgs = std::move(args) });
}

void PaymentFlowCubit::onCancelPaymentMethodInput()
{
    const PaymentData &data = m_session.paymentData();
    const auto &preselected = data.options().paymentMethod;
    if (!preselected) {
        popState();
        return;
    }
    // Part of the order is paid, say 40 of 100, so the dialog cannot simply close: the rest needs
    // a method, and the preselected one is no longer forced.
    if (data.settleState() == OrderSettleStateENUM::inProgress) {
        replaceWith(PaymentFlowSelectPaymentMethodState {});
        return;
    }
    const auto *input = state().topAs<PaymentFlowPaymentMethodInputState>();
    // Leaves only from the input of the preselected method itself; input for another method goes
    // back one step.
    if (input && input->paymentMethod == *preselected) {
        replaceWith(PaymentFlowExitedState { false });
        return;
    }
    popState();
}

QCoro::Task<> PaymentFlowCubit::onSettlementCompleted(Settlement settlement)
{
    const PaymentData &data = m_session.paymentData();
    // A paid invoice settlement skips the completed step and leaves as settled.
    if (data.hasInvoiceSettlementToPay()) {
        co_await onResetOrExitPaymentFlow(true);
        co_return;
    }
    const Order order = data.order().value_or(Order {});
    if (data.isPrePaymentAny())
        pushState(PaymentFlowPrePaymentSettlementCompletedState { order, std::move(settlement) });
    else
        pushState(PaymentFlowSettlementCompletedState { order, std::move(settlement) });
}

QCoro::Task<> PaymentFlowCubit::onPrePaymentSettlementCompleted(Settlement settlement)
{
    if (m_session.paymentData().settleState() == OrderSettleStateENUM::complete) {
        co_await onSettlementCompleted(std::move(settlement));
        co_return;
    }
    // Part remains to be paid, so the flow starts over: listeners briefly see an empty stack, then
    // onInit chooses again, for instance the pre-payments step while some are left.
    emitState(PaymentFlowStack {});
    onInit();
}

QCoro::Task<> PaymentFlowCubit::onSettlementCanceled(
    std::optional<bool> isInvoicePaymentSettlementComplete)
{
    // Tests whether an answer was given, not what it is: false also goes this way.
    if (isInvoicePaymentSettlementComplete) {
        co_await onResetOrExitPaymentFlow(isInvoicePaymentSettlementComplete);
        co_return;
    }
    const auto *process = state().topAs<PaymentFlowProcessPaymentState>();
    const auto &preselected = m_session.paymentData().options().paymentMethod;
    // A resumed settlement or a preselected card may have been the first step, with nothing
    // beneath it; popState would then do nothing and leave the cancelled payment showing.
    if ((process && process->settlement) || (preselected && preselected->isCard())) {
        co_await onResetOrExitPaymentFlow();
        co_return;
    }
    popState();
}

QCoro::Task<> PaymentFlowCubit::onResetOrExitPaymentFlow(
    std::optional<bool> isInvoicePaymentSettlementComplete,
    std::optional<bool> isPrePaymentSettlementComplete)
{
    // The invoice answer goes before the pre-payment one. With neither, the session decides:
    // anything but complete returns to the methods, complete leaves as settled.
    std::optional<bool> flag = isInvoicePaymentSettlementComplete;
    if (!flag)
        flag = isPrePaymentSettlementComplete;
    if (!flag) {
        if (m_session.paymentData().settleState() != OrderSettleStateENUM::complete) {
            co_await onOpenPaymentMethods();
            co_return;
        }
        flag = true;
    }
    co_await onExitPaymentFlow(flag);
}

QCoro::Task<> PaymentFlowCubit::onOpenPaymentMethods()
{
    // The cubit may be destroyed during the request, so the guard is tested before the stack is
    // touched.
    const auto alive = lifeGuard();
    try {
        co_await m_session.getOrderPaymentMethods();
    } catch (...) {
        co_return; // the stack stays as it is
    }
    if (alive)
        replaceWith(PaymentFlowSelectPaymentMethodState {});
}

// By hand: its state is a course of its own (the payment flow's way out).
QCoro::Task<> PaymentFlowCubit::onExitPaymentFlow(std::optional<bool> isOrderSettleStateComplete)
{
    const auto alive = lifeGuard();
    // A settled session ends as settled however it is left: the sale is
    // then cleared instead of refreshed, and nothing paid is deleted.
    bool settled = isOrderSettleStateComplete.value_or(false)
        || m_session.paymentData().settleState() == OrderSettleStateENUM::complete;
    if (!settled && m_session.orderReceipt()) {
        std::optional<ReceiptResponse> fresh;
        try {
            // Read again because the session's copy may be older than the settlements; whether to
            // delete rests on this answer.
            fresh = co_await m_session.getOrderReceipt();
        } catch (...) {
            co_return; // unknown what it holds: keep it, and the dialog open
        }
        if (!alive)
            co_return;
        const auto anySettlement = [&fresh](SettlementStateENUM wanted) {
            return std::any_of(fresh->settlements.cbegin(), fresh->settlements.cend(),
                [wanted](const Settlement &s) { return s.state == wanted; });
        };
        if (fresh->settleState == ReceiptStateENUM::complete) {
            settled = true;
        } else if (!m_session.madeOrderReceipt()) {
            // A receipt given to be continued was there before this dialog
            // and stays after it, paid in part or not at all; only a
            // payment still running on it keeps the dialog.
            if (anySettlement(SettlementStateENUM::inProgress))
                co_return;
        } else {
            // The receipt's own state is not enough: one not marked as started may still list a
            // running settlement, and it is then kept and the dialog stays open.
            const bool paidOrRunning = fresh->settleState == ReceiptStateENUM::inProgress
                || anySettlement(SettlementStateENUM::complete)
                || anySettlement(SettlementStateENUM::inProgress);
            if (paidOrRunning)
                co_return;
            // Reached only for a receipt made in this session with nothing paid or running on it.
            // If deleting fails, the dialog stays open and leaving can be tried again.
            try {
                co_await m_session.deleteOrderReceipt();
            } catch (...) {
                co_return;
            }
            if (!alive)
                co_return;
        }
    }
    if (alive)
        replaceWith(PaymentFlowExitedState { settled });
}

bool PaymentFlowCubit::canExitPayment() const
{
    const PaymentData &data = m_session.paymentData();
    if (data.isSettlementInProgress())
        return false;
    // A partly paid order may not be left, even with no settlement running.
    const auto settle = data.settleState();
    return settle == OrderSettleStateENUM::notStarted || settle == OrderSettleStateENUM::complete;
}

bool PaymentFlowCubit::closeLeavesAtOnce() const
{
    const PaymentData &data = m_session.paymentData();
    // Excludes only a partly paid order, while canExitPayment names the two states it accepts; a
    // settle state outside those three would pass here and fail there.
    return !data.isSettlementInProgress() && data.settleState() != OrderSettleStateENUM::inProgress;
}
