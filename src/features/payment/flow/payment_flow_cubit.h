#pragma once
// Which step of the payment comes first and which follows which. The state
// is the stack of steps (see payment_flow_state.h); the dialog shows its top
// and closes when the stack becomes a single exited step.
//
//   PaymentFlowCubit flow(session);           // decides the first step at once
//   flow.onValidPaymentMethodSelected(cash, 12000);
//   startFlow(this, flow.onResetOrExitPaymentFlow());
//
// Ending the flow never loses a payment: a session that is settled ends
// with true whichever way it is left, and a receipt made for the payment is
// deleted only when a fresh read shows nothing paid or running on it.

#include "data/support/cubit/cubit.h"
#include "features/payment/flow/payment_flow_state.h"

#include <QCoroTask>

#include <optional>

class PaymentSessionRepository;

class PaymentFlowCubit : public Cubit<PaymentFlowStack> {
    Q_OBJECT
public:
    explicit PaymentFlowCubit(PaymentSessionRepository &session, QObject *parent = nullptr);

    void onInit(bool ignoreOrderStatuses = false);
    void onIgnoreOrderStatusesAndContinue() { onInit(true); }
    void pushState(PaymentFlowState state);
    void popState();

    void onValidPaymentMethodSelected(
        OrderPaymentMethod paymentMethod, std::optional<qint64> amount = std::nullopt);
    void onValidPaymentMethodInputSubmitted(PaymentInputArgs args, OrderPaymentMethod method);
    void onCancelPaymentMethodInput();
    QCoro::Task<> onSettlementCompleted(Settlement settlement);
    QCoro::Task<> onPrePaymentSettlementCompleted(Settlement settlement);
    QCoro::Task<> onSettlementCanceled(
        std::optional<bool> isInvoicePaymentSettlementComplete = std::nullopt);
    QCoro::Task<> onResetOrExitPaymentFlow(
        std::optional<bool> isInvoicePaymentSettlementComplete = std::nullopt,
        std::optional<bool> isPrePaymentSettlementComplete = std::nullopt);
    QCoro::Task<> onOpenPaymentMethods();
    QCoro::Task<> onExitPaymentFlow(std::optional<bool> isOrderSettleStateComplete = std::nullopt);

    // Whether the cashier may leave from the method list without a warning.
    bool canExitPayment() const;
    // The header's close: leaves unless a settlement runs or the session is
    // part paid; false when the warning is due instead.
    bool closeLeavesAtOnce() const;

private:
    bool hasRelevantOrderStatuses() const;
    void replaceWith(PaymentFlowState state);

    PaymentSessionRepository &m_session;
};
