/*
 * Carries the session repository's payment data into one state that the dialog reads. Construction
 * either starts a load or adopts the data already there; on both paths the first snapshot is
 * emitted before the cubit subscribes to later ones. The customer, contact and settlement
 * operations work on the repository and then copy its paymentData back, so the state is a snapshot
 * and the repository its source. The state's questions are answered from that snapshot and throw
 * until there is one. Closing ends the subscription and then disposes the session.
 */
#include "features/payment/session/order_payment_cubit.h"

#include "data/repository/payment_session_repository.h"
#include "data/support/flows/start_flow.h"
#include "l10n/formatting.h"

#include <QPointer>

#include <stdexcept>

OrderPaymentState OrderPaymentState::copyWith(OrderPaymentStateChanges changes) const
{
    OrderPaymentState next;
    next.initState = changes.initState.value_or(initState);
    // An absent value means "keep", so this cannot clear data once loaded. A published snapshot,
    // for example, passes paymentData alone: initState stays complete and the three operation
    // states below go back to idle.
    next.paymentData = changes.paymentData ? std::move(changes.paymentData) : paymentData;
    next.addCustomerState = changes.addCustomerState.value_or(AsyncState<>::idle());
    next.addCustomerContactState = changes.addCustomerContactState.value_or(AsyncState<>::idle());
    next.deleteSettlementState = changes.deleteSettlementState.value_or(AsyncState<>::idle());
    return next;
}

const PaymentData &OrderPaymentState::data() const
{
    if (!paymentData)
        throw std::logic_error("the payment data is not loaded");
    return *paymentData;
}

const Order &OrderPaymentState::order() const
{
    // Loaded data may still lack an order, so this is a second precondition with its own message.
    if (!data().order())
        throw std::logic_error("the payment data has no order");
    return *data().order();
}

qint64 OrderPaymentState::getTotalRemainingAmount(const OrderPaymentMethod &method) const
{
    return data().getTotalRemainingAmount(method);
}

bool OrderPaymentState::hasMaxAmountToSettle(const OrderPaymentMethod &method) const
{
    return data().hasMaxAmountToSettle(method);
}

bool OrderPaymentState::allowZeroAmount(const OrderPaymentMethod &method) const
{
    return data().allowZeroAmount(method);
}

bool OrderPaymentState::isUnlinkedPayment() const
{
    return data().options().type == PaymentTypeENUM::unlinkedPayment;
}

bool OrderPaymentState::isPrePayment() const
{
    return data().options().type == PaymentTypeENUM::prePayment;
}

bool OrderPaymentState::isPrePaymentRefund() const
{
    return data().options().type == PaymentTypeENUM::prePaymentRefund;
}

bool OrderPaymentState::canExitPayment() const
{
    if (data().isSettlementInProgress())
        return false;
    const auto settle = data().settleState();
    // Any other settle state answers false, even when no settlement is in progress.
    return settle == OrderSettleStateENUM::notStarted || settle == OrderSettleStateENUM::complete;
}

bool OrderPaymentState::canEditCustomer() const
{
    return !data().hasInvoiceSettlementToPay() && !data().isSettlementInProgress()
        && data().settleState() == OrderSettleStateENUM::notStarted;
}

bool OrderPaymentState::showSettlementBalanceInfo(
    const Settlement &settlement, bool invoicesSentExternally) const
{
    if (invoicesSentExternally)
        return false;
    return data().hasInvoiceSettlementToPay()
        && settlement.settlementCode == SettlementCodeENUM::invoice;
}

OrderPaymentCubit::OrderPaymentCubit(PaymentSessionRepository &session, QObject *parent)
    : Cubit(OrderPaymentState {}, parent)
    , m_session(session)
{
    startFlow(this, onInit());
}

OrderPaymentCubit::OrderPaymentCubit(
    PaymentSessionRepository &session, bool loaded, QObject *parent)
    : Cubit(OrderPaymentState {}, parent)
    , m_session(session)
{
    if (!loaded) {
        startFlow(this, onInit());
        return;
    }
    // The data is put into the state before subscribing, so a listener never finds a complete
    // initState without payment data.
    emitState(state().copyWith(
        { .initState = AsyncState<>::complete(), .paymentData = session.paymentData() }));
    subscribe();
}

OrderPaymentCubit::~OrderPaymentCubit()
{
    // Closed here while this class's part still exists; from the base destructor a virtual onClose
    // would no longer reach the override below.
    close();
}

void OrderPaymentCubit::onClose()
{
    // Unsubscribing comes first, so nothing published during the disposal can reach the state.
    unsubscribe();
    m_session.dispose();
}

void OrderPaymentCubit::subscribe()
{
    // A second connection would emit every snapshot twice. The handle doubles as the flag, which
    // is why unsubscribe resets it.
    if (m_subscription)
        return;
    m_subscription = connect(&m_session, &PaymentSessionRepository::paymentDataPublished, this,
        [this](const PaymentData &data) { emitState(state().copyWith({ .paymentData = data })); });
}

void OrderPaymentCubit::unsubscribe()
{
    disconnect(m_subscription);
    m_subscription = {};
}

// By hand: its progress shows per step (the payment data, then the session followed).
QCoro::Task<> OrderPaymentCubit::onInit()
{
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .initState = AsyncState<>::inProgress() }));
    try {
        const PaymentData data = co_await m_session.loadData();
        // The cubit may have gone during the wait, so its members are touched only after this
        // check.
        if (!alive)
            co_return;
        emitState(state().copyWith({ .paymentData = data }));
        unsubscribe();
        subscribe();
        // Complete comes last: by then the data is in the state and later snapshots are followed.
        // A failed reload keeps the earlier paymentData, because only initState is given.
        emitState(state().copyWith({ .initState = AsyncState<>::complete() }));
    } catch (...) {
        const auto failure = std::current_exception();
        if (alive)
            emitState(
                state().copyWith({ .initState = AsyncState<>::failed(exceptionMessage(failure)) }));
    }
}

QCoro::Task<> OrderPaymentCubit::onDeleteSettlement(Settlement settlement)
{
    // The order is read again only while the payment and its session are
    // still there.
    auto remove = [alive = lifeGuard(), session = QPointer<PaymentSessionRepository>(&m_session),
                      settlement]() -> QCoro::Task<> {
        // The steps run in this order so that the order and its payment methods are read after the
        // settlement is gone. The captures live in the closure and not in the coroutine frame, so
        // the closure must outlive the task it returns.
        co_await session->deleteOrderSettlement(settlement);
        if (!alive || !session)
            co_return;
        co_await session->getOrder();
        if (!alive || !session)
            co_return;
        co_await session->getOrderPaymentMethods();
    };
    co_await run(&OrderPaymentStateChanges::deleteSettlementState, std::move(remove),
        [session = &m_session](
            OrderPaymentState &next) { next.paymentData = session->paymentData(); });
}

QCoro::Task<> OrderPaymentCubit::onCustomerAdded(Customer customer)
{
    auto add = [alive = lifeGuard(), session = QPointer<PaymentSessionRepository>(&m_session),
                   customer]() -> QCoro::Task<> {
        co_await session->updateOrderCustomer(customer);
        // The loyalty program is looked up after the update, so the answer belongs to the new
        // customer; without a program no balance is read.
        if (alive && session && session->paymentData().hasLoyaltyPointsProgram())
            co_await session->getLoyaltyBalanceForCustomerForOrder();
    };
    co_await run(&OrderPaymentStateChanges::addCustomerState, std::move(add),
        [session = &m_session](
            OrderPaymentState &next) { next.paymentData = session->paymentData(); });
}

QCoro::Task<> OrderPaymentCubit::onRefreshOrderCustomer()
{
    const auto alive = lifeGuard();
    if (!state().paymentData || !state().paymentData->customer())
        co_return;
    // The failure is only noted in the handler, because C++ does not allow co_await inside a catch
    // block and the recovery has to await onInit.
    bool failed = false;
    try {
        co_await m_session.refreshOrderCustomer();
    } catch (...) {
        failed = true;
    }
    if (!alive)
        co_return;
    if (failed) {
        // An outside change the dialog cannot follow: load it all again.
        co_await onInit();
        co_return;
    }
    emitState(state().copyWith({ .paymentData = m_session.paymentData() }));
}

QCoro::Task<> OrderPaymentCubit::onCustomerContactAdded(CustomerContact contact)
{
    // One call with no step after it, so the repository's task is handed on directly.
    auto add
        = [session = &m_session, contact] { return session->updateOrderCustomerContact(contact); };
    co_await run(&OrderPaymentStateChanges::addCustomerContactState, std::move(add),
        [session = &m_session](
            OrderPaymentState &next) { next.paymentData = session->paymentData(); });
}
