#pragma once
// Turns a chosen method and amount into one settlement on the backend and
// follows it until it is finished: the card terminal is reconnected first
// for a PayEx card, the request is chosen by the kind of payment, and a
// settlement in progress is polled every 3 s (every tenth tick asks the
// backend to check the payment itself). A settlement already running when
// the dialog opened is only followed.
//
//   PaymentProcessingCubit processing(session, orders, receipts, payex,
//       { .paymentMethod = cash, .inputArgs = PaymentInputArgs { {}, 12000 } });
//
// Money rules kept here:
// - A request whose answer was lost (no answer, a time-out, a gateway 502
//   to 504) is never sent again blindly. The settlements are read before it
//   is sent; after such a failure they are read again, and a new one with
//   this method and amount is taken over and followed. Only when none
//   appeared may "Try again" send again, and it reads first as well.
// - One status check at a time: a tick that finds one under way is skipped,
//   so an older answer never replaces a newer one.
// - Every finished settlement that is not complete ends in the cancelled
//   panel, also one cancelled while its state still reads in progress.
// - A cancel deletes only a settlement a fresh read shows still in
//   progress; a forced deletion is sent only after such a read, and a
//   settlement found complete goes on to the completed view.
// - While the backend does not answer, polling slows down (3 s doubling up
//   to 30 s) and takes its pace again at the first answer. A cancel that
//   gets no answer concludes nothing: the settlement is kept and followed,
//   and the cancel is made at the first answer that shows it still running.

#include "data/models/orders/order_model.h"
#include "data/models/settlements/payment_method_model.h"
#include "data/models/settlements/settlement_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "features/payment/flow/payment_flow_state.h"
#include "features/payment/processing/payment_timer.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class OrderRepository;
class PaymentSessionRepository;
class PayexRepository;
class ReceiptRepository;

struct PaymentProcessingState {
    AsyncData<Order> order = {};
    AsyncData<Settlement> settlement = {};
    AsyncState<> payexConnectionState = {};
    AsyncState<> pollingState = {};
    AsyncState<> cancelSettlementState = {};
    AsyncState<> settlementCompleteOrCancelledRefreshOrderState = {};
    bool isInvoicePayment = false;
    bool canForceDelete = false; // true only in the one state the force timer emits
    bool orderIsNotOpen = false;
    int settlementCancelAttempts = 0;

    bool operator==(const PaymentProcessingState &) const = default;

    // The settlement's messages, each text once, in their order.
    QList<PaymentMessage> paymentDisplayMessages() const;
    bool isSettlementInProgress() const;
    // The settlement shown has finished: complete, terminated or cancelled.
    bool isSettlementFinished() const;
};

struct PaymentProcessingArgs {
    std::optional<OrderPaymentMethod> paymentMethod = {};
    std::optional<PaymentInputArgs> inputArgs = {};
    std::optional<Settlement> existingSettlement = {};
};

// Whether a settlement has finished: complete or terminated, or any of the
// cancelled, denied, failed or rejected statuses.
bool isSettlementFinished(const Settlement &settlement);

class PaymentProcessingCubit : public Cubit<PaymentProcessingState> {
    Q_OBJECT
public:
    PaymentProcessingCubit(PaymentSessionRepository &session, OrderRepository &orders,
        ReceiptRepository &receipts, PayexRepository *payex, PaymentProcessingArgs args,
        PaymentTimerFactory timers = qtPaymentTimers(), QObject *parent = nullptr);
    ~PaymentProcessingCubit() override;

    QCoro::Task<> onRetryInit();
    // The last settlement was refused because the backend's till is not
    // open: trying it again as it was would be refused again.
    bool refusedForTheTill() const { return m_refusedForTheTill; }
    QCoro::Task<> onCheckForSettlementStatus(bool checkPaymentStatus = false);
    QCoro::Task<> onUserCanceledPayment(bool forceDelete = false);
    bool isReceiptPayment() const;

    // Shows this state as it stands and stops there: nothing more is sent
    // or emitted. The screens step draws the page's faces so.
    void freezeAt(PaymentProcessingState state);

protected:
    void onClose() override;

private:
    QCoro::Task<> init();
    QCoro::Task<> processPayment();
    QCoro::Task<> processExistingSettlement();
    QCoro::Task<std::optional<Settlement>> createSettlement(Order order);
    QCoro::Task<std::optional<Settlement>> sendSettlementRequest(Order order);
    QCoro::Task<QList<Settlement>> currentSettlements(const Order &order);
    std::optional<Settlement> newSettlementOfThisPayment(
        const QList<QString> &before, const QList<Settlement> &now) const;
    QCoro::Task<Order> getOrder();
    QCoro::Task<Settlement> getSettlement(bool checkPaymentStatus);
    QCoro::Task<bool> checkIfSettlementIsCompleteOrCancelled(Settlement settlement);
    QCoro::Task<> deleteSettlement(Settlement settlement, bool forceDelete);
    QCoro::Task<> tenthTick();
    void startStatusPolling();
    void schedulePolling();
    void slowDownPolling();
    void resumePollingPace();
    void cancelStatusPolling(bool cancelForceDeleteTimer = false);
    void onPollingTick();
    void onForceDeleteTimeout();
    void disconnectTerminal();
    bool goesThroughPayex() const;
    const Order &heldOrder() const;

    PaymentSessionRepository &m_session;
    OrderRepository &m_orders;
    ReceiptRepository &m_receipts;
    PayexRepository *m_payex;
    PaymentProcessingArgs m_args;
    bool m_refusedForTheTill = false;
    std::unique_ptr<PaymentTimer> m_pollingTimer;
    std::unique_ptr<PaymentTimer> m_forceDeleteTimer;
    int m_ticks = 0;
    int m_pollingIntervalMs = 3000;
    bool m_checkUnderWay = false;
    // A cancel that got no answer, to be made once the backend answers
    // (true: forced).
    std::optional<bool> m_cancelWhenAnswered;
    // The settlements the order (or receipt) held before the last request
    // that got no answer; set while "Try again" must look before it sends.
    std::optional<QList<QString>> m_unansweredBefore;
};
