#pragma once
// The step that settles an order's remaining pre-payment before the rest
// of the order: one Pay that makes a settlement with the pre-payment
// method, on the receipt being paid (at most its remaining amount) or on
// the order.
//
// A settlement is taken as done only when it completed; one still in
// progress is followed on the processing page, and one that failed is
// reported. A request whose answer was lost is never sent again blindly:
// the settlements are read first, and one that appeared meanwhile is taken
// over, so a pre-payment is never used twice.

#include "data/models/orders/order_model.h"
#include "data/models/settlements/settlement_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class OrderRepository;
class PaymentDialog;
class PaymentSessionRepository;
class ReceiptRepository;

struct PaymentUsePrePaymentsState {
    AsyncData<Settlement> submitState = {};
    bool operator==(const PaymentUsePrePaymentsState &) const = default;
};

class PaymentUsePrePaymentsCubit : public Cubit<PaymentUsePrePaymentsState> {
    Q_OBJECT
public:
    PaymentUsePrePaymentsCubit(PaymentSessionRepository &session, OrderRepository &orders,
        ReceiptRepository &receipts, QObject *parent = nullptr);

    QCoro::Task<> onSubmitted();

private:
    // What the settlement needs, read off the holder before it starts.
    struct Settling {
        LifeGuard alive;
        QPointer<PaymentSessionRepository> session;
        OrderRepository *orders = nullptr;
        ReceiptRepository *receipts = nullptr;
        Order order;
        QString tenant;
        QString store;
        // The settlements before a request whose answer was lost, for the
        // holder to keep.
        std::shared_ptr<std::optional<QList<QString>>> unansweredBefore;
    };
    static QCoro::Task<QList<Settlement>> currentSettlements(
        QPointer<PaymentSessionRepository> session);
    static QCoro::Task<Settlement> settle(Settling with);
    // A settlement neither complete nor under way is refused with the
    // generic text.
    static QCoro::Task<Settlement> settleOrRefuse(Settling with);

    PaymentSessionRepository &m_session;
    OrderRepository &m_orders;
    ReceiptRepository &m_receipts;
    // The settlements before a request whose answer was lost.
    std::optional<QList<QString>> m_unansweredBefore;
};

class PaymentUsePrePaymentsView : public QWidget {
    Q_OBJECT
public:
    explicit PaymentUsePrePaymentsView(PaymentDialog &dialog, QWidget *parent = nullptr);
    ~PaymentUsePrePaymentsView() override;

    PaymentUsePrePaymentsCubit &cubit() const { return *m_cubit; }

private:
    void onState(const PaymentUsePrePaymentsState &previous, const PaymentUsePrePaymentsState &now);
    void renderTitle();

    QPointer<PaymentDialog> m_dialog;
    std::unique_ptr<PaymentUsePrePaymentsCubit> m_cubit;
    class QLabel *m_title = nullptr;
    QWidget *m_pay = nullptr;
};
