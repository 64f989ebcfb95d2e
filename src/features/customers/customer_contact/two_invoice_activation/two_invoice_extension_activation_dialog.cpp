/*
 * Starts the Two invoice activation for a contact and waits until the contact carries the
 * extension. The cubit sends the request as soon as it is built, then reads the contact again and
 * again with a pause after each answer. A time bound ends the polling and offers a manual retry,
 * while a failed read ends the wait for good. The dialog turns these states into banners and
 * closes with the activated contact on success. A separate entry function first makes sure that
 * the contact has an e-mail address and a mobile number.
 */
#include "features/customers/customer_contact/two_invoice_activation/two_invoice_extension_activation_dialog.h"

#include "data/repository/customer_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/timing/delayed_action.h"
#include "features/customers/customer_contact/form/customer_contact_form_dialog.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QLabel>
#include <QVBoxLayout>

// The request starts in the body, after both timers exist, because the course that follows uses
// them.
TwoInvoiceExtensionActivationCubit::TwoInvoiceExtensionActivationCubit(
    CustomerRepository &customers, QString customerUid, CustomerContact contact,
    TwoInvoiceActivationTiming timing, QObject *parent)
    : Cubit({}, parent)
    , m_customers(customers)
    , m_customerUid(std::move(customerUid))
    , m_contact(std::move(contact))
    , m_timing(timing)
    , m_pause(DelayedAction::create(this, QStringLiteral("activationPause")))
    , m_bound(DelayedAction::create(this, QStringLiteral("activationBound")))
{
    startFlow(this, onInit());
}

// By hand: its state is a course of its own (the activation polls afterwards).
QCoro::Task<> TwoInvoiceExtensionActivationCubit::onInit()
{
    const auto alive = lifeGuard();
    // Emitted during construction, before the dialog has connected its listener. The dialog needs
    // no signal for it, as its indicator is always in the layout.
    emitState({ AsyncData<CustomerContact>::inProgress(), false, false });
    try {
        co_await m_customers.createCustomerContactExtension({ shared_device::store().storeUid },
            m_contact.customerContactUid, m_customerUid, shared_device::tenantUid());
    } catch (...) {
        // The repository call may end after the cubit is gone, so the guard is asked before the
        // state is read. No polling starts after a failed request.
        if (alive)
            emitState(
                { AsyncData<CustomerContact>::failed(exceptionMessage(std::current_exception())),
                    state().pollingError, false });
        co_return;
    }
    if (!alive)
        co_return;
    // The bound starts only now, so the time the request took does not count against the wait.
    startBound();
    scheduleRead();
}

// The bound is looked at after each answer, so a read under way when it
// passes still ends in its own result.
void TwoInvoiceExtensionActivationCubit::startBound()
{
    // Reset for the retry, which comes through here again. The timer only sets the flag and
    // interrupts nothing.
    m_boundPassed = false;
    m_bound->start(m_timing.boundMs, [this] { m_boundPassed = true; });
}

void TwoInvoiceExtensionActivationCubit::scheduleRead()
{
    // An answer can still come in after closing; this keeps it from starting another pause.
    if (isClosed())
        return;
    // The wait can run past the bound. With a pause of 2000 ms, a bound of 5000 ms and instant
    // answers, reads happen at 2000, 4000 and 6000, and the timeout shows after the third.
    if (m_boundPassed) {
        auto next = state();
        next.timedOut = true;
        emitState(next);
        return;
    }
    m_pause->start(m_timing.pauseMs, [this] { startFlow(this, read()); });
}

QCoro::Task<> TwoInvoiceExtensionActivationCubit::read()
{
    // Keeps two reads from overlapping, which would also start two chains of pauses.
    if (m_reading)
        co_return;
    const auto alive = lifeGuard();
    m_reading = true;
    try {
        const CustomerContact answer = co_await m_customers.getCustomerContact(
            m_contact.customerContactUid, m_customerUid, shared_device::tenantUid());
        if (!alive)
            co_return;
        // Cleared before any state goes out or a new read is planned, so that neither is blocked
        // by a read that has already ended.
        m_reading = false;
        // Only an answer with the extension ends the wait as a success; any other one falls
        // through to the next pause.
        if (answer.hasExtension()) {
            emitState(
                { AsyncData<CustomerContact>::complete(answer), state().pollingError, false });
            co_return;
        }
    } catch (...) {
        if (!alive)
            co_return;
        m_reading = false;
        // One failed read stops the polling, as no further read is scheduled. The activation state
        // is kept as it was, so this shows as a polling error and not as a failed request.
        auto next = state();
        next.pollingError = true;
        emitState(next);
        co_return;
    }
    // The next read a pause after this answer.
    scheduleRead();
}

void TwoInvoiceExtensionActivationCubit::onCheckAgain()
{
    // Counts only after a timeout. Before that the polling is still running by itself.
    if (!state().timedOut || m_reading)
        return;
    auto next = state();
    next.timedOut = false;
    emitState(next);
    // The retry gets a full new bound and reads at once, without a pause first. The activation
    // request is not sent again.
    startBound();
    startFlow(this, read());
}

// Stops both timers but not a read under way; that one meets the checks after its own wait.
void TwoInvoiceExtensionActivationCubit::onClose()
{
    m_pause->stop();
    m_bound->stop();
}

TwoInvoiceExtensionActivationDialog::TwoInvoiceExtensionActivationDialog(CustomerScreens screens,
    CustomerContact contact, QString customerUid, TwoInvoiceActivationTiming timing,
    QWidget *parent)
    : GlobalDialog(
        { .title = t().twoInvoiceActivateOnContactStatusDialogTitle(), .width = 360 }, parent)
{
    setObjectName(QStringLiteral("twoInvoiceActivationDialog"));
    setAccessibleName(t().twoInvoiceActivateOnContactStatusDialogTitle());
    // Copied first, because the contact is moved into the cubit below and the number is still
    // needed for the label.
    const QString mobile = contact.mobile;
    m_cubit = new TwoInvoiceExtensionActivationCubit(
        *screens.customers, std::move(customerUid), std::move(contact), timing, this);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // Adds one centred line and returns its label, so the caller can name it. Plain text keeps Qt
    // from reading markup in the contact's number.
    const auto line = [column](const QString &text, TextStyleRole role) {
        auto *label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        setTextStyle(label, role);
        column->addWidget(label);
        return label;
    };
    line(t().twoInvoiceActivateOnContactStatusDialogSmsSent(), TextStyleRole::bodyMedium);
    line(mobile, TextStyleRole::titleMedium)->setObjectName(QStringLiteral("activationMobile"));
    line(t().twoInvoiceActivateOnContactStatusDialogWaitingForConfirmation(),
        TextStyleRole::bodyMedium);
    column->addWidget(new GlobalWorkingIndicatorWidget(48), 0, Qt::AlignHCenter);
    // Shown once the wait's bound passed: the message and a check again.
    m_timedOut = new QWidget;
    auto *timedOut = new QVBoxLayout(m_timedOut);
    timedOut->setContentsMargins(0, 0, 0, 0);
    auto *message = new QLabel(t().customerConsentDialogTimeoutText());
    message->setObjectName(QStringLiteral("activationTimedOut"));
    message->setAlignment(Qt::AlignCenter);
    setTextStyle(message, TextStyleRole::bodyMedium);
    timedOut->addWidget(message);
    auto *again = new GlobalButtonPrimary({ .label = t().retry(), .expandWidth = true },
        [cubit = m_cubit] { cubit->onCheckAgain(); });
    again->setObjectName(QStringLiteral("activationCheckAgain"));
    timedOut->addWidget(again);
    m_timedOut->hide();
    column->addWidget(m_timedOut);
    auto *close = new GlobalButtonSecondary(
        { .label = t().close(), .expandWidth = true }, [this] { closeWithoutResult(); });
    close->setObjectName(QStringLiteral("activationClose"));
    column->addWidget(close);
    setContent(body);
    connect(m_cubit, &CubitBase::stateChanged, this, &TwoInvoiceExtensionActivationDialog::react);
}

TwoInvoiceExtensionActivationDialog::~TwoInvoiceExtensionActivationDialog()
{
    m_cubit->close();
}

// Runs on every state. The timeout part follows the flag, so a retry hides it again.
void TwoInvoiceExtensionActivationDialog::react()
{
    const auto &s = m_cubit->state();
    const auto &before = m_cubit->previousState();
    m_timedOut->setVisible(s.timedOut);
    // Checked first and left with a return, as the dialog is closing and needs no other message.
    if (s.activationState.isComplete() && s.activationState.data) {
        GlobalBanner::showSuccessBanner(t().twoInvoiceActivateOnContactSuccessBanner());
        closeWith(*s.activationState.data);
        return;
    }
    // Compared with the previous state so the banner shows once. The dialog stays open after a
    // failed request, unlike after a polling error.
    if (s.activationState.isError() && !before.activationState.isError())
        GlobalBanner::showErrorBanner(s.activationState.error.value_or(QString()).isEmpty()
                ? t().somethingWentWrong()
                : *s.activationState.error);
    if (s.pollingError && !before.pollingError) {
        GlobalBanner::showErrorBanner(t().twoInvoiceActivateOnContactPollErrorBanner());
        closeWithoutResult();
    }
}

QCoro::Task<std::optional<CustomerContact>> TwoInvoiceExtensionActivationDialog::open(
    QWidget *context, CustomerScreens screens, CustomerContact contact, QString customerUid,
    TwoInvoiceActivationTiming timing)
{
    auto *dialog = new TwoInvoiceExtensionActivationDialog(
        std::move(screens), std::move(contact), std::move(customerUid), timing, context);
    co_return co_await awaitResult<CustomerContact>(dialog);
}

QCoro::Task<std::optional<CustomerContact>> onAddTwoInvoiceToContact(
    QWidget *context, CustomerScreens screens, CustomerContact contact, Customer customer)
{
    // The caller's widget may be destroyed while the confirm dialog is open.
    const QPointer<QWidget> owner(context);
    // Both are needed. A contact with an e-mail address but an empty mobile number goes on to the
    // question below. The moves happen only in this returning branch, so the values are still
    // intact further down.
    if (!contact.email.isEmpty() && !contact.mobile.isEmpty())
        co_return co_await TwoInvoiceExtensionActivationDialog::open(
            context, std::move(screens), std::move(contact), customer.customerUid);
    const auto add = co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::add,
        { .bodyText = t().customerInfoDialogContactsContactInfoRequiredToActivate() });
    // Anything but a clear yes counts as a no, including a dialog closed without an answer.
    if (!owner || add != true)
        co_return std::nullopt;
    // Opened with the activation flag on, so the form insists on both details and starts the
    // activation itself after saving.
    co_return co_await CustomerContactFormDialog::open(
        owner, std::move(screens), std::move(customer), std::move(contact), true);
}
