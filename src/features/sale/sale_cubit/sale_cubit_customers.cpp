// The customer of the open order, its contact person and the order's
// addresses.

#include "features/sale/sale_cubit/sale_cubit.h"

#include "data/repository/customer_repository.h"
#include "data/repository/order_repository.h"

// The answer comes back through a shared flag because the queued work itself hands none back. The
// flag starts false and is set once the customer is on the order, so a sale that goes away while
// its order is being created answers false. A failed creation is thrown out of here instead, and
// no answer is given.
QCoro::Task<bool> SaleCubit::onCustomerAdded(Customer customer)
{
    auto added = std::make_shared<bool>(false);
    co_await queued([this, customer, added] { return addCustomer(customer, added); });
    co_return *added;
}

// Arguments come by value: the copies live in the coroutine's own frame, so they outlast the
// lambda that started it and stay valid across each co_await.
QCoro::Task<> SaleCubit::addCustomer(Customer customer, std::shared_ptr<bool> added)
{
    const auto alive = lifeGuard();
    // A failed creation reaches the caller: no operation status names it.
    Order order;
    if (state().hasOpenOrder())
        order = *state().openOrder();
    else
        order = co_await internalCreateOrder();
    // The creation suspended this coroutine, and the sale may have ended meanwhile; step and the
    // state are members and must not be touched then.
    if (!alive)
        co_return;
    *added = co_await step([this, order, customer] { return putCustomerOnOrder(order, customer); },
        statusOf(&SaleStateChange::customerAddState));
    // The points are read whatever the update's outcome.
    if (alive)
        co_await fetchLoyaltyPoints();
}

// The order is handed in and not looked up with requireOpenOrder, because an order that
// addCustomer has just created is not in the state yet. The emission below is what first puts it
// there.
QCoro::Task<> SaleCubit::putCustomerOnOrder(Order order, Customer customer)
{
    const auto alive = lifeGuard();
    OrderCreate change;
    change.customerUid = customer.customerUid;
    // The former contact is blanked in the request and in the state together, so that a new
    // customer does not inherit the contact person of the one before.
    change.customerContactUid = QString();
    change.customerAddress = customer.toOrderAddressCreate();
    Order answer
        = co_await m_orders.updateOrder(change, order.orderUid, order.storeUid, tenantUid());
    if (alive)
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .selectedCustomer = toWrapped(customer),
            .selectedCustomerContact = Wrapped<CustomerContact> {},
            .customerAddState = AsyncState<>::complete() });
}

// Takes no turn of the sale: it reads no order and emits nothing. A search without a hit gives
// nullopt, while a failed search is thrown to the caller.
QCoro::Task<std::optional<Customer>> SaleCubit::onFindCustomerExactMatch(QString text)
{
    const auto found = co_await m_customers.searchCustomers(true, text, tenantUid(), 1, 1);
    // first() may not be called on an empty list.
    if (found.items.isEmpty())
        co_return std::nullopt;
    co_return found.items.first();
}

QCoro::Task<> SaleCubit::onCustomerUpdated(Customer customer)
{
    co_await queued([this, customer] { return updateCustomer(customer); });
}

// Sends nothing for the order: just the customer shown in the state is exchanged, and the points
// are read again after that.
QCoro::Task<> SaleCubit::updateCustomer(Customer customer)
{
    emitChange({ .selectedCustomer = toWrapped(customer) });
    co_await fetchLoyaltyPoints();
}

QCoro::Task<> SaleCubit::onCustomerRemoved()
{
    co_await queued(
        [this] { return removeCustomer(); }, statusOf(&SaleStateChange::customerRemoveState));
}

QCoro::Task<> SaleCubit::removeCustomer()
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    OrderCreate change;
    // An empty uid takes the customer off. Both addresses are emptied in the same request, so an
    // invoice address that was entered separately goes as well.
    change.customerUid = QString();
    change.customerAddress = OrderAddressCreate::empty();
    change.invoiceAddress = OrderAddressCreate::empty();
    Order answer
        = co_await m_orders.updateOrder(change, order.orderUid, order.storeUid, tenantUid());
    if (alive)
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .selectedCustomer = Wrapped<Customer> {},
            .customerLoyaltyPoints = AsyncData<CustomerLoyaltyPoints>::idle(),
            .customerRemoveState = AsyncState<>::complete() });
}

QCoro::Task<> SaleCubit::onCustomerContactAdded(CustomerContact contact)
{
    co_await queued([this, contact] { return addCustomerContact(contact); });
}

// The points are read again only when the contact was accepted, unlike in addCustomer, which reads
// them after a refusal too.
QCoro::Task<> SaleCubit::addCustomerContact(CustomerContact contact)
{
    if (co_await step([this, contact] { return putContactOnOrder(contact); },
            statusOf(&SaleStateChange::customerContactAddState)))
        co_await fetchLoyaltyPoints();
}

QCoro::Task<> SaleCubit::putContactOnOrder(CustomerContact contact)
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    const QString tenant = tenantUid();
    OrderCreate change;
    change.customerContactUid = contact.customerContactUid;
    Order answer = co_await m_orders.updateOrder(change, order.orderUid, order.storeUid, tenant);
    // The uid comes from the order as it was before the update, which carried a contact and no
    // customer. Both answers are awaited before the one emission, so the state gets the order,
    // customer and contact in a single change.
    Customer customer = co_await m_customers.getCustomer(order.customerUid, tenant);
    if (alive)
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .selectedCustomer = toWrapped(customer),
            .selectedCustomerContact = toWrapped(contact),
            .customerContactAddState = AsyncState<>::complete() });
}

QCoro::Task<> SaleCubit::onCustomerContactRemoved()
{
    co_await queued([this] { return removeCustomerContact(); });
}

QCoro::Task<> SaleCubit::removeCustomerContact()
{
    if (co_await step([this] { return takeContactOffOrder(); },
            statusOf(&SaleStateChange::customerContactRemoveState)))
        co_await fetchLoyaltyPoints();
}

QCoro::Task<> SaleCubit::takeContactOffOrder()
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    OrderCreate change;
    // Just the contact is blanked. The customer is left out of the request and of the emitted
    // change, so it stays selected.
    change.customerContactUid = QString();
    Order answer
        = co_await m_orders.updateOrder(change, order.orderUid, order.storeUid, tenantUid());
    if (alive)
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .selectedCustomerContact = Wrapped<CustomerContact> {},
            .customerContactRemoveState = AsyncState<>::complete() });
}

QCoro::Task<> SaleCubit::onOrderAddressesChanged(
    AddressFormData customerAddress, std::optional<AddressFormData> invoiceAddress)
{
    co_await queued([this, customerAddress, invoiceAddress] {
        return changeOrderAddresses(customerAddress, invoiceAddress);
    });
}

// Without an open order one is created first, so addresses can be the first thing entered in a
// sale. With one, the new addresses are compared to the order's own before anything is sent.
QCoro::Task<> SaleCubit::changeOrderAddresses(
    AddressFormData customerAddress, std::optional<AddressFormData> invoiceAddress)
{
    const auto alive = lifeGuard();
    std::optional<Order> order;
    if (state().hasOpenOrder()) {
        order = *state().openOrder();
        const bool sameCustomerAddress
            = customerAddress.isEqualTo(AddressFormData::fromOrderAddress(order->customerAddress));
        // A missing invoice address means "leave it", so it counts as the same. With an unchanged
        // customer address and no invoice address the method ends here, before any status is
        // emitted.
        const bool sameInvoiceAddress = !invoiceAddress
            || invoiceAddress->isEqualTo(
                AddressFormData::fromInvoiceAddress(order->invoiceAddress));
        if (sameCustomerAddress && sameInvoiceAddress)
            co_return;
    } else {
        // A failed creation reaches the caller.
        order = co_await internalCreateOrder();
        if (!alive)
            co_return;
    }
    // The order travels in the started change, so an order created above is in the state before
    // its addresses are sent, and it stays there if sending them fails.
    SaleOperationReport report = statusOf(&SaleStateChange::orderAddressesUpdateState);
    report.started->order = AsyncData<Order>::complete(*order);
    if (co_await step(
            [this, open = *order, customerAddress, invoiceAddress] {
                return sendOrderAddresses(open, customerAddress, invoiceAddress);
            },
            std::move(report)))
        co_await fetchLoyaltyPoints();
}

QCoro::Task<> SaleCubit::sendOrderAddresses(
    Order order, AddressFormData customerAddress, std::optional<AddressFormData> invoiceAddress)
{
    const auto alive = lifeGuard();
    OrderCreate change;
    change.customerAddress = customerAddress.toOrderAddressCreate();
    // Left unset when none was given, so that the request does not blank the order's invoice
    // address.
    if (invoiceAddress)
        change.invoiceAddress = invoiceAddress->toOrderAddressCreate();
    Order answer
        = co_await m_orders.updateOrder(change, order.orderUid, order.storeUid, tenantUid());
    if (alive)
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .orderAddressesUpdateState = AsyncState<>::complete() });
}

QCoro::Task<> SaleCubit::onSetCustomerAddressAsDeliveryAddress(QList<QString> deliveryUids)
{
    co_await queued([this, deliveryUids] { return sendCustomerAddressToDeliveries(deliveryUids); },
        statusOf(&SaleStateChange::setCustomerAddressAsDeliveryAddressState));
}

// The address is taken from the open order as the state holds it, and the same update goes to each
// delivery in turn. With an empty list no update is sent and the deliveries are just read again.
QCoro::Task<> SaleCubit::sendCustomerAddressToDeliveries(QList<QString> deliveryUids)
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    const QString tenant = tenantUid();
    OrderDeliveryShippingRequest shipping;
    shipping.deliveryAddress = OrderDeliveryAddress::fromOrderAddress(order.customerAddress);
    OrderDeliveryUpdate update;
    update.shipping = shipping;
    // One request at a time; a failure leaves the loop. With three deliveries and the second
    // refused, the first has the new address and the third is not asked for.
    for (const auto &deliveryUid : deliveryUids)
        co_await m_orders.updateOrderDelivery(
            update, deliveryUid, order.orderUid, order.storeUid, tenant);
    auto deliveries = co_await internalGetDeliveries(order.orderUid, order.storeUid);
    if (alive)
        emitChange({ .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::complete(deliveries),
            .setCustomerAddressAsDeliveryAddressState = AsyncState<>::complete() });
}
