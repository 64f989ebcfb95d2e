/*
 * Lets the user pick one of a customer's contacts or create a new one, and returns the choice to
 * the awaiting caller. The cubit holds the list and the selection; the dropdown widget redraws
 * itself from that state, and the dialog enables its confirm button from it. Creating opens the
 * contact form, and a saved contact goes back to the cubit, which reloads the list and then
 * selects it. Confirming closes with the selection, dismissing closes without a result.
 */
#include "features/customers/customer_contact/select_customer_contact/select_customer_contact_dialog.h"

#include "data/repository/customer_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/customers/customer_contact/form/customer_contact_form_dialog.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/display/dividers.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// The base is initialised first, so customer.contacts is read before the customer is moved into
// the member. The list starts as complete, which lets the dropdown show at once.
SelectCustomerContactCubit::SelectCustomerContactCubit(
    CustomerRepository &customers, Customer customer, QObject *parent)
    : Cubit(
        { std::nullopt, AsyncData<QList<CustomerContact>>::complete(customer.contacts) }, parent)
    , m_customers(customers)
    , m_customer(std::move(customer))
{
}

// An empty contact clears the selection, which also disables the confirm button.
void SelectCustomerContactCubit::onCustomerContactSelected(std::optional<CustomerContact> contact)
{
    auto next = state();
    next.selectedCustomerContact = std::move(contact);
    emitState(std::move(next));
}

QCoro::Task<> SelectCustomerContactCubit::onRefreshCustomerContacts()
{
    // Copies the uid and a repository pointer, so the request does not reach back into the cubit.
    auto fetch = [repo = &m_customers,
                     uid = m_customer.customerUid]() -> QCoro::Task<QList<CustomerContact>> {
        const auto answer = co_await repo->listCustomerContacts(uid, shared_device::tenantUid());
        co_return answer.items;
    };
    co_await run(&SelectCustomerContactState::customerContacts, std::move(fetch));
}

QCoro::Task<> SelectCustomerContactCubit::onCustomerContactCreated(CustomerContact contact)
{
    // The picker may be closed while the list is being read; the guard tells whether the cubit may
    // still be touched.
    const auto alive = lifeGuard();
    co_await onRefreshCustomerContacts();
    if (!alive)
        co_return;
    // Selected after the reload, so that a fresh list already holds the contact when the dropdown
    // shows it. Confirming needs only the selection, so it works even while the list shows an
    // error.
    onCustomerContactSelected(std::move(contact));
}

SelectCustomerContactDropdownWidget::SelectCustomerContactDropdownWidget(
    SelectCustomerContactCubit *cubit, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("selectCustomerContactDropdown"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    // Drawn once by hand, because the cubit already has its first state and will not signal it
    // again.
    render();
    connect(m_cubit, &CubitBase::stateChanged, this, &SelectCustomerContactDropdownWidget::render);
}

void SelectCustomerContactDropdownWidget::render()
{
    const auto &s = m_cubit->state();
    // Equal states are skipped, as a rebuild replaces the whole widget. On the first call
    // m_rendered is empty and differs from any state.
    if (m_rendered == s)
        return;
    m_rendered = s;
    // Has to be asked before the old widget is hidden, since hiding it takes the focus away.
    const bool hadFocus = m_shown && m_shown->isAncestorOf(focusWidget());
    QWidget *next = nullptr;
    const auto &contacts = s.customerContacts;
    if (contacts.isComplete()) {
        auto *cubit = m_cubit;
        auto *dropdown = customerContactDropdown({ .contacts = *contacts.data,
            .value = s.selectedCustomerContact,
            .autofocus = true,
            .onChanged = [cubit](const std::optional<CustomerContact> &c) {
                cubit->onCustomerContactSelected(c);
            } });
        dropdown->setAccessibleName(t().selectCustomerContact());
        next = dropdown;
    } else if (contacts.isError()) {
        auto *cubit = m_cubit;
        next = GlobalErrorWidget::retry(
            [cubit] { startFlow(cubit, cubit->onRefreshCustomerContacts()); },
            t().customerContactDropdownErrorText(),
            { .subtitle = contacts.error.value_or(QString()) });
        next->setObjectName(QStringLiteral("customerContactsError"));
    } else {
        // Covers both a running read and one that has not started.
        next = new GlobalWorkingIndicatorWidget(32);
    }
    if (m_shown) {
        // A choice in the dropdown can lead here from the dropdown's own callback, so deleting it
        // directly would destroy a widget still in use. Hiding it takes it off the screen until
        // the event loop deletes it.
        m_shown->hide();
        m_shown->deleteLater();
    }
    m_layout->addWidget(next);
    m_shown = next;
    // Without this, keyboard users would lose their place after each choice, because the focused
    // widget was just replaced.
    if (hadFocus)
        next->setFocus(Qt::OtherFocusReason);
}

// The customer is copied into the member here, because the body moves the parameter on into the
// cubit. The member is needed later, when the contact form opens.
SelectCustomerContactDialog::SelectCustomerContactDialog(CustomerScreens screens,
    QString dismissLabel, Customer customer, bool createNewSendTwoInvoiceExtensionActivationInitial,
    QWidget *parent)
    : GlobalDialog(
        { .title = t().selectCustomerContact(), .closable = false, .barrierDismissible = false },
        parent)
    , m_screens(std::move(screens))
    , m_customer(customer)
    , m_activation(createNewSendTwoInvoiceExtensionActivationInitial)
{
    setObjectName(QStringLiteral("selectCustomerContactDialog"));
    setAccessibleName(t().selectCustomerContact());
    // Takes the repository from m_screens, as the parameter has already been moved from.
    m_cubit = new SelectCustomerContactCubit(*m_screens.customers, std::move(customer), this);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(new SelectCustomerContactDropdownWidget(m_cubit), 1);
    auto *createButton = new GlobalButtonSecondary(
        { .label = t().create(), .icon = KitIcon::add }, [this] { startFlow(this, create()); });
    createButton->setObjectName(QStringLiteral("selectContactCreate"));
    top->addWidget(createButton, 0, Qt::AlignTop);
    column->addLayout(top);
    column->addWidget(new GlobalHDividerWidget);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(16);
    auto *dismissButton
        = new GlobalButtonSecondary({ .label = dismissLabel,
                                        .shortcutLabel = ShortcutsHelper::defined().delete_.label(),
                                        .expandWidth = true },
            [this] { dismiss(); });
    dismissButton->setObjectName(QStringLiteral("selectContactDismiss"));
    // Starts disabled to match the empty selection; the listener below runs only when the state
    // changes.
    m_confirm
        = new GlobalButtonPrimary({ .label = t().confirm(),
                                      .shortcutLabel = ShortcutsHelper::defined().submit.label(),
                                      .expandWidth = true,
                                      .disabled = true },
            [this] { confirm(); });
    m_confirm->setObjectName(QStringLiteral("selectContactConfirm"));
    bottom->addWidget(dismissButton, 1);
    bottom->addWidget(m_confirm, 1);
    column->addLayout(bottom);
    setContent(new GlobalFormShortcuts(
        body, { .onSubmit = [this] { confirm(); }, .onDelete = [this] { dismiss(); } }));
    connect(m_cubit, &CubitBase::stateChanged, this,
        [this] { m_confirm->setEnabled(m_cubit->state().selectedCustomerContact.has_value()); });
}

SelectCustomerContactDialog::~SelectCustomerContactDialog()
{
    // Closed while the dialog is still whole, not later when the child objects are deleted.
    m_cubit->close();
}

void SelectCustomerContactDialog::confirm()
{
    const auto &selected = m_cubit->state().selectedCustomerContact;
    // The submit key calls this too, even when the button is disabled, so the selection is checked
    // again.
    if (selected)
        closeWith(*selected);
}

void SelectCustomerContactDialog::dismiss()
{
    closeWithoutResult();
}

QCoro::Task<> SelectCustomerContactDialog::create()
{
    // The picker may be gone by the time the contact form returns.
    const QPointer<SelectCustomerContactDialog> self(this);
    const auto saved = co_await CustomerContactFormDialog::open(
        this, m_screens, m_customer, std::nullopt, m_activation);
    // Nothing saved leaves the list and the selection as they were.
    if (!self || !saved)
        co_return;
    auto *cubit = m_cubit;
    // Bound to the cubit, the object whose state the reload changes.
    startFlow(cubit, cubit->onCustomerContactCreated(*saved));
}

QCoro::Task<std::optional<CustomerContact>> SelectCustomerContactDialog::open(QWidget *context,
    CustomerScreens screens, QString dismissLabel, Customer customer,
    bool createNewSendTwoInvoiceExtensionActivationInitial)
{
    auto *dialog = new SelectCustomerContactDialog(std::move(screens), std::move(dismissLabel),
        std::move(customer), createNewSendTwoInvoiceExtensionActivationInitial, context);
    co_return co_await awaitResult<CustomerContact>(dialog);
}
