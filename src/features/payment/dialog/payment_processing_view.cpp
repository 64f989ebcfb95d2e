/*
 * Shows one settlement being paid, from connecting to the terminal until it completes, is
 * cancelled or fails. The view creates its own cubit and listens to it, and each state change goes
 * through react, which tells the dialog's flow about endings and raises banners, and then usually
 * on to render, which swaps the panel under the contact banner. Buttons and keys call back into
 * the cubit or the flow, and the result returns as another state. Work that waits runs as
 * coroutines, which check after waiting that the view still exists. The members remember what was
 * last shown, so repeated states neither rebuild the panel nor replay messages.
 */
#include "features/payment/dialog/payment_processing_view.h"

#include "data/repository/payment_session_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/payment/dialog/payment_status_message_widget.h"
#include "features/payment/flow/payment_flow_cubit.h"
#include "features/payment/processing/payment_processing_cubit.h"
#include "features/till/open_till_dialog.h"
#include "features/till/till_context.h"
#include "features/till/till_cubit.h"
#include "foundation/clock.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/dividers.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/status/backend_contact_banner.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Serves twice: as the wait before the submit key can cancel a newly shown settlement, and as the
// gap between two cancels by that key.
constexpr int kCancelKeyPauseMs = 1000;

// Plain text format matters because names and messages come from data: a text such as "<b>x</b>"
// is shown as written and not read as markup. The label has no parent until the caller adds it to
// a layout.
QLabel *processingViewLabel(const QString &text, const QString &objectName, TextStyleRole role)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextStyle(label, role);
    return label;
}

// The equal stretches above and below keep the child in the middle at its own size. The box is
// returned without a parent, and showPanel's layout adopts it.
QWidget *centred(QWidget *child)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->addStretch();
    column->addWidget(child, 0, Qt::AlignCenter);
    column->addStretch();
    return box;
}

// The settlement's name and, at the right, its amount.
QWidget *detailsRow(const Settlement &settlement)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("paymentProcessingDetails"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(20);
    // The stretch of 1 gives the name all the spare width, which pushes the amount to the right
    // edge; a long name wraps instead of squeezing it out.
    line->addWidget(processingViewLabel(settlement.settlementName,
                        QStringLiteral("paymentProcessingName"), TextStyleRole::titleMedium),
        1);
    auto *amount = new QVBoxLayout;
    auto *caption = processingViewLabel(
        t().amount(), QStringLiteral("paymentProcessingAmountLabel"), TextStyleRole::bodySmall);
    caption->setAlignment(Qt::AlignRight);
    amount->addWidget(caption);
    auto *value = processingViewLabel(Price::fromInt(settlement.amount).displayable(),
        QStringLiteral("paymentProcessingAmount"), TextStyleRole::titleMedium);
    value->setStyleSheet(
        QStringLiteral("color: %1; font-weight: 600;").arg(FixedColors::darkGreen.name()));
    value->setAlignment(Qt::AlignRight);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    amount->addWidget(value);
    line->addLayout(amount);
    return row;
}

// The messages from `firstNew` on are new to the cashier and appear; those
// before were on show already and stay as they were.
QWidget *messagesList(
    const Settlement &settlement, const QList<PaymentMessage> &messages, qsizetype firstNew)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    column->addWidget(detailsRow(settlement));
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    // With three messages and firstNew 2, only the third is created as new. A firstNew equal to
    // the size makes none of them new.
    for (qsizetype i = 0; i < messages.size(); ++i)
        rows->addWidget(new PaymentStatusMessageWidget(messages[i].message, i >= firstNew));
    rows->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Without this the scroll area could take the keyboard focus, which the Cancel button asks for
    // when the panel is built.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);
    return box;
}

// The view and the cubit may both go while the question is open, so they are held as guarded
// pointers, taken by value to live in the coroutine, and tested after the wait. A dialog closed
// without an answer counts as no, and the payment carries on.
QCoro::Task<> askForce(QPointer<PaymentProcessingView> view, QPointer<PaymentProcessingCubit> cubit)
{
    const auto sure = co_await GlobalConfirmDialog::open(
        view, GlobalConfirmDialogType::force, forceCancelQuestionOptions());
    if (view && cubit && sure.value_or(false))
        co_await cubit->onUserCanceledPayment(true);
}

} // namespace

GlobalConfirmDialogOptions forceCancelQuestionOptions()
{
    return { .title = t().paymentForceCancelDialogTitle(),
        .bodyText = t().paymentDialogConfirmCancelDialogText() };
}

// Statuses with no text of their own fall back on the enum's name, so a newly added status still
// shows something, though untranslated, until it gets a case here.
QString settlementStatusMessage(SettlementStatusENUM status)
{
    switch (status) {
    case SettlementStatusENUM::cancelledByMerchant:
        return t().settlementStatusWasCancelledByMerchant();
    case SettlementStatusENUM::cancelledByUser:
        return t().settlementStatusWasCancelledByCustomer();
    case SettlementStatusENUM::cancelledForce:
        return t().settlementStatusWasCancelledbyForce();
    case SettlementStatusENUM::deleted:
        return t().settlementStatusWasDeleted();
    case SettlementStatusENUM::denied:
        return t().settlementStatusWasDenied();
    case SettlementStatusENUM::rejected:
        return t().settlementStatusWasRejected();
    case SettlementStatusENUM::failed:
        return t().paymentDialogPaymentFailedText();
    default:
        return enumName(status);
    }
}

PaymentProcessingView::PaymentProcessingView(
    PaymentDialog &dialog, PaymentFlowProcessPaymentState step, QWidget *parent)
    : QWidget(parent)
    , m_dialog(&dialog)
{
    setObjectName(QStringLiteral("paymentProcessingView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    // Above the panels, which come and go below it.
    column->addWidget(new BackendContactBanner(this));
    // The orders and receipts repositories are dereferenced here, so both must be set before the
    // page is created; payex and timers are passed on as they are.
    const PaymentDialogRepositories &r = dialog.repositories();
    m_cubit = std::make_unique<PaymentProcessingCubit>(dialog.session(), *r.orders, *r.receipts,
        r.payex,
        PaymentProcessingArgs { .paymentMethod = step.paymentMethod,
            .inputArgs = step.inputArgs,
            .existingSettlement = step.settlement },
        r.timers);
    m_cubit->listen(
        this, [this](const PaymentProcessingState &previous, const PaymentProcessingState &now) {
            react(previous, now);
        });
    // Draws the state the cubit starts with, so that the page has a panel before any change is
    // reported.
    render(m_cubit->state());
}

PaymentProcessingView::~PaymentProcessingView()
{
    // Its timers stop with it, before the session it reads goes.
    m_cubit.reset();
}

// Most checks compare the previous state with the new one, so a condition that stays true over
// several states acts once, when it begins. The order matters: completion and an order that is no
// longer open hand control to the flow and return, while the other cases go on to render.
void PaymentProcessingView::react(
    const PaymentProcessingState &previous, const PaymentProcessingState &now)
{
    // Null once the dialog or its flow is gone; the steps that report to the flow are then
    // skipped, and the page still draws itself.
    PaymentFlowCubit *flow = m_dialog ? m_dialog->flow() : nullptr;
    if (now.canForceDelete && !previous.canForceDelete)
        startFlow(this,
            askForce(QPointer<PaymentProcessingView>(this),
                QPointer<PaymentProcessingCubit>(m_cubit.get())));
    if (now.cancelSettlementState.isError() && !previous.cancelSettlementState.isError())
        GlobalBanner::showErrorBanner(
            now.cancelSettlementState.error.value_or(t().somethingWentWrong()));
    // Tests the present state and not a change, so the flag is what keeps completion from being
    // reported again when later states still read complete.
    if (flow && !m_completedSent && now.settlement.isComplete() && now.settlement.data
        && now.settlement.data->state == SettlementStateENUM::complete) {
        m_completedSent = true;
        if (now.isInvoicePayment)
            startFlow(flow, flow->onResetOrExitPaymentFlow(true));
        else
            startFlow(flow, flow->onSettlementCompleted(*now.settlement.data));
        // The panel on show stays as it is, since the flow now decides what comes next.
        return;
    }
    // There is no return here, so render still runs and offers the retry panel. An invoice payment
    // also leaves through the flow, with false where a completed one passes true.
    if (now.settlement.isError() && !previous.settlement.isError()) {
        GlobalBanner::showErrorBanner(now.settlement.error.value_or(t().somethingWentWrong()));
        if (flow && now.isInvoicePayment)
            startFlow(flow, flow->onResetOrExitPaymentFlow(false));
    }
    if (flow && now.orderIsNotOpen && !previous.orderIsNotOpen) {
        GlobalBanner::showErrorBanner(t().paymentDialogOrderIsNotOpenBanner());
        startFlow(flow, flow->onSettlementCanceled());
        return;
    }
    render(now);
}

// Used by the Go back buttons. Invoice payments pass false to the flow's cancel handler, while the
// others leave its default argument.
void PaymentProcessingView::returnToMethods()
{
    if (!m_dialog || !m_dialog->flow())
        return;
    PaymentFlowCubit *flow = m_dialog->flow();
    if (m_cubit->state().isInvoicePayment)
        startFlow(flow, flow->onSettlementCanceled(false));
    else
        startFlow(flow, flow->onSettlementCanceled());
}

QCoro::Task<> PaymentProcessingView::retryOnceTheTillIsOpen()
{
    // The backend refused the settlement for its till: the same settlement
    // again would be refused again. What the till is now decides: open (by
    // another device), the payment goes; closed, the till's opening comes
    // first, and the payment goes once the till is open. A later press
    // takes over from an earlier one still reading or asking, so that one
    // payment at most is tried again.
    const quint64 mine = ++m_tillRetries;
    // The coroutine is a member and uses this after waiting, so the guarded pointer must be made
    // before the first wait and tested before any member is read again.
    const QPointer<PaymentProcessingView> self(this);
    const QPointer<TillCubit> till(appTillCubit());
    if (!till)
        co_return;
    co_await till->onFetchTill();
    // The first press gets number 1; if a second press raises the counter to 2 while the first is
    // still reading the till, the first finds 1 != 2 and ends here. The view is tested first
    // because the counter belongs to it.
    if (!self || !till || mine != m_tillRetries)
        co_return;
    bool open = till->state().heldStatus() == TillStatusENUM::open;
    // Asks only when the fetched till isn't open. Closing the dialog without a result counts as
    // not open, so nothing is retried and the till panel stays.
    if (!open)
        open = (co_await OpenTillDialog::open(m_dialog, till)).value_or(false);
    // Checked again because the dialog may have been open for long: the view may be gone, or a
    // later press may have taken over.
    if (self && open && mine == m_tillRetries)
        startFlow(m_cubit.get(), m_cubit->onRetryInit());
}

// Returns the index of the first message not yet shown, by comparing the texts with the last list
// from the start. After A, B, the list A, B, C gives 2, while A, X, C gives 1, as everything after
// the first difference counts as new. It also replaces the remembered list, so a second call with
// the same messages returns their count and nothing would appear as new.
qsizetype PaymentProcessingView::newMessagesFrom(
    const QString &settlementUid, const QList<PaymentMessage> &messages)
{
    // Another settlement starts from an empty memory, so its messages are new even where their
    // texts match the earlier ones.
    if (settlementUid != m_messagesOf) {
        m_messagesOf = settlementUid;
        m_messagesShown.clear();
    }
    qsizetype seen = 0;
    while (seen < messages.size() && seen < m_messagesShown.size()
        && messages[seen].message == m_messagesShown[seen])
        ++seen;
    m_messagesShown.clear();
    for (const PaymentMessage &message : messages)
        m_messagesShown << message.message;
    return seen;
}

// The old panel is deleted later and not at once, because the change may have been started by one
// of its own buttons, whose handler could still be running. The layout makes the new panel a child
// of the view.
void PaymentProcessingView::showPanel(QWidget *panel)
{
    if (m_panel)
        m_panel->deleteLater();
    m_panel = panel;
    layout()->addWidget(panel);
}

// The branches go by precedence: terminal connection, order refresh, settlement error, settlement
// not there yet, and last the settlement itself. Each builds a key from what it shows and returns
// early if that is already on screen. Anything newly shown in a panel must therefore also go into
// its key, or a change to it won't be drawn.
void PaymentProcessingView::render(const PaymentProcessingState &state)
{
    // The button handlers below keep this plain pointer. The cubit is made in the constructor and
    // let go in the destructor, never replaced in between, so don't swap it while a panel is up.
    PaymentProcessingCubit *cubit = m_cubit.get();
    // What the page shows, so that a state that changes nothing seen keeps
    // the widgets (and the focus) as they are.
    QString key;
    QWidget *panel = nullptr;
    const auto retry = [cubit] { startFlow(cubit, cubit->onRetryInit()); };
    if (state.payexConnectionState.isError()) {
        // Running and cancelling are part of the key because they choose the second button and its
        // working state, even when the error text is the same.
        key = QStringLiteral("terminal|") + state.payexConnectionState.error.value_or(QString())
            + (state.isSettlementInProgress() ? QStringLiteral("|running") : QString())
            + (state.cancelSettlementState.isInProgress() ? QStringLiteral("|cancelling")
                                                          : QString());
        if (key == m_shownKey)
            return;
        QList<GlobalErrorActionItem> actions { { .label = t().retry(), .onPressed = retry } };
        // While a settlement is running, the cashier can't simply go back and leave it behind: the
        // button cancels it, with the same true that askForce passes. Going back is offered when
        // none is running.
        if (state.isSettlementInProgress())
            actions << GlobalErrorActionItem { .label = t().cancel(),
                .onPressed = [cubit] { startFlow(cubit, cubit->onUserCanceledPayment(true)); },
                .working = state.cancelSettlementState.isInProgress() };
        else
            actions << GlobalErrorActionItem { .label = t().goBack(),
                .onPressed = [this] { returnToMethods(); } };
        panel = new GlobalErrorWidget(t().payexErrorMessageConnectionFailed(),
            state.payexConnectionState.error, actions, true);
        panel->setObjectName(QStringLiteral("paymentTerminalError"));
    } else if (!state.payexConnectionState.isComplete()) {
        key = QStringLiteral("connecting");
        if (key == m_shownKey)
            return;
        panel = centred(new GlobalWorkingIndicatorWidget());
        panel->setObjectName(QStringLiteral("paymentConnecting"));
    } else if (state.settlementCompleteOrCancelledRefreshOrderState.isError()) {
        key = QStringLiteral("orderFailed|")
            + state.settlementCompleteOrCancelledRefreshOrderState.error.value_or(QString());
        if (key == m_shownKey)
            return;
        // Retry here checks the settlement's status again through onCheckForSettlementStatus, and
        // doesn't use the shared retry, which calls onRetryInit.
        panel = new GlobalErrorWidget(t().paymentUnableToGetOrder(),
            state.settlementCompleteOrCancelledRefreshOrderState.error.value_or(
                t().somethingWentWrong()),
            { { .label = t().retry(),
                .onPressed = [cubit] { startFlow(cubit, cubit->onCheckForSettlementStatus()); } } },
            true);
        panel->setObjectName(QStringLiteral("paymentUnableToGetOrder"));
    } else if (state.settlement.isError() && m_cubit->refusedForTheTill()) {
        // Refused because the till is closed: what the cashier can do about
        // it is open the till, so that comes first, and the payment goes
        // once it is open.
        key = QStringLiteral("tillClosed");
        // The key carries no error text, so a second refusal for the till keeps this panel. This
        // branch must stay ahead of the general error below, which would also match.
        if (key == m_shownKey)
            return;
        panel = new GlobalErrorWidget(t().paymentRefusedTillClosedTitle(),
            t().paymentRefusedTillClosedText(),
            { { .label = t().openTill(),
                  .onPressed = [this] { startFlow(this, retryOnceTheTillIsOpen()); } },
                { .label = t().goBack(), .onPressed = [this] { returnToMethods(); } } },
            true);
        panel->setObjectName(QStringLiteral("paymentTillClosed"));
    } else if (state.settlement.isError()) {
        key = QStringLiteral("failed|") + state.settlement.error.value_or(QString());
        if (key == m_shownKey)
            return;
        panel = new GlobalErrorWidget(t().paymentDialogPaymentFailedText(), state.settlement.error,
            { { .label = t().retry(), .onPressed = retry },
                { .label = t().goBack(), .onPressed = [this] { returnToMethods(); } } },
            true);
        panel->setObjectName(QStringLiteral("paymentFailed"));
    } else if (!state.settlement.isComplete() || !state.settlement.data) {
        // Also covers a settlement that reads complete but carries no data, so the last branch can
        // dereference it.
        key = QStringLiteral("creating");
        if (key == m_shownKey)
            return;
        panel = centred(new GlobalWorkingIndicatorWidget());
        panel->setObjectName(QStringLiteral("paymentCreating"));
    } else {
        const Settlement &settlement = *state.settlement.data;
        const QList<PaymentMessage> messages = state.paymentDisplayMessages();
        // A completed settlement isn't counted as finished here: if it is drawn at all, it takes
        // the in-progress layout, without the Cancel button, and never the cancelled panel.
        const bool finished
            = state.isSettlementFinished() && settlement.state != SettlementStateENUM::complete;
        QStringList texts;
        for (const PaymentMessage &message : messages)
            texts << message.message;
        // The separator keeps message boundaries visible in the key: "ab", "c" and "a", "bc" would
        // otherwise join to the same text.
        key = QStringLiteral("settlement|%1|%2|%3|%4|%5")
                  .arg(settlement.settlementUid, enumName(settlement.state),
                      enumName(settlement.status), texts.join(u'\x1f'))
                  .arg(state.cancelSettlementState.isInProgress());
        if (key == m_shownKey)
            return;
        const QList<PaymentMessage> &listed = finished ? settlement.displayMessages : messages;
        // Must come after the key check, because the call updates the remembered messages and
        // should do so only when they are really drawn.
        const qsizetype firstNew = newMessagesFrom(settlement.settlementUid, listed);
        auto *box = new QWidget;
        auto *column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        if (finished) {
            // Finished without completing: terminated, or cancelled while
            // its state still reads in progress.
            if (!settlement.displayMessages.isEmpty())
                column->addWidget(messagesList(settlement, listed, firstNew), 1);
            else
                column->addWidget(detailsRow(settlement));
            auto *cancelled = new GlobalErrorWidget(t().paymentDialogPaymentWasCancelledText(),
                settlementStatusMessage(settlement.status),
                { { .label = t().goBack(), .onPressed = [this] { returnToMethods(); } } }, true);
            cancelled->setObjectName(QStringLiteral("paymentCancelled"));
            column->addWidget(cancelled, 1);
            box->setObjectName(QStringLiteral("paymentCancelledPanel"));
        } else {
            // For this code the customer pays through a link, so the panel says where it was sent,
            // and takes precedence over the message list.
            if (settlement.settlementCode == SettlementCodeENUM::dintero) {
                auto *link = new QWidget;
                auto *rows = new QVBoxLayout(link);
                rows->addStretch();
                rows->addWidget(processingViewLabel(
                    t().paymentDialogSettlementInProgressWaitingForPaymentConfirmationFromCustomerText(),
                    QStringLiteral("paymentLinkWaiting"), TextStyleRole::titleMedium));
                const auto mobile = settlement.getMobilePaymentParameter();
                const auto email = settlement.getEmailPaymentParameter();
                // Mobile wins over email in both labels: with both present, the text says mobile
                // and the address is the mobile one. With neither, the email text stands above an
                // empty address.
                rows->addWidget(processingViewLabel(mobile
                        ? t().paymentDialogSettlementInProgressPaymentLinkSentToCustomerMobileText()
                        : t().paymentDialogSettlementInProgressPaymentLinkSentToCustomerEmailText(),
                    QStringLiteral("paymentLinkSent"), TextStyleRole::bodyLarge));
                rows->addWidget(processingViewLabel(mobile.value_or(email.value_or(QString())),
                    QStringLiteral("paymentLinkAddress"), TextStyleRole::bodyLarge));
                rows->addWidget(new GlobalWorkingIndicatorWidget(), 0, Qt::AlignCenter);
                rows->addStretch();
                link->setObjectName(QStringLiteral("paymentLinkView"));
                column->addWidget(link, 1);
            } else if (!messages.isEmpty()) {
                column->addWidget(messagesList(settlement, listed, firstNew), 1);
            } else {
                column->addWidget(detailsRow(settlement));
                column->addStretch();
                column->addWidget(new GlobalWorkingIndicatorWidget(), 0, Qt::AlignCenter);
                auto *text = processingViewLabel(t().completingPaymentText(),
                    QStringLiteral("paymentCompletingText"), TextStyleRole::bodyLarge);
                text->setAlignment(Qt::AlignCenter);
                column->addWidget(text);
                column->addStretch();
            }
            // Cancel and its key exist only while the settlement is in progress.
            if (settlement.state == SettlementStateENUM::inProgress) {
                column->addWidget(new GlobalHDividerWidget());
                auto *cancel = GlobalButtonPrimary::submit(
                    [cubit] { startFlow(cubit, cubit->onUserCanceledPayment()); },
                    { .label = t().cancel(),
                        .autofocus = true,
                        .working = state.cancelSettlementState.isInProgress(),
                        .fixedWidth = 240 });
                cancel->setObjectName(QStringLiteral("paymentProcessingCancel"));
                column->addWidget(cancel, 0, Qt::AlignHCenter);
                column->addSpacing(24);
                // The pause is set once per settlement and not per panel. Each new message
                // rebuilds this panel, and restarting the pause every time would keep putting off
                // the cancel key.
                if (m_cancelKeySettlement != settlement.settlementUid) {
                    m_cancelKeySettlement = settlement.settlementUid;
                    m_cancelKeyFrom = Clock::currentDateTime().addMSecs(kCancelKeyPauseMs);
                }
                // The handler is attached to the box, so it goes with the panel and the next one
                // gets its own.
                addKeyHandler(box,
                    shortcutsHandler(ShortcutsHelper::createBindings({
                        ShortcutsHelper::defined().submit.bind([this, cubit] {
                            // If the settlement is first shown at 0 ms, a press at 400 is ignored,
                            // one at 1200 cancels, and the next counts from 2200. A key press
                            // carried over from the step before thus doesn't cancel at once. The
                            // button's own callback has no such pause.
                            const QDateTime now = Clock::currentDateTime();
                            if (now < m_cancelKeyFrom)
                                return;
                            m_cancelKeyFrom = now.addMSecs(kCancelKeyPauseMs);
                            startFlow(cubit, cubit->onUserCanceledPayment());
                        }),
                    })));
            }
            box->setObjectName(QStringLiteral("paymentInProgress"));
        }
        panel = box;
    }
    // Reached only when a new panel was built, so the key and the panel on screen change together.
    m_shownKey = key;
    showPanel(panel);
}
