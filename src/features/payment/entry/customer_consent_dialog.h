#pragma once
// The customer's consent to a recurring payment, asked before an order with
// subscription lines is paid: the backend is asked to request it, then the
// answer is read every 2 s until every such line is accepted (the dialog
// closes with true), or 15 reads answered without that (the time has run
// out; "Try again" asks anew). Closing gives no result, which stops the
// payment.
//
// A line counts as consented only with an answer that accepts it: an
// answer without items, or one missing a line, keeps waiting. Reads never
// overlap: a tick that finds one under way is skipped.

#include "data/models/orders/order_consent_model.h"
#include "data/models/orders/order_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "features/payment/processing/payment_timer.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <memory>
#include <optional>

class OrderRepository;
class QLabel;
class QVBoxLayout;

struct CustomerConsentState {
    AsyncData<OrderConsentListResponse> orderConsents = {};
    bool pollingTimedOut = false;
    bool operator==(const CustomerConsentState &) const = default;
};

// Every line of the order that needs the consent has an accepting answer.
bool allConsentsGiven(const Order &order, const OrderConsentListResponse &answer);

class CustomerConsentCubit : public Cubit<CustomerConsentState> {
    Q_OBJECT
public:
    static constexpr int kPollIntervalMs = 2000;
    static constexpr int kMaxPolls = 15;

    CustomerConsentCubit(Order order, OrderRepository &orders,
        PaymentTimerFactory timers = qtPaymentTimers(), QObject *parent = nullptr);
    ~CustomerConsentCubit() override;

    QCoro::Task<> onInit();
    bool isAccepted() const;
    int pollCount() const { return m_pollCount; }
    bool isReading() const { return m_reading; }

protected:
    void onClose() override;

private:
    void startPolling();
    void onTick();
    QCoro::Task<> poll();

    Order m_order;
    OrderRepository &m_orders;
    PaymentTimerFactory m_timers;
    std::unique_ptr<PaymentTimer> m_timer;
    int m_pollCount = 0;
    bool m_reading = false;
    // By hand: the ask, its read and its polling are one course; each ask drops older reads.
    quint64 m_series = 0;
};

class CustomerConsentDialog : public GlobalDialog {
    Q_OBJECT
public:
    CustomerConsentDialog(Order order, OrderRepository &orders, PaymentTimerFactory timers,
        QWidget *parent = nullptr);
    ~CustomerConsentDialog() override;

    // True once every consent was given; none when the dialog was closed.
    static QCoro::Task<std::optional<bool>> open(QWidget *context, Order order,
        OrderRepository &orders, PaymentTimerFactory timers = qtPaymentTimers());

    CustomerConsentCubit &cubit() const { return *m_cubit; }

private:
    void render(const CustomerConsentState &state);

    Order m_order;
    std::unique_ptr<CustomerConsentCubit> m_cubit;
    QWidget *m_waiting = nullptr;
    QWidget *m_timedOut = nullptr;
    QWidget *m_retry = nullptr;
    QVBoxLayout *m_lines = nullptr;
    QWidget *m_linesBody = nullptr;
};
