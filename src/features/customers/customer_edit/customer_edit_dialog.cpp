/*
 * Opens the dialogs that save customers and joins them to the cubit that does the saving. The form
 * dialog turns its arguments into starting form data, gives it to a cubit and a form widget, and
 * closes with the customer the form reports; its open() then passes that customer to the open
 * sale. The formless dialog submits as soon as it is constructed and draws whatever state the
 * cubit emits. A new customer's form that closes without the user asking for it is put in a
 * process-wide map, from which the next such form of that user takes it.
 */
#include "features/customers/customer_edit/customer_edit_dialog.h"

#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "features/customers/customer_edit/customer_edit_cubit.h"
#include "features/customers/customer_edit/customer_form_widget.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/scroll_areas.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHash>
#include <QPointer>
#include <QVBoxLayout>

namespace {

CustomerEditRepositories repositoriesOf(const CustomerScreens &s)
{
    // All five pointers must be set: they are dereferenced here, and the cubit then works through
    // the references.
    return { *s.customers, *s.consents, *s.notifications, *s.templates, *s.accounting };
}

bool mayEditCreditTerms(const CustomerScreens &s)
{
    // A check that was not supplied counts as no. Testing it first also keeps an empty callable
    // from being called.
    return s.isTenantAdmin && s.isTenantAdmin();
}

// Runs before the dialog's base class is constructed, so it works from the form data alone and
// must not need any member of the dialog.
GlobalDialogArgs editFrame(const CustomerFormData &form, std::function<void()> onClose)
{
    GlobalDialogArgs args;
    args.title = CustomerEditDialog::titleFor(form);
    args.width = 650;
    args.contentPadding = { 20, 20, 20, 20 };
    args.onClose = std::move(onClose);
    return args;
}

// A new customer's form that went away with its session, by user: held in
// memory only, and offered to that user alone.
struct KeptForm {
    CustomerFormData form;
    QList<PendingConsentChange> consents;
    // A create under way when the session ended, or one whose answer was
    // lost: the next save looks for its customer before it sends.
    QList<UnansweredCustomerCreate> unansweredCreates;
};

// Created at first use and alive until the process ends, so it outlasts each dialog and session.
// It has no lock: use it from the GUI thread only.
QHash<QString, KeptForm> &keptForms()
{
    static QHash<QString, KeptForm> kept;
    return kept;
}

// Tenant "t1" and user "u1" give "t1/u1", so the same username at two tenants has two entries.
// With nobody signed in the key is empty, which callers take as "keep nothing".
QString signedInUserKey()
{
    const VivoDudu &user = UserManager::instance().user();
    if (user.username.isEmpty())
        return {};
    return user.tenantUid + u'/' + user.username;
}

// A prefill does not matter here: a form opened from search text is still new. One opened from a
// customer or an order address is neither kept nor restored.
bool isNewForm(const CustomerEditDialogArgs &args)
{
    return !args.customer && !args.address;
}

} // namespace

QString CustomerEditDialog::titleFor(const CustomerFormData &form)
{
    // Tested first, so an external customer gets this title whatever isNew() says.
    if (form.isExternal)
        return t().createAndAddExternalCustomer();
    return form.isNew() ? t().createCustomer() : t().editCustomer();
}

// The first source present wins: customer, then order address, then prefill. With none of them an
// empty prefill is used, which still brings the tenant's country, default group and welcome
// choices.
CustomerFormData CustomerEditDialog::formDataFor(const CustomerEditDialogArgs &args)
{
    if (args.customer) {
        CustomerFormData form = CustomerFormData::fromCustomer(*args.customer);
        if (args.customerType)
            form.customerType = *args.customerType;
        return form;
    }
    if (args.address)
        return CustomerFormData::fromOrderAddress(*args.address);
    return CustomerFormData::fromPrefill({ args.prefill.value_or(QString()) });
}

CustomerEditDialog::CustomerEditDialog(
    CustomerScreens screens, CustomerEditDialogArgs args, QWidget *parent)
    : GlobalDialog(editFrame(formDataFor(args),
                       [this] {
                           // Set before closing, because the finished handler below reads it to
                           // tell the user's own close from any other.
                           m_closedByUser = true;
                           closeWithoutResult();
                       }),
        parent)
{
    setObjectName(QStringLiteral("customerEditDialog"));
    // For other forms the key stays empty, and that alone switches off both restoring here and
    // keeping in the finished handler.
    if (isNewForm(args))
        m_userKey = signedInUserKey();
    std::optional<KeptForm> kept;
    // take() removes the entry, so only one form gets it. If this form is closed by something
    // other than the user too, the finished handler stores it again.
    if (!m_userKey.isEmpty() && keptForms().contains(m_userKey))
        kept = keptForms().take(m_userKey);
    m_cubit = new CustomerEditCubit(repositoriesOf(screens), formDataFor(args),
        { .accountingConfig = args.accountingConfig,
            .parentCustomerName = args.parentCustomerName,
            .submitButtonText = args.submitButtonText,
            .mayEditCreditTerms = mayEditCreditTerms(screens),
            .keptFormData = kept ? std::optional(kept->form) : std::nullopt,
            .keptConsentChanges = kept ? kept->consents : QList<PendingConsentChange> {},
            .keptUnansweredCreates
            = kept ? kept->unansweredCreates : QList<UnansweredCustomerCreate> {} },
        this);
    m_form = new CustomerFormWidget(*m_cubit, screens,
        { .onSaved = [this](const Customer &saved) { closeWith(saved); },
            .onClosedWithoutSave =
                [this] {
                    m_closedByUser = true;
                    closeWithoutResult();
                } });
    // Closed by anything but the user (the session ended and took its
    // dialogs): what was typed waits for the same user's next new customer.
    connect(this, &QDialog::finished, this, [this](int result) {
        // An unanswered create is reason enough to keep a form without changes, since the next
        // save has to look for that customer. A form whose customer was already created is not
        // kept: restored as a new form, it would no longer know that customer.
        const CustomerEditState &now = m_cubit->state();
        const QList<UnansweredCustomerCreate> unanswered = m_cubit->unansweredCreates();
        if (m_userKey.isEmpty() || result == Accepted || m_closedByUser || now.createdCustomer
            || (!now.hasChanges() && unanswered.isEmpty()))
            return;
        // Replaces an entry already there for this user, so of several forms closed together the
        // last one to finish is kept.
        keptForms().insert(m_userKey, { now.formData, now.pendingConsentChanges, unanswered });
    });
    if (kept)
        GlobalBanner::showInfoBanner(t().customerKeptFromEndedSession());
    // A company's form is taller than a window of 800: it scrolls there,
    // where its fields and consent boxes were squeezed into each other.
    setContent(new GlobalSingleChildScrollViewWidget(m_form, { .fitContent = true }));
}

CustomerEditDialog::~CustomerEditDialog()
{
    // The cubit is a child object, deleted only in the base class destructor. It is closed before
    // that, while the dialog's own members still exist.
    m_cubit->close();
}

QCoro::Task<std::optional<Customer>> CustomerEditDialog::open(
    QWidget *context, CustomerScreens screens, CustomerEditDialogArgs args)
{
    // The calling widget can be destroyed while the dialog is open. The pointer is then null, and
    // afterCustomerSaved returns without asking anything.
    QPointer<QWidget> caller(context);
    auto *dialog = new CustomerEditDialog(screens, std::move(args), context);
    const std::optional<Customer> saved = co_await awaitResult<Customer>(dialog);
    if (!saved)
        co_return std::nullopt;
    // Awaited, so the caller gets the customer only after the order-address question has been
    // closed.
    co_await afterCustomerSaved(caller, screens, *saved);
    co_return saved;
}

QCoro::Task<> afterCustomerSaved(QWidget *context, CustomerScreens screens, Customer saved)
{
    SaleCubit *sale = screens.sale;
    if (!sale || !context)
        co_return;
    const Order *order = sale->state().openOrder();
    // The empty test keeps an order without a customer from matching a saved record whose uid is
    // empty as well.
    if (!order || order->customerUid.isEmpty() || order->customerUid != saved.customerUid)
        co_return;
    // Started but not awaited: the question opens without waiting for the sale to finish taking
    // the record.
    startFlow(sale, sale->onCustomerUpdated(saved));
    co_await UpdateOrderAddressOnOpenOrderDialog::open(context, *sale, saved);
}

UpdateOrderAddressOnOpenOrderDialog::UpdateOrderAddressOnOpenOrderDialog(
    SaleCubit &sale, Customer customer, QWidget *parent)
    : GlobalConfirmDialog(
        GlobalConfirmDialogType::yesNo,
        { .bodyText = t().updatedCustomerDetailsOfCustomerOnActiveOpenOrderConfirmDialogText() },
        [this] { startFlow(this, onYes()); }, [this] { closeWithoutResult(); }, true, parent)
    , m_sale(sale)
    , m_customer(std::move(customer))
{
    setObjectName(QStringLiteral("updateOrderAddressDialog"));
    setAccessibleName(t().updatedCustomerDetailsOfCustomerOnActiveOpenOrderConfirmDialogText());
}

// The answer is not returned: a Yes is carried out by the dialog itself before it closes.
QCoro::Task<> UpdateOrderAddressOnOpenOrderDialog::open(
    QWidget *context, SaleCubit &sale, Customer customer)
{
    auto *dialog = new UpdateOrderAddressOnOpenOrderDialog(sale, std::move(customer), context);
    co_await GlobalDialog::showAndWait(dialog);
}

QCoro::Task<> UpdateOrderAddressOnOpenOrderDialog::onYes()
{
    // A second Yes during the update is dropped, so one question never has two address updates
    // under way.
    if (m_running)
        co_return;
    QPointer<UpdateOrderAddressOnOpenOrderDialog> self(this);
    const AddressFormData address = AddressFormData::fromCustomer(m_customer);
    const Order *order = m_sale.state().openOrder();
    // The order has that address already: the sale would report nothing.
    if (order && address.isEqualTo(AddressFormData::fromOrderAddress(order->customerAddress))) {
        GlobalBanner::showInfoBanner(t().orderAlreadyHasCustomerAddress());
        closeWithoutResult();
        co_return;
    }
    m_running = true;
    // Only what this update emits counts: an earlier update's completion or
    // error left in the sale's state is not this question's answer.
    auto outcome = std::make_shared<AsyncState<>>();
    // Shared with the slot below. An old error still in the state is skipped while started is
    // false; the first in-progress state sets it, and the complete or error state after that
    // becomes the outcome.
    auto started = std::make_shared<bool>(false);
    SaleCubit *sale = &m_sale;
    const auto watch = connect(sale, &CubitBase::stateChanged, this, [sale, outcome, started] {
        const AsyncState<> &now = sale->state().orderAddressesUpdateState;
        if (now.isInProgress())
            *started = true;
        else if (*started && (now.isComplete() || now.isError()))
            *outcome = now;
    });
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    overlay.show();
    co_await sale->onOrderAddressesChanged(address, std::nullopt);
    // The dialog may have been destroyed during the update. The watch ended with it, as the dialog
    // is its context object, and m_running must not be touched.
    if (!self)
        co_return;
    overlay.hide();
    disconnect(watch);
    m_running = false;
    // After an error the dialog stays open, and with m_running reset the user can press Yes again.
    if (outcome->isError()) {
        GlobalBanner::showErrorBanner(outcome->error.value_or(QString()));
        co_return;
    }
    closeWithoutResult();
}

CustomerUpdateDialog::CustomerUpdateDialog(
    CustomerScreens screens, AddressFormData address, Customer customer, QWidget *parent)
    : GlobalDialog(
        [] {
            GlobalDialogArgs args;
            // Named as it is read out: an empty title left a bare strip.
            args.title = t().updatingCustomer();
            args.width = 300;
            args.height = 200;
            args.heightIsLeast = true;
            return args;
        }(),
        parent)
{
    setObjectName(QStringLiteral("customerUpdateDialog"));
    setAccessibleName(t().updatingCustomer());
    // This form data holds just the edited address, the type and the two uids. Customer groups,
    // credit limit, payment terms and internal note stay at their defaults.
    m_cubit = new CustomerEditCubit(repositoriesOf(screens),
        CustomerFormData::fromAddressFormData(
            customer.customerParentUid, customer.customerType, customer.customerUid, address),
        { .mayEditCreditTerms = mayEditCreditTerms(screens) }, this);
    // Connected before the submit starts, so no state it emits is missed. The direct render() call
    // puts the working indicator up without waiting for an emission.
    connect(m_cubit, &CubitBase::stateChanged, this, &CustomerUpdateDialog::render);
    render();
    startFlow(m_cubit, m_cubit->onFormSubmitted(false));
}

CustomerUpdateDialog::~CustomerUpdateDialog()
{
    m_cubit->close();
}

void CustomerUpdateDialog::render()
{
    const auto &saved = m_cubit->state().newCustomer;
    if (saved.isComplete() && saved.data) {
        GlobalBanner::showSuccessBanner(t().snackbarCustomerUpdated(saved.data->displayName));
        closeWith(*saved.data);
        return;
    }
    // Working until the save's own answer: loads finishing meanwhile do not
    // count as one. A failure stays shown until a retry starts, also when a
    // load that finishes later puts the one-shot save state back to idle.
    if (saved.isError())
        m_failure = saved.error.value_or(QString());
    else if (m_cubit->state().isSaving)
        m_failure.reset();
    // 1 is working, 2 is failed, and the initial -1 makes the first call build a widget. A failed
    // save and its retry go 1, 2, 1; emissions that leave the status as it was return below
    // without rebuilding. A second failure's text therefore shows only because the retry passed
    // through 1.
    const int status = m_failure ? 2 : 1;
    if (status == m_shownStatus)
        return;
    m_shownStatus = status;
    QWidget *next = nullptr;
    if (m_failure) {
        // The button holds a guarded pointer to the cubit, so a click after the cubit is gone does
        // nothing.
        next = GlobalErrorWidget::retry(
            [cubit = QPointer<CustomerEditCubit>(m_cubit)] {
                if (cubit)
                    startFlow(cubit, cubit->onFormSubmitted(false));
            },
            t().somethingWentWrong(), { .subtitle = *m_failure });
        next->setObjectName(QStringLiteral("customerUpdateError"));
    } else {
        next = new GlobalWorkingIndicatorWidget(50);
    }
    // Deleted later, not at once: a retry click can lead here while the old widget's button is
    // still handling that click.
    if (m_shown) {
        m_shown->hide();
        m_shown->deleteLater();
    }
    setContent(next);
    m_shown = next;
}

QCoro::Task<std::optional<Customer>> CustomerUpdateDialog::open(
    QWidget *context, CustomerScreens screens, AddressFormData address, Customer customer)
{
    auto *dialog = new CustomerUpdateDialog(
        std::move(screens), std::move(address), std::move(customer), context);
    co_return co_await awaitResult<Customer>(dialog);
}
