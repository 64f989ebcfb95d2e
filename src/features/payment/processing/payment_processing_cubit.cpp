/*
 * Takes one settlement from request to outcome and publishes each step as a state. init() connects
 * the card terminal where the method needs it, then follows the settlement it was given or lets
 * processPayment() make one. Polling reads a running settlement until
 * checkIfSettlementIsCompleteOrCancelled() sees it finished, stops the timers and reloads the
 * order; a cancel goes through the same check. The flows share the emitted state, the session's
 * in-progress flag, m_checkUnderWay and the notes on unanswered requests, and the longer ones look
 * at their life guard after an await before they touch members again.
 */
#include "features/payment/processing/payment_processing_cubit.h"

#include "data/repository/handle_exception.h"
#include "data/repository/order_repository.h"
#include "data/repository/payment_session_repository.h"
#include "data/repository/receipt_repository.h"
#include "data/support/flows/start_flow.h"
#include "device/device_manager.h"
#include "features/payment/bridge/pay_ex.h"
#include "features/payment/bridge/payex_repository.h"
#include "features/till/till_context.h"
#include "features/till/till_cubit.h"
#include "foundation/error_reporter.h"
#include "foundation/exceptions.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <QCoroSignal>
#include <QDebug>
#include <QLoggingCategory>
#include <QPointer>
#include <QSet>

#include <algorithm>

// Logs from info level up by default, so the qCDebug line with the masked input shows only when
// the category's debug output is switched on.
Q_LOGGING_CATEGORY(lcPaymentProcessing, "zadu.features.payment", QtInfoMsg)

namespace {

constexpr int kPollingIntervalMs = 3000;
constexpr int kSlowestPollingIntervalMs = 30000;
// Ticks one to nine are plain reads and the tenth asks with checkPaymentStatus set, about 30 s
// into a round at the normal pace.
constexpr int kStatusCheckTick = 10;
// How long an unforced cancel may leave the settlement running before a forced delete is offered.
constexpr int kForceDeleteDelayMs = 4000;

// Empty when the device holds no info; callers pass that on and do not stop for it.
QString tenant()
{
    const DeviceManager &device = DeviceManager::instance();
    return device.hasDeviceInfo() ? device.tenantUid() : QString();
}

// Statuses that end a settlement without payment. A status new to the enum falls to the default,
// so it would be polled on until the state itself is complete or terminated.
bool isCancelledStatus(SettlementStatusENUM status)
{
    switch (status) {
    case SettlementStatusENUM::cancelledByMerchant:
    case SettlementStatusENUM::cancelledByUser:
    case SettlementStatusENUM::cancelledForce:
    case SettlementStatusENUM::deleted:
    case SettlementStatusENUM::denied:
    case SettlementStatusENUM::failed:
    case SettlementStatusENUM::rejected:
        return true;
    default:
        return false;
    }
}

// The bridge's fixed text says which step failed; what lay under it (the
// socket's or the broker library's own words, in whatever language the
// system speaks) goes to the log, and the cashier reads ours.
QString connectionFailureText(const std::exception_ptr &failure)
{
    // An exception_ptr cannot be looked into, so it is thrown again to be sorted by type. It must
    // not be null, since rethrowing a null one is undefined.
    try {
        std::rethrow_exception(failure);
    } catch (const PayExConnectException &e) {
        qCWarning(lcPaymentProcessing).noquote()
            << "The card terminal could not be reached:" << e.error().toString();
        return QStringLiteral("PayExError: ") + e.error().message + QStringLiteral(": ")
            + t().cardTerminalNoContact();
    } catch (...) {
        return exceptionMessage(failure);
    }
}

// With nonEmptyOnly, fields left blank are not sent. Settlements on a receipt or an order ask for
// that; pre-payments, their refunds and payments of an existing settlement send blanks along.
QList<SettlementParameterRequest> parametersOf(const PaymentInputArgs &args, bool nonEmptyOnly)
{
    QList<SettlementParameterRequest> out;
    for (const auto &[key, text] : args.parameterInputs) {
        if (nonEmptyOnly && text.isEmpty())
            continue;
        out << SettlementParameterRequest { key, text };
    }
    return out;
}

// The developer-log form of the input: keys only, each value masked, since
// a value may be a card number or a CVC.
QString maskedInput(const PaymentInputArgs &args)
{
    QStringList keys;
    for (const auto &[key, text] : args.parameterInputs) {
        Q_UNUSED(text);
        keys << key + QStringLiteral(": ******");
    }
    // A missing amount is logged as null, which keeps it apart from an entered 0.
    return QStringLiteral("PaymentInputArgs.params: {") + keys.join(QStringLiteral(", "))
        + QStringLiteral("}\nPaymentInputArgs.amountToSettle: ")
        + (args.amount ? QString::number(*args.amount) : QStringLiteral("null"));
}

// The uids are what a later read is compared with to tell a new settlement from those already
// there.
QList<QString> settlementUids(const QList<Settlement> &settlements)
{
    QList<QString> uids;
    for (const Settlement &each : settlements)
        uids << each.settlementUid;
    return uids;
}

} // namespace

// A cancelled status is enough whatever the state says: a settlement still inProgress with status
// denied counts as finished. The reverse of inProgress is not used, so callers test the two
// separately.
bool isSettlementFinished(const Settlement &settlement)
{
    return settlement.state == SettlementStateENUM::complete
        || settlement.state == SettlementStateENUM::terminated
        || isCancelledStatus(settlement.status);
}

// Keeps the first message of each text in the order received: the texts A, B, A come out as A, B.
QList<PaymentMessage> PaymentProcessingState::paymentDisplayMessages() const
{
    QList<PaymentMessage> out;
    if (!settlement.data)
        return out;
    QSet<QString> seen;
    for (const PaymentMessage &message : settlement.data->displayMessages) {
        if (seen.contains(message.message))
            continue;
        seen.insert(message.message);
        out << message;
    }
    return out;
}

// Also false while no settlement is held, so this and isSettlementFinished() can both be false.
bool PaymentProcessingState::isSettlementInProgress() const
{
    return settlement.data && settlement.data->state == SettlementStateENUM::inProgress;
}

bool PaymentProcessingState::isSettlementFinished() const
{
    // The leading :: picks the free function; without it the name would find this member, which
    // takes no argument.
    return settlement.data && ::isSettlementFinished(*settlement.data);
}

// isInvoicePayment is read from the session once, here, and the flows keep it by copying the
// state. init() is queued, so the creator can connect to the cubit before the first state goes
// out, and a cubit destroyed before the event loop gets there never starts. The factory is called
// twice because polling and the force-delete delay run independently.
PaymentProcessingCubit::PaymentProcessingCubit(PaymentSessionRepository &session,
    OrderRepository &orders, ReceiptRepository &receipts, PayexRepository *payex,
    PaymentProcessingArgs args, PaymentTimerFactory timers, QObject *parent)
    : Cubit(PaymentProcessingState { .isInvoicePayment
                = session.paymentData().hasInvoiceSettlementToPay() },
        parent)
    , m_session(session)
    , m_orders(orders)
    , m_receipts(receipts)
    , m_payex(payex)
    , m_args(std::move(args))
    , m_pollingTimer(timers())
    , m_forceDeleteTimer(timers())
{
    // Started here and left running: the state tells how it goes.
    QMetaObject::invokeMethod(
        this, [this] { startFlow(this, init()); }, Qt::QueuedConnection);
}

// Covers a cubit that is destroyed without having been closed.
PaymentProcessingCubit::~PaymentProcessingCubit()
{
    cancelStatusPolling(true);
}

void PaymentProcessingCubit::onClose()
{
    cancelStatusPolling(true);
}

// The timers stop first so that no tick follows the given state, and the state goes out while the
// cubit is still open.
void PaymentProcessingCubit::freezeAt(PaymentProcessingState state)
{
    cancelStatusPolling(true);
    emitState(std::move(state));
    close();
}

bool PaymentProcessingCubit::isReceiptPayment() const
{
    return m_session.paymentData().orderReceipt().has_value();
}

// A chosen method decides alone; the existing settlement's method counts only when none was
// chosen. With neither, no terminal is connected.
bool PaymentProcessingCubit::goesThroughPayex() const
{
    if (m_args.paymentMethod)
        return m_args.paymentMethod->paymentCode == PaymentMethodCodeENUM::payexCard;
    return m_args.existingSettlement
        && m_args.existingSettlement->paymentMethodCode() == PaymentMethodCodeENUM::payexCard;
}

// The order last published, or the session's until there is one. The reference points into that
// state or session, so take a copy before emitting or awaiting.
const Order &PaymentProcessingCubit::heldOrder() const
{
    if (state().order.data)
        return *state().order.data;
    return m_session.order();
}

// Runs the whole start again, terminal included. Where a settlement was made and only the reads
// after it failed, m_args.existingSettlement is set by then, so the retry follows it and makes no
// second one.
QCoro::Task<> PaymentProcessingCubit::onRetryInit()
{
    co_await init();
}

// By hand: its state is a course of its own (the card payment's processing).
QCoro::Task<> PaymentProcessingCubit::init()
{
    // Taken before the first await: once the cubit is destroyed this guard, living in the
    // coroutine, can still be asked, while the members cannot.
    const auto alive = lifeGuard();
    // Cleared so that a retry is not judged by the refusal of the attempt before it.
    m_refusedForTheTill = false;
    // Raised before anything is awaited, so the session counts as busy from the start. A path that
    // leaves no settlement running has to lower it again.
    m_session.setSettlementInProgress(true);
    if (goesThroughPayex()) {
        PaymentProcessingState connecting = state();
        connecting.payexConnectionState = AsyncState<>::inProgress();
        // The states these flows emit take back the offer of a forced delete;
        // onForceDeleteTimeout() alone makes it.
        connecting.canForceDelete = false;
        emitState(connecting);
        std::exception_ptr failure;
        try {
            // A terminal that is not set up is thrown into the same catch as a failed connection,
            // so both end in one failed connection state.
            if (!m_payex || !m_payex->hasPayEx())
                throw PayExNotSetUpException();
            co_await m_payex->payEx().reconnection();
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive)
            co_return;
        if (failure) {
            // An existing settlement may run on without the terminal, so the flag stays up for it.
            // Without one, no request has been sent in this run and the session is free.
            if (!m_args.existingSettlement)
                m_session.setSettlementInProgress(false);
            PaymentProcessingState failed = state();
            failed.payexConnectionState = AsyncState<>::failed(connectionFailureText(failure));
            if (m_session.paymentData().order())
                failed.order = AsyncData<Order>::complete(m_session.order());
            // The settlement is shown although the terminal was not reached, because a cancel
            // returns at once when the state holds none.
            if (m_args.existingSettlement)
                failed.settlement = AsyncData<Settlement>::complete(*m_args.existingSettlement);
            failed.canForceDelete = false;
            emitState(failed);
            co_return;
        }
    }
    // Payments that need no terminal come here directly and also read as connected, since there
    // was nothing to wait for.
    PaymentProcessingState starting = state();
    starting.payexConnectionState = AsyncState<>::complete();
    starting.settlement = AsyncData<Settlement>::inProgress();
    starting.canForceDelete = false;
    emitState(starting);
    if (m_args.existingSettlement)
        co_await processExistingSettlement();
    else
        co_await processPayment();
}

// Sends no payment request. Polling starts whatever the settlement's state; if it is already
// finished, the first read finds that and runs the usual ending.
QCoro::Task<> PaymentProcessingCubit::processExistingSettlement()
{
    startStatusPolling();
    PaymentProcessingState next = state();
    next.settlement = AsyncData<Settlement>::complete(*m_args.existingSettlement);
    if (m_session.paymentData().order())
        next.order = AsyncData<Order>::complete(m_session.order());
    next.canForceDelete = false;
    emitState(next);
    co_return;
}

// Gives the list in which this payment's settlement would turn up. A receipt is read afresh here,
// but the order's list is only as new as the order passed in, so callers load the order first.
QCoro::Task<QList<Settlement>> PaymentProcessingCubit::currentSettlements(const Order &order)
{
    const auto &data = m_session.paymentData();
    if (data.hasInvoiceSettlementToPay()) {
        // An invoice's payments land as the order's settlements of that
        // invoice; the invoice's payment count tells a new one apart.
        co_return order.settlements;
    }
    if (data.orderReceipt()) {
        const ReceiptResponse receipt = co_await m_session.getOrderReceipt();
        co_return receipt.settlements;
    }
    co_return order.settlements;
}

// Sends the one request that fits the payment. The first matching branch wins, in the order
// pre-payment, existing settlement, receipt, order, so options.settlement is paid even when a
// receipt is held. An entered amount goes before the branch's own default.
QCoro::Task<std::optional<Settlement>> PaymentProcessingCubit::sendSettlementRequest(Order order)
{
    const PaymentData &data = m_session.paymentData();
    const PaymentDialogOptions &options = data.options();
    const OrderPaymentMethod method = m_args.paymentMethod.value_or(OrderPaymentMethod {});
    const PaymentInputArgs input = m_args.inputArgs.value_or(PaymentInputArgs {});
    const QString tenantUid = tenant();
    if (options.type == PaymentTypeENUM::prePayment
        || options.type == PaymentTypeENUM::prePaymentRefund) {
        SettlementCreate create;
        create.settlementCode = method.settlementCode;
        create.parameters = parametersOf(input, false);
        if (options.type == PaymentTypeENUM::prePayment) {
            // With 100 remaining, an entered 40 sends 40 and no entry sends 100.
            create.amount = input.amount.value_or(order.settlementTotals.remaining);
            co_return co_await m_orders.createOrderPrePaymentSettlement(
                create, order.orderUid, order.storeUid, tenantUid);
        }
        SettlementRefundCreate refund;
        refund.settlementCode = create.settlementCode;
        refund.parameters = create.parameters;
        // Without an entered amount the refund takes the full amount of the chosen settlement or,
        // with none chosen, what remains of the order's pre-payment.
        refund.amount = input.amount.value_or(options.refundSettlement
                ? options.refundSettlement->amount
                : order.settlementTotals.remainingPrePayment);
        // The refund refers to the chosen settlement, else to the one the order gives as its
        // pre-payment. With neither, the reference is left unset here.
        if (options.refundSettlement)
            refund.referencingSettlementUid = options.refundSettlement->settlementUid;
        else if (const auto first = order.prePaymentSettlement())
            refund.referencingSettlementUid = first->settlementUid;
        co_return co_await m_orders.createOrderPrePaymentRefundSettlement(
            refund, order.orderUid, order.storeUid, tenantUid);
    }
    if (options.settlement) {
        OrderSettlementCreate create;
        create.amount = input.amount.value_or(options.settlement->balanceAmount());
        create.parameters = parametersOf(input, false);
        create.storePaymentMethodUid = method.storePaymentMethodUid;
        const Order paid = co_await m_orders.createPaymentForSettlement(
            create, order.orderUid, options.settlement->settlementUid, order.storeUid, tenantUid);
        // The answer is an order, and its first settlement is taken as this payment's. An empty
        // list gives none, which processPayment() reports as a failure.
        if (paid.settlements.isEmpty())
            co_return std::nullopt;
        co_return paid.settlements.first();
    }
    if (data.orderReceipt()) {
        SettlementCreate create;
        create.amount = input.amount.value_or(data.orderReceipt()->settlementTotals.remaining);
        create.settlementCode = method.settlementCode;
        create.parameters = parametersOf(input, true);
        co_return co_await m_receipts.createSettlementOnReceipt(
            create, data.orderReceipt()->orderReceiptUid, order.storeUid, tenantUid);
    }
    // This request names the method by storePaymentMethodUid, while the receipt and pre-payment
    // requests name it by settlementCode.
    OrderSettlementCreate create;
    create.amount = input.amount.value_or(order.settlementTotals.remaining);
    create.parameters = parametersOf(input, true);
    create.storePaymentMethodUid = method.storePaymentMethodUid;
    co_return co_await m_orders.createOrderSettlement(
        create, order.orderUid, order.storeUid, tenantUid);
}

// Returns the first settlement that is not in before and fits this payment's method and amount.
// With before holding A, now holding A and B, and 50 entered, B is returned if its method fits and
// its amount is 50 or -50.
std::optional<Settlement> PaymentProcessingCubit::newSettlementOfThisPayment(
    const QList<QString> &before, const QList<Settlement> &now) const
{
    const OrderPaymentMethod method = m_args.paymentMethod.value_or(OrderPaymentMethod {});
    const PaymentInputArgs input = m_args.inputArgs.value_or(PaymentInputArgs {});
    for (const Settlement &each : now) {
        if (before.contains(each.settlementUid))
            continue;
        // Either the code or the name is enough to match the method.
        const bool sameMethod
            = each.paymentMethodCode() == method.paymentCode || each.settlementName == method.name;
        // Signs are ignored, so an amount recorded as negative still matches. Without an entered
        // amount there is nothing to compare and any amount fits.
        const bool sameAmount = !input.amount || qAbs(each.amount) == qAbs(*input.amount);
        if (sameMethod && sameAmount)
            return each;
    }
    return std::nullopt;
}

// Makes the settlement, or takes over one that an unanswered request made. The existing uids are
// noted before the request, since afterwards a new one could not be told apart. None comes back
// when the answer held no settlement, but also when the cubit is gone, so the caller checks its
// life guard first.
QCoro::Task<std::optional<Settlement>> PaymentProcessingCubit::createSettlement(Order order)
{
    const auto alive = lifeGuard();
    const QList<Settlement> current = co_await currentSettlements(order);
    if (!alive)
        co_return std::nullopt;
    if (m_unansweredBefore) {
        // An earlier request got no answer: one that arrived since is
        // followed, not doubled.
        if (auto late = newSettlementOfThisPayment(*m_unansweredBefore, current)) {
            // Forgotten once the settlement is found, so that later looks do not compare with an
            // outdated list.
            m_unansweredBefore.reset();
            co_return late;
        }
    }
    const QList<QString> before = settlementUids(current);
    std::exception_ptr failure;
    std::optional<Settlement> made;
    try {
        made = co_await sendSettlementRequest(order);
    } catch (...) {
        // Kept for later, because the search below has to await and C++ allows no co_await inside
        // a catch block.
        failure = std::current_exception();
    }
    if (!alive)
        co_return std::nullopt;
    if (!failure) {
        m_unansweredBefore.reset();
        co_return made;
    }
    // The backend may have made it although the answer was lost, and the
    // transport may have sent the request once more on a dropped
    // connection, whose refusal then hides the first one: look before
    // anything is reported or sent again.
    if (isUnansweredFailure(failure) && !m_unansweredBefore)
        m_unansweredBefore = before;
    // Compares with the list noted at the first unanswered request, if there is one, so a
    // settlement made by that earlier request still counts as new.
    const QList<QString> since = m_unansweredBefore.value_or(before);
    // Loaded again, since the order passed in still carries the settlements from before the
    // request. If this read or the next fails, that error goes to the caller, and a noted list
    // stays for the next try.
    const Order now = co_await getOrder();
    if (!alive)
        co_return std::nullopt;
    const QList<Settlement> after = co_await currentSettlements(now);
    if (!alive)
        co_return std::nullopt;
    if (auto found = newSettlementOfThisPayment(since, after)) {
        qCInfo(lcPaymentProcessing) << "Settlement" << found->settlementUid
                                    << "was made although its answer was lost; following it";
        m_unansweredBefore.reset();
        co_return found;
    }
    // Nothing new turned up, so the request's own failure goes on to processPayment(). After a
    // lost answer the noted list stays set, and a retry looks again before it sends.
    std::rethrow_exception(failure);
}

// By hand: its state is a course of its own (the card payment's processing).
QCoro::Task<> PaymentProcessingCubit::processPayment()
{
    // Loads the order, makes the settlement, loads the order again and publishes both. A failure
    // is handled by how far this got: before created is set the payment was refused and may be
    // tried again, afterwards the settlement exists and is followed.
    const auto alive = lifeGuard();
    std::optional<Settlement> created;
    std::exception_ptr refused;
    try {
        Order order = co_await getOrder();
        if (!alive)
            co_return;
        const PaymentDialogOptions &options = m_session.paymentData().options();
        // Only a payment of the order itself or of its receipt needs an open order. Pre-payments,
        // their refunds and payments of an existing settlement go ahead in any order state.
        const bool orderPayment = options.type != PaymentTypeENUM::prePayment
            && options.type != PaymentTypeENUM::prePaymentRefund && !options.settlement;
        if (orderPayment && order.orderState != OrderOrderStateENUM::open) {
            m_session.setSettlementInProgress(false);
            PaymentProcessingState closed = state();
            // Two states in a row: the first raises orderIsNotOpen with the settlement idle, the
            // second adds the failure and keeps the flag, so listeners learn the reason before the
            // failure.
            closed.settlement = AsyncData<Settlement>::idle();
            closed.orderIsNotOpen = true;
            closed.canForceDelete = false;
            emitState(closed);
            PaymentProcessingState failed = state();
            failed.settlement = AsyncData<Settlement>::failed(t().somethingWentWrong());
            emitState(failed);
            co_return;
        }
        const std::optional<Settlement> settlement = co_await createSettlement(order);
        if (!alive)
            co_return;
        // Set before the reads below can throw, since the catch goes by it to tell a made
        // settlement from a refused one.
        created = settlement;
        if (!settlement) {
            m_session.setSettlementInProgress(false);
            PaymentProcessingState failed = state();
            failed.settlement = AsyncData<Settlement>::failed(t().somethingWentWrong());
            failed.canForceDelete = false;
            emitState(failed);
            co_return;
        }
        // The order is read once more so that the one published with the settlement is from after
        // the payment.
        order = co_await getOrder();
        if (!alive)
            co_return;
        if (isReceiptPayment() && !options.settlement) {
            co_await m_session.getOrderReceipt();
            if (!alive)
                co_return;
        }
        // Only a settlement still running needs the timer; one that came back in any other state
        // frees the session at once.
        if (settlement->state == SettlementStateENUM::inProgress)
            startStatusPolling();
        else
            m_session.setSettlementInProgress(false);
        PaymentProcessingState next = state();
        next.settlement = AsyncData<Settlement>::complete(*settlement);
        next.order = AsyncData<Order>::complete(order);
        next.canForceDelete = false;
        emitState(next);
        co_return;
    } catch (...) {
        const auto failure = std::current_exception();
        if (!alive)
            co_return;
        if (created) {
            // Made, only the reads after it failed: follow it, so that no
            // "Try again" can make a second one.
            m_args.existingSettlement = created;
            if (created->state == SettlementStateENUM::inProgress)
                startStatusPolling();
            else
                m_session.setSettlementInProgress(false);
            PaymentProcessingState followed = state();
            followed.settlement = AsyncData<Settlement>::complete(*created);
            // The order's reload may be the very read that failed, so the session's order is
            // shown, if it holds one.
            if (m_session.paymentData().order())
                followed.order = AsyncData<Order>::complete(m_session.order());
            followed.canForceDelete = false;
            emitState(followed);
            co_return;
        }
        qCDebug(lcPaymentProcessing).noquote()
            << QStringLiteral("PaymentProcessingCubit.onProcessPayment: Error while "
                              "processing payment: ")
                + maskedInput(m_args.inputArgs.value_or(PaymentInputArgs {}))
            << exceptionMessage(failure);
        m_session.setSettlementInProgress(false);
        // Handled after the catch block, where the till may be awaited.
        refused = failure;
    }
    QString message = exceptionMessage(refused);
    m_refusedForTheTill = isRefusedWith(refused, QStringLiteral("ErrTillNotOpen"));
    if (m_refusedForTheTill) {
        // The till was closed behind the sale's back (another device, a
        // backend that lost its day): the held status is read again so that
        // the sale shows it and the payment's caller offers to open the till.
        message = t().tillOpenDialogErrorDialogTitle();
        // Without a till cubit the message is shown all the same, just with no fresh till status.
        if (TillCubit *till = appTillCubit())
            co_await till->onFetchTill();
        if (!alive)
            co_return;
    }
    PaymentProcessingState failed = state();
    failed.settlement = AsyncData<Settlement>::failed(message);
    failed.canForceDelete = false;
    emitState(failed);
}

// An invoice payment reloads the order already published, by its own uid and store. Until one is
// published, and for other payments, the session loads it.
QCoro::Task<Order> PaymentProcessingCubit::getOrder()
{
    if (state().isInvoicePayment && state().order.data) {
        const Order &held = *state().order.data;
        co_return co_await m_orders.getOrder(held.orderUid, held.storeUid, tenant());
    }
    co_return co_await m_session.getOrder();
}

// Reads the settlement in the state again, so one must be held there for its uid. A payment on a
// receipt asks the receipt, except for an invoice, whose settlements belong to the order;
// deleteSettlement() has to choose the same way.
QCoro::Task<Settlement> PaymentProcessingCubit::getSettlement(bool checkPaymentStatus)
{
    const Settlement held = state().settlement.data.value_or(Settlement {});
    const auto &data = m_session.paymentData();
    if (data.orderReceipt() && !state().isInvoicePayment)
        co_return co_await m_receipts.getSettlementOnReceipt(checkPaymentStatus,
            data.orderReceipt()->orderReceiptUid, held.settlementUid, m_session.storeUid(),
            tenant());
    const Order order = state().isInvoicePayment ? heldOrder() : m_session.order();
    co_return co_await m_orders.getOrderSettlement(
        checkPaymentStatus, order.orderUid, held.settlementUid, order.storeUid, tenant());
}

// Begins a new round at tick zero. The interval is kept, so a pace slowed by lost answers carries
// over until a read succeeds.
void PaymentProcessingCubit::startStatusPolling()
{
    m_pollingTimer->stop();
    m_ticks = 0;
    schedulePolling();
}

void PaymentProcessingCubit::schedulePolling()
{
    // A tick that comes after the cubit is destroyed finds a null pointer and does nothing.
    const QPointer<PaymentProcessingCubit> self(this);
    m_pollingTimer->start(m_pollingIntervalMs, false, [self] {
        if (self)
            self->onPollingTick();
    });
}

// Doubles the gap after a lost answer: 3000, 6000, 12000, 24000, then 30000 where doubling would
// give 48000. A running timer is started again to take the new gap and keeps its tick count; a
// stopped one uses it at its next start.
void PaymentProcessingCubit::slowDownPolling()
{
    m_pollingIntervalMs = std::min(m_pollingIntervalMs * 2, kSlowestPollingIntervalMs);
    if (m_pollingTimer->isActive())
        schedulePolling();
}

void PaymentProcessingCubit::resumePollingPace()
{
    // At the normal pace the timer is left alone; restarting it after each good read would push
    // the next tick back.
    if (m_pollingIntervalMs == kPollingIntervalMs)
        return;
    m_pollingIntervalMs = kPollingIntervalMs;
    if (m_pollingTimer->isActive())
        schedulePolling();
}

// Stops the timers only: a read already sent still comes back and is handled.
void PaymentProcessingCubit::cancelStatusPolling(bool cancelForceDeleteTimer)
{
    if (m_pollingTimer)
        m_pollingTimer->stop();
    if (cancelForceDeleteTimer && m_forceDeleteTimer)
        m_forceDeleteTimer->stop();
}

void PaymentProcessingCubit::onPollingTick()
{
    if (isClosed())
        return;
    // Counted even while a read is out, so slow answers do not put off the status check.
    ++m_ticks;
    if (m_ticks >= kStatusCheckTick) {
        // Stopped so that no plain tick falls into the status check; tenthTick() starts the next
        // round.
        m_pollingTimer->stop();
        startFlow(this, tenthTick());
        return;
    }
    // One check at a time: an answer still out is waited for, not doubled.
    if (m_checkUnderWay)
        return;
    startFlow(this, onCheckForSettlementStatus(false));
}

QCoro::Task<> PaymentProcessingCubit::tenthTick()
{
    const auto alive = lifeGuard();
    // Wakes at each state change and looks again, in case the change was not the end of the check.
    while (m_checkUnderWay) {
        // The plain check still out is waited for before the status check.
        co_await qCoro(this, &CubitBase::stateChanged);
        if (!alive)
            co_return;
    }
    co_await onCheckForSettlementStatus(true);
    if (!alive)
        co_return;
    // A failed read leads here too, so a lost answer does not end the polling. Only a settlement
    // found finished does.
    if (!state().isSettlementFinished()
        && !state().settlementCompleteOrCancelledRefreshOrderState.isComplete())
        startStatusPolling();
}

// By hand: its state is a course of its own (the card payment's polling).
QCoro::Task<> PaymentProcessingCubit::onCheckForSettlementStatus(bool checkPaymentStatus)
{
    // Makes one read and acts on it: a failure is shown in pollingState with the settlement left
    // as it was, a finished settlement goes to its ending, and any other is published as read.
    const auto alive = lifeGuard();
    if (m_checkUnderWay)
        co_return;
    m_checkUnderWay = true;
    PaymentProcessingState checking = state();
    checking.pollingState = AsyncState<>::inProgress();
    checking.canForceDelete = false;
    emitState(checking);
    std::exception_ptr failure;
    std::optional<Settlement> read;
    try {
        read = co_await getSettlement(checkPaymentStatus);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    // Cleared before the next state is emitted. tenthTick() looks at it when the state changes and
    // could otherwise miss the last change and wait on.
    m_checkUnderWay = false;
    if (failure) {
        // Only a lost answer slows the pace; a failure that came as an answer leaves it as it is.
        if (isUnansweredFailure(failure))
            slowDownPolling();
        PaymentProcessingState failed = state();
        failed.pollingState = AsyncState<>::failed(exceptionMessage(failure));
        failed.canForceDelete = false;
        emitState(failed);
        co_return;
    }
    resumePollingPace();
    // Done apart from the check below, because a settlement that is no longer in progress need not
    // count as finished.
    if (read->state != SettlementStateENUM::inProgress)
        m_session.setSettlementInProgress(false);
    // When finished, the ending has already published its states, and the plain update below must
    // not follow them.
    const bool finished = co_await checkIfSettlementIsCompleteOrCancelled(*read);
    if (!alive || finished)
        co_return;
    PaymentProcessingState next = state();
    next.settlement = AsyncData<Settlement>::complete(*read);
    next.pollingState = AsyncState<>::complete();
    next.canForceDelete = false;
    emitState(next);
    if (m_cancelWhenAnswered && read->state == SettlementStateENUM::inProgress
        && !state().cancelSettlementState.isInProgress()) {
        // The held cancel is taken out before it is started, so the next poll cannot start it
        // again. It stays forced or unforced as it was when its answer was lost.
        const bool forced = *std::exchange(m_cancelWhenAnswered, std::nullopt);
        startFlow(this, onUserCanceledPayment(forced));
    }
}

// By hand: its state is a course of its own (the card payment's end).
QCoro::Task<bool> PaymentProcessingCubit::checkIfSettlementIsCompleteOrCancelled(
    Settlement settlement)
{
    // Runs the ending once the settlement is finished. True also comes back when the order's
    // reload failed or the cubit is gone, so callers check their own life guard before using
    // members.
    if (!isSettlementFinished(settlement))
        co_return false;
    const auto alive = lifeGuard();
    // Stopped before the reload is awaited, so that no tick reads a settlement that is over. A
    // cancel waiting for an answer is dropped too, as there is nothing left to cancel.
    cancelStatusPolling(true);
    m_cancelWhenAnswered.reset();
    m_session.setSettlementInProgress(false);
    PaymentProcessingState refreshing = state();
    refreshing.settlementCompleteOrCancelledRefreshOrderState = AsyncState<>::inProgress();
    refreshing.canForceDelete = false;
    emitState(refreshing);
    try {
        const Order order = co_await getOrder();
        if (!alive)
            co_return true;
        if (isReceiptPayment() && !state().isInvoicePayment) {
            co_await m_session.getOrderReceipt();
            if (!alive)
                co_return true;
        }
        PaymentProcessingState done = state();
        done.settlementCompleteOrCancelledRefreshOrderState = AsyncState<>::complete();
        done.settlement = AsyncData<Settlement>::complete(settlement);
        done.order = AsyncData<Order>::complete(order);
        // The end of the settlement also ends a cancel under way, whether or not the cancel
        // brought it about.
        done.cancelSettlementState = AsyncState<>::idle();
        done.canForceDelete = false;
        emitState(done);
    } catch (...) {
        const auto failure = std::current_exception();
        if (!alive)
            co_return true;
        PaymentProcessingState failed = state();
        // Only the refresh is marked failed: the outcome is known without the order, so the
        // settlement is still shown as finished.
        failed.settlementCompleteOrCancelledRefreshOrderState
            = AsyncState<>::failed(exceptionMessage(failure));
        failed.settlement = AsyncData<Settlement>::complete(settlement);
        failed.canForceDelete = false;
        emitState(failed);
    }
    // Comes after both a good and a failed reload, so the terminal is let go either way.
    if (settlement.paymentMethodCode() == PaymentMethodCodeENUM::payexCard)
        disconnectTerminal();
    co_return true;
}

void PaymentProcessingCubit::disconnectTerminal()
{
    if (!m_payex || !m_payex->hasPayEx())
        return;
    // Started and not waited for, since the outcome is already published and does not depend on
    // it.
    startFlow(this, m_payex->payEx().disconnect());
}

// Uses the same test as getSettlement(), so the delete goes to where the settlement was read.
// Members are not used after the await; the caller checks whether the cubit still lives.
QCoro::Task<> PaymentProcessingCubit::deleteSettlement(Settlement settlement, bool forceDelete)
{
    const auto &data = m_session.paymentData();
    if (data.orderReceipt() && !state().isInvoicePayment) {
        co_await m_receipts.deleteSettlementOnReceipt(data.orderReceipt()->orderReceiptUid,
            settlement.settlementUid, m_session.storeUid(), tenant(), forceDelete);
        co_return;
    }
    const Order order = state().isInvoicePayment ? heldOrder() : m_session.order();
    co_await m_orders.deleteOrderSettlement(
        order.orderUid, settlement.settlementUid, order.storeUid, tenant(), forceDelete);
}

// By hand: its state is a course of its own (the card payment's cancel).
QCoro::Task<> PaymentProcessingCubit::onUserCanceledPayment(bool forceDelete)
{
    // A finished settlement goes straight to its ending; a running one is read again, deleted, and
    // the order reloaded. A first press deletes unforced and leaves the timer to offer more, while
    // a second press or forceDelete forces it at once.
    const auto alive = lifeGuard();
    if (!state().settlement.data)
        co_return;
    const Settlement shown = *state().settlement.data;
    if (co_await checkIfSettlementIsCompleteOrCancelled(shown))
        co_return;
    // Looked at after the await and with no other await before the state turns to inProgress, so
    // two quick presses cannot both get through.
    if (!alive || state().cancelSettlementState.isInProgress())
        co_return;
    // The first press gives 1 and an unforced delete, the second gives 2 and a forced one.
    const int attempts = state().settlementCancelAttempts + 1;
    const bool forced = forceDelete || attempts > 1;
    PaymentProcessingState cancelling = state();
    cancelling.cancelSettlementState = AsyncState<>::inProgress();
    cancelling.settlementCancelAttempts = attempts;
    cancelling.canForceDelete = false;
    emitState(cancelling);
    try {
        // Judge the settlement on a fresh read, not on the last poll: one
        // finished meanwhile is followed to its outcome, never deleted.
        const Settlement current = co_await getSettlement(false);
        if (!alive)
            co_return;
        if (current.state != SettlementStateENUM::inProgress) {
            // Neither running nor finished: nothing is deleted, the settlement is shown as read
            // and the cancel goes back to idle.
            if (!co_await checkIfSettlementIsCompleteOrCancelled(current) && alive) {
                PaymentProcessingState kept = state();
                kept.settlement = AsyncData<Settlement>::complete(current);
                kept.cancelSettlementState = AsyncState<>::idle();
                kept.canForceDelete = false;
                emitState(kept);
            }
            co_return;
        }
        co_await deleteSettlement(current, forced);
        if (!alive)
            co_return;
        const Order order = co_await getOrder();
        if (!alive)
            co_return;
        OrderSettleStateENUM settle = order.settleState;
        bool running = order.hasSettlementsInProgress();
        // For a payment on a receipt, the receipt's settle state and running settlements replace
        // those of the order.
        if (isReceiptPayment() && !state().isInvoicePayment) {
            const ReceiptResponse receipt = co_await m_session.getOrderReceipt();
            if (!alive)
                co_return;
            settle = m_session.paymentData().settleState();
            running = receipt.hasSettlementsInProgress();
        }
        // Only reports; the flow goes on. It is skipped while a poll is out, as that read still
        // has its own answer to bring.
        if (forced && running && !state().pollingState.isInProgress()) {
            const QString subject = isReceiptPayment()
                ? QStringLiteral("Receipt with uid ")
                    + m_session.paymentData().orderReceipt()->orderReceiptUid
                : QStringLiteral("Order with uid ") + order.orderUid;
            ErrorReporter::instance().captureException(subject
                    + QStringLiteral(" has settlements in progress after force delete (and we "
                                     "are not polling)"),
                currentStackTrace());
        }
        if (settle != OrderSettleStateENUM::inProgress)
            m_session.setSettlementInProgress(false);
        PaymentProcessingState reloaded = state();
        reloaded.order = AsyncData<Order>::complete(order);
        reloaded.canForceDelete = false;
        emitState(reloaded);
        // A delay left from an earlier press must not make its offer in the middle of this
        // attempt.
        m_forceDeleteTimer->stop();
        if (forced) {
            // After a forced delete there is no stronger step to wait for, so the settlement is
            // read at once: finished, it takes the usual ending, otherwise it is shown as it
            // stands.
            const Settlement after = co_await getSettlement(false);
            if (!alive)
                co_return;
            if (co_await checkIfSettlementIsCompleteOrCancelled(after))
                co_return;
            if (!alive)
                co_return;
            PaymentProcessingState shownAfter = state();
            shownAfter.settlement = AsyncData<Settlement>::complete(after);
            shownAfter.canForceDelete = false;
            emitState(shownAfter);
        } else {
            // An unforced delete gets 4 s to show its effect. A poll that sees the settlement
            // finished stops this timer; otherwise the forced delete is offered.
            const QPointer<PaymentProcessingCubit> self(this);
            m_forceDeleteTimer->start(kForceDeleteDelayMs, true, [self] {
                if (self)
                    self->onForceDeleteTimeout();
            });
        }
    } catch (...) {
        const auto failure = std::current_exception();
        if (!alive)
            co_return;
        if (isUnansweredFailure(failure)) {
            // Without an answer nothing is known of the settlement: it may
            // run on, or be gone. It is kept and followed, and the cancel is
            // made again (not counted as a second press) once the backend
            // answers and shows it still running.
            m_cancelWhenAnswered = forced;
            PaymentProcessingState kept = state();
            kept.cancelSettlementState = AsyncState<>::failed(t().paymentCancelNoContact());
            // Takes the press back: a first press without an answer returns the count from 1 to 0,
            // so the next press is again unforced.
            kept.settlementCancelAttempts = attempts - 1;
            kept.canForceDelete = false;
            emitState(kept);
            m_forceDeleteTimer->stop();
            // The cancel is made again from a poll's answer, so polling has to run. If it already
            // does, it is left alone and keeps its tick count.
            if (!m_pollingTimer->isActive())
                startStatusPolling();
            co_return;
        }
        PaymentProcessingState failed = state();
        failed.cancelSettlementState = AsyncState<>::failed(exceptionMessage(failure));
        failed.canForceDelete = false;
        emitState(failed);
        // Only an unforced attempt is followed by another, so a forced one that fails ends here.
        // The cancel state must already read failed, since a cancel in progress would turn the new
        // call away.
        if (!forced) {
            // The refusal may mean it completed meanwhile: the forced
            // attempt reads first and deletes only what still runs.
            startFlow(this, onUserCanceledPayment(true));
        }
    }
}

// Offers the forced delete if the settlement still runs when the delay is over. Going back to idle
// lets the next press through, and as the first press is still counted, that one is forced.
void PaymentProcessingCubit::onForceDeleteTimeout()
{
    if (isClosed() || !state().isSettlementInProgress())
        return;
    PaymentProcessingState ask = state();
    ask.canForceDelete = true;
    ask.cancelSettlementState = AsyncState<>::idle();
    emitState(ask);
}
