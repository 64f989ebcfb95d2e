#include "features/orders/order_details_open/invoice_payments/invoice_payments_cubits.h"

#include "data/repository/handle_exception.h"
#include "data/repository/order_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"

#include <QTimeZone>

RegisterPaymentState RegisterPaymentState::initial(Order order, Settlement settlement)
{
    RegisterPaymentState state;
    state.amount = settlement.balanceAmount();
    state.paidAt = QDate::currentDate();
    state.order = std::move(order);
    state.settlement = std::move(settlement);
    return state;
}

RegisterPaymentCubit::RegisterPaymentCubit(
    Order order, Settlement settlement, OrderRepository &orders, QObject *parent)
    : Cubit(RegisterPaymentState::initial(std::move(order), std::move(settlement)), parent)
    , m_orders(orders)
{
}

void RegisterPaymentCubit::onAmountChanged(qint64 amount)
{
    RegisterPaymentState next = state();
    next.amount = amount;
    next.registerPaymentState = {};
    emitState(std::move(next));
}

void RegisterPaymentCubit::onPaidAtDateChanged(std::optional<QDate> date)
{
    RegisterPaymentState next = state();
    next.paidAt = date;
    next.registerPaymentState = {};
    emitState(std::move(next));
}

void RegisterPaymentCubit::onExternalReferenceChanged(const QString &text)
{
    RegisterPaymentState next = state();
    next.externalReference = text;
    next.registerPaymentState = {};
    emitState(std::move(next));
}

void RegisterPaymentCubit::emitRegistration(AsyncState<SettlementPayment> registration)
{
    RegisterPaymentState next = state();
    next.registerPaymentState = std::move(registration);
    emitState(std::move(next));
}

QCoro::Task<std::optional<QList<SettlementPayment>>> RegisterPaymentCubit::readPayments(
    std::exception_ptr *failure)
{
    const RegisterPaymentState &s = state();
    try {
        auto read = m_orders.listPaymentsForSettlement(s.order.orderUid, s.settlement.settlementUid,
            s.order.storeUid, shared_device::tenantUid());
        co_return co_await std::move(read);
    } catch (...) {
        *failure = std::current_exception();
    }
    co_return std::nullopt;
}

std::optional<SettlementPayment> RegisterPaymentCubit::newPayment(
    const QList<SettlementPayment> &payments, const QSet<QString> &known, qint64 amount) const
{
    for (const SettlementPayment &payment : payments) {
        if (!known.contains(payment.paymentUid) && payment.amount == amount)
            return payment;
    }
    return std::nullopt;
}

namespace {

QSet<QString> uidsOf(const QList<SettlementPayment> &payments)
{
    QSet<QString> uids;
    for (const SettlementPayment &payment : payments)
        uids.insert(payment.paymentUid);
    return uids;
}

} // namespace

QCoro::Task<> RegisterPaymentCubit::onSubmitted()
{
    if (state().registerPaymentState.isInProgress())
        co_return;
    const auto alive = lifeGuard();
    emitRegistration(AsyncState<SettlementPayment>::inProgress());
    std::exception_ptr failure;

    // An earlier send without an answer is settled before anything goes out.
    if (m_unverified) {
        const auto now = co_await readPayments(&failure);
        if (!alive)
            co_return;
        if (!now) {
            emitRegistration(AsyncState<SettlementPayment>::failed(exceptionMessage(failure)));
            co_return;
        }
        const QSet<QString> known = *std::exchange(m_unverified, std::nullopt);
        if (const auto stored = newPayment(*now, known, m_unverifiedAmount)) {
            emitRegistration(AsyncState<SettlementPayment>::complete(*stored));
            co_return;
        }
    }

    // What the backend holds before the send, for telling a lost answer
    // from a lost request. A failed read does not stop the registration:
    // it only means a lost answer cannot be checked.
    const auto before = co_await readPayments(&failure);
    if (!alive)
        co_return;
    failure = nullptr;
    const RegisterPaymentState sent = state();
    SettlementPaymentCreate create;
    create.amount = sent.amount;
    if (sent.paidAt)
        create.paidAt = QDateTime(*sent.paidAt, QTime(0, 0), Qt::UTC);
    create.externalReference = sent.externalReference;
    std::optional<SettlementPayment> registered;
    try {
        auto send = m_orders.addPaymentForSettlement(create, sent.order.orderUid,
            sent.settlement.settlementUid, sent.order.storeUid, shared_device::tenantUid());
        registered = co_await std::move(send);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    if (failure && before && isUnansweredFailure(failure)) {
        std::exception_ptr readFailure;
        const auto after = co_await readPayments(&readFailure);
        if (!alive)
            co_return;
        const QSet<QString> known = uidsOf(*before);
        if (!after) {
            m_unverified = known;
            m_unverifiedAmount = sent.amount;
        } else if (const auto stored = newPayment(*after, known, sent.amount)) {
            emitRegistration(AsyncState<SettlementPayment>::complete(*stored));
            co_return;
        }
    }
    if (failure) {
        emitRegistration(AsyncState<SettlementPayment>::failed(exceptionMessage(failure)));
        co_return;
    }
    emitRegistration(AsyncState<SettlementPayment>::complete(*registered));
}

PaymentsListCubit::PaymentsListCubit(
    Order order, OrderRepository &orders, Settlement settlement, QObject *parent)
    : Cubit(PaymentsListState { std::move(order), std::move(settlement), {} }, parent)
    , m_orders(orders)
{
    startFlow(this, onInit());
}

PaymentsListCubit::PaymentsListCubit(Order order, OrderRepository &orders, Settlement settlement,
    QList<SettlementPayment> loaded, QObject *parent)
    : Cubit(PaymentsListState { std::move(order), std::move(settlement),
                AsyncData<QList<SettlementPayment>>::complete(std::move(loaded)) },
        parent)
    , m_orders(orders)
{
}

QCoro::Task<> PaymentsListCubit::onInit()
{
    auto load = [orders = &m_orders, order = state().order, settlement = state().settlement] {
        return orders->listPaymentsForSettlement(
            order.orderUid, settlement.settlementUid, order.storeUid, shared_device::tenantUid());
    };
    co_await run(&PaymentsListState::payments, std::move(load));
}
