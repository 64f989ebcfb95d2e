#include "features/sale/sale_cubit/sale_cubit.h"

#include "data/repository/handle_exception.h"

#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/order_repository.h"
#include "device/device_manager.h"
#include "features/sale/sale_cubit/sale_errors.h"
#include "foundation/freed_memory.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <stdexcept>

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
    connect(this, &CubitBase::stateChanged, this, [this] { keepOpenOrderAtTill(); });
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

void SaleCubit::keepOpenOrderAtTill()
{
    const Order *open = state().hasOpenOrder() ? state().openOrder() : nullptr;
    if (open && open->orderState == OrderOrderStateENUM::open)
        DeviceManager::instance().keepOpenOrderUid(open->orderUid);
}

void SaleCubit::emitOrderLeft(SaleStateChange change)
{
    emitChange(std::move(change));
    // Seen by every listener now; kept, the state before held the order.
    forgetPreviousState();
    DeviceManager::instance().keepOpenOrderUid({});
    // Nor is the order's next answer coming: its lines kept for that
    // decode go too.
    forgetKeptOrderItems();
    // A long order's lines, their rows and the answers that carried them
    // went with it: the till gives that memory back rather than keep it
    // for the next sale, which may be short.
    handFreedMemoryBackSoon(this);
}

Order SaleCubit::requireOpenOrder() const
{
    if (!state().hasOpenOrder())
        throw std::logic_error("no open order");
    return *state().openOrder();
}

// The operation pattern ---------------------------------------------------------------

QCoro::Task<bool> SaleCubit::queuedBody(Body body, SaleOperationReport report)
{
    const auto alive = lifeGuard();
    const auto turn = co_await m_queue.enter();
    if (!alive)
        co_return false;
    co_return co_await step(std::move(body), std::move(report));
}

// By hand: the sale's operations take turns, each outcome a change of several fields.
QCoro::Task<bool> SaleCubit::step(Body body, SaleOperationReport report)
{
    const auto alive = lifeGuard();
    if (report.started)
        emitChange(std::move(*report.started));
    if (!report.failed) {
        co_await body();
        co_return bool(alive);
    }
    std::exception_ptr error;
    try {
        co_await body();
        co_return bool(alive);
    } catch (...) {
        error = std::current_exception();
    }
    if (!alive)
        co_return false;
    SaleStateChange change = report.failed(secretSafeExceptionMessage(error, report.secrets));
    if (report.withoutAnswer && isUnansweredFailure(error)) {
        SaleStateChange fresh = co_await freshOrderAfterFailure();
        if (!alive)
            co_return false;
        change = report.withoutAnswer(state(), std::move(change), std::move(fresh));
    }
    emitChange(std::move(change));
    co_return false;
}

// Steps shared by the lifecycle, the lines and the deliveries ---------------------------

QCoro::Task<QList<OrderDeliveryWithDetails>> SaleCubit::internalGetDeliveries(
    QString orderUid, QString storeUid)
{
    const auto alive = lifeGuard();
    const QString tenant = tenantUid();
    const auto deliveries = co_await m_orders.listDeliveriesForAnOrder(orderUid, storeUid, tenant);
    // The callers drop what comes back once the sale is gone.
    if (!alive)
        co_return {};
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

// Loyalty points: after most operations that load or change the order or its
// customer, in the turn of that operation.

QCoro::Task<> SaleCubit::onFetchCustomerLoyaltyPoints()
{
    co_await queued([this] { return fetchLoyaltyPoints(); });
}

QCoro::Task<> SaleCubit::fetchLoyaltyPoints()
{
    const SaleState &s = state();
    if (!s.openOrder() || !s.selectedCustomer || s.selectedCustomer->loyaltyId.isEmpty()
        || !s.openOrder()->allowedActions.contains(AllowedOrderActionENUM::loyaltyPoints)) {
        emitChange({ .customerLoyaltyPoints = AsyncData<CustomerLoyaltyPoints>::idle() });
        co_return;
    }
    if (s.customerLoyaltyPoints.isInProgress())
        co_return;
    const QString customerUid = s.selectedCustomer->customerUid;
    co_await step([this, customerUid] { return loadLoyaltyPoints(customerUid); },
        statusOf(&SaleStateChange::customerLoyaltyPoints));
}

QCoro::Task<> SaleCubit::loadLoyaltyPoints(QString customerUid)
{
    const auto alive = lifeGuard();
    auto points = co_await m_customers.getCustomerLoyaltyPoints(customerUid, tenantUid());
    if (alive)
        emitChange({ .customerLoyaltyPoints = AsyncData<CustomerLoyaltyPoints>::complete(points) });
}
