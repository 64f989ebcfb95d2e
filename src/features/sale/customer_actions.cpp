/*
 * Puts a customer or a guest address on the open order, and asks for a customer where
 * central-warehouse lines need one. The actions share one pattern: run a dialog, check that what
 * is still needed exists, then write to the sale. A write is awaited where later steps depend on
 * it and started as a separate flow where none do. Several dialogs are reached through the
 * customers links of SaleLinks, whose callables can be unset and are tested before they are
 * called.
 */
#include "features/sale/customer_actions.h"

#include "data/support/flows/start_flow.h"
#include "features/sale/add_product/sale_flow_repositories.h"
#include "features/sale/dialogs/set_customer_address_as_delivery_address_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/shared/address/address_form_widget.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/dialogs/global_options_dialog.h"

namespace {

// The address is taken by value so that it lives in this coroutine's own frame: openAddressForm
// starts the write and ends without waiting for it.
QCoro::Task<> writeOrderAddress(QPointer<SaleCubit> sale, AddressFormData address)
{
    if (sale)
        co_await sale->onOrderAddressesChanged(std::move(address));
}

// Drops the bool that onCustomerAdded answers, as nothing follows the write when it is started
// from createCustomerProfile.
QCoro::Task<> addCustomerToOrder(QPointer<SaleCubit> sale, Customer customer)
{
    if (sale)
        co_await sale->onCustomerAdded(std::move(customer));
}

// The saved address goes to the order without the form's caller waiting
// for the backend: the sale's listener reports the outcome.
QCoro::Task<> openAddressForm(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, AddressFormData data, QString title)
{
    CountryRepository *countries = saleFlowRepositories().countries;
    if (!context || !sale || !countries)
        co_return;
    const auto saved
        = co_await AddressFormDialog::open(context, *countries, std::move(data), false, title);
    if (!saved || !context || !sale)
        co_return;
    startFlow(sale.data(), writeOrderAddress(sale, *saved));
}

QCoro::Task<> createCustomerProfile(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderAddress guest)
{
    // With the link unset the action ends here without a dialog, and the guest stays on the order
    // unchanged.
    const auto &edit = screenLinks<SaleLinks>().customers.editCustomer;
    if (!edit || !context)
        co_return;
    const std::optional<Customer> created = co_await edit(context, std::nullopt, guest);
    if (!created || !context || !sale)
        co_return;
    startFlow(sale.data(), addCustomerToOrder(sale, *created));
}

QCoro::Task<> openGuestCustomer(QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    const Order *order = sale ? sale->state().openOrder() : nullptr;
    if (!order)
        co_return;
    // Copied before the options open: order points into the sale's state, which can change while
    // the dialog waits for an answer.
    const OrderAddress guest = order->customerAddress;
    const auto option = co_await openGuestCustomerOptionsDialog(context);
    if (!option || !context || !sale)
        co_return;
    if (*option == GuestCustomerOptionENUM::edit)
        co_await openAddressForm(context, sale, AddressFormData::fromOrderAddress(guest),
            t().orderEditGuestCustomerDialogTitle());
    else
        co_await createCustomerProfile(context, sale, guest);
}

} // namespace

QCoro::Task<> onAddCustomer(QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    const SaleLinks::Customers &dialogs = screenLinks<SaleLinks>().customers;
    if (!context || !sale || !dialogs.searchCustomer)
        co_return;
    // A copy of the callable, so that the running search does not depend on the link staying as it
    // is.
    const auto search = dialogs.searchCustomer;
    const std::optional<Customer> picked = co_await search(context, QString());
    if (!picked || !context || !sale)
        co_return;
    // Awaited here, unlike in createCustomerProfile, because the contact person and the delivery
    // address offer make sense only once the customer is on the order. A false answer ends the
    // action.
    const bool added = co_await sale->onCustomerAdded(*picked);
    if (!added || !context || !sale)
        co_return;
    const bool hasContacts = picked->customerType == CustomerTypeENUM::company
        || picked->customerType == CustomerTypeENUM::b2b;
    const auto contacts = screenLinks<SaleLinks>().customers.selectCustomerContact;
    if (hasContacts && contacts) {
        // No contact, for instance after Skip, does not undo anything: the customer stays and the
        // address offer still follows.
        const std::optional<CustomerContact> contact
            = co_await contacts(context, t().skip(), *picked, false);
        // Adding the contact is a further await, which is why context and sale are tested once
        // more before the offer.
        if (contact && context && sale)
            co_await sale->onCustomerContactAdded(*contact);
    }
    // The offer is left open behind the flow: the customer is on the order
    // already, whatever is answered.
    if (context && sale)
        startFlow(context.data(), offerCustomerAddressForDeliveries(context, sale));
}

QCoro::Task<> onAddGuestCustomer(QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    // Only the type is set; the other fields keep their defaults, so the form opens without an
    // address.
    AddressFormData empty;
    empty.type = AddressType::order;
    co_await openAddressForm(context, sale, empty, t().orderAddGuestCustomerDialogTitle());
}

QCoro::Task<> onOpenOrderCustomerDialog(QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    if (!context || !sale)
        co_return;
    if (sale->state().hasGuestCustomer()) {
        co_await openGuestCustomer(context, sale);
        co_return;
    }
    const bool changed = co_await openSaleNeighbour(SaleNeighbour::orderCustomer, context);
    // Here the offer is awaited, so this flow lasts until it is answered, whereas onAddCustomer
    // leaves it running on its own.
    if (changed && context && sale)
        co_await offerCustomerAddressForDeliveries(context, sale);
}

QCoro::Task<std::optional<GuestCustomerOptionENUM>> openGuestCustomerOptionsDialog(
    QPointer<QWidget> context)
{
    if (!context)
        co_return std::nullopt;
    co_return co_await GlobalOptionsDialog::open<GuestCustomerOptionENUM>(context,
        { { GuestCustomerOptionENUM::edit, t().edit(), KitIcon::edit },
            { GuestCustomerOptionENUM::createCustomerProfile,
                t().orderGuestCustomerCreateCustomerProfileButtonLabel(), KitIcon::person } },
        t().guestCustomer());
}

// True means the caller may go on. No open order, no central-warehouse line, or a customerUid
// already set all pass without a question. One central-warehouse line with no customerUid opens
// the dialog.
QCoro::Task<bool> onCheckCustomerRequiredForCentralWarehouse(
    QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    const Order *order = sale ? sale->state().openOrder() : nullptr;
    if (!order)
        co_return true;
    if (!order->hasOrderItemsFromCentralWarehouse() || !order->customerUid.isEmpty())
        co_return true;
    // From here on a customer is needed, and without a screen nobody can be asked, so the answer
    // is false.
    if (!context)
        co_return false;
    GlobalConfirmDialogOptions options;
    options.bodyText
        = t().orderHandlingOrderDeliveryCustomerRequiredForCentralWarehouseDeliveryDialogText();
    const auto add
        = co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::add, options);
    const auto search = screenLinks<SaleLinks>().customers.searchCustomer;
    // A dismissed dialog gives no value, which value_or turns into a refusal.
    if (!add.value_or(false) || !context || !sale || !search)
        co_return false;
    const std::optional<Customer> chosen = co_await search(context, QString());
    // The context is not tested again because only the sale is used after the search.
    if (!chosen || !sale)
        co_return false;
    co_await sale->onCustomerAdded(*chosen);
    co_return true;
}
