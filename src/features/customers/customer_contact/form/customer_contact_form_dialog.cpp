/*
 * Collects the details of one contact person, saves them as a new or changed contact, and hands
 * the result to whoever awaits the dialog. Field callbacks write each edit into the cubit's state.
 * Submitting first runs the dialog's checks, then lets the cubit send the create or update request
 * from that state. The dialog listens to the cubit for the outcome: it switches the loading
 * overlay, shows banners and, after a success, runs the follow-up that may open the activation
 * dialog before closing with the contact.
 */
#include "features/customers/customer_contact/form/customer_contact_form_dialog.h"

#include "data/repository/customer_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "data/support/validators/form_validator.h"
#include "features/customers/customer_contact/two_invoice_activation/two_invoice_extension_activation_dialog.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_phone_number_input_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/global_button.h"

#include <QPointer>
#include <QVBoxLayout>

// The values follow the order in which the form data declares its members. All five have the same
// type, so a swapped pair would still compile.
CustomerContactFormData CustomerContactFormData::fromCustomerContact(const CustomerContact &c)
{
    return { c.customerContactUid, c.firstname, c.lastname, c.email, c.mobile };
}

// A field that was never set is sent just like an emptied one, so the request cannot tell the two
// apart.
CustomerContactCreate CustomerContactFormData::toCustomerContactCreate() const
{
    return { firstname.value_or(QString()), lastname.value_or(QString()), email.value_or(QString()),
        mobile.value_or(QString()) };
}

// The contact's uid is not part of this body; onFormSubmitted passes it beside the update.
CustomerContactUpdate CustomerContactFormData::toCustomerContactUpdate() const
{
    return { firstname.value_or(QString()), lastname.value_or(QString()), email.value_or(QString()),
        mobile.value_or(QString()) };
}

// Decides only whether the checkbox is offered. A flag handed in as true stays in force without
// the checkbox.
bool CustomerContactFormState::showTwoInvoiceExtensionActivation() const
{
    return shared_device::info().tenantHasTwoInvoiceExtension()
        && customer.hasTwoInvoiceExtension();
}

// The repository is kept as a reference, so it has to outlive the cubit.
CustomerContactFormCubit::CustomerContactFormCubit(CustomerRepository &customers, Customer customer,
    CustomerContactFormData formData, bool sendActivation, QObject *parent)
    : Cubit({ std::move(customer), std::move(formData), sendActivation, {} }, parent)
    , m_customers(customers)
{
}

// All edits come through here. The empty last member resets the save, so an error or result from
// an earlier submit does not stay attached to changed data.
void CustomerContactFormCubit::edit(CustomerContactFormData data, bool flag)
{
    emitState({ state().customer, std::move(data), flag, {} });
}

// Works on a copy of the form data and replaces one field. The uid is carried along, so an edit
// never turns an update into a create.
void CustomerContactFormCubit::onFirstnameChanged(const QString &text)
{
    auto d = state().formData;
    d.firstname = text;
    edit(d, state().sendTwoInvoiceExtensionActivationLink);
}

void CustomerContactFormCubit::onLastnameChanged(const QString &text)
{
    auto d = state().formData;
    d.lastname = text;
    edit(d, state().sendTwoInvoiceExtensionActivationLink);
}

void CustomerContactFormCubit::onMobileChanged(const QString &text)
{
    auto d = state().formData;
    d.mobile = text;
    edit(d, state().sendTwoInvoiceExtensionActivationLink);
}

void CustomerContactFormCubit::onEmailChanged(const QString &text)
{
    auto d = state().formData;
    d.email = text;
    edit(d, state().sendTwoInvoiceExtensionActivationLink);
}

// Flips the stored flag instead of taking a value, so the checkbox and the state must start out
// equal.
void CustomerContactFormCubit::onToggleSendTwoInvoiceActivationLink()
{
    edit(state().formData, !state().sendTwoInvoiceExtensionActivationLink);
}

QCoro::Task<> CustomerContactFormCubit::onFormSubmitted()
{
    // The button and the submit key can both get here; a second submit during a running save is
    // dropped.
    if (state().newCustomerContact.isInProgress())
        co_return;
    // The form and the uids are copied now, so edits made during the request do not change what is
    // sent. The captures live in the closure, not in the coroutine frame, so the closure has to
    // outlive the request.
    auto save = [customers = &m_customers, tenant = UserManager::instance().user().tenantUid,
                    form = state().formData,
                    customerUid = state().customer.customerUid]() -> QCoro::Task<CustomerContact> {
        if (form.isNew())
            co_return co_await customers->createCustomerContact(
                form.toCustomerContactCreate(), customerUid, tenant);
        // The uid has a value here, because isNew() is true for a missing as well as an empty one.
        co_return co_await customers->updateCustomerContact(
            form.toCustomerContactUpdate(), *form.customerContactUid, customerUid, tenant);
    };
    // The save is tracked in newCustomerContact, the field the dialog's listener watches.
    co_await run(&CustomerContactFormState::newCustomerContact, std::move(save));
}

CustomerContactFormDialog::CustomerContactFormDialog(CustomerScreens screens, Customer customer,
    std::optional<CustomerContact> contact, bool sendActivation, QWidget *parent)
    : GlobalDialog({ .title = contact ? t().editContact() : t().createContact() }, parent)
    , m_screens(screens)
{
    setObjectName(QStringLiteral("customerContactFormDialog"));
    setAccessibleName(contact ? t().editContact() : t().createContact());
    const auto form = contact ? CustomerContactFormData::fromCustomerContact(*contact)
                              : CustomerContactFormData {};
    // Made before the fields, since their callbacks capture it, and from the same form data that
    // fills them, so both start out equal.
    m_cubit = new CustomerContactFormCubit(
        *screens.customers, std::move(customer), form, sendActivation, this);
    auto *cubit = m_cubit;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // An empty optional means valid. A text of blanks only, such as "  ", is trimmed to nothing
    // and counts as missing.
    const auto required = [](const QString &text) -> ValidationResult {
        if (text.trimmed().isEmpty())
            return t().fieldIsRequired();
        return std::nullopt;
    };
    auto *first = new GlobalTextFieldWidget({ .autofocus = true,
        .initialValue = form.firstname.value_or(QString()),
        .labelText = t().firstname(),
        .onChanged = [cubit](const QString &text) { cubit->onFirstnameChanged(text); },
        .validator = required,
        .isRequired = true,
        .moveFocusOnArrowDown = true });
    first->setObjectName(QStringLiteral("contactFirstname"));
    first->setAccessibleName(t().firstname());
    auto *last = new GlobalTextFieldWidget({ .initialValue = form.lastname.value_or(QString()),
        .labelText = t().lastname(),
        .onChanged = [cubit](const QString &text) { cubit->onLastnameChanged(text); },
        .validator = required,
        .isRequired = true,
        .moveFocusOnArrowUp = true,
        .moveFocusOnArrowDown = true });
    last->setObjectName(QStringLiteral("contactLastname"));
    last->setAccessibleName(t().lastname());
    auto *phone
        = new GlobalPhoneNumberInputWidget({ .initialValue = form.mobile.value_or(QString()),
            .countryCode = shared_device::info().tenant.countryCode,
            .onChanged =
                [cubit](const QString &text) {
                    // Every edit resets the save, so a report of the number already stored is
                    // dropped. A missing number compares as an empty text.
                    if (text != cubit->state().formData.mobile.value_or(QString()))
                        cubit->onMobileChanged(text);
                },
            .labelText = t().mobile() });
    phone->setObjectName(QStringLiteral("contactMobile"));
    auto *email = new GlobalTextFieldWidget({ .initialValue = form.email.value_or(QString()),
        .labelText = t().emailAddress(),
        .onChanged = [cubit](const QString &text) { cubit->onEmailChanged(text); },
        .validator = [cubit](const QString &text) -> ValidationResult {
            if (cubit->state().sendTwoInvoiceExtensionActivationLink && text.trimmed().isEmpty())
                return t().fieldIsRequired();
            // Whatever the flag says, a text that is not empty has to look like an e-mail address.
            if (!text.isEmpty() && !Validator::isEmail(text))
                return t().invalidEmailAddress();
            return std::nullopt;
        },
        .moveFocusOnArrowUp = true });
    email->setObjectName(QStringLiteral("contactEmail"));
    email->setAccessibleName(t().emailAddress());
    column->addWidget(first);
    column->addWidget(last);
    column->addWidget(phone);
    column->addWidget(email);
    if (m_cubit->state().showTwoInvoiceExtensionActivation()) {
        // The callback ignores the new value and toggles the cubit's flag. The two agree because
        // both start from sendActivation.
        auto *activation = new GlobalCheckboxWidget(
            { .label = t().contactAddressFormActivateTwoInvoiceCheckbox(),
                .value = sendActivation,
                .onChanged = [cubit](bool) { cubit->onToggleSendTwoInvoiceActivationLink(); } });
        activation->setObjectName(QStringLiteral("contactActivateTwoInvoice"));
        activation->setAccessibleName(t().contactAddressFormActivateTwoInvoiceCheckbox());
        column->addWidget(activation);
    }
    // One check for each field, in the order of the form; submit() runs them all.
    m_checks << [first] { return !first->errorText(); }
             << [last] { return !last->errorText(); }
             // The field's own validator never sees an empty text, so the
             // activation's need of an e-mail is checked here.
             <<
        [email, cubit] {
            const bool missing = cubit->state().sendTwoInvoiceExtensionActivationLink
                && email->text().trimmed().isEmpty();
            // Set on every submit and not only when the address is missing, so a required message
            // from an earlier try goes once the address is filled in or the flag is off.
            email->setErrorText(
                missing ? std::optional<QString>(t().fieldIsRequired()) : std::nullopt);
            return !missing && !email->errorText();
        }
             << [phone, cubit] {
                    // With the flag on, a form without a mobile number is not sent. The number is
                    // read from the cubit's state, which the field's callback keeps current.
                    if (cubit->state().sendTwoInvoiceExtensionActivationLink
                        && cubit->state().formData.mobile.value_or(QString()).isEmpty())
                        return false;
                    return !phone->errorText();
                };
    auto *submitButton
        = new GlobalButtonPrimary({ .label = form.isNew() ? t().create() : t().update(),
                                      .shortcutLabel = ShortcutsHelper::defined().submit.label(),
                                      .fixedWidth = 280 },
            [this] { submit(); });
    submitButton->setObjectName(QStringLiteral("contactSubmit"));
    column->addWidget(submitButton, 0, Qt::AlignRight);
    setContent(new GlobalFormShortcuts(body, { .onSubmit = [this] { submit(); } }));
    connect(m_cubit, &CubitBase::stateChanged, this, [this] {
        const auto &now = m_cubit->state().newCustomerContact;
        const auto &before = m_cubit->previousState().newCustomerContact;
        // Typing also changes the state. Only a change of the save itself counts, otherwise each
        // keystroke would touch the overlay.
        if (now == before)
            return;
        auto &overlay = GlobalLoadingOverlayWidget::of(this);
        now.isInProgress() ? overlay.show() : overlay.hide();
        if (now.isError())
            GlobalBanner::showErrorBanner(now.error.value_or(t().somethingWentWrong()));
        // The follow-up gets the saved contact and the flag by value, as it may wait on another
        // dialog.
        if (now.isComplete() && now.data)
            startFlow(
                this, afterSave(*now.data, m_cubit->state().sendTwoInvoiceExtensionActivationLink));
    });
}

CustomerContactFormDialog::~CustomerContactFormDialog()
{
    // As a child the cubit would be deleted only in the QObject destructor, after the dialog's own
    // members are gone. Closing it here ends its work earlier.
    m_cubit->close();
}

void CustomerContactFormDialog::submit()
{
    bool valid = true;
    // check() stands before valid on purpose: the other way round, && would skip the remaining
    // checks after the first failure. With first name and e-mail both missing, the e-mail check
    // still runs and sets its message.
    for (const auto &check : m_checks)
        valid = check() && valid;
    if (!valid)
        return;
    startFlow(m_cubit, m_cubit->onFormSubmitted());
}

QCoro::Task<> CustomerContactFormDialog::afterSave(CustomerContact saved, bool activate)
{
    // The dialog can be destroyed while the activation is awaited, and this pointer then turns
    // null.
    const QPointer<CustomerContactFormDialog> self(this);
    // Nothing here writes the new uid back into the form data, so the state still tells a created
    // contact from an updated one.
    GlobalBanner::showSuccessBanner(m_cubit->state().isNewCustomerContact()
            ? t().contactWasCreated(saved.displayName)
            : t().contactWasUpdated(saved.displayName));
    if (activate) {
        const auto activated = co_await TwoInvoiceExtensionActivationDialog::open(
            this, m_screens, saved, m_cubit->state().customer.customerUid);
        // Has to come before any further use of a member, since the wait above may have outlived
        // the dialog.
        if (!self)
            co_return;
        // A failed or abandoned activation still hands back the saved contact.
        if (activated) {
            // The activated contact was read after the activation, so it is newer than the saved
            // one and carries the extension.
            closeWith(*activated);
            co_return;
        }
    }
    closeWith(saved);
}

QCoro::Task<std::optional<CustomerContact>> CustomerContactFormDialog::open(QWidget *context,
    CustomerScreens screens, Customer customer, std::optional<CustomerContact> customerContact,
    bool sendTwoInvoiceExtensionActivationInitial)
{
    auto *dialog = new CustomerContactFormDialog(std::move(screens), std::move(customer),
        std::move(customerContact), sendTwoInvoiceExtensionActivationInitial, context);
    co_return co_await awaitResult<CustomerContact>(dialog);
}
