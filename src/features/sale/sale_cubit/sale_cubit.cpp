#include "features/sale/sale_cubit/sale_cubit.h"

#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/handling_repository.h"
#include "data/repository/order_handling_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receipt_repository.h"
#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "device/device_manager.h"
#include "features/sale/sale_cubit/sale_errors.h"
#include "features/sale/sale_cubit/sale_seams.h"
#include "foundation/clock.h"
#include "foundation/secret_masking.h"
#include "l10n/localizations.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// What every way of leaving the open order clears: the order and what hangs
// on it. Each caller adds its own status and whatever else it resets.
SaleStateChange openOrderCleared()
{
    return { .order = AsyncData<Order>::idle(),
        .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::idle(),
        .selectedCustomer = Wrapped<Customer> {},
        .customerLoyaltyPoints = AsyncData<CustomerLoyaltyPoints>::idle(),
        .additionalNotes = AsyncData<QList<OrderAdditionalNote>>::idle(),
        .selectedOrderItemUids = QList<QString> {} };
}

// The moment 23:59:59 local time on the day, as UTC: how a chosen validity
// limit travels.
QDateTime endOfLocalDayUtc(const QDate &day)
{
    return QDateTime(day, QTime(23, 59, 59), Qt::LocalTime).toUTC();
}

OrderItemUpdate quantityUpdate(qint64 quantity, std::optional<QString> serial)
{
    OrderItemUpdate update;
    update.quantityOrdered = quantity;
    update.serialnumber = std::move(serial);
    return update;
}

// The last line of the product in the answer: the one just added.
std::optional<OrderItem> lastItemOfProduct(const Order &order, const QString &productUid)
{
    for (auto it = order.items.crbegin(); it != order.items.crend(); ++it) {
        if (it->productUid == productUid)
            return *it;
    }
    return std::nullopt;
}

} // namespace

// ProductSearchInput ----------------------------------------------------------------

ProductSearchInput ProductSearchInput::parse(const QString &input)
{
    static const QRegularExpression prefix(QStringLiteral("^(\\d+)\\*(.+)$"));
    const auto match = prefix.match(input);
    if (match.hasMatch()) {
        bool ok = false;
        const int quantity = match.captured(1).toInt(&ok);
        if (ok && quantity >= 1)
            return { match.captured(2), quantity };
    }
    return { input, std::nullopt };
}

// SaleCubit ---------------------------------------------------------------------------

SaleCubit::SaleCubit(ProductRepository &products, OrderRepository &orders,
    PurchaseRepository &purchases, ReceiptRepository &receipts, CustomerRepository &customers,
    DeliveryRepository &deliveries, HandlingRepository &handlings,
    OrderHandlingRepository &orderHandlings, OrderPdfPrinter &printer, QObject *parent)
    : Cubit<SaleState>(SaleState {}, parent)
    , m_products(products)
    , m_orders(orders)
    , m_purchases(purchases)
    , m_receipts(receipts)
    , m_customers(customers)
    , m_deliveries(deliveries)
    , m_handlings(handlings)
    , m_orderHandlings(orderHandlings)
    , m_printer(printer)
{
}

SaleCubit::~SaleCubit() = default;

QString SaleCubit::tenantUid()
{
    return DeviceManager::instance().tenantUid();
}

QString SaleCubit::myStoreUid()
{
    return DeviceManager::instance().storeUid();
}

DeviceInfo SaleCubit::currentDeviceInfo()
{
    return DeviceInfo::fromZaduCore(DeviceManager::instance().deviceInfo());
}

QCoro::Task<bool> SaleCubit::attempt(QCoro::Task<> body, const FailureChange &failed)
{
    const auto alive = lifeGuard();
    try {
        co_await std::move(body);
        co_return bool(alive);
    } catch (...) {
        const QString message = exceptionMessage(std::current_exception());
        if (alive)
            emitChange(failed(message));
    }
    co_return false;
}

// Set-up ------------------------------------------------------------------------------

QCoro::Task<> SaleCubit::onInit()
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange({ .initState = AsyncState<>::inProgress(),
        .deviceInfo = AsyncData<DeviceInfo>::inProgress(),
        .order = AsyncData<Order>::idle(),
        .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::idle(),
        .deliveryProviders = AsyncData<QList<DeliveryProviderWithMethod>>::idle(),
        .selectedCustomer = Wrapped<Customer> {},
        .selectedCustomerContact = Wrapped<CustomerContact> {},
        .additionalNotes = AsyncData<QList<OrderAdditionalNote>>::idle(),
        .selectedOrderItemUids = QList<QString> {} });
    DeviceInfo info;
    auto body = [&]() -> QCoro::Task<> {
        info = currentDeviceInfo();
        auto providers = co_await m_deliveries.listDeliveryMethodsWithProvider(tenantUid());
        if (!alive)
            co_return;
        emitChange({ .deliveryProviders
            = AsyncData<QList<DeliveryProviderWithMethod>>::complete(providers.items) });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .initState = AsyncState<>::failed(message),
            .order = AsyncData<Order>::failed(message),
            .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::failed(message) };
    };
    if (!co_await attempt(body(), failed))
        co_return;
    const QString lastOrderUid = info.till.lastOrderUid;
    if (lastOrderUid.isEmpty()) {
        emitChange({ .initState = AsyncState<>::complete(),
            .deviceInfo = AsyncData<DeviceInfo>::complete(info),
            .order = AsyncData<Order>::idle(),
            .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::idle(),
            .additionalNotes = AsyncData<QList<OrderAdditionalNote>>::idle(),
            .selectedOrderItemUids = QList<QString> {} });
        co_return;
    }
    // Restoring runs on its own, queued right behind this start.
    startFlow(this, restoreLastOrder(std::move(info), lastOrderUid));
}

QCoro::Task<> SaleCubit::restoreLastOrder(DeviceInfo info, QString lastOrderUid)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange({ .order = AsyncData<Order>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        const QString tenant = tenantUid();
        Order order = co_await m_orders.getOrderByOrderUid(lastOrderUid, tenant);
        if (!alive)
            co_return;
        if (order.orderState != OrderOrderStateENUM::open) {
            emitChange({ .initState = AsyncState<>::complete(),
                .deviceInfo = AsyncData<DeviceInfo>::complete(info),
                .order = AsyncData<Order>::idle(),
                .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::idle(),
                .additionalNotes = AsyncData<QList<OrderAdditionalNote>>::idle(),
                .selectedOrderItemUids = QList<QString> {} });
            co_return;
        }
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
        const auto methods = co_await m_orders.getAvailablePaymentMethodsForOrder(
            order.orderUid, order.storeUid, tenant);
        std::optional<ReceiptResponse> inProgress;
        if (!order.uniqueReceiptUids().isEmpty()) {
            ReceiptTenantSearchRequest search;
            search.storeUids = QList<QString> { order.storeUid };
            search.orderNumber = order.orderNumber;
            const auto receipts
                = co_await m_receipts.searchForReceiptsInAllStoresOnTenant(search, tenant);
            const auto notStarted = std::find_if(
                receipts.items.begin(), receipts.items.end(), [](const ReceiptResponse &r) {
                    return r.settleState == ReceiptStateENUM::notStarted;
                });
            if (notStarted != receipts.items.end()) {
                co_await m_receipts.deleteReceipt(
                    notStarted->orderReceiptUid, notStarted->storeUid, tenant);
                order = co_await m_orders.getOrder(order.orderUid, order.storeUid, tenant);
            }
            const auto running = std::find_if(
                receipts.items.begin(), receipts.items.end(), [](const ReceiptResponse &r) {
                    return r.settleState == ReceiptStateENUM::inProgress;
                });
            if (running != receipts.items.end())
                inProgress = *running;
        }
        if (!alive)
            co_return;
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
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .initState = AsyncState<>::failed(message),
            .order = AsyncData<Order>::failed(message),
            .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::failed(message),
            .additionalNotes = AsyncData<QList<OrderAdditionalNote>>::failed(message) };
    };
    co_await attempt(body(), failed);
}

// Creating and opening ------------------------------------------------------------------

QCoro::Task<Order> SaleCubit::internalCreateOrder()
{
    // The flag is used up by this attempt, whether or not it succeeds.
    const bool vatFree = state().createNextAsVatFree;
    emitChange(
        { .createNextAsVatFree = false, .originalOrderState = Wrapped<OrderOrderStateENUM> {} });
    OrderCreate create;
    create.deviceIdentifier = currentDeviceInfo().deviceIdentifier;
    create.type = OrderTypeENUM::order;
    create.vatFree = vatFree;
    co_return co_await m_orders.createOrder(create, myStoreUid(), tenantUid());
}

QCoro::Task<> SaleCubit::onCreateNewOrder(bool returnMode, bool vatFree)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange({ .order = AsyncData<Order>::inProgress(),
        .returnMode = returnMode,
        .createNextAsVatFree = vatFree });
    auto body = [&]() -> QCoro::Task<> {
        Order order = co_await internalCreateOrder();
        if (!alive)
            co_return;
        emitChange({ .order = AsyncData<Order>::complete(order),
            .customerLoyaltyPoints = AsyncData<CustomerLoyaltyPoints>::idle() });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .order = AsyncData<Order>::failed(message) };
    };
    co_await attempt(body(), failed);
}

QCoro::Task<> SaleCubit::onOpenOrder(
    QString orderUid, QString storeUid, std::optional<Order> updatedOrder, bool returnMode)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    co_await openOrder(
        std::move(orderUid), std::move(storeUid), std::move(updatedOrder), returnMode);
}

QCoro::Task<> SaleCubit::openOrder(
    QString orderUid, QString storeUid, std::optional<Order> updatedOrder, bool returnMode)
{
    const auto alive = lifeGuard();
    emitChange({ .initState = AsyncState<>::inProgress(),
        .order = AsyncData<Order>::inProgress(),
        .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::inProgress(),
        .selectedCustomer = Wrapped<Customer> {},
        .selectedCustomerContact = Wrapped<CustomerContact> {},
        .additionalNotes = AsyncData<QList<OrderAdditionalNote>>::idle(),
        .returnMode = returnMode,
        .selectedOrderItemUids = QList<QString> {},
        .originalOrderState = Wrapped<OrderOrderStateENUM> {} });
    auto body = [&]() -> QCoro::Task<> {
        const QString tenant = tenantUid();
        Order order;
        if (updatedOrder)
            order = *updatedOrder;
        else
            order = co_await m_orders.getOrder(orderUid, storeUid, tenant);
        if (!alive)
            co_return;
        if (order.settleState == OrderSettleStateENUM::complete) {
            onResetStateToInitial();
            emitChange({ .initState = AsyncState<>::complete() });
            co_return;
        }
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
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .initState = AsyncState<>::failed(message),
            .order = AsyncData<Order>::failed(message),
            .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::failed(message),
            .selectedCustomer = Wrapped<Customer> {},
            .selectedCustomerContact = Wrapped<CustomerContact> {},
            .additionalNotes = AsyncData<QList<OrderAdditionalNote>>::failed(message) };
    };
    co_await attempt(body(), failed);
}

QCoro::Task<> SaleCubit::onRefreshOrder()
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive || !state().hasOpenOrder())
        co_return;
    const auto remembered = state().originalOrderState;
    const Order current = *state().openOrder();
    Order fetched = co_await m_orders.getOrder(current.orderUid, current.storeUid, tenantUid());
    if (!alive)
        co_return;
    if (fetched.settleState == OrderSettleStateENUM::complete) {
        onResetStateToInitial();
    } else {
        co_await openOrder(fetched.orderUid, fetched.storeUid, fetched, state().returnMode);
        if (!alive)
            co_return;
        if (remembered)
            emitChange({ .originalOrderState = Wrapped<OrderOrderStateENUM> { remembered } });
    }
    co_await fetchLoyaltyPoints();
}

void SaleCubit::onResetStateToInitial()
{
    SaleStateChange change = openOrderCleared();
    change.selectedCustomerContact = Wrapped<CustomerContact> {};
    change.returnMode = false;
    emitChange(std::move(change));
}

void SaleCubit::onOrderSettled()
{
    SaleStateChange change = openOrderCleared();
    change.selectedCustomerContact = Wrapped<CustomerContact> {};
    change.orderWasSettled = true;
    change.returnMode = false;
    emitChange(std::move(change));
}

// Parking, confirming, deleting, replacing ------------------------------------------------

std::optional<QDateTime> SaleCubit::internalGetDefaultValidUntilForParking() const
{
    const qint64 days = currentDeviceInfo().tenant.appSettings.defaultParkedOrderLifespanDays;
    if (days < 1)
        return std::nullopt;
    if (const Order *order = state().openOrder(); order && order->validUntil)
        return order->validUntil;
    const QDateTime later = Clock::currentDateTime().toLocalTime().addSecs(days * 24 * 3600);
    return endOfLocalDayUtc(later.date());
}

QCoro::Task<> SaleCubit::onOrderParked(std::optional<QDate> overrideValidUntil)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    std::optional<QDateTime> validUntil = overrideValidUntil
        ? std::optional<QDateTime>(endOfLocalDayUtc(*overrideValidUntil))
        : internalGetDefaultValidUntilForParking();
    co_await parkOrder(validUntil);
}

QCoro::Task<bool> SaleCubit::parkOrder(std::optional<QDateTime> validUntil)
{
    const auto alive = lifeGuard();
    emitChange({ .orderParkState = AsyncState<Order>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order to park");
        const Order order = *state().openOrder();
        const QString tenant = tenantUid();
        const bool sameDate = order.validUntil && validUntil
            && order.validUntil->toMSecsSinceEpoch() == validUntil->toMSecsSinceEpoch();
        if (validUntil && !sameDate) {
            OrderCreate change;
            change.validUntil = validUntil;
            co_await m_orders.updateOrder(change, order.orderUid, order.storeUid, tenant);
        }
        Order parked = co_await m_orders.changeOrderStatus(
            order.orderUid, OrderChangeStatusENUM::parked, order.storeUid, tenant);
        if (!alive)
            co_return;
        SaleStateChange change = openOrderCleared();
        change.orderParkState = AsyncState<Order>::complete(parked);
        change.returnMode = false;
        emitChange(std::move(change));
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .orderParkState = AsyncState<Order>::failed(message) };
    };
    co_return co_await attempt(body(), failed);
}

QCoro::Task<> SaleCubit::onOrderConfirmed()
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    co_await confirmOrder();
}

QCoro::Task<bool> SaleCubit::confirmOrder()
{
    const auto alive = lifeGuard();
    emitChange({ .orderConfirmState = AsyncState<Order>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order to confirm");
        const Order order = *state().openOrder();
        Order confirmed = co_await m_orders.changeOrderStatus(
            order.orderUid, OrderChangeStatusENUM::confirmed, order.storeUid, tenantUid());
        if (!alive)
            co_return;
        SaleStateChange change = openOrderCleared();
        change.orderConfirmState = AsyncState<Order>::complete(confirmed);
        emitChange(std::move(change));
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .orderConfirmState = AsyncState<Order>::failed(message) };
    };
    co_return co_await attempt(body(), failed);
}

QCoro::Task<> SaleCubit::onOrderDeleted()
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    co_await deleteOrder();
}

QCoro::Task<bool> SaleCubit::deleteOrder()
{
    const auto alive = lifeGuard();
    emitChange({ .orderDeleteState = AsyncState<QString>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order to delete");
        const Order order = *state().openOrder();
        co_await m_orders.deleteOrder(order.orderUid, order.storeUid, tenantUid());
        if (!alive)
            co_return;
        SaleStateChange change = openOrderCleared();
        change.orderDeleteState = AsyncState<QString>::complete(order.orderNumber);
        change.returnMode = false;
        emitChange(std::move(change));
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .orderDeleteState = AsyncState<QString>::failed(message) };
    };
    co_return co_await attempt(body(), failed);
}

QCoro::Task<> SaleCubit::onOrderReplaced(OrderActionENUM action, Order orderToOpen, bool returnMode)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    // The new order is opened only once the old one has left the till: when
    // parking, confirming or deleting it failed, it stays open and its
    // operation shows the error.
    bool released = true;
    switch (action) {
    case OrderActionENUM::park:
        released = co_await parkOrder(internalGetDefaultValidUntilForParking());
        break;
    case OrderActionENUM::closeAsConfirm:
    case OrderActionENUM::setAsConfirmed:
        released = co_await confirmOrder();
        break;
    case OrderActionENUM::delete_:
        released = co_await deleteOrder();
        break;
    default:
        break;
    }
    if (!alive || !released)
        co_return;
    co_await openOrder(orderToOpen.orderUid, orderToOpen.storeUid, std::nullopt, returnMode);
}

// Order changes -----------------------------------------------------------------------------

QCoro::Task<> SaleCubit::onChangeTypeToOrder()
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange({ .orderChangeTypeToOrderState = AsyncState<QString>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order");
        const Order order = *state().openOrder();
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
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .orderChangeTypeToOrderState
            = AsyncState<QString>::failed(message) };
    };
    co_await attempt(body(), failed);
}

QCoro::Task<> SaleCubit::onUpdateOrder(Order changed, bool updateDeliveries)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive || !state().hasOpenOrder())
        co_return;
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
    change.order = AsyncData<Order>::complete(changed);
    emitChange(std::move(change));
    co_await fetchLoyaltyPoints();
}

QCoro::Task<> SaleCubit::onOfferValidUntilDateUpdated(QDate date)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange({ .offerValidUntilDateUpdateState = AsyncState<QString>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order");
        const Order order = *state().openOrder();
        const QDateTime validUntil = endOfLocalDayUtc(date);
        OrderCreate change;
        change.type = OrderTypeENUM::offer;
        change.validUntil = validUntil;
        Order changed
            = co_await m_orders.updateOrder(change, order.orderUid, order.storeUid, tenantUid());
        if (!alive)
            co_return;
        const QString when = toUserFacedTime(
            validUntil.toLocalTime(), UserFacedTimeOptions { .includeDate = true });
        emitChange({ .order = AsyncData<Order>::complete(changed),
            .offerValidUntilDateUpdateState
            = AsyncState<QString>::complete(t().offerValidUntilDateUpdatedBannerText(when)) });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .offerValidUntilDateUpdateState
            = AsyncState<QString>::failed(message) };
    };
    co_await attempt(body(), failed);
}

QCoro::Task<> SaleCubit::onOrderNoteUpdated(
    std::optional<QString> internalNote, std::optional<QString> note)
{
    const auto alive = lifeGuard();
    if (!internalNote && !note)
        co_return;
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange({ .orderNoteUpdateState = AsyncState<>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order");
        const Order order = *state().openOrder();
        OrderCreate change;
        change.note = note;
        change.internalNote = internalNote;
        Order changed
            = co_await m_orders.updateOrder(change, order.orderUid, order.storeUid, tenantUid());
        if (!alive)
            co_return;
        emitChange({ .order = AsyncData<Order>::complete(changed),
            .orderNoteUpdateState = AsyncState<>::complete() });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .orderNoteUpdateState = AsyncState<>::failed(message) };
    };
    co_await attempt(body(), failed);
}

QCoro::Task<> SaleCubit::onSendReceiptToEmail(QString email)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange({ .orderSendToEmailState = AsyncState<QString>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order");
        const Order order = *state().openOrder();
        co_await m_orders.sendOrderReceipt(
            email, order.orderUid, OrderEmailTypeENUM::receipt, order.storeUid, tenantUid());
        if (!alive)
            co_return;
        const QString banner = order.type == OrderTypeENUM::order
            ? t().orderSentToEmailSuccessBannerText(order.orderNumber, email)
            : t().offerSentToEmailSuccessBannerText(order.orderNumber, email);
        emitChange({ .orderSendToEmailState = AsyncState<QString>::complete(banner) });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .orderSendToEmailState = AsyncState<QString>::failed(message) };
    };
    co_await attempt(body(), failed);
}

QCoro::Task<> SaleCubit::onPrintOrderAsPdf()
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange({ .printOrderAsPdfState = AsyncState<>::inProgress() });
    try {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order to print");
        const Order order = *state().openOrder();
        const auto file
            = co_await m_orders.downloadOrderPdf(order.orderUid, myStoreUid(), tenantUid());
        if (!alive)
            co_return;
        const QByteArray pdf = QByteArray::fromBase64(file.content.toLatin1());
        const QString documentName = t().downloadFileNameOrderPdf(order.orderNumber);
        const bool printed = co_await m_printer.printPdf(pdf, documentName);
        if (!alive)
            co_return;
        emitChange(
            { .printOrderAsPdfState = printed ? AsyncState<>::complete() : AsyncState<>::idle() });
    } catch (const std::exception &error) {
        // The error's own text, as the print failure is shown.
        const QString message = QString::fromUtf8(error.what());
        if (alive)
            emitChange({ .printOrderAsPdfState = AsyncState<>::failed(message) });
    }
}

QCoro::Task<> SaleCubit::onGetPaymentMethods()
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive || !state().hasOpenOrder())
        co_return;
    const Order order = *state().openOrder();
    emitChange({ .paymentMethods = AsyncData<QList<OrderPaymentMethod>>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        const auto methods = co_await m_orders.getAvailablePaymentMethodsForOrder(
            order.orderUid, order.storeUid, tenantUid());
        if (alive)
            emitChange({ .paymentMethods
                = AsyncData<QList<OrderPaymentMethod>>::complete(methods.items) });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .paymentMethods
            = AsyncData<QList<OrderPaymentMethod>>::failed(message) };
    };
    co_await attempt(body(), failed);
}

QCoro::Task<> SaleCubit::onFetchCustomerLoyaltyPoints()
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    co_await fetchLoyaltyPoints();
}

QCoro::Task<> SaleCubit::fetchLoyaltyPoints()
{
    const auto alive = lifeGuard();
    const SaleState &s = state();
    if (!s.openOrder() || !s.selectedCustomer || s.selectedCustomer->loyaltyId.isEmpty()
        || !s.openOrder()->allowedActions.contains(AllowedOrderActionENUM::loyaltyPoints)) {
        emitChange({ .customerLoyaltyPoints = AsyncData<CustomerLoyaltyPoints>::idle() });
        co_return;
    }
    if (s.customerLoyaltyPoints.isInProgress())
        co_return;
    const QString customerUid = s.selectedCustomer->customerUid;
    emitChange({ .customerLoyaltyPoints = AsyncData<CustomerLoyaltyPoints>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        auto points = co_await m_customers.getCustomerLoyaltyPoints(customerUid, tenantUid());
        if (alive)
            emitChange(
                { .customerLoyaltyPoints = AsyncData<CustomerLoyaltyPoints>::complete(points) });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .customerLoyaltyPoints
            = AsyncData<CustomerLoyaltyPoints>::failed(message) };
    };
    co_await attempt(body(), failed);
}

void SaleCubit::onReturnModeSet(bool value)
{
    emitChange({ .returnMode = value });
}

void SaleCubit::onCreateNextVatFreeSet(bool value)
{
    emitChange({ .createNextAsVatFree = value });
}

void SaleCubit::onCreateNextVatFreeToggled()
{
    emitChange({ .createNextAsVatFree = !state().createNextAsVatFree });
}

void SaleCubit::onSetDisplayGrossProfit(bool value)
{
    emitChange({ .displayGrossProfit = value });
}

// Deliveries shared by the lifecycle and the lines ------------------------------------------

QCoro::Task<QList<OrderDeliveryWithDetails>> SaleCubit::internalGetDeliveries(
    QString orderUid, QString storeUid)
{
    const QString tenant = tenantUid();
    const auto deliveries = co_await m_orders.listDeliveriesForAnOrder(orderUid, storeUid, tenant);
    const auto providers = co_await m_deliveries.listDeliveryMethodsWithProvider(tenant);
    QList<OrderDeliveryWithDetails> paired;
    for (const auto &delivery : deliveries.items)
        paired.append(OrderDeliveryWithDetails::fromDelivery(delivery, providers.items));
    co_return paired;
}

QCoro::Task<> SaleCubit::internalDeleteDelivery(QString deliveryUid)
{
    if (deliveryUid.isEmpty() || !state().hasOpenOrder())
        co_return;
    const Order order = *state().openOrder();
    co_await m_orders.deleteOrderDelivery(deliveryUid, order.orderUid, order.storeUid, tenantUid());
}

QCoro::Task<SaleStateChange> SaleCubit::freshOrderAfterFailure()
{
    SaleStateChange change;
    if (!state().hasOpenOrder())
        co_return change;
    const Order order = *state().openOrder();
    try {
        Order fresh = co_await m_orders.getOrder(order.orderUid, order.storeUid, tenantUid());
        auto deliveries = co_await internalGetDeliveries(order.orderUid, order.storeUid);
        change.order = AsyncData<Order>::complete(std::move(fresh));
        change.deliveries
            = AsyncData<QList<OrderDeliveryWithDetails>>::complete(std::move(deliveries));
    } catch (...) {
        // The operation's own error is what the user sees; this read only
        // brings the state back to the backend's when it can.
    }
    co_return change;
}

// Adding lines ------------------------------------------------------------------------------

namespace {

// The values of the properties whose key names a secret (a gift card's CVC):
// they must not reach a message, a log or the state's text.
QStringList secretValues(const QList<OrderProductLineProperty> &properties)
{
    QStringList secrets;
    for (const auto &property : properties) {
        if (isSecretName(property.key) && !property.value.isEmpty())
            secrets << property.value;
    }
    return secrets;
}

} // namespace

QCoro::Task<> SaleCubit::onProductAdded(StoreProduct product,
    QList<OrderProductLineProperty> properties, int quantity, std::optional<qint64> itemPrice,
    bool requestPurchaseOrder, bool reserveStock, std::optional<QString> serialnumber,
    std::optional<QString> warehouseUid)
{
    const auto alive = lifeGuard();
    const QStringList secrets = secretValues(properties);
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    std::optional<Order> order;
    if (state().hasOpenOrder()) {
        order = *state().openOrder();
    } else {
        // Adds queue behind each other, so a second scan finds the order the
        // first one created here.
        try {
            order = co_await internalCreateOrder();
        } catch (...) {
            const QString message = secretSafeExceptionMessage(std::current_exception(), secrets);
            if (alive)
                emitChange({ .order = AsyncData<Order>::failed(message) });
            co_return;
        }
        if (!alive)
            co_return;
        emitChange({ .order = AsyncData<Order>::complete(*order) });
    }
    OrderItemCreate create;
    create.productUid = product.productUid;
    create.itemPrice = itemPrice;
    if (!properties.isEmpty())
        create.properties = properties;
    create.quantityOrdered = qint64(quantity) * 100;
    create.serialnumber = serialnumber;
    create.warehouseUid = warehouseUid;
    create.reservationType = requestPurchaseOrder ? SalesReservationTypeENUM::requestPurchaseorder
        : reserveStock                            ? SalesReservationTypeENUM::warehouse
                                                  : SalesReservationTypeENUM::none;
    ProductAddResultError failure;
    failure.product = product;
    failure.serialnumber = serialnumber;
    co_await addLine(*order, create, product, std::nullopt, secrets, true, failure);
}

QCoro::Task<> SaleCubit::onProductAddonAdded(OrderItemAddon addon,
    std::optional<OrderItemLink> link, int quantity, bool reserveStock,
    std::optional<QString> serialnumber)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive || !state().hasOpenOrder())
        co_return;
    OrderItemCreate create;
    create.productUid = addon.productUid;
    create.orderItemLink = link;
    create.quantityOrdered = qint64(quantity) * 100;
    create.serialnumber = serialnumber;
    create.reservationType
        = reserveStock ? SalesReservationTypeENUM::warehouse : SalesReservationTypeENUM::none;
    ProductAddResultError failure;
    failure.serialnumber = serialnumber;
    co_await addLine(*state().openOrder(), create, std::nullopt, addon, {}, true, failure);
}

QCoro::Task<> SaleCubit::onProductInsuranceAdded(
    OrderItemAddon insurance, QString insuredOrderItemUid, int quantity)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive || !state().hasOpenOrder())
        co_return;
    OrderItemCreate create;
    create.productUid = insurance.productUid;
    create.orderItemLink
        = OrderItemLink { OrderLinkTypeRequestENUM::insurance, insuredOrderItemUid };
    create.quantityOrdered = qint64(quantity) * 100;
    co_await addLine(*state().openOrder(), create, std::nullopt, insurance, {}, false, {});
}

QCoro::Task<> SaleCubit::addLine(Order order, OrderItemCreate create,
    std::optional<StoreProduct> product, std::optional<OrderItemAddon> addon, QStringList secrets,
    bool completesInit, ProductAddResultError failure)
{
    const auto alive = lifeGuard();
    using AddState = AsyncState<ProductAddResultData, ProductAddResultError>;
    emitChange({ .productAddState = AddState::inProgress() });
    try {
        Order answer = co_await m_orders.createOrderItem(
            create, order.orderUid, order.storeUid, tenantUid());
        if (!alive)
            co_return;
        const auto added = lastItemOfProduct(answer, create.productUid);
        if (!added)
            throw std::runtime_error("the answer holds no line of the product added");
        ProductAddResultData result;
        result.product = product;
        result.addon = addon;
        result.orderItem = *added;
        SaleState next = state().copyWith({ .order = AsyncData<Order>::complete(answer) });
        result.missingCustomerInfo = next.getMissingCustomerInfo({ *added });
        SaleStateChange change { .order = AsyncData<Order>::complete(answer),
            .productAddState = AddState::complete(result) };
        if (completesInit)
            change.initState = AsyncState<>::complete();
        emitChange(std::move(change));
    } catch (...) {
        failure.message = secretSafeExceptionMessage(std::current_exception(), secrets);
        if (alive)
            emitChange({ .order = AsyncData<Order>::complete(order),
                .productAddState = AddState::failed(failure) });
    }
}

// Reading add-ons and products ----------------------------------------------------------------

QCoro::Task<QList<OrderItemAddon>> SaleCubit::onFetchAddons(QString orderItemUid)
{
    const auto alive = lifeGuard();
    if (!state().hasOpenOrder())
        co_return QList<OrderItemAddon> {};
    const Order order = *state().openOrder();
    emitChange({ .orderItemAddonsFetchState = AsyncState<>::inProgress() });
    QList<OrderItemAddon> addons;
    auto body = [&]() -> QCoro::Task<> {
        addons = co_await m_orders.listOrderItemAddOns(
            orderItemUid, order.orderUid, order.storeUid, tenantUid());
        if (alive)
            emitChange({ .orderItemAddonsFetchState = AsyncState<>::complete() });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .orderItemAddonsFetchState = AsyncState<>::failed(message) };
    };
    // None on a failure, which the status shows.
    if (!co_await attempt(body(), failed))
        co_return QList<OrderItemAddon> {};
    co_return addons;
}

QCoro::Task<std::optional<OrderItemAddon>> SaleCubit::onFetchAddonByProductUid(
    ProductLinkTypeENUM linkType, QString orderItemUid, QString productUid)
{
    if (!state().hasOpenOrder())
        co_return std::nullopt;
    const Order order = *state().openOrder();
    const auto addons = co_await m_orders.listOrderItemAddOns(
        orderItemUid, order.orderUid, order.storeUid, tenantUid(), linkType);
    for (const auto &addon : addons) {
        if (addon.productUid == productUid)
            co_return addon;
    }
    co_return std::nullopt;
}

QCoro::Task<StoreProduct> SaleCubit::onFetchProductByUid(QString productUid)
{
    co_return co_await m_products.getProductForStore(productUid, myStoreUid(), tenantUid());
}

// Changing lines --------------------------------------------------------------------------------

QCoro::Task<> SaleCubit::updateLine(OrderItem item, OrderItemUpdate update)
{
    const auto alive = lifeGuard();
    emitChange({ .orderItemUpdateState = AsyncState<OrderLineUpdateResultData>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order");
        const Order order = *state().openOrder();
        Order answer = co_await m_orders.updateOrderItem(
            update, item.orderItemUid, order.orderUid, order.storeUid, tenantUid());
        if (!alive)
            co_return;
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .orderItemUpdateState = AsyncState<OrderLineUpdateResultData>::complete(
                OrderLineUpdateResultData { .orderItem = item }) });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .orderItemUpdateState
            = AsyncState<OrderLineUpdateResultData>::failed(message) };
    };
    co_await attempt(body(), failed);
}

QCoro::Task<> SaleCubit::onOrderItemQuantityChanged(
    OrderItem item, qint64 quantity, std::optional<QString> serialnumber)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    co_await updateLine(std::move(item), quantityUpdate(quantity, std::move(serialnumber)));
}

QCoro::Task<> SaleCubit::onOrderItemQuantityIncreased(OrderItem item)
{
    // A line never passes through zero by a step.
    const qint64 next = item.quantityOrdered == -100 ? 100 : item.quantityOrdered + 100;
    co_await onOrderItemQuantityChanged(item, next, item.serialnumber);
}

QCoro::Task<> SaleCubit::onOrderItemQuantityDecreased(OrderItem item)
{
    const qint64 next = item.quantityOrdered == 100 ? -100 : item.quantityOrdered - 100;
    co_await onOrderItemQuantityChanged(item, next, item.serialnumber);
}

QCoro::Task<> SaleCubit::onOrderItemNoteUpdated(QString note, OrderItem item)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    OrderItemUpdate update;
    update.note = note;
    co_await updateLine(std::move(item), update);
}

QCoro::Task<> SaleCubit::onOrderItemNoteDeleted(OrderItem item)
{
    co_await onOrderItemNoteUpdated(QString(), std::move(item));
}

QCoro::Task<> SaleCubit::onOrderItemSerialNumberChanged(OrderItem item,
    std::optional<SalesReservationTypeENUM> reservationType, QString serialnumber,
    std::optional<QString> warehouseUid)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    OrderItemUpdate update;
    update.quantityOrdered = item.quantityOrdered;
    update.serialnumber = serialnumber;
    update.warehouseUid = warehouseUid;
    update.reservationType = reservationType;
    co_await updateLine(std::move(item), update);
}

QCoro::Task<> SaleCubit::onOrderItemPriceChanged(OrderItem item, qint64 price,
    std::optional<QString> discountReasonCode, std::optional<QString> discountReference,
    std::optional<qint64> itemCostPrice, std::optional<QString> productName)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange({ .orderItemUpdateState = AsyncState<OrderLineUpdateResultData>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order");
        const Order order = *state().openOrder();
        const QString tenant = tenantUid();
        const bool hasDiscountReasons
            = !currentDeviceInfo().availableReasons.discountReasons.isEmpty();
        const bool reduction
            = hasDiscountReasons && item.originalItemPrice != 0 && price < item.originalItemPrice;
        std::optional<OrderDiscount> discount;
        for (const auto &line : state().getOrderLines()) {
            if (line.orderItem.orderItemUid == item.orderItemUid) {
                discount = line.discount;
                break;
            }
        }
        if (reduction) {
            const bool ownDiscount = discount
                && (discount->origin == DiscountOriginENUM::manual
                    || discount->origin == DiscountOriginENUM::priceReduction);
            if (ownDiscount) {
                OrderDiscountUpdate change;
                change.type = DiscountTypeENUM::amount;
                change.amount = item.originalItemPrice - price;
                change.origin = DiscountOriginENUM::priceReduction;
                change.orderItemUid = item.orderItemUid;
                change.discountReasonCode = discountReasonCode;
                change.discountReference = discountReference;
                co_await m_orders.updateOrderDiscount(
                    change, discount->orderDiscountUid, order.orderUid, order.storeUid, tenant);
            } else {
                OrderDiscountCreate create;
                create.type = DiscountTypeENUM::amount;
                create.amount = item.originalItemPrice - price;
                create.origin = DiscountOriginENUM::priceReduction;
                create.orderItemUid = item.orderItemUid;
                create.discountReasonCode = discountReasonCode;
                create.discountReference = discountReference;
                co_await m_orders.addDiscountToOrder(
                    create, order.orderUid, order.storeUid, tenant);
            }
        } else if (discount && discount->origin == DiscountOriginENUM::priceReduction) {
            co_await m_orders.deleteOrderDiscount(
                discount->orderDiscountUid, order.orderUid, order.storeUid, tenant);
        }
        OrderItemUpdate update;
        update.itemPrice = reduction ? item.originalItemPrice : price;
        update.itemCostPrice = itemCostPrice;
        update.productName = productName;
        Order answer = co_await m_orders.updateOrderItem(
            update, item.orderItemUid, order.orderUid, order.storeUid, tenant);
        if (!alive)
            co_return;
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .orderItemUpdateState = AsyncState<OrderLineUpdateResultData>::complete(
                OrderLineUpdateResultData { .orderItem = item }) });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .orderItemUpdateState
            = AsyncState<OrderLineUpdateResultData>::failed(message) };
    };
    co_await attempt(body(), failed);
}

QCoro::Task<> SaleCubit::onOrderItemSortOrderChanged(OrderItem item, qint64 sortOrder)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive || !state().hasOpenOrder())
        co_return;
    const Order before = *state().openOrder();
    std::optional<OrderItem> insurance;
    for (const auto &line : state().getOrderLines()) {
        const auto &links = line.orderItem.orderLinks;
        const bool insuresMoved
            = std::any_of(links.begin(), links.end(), [&item](const OrderLinkType &l) {
                  return l.type == OrderLinkTypeResponseENUM::insurance
                      && l.orderItemUid == item.orderItemUid;
              });
        if (insuresMoved) {
            insurance = line.orderItem;
            break;
        }
    }
    QList<OrderItem> moved;
    for (const auto &each : before.items) {
        if (each.orderItemUid == item.orderItemUid)
            moved.append(each.copyWith(sortOrder));
        else if (insurance && each.orderItemUid == insurance->orderItemUid)
            moved.append(each.copyWith(sortOrder - 1));
        else
            moved.append(each);
    }
    std::stable_sort(moved.begin(), moved.end(),
        [](const OrderItem &a, const OrderItem &b) { return a.sortOrder < b.sortOrder; });
    // The new line order shows at once; the backend confirms it after.
    emitChange({ .order = AsyncData<Order>::complete(before.copyWith(moved)) });
    emitChange({ .orderItemUpdateState = AsyncState<OrderLineUpdateResultData>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        const QString tenant = tenantUid();
        OrderItemUpdate update;
        update.sortOrder = sortOrder;
        Order answer = co_await m_orders.updateOrderItem(
            update, item.orderItemUid, before.orderUid, before.storeUid, tenant);
        if (insurance) {
            OrderItemUpdate below;
            below.sortOrder = sortOrder - 1;
            answer = co_await m_orders.updateOrderItem(
                below, insurance->orderItemUid, before.orderUid, before.storeUid, tenant);
        }
        if (!alive)
            co_return;
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .orderItemUpdateState = AsyncState<OrderLineUpdateResultData>::complete() });
    };
    // The lines go back to the order they had.
    const FailureChange failed = [this, &before](const QString &message) {
        const Order current = state().openOrder() ? *state().openOrder() : before;
        return SaleStateChange { .order
            = AsyncData<Order>::complete(current.copyWith(before.items)),
            .orderItemUpdateState = AsyncState<OrderLineUpdateResultData>::failed(message) };
    };
    co_await attempt(body(), failed);
}

void SaleCubit::onOrderItemSelected(const OrderLine &line)
{
    QList<QString> selected = state().selectedOrderItemUids;
    const QString uid = line.uniqueId();
    if (selected.contains(uid))
        selected.removeAll(uid);
    else
        selected.append(uid);
    emitChange({ .selectedOrderItemUids = selected });
}

void SaleCubit::onUnselectAllOrderItems()
{
    emitChange({ .selectedOrderItemUids = QList<QString> {} });
}

// Deleting lines --------------------------------------------------------------------------------

QCoro::Task<> SaleCubit::onOrderItemDeleted(OrderItem item)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    co_await deleteLine(std::move(item));
}

QCoro::Task<> SaleCubit::deleteLine(OrderItem item)
{
    const auto alive = lifeGuard();
    emitChange({ .orderItemRemoveState = AsyncState<>::inProgress() });
    const bool onDelivery = !item.deliveryUid.isEmpty();
    const bool lastOnDelivery = onDelivery && state().isOnlyItemOnDelivery(item);
    std::optional<QString> failure;
    try {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order");
        const Order order = *state().openOrder();
        // The line goes first and its emptied delivery after it: when the
        // line cannot be deleted nothing has changed, and when the delivery
        // cannot, only an empty delivery remains.
        Order answer = co_await m_orders.deleteOrderItem(
            item.orderItemUid, order.orderUid, order.storeUid, tenantUid());
        if (lastOnDelivery)
            co_await internalDeleteDelivery(item.deliveryUid);
        SaleStateChange change;
        if (onDelivery) {
            auto deliveries = co_await internalGetDeliveries(order.orderUid, order.storeUid);
            change.deliveries
                = AsyncData<QList<OrderDeliveryWithDetails>>::complete(std::move(deliveries));
        }
        if (!alive)
            co_return;
        QList<QString> selected = state().selectedOrderItemUids;
        selected.removeAll(item.orderItemUid);
        change.order = AsyncData<Order>::complete(answer);
        change.orderItemRemoveState = AsyncState<>::complete();
        change.selectedOrderItemUids = selected;
        emitChange(std::move(change));
    } catch (...) {
        failure = exceptionMessage(std::current_exception());
    }
    if (!failure || !alive)
        co_return;
    // Whatever part was done, the state shows what the backend now holds.
    SaleStateChange change = co_await freshOrderAfterFailure();
    if (!alive)
        co_return;
    change.orderItemRemoveState = AsyncState<>::failed(*failure);
    emitChange(std::move(change));
}

QCoro::Task<> SaleCubit::onDeleteSelectedOrderItems()
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    const auto items = state().selectedDeletableOrderItems();
    for (const auto &item : items) {
        co_await deleteLine(item);
        if (!alive)
            co_return;
    }
}

// Customer, addresses and contacts ----------------------------------------------------------------

QCoro::Task<> SaleCubit::onCustomerAdded(Customer customer)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    // A failed creation reaches the caller: no operation status names it.
    const bool created = !state().hasOpenOrder();
    Order order;
    if (created)
        order = co_await internalCreateOrder();
    else
        order = *state().openOrder();
    if (!alive)
        co_return;
    emitChange({ .customerAddState = AsyncState<>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        OrderCreate change;
        change.customerUid = customer.customerUid;
        change.customerContactUid = QString();
        change.customerAddress = customer.toOrderAddressCreate();
        Order answer
            = co_await m_orders.updateOrder(change, order.orderUid, order.storeUid, tenantUid());
        if (!alive)
            co_return;
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .selectedCustomer = toWrapped(customer),
            .selectedCustomerContact = Wrapped<CustomerContact> {},
            .customerAddState = AsyncState<>::complete() });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .customerAddState = AsyncState<>::failed(message) };
    };
    // The points are read whatever the update's outcome.
    co_await attempt(body(), failed);
    if (!alive)
        co_return;
    co_await fetchLoyaltyPoints();
}

QCoro::Task<std::optional<Customer>> SaleCubit::onFindCustomerExactMatch(QString text)
{
    const auto found = co_await m_customers.searchCustomers(true, text, tenantUid(), 1, 1);
    if (found.items.isEmpty())
        co_return std::nullopt;
    co_return found.items.first();
}

QCoro::Task<> SaleCubit::onCustomerUpdated(Customer customer)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange({ .selectedCustomer = toWrapped(customer) });
    co_await fetchLoyaltyPoints();
}

QCoro::Task<> SaleCubit::onCustomerRemoved()
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange({ .customerRemoveState = AsyncState<>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order");
        const Order order = *state().openOrder();
        OrderCreate change;
        change.customerUid = QString();
        change.customerAddress = OrderAddressCreate::empty();
        change.invoiceAddress = OrderAddressCreate::empty();
        Order answer
            = co_await m_orders.updateOrder(change, order.orderUid, order.storeUid, tenantUid());
        if (!alive)
            co_return;
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .selectedCustomer = Wrapped<Customer> {},
            .customerLoyaltyPoints = AsyncData<CustomerLoyaltyPoints>::idle(),
            .customerRemoveState = AsyncState<>::complete() });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .customerRemoveState = AsyncState<>::failed(message) };
    };
    co_await attempt(body(), failed);
}

QCoro::Task<> SaleCubit::onCustomerContactAdded(CustomerContact contact)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange({ .customerContactAddState = AsyncState<>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order");
        const Order order = *state().openOrder();
        const QString tenant = tenantUid();
        OrderCreate change;
        change.customerContactUid = contact.customerContactUid;
        Order answer
            = co_await m_orders.updateOrder(change, order.orderUid, order.storeUid, tenant);
        Customer customer = co_await m_customers.getCustomer(order.customerUid, tenant);
        if (!alive)
            co_return;
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .selectedCustomer = toWrapped(customer),
            .selectedCustomerContact = toWrapped(contact),
            .customerContactAddState = AsyncState<>::complete() });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .customerContactAddState = AsyncState<>::failed(message) };
    };
    if (!co_await attempt(body(), failed))
        co_return;
    co_await fetchLoyaltyPoints();
}

QCoro::Task<> SaleCubit::onCustomerContactRemoved()
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange({ .customerContactRemoveState = AsyncState<>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order");
        const Order order = *state().openOrder();
        OrderCreate change;
        change.customerContactUid = QString();
        Order answer
            = co_await m_orders.updateOrder(change, order.orderUid, order.storeUid, tenantUid());
        if (!alive)
            co_return;
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .selectedCustomerContact = Wrapped<CustomerContact> {},
            .customerContactRemoveState = AsyncState<>::complete() });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .customerContactRemoveState = AsyncState<>::failed(message) };
    };
    if (!co_await attempt(body(), failed))
        co_return;
    co_await fetchLoyaltyPoints();
}

QCoro::Task<> SaleCubit::onOrderAddressesChanged(
    AddressFormData customerAddress, std::optional<AddressFormData> invoiceAddress)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    std::optional<Order> order;
    if (state().hasOpenOrder()) {
        order = *state().openOrder();
        const bool sameCustomerAddress
            = customerAddress.isEqualTo(AddressFormData::fromOrderAddress(order->customerAddress));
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
    emitChange({ .order = AsyncData<Order>::complete(*order),
        .orderAddressesUpdateState = AsyncState<>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        OrderCreate change;
        change.customerAddress = customerAddress.toOrderAddressCreate();
        if (invoiceAddress)
            change.invoiceAddress = invoiceAddress->toOrderAddressCreate();
        Order answer
            = co_await m_orders.updateOrder(change, order->orderUid, order->storeUid, tenantUid());
        if (!alive)
            co_return;
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .orderAddressesUpdateState = AsyncState<>::complete() });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .orderAddressesUpdateState = AsyncState<>::failed(message) };
    };
    if (!co_await attempt(body(), failed))
        co_return;
    co_await fetchLoyaltyPoints();
}

QCoro::Task<> SaleCubit::onSetCustomerAddressAsDeliveryAddress(QList<QString> deliveryUids)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange({ .setCustomerAddressAsDeliveryAddressState = AsyncState<>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order");
        const Order order = *state().openOrder();
        const QString tenant = tenantUid();
        OrderDeliveryShippingRequest shipping;
        shipping.deliveryAddress = OrderDeliveryAddress::fromOrderAddress(order.customerAddress);
        OrderDeliveryUpdate update;
        update.shipping = shipping;
        for (const auto &deliveryUid : deliveryUids)
            co_await m_orders.updateOrderDelivery(
                update, deliveryUid, order.orderUid, order.storeUid, tenant);
        auto deliveries = co_await internalGetDeliveries(order.orderUid, order.storeUid);
        if (!alive)
            co_return;
        emitChange({ .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::complete(deliveries),
            .setCustomerAddressAsDeliveryAddressState = AsyncState<>::complete() });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .setCustomerAddressAsDeliveryAddressState
            = AsyncState<>::failed(message) };
    };
    co_await attempt(body(), failed);
}

// Deliveries, handlings and reservations --------------------------------------------------------

QCoro::Task<> SaleCubit::onOrderItemDeliverySetToNow(
    OrderItem item, std::optional<QString> serialnumber, QString warehouseUid)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange({ .orderItemUpdateState = AsyncState<OrderLineUpdateResultData>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order");
        const Order order = *state().openOrder();
        const QString tenant = tenantUid();
        const bool lastOnDelivery
            = !item.deliveryUid.isEmpty() && state().isOnlyItemOnDelivery(item);
        OrderItemUpdate update;
        update.quantityOrdered = item.quantityOrdered;
        update.serialnumber = serialnumber.value_or(QString());
        update.warehouseUid = warehouseUid;
        update.deliveryUid = QString();
        update.reservationType = SalesReservationTypeENUM::none;
        update.purchaseOrderItemUid = QString();
        Order answer = co_await m_orders.updateOrderItem(
            update, item.orderItemUid, order.orderUid, order.storeUid, tenant);
        if (lastOnDelivery) {
            co_await internalDeleteDelivery(item.deliveryUid);
            answer = co_await m_orders.getOrder(order.orderUid, order.storeUid, tenant);
        }
        auto deliveries = co_await internalGetDeliveries(order.orderUid, order.storeUid);
        if (!alive)
            co_return;
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::complete(deliveries),
            .orderItemUpdateState = AsyncState<OrderLineUpdateResultData>::complete() });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .orderItemUpdateState
            = AsyncState<OrderLineUpdateResultData>::failed(message) };
    };
    co_await attempt(body(), failed);
}

QCoro::Task<> SaleCubit::onDeleteDelivery(QString deliveryUid)
{
    const auto alive = lifeGuard();
    if (deliveryUid.isEmpty() || state().orderDeliveryDeleteState.isInProgress())
        co_return;
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange({ .orderDeliveryDeleteState = AsyncState<QString>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order");
        const Order order = *state().openOrder();
        const QString tenant = tenantUid();
        const QString warehouse = currentDeviceInfo().store.defaultWarehouseUid;
        for (const auto &item : state().getOrderItemsOnDelivery(deliveryUid)) {
            OrderItemUpdate update;
            update.warehouseUid = warehouse;
            update.deliveryUid = QString();
            update.reservationType = SalesReservationTypeENUM::warehouse;
            co_await m_orders.updateOrderItem(
                update, item.orderItemUid, order.orderUid, order.storeUid, tenant);
        }
        co_await internalDeleteDelivery(deliveryUid);
        auto deliveries = co_await internalGetDeliveries(order.orderUid, order.storeUid);
        Order fresh = co_await m_orders.getOrder(order.orderUid, order.storeUid, tenant);
        if (!alive)
            co_return;
        emitChange({ .order = AsyncData<Order>::complete(fresh),
            .deliveries = AsyncData<QList<OrderDeliveryWithDetails>>::complete(deliveries),
            .orderDeliveryDeleteState = AsyncState<QString>::complete() });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .orderDeliveryDeleteState = AsyncState<QString>::failed(message) };
    };
    co_await attempt(body(), failed);
}

QCoro::Task<> SaleCubit::onFetchHandlings()
{
    const auto alive = lifeGuard();
    if (state().handlings.data)
        co_return;
    const auto turn = co_await m_queue.enter();
    if (!alive || state().handlings.data)
        co_return;
    emitChange({ .handlings = AsyncData<QList<Handling>>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        const auto handlings = co_await m_handlings.listHandlings(tenantUid());
        if (alive)
            emitChange({ .handlings = AsyncData<QList<Handling>>::complete(handlings.items) });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .handlings = AsyncData<QList<Handling>>::failed(message) };
    };
    co_await attempt(body(), failed);
}

QCoro::Task<> SaleCubit::onUpdateHandlingOnOrder(std::optional<Handling> handling)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange({ .orderHandlingUpdateState = AsyncState<>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order");
        const Order order = *state().openOrder();
        const QString tenant = tenantUid();
        bool hasChosen = false;
        for (const auto &existing : order.orderhandlings) {
            if (handling && existing.handlingUid == handling->handlingUid) {
                hasChosen = true;
                continue;
            }
            co_await m_orderHandlings.deleteOrderHandling(
                existing.orderHandlingUid, order.orderUid, order.storeUid, tenant);
        }
        if (handling && !hasChosen) {
            OrderHandlingCreate create;
            create.handlingUid = handling->handlingUid;
            co_await m_orderHandlings.createOrderHandling(
                create, order.orderUid, order.storeUid, tenant);
        }
        Order fresh = co_await m_orders.getOrder(order.orderUid, order.storeUid, tenant);
        if (!alive)
            co_return;
        emitChange({ .order = AsyncData<Order>::complete(fresh),
            .orderHandlingUpdateState = AsyncState<>::complete() });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .orderHandlingUpdateState = AsyncState<>::failed(message) };
    };
    if (!co_await attempt(body(), failed))
        co_return;
    co_await fetchLoyaltyPoints();
}

QCoro::Task<> SaleCubit::onOrderItemReservationChanged(OrderItem item,
    SalesReservationTypeENUM reservationType, std::optional<QString> warehouseUid,
    std::optional<QString> deliveryUid, std::optional<QString> purchaseOrderItemUid,
    std::optional<QString> serialnumber)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    OrderItemUpdate update;
    update.reservationType = reservationType;
    update.warehouseUid = warehouseUid;
    update.deliveryUid = deliveryUid;
    update.purchaseOrderItemUid = purchaseOrderItemUid;
    update.serialnumber = serialnumber;
    co_await changeReservation(std::move(item), update);
}

QCoro::Task<> SaleCubit::changeReservation(OrderItem item, OrderItemUpdate update)
{
    const auto alive = lifeGuard();
    emitChange({ .orderItemUpdateState = AsyncState<OrderLineUpdateResultData>::inProgress() });
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order");
        const Order order = *state().openOrder();
        Order answer = co_await m_orders.updateOrderItem(
            update, item.orderItemUid, order.orderUid, order.storeUid, tenantUid());
        if (!alive)
            co_return;
        using R = SalesReservationTypeENUM;
        const R next = update.reservationType.value_or(R::unknown);
        OrderLineUpdateResultData result { .orderItem = item,
            .reservationChangedToRequestPurchaseOrder
            = item.reservationType != R::requestPurchaseorder && next == R::requestPurchaseorder,
            .reservationChangedToPurchaseOrder
            = item.reservationType != R::purchaseorder && next == R::purchaseorder };
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .orderItemUpdateState = AsyncState<OrderLineUpdateResultData>::complete(result) });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .orderItemUpdateState
            = AsyncState<OrderLineUpdateResultData>::failed(message) };
    };
    co_await attempt(body(), failed);
}

QCoro::Task<> SaleCubit::onBatchUpdateReservationTypeOnItemsToRequestPurchase()
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    emitChange(
        { .batchUpdateReservationTypeOnItemsToRequestPurchaseState = AsyncState<>::inProgress() });
    const auto items = state().deliverableItemsNotRequestedPurchaseOrder();
    for (const auto &item : items) {
        OrderItemUpdate update;
        update.reservationType = SalesReservationTypeENUM::requestPurchaseorder;
        co_await changeReservation(item, update);
        if (!alive)
            co_return;
    }
    emitChange(
        { .batchUpdateReservationTypeOnItemsToRequestPurchaseState = AsyncState<>::complete() });
}

// Purchase orders from the marked lines ------------------------------------------------------

QCoro::Task<> SaleCubit::onAddSelectedOrderItemsToExistingPurchaseOrder(
    QList<OrderItem> items, PurchaseOrder purchaseOrder, QList<PurchaseOrderItemCreate> creates)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    co_await addSelectedToPurchaseOrder(
        std::move(items), std::move(purchaseOrder), std::move(creates), true);
}

QCoro::Task<> SaleCubit::onLinkSelectedOrderItemsToPurchaseOrder(
    QList<OrderItem> items, PurchaseOrder purchaseOrder, QList<PurchaseOrderItemCreate> creates)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return;
    co_await addSelectedToPurchaseOrder(
        std::move(items), std::move(purchaseOrder), std::move(creates), false);
}

QCoro::Task<> SaleCubit::addSelectedToPurchaseOrder(QList<OrderItem> items,
    PurchaseOrder purchaseOrder, QList<PurchaseOrderItemCreate> creates,
    bool readPurchaseOrderAgain)
{
    const auto alive = lifeGuard();
    emitChange({ .purchaseOrderFromSelectedItemsState = AsyncState<PurchaseOrder>::inProgress(),
        .purchaseOrderFromSelectedItemsFailedItemCount = 0 });
    if (items.size() != creates.size()) {
        emitChange({ .purchaseOrderFromSelectedItemsState
            = AsyncState<PurchaseOrder>::failed(t().purchaseOrderItemsMismatchError()) });
        co_return;
    }
    auto body = [&]() -> QCoro::Task<> {
        if (!state().hasOpenOrder())
            throw std::logic_error("no open order");
        const Order order = *state().openOrder();
        const QString tenant = tenantUid();
        const auto result
            = co_await addPurchaseOrderItemsAndLinkReservations(items, purchaseOrder, creates);
        Order fresh = co_await m_orders.getOrder(order.orderUid, order.storeUid, tenant);
        if (!alive)
            co_return;
        emitChange({ .order = AsyncData<Order>::complete(fresh) });
        PurchaseOrder shown = result.purchaseOrder;
        if (readPurchaseOrderAgain)
            shown = co_await m_purchases.getPurchaseOrder(
                purchaseOrder.purchaseOrderUid, purchaseOrder.storeUid, tenant);
        if (!alive)
            co_return;
        emitChange(
            { .purchaseOrderFromSelectedItemsState = AsyncState<PurchaseOrder>::complete(shown),
                .purchaseOrderFromSelectedItemsFailedItemCount = result.failedItemCount,
                .selectedOrderItemUids = QList<QString> {} });
    };
    const FailureChange failed = [](const QString &message) {
        return SaleStateChange { .purchaseOrderFromSelectedItemsState
            = AsyncState<PurchaseOrder>::failed(message) };
    };
    co_await attempt(body(), failed);
}

QCoro::Task<PurchaseOrderItemsAddResult> SaleCubit::addPurchaseOrderItemsAndLinkReservations(
    QList<OrderItem> items, PurchaseOrder purchaseOrder, QList<PurchaseOrderItemCreate> creates)
{
    const QString orderUid = state().openOrder() ? state().openOrder()->orderUid : QString();
    QList<PurchaseOrderItemWithReservation> entries;
    for (qsizetype i = 0; i < items.size() && i < creates.size(); ++i)
        entries.append({ creates[i], orderUid, items[i].orderItemUid });
    co_return co_await addPurchaseOrderItemsWithReservations(
        std::move(entries), m_orders, std::move(purchaseOrder), m_purchases, tenantUid());
}
