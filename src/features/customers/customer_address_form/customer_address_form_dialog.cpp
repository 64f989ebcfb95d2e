/*
 * Asks for an address type and then creates or edits a customer's address of that type. The form
 * hands its data to the cubit, which saves through the repository and records progress in its
 * state; the dialog watches that state to show the overlay, report an error or close with the
 * saved address. Whether a save creates or updates depends on the address uid given at
 * construction. Both dialogs answer through awaitResult as an optional, so callers have to handle
 * an empty one.
 */
#include "features/customers/customer_address_form/customer_address_form_dialog.h"

#include "data/repository/customer_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/address/address_form_widget.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QPointer>

SelectAddressTypeDialog::SelectAddressTypeDialog(QWidget *parent)
    : GlobalDialog({ .title = t().selectCustomerAddressTypeDialogTitle() }, parent)
{
    setObjectName(QStringLiteral("selectAddressTypeDialog"));
    setAccessibleName(t().selectCustomerAddressTypeDialogTitle());
    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    using Type = CustomerAddressTypeENUM;
    auto *dropdown = new GlobalDropDownButtonWidget<Type>(
        { .items = { Type::invoiceAddress, Type::deliveryAddress },
            .itemLabel = [](const Type &type) { return label(type); },
            .onChanged = [this](const std::optional<Type> &type) { choose(type); } },
        { .labelText = t().selectCustomerAddressTypeDialogFieldLabel(),
            .autofocus = true,
            .isRequired = true });
    dropdown->setObjectName(QStringLiteral("addressTypeDropdown"));
    dropdown->setAccessibleName(t().selectCustomerAddressTypeDialogFieldLabel());
    row->addWidget(dropdown, 1);
    // Starts disabled, because no type is chosen yet; choose() enables it.
    m_confirm
        = new GlobalButtonPrimary({ .label = t().confirm(),
                                      .shortcutLabel = ShortcutsHelper::defined().confirm.label(),
                                      .disabled = true },
            [this] { confirm(); });
    m_confirm->setObjectName(QStringLiteral("addressTypeConfirm"));
    row->addWidget(m_confirm);
    // The form's submit shortcut calls confirm() directly and does not pass through the button.
    setContent(new GlobalFormShortcuts(body, { .onSubmit = [this] { confirm(); } }));
}

// Clearing the dropdown disables the button again. Enabling has to come before the focus change,
// since Qt gives no keyboard focus to a disabled widget; with the focus on the button, the user
// can confirm without the mouse.
void SelectAddressTypeDialog::choose(std::optional<CustomerAddressTypeENUM> type)
{
    m_type = type;
    m_confirm->setEnabled(type.has_value());
    if (type)
        m_confirm->setFocus(Qt::TabFocusReason);
}

// Tests the type itself and does not count on the button being disabled, as the shortcut also
// leads here. Without a type the caller gets an empty result.
void SelectAddressTypeDialog::confirm()
{
    if (m_type)
        closeWith(*m_type);
    else
        closeWithoutResult();
}

QCoro::Task<std::optional<CustomerAddressTypeENUM>> SelectAddressTypeDialog::open(QWidget *context)
{
    co_return co_await awaitResult<CustomerAddressTypeENUM>(new SelectAddressTypeDialog(context));
}

CustomerAddressFormCubit::CustomerAddressFormCubit(CustomerRepository &customers,
    QString customerUid, CustomerAddressTypeENUM type, std::optional<QString> customerAddressUid,
    QObject *parent)
    : Cubit({}, parent)
    , m_customers(customers)
    , m_customerUid(std::move(customerUid))
    , m_type(type)
    , m_customerAddressUid(std::move(customerAddressUid))
{
}

QCoro::Task<> CustomerAddressFormCubit::onFormSubmitted(AddressFormData formData)
{
    // A second submit during a running save is dropped; otherwise a double press could create the
    // same address twice.
    if (state().save.isInProgress())
        co_return;
    // Captures copies of all it needs, the tenant included, so the save works with the values at
    // the time of submitting. The repository is captured as a pointer and must outlive the save.
    auto save = [customers = &m_customers, customerUid = m_customerUid, type = m_type,
                    addressUid = m_customerAddressUid, formData = std::move(formData),
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<CustomerAddress> {
        // The uid decides the request: with one, that address is updated; without one, a new
        // address is created. Only creation passes the type, so an edit sends none from here.
        if (addressUid)
            co_return co_await customers->updateCustomerAddress(
                formData.toCustomerAddressUpdate(), *addressUid, customerUid, tenant);
        co_return co_await customers->createCustomerAddress(
            formData.toCustomerAddressCreate(type), customerUid, tenant);
    };
    // The member pointer names the state field that tracks this save, the same one the dialog
    // reads in its state handler.
    co_await run(&CustomerAddressFormState::save, std::move(save));
}

// Joins the verb and the lower-cased type label: "Create" and "Delivery address" give "Create
// delivery address".
QString CustomerAddressFormDialog::titleFor(bool creates, CustomerAddressTypeENUM type)
{
    return (creates ? t().create() : t().edit()) + u' ' + label(type).toLower();
}

// The cubit is a child of the dialog and gets the uid that selects update or create, while creates
// just picks the title and the banner. The two must agree: creates is true exactly when no address
// uid is given, as openCreate() and openEdit() ensure.
CustomerAddressFormDialog::CustomerAddressFormDialog(CustomerScreens screens, QString customerUid,
    bool creates, AddressFormData formData, bool initializeAsCompanyAddress,
    CustomerAddressTypeENUM type, std::optional<QString> customerAddressUid, QWidget *parent)
    : GlobalDialog({ .title = titleFor(creates, type), .width = 650 }, parent)
    , m_cubit(new CustomerAddressFormCubit(
          *screens.customers, std::move(customerUid), type, std::move(customerAddressUid), this))
    , m_creates(creates)
{
    setObjectName(QStringLiteral("customerAddressFormDialog"));
    setAccessibleName(titleFor(creates, type));
    auto *cubit = m_cubit;
    auto *form = new AddressFormWidget(*screens.countries,
        { .formData = std::move(formData),
            .onSubmitted =
                [cubit](const AddressFormData &edited) {
                    startFlow(cubit, cubit->onFormSubmitted(edited));
                },
            .initializeAsCompany = initializeAsCompanyAddress });
    setContent(form);
    // Runs on every state change. The overlay follows the progress, a failed save shows a banner
    // and leaves the form open for another try, and a completed one closes the dialog.
    connect(m_cubit, &CubitBase::stateChanged, this, [this] {
        const auto &save = m_cubit->state().save;
        auto &overlay = GlobalLoadingOverlayWidget::of(this);
        save.isInProgress() ? overlay.show() : overlay.hide();
        if (save.isError())
            GlobalBanner::showErrorBanner(save.error.value_or(t().somethingWentWrong()));
        if (save.isComplete() && save.data) {
            // save refers into the cubit's state, so the address and the flag are copied before
            // closing. The banner afterwards uses locals alone and no longer depends on the
            // dialog.
            const CustomerAddress saved = *save.data;
            const bool creates = m_creates;
            closeWith(saved);
            GlobalBanner::showSuccessBanner(
                creates ? t().customerAddressCreatedBanner() : t().customerAddressUpdatedBanner());
        }
    });
}

// Closes the cubit while it still exists: Qt deletes child objects later, in the QObject base
// destructor.
CustomerAddressFormDialog::~CustomerAddressFormDialog()
{
    m_cubit->close();
}

QCoro::Task<std::optional<CustomerAddress>> CustomerAddressFormDialog::openCreate(QWidget *context,
    CustomerScreens screens, QString customerUid, std::optional<AddressFormData> initialFormData,
    bool initializeAsCompanyAddress, CustomerAddressTypeENUM type)
{
    // The tenant's country is filled in only when the caller gives no form data. Data that is
    // given keeps its country code, even an empty one.
    AddressFormData form = initialFormData.value_or(AddressFormData {});
    if (!initialFormData)
        form.countryCode = shared_device::info().tenant.countryCode;
    // Set in both open functions, whatever type the form data came with.
    form.type = AddressType::customerAddress;
    auto *dialog = new CustomerAddressFormDialog(std::move(screens), std::move(customerUid), true,
        std::move(form), initializeAsCompanyAddress, type, std::nullopt, context);
    co_return co_await awaitResult<CustomerAddress>(dialog);
}

QCoro::Task<std::optional<CustomerAddress>> CustomerAddressFormDialog::openEdit(
    QWidget *context, CustomerScreens screens, CustomerAddress address, QString customerUid)
{
    // Editing starts from the stored address and keeps its type; the address uid passed on below
    // makes the cubit update instead of create.
    AddressFormData form = AddressFormData::fromCustomerAddress(address);
    form.type = AddressType::customerAddress;
    auto *dialog = new CustomerAddressFormDialog(std::move(screens), std::move(customerUid), false,
        std::move(form), false, address.type, address.customerAddressUid, context);
    co_return co_await awaitResult<CustomerAddress>(dialog);
}
