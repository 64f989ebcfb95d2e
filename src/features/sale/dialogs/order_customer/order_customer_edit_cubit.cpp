/*
 * Holds the dialog's own copy of the order's customer, contact and addresses, seeded from the sale
 * when the cubit is built. The order is also copied into m_order, and the edit methods compare
 * with that copy, so later changes in the sale don't move the baseline. Changes to the sale's
 * customer or a completed address update flow in through onSaleChanged(). Each change copies the
 * state, alters the copy and emits it, and nothing here writes to the sale.
 */
#include "features/sale/dialogs/order_customer/order_customer_edit_cubit.h"

#include "data/repository/accounting_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/sale/sale_cubit/sale_cubit.h"

namespace {

// Runs while the base class is being initialised, before the cubit's own members exist, so it
// works from the sale's state alone. Without an open order both addresses stay empty.
OrderCustomerEditState initialState(const SaleState &sale)
{
    OrderCustomerEditState state;
    state.customer = sale.selectedCustomer.value_or(Customer {});
    state.customerContact = sale.selectedCustomerContact;
    if (const Order *order = sale.openOrder()) {
        state.customerAddress = AddressFormData::fromOrderAddress(order->customerAddress);
        state.invoiceAddress = AddressFormData::fromInvoiceAddress(order->invoiceAddress);
    }
    return state;
}

} // namespace

std::optional<QString> OrderCustomerEditState::shownLedgerNumber() const
{
    if (!accountingConfig.isComplete() || !accountingConfig.data
        || accountingConfig.data->ledgerNumber.isEmpty())
        return std::nullopt;
    return accountingConfig.data->ledgerNumber;
}

OrderCustomerEditCubit::OrderCustomerEditCubit(
    SaleCubit &sale, AccountingRepository &accounting, QString tenantUid, QObject *parent)
    : Cubit(initialState(sale.state()), parent)
    , m_sale(&sale)
    , m_accounting(accounting)
    , m_tenantUid(std::move(tenantUid))
    , m_order(sale.state().openOrder() ? *sale.state().openOrder() : Order {})
{
    // The connection ends with this holder; after close() nothing is emitted.
    connect(&sale, &CubitBase::stateChanged, this, [this] { onSaleChanged(); });
    // Comes last because the fetch reads m_order, m_tenantUid and the customer in the state, which
    // are all set by now.
    startFlow(this, fetchAccountingConfig());
}

QCoro::Task<> OrderCustomerEditCubit::fetchAccountingConfig()
{
    // The ids are captured by value, so the request keeps the customer and store it was started
    // with even if the state changes meanwhile.
    auto fetch = [accounting = &m_accounting, customerUid = state().customer.customerUid,
                     storeUid = m_order.storeUid, tenantUid = m_tenantUid] {
        return accounting->getAccountingConfigCustomer(customerUid, storeUid, tenantUid);
    };
    co_await run(&OrderCustomerEditState::accountingConfig, std::move(fetch));
}

void OrderCustomerEditCubit::onSaleChanged()
{
    if (isClosed() || !m_sale)
        return;
    const SaleState &sale = m_sale->state();
    // When the sale has no selected customer, the last known one stays in the state.
    if (sale.selectedCustomer)
        onCustomerUpdated(*sale.selectedCustomer);
    // While an address update is running or has failed, the sale's address is not taken over.
    if (sale.orderAddressesUpdateState.isComplete() && sale.openOrder())
        onCustomerAddressChanged(
            AddressFormData::fromOrderAddress(sale.openOrder()->customerAddress));
}

void OrderCustomerEditCubit::onCustomerUpdated(Customer customer)
{
    auto next = state();
    next.customer = std::move(customer);
    emitState(std::move(next));
}

void OrderCustomerEditCubit::onCustomerContactChanged(std::optional<CustomerContact> contact)
{
    auto next = state();
    // No contact gives a null QString, which equals an empty one, so choosing none on an order
    // without a contact is no change. Contacts are compared by uid only.
    const QString chosen = contact ? contact->customerContactUid : QString();
    next.hasChanges = chosen != m_order.customerContact.customerContactUid;
    next.customerContact = std::move(contact);
    emitState(std::move(next));
}

void OrderCustomerEditCubit::onCustomerAddressChanged(
    AddressFormData address, bool hasManualChanges)
{
    auto next = state();
    // An address coming from the sale leaves hasManualChanges false and is not counted as an edit.
    // A manual one counts only when it differs from the address at opening.
    next.hasChanges = hasManualChanges
        && !(address == AddressFormData::fromOrderAddress(m_order.customerAddress));
    next.customerAddress = std::move(address);
    emitState(std::move(next));
}

void OrderCustomerEditCubit::onInvoiceAddressChanged(AddressFormData address)
{
    auto next = state();
    next.hasChanges = !(address == AddressFormData::fromInvoiceAddress(m_order.invoiceAddress));
    next.invoiceAddress = std::move(address);
    emitState(std::move(next));
}

void OrderCustomerEditCubit::onFillInvoiceAddressFromOrderAddress()
{
    auto next = state();
    // Takes the address as the dialog holds it now, including an edit that is not saved yet.
    next.invoiceAddress = next.customerAddress;
    next.hasChanges = true;
    emitState(std::move(next));
}
