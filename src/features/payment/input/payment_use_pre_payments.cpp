/*
 * Pays the open pre-payment of an order with a single settlement and takes care that a lost answer
 * does not lead to a second one. A press runs onSubmitted(), which hands a snapshot of the session
 * to settleOrRefuse() and through it to settle(); the result lands in submitState, and the view
 * turns that into overlay, banner and next page. The uids known before an unanswered request are
 * kept between presses, which is how a later press recognises the settlement that request made.
 * Every course may outlive the view, so holder and session are checked after each wait.
 */
#include "features/payment/input/payment_use_pre_payments.h"

#include "data/repository/handle_exception.h"
#include "data/repository/order_repository.h"
#include "data/repository/payment_session_repository.h"
#include "data/repository/receipt_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/payment/flow/payment_flow_cubit.h"
#include "features/payment/session/order_payment_cubit.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include <stdexcept>

namespace {

QList<QString> uidsOf(const QList<Settlement> &settlements)
{
    QList<QString> out;
    for (const Settlement &each : settlements)
        out << each.settlementUid;
    return out;
}

// All three tests must hold. With A and B known before, a new pre-payment C of 5000 is found for
// an amount of 5000, but not if C is 4000 or was paid by another method.
std::optional<Settlement> newPrePaymentSince(
    const QList<QString> &before, const QList<Settlement> &now, qint64 amount)
{
    for (const Settlement &each : now) {
        if (!before.contains(each.settlementUid)
            && each.paymentMethodCode() == PaymentMethodCodeENUM::prePayment
            && each.amount == amount)
            return each;
    }
    return std::nullopt;
}

} // namespace

PaymentUsePrePaymentsCubit::PaymentUsePrePaymentsCubit(PaymentSessionRepository &session,
    OrderRepository &orders, ReceiptRepository &receipts, QObject *parent)
    : Cubit(PaymentUsePrePaymentsState {}, parent)
    , m_session(session)
    , m_orders(orders)
    , m_receipts(receipts)
{
}

// An open receipt takes precedence over the order, as in settle(). The guarded pointer is passed
// by value, so the coroutine keeps its own copy while it waits.
QCoro::Task<QList<Settlement>> PaymentUsePrePaymentsCubit::currentSettlements(
    QPointer<PaymentSessionRepository> session)
{
    if (!session)
        throw std::runtime_error("the payment session is gone");
    if (session->orderReceipt()) {
        const ReceiptResponse receipt = co_await session->getOrderReceipt();
        co_return receipt.settlements;
    }
    const Order order = co_await session->getOrder();
    co_return order.settlements;
}

QCoro::Task<Settlement> PaymentUsePrePaymentsCubit::settle(Settling with)
{
    // The holder and the session may be gone after any request: what they
    // hold is read before the first, and a course whose holder or session
    // went ends with an empty settlement, which is no settlement made.
    const auto gone = [&with] { return !with.alive || !with.session; };
    const OrderPaymentMethodListResponse methods
        = co_await with.orders->getAvailablePaymentMethodsForOrder(
            with.order.orderUid, with.order.storeUid, with.tenant);
    if (gone())
        co_return Settlement {};
    // The entry found supplies both identifiers used below: the settlement code for a receipt and
    // the store's payment method uid for an order.
    const auto method = std::find_if(
        methods.items.cbegin(), methods.items.cend(), [](const OrderPaymentMethod &each) {
            return each.paymentCode == PaymentMethodCodeENUM::prePayment;
        });
    // Without a message the banner shows the generic text.
    if (method == methods.items.cend())
        throw OperationRefused(QString());
    const auto receipt = with.session->orderReceipt();
    // With a receipt, the payment is capped by what the receipt still lacks: 10000 of pre-payment
    // left and 7500 open on the receipt give 7500. The order is the one read at the press, so the
    // amount stays the same through the whole course.
    qint64 amount = with.order.settlementTotals.remainingPrePayment;
    if (receipt)
        amount = std::min(amount, receipt->settlementTotals.remaining);

    // Read first: a settlement made by a request whose answer was lost is
    // taken over instead of a second one.
    const QList<Settlement> current = co_await currentSettlements(with.session);
    if (gone())
        co_return Settlement {};
    // Set only while an earlier request is unresolved; it then holds the uids that existed before
    // that request. The reference stays valid across the waits because this coroutine shares
    // ownership of the list.
    std::optional<QList<QString>> &unanswered = *with.unansweredBefore;
    if (unanswered) {
        // Say the first press knew only A and its answer was lost. If the list now reads A and B,
        // and B matches, B is that payment and is returned without a new request.
        if (auto late = newPrePaymentSince(*unanswered, current, amount)) {
            unanswered.reset();
            co_return *late;
        }
    }
    const QList<QString> before = uidsOf(current);
    // C++ allows no co_await inside a catch block, so the exception is kept here and handled after
    // it, where the list can be read again.
    std::exception_ptr failure;
    Settlement made;
    try {
        if (receipt) {
            SettlementCreate create;
            create.amount = amount;
            create.settlementCode = method->settlementCode;
            made = co_await with.receipts->createSettlementOnReceipt(
                create, receipt->orderReceiptUid, with.store, with.tenant);
        } else {
            OrderSettlementCreate create;
            create.amount = amount;
            create.storePaymentMethodUid = method->storePaymentMethodUid;
            made = co_await with.orders->createOrderSettlement(
                create, with.order.orderUid, with.store, with.tenant);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (gone())
        co_return Settlement {};
    if (failure) {
        // An older list is not overwritten. It reaches back before the first lost request, so a
        // settlement made by any of the requests since then still counts as new.
        if (isUnansweredFailure(failure) && !unanswered)
            unanswered = before;
        // This also runs when the present request was clearly refused but an earlier one is still
        // open. If nothing is found, the list stays set for the next press and the first failure
        // goes on to the caller.
        if (unanswered) {
            const QList<Settlement> after = co_await currentSettlements(with.session);
            if (gone())
                co_return Settlement {};
            if (auto found = newPrePaymentSince(*unanswered, after, amount)) {
                unanswered.reset();
                co_return *found;
            }
        }
        std::rethrow_exception(failure);
    }
    // The answer has arrived, so no request is open any more. A list left here would make a later
    // press take this settlement for a lost one.
    unanswered.reset();
    if (receipt)
        co_await with.session->getOrderReceipt();
    // Checked again because the session can go during the receipt request. The settlement exists
    // by then and is returned either way.
    if (with.session)
        co_await with.session->getOrder();
    co_return made;
}

QCoro::Task<Settlement> PaymentUsePrePaymentsCubit::settleOrRefuse(Settling with)
{
    // Copied before the move below, which leaves nothing dependable in the argument.
    const QPointer<PaymentSessionRepository> session = with.session;
    Settlement made;
    std::exception_ptr failure;
    try {
        made = co_await settle(std::move(with));
    } catch (...) {
        failure = std::current_exception();
    }
    // Nothing runs any more before the outcome shows: the dialog may be left.
    if (session && !session->isDisposed())
        session->setSettlementInProgress(false);
    // Thrown on only after the progress flag is cleared, so that success and failure both release
    // the dialog before the view hears of them.
    if (failure)
        std::rethrow_exception(failure);
    // A request can succeed and still yield a settlement in another state, for instance a failed
    // one. Throwing turns it into an error of submitState, so the view never has to tell these
    // apart.
    if (made.state != SettlementStateENUM::complete
        && made.state != SettlementStateENUM::inProgress)
        throw OperationRefused(t().somethingWentWrong());
    co_return made;
}

QCoro::Task<> PaymentUsePrePaymentsCubit::onSubmitted()
{
    // The button and the Enter key both lead here; a second press during a payment ends without a
    // request.
    if (state().submitState.isInProgress())
        co_return;
    const QPointer<PaymentSessionRepository> session(&m_session);
    // What the holder keeps for the next press; carried out of the
    // operation, which touches nothing of the holder.
    auto unansweredBefore = std::make_shared<std::optional<QList<QString>>>(m_unansweredBefore);
    // Everything the operation needs is copied into the closure now: order, tenant, store and
    // guarded pointers. It can then finish without reading this object, which may be gone by that
    // time.
    auto pay = [with = Settling { lifeGuard(), session, &m_orders, &m_receipts, m_session.order(),
                    shared_device::tenantUid(), shared_device::store().storeUid,
                    unansweredBefore }] { return settleOrRefuse(with); };
    const auto alive = lifeGuard();
    // Set before the operation starts and cleared in settleOrRefuse(), not here, because this
    // object may not live to do it.
    m_session.setSettlementInProgress(true);
    co_await run<AsyncData<Settlement>>(
        [](const PaymentUsePrePaymentsState &, AsyncData<Settlement> submit) {
            return PaymentUsePrePaymentsState { .submitState = std::move(submit) };
        },
        std::move(pay));
    // Copied back after failures too, which is the case that matters: the next press needs the
    // list to find a late settlement.
    if (alive)
        m_unansweredBefore = *unansweredBefore;
}

// ---- The page ----------------------------------------------------------------

PaymentUsePrePaymentsView::PaymentUsePrePaymentsView(PaymentDialog &dialog, QWidget *parent)
    : QWidget(parent)
    , m_dialog(&dialog)
{
    setObjectName(QStringLiteral("paymentUsePrePaymentsView"));
    const PaymentDialogRepositories &r = dialog.repositories();
    m_cubit
        = std::make_unique<PaymentUsePrePaymentsCubit>(dialog.session(), *r.orders, *r.receipts);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *body = new QWidget;
    auto *rows = new QVBoxLayout(body);
    rows->setContentsMargins(20, 20, 20, 20);
    rows->setSpacing(12);
    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("prePaymentTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    setTextStyle(m_title, TextStyleRole::titleMedium);
    rows->addWidget(m_title);
    auto *subtitle = new QLabel(t().paymentDialogPayWithPrePaymentSubtitle());
    subtitle->setTextFormat(Qt::PlainText);
    subtitle->setWordWrap(true);
    setTextStyle(subtitle, TextStyleRole::bodyMedium);
    rows->addWidget(subtitle);
    rows->addStretch();
    column->addWidget(body, 1);
    const QPointer<PaymentUsePrePaymentsCubit> cubit = m_cubit.get();
    auto *footer = new GlobalDialogFooterWidget({ .label = t().pay(),
        .onPressed =
            [cubit] {
                if (cubit)
                    startFlow(cubit.data(), cubit->onSubmitted());
            },
        .autofocus = true });
    m_pay = footer->primaryButton();
    m_pay->setObjectName(QStringLiteral("prePaymentPay"));
    dialog.footerFocus().attach(nullptr, m_pay);
    column->addWidget(footer);
    // The focus is asked for on the next turn of the event loop, once the page under construction
    // has had the chance to be placed in the dialog. With the button as context, Qt drops the call
    // if the button is deleted first.
    QTimer::singleShot(0, m_pay, [pay = m_pay] { pay->setFocus(Qt::OtherFocusReason); });
    // Pay shows the activator with Enter as its key: the step binds it.
    addKeyHandler(
        this, shortcutsHandler(GlobalFormShortcuts::bindings({ .onSubmit = [cubit, pay = m_pay] {
            // A disabled button refuses clicks, but this key binding does not pass through the
            // button, so it has to ask for itself.
            if (cubit && pay->isEnabled())
                startFlow(cubit.data(), cubit->onSubmitted());
        } })));
    // Auto-repeat is ignored so that holding Esc asks to leave once. The request goes to the
    // dialog, which also knows about a settlement in progress through the session.
    addKeyHandler(this, [this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.key() != Qt::Key_Escape
            || event.isAutoRepeat())
            return KeyResult::ignored;
        if (m_dialog)
            m_dialog->requestExit();
        return KeyResult::handled;
    });
    // The listener below reports changes only, so the first title is written here.
    renderTitle();
    dialog.payment().listen(
        this, [this](const OrderPaymentState &, const OrderPaymentState &) { renderTitle(); });
    m_cubit->listen(this,
        [this](const PaymentUsePrePaymentsState &previous, const PaymentUsePrePaymentsState &now) {
            onState(previous, now);
        });
}

// Once the cubit is closed, onState() can no longer be relied on to end the loading overlay. A
// page left during a payment therefore hides it itself.
PaymentUsePrePaymentsView::~PaymentUsePrePaymentsView()
{
    m_cubit->close();
    GlobalLoadingOverlayWidgetState &overlay = GlobalLoadingOverlayWidget::of(this);
    if (overlay.isShowing())
        overlay.hide();
}

void PaymentUsePrePaymentsView::renderTitle()
{
    // Without an order the label keeps the text it had.
    if (!m_dialog || !m_dialog->session().paymentData().order())
        return;
    const qint64 remaining
        = m_dialog->session().paymentData().order()->settlementTotals.remainingPrePayment;
    m_title->setText(
        t().paymentDialogPayWithPrePaymentTitle(Price::fromInt(remaining).displayable()));
}

void PaymentUsePrePaymentsView::onState(
    const PaymentUsePrePaymentsState &previous, const PaymentUsePrePaymentsState &now)
{
    const AsyncData<Settlement> &submit = now.submitState;
    // Only a change of status counts. A second failure is still announced, because the retry
    // passes through the in-progress state in between.
    if (previous.submitState.status == submit.status)
        return;
    m_pay->setEnabled(!submit.isInProgress());
    GlobalLoadingOverlayWidgetState &overlay = GlobalLoadingOverlayWidget::of(this);
    if (submit.isInProgress()) {
        overlay.show();
        return;
    }
    if (overlay.isShowing())
        overlay.hide();
    if (submit.isError()) {
        // A refusal thrown without a message, as when the order offers no pre-payment method,
        // arrives as empty text and gets the generic wording.
        const QString text = submit.error.value_or(QString());
        GlobalBanner::showErrorBanner(text.isEmpty() ? t().somethingWentWrong() : text);
        // Pay lost the focus while it was disabled: the retry is its key.
        m_pay->setFocus(Qt::OtherFocusReason);
        return;
    }
    // With the dialog or its flow gone there is no page to move to, so the result is not announced
    // either.
    if (!submit.isComplete() || !m_dialog || !m_dialog->flow())
        return;
    const Settlement settlement = *submit.data;
    // settleOrRefuse() lets through only complete and in-progress settlements, so what gets past
    // this branch is complete. The progress flag it cleared is set again here because the payment
    // is still running.
    if (settlement.state == SettlementStateENUM::inProgress) {
        // Not done yet: followed on the processing page like any running one.
        m_dialog->session().setSettlementInProgress(true);
        m_dialog->flow()->pushState(PaymentFlowProcessPaymentState { .settlement = settlement });
        return;
    }
    GlobalBanner::showSuccessBanner(t().paymentCompleted());
    startFlow(m_dialog->flow(), m_dialog->flow()->onPrePaymentSettlementCompleted(settlement));
}
