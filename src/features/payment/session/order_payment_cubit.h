#pragma once
// The payment dialog's own state holder: it loads the session, follows
// every snapshot the session publishes, and owns the customer, contact and
// payment-line removal of the dialog. Closing it disposes the session, so
// nothing is published or emitted afterwards.
//
//   OrderPaymentCubit payment(session);   // starts loading at once
//   payment.listen(this, [](const OrderPaymentState &, const OrderPaymentState &now) { ... });

#include "data/models/payments/payment_data.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>

#include <optional>

class PaymentSessionRepository;

struct OrderPaymentStateChanges;

struct OrderPaymentState {
    AsyncState<> initState = {};
    std::optional<PaymentData> paymentData = {};
    AsyncState<> addCustomerState = {};
    AsyncState<> addCustomerContactState = {};
    AsyncState<> deleteSettlementState = {};

    bool operator==(const OrderPaymentState &) const = default;

    // initState and paymentData are kept when not given; each operation
    // state not given becomes idle, so a listener sees each outcome once.
    OrderPaymentState copyWith(OrderPaymentStateChanges changes) const;

    // These read the loaded data and throw before it is loaded.
    const Order &order() const;
    qint64 getTotalRemainingAmount(const OrderPaymentMethod &method) const;
    bool hasMaxAmountToSettle(const OrderPaymentMethod &method) const;
    bool allowZeroAmount(const OrderPaymentMethod &method) const;
    bool isUnlinkedPayment() const;
    bool isPrePayment() const;
    bool isPrePaymentRefund() const;
    // Leaving from the method list needs no warning: nothing runs, and the
    // order is either untouched or settled.
    bool canExitPayment() const;
    bool canEditCustomer() const;
    bool showSettlementBalanceInfo(const Settlement &settlement, bool invoicesSentExternally) const;

private:
    const PaymentData &data() const;
};

struct OrderPaymentStateChanges {
    std::optional<AsyncState<>> initState = {};
    std::optional<PaymentData> paymentData = {};
    std::optional<AsyncState<>> addCustomerState = {};
    std::optional<AsyncState<>> addCustomerContactState = {};
    std::optional<AsyncState<>> deleteSettlementState = {};
};

class OrderPaymentCubit : public Cubit<OrderPaymentState> {
    Q_OBJECT
public:
    explicit OrderPaymentCubit(PaymentSessionRepository &session, QObject *parent = nullptr);
    // Over the session's data as it is, loaded already: no read of its own.
    OrderPaymentCubit(PaymentSessionRepository &session, bool loaded, QObject *parent = nullptr);
    ~OrderPaymentCubit() override;

    QCoro::Task<> onInit();
    QCoro::Task<> onDeleteSettlement(Settlement settlement);
    QCoro::Task<> onCustomerAdded(Customer customer);
    QCoro::Task<> onRefreshOrderCustomer();
    QCoro::Task<> onCustomerContactAdded(CustomerContact contact);

    PaymentSessionRepository &session() const { return m_session; }

protected:
    void onClose() override;

private:
    void subscribe();
    void unsubscribe();

    PaymentSessionRepository &m_session;
    QMetaObject::Connection m_subscription;
};
