/*
 * Holds the state and the backend calls for registering a payment on a settlement and for listing
 * its payments. Field edits replace the registration state, and a submit copies what it needs out
 * of that state, sends it and compares the settlement's payments before and after when no answer
 * came. A send that could not be checked is kept in the cubit between presses and is settled by
 * the next one before anything new is sent. The list cubit loads through the same repository and
 * can load again on request.
 */
#include "features/orders/order_details_open/invoice_payments/invoice_payments_cubits.h"

#include "data/repository/handle_exception.h"
#include "data/repository/order_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"

#include <QTimeZone>

// The balance is read before the settlement is moved into the state; moving first would leave a
// moved-from object to read it from.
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
    // Edits work on a copy and emit it, so that listeners can compare the previous state with the
    // current one.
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

// The order and the strings are taken by value because a coroutine may resume after the caller's
// own objects are gone; its frame then owns the copies.
QCoro::Task<QList<SettlementPayment>> RegisterPaymentCubit::readPayments(
    OrderRepository *orders, Order order, QString settlementUid, QString tenant)
{
    co_return co_await orders->listPaymentsForSettlement(
        order.orderUid, settlementUid, order.storeUid, tenant);
}

QCoro::Task<std::optional<QList<SettlementPayment>>> RegisterPaymentCubit::readPaymentsOrNone(
    OrderRepository *orders, Order order, QString settlementUid, QString tenant)
{
    try {
        co_return co_await readPayments(orders, order, settlementUid, tenant);
    } catch (...) {
        // Not known: a lost answer cannot be checked against it.
    }
    co_return std::nullopt;
}

// The first match in list order wins. With a known, an amount of 500 and the payments a: 500, b:
// 300, c: 500, the result is c: a was there before and b has another amount.
std::optional<SettlementPayment> RegisterPaymentCubit::newPayment(
    const QList<SettlementPayment> &payments, const QSet<QString> &known, qint64 amount)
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

QCoro::Task<SettlementPayment> RegisterPaymentCubit::registerPayment(OrderRepository *orders,
    Order order, QString settlementUid, QString tenant, SettlementPaymentCreate create,
    std::shared_ptr<std::optional<Unverified>> unverified)
{
    // An earlier send without an answer is settled before anything goes out.
    if (*unverified) {
        // The read comes before the record is cleared. If it throws, the record stays, nothing is
        // sent, and the next press tries the same check again.
        const QList<SettlementPayment> now
            = co_await readPayments(orders, order, settlementUid, tenant);
        // The match uses the amount of the earlier send, as the user may have edited the field
        // since.
        const Unverified earlier = *std::exchange(*unverified, std::nullopt);
        if (const auto stored = newPayment(now, earlier.known, earlier.amount))
            co_return *stored;
    }

    // What the backend holds before the send, for telling a lost answer
    // from a lost request. A failed read does not stop the registration:
    // it only means a lost answer cannot be checked.
    const auto before = co_await readPaymentsOrNone(orders, order, settlementUid, tenant);
    // C++ does not allow co_await inside a catch handler, so the exception is stored here and the
    // check runs after the handler has ended.
    std::exception_ptr failure;
    try {
        co_return co_await orders->addPaymentForSettlement(
            create, order.orderUid, settlementUid, order.storeUid, tenant);
    } catch (...) {
        failure = std::current_exception();
    }
    // Example: before holds p1, 25000 is sent and times out, and the second read holds p1 and p2
    // with 25000. p2 is then returned as if the answer had arrived.
    if (before && isUnansweredFailure(failure)) {
        const auto after = co_await readPaymentsOrNone(orders, order, settlementUid, tenant);
        const QSet<QString> known = uidsOf(*before);
        if (!after) {
            *unverified = Unverified { known, create.amount };
        } else if (const auto stored = newPayment(*after, known, create.amount)) {
            co_return *stored;
        }
    }
    // Also reached when the second read shows no new payment: the request counts as lost, no
    // record is kept, and the next press sends afresh.
    std::rethrow_exception(failure);
}

QCoro::Task<> RegisterPaymentCubit::onSubmitted()
{
    if (state().registerPaymentState.isInProgress())
        co_return;
    const RegisterPaymentState &sent = state();
    SettlementPaymentCreate create;
    create.amount = sent.amount;
    // The picked day is sent as midnight UTC, so its date does not shift with the device's time
    // zone. Without a day, paidAt stays unset.
    if (sent.paidAt)
        create.paidAt = QDateTime(*sent.paidAt, QTime(0, 0), Qt::UTC);
    create.externalReference = sent.externalReference;
    // What the holder keeps for the next press; carried out of the
    // operation, which touches nothing of the holder.
    auto unverified = std::make_shared<std::optional<Unverified>>(m_unverified);
    // The operation captures copies and the repository's address, not the cubit, so it can run on
    // if the cubit goes away.
    auto send
        = [orders = &m_orders, order = sent.order, settlementUid = sent.settlement.settlementUid,
              tenant = shared_device::tenantUid(), create, unverified] {
              return registerPayment(orders, order, settlementUid, tenant, create, unverified);
          };
    // The guard is taken before the wait and tested after it, because the cubit may have been
    // destroyed meanwhile and m_unverified with it.
    const auto alive = lifeGuard();
    co_await run(&RegisterPaymentState::registerPaymentState, std::move(send));
    if (alive)
        m_unverified = *unverified;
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

// Needs only the order and settlement in the state, so it can be called again to retry after a
// failed load.
QCoro::Task<> PaymentsListCubit::onInit()
{
    auto load = [orders = &m_orders, order = state().order, settlement = state().settlement] {
        return orders->listPaymentsForSettlement(
            order.orderUid, settlement.settlementUid, order.storeUid, shared_device::tenantUid());
    };
    co_await run(&PaymentsListState::payments, std::move(load));
}
