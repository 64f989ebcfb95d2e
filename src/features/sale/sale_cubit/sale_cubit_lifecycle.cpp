// The sale's set-up and the life of the open order: start and restoring the
// till's last order, creating, opening, refreshing, parking, confirming,
// deleting and replacing it, its type, notes and offer date, the e-mailed
// receipt, the printed PDF, the payment methods and the mode flags.

#include "features/sale/sale_cubit/sale_cubit.h"

#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/receipt_repository.h"
#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "device/device_manager.h"
#include "features/sale/sale_cubit/sale_seams.h"
#include "foundation/clock.h"
#include "foundation/exceptions.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <algorithm>
#include <stdexcept>

namespace {

// What every way of leaving the open order clears: the order and what hangs
// on it. Each caller adds its own status and whatever else it resets.
SaleStateChange openOrderCleared()
{
    // An empty Wrapped says "set this to none", while a field left out of the change keeps its
    // value in the state. That is why the customer is named here although it has no new value.
    return { .order = AsyncData<Order>::idle(),
        .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::idle(),
        .selectedCustomer = Wrapped<Customer> {},
        .customerLoyaltyPoints = AsyncData<CustomerLoyaltyPoints>::idle(),
        .additionalNotes = AsyncData<QList<OrderAdditionalNote>>::idle(),
        .selectedOrderItemUids = QList<QString> {} };
}

// An order that left the till as its status shows it: what its banner
// reads (its number and type), without its lines, which would otherwise
// stay in the state until the next sale's first change.
Order leftWithoutLines(Order order)
{
    // The order comes in by value, so the caller's own order keeps its lines unless it was moved
    // in.
    order.items = {};
    return order;
}

// The start that found no open order to restore.
SaleStateChange startedWithoutOrder(const DeviceInfo &info)
{
    // Used by a start with no order to look for, and by a restore whose order is unknown to the
    // backend or no longer open. Both have to finish initState, which init left in progress.
    return { .initState = AsyncState<>::complete(),
        .deviceInfo = AsyncData<DeviceInfo>::complete(info),
        .order = AsyncData<Order>::idle(),
        .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::idle(),
        .additionalNotes = AsyncData<QList<OrderAdditionalNote>>::idle(),
        .selectedOrderItemUids = QList<QString> {} };
}

// The moment 23:59:59 local time on the day, as UTC: how a chosen validity
// limit travels.
QDateTime endOfLocalDayUtc(const QDate &day)
{
    // In a zone two hours ahead of UTC this gives 21:59:59 UTC on the same day; five hours behind
    // UTC it gives 04:59:59 UTC on the next day. To get the chosen day back, the value has to be
    // turned into local time first.
    return QDateTime(day, QTime(23, 59, 59), Qt::LocalTime).toUTC();
}

// Starting, restoring and opening fail alike: the order and what was being
// loaded for it show the error.
SaleOperationReport loadingOrderFails(SaleStateChange started, bool notes, bool customer)
{
    // The two flags say what else the failure touches: notes are marked failed when restoring and
    // opening, but not at the start, and the customer is cleared only when opening. They are
    // captured by value because the handler may run long after this function has returned.
    SaleOperationReport report;
    report.started = std::move(started);
    report.failed = [notes, customer](const QString &message) {
        SaleStateChange change { .initState = AsyncState<>::failed(message),
            .order = AsyncData<Order>::failed(message),
            .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::failed(message) };
        if (notes)
            change.additionalNotes = AsyncData<QList<OrderAdditionalNote>>::failed(message);
        if (customer) {
            change.selectedCustomer = Wrapped<Customer> {};
            change.selectedCustomerContact = Wrapped<CustomerContact> {};
        }
        return change;
    };
    return report;
}

} // namespace

// Set-up ------------------------------------------------------------------------------

QCoro::Task<> SaleCubit::onInit()
{
    co_await queued([this] { return init(); });
}

// The start runs in two turns: this one loads the delivery providers, the next restores the last
// order. initState goes to in progress here and is completed by whichever ends the start: the
// branch without an order, or loadLastOrder.
QCoro::Task<> SaleCubit::init()
{
    const SaleStateChange started { .initState = AsyncState<>::inProgress(),
        .deviceInfo = AsyncData<DeviceInfo>::inProgress(),
        .order = AsyncData<Order>::idle(),
        .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::idle(),
        .deliveryProviders = AsyncData<QList<DeliveryProviderWithMethod>>::idle(),
        .selectedCustomer = Wrapped<Customer> {},
        .selectedCustomerContact = Wrapped<CustomerContact> {},
        .additionalNotes = AsyncData<QList<OrderAdditionalNote>>::idle(),
        .selectedOrderItemUids = QList<QString> {} };
    DeviceInfo info = currentDeviceInfo();
    // Without the providers the start ends here: the report has put the error on initState, and no
    // restore is begun.
    if (!co_await step(
            [this] { return loadDeliveryProviders(); }, loadingOrderFails(started, false, false)))
        co_return;
    // The order this till kept comes first: the backend's last order of the
    // till may be an older one when the till was killed in the middle of a sale.
    const QString kept = DeviceManager::instance().keptOpenOrderUid();
    // With order A kept on the till and B as the backend's last one, A is restored; B is used only
    // when nothing is kept. If both are empty, the start completes without an order.
    const QString lastOrderUid = kept.isEmpty() ? info.till.lastOrderUid : kept;
    if (lastOrderUid.isEmpty()) {
        emitChange(startedWithoutOrder(info));
        co_return;
    }
    // Restoring runs on its own, queued right behind this start.
    startFlow(this, restoreLastOrder(std::move(info), lastOrderUid));
}

QCoro::Task<> SaleCubit::loadDeliveryProviders()
{
    const auto alive = lifeGuard();
    auto providers = co_await m_deliveries.listDeliveryMethodsWithProvider(tenantUid());
    if (alive)
        emitChange({ .deliveryProviders
            = AsyncData<QList<DeliveryProviderWithMethod>>::complete(providers.items) });
}

// Takes a turn of its own. init starts it without awaiting it, because init still holds its turn
// at that moment and this one waits for the next.
QCoro::Task<> SaleCubit::restoreLastOrder(DeviceInfo info, QString lastOrderUid)
{
    co_await queued([this, info, lastOrderUid] { return loadLastOrder(info, lastOrderUid); },
        loadingOrderFails({ .order = AsyncData<Order>::inProgress() }, true, false));
}

// By hand: the sale's own course (a lost answer reads the order again).
QCoro::Task<> SaleCubit::loadLastOrder(DeviceInfo info, QString lastOrderUid)
{
    const auto alive = lifeGuard();
    const QString tenant = tenantUid();
    // Compared before the first request, so that the answer tells whether this very uid was the
    // kept one. A 404 for the backend's own last order is still an error; a 404 for the kept one
    // is not.
    const bool wasKept = lastOrderUid == DeviceManager::instance().keptOpenOrderUid();
    Order order;
    bool unknown = false;
    try {
        order = co_await m_orders.getOrderByOrderUid(lastOrderUid, tenant);
    } catch (const VadiVoruDovAviviruvi &error) {
        // A kept order the backend does not have (another backend, a test
        // tenant cleared) would be asked for at every sign-in, for ever.
        if (!wasKept || error.apiException().statusCode() != 404)
            throw;
        // Only noted here and dealt with after the handler, once it is certain that the sale still
        // exists.
        unknown = true;
    }
    if (!alive)
        co_return;
    if (unknown) {
        // The kept uid is wiped, so the next start falls back to the backend's last order of the
        // till.
        DeviceManager::instance().keepOpenOrderUid({});
        emitOrderLeft(startedWithoutOrder(info));
        co_return;
    }
    // An order that was parked, confirmed or otherwise moved on is not reopened here.
    // loadOrderToOpen differs: there the user asked for the order, and a parked or confirmed one
    // is set to open again.
    if (order.orderState != OrderOrderStateENUM::open) {
        emitOrderLeft(startedWithoutOrder(info));
        co_return;
    }
    std::optional<Customer> customer;
    std::optional<CustomerContact> contact;
    // A contact is read through its customer, so it is looked up only within this branch. Without
    // a customer both stay nullopt, which the emission below turns into "none selected".
    if (!order.customerUid.isEmpty()) {
        customer = co_await m_customers.getCustomer(order.customerUid, tenant);
        if (!order.customerContact.customerContactUid.isEmpty())
            contact = co_await m_customers.getCustomerContact(
                order.customerContact.customerContactUid, order.customerUid, tenant);
    }
    const auto deliveries = co_await internalGetDeliveries(order.orderUid, order.storeUid);
    const auto notes
        = co_await m_orders.listOrderAdditionalNotes(order.orderUid, order.storeUid, tenant);
    const auto methods = co_await m_orders.getAvailablePaymentMethodsForOrder(
        order.orderUid, order.storeUid, tenant);
    std::optional<ReceiptResponse> inProgress;
    // An order that names no receipts skips the search. Otherwise the receipts are searched by
    // order number within the order's store, and two kinds matter: not started and in progress.
    if (!order.uniqueReceiptUids().isEmpty()) {
        ReceiptTenantSearchRequest search;
        search.storeUids = QList<QString> { order.storeUid };
        search.orderNumber = order.orderNumber;
        const auto receipts
            = co_await m_receipts.searchForReceiptsInAllStoresOnTenant(search, tenant);
        // Gives the first receipt in the wanted state, or end(). The iterators stay valid across
        // the requests below because the list is a local constant.
        auto inState = [&receipts](ReceiptStateENUM settleState) {
            return std::find_if(receipts.items.begin(), receipts.items.end(),
                [settleState](const ReceiptResponse &r) { return r.settleState == settleState; });
        };
        const auto notStarted = inState(ReceiptStateENUM::notStarted);
        if (notStarted != receipts.items.end()) {
            // A receipt that was made but not started is deleted, and the order is read again,
            // since the copy fetched above dates from before the deletion.
            co_await m_receipts.deleteReceipt(
                notStarted->orderReceiptUid, notStarted->storeUid, tenant);
            order = co_await m_orders.getOrder(order.orderUid, order.storeUid, tenant);
        }
        // A receipt in progress is kept and put in the state with the order, so that its payment
        // can go on. Without one, the emission clears any receipt left there.
        const auto running = inState(ReceiptStateENUM::inProgress);
        if (running != receipts.items.end())
            inProgress = *running;
    }
    if (!alive)
        co_return;
    // Everything is gathered first and shown in one change, so the order does not appear with an
    // old customer, old notes or old payment methods.
    emitChange({ .initState = AsyncState<>::complete(),
        .deviceInfo = AsyncData<DeviceInfo>::complete(info),
        .order = AsyncData<Order>::complete(order),
        .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::complete(deliveries),
        .paymentMethods = AsyncData<QList<OrderPaymentMethod>>::complete(methods.items),
        .selectedCustomer = Wrapped<Customer> { customer },
        .selectedCustomerContact = Wrapped<CustomerContact> { contact },
        .additionalNotes = AsyncData<QList<OrderAdditionalNote>>::complete(notes.items),
        .receiptWithSettlementsInProgress = Wrapped<ReceiptResponse> { inProgress },
        .selectedOrderItemUids = QList<QString> {} });
}

// Creating and opening ------------------------------------------------------------------

QCoro::Task<Order> SaleCubit::internalCreateOrder()
{
    // The flag is used up by this attempt, whether or not it succeeds.
    const bool vatFree = state().createNextAsVatFree;
    // The flag was copied into vatFree just before, because this change resets it. An order
    // created after this one is therefore subject to VAT unless the flag is set again. The
    // remembered original state is cleared too, as it belonged to the order opened before.
    emitChange(
        { .createNextAsVatFree = false, .originalOrderState = Wrapped<OrderOrderStateENUM> {} });
    OrderCreate create;
    create.deviceIdentifier = currentDeviceInfo().deviceIdentifier;
    create.type = OrderTypeENUM::order;
    create.vatFree = vatFree;
    // The new order is returned and not emitted. Each caller has to bring it into the state
    // itself, as createNewOrder does, or changeOrderAddresses with its started change.
    co_return co_await m_orders.createOrder(create, myStoreUid(), tenantUid());
}

QCoro::Task<> SaleCubit::onCreateNewOrder(bool returnMode, bool vatFree)
{
    // Both modes ride on the started change, so they are in the state before the work runs.
    // internalCreateOrder then finds the VAT choice there, the same way as when it was set by
    // onCreateNextVatFreeSet.
    SaleOperationReport report = statusOf(&SaleStateChange::order);
    report.started->returnMode = returnMode;
    report.started->createNextAsVatFree = vatFree;
    co_await queued([this] { return createNewOrder(); }, std::move(report));
}

QCoro::Task<> SaleCubit::createNewOrder()
{
    const auto alive = lifeGuard();
    Order order = co_await internalCreateOrder();
    // A new order has no customer yet, so points left from the sale before are dropped.
    if (alive)
        emitChange({ .order = AsyncData<Order>::complete(order),
            .customerLoyaltyPoints = AsyncData<CustomerLoyaltyPoints>::idle() });
}

QCoro::Task<> SaleCubit::onOpenOrder(
    QString orderUid, QString storeUid, std::optional<Order> updatedOrder, bool returnMode)
{
    co_await queued([this, orderUid, storeUid, updatedOrder, returnMode] {
        return openOrder(orderUid, storeUid, updatedOrder, returnMode);
    });
}

// Takes no turn itself: onOpenOrder, refreshOrder and replaceOrder call it from within theirs. A
// failure ends up in the state through the report.
QCoro::Task<> SaleCubit::openOrder(
    QString orderUid, QString storeUid, std::optional<Order> updatedOrder, bool returnMode)
{
    // The former order's customer, notes, selection and original state are cleared before loading
    // starts, so nothing of them shows beside the order being opened.
    const SaleStateChange started { .initState = AsyncState<>::inProgress(),
        .order = AsyncData<Order>::inProgress(),
        .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::inProgress(),
        .selectedCustomer = Wrapped<Customer> {},
        .selectedCustomerContact = Wrapped<CustomerContact> {},
        .additionalNotes = AsyncData<QList<OrderAdditionalNote>>::idle(),
        .returnMode = returnMode,
        .selectedOrderItemUids = QList<QString> {},
        .originalOrderState = Wrapped<OrderOrderStateENUM> {} };
    co_await step([this, orderUid, storeUid,
                      updatedOrder] { return loadOrderToOpen(orderUid, storeUid, updatedOrder); },
        loadingOrderFails(started, true, true));
}

QCoro::Task<> SaleCubit::loadOrderToOpen(
    QString orderUid, QString storeUid, std::optional<Order> updatedOrder)
{
    const auto alive = lifeGuard();
    const QString tenant = tenantUid();
    Order order;
    // An order handed in by the caller spares the read; refreshOrder uses this with the order it
    // has just fetched.
    if (updatedOrder)
        order = *updatedOrder;
    else
        order = co_await m_orders.getOrder(orderUid, storeUid, tenant);
    if (!alive)
        co_return;
    // A fully settled order cannot be sold on, so the sale goes back to its empty state. initState
    // has to be completed separately, because the started change of openOrder put it in progress
    // and the reset does not touch it.
    if (order.settleState == OrderSettleStateENUM::complete) {
        onResetStateToInitial();
        emitChange({ .initState = AsyncState<>::complete() });
        co_return;
    }
    // Remembered before the status is changed. A parked order is set to open on the backend, while
    // originalOrderState keeps parked. An order in another state, such as open, causes no request
    // and is remembered as it is.
    const OrderOrderStateENUM original = order.orderState;
    if (original == OrderOrderStateENUM::parked || original == OrderOrderStateENUM::confirmed)
        order = co_await m_orders.changeOrderStatus(
            order.orderUid, OrderChangeStatusENUM::open, order.storeUid, tenant);
    std::optional<Customer> customer;
    std::optional<CustomerContact> contact;
    if (!order.customerUid.isEmpty()) {
        customer = co_await m_customers.getCustomer(order.customerUid, tenant);
        if (!order.customerContact.customerContactUid.isEmpty())
            contact = co_await m_customers.getCustomerContact(
                order.customerContact.customerContactUid, order.customerUid, tenant);
    }
    const auto deliveries = co_await internalGetDeliveries(order.orderUid, order.storeUid);
    const auto notes
        = co_await m_orders.listOrderAdditionalNotes(order.orderUid, order.storeUid, tenant);
    if (!alive)
        co_return;
    emitChange({ .initState = AsyncState<>::complete(),
        .order = AsyncData<Order>::complete(order),
        .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::complete(deliveries),
        .selectedCustomer = Wrapped<Customer> { customer },
        .selectedCustomerContact = Wrapped<CustomerContact> { contact },
        .additionalNotes = AsyncData<QList<OrderAdditionalNote>>::complete(notes.items),
        .originalOrderState = Wrapped<OrderOrderStateENUM> { original } });
    co_await fetchLoyaltyPoints();
}

QCoro::Task<> SaleCubit::onRefreshOrder()
{
    co_await queued([this] { return refreshOrder(); });
}

// Reads the open order again and runs it through openOrder, so that customer, deliveries and notes
// are renewed with it. Without an open order it does nothing.
QCoro::Task<> SaleCubit::refreshOrder()
{
    const auto alive = lifeGuard();
    if (!state().hasOpenOrder())
        co_return;
    // Copied first because openOrder overwrites it. An order that was opened from parked is open
    // on the backend by now, so a refresh alone would record open; putting the old value back
    // keeps parked.
    const auto remembered = state().originalOrderState;
    const Order current = *state().openOrder();
    Order fetched = co_await m_orders.getOrder(current.orderUid, current.storeUid, tenantUid());
    if (!alive)
        co_return;
    if (fetched.settleState == OrderSettleStateENUM::complete) {
        onResetStateToInitial();
    } else {
        // The current return mode is passed along because openOrder sets the mode from its
        // argument; a plain false would end a return in the middle.
        co_await openOrder(fetched.orderUid, fetched.storeUid, fetched, state().returnMode);
        if (!alive)
            co_return;
        if (remembered)
            emitChange({ .originalOrderState = Wrapped<OrderOrderStateENUM> { remembered } });
    }
    co_await fetchLoyaltyPoints();
}

// Runs at once, without a turn, so that loadOrderToOpen and refreshOrder can call it from inside
// their own.
void SaleCubit::onResetStateToInitial()
{
    SaleStateChange change = openOrderCleared();
    change.selectedCustomerContact = Wrapped<CustomerContact> {};
    change.returnMode = false;
    emitOrderLeft(std::move(change));
}

// Clears the same as onResetStateToInitial and marks the sale as settled, which tells this ending
// apart from a plain reset.
void SaleCubit::onOrderSettled()
{
    SaleStateChange change = openOrderCleared();
    change.selectedCustomerContact = Wrapped<CustomerContact> {};
    change.orderWasSettled = true;
    change.returnMode = false;
    emitOrderLeft(std::move(change));
}

// Parking, confirming, deleting, replacing ------------------------------------------------

std::optional<QDateTime> SaleCubit::internalGetDefaultValidUntilForParking() const
{
    // Zero or a negative number of days means that parked orders get no limit of their own, and
    // nullopt is returned even if the order has a date.
    const qint64 days = currentDeviceInfo().tenant.appSettings.defaultParkedOrderLifespanDays;
    if (days < 1)
        return std::nullopt;
    // A date the order already carries wins over the default, so parking an order again does not
    // extend it.
    if (const Order *order = state().openOrder(); order && order->validUntil)
        return order->validUntil;
    // With a lifespan of 3 days, 3 * 24 * 3600 = 259200 seconds are added. Parked on a Monday at
    // 15:00, that lands on Thursday at 15:00; only the day is used, so the limit is the end of
    // Thursday.
    const QDateTime later = Clock::currentDateTime().toLocalTime().addSecs(days * 24 * 3600);
    return endOfLocalDayUtc(later.date());
}

QCoro::Task<> SaleCubit::onOrderParked(std::optional<QDate> overrideValidUntil)
{
    co_await queued([this, overrideValidUntil] { return parkOn(overrideValidUntil); });
}

QCoro::Task<> SaleCubit::parkOn(std::optional<QDate> overrideValidUntil)
{
    // The default is read in the turn, from the order open then.
    co_await parkOrder(overrideValidUntil
            ? std::optional<QDateTime>(endOfLocalDayUtc(*overrideValidUntil))
            : internalGetDefaultValidUntilForParking());
}

// Answers whether the order was parked, for replaceOrder, which must know it. It takes no turn,
// since both callers already hold one.
QCoro::Task<bool> SaleCubit::parkOrder(std::optional<QDateTime> validUntil)
{
    co_return co_await step([this, validUntil] { return sendParkedOrder(validUntil); },
        statusOf(&SaleStateChange::orderParkState));
}

QCoro::Task<> SaleCubit::sendParkedOrder(std::optional<QDateTime> validUntil)
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    const QString tenant = tenantUid();
    // Moments are compared, not their notation, so the same instant in local time and in UTC
    // counts as equal. When the default is the order's own date, this is true and the update is
    // skipped.
    const bool sameDate = order.validUntil && validUntil
        && order.validUntil->toMSecsSinceEpoch() == validUntil->toMSecsSinceEpoch();
    if (validUntil && !sameDate) {
        // The date goes out while the order is still open; the change to parked follows. If the
        // date is refused, the exception leaves before the status change and the order stays open.
        OrderCreate change;
        change.validUntil = validUntil;
        co_await m_orders.updateOrder(change, order.orderUid, order.storeUid, tenant);
    }
    Order parked = co_await m_orders.changeOrderStatus(
        order.orderUid, OrderChangeStatusENUM::parked, order.storeUid, tenant);
    if (!alive)
        co_return;
    SaleStateChange change = openOrderCleared();
    // The parked order travels in the status, since the order itself is cleared from the state in
    // the same change.
    change.orderParkState = AsyncState<Order>::complete(leftWithoutLines(std::move(parked)));
    change.returnMode = false;
    emitOrderLeft(std::move(change));
}

QCoro::Task<> SaleCubit::onOrderConfirmed()
{
    co_await queued([this] { return confirmOrder(); });
}

// Like parkOrder, gives false when the backend refused; the order is then still the open one.
// onOrderConfirmed drops the answer, replaceOrder acts on it.
QCoro::Task<bool> SaleCubit::confirmOrder()
{
    co_return co_await step(
        [this] { return sendConfirmedOrder(); }, statusOf(&SaleStateChange::orderConfirmState));
}

QCoro::Task<> SaleCubit::sendConfirmedOrder()
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    Order confirmed = co_await m_orders.changeOrderStatus(
        order.orderUid, OrderChangeStatusENUM::confirmed, order.storeUid, tenantUid());
    if (!alive)
        co_return;
    SaleStateChange change = openOrderCleared();
    // The backend's answer is used and not the copy from before, so the status shows the order as
    // confirmed.
    change.orderConfirmState = AsyncState<Order>::complete(leftWithoutLines(std::move(confirmed)));
    emitOrderLeft(std::move(change));
}

QCoro::Task<> SaleCubit::onOrderDeleted()
{
    co_await queued([this] { return deleteOrder(); });
}

QCoro::Task<bool> SaleCubit::deleteOrder()
{
    co_return co_await step(
        [this] { return sendDeletedOrder(); }, statusOf(&SaleStateChange::orderDeleteState));
}

QCoro::Task<> SaleCubit::sendDeletedOrder()
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    co_await m_orders.deleteOrder(order.orderUid, order.storeUid, tenantUid());
    if (!alive)
        co_return;
    SaleStateChange change = openOrderCleared();
    // A deletion gives no order back, so the number for the status comes from the copy made before
    // the request.
    change.orderDeleteState = AsyncState<QString>::complete(order.orderNumber);
    change.returnMode = false;
    emitOrderLeft(std::move(change));
}

QCoro::Task<> SaleCubit::onOrderReplaced(OrderActionENUM action, Order orderToOpen, bool returnMode)
{
    co_await queued([this, action, orderToOpen, returnMode] {
        return replaceOrder(action, orderToOpen, returnMode);
    });
}

// Leaves the current order in the way the action names and then opens the other one, all within a
// single turn, so no other queued operation gets in between.
QCoro::Task<> SaleCubit::replaceOrder(OrderActionENUM action, Order orderToOpen, bool returnMode)
{
    const auto alive = lifeGuard();
    // The new order is opened only once the old one has left the till: when
    // parking, confirming or deleting it failed, it stays open and its
    // operation shows the error.
    bool released = true;
    switch (action) {
    case OrderActionENUM::park:
        released = co_await parkOrder(internalGetDefaultValidUntilForParking());
        break;
    // Both actions lead to the same confirmation; there is no difference between them here.
    case OrderActionENUM::closeAsConfirm:
    case OrderActionENUM::setAsConfirmed:
        released = co_await confirmOrder();
        break;
    case OrderActionENUM::delete_:
        released = co_await deleteOrder();
        break;
    // Any other action has nothing to finish, so released stays true and the new order is opened
    // directly.
    default:
        break;
    }
    if (!alive || !released)
        co_return;
    // Only the two uids of the given order are used. Passing nullopt makes openOrder read it
    // afresh, as the caller's copy may have aged.
    co_await openOrder(orderToOpen.orderUid, orderToOpen.storeUid, std::nullopt, returnMode);
}

// Order changes -----------------------------------------------------------------------------

QCoro::Task<> SaleCubit::onChangeTypeToOrder()
{
    co_await queued([this] { return changeTypeToOrder(); },
        statusOf(&SaleStateChange::orderChangeTypeToOrderState));
}

// Turns an offer into an order by sending the type alone. The status carries the finished banner
// text, and the points are read again because the order has changed.
QCoro::Task<> SaleCubit::changeTypeToOrder()
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    OrderCreate change;
    change.type = OrderTypeENUM::order;
    Order changed
        = co_await m_orders.updateOrder(change, order.orderUid, order.storeUid, tenantUid());
    if (!alive)
        co_return;
    emitChange({ .order = AsyncData<Order>::complete(changed),
        .orderChangeTypeToOrderState
        = AsyncState<QString>::complete(t().changedFromOfferToOrder()) });
    co_await fetchLoyaltyPoints();
}

QCoro::Task<> SaleCubit::onUpdateOrder(Order changed, bool updateDeliveries)
{
    co_await queued(
        [this, changed, updateDeliveries] { return takeOverOrder(changed, updateDeliveries); });
}

// Takes in an order that was changed outside this class and reads only what differs from the open
// one. Without an open order the call is dropped silently, where requireOpenOrder would treat it
// as a failure.
QCoro::Task<> SaleCubit::takeOverOrder(Order changed, bool updateDeliveries)
{
    const auto alive = lifeGuard();
    if (!state().hasOpenOrder())
        co_return;
    // A copy, because the comparison with the contact below comes after a request, and the state
    // may not be relied on to stay the same across it.
    const Order current = *state().openOrder();
    const QString tenant = tenantUid();
    SaleStateChange change;
    if (changed.customerUid != current.customerUid) {
        // An order whose customer was taken off elsewhere has none to read.
        if (changed.customerUid.isEmpty())
            change.selectedCustomer = Wrapped<Customer> {};
        else {
            Customer customer = co_await m_customers.getCustomer(changed.customerUid, tenant);
            change.selectedCustomer = toWrapped(std::move(customer));
        }
    }
    // The contact is compared on its own, since it can change while the customer stays. It can be
    // read only through a customer, so a contact uid on an order without one is shown as none.
    const QString contactUid = changed.customerContact.customerContactUid;
    if (contactUid != current.customerContact.customerContactUid) {
        if (contactUid.isEmpty() || changed.customerUid.isEmpty())
            change.selectedCustomerContact = Wrapped<CustomerContact> {};
        else {
            CustomerContact contact
                = co_await m_customers.getCustomerContact(contactUid, changed.customerUid, tenant);
            change.selectedCustomerContact = toWrapped(std::move(contact));
        }
    }
    if (updateDeliveries) {
        auto deliveries = co_await internalGetDeliveries(current.orderUid, current.storeUid);
        change.deliveries
            = AsyncData<QList<OrderDeliveryWithDetails>>::complete(std::move(deliveries));
    }
    if (!alive)
        co_return;
    // The given order goes into the state as it is, without another read. It is emitted together
    // with what was fetched for it, so a failed read above leaves the state unchanged.
    change.order = AsyncData<Order>::complete(changed);
    emitChange(std::move(change));
    co_await fetchLoyaltyPoints();
}

QCoro::Task<> SaleCubit::onOfferValidUntilDateUpdated(QDate date)
{
    co_await queued([this, date] { return changeOfferValidUntil(date); },
        statusOf(&SaleStateChange::offerValidUntilDateUpdateState));
}

QCoro::Task<> SaleCubit::changeOfferValidUntil(QDate date)
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    const QDateTime validUntil = endOfLocalDayUtc(date);
    OrderCreate change;
    // The type is sent with the date, so giving a validity date makes the open order an offer,
    // whatever it was before.
    change.type = OrderTypeENUM::offer;
    change.validUntil = validUntil;
    Order changed
        = co_await m_orders.updateOrder(change, order.orderUid, order.storeUid, tenantUid());
    if (!alive)
        co_return;
    // The limit is kept in UTC, so it is turned back into local time for the banner; otherwise the
    // text could name a different time or even the next day.
    const QString when
        = toUserFacedTime(validUntil.toLocalTime(), UserFacedTimeOptions { .includeDate = true });
    emitChange({ .order = AsyncData<Order>::complete(changed),
        .offerValidUntilDateUpdateState
        = AsyncState<QString>::complete(t().offerValidUntilDateUpdatedBannerText(when)) });
}

QCoro::Task<> SaleCubit::onOrderNoteUpdated(
    std::optional<QString> internalNote, std::optional<QString> note)
{
    // Two missing notes mean there is nothing to change, so neither a turn nor a status is spent.
    // An empty text is not the same as a missing one: it is a value and is sent.
    if (!internalNote && !note)
        co_return;
    co_await queued([this, internalNote, note] { return changeOrderNotes(internalNote, note); },
        statusOf(&SaleStateChange::orderNoteUpdateState));
}

QCoro::Task<> SaleCubit::changeOrderNotes(
    std::optional<QString> internalNote, std::optional<QString> note)
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    OrderCreate change;
    // A missing note stays unset, so changing one of the two does not blank the other.
    change.note = note;
    change.internalNote = internalNote;
    Order changed
        = co_await m_orders.updateOrder(change, order.orderUid, order.storeUid, tenantUid());
    if (alive)
        emitChange({ .order = AsyncData<Order>::complete(changed),
            .orderNoteUpdateState = AsyncState<>::complete() });
}

QCoro::Task<> SaleCubit::onSendReceiptToEmail(QString email)
{
    co_await queued([this, email] { return sendReceiptToEmail(email); },
        statusOf(&SaleStateChange::orderSendToEmailState));
}

QCoro::Task<> SaleCubit::sendReceiptToEmail(QString email)
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    co_await m_orders.sendOrderReceipt(
        email, order.orderUid, OrderEmailTypeENUM::receipt, order.storeUid, tenantUid());
    if (!alive)
        co_return;
    // The wording follows the order's type, with each type other than order getting the offer
    // text. Mailing does not change the order, so just the status is emitted.
    const QString banner = order.type == OrderTypeENUM::order
        ? t().orderSentToEmailSuccessBannerText(order.orderNumber, email)
        : t().offerSentToEmailSuccessBannerText(order.orderNumber, email);
    emitChange({ .orderSendToEmailState = AsyncState<QString>::complete(banner) });
}

// Printing holds the sale's turn only while the PDF is fetched: the print
// dialog may stay open a long while, and the sale goes on meanwhile.
// By hand: the sale's turn is held only for the fetch, and a cancelled print leaves it idle.
QCoro::Task<> SaleCubit::onPrintOrderAsPdf()
{
    const auto alive = lifeGuard();
    try {
        const auto pdf = co_await fetchOrderPdf();
        // Nothing is returned only when the sale ended during the fetch; a failed fetch arrives as
        // an exception.
        if (!alive || !pdf)
            co_return;
        // The turn was given back when fetchOrderPdf returned, so other operations run while the
        // dialog is open. The order may be a different one by the time it closes, which is why
        // nothing about the order is read after this.
        const bool printed = co_await m_printer.printPdf(pdf->first, pdf->second);
        if (alive)
            emitChange({ .printOrderAsPdfState
                = printed ? AsyncState<>::complete() : AsyncState<>::idle() });
    } catch (...) {
        // Said in our words: the failure's own text may be Qt's or the
        // system's, in another language than the till's.
        const QString message = exceptionMessage(std::current_exception());
        // The message was taken while still inside the handler, where the current exception
        // exists. Showing it needs the sale, hence the test.
        if (alive)
            emitChange({ .printOrderAsPdfState = AsyncState<>::failed(message) });
    }
}

// By hand: the fetch of onPrintOrderAsPdf, which shows the outcome once the print is done.
QCoro::Task<std::optional<std::pair<QByteArray, QString>>> SaleCubit::fetchOrderPdf()
{
    const auto alive = lifeGuard();
    // Holds the sale's turn until this coroutine ends, on success and on failure alike. The
    // variable looks unused but must stay: without it the turn would be given back at once.
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return std::nullopt;
    emitChange({ .printOrderAsPdfState = AsyncState<>::inProgress() });
    // With no open order the failure passes through onPrintOrderAsPdf's handler and appears on the
    // print status, which is in progress by then.
    const Order order = requireOpenOrder();
    const auto file = co_await m_orders.downloadOrderPdf(order.orderUid, myStoreUid(), tenantUid());
    if (!alive)
        co_return std::nullopt;
    // The content arrives as base64 text, which is plain ASCII, so Latin-1 loses nothing. The pair
    // is the PDF's bytes and its file name, in the order printPdf takes them.
    co_return std::pair { QByteArray::fromBase64(file.content.toLatin1()),
        t().downloadFileNameOrderPdf(order.orderNumber) };
}

QCoro::Task<> SaleCubit::onGetPaymentMethods()
{
    co_await queued([this] { return loadPaymentMethods(); });
}

QCoro::Task<> SaleCubit::loadPaymentMethods()
{
    // Without an order there are no methods to ask for; the call ends before the status changes,
    // so methods loaded earlier stay as they are.
    if (!state().hasOpenOrder())
        co_return;
    const Order order = *state().openOrder();
    // The order is copied before the step and handed on, so the request is about the order that
    // was tested above.
    co_await step([this, order] { return readPaymentMethods(order); },
        statusOf(&SaleStateChange::paymentMethods));
}

QCoro::Task<> SaleCubit::readPaymentMethods(Order order)
{
    const auto alive = lifeGuard();
    const auto methods = co_await m_orders.getAvailablePaymentMethodsForOrder(
        order.orderUid, order.storeUid, tenantUid());
    if (alive)
        emitChange(
            { .paymentMethods = AsyncData<QList<OrderPaymentMethod>>::complete(methods.items) });
}

// Mode flags ----------------------------------------------------------------------------------

void SaleCubit::onReturnModeSet(bool value)
{
    // The mode flags are emitted at once without a turn. They change nothing on the backend and
    // may be set while another operation is waiting for its answer.
    emitChange({ .returnMode = value });
}

void SaleCubit::onCreateNextVatFreeSet(bool value)
{
    // Applies to the next order that internalCreateOrder makes, which resets the flag; the order
    // open now is not changed.
    emitChange({ .createNextAsVatFree = value });
}

void SaleCubit::onCreateNextVatFreeToggled()
{
    // Works from the value in the state at this moment, so two toggles in a row cancel out.
    emitChange({ .createNextAsVatFree = !state().createNextAsVatFree });
}

void SaleCubit::onSetDisplayGrossProfit(bool value)
{
    emitChange({ .displayGrossProfit = value });
}
