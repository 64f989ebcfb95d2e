/*
 * Asks for a customer's consent and follows the answers until they suffice or the polls are used
 * up. The cubit's onInit() sends the request and reads once; if that is not enough, a timer drives
 * poll(), and the outcomes go out as new states. The dialog redraws itself from the state and
 * closes with true on acceptance. A retry runs onInit() again under a new series number, by which
 * late answers to the earlier ask are recognised and dropped. After a wait the coroutines check
 * their life guard before they touch a member.
 */
#include "features/payment/entry/customer_consent_dialog.h"

#include "data/repository/order_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// Goes by the order's lines, not by the answer's: with lines A and B needing consent and an
// acceptance for A alone, B finds no match and the result is false. An answer without items gives
// false in either case.
bool allConsentsGiven(const Order &order, const OrderConsentListResponse &answer)
{
    bool anyNeeded = false;
    for (const OrderItem &item : order.items) {
        if (item.numberCustomerConsentForRecurringPayment() == 0)
            continue;
        anyNeeded = true;
        const bool accepted = std::any_of(
            answer.items.cbegin(), answer.items.cend(), [&](const OrderConsent &consent) {
                return consent.orderItemUid == item.orderItemUid
                    && consent.status == OrderConsentResponseTypeENUM::accept;
            });
        if (!accepted)
            return false;
    }
    // An order that names no such line: every answered consent must accept.
    return anyNeeded || (!answer.items.isEmpty() && answer.allConsentsAccepted());
}

// ---- The state holder --------------------------------------------------------

CustomerConsentCubit::CustomerConsentCubit(
    Order order, OrderRepository &orders, PaymentTimerFactory timers, QObject *parent)
    : Cubit(CustomerConsentState {}, parent)
    , m_order(std::move(order))
    , m_orders(orders)
    , m_timers(std::move(timers))
{
    // The ask begins with construction, so a listener added afterwards has to read the current
    // state once itself.
    startFlow(this, onInit());
}

CustomerConsentCubit::~CustomerConsentCubit() = default;

void CustomerConsentCubit::onClose()
{
    if (m_timer)
        m_timer->stop();
}

// Judged from the last emitted state, so it turns false again while a new ask is in progress or
// after a failed read.
bool CustomerConsentCubit::isAccepted() const
{
    const auto &consents = state().orderConsents;
    return consents.isComplete() && allConsentsGiven(m_order, *consents.data);
}

// By hand: its state is a course of its own (the consent asked, then polled).
QCoro::Task<> CustomerConsentCubit::onInit()
{
    const auto alive = lifeGuard();
    // Reads that began under the previous number are discarded when they return.
    const quint64 series = ++m_series;
    // A fresh state also clears pollingTimedOut, which brings the waiting text back after a retry.
    emitState({ .orderConsents = AsyncData<OrderConsentListResponse>::inProgress() });
    const QString tenant = shared_device::tenantUid();
    std::optional<OrderConsentListResponse> answer;
    QString failure;
    try {
        co_await m_orders.askForSubscriptionCustomerConsentOnOrder(
            m_order.orderUid, m_order.storeUid, tenant);
        // The cubit may have been destroyed during the request; m_order and m_reading must not be
        // touched then.
        if (!alive)
            co_return;
        m_reading = true;
        answer
            = co_await m_orders.getOrderConsentForOrder(m_order.orderUid, m_order.storeUid, tenant);
    } catch (...) {
        failure = exceptionMessage(std::current_exception());
    }
    // A newer ask owns the state by now, so this one leaves it alone.
    if (!alive || series != m_series)
        co_return;
    m_reading = false;
    if (!answer) {
        emitState({ .orderConsents = AsyncData<OrderConsentListResponse>::failed(failure) });
        co_return;
    }
    const bool accepted = allConsentsGiven(m_order, *answer);
    // A timer can still be running here when the retry came from the error panel during polling.
    if (accepted && m_timer)
        m_timer->stop();
    emitState({ .orderConsents = AsyncData<OrderConsentListResponse>::complete(*answer) });
    if (!accepted)
        startPolling();
}

void CustomerConsentCubit::startPolling()
{
    if (m_timer)
        m_timer->stop();
    // The read made by onInit() is not counted: 15 answered polls follow it, so at 2 seconds apart
    // the time runs out after about 30 seconds at the earliest.
    m_pollCount = 0;
    if (!m_timer)
        m_timer = m_timers();
    m_timer->start(kPollIntervalMs, false, [this] { onTick(); });
}

void CustomerConsentCubit::onTick()
{
    // One read at a time: a slow backend skips ticks instead of piling up reads.
    if (m_reading || isClosed())
        return;
    startFlow(this, poll());
}

// By hand: its state is a course of its own (the consent asked, then polled).
QCoro::Task<> CustomerConsentCubit::poll()
{
    const auto alive = lifeGuard();
    // Taken over, not raised: a poll belongs to the ask that is current when it starts.
    const quint64 series = m_series;
    m_reading = true;
    std::optional<OrderConsentListResponse> answer;
    QString failure;
    try {
        answer = co_await m_orders.getOrderConsentForOrder(
            m_order.orderUid, m_order.storeUid, shared_device::tenantUid());
    } catch (...) {
        failure = exceptionMessage(std::current_exception());
    }
    if (!alive)
        co_return;
    m_reading = false;
    if (series != m_series)
        co_return;
    if (!answer) {
        // A failed read neither counts nor ends the polling.
        emitState({ .orderConsents = AsyncData<OrderConsentListResponse>::failed(failure) });
        co_return;
    }
    ++m_pollCount;
    bool timedOut = false;
    // Acceptance is tested before the limit, so a fifteenth answer that accepts everything
    // completes the consent instead of timing out.
    if (allConsentsGiven(m_order, *answer)) {
        m_timer->stop();
    } else if (m_pollCount >= kMaxPolls) {
        m_timer->stop();
        timedOut = true;
    }
    emitState({ .orderConsents = AsyncData<OrderConsentListResponse>::complete(*answer),
        .pollingTimedOut = timedOut });
}

// ---- The dialog ----------------------------------------------------------------

CustomerConsentDialog::CustomerConsentDialog(
    Order order, OrderRepository &orders, PaymentTimerFactory timers, QWidget *parent)
    : GlobalDialog({ .title = QString() }, parent)
    , m_order(order)
{
    setObjectName(QStringLiteral("customerConsentDialog"));
    setAccessibleName(t().consents());
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto *description = new QLabel(t().customerConsentDialogRecurringPaymentDescription());
    description->setTextFormat(Qt::PlainText);
    description->setAlignment(Qt::AlignCenter);
    description->setWordWrap(true);
    setTextStyle(description, TextStyleRole::titleMedium);
    column->addWidget(description);

    m_waiting = new QWidget;
    auto *waiting = new QVBoxLayout(m_waiting);
    auto *waitingText = new QLabel(t().customerConsentDialogWaitingForCustomerText());
    waitingText->setObjectName(QStringLiteral("consentWaiting"));
    waitingText->setTextFormat(Qt::PlainText);
    waitingText->setAlignment(Qt::AlignCenter);
    waiting->addWidget(waitingText);
    waiting->addWidget(new GlobalWorkingIndicatorWidget(32), 0, Qt::AlignCenter);
    column->addWidget(m_waiting);

    m_timedOut = new QWidget;
    auto *timedOut = new QVBoxLayout(m_timedOut);
    auto *timeoutText = new QLabel(t().customerConsentDialogTimeoutText());
    timeoutText->setObjectName(QStringLiteral("consentTimedOut"));
    timeoutText->setTextFormat(Qt::PlainText);
    timeoutText->setAlignment(Qt::AlignCenter);
    timedOut->addWidget(timeoutText);
    auto *retry = new GlobalButtonSecondary({ .label = t().retry() }, [this] {
        if (m_cubit)
            startFlow(m_cubit.get(), m_cubit->onInit());
    });
    retry->setObjectName(QStringLiteral("consentRetry"));
    m_retry = retry;
    timedOut->addWidget(retry, 0, Qt::AlignCenter);
    m_timedOut->setVisible(false);
    column->addWidget(m_timedOut);

    auto *lines = new QWidget;
    m_lines = new QVBoxLayout(lines);
    m_lines->setContentsMargins(0, 0, 0, 0);
    column->addWidget(lines);
    setContent(content);

    // Created after the widgets, since render() fills them, and then drawn once by hand for the
    // state reached before listen(). The dialog keeps its own copy of the order for the rows; this
    // one moves into the cubit.
    m_cubit = std::make_unique<CustomerConsentCubit>(std::move(order), orders, std::move(timers));
    m_cubit->listen(this,
        [this](const CustomerConsentState &, const CustomerConsentState &now) { render(now); });
    render(m_cubit->state());
}

CustomerConsentDialog::~CustomerConsentDialog()
{
    if (m_cubit)
        m_cubit->close();
}

void CustomerConsentDialog::render(const CustomerConsentState &state)
{
    m_waiting->setVisible(!state.pollingTimedOut);
    m_timedOut->setVisible(state.pollingTimedOut);
    // Deleted later, not at once: this render may have been set off by the retry button inside
    // that very body.
    if (m_linesBody)
        m_linesBody->deleteLater();
    m_linesBody = new QWidget;
    auto *rows = new QVBoxLayout(m_linesBody);
    rows->setContentsMargins(0, 0, 0, 0);
    const auto &consents = state.orderConsents;
    if (consents.isError()) {
        auto *panel = GlobalErrorWidget::retry(
            [this] {
                if (m_cubit)
                    startFlow(m_cubit.get(), m_cubit->onInit());
            },
            t().somethingWentWrong(), { .subtitle = consents.error });
        panel->setObjectName(QStringLiteral("consentError"));
        rows->addWidget(panel);
    } else if (consents.isComplete()) {
        // Rows follow the answer's order; a consent whose line is unknown, or was ordered in a
        // quantity of zero or less, gets no row.
        for (const OrderConsent &consent : consents.data->items) {
            for (const OrderItem &item : m_order.items) {
                if (item.orderItemUid == consent.orderItemUid && item.quantityOrdered > 0)
                    rows->addWidget(new GlobalListItemBodyOrderItemBasic(item));
            }
        }
    }
    m_lines->addWidget(m_linesBody);
    if (m_cubit && m_cubit->isAccepted()) {
        // Deferred because render() also runs from the constructor, before open() has begun to
        // wait for the result. With the dialog as context, the call lapses if it is destroyed
        // first.
        QTimer::singleShot(0, this, [this] { closeWith(true); });
        return;
    }
    // The button sits in a panel made visible just above; focus follows in the next turn of the
    // event loop and is skipped if the button is gone.
    if (state.pollingTimedOut)
        QTimer::singleShot(
            0, m_retry, [retry = m_retry] { retry->setFocus(Qt::OtherFocusReason); });
}

QCoro::Task<std::optional<bool>> CustomerConsentDialog::open(
    QWidget *context, Order order, OrderRepository &orders, PaymentTimerFactory timers)
{
    auto *dialog = new CustomerConsentDialog(std::move(order), orders, std::move(timers), context);
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}
