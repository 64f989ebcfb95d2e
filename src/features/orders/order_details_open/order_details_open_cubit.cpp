/*
 * Holds the state of one order's details: the order with its customer first, then stock,
 * deliveries, credited orders, notes and EHF status as separate loads beside it. The side loads
 * start only after the order has arrived, and each writes its own field, so a slow or failed one
 * does not hold back the others. Each kind of load has a tracker, and overtaking it keeps an older
 * answer from replacing newer data. Saving a note or a due date puts the returned order straight
 * into the state. The state's own methods turn these fields into answers for a single order line
 * or button.
 */
#include "features/orders/order_details_open/order_details_open_cubit.h"

#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/ehf_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/stock_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"

#include <QSet>

#include <exception>
#include <vector>

namespace {

// Turns any failure into nothing, so one order that cannot be read is left out instead of failing
// the whole list of credited orders.
QCoro::Task<std::optional<Order>> orderOrNone(
    OrderRepository *orders, QString orderUid, QString storeUid, QString tenantUid)
{
    try {
        auto read
            = orders->getOrder(std::move(orderUid), std::move(storeUid), std::move(tenantUid));
        co_return co_await std::move(read);
    } catch (...) {
        co_return std::nullopt;
    }
}

} // namespace

// Data fields left out of the changes keep their value, but the three action states behave
// differently: each goes back to idle unless it is given. An outcome such as a failed save is
// therefore seen in one state and does not linger into the next change.
OrderDetailsOpenState OrderDetailsOpenState::copyWith(Changes c) const
{
    OrderDetailsOpenState next = *this;
    if (c.orderData)
        next.orderData = std::move(*c.orderData);
    if (c.deliveries)
        next.deliveries = std::move(*c.deliveries);
    if (c.stockInfo)
        next.stockInfo = std::move(*c.stockInfo);
    if (c.ehfInvoice)
        next.ehfInvoice = std::move(*c.ehfInvoice);
    next.sendEhfInvoiceState = c.sendEhfInvoiceState.value_or(AsyncState<>::idle());
    next.updateOrderNoteState = c.updateOrderNoteState.value_or(AsyncState<>::idle());
    next.updateSettlementState = c.updateSettlementState.value_or(AsyncState<>::idle());
    if (c.alreadyCreditedOrders)
        next.alreadyCreditedOrders = std::move(*c.alreadyCreditedOrders);
    if (c.additionalNotes)
        next.additionalNotes = std::move(*c.additionalNotes);
    return next;
}

// Needs loaded order data, which it reads without a check. All four conditions must hold: the
// tenant's extension, an invoice settlement, a customer that could be read, and EHF enabled for
// that customer.
bool OrderDetailsOpenState::hasEhfInvoice() const
{
    const auto &data = *orderData.data;
    return shared_device::info().tenantHasEHFExtension() && data.order.invoiceSettlement()
        && data.customer && data.customer->ehf.enabled;
}

bool OrderDetailsOpenState::showInvoiceRegisterManualPaymentButton() const
{
    // A tenant that sends its invoices outside the system registers no payments here, whatever the
    // order holds.
    if (shared_device::info().tenant.settings.sendInvoicesExternally)
        return false;
    return orderData.data->order.invoiceSettlement().has_value();
}

// True when no completed invoice has a balance left, and so also when there is no completed
// invoice at all. Balances of 500 and 0 give false; 0 and 0 give true.
bool OrderDetailsOpenState::disableInvoicePayment() const
{
    const auto invoices = orderData.data->order.completedInvoiceSettlements();
    return std::none_of(invoices.cbegin(), invoices.cend(),
        [](const Settlement &s) { return s.balanceAmount() != 0; });
}

bool OrderDetailsOpenState::showGiftcardButton() const
{
    return orderData.data->order.hasDeliveredZaduGiftcard();
}

// Narrows the one stock load to a single line. While the load is not complete its status is passed
// on; afterwards a line with no matching product and warehouse gets a complete but empty answer,
// which is not an error.
AsyncData<Wrapped<ItemStockInfo>> OrderDetailsOpenState::getStockInfoForOrderItem(
    const OrderItem &item) const
{
    using Result = AsyncData<Wrapped<ItemStockInfo>>;
    switch (stockInfo.status) {
    case AsyncStatus::idle:
        return Result::idle();
    case AsyncStatus::inProgress:
        return Result::inProgress();
    case AsyncStatus::error:
        // Relies on the error text being set whenever the status is error.
        return Result::failed(*stockInfo.error);
    case AsyncStatus::complete:
        break;
    }
    for (const ItemStockInfo &info : *stockInfo.data) {
        if (info.productUid == item.productUid && info.warehouseUid == item.warehouseUid)
            return Result::complete({ info });
    }
    return Result::complete({});
}

// Nothing means that the line has no credit links or that the orders are not loaded yet; an empty
// list means they are loaded but none points back at this line.
std::optional<QList<Order>> OrderDetailsOpenState::getAlreadyCreditedOrdersForOrderItem(
    const OrderItem &item) const
{
    if (item.creditLinks().isEmpty() || !alreadyCreditedOrders.data)
        return std::nullopt;
    QList<Order> out;
    for (const Order &order : *alreadyCreditedOrders.data) {
        // The same order can be loaded more than once when several links lead to it, so repeats
        // are dropped here.
        if (out.contains(order))
            continue;
        // The link is checked from the other side: an order counts when one of its own lines has a
        // credit link to this line's uid. Orders that belong to other lines of this order are
        // thereby left out.
        const bool links = std::any_of(
            order.items.cbegin(), order.items.cend(), [&item](const OrderItem &line) {
                const auto credit = line.creditLinks();
                return std::any_of(credit.cbegin(), credit.cend(), [&item](const OrderLinkType &l) {
                    return l.orderItemUid == item.orderItemUid;
                });
            });
        if (links)
            out << order;
    }
    return out;
}

AsyncData<Wrapped<OrderDeliveryWithDetails>> OrderDetailsOpenState::getDeliveryForOrderItem(
    const OrderItem &item) const
{
    using Result = AsyncData<Wrapped<OrderDeliveryWithDetails>>;
    // Decided before the load status is looked at, so a line that cannot have a delivery never
    // shows as loading or failed.
    if (item.deliveryUid.isEmpty() || !item.isDeliverable())
        return Result::complete({});
    switch (deliveries.status) {
    case AsyncStatus::idle:
        return Result::idle();
    case AsyncStatus::inProgress:
        return Result::inProgress();
    case AsyncStatus::error:
        return Result::failed(*deliveries.error);
    case AsyncStatus::complete:
        break;
    }
    for (const OrderDeliveryWithDetails &d : *deliveries.data) {
        // The line that is itself the freight of a delivery is not given that delivery, although
        // it carries the same delivery uid.
        if (d.delivery.deliveryUid == item.deliveryUid
            && d.delivery.shipping.freightOrderItemUid != item.orderItemUid)
            return Result::complete({ d });
    }
    return Result::complete({});
}

OrderDetailsOpenCubit::OrderDetailsOpenCubit(
    QString orderUid, QString storeUid, OrderRepositories repositories, QObject *parent)
    : Cubit(OrderDetailsOpenState {}, parent)
    , m_orderUid(std::move(orderUid))
    , m_storeUid(std::move(storeUid))
    , m_repositories(repositories)
{
    // Loading begins at construction, once the members are set, so whoever makes the state holder
    // need not call onInit; calling it again later gives a full reload.
    startFlow(this, onInit());
}

QCoro::Task<> OrderDetailsOpenCubit::onInit()
{
    return reload(true);
}

QCoro::Task<> OrderDetailsOpenCubit::onRefresh()
{
    return reload(false);
}

// Reads the order and then its customer, shows them together, and starts the side loads. With
// showLoading the state passes through loading; without it the old order stays in view until an
// answer comes.
QCoro::Task<> OrderDetailsOpenCubit::reload(bool showLoading)
{
    using Data = AsyncData<OrderDetailsOpenData>;
    auto read
        = [orders = &m_repositories.orders, customers = &m_repositories.customers,
              orderUid = m_orderUid, storeUid = m_storeUid, tenant = shared_device::tenantUid()](
              StillWanted wanted) -> QCoro::Task<OrderDetailsOpenData> {
        OrderDetailsOpenData data;
        data.order = co_await orders->getOrder(orderUid, storeUid, tenant);
        // Stops before the second read when the result is no longer wanted or the order names no
        // customer.
        if (!wanted || !data.order.hasCustomer())
            co_return data;
        // The customer is one more part of what is shown: an order whose
        // customer cannot be read still opens.
        try {
            data.customer = co_await customers->getCustomer(data.order.customerUid, tenant);
        } catch (...) {
            // The failure is kept beside the order as a message, so it can be shown without the
            // order itself counting as failed.
            data.customerError = exceptionMessage(std::current_exception());
        }
        co_return data;
    };
    std::optional<OrderDetailsOpenData> loaded;
    const bool done = co_await run<Data>(
        m_orderLoads,
        [showLoading](const OrderDetailsOpenState &now, Data data) {
            // A refresh keeps the order shown until the new one is there.
            if (!showLoading && data.isInProgress())
                return now;
            // Only the loading step is held back during a refresh; a result or a failure is
            // written in both modes.
            return now.copyWith({ .orderData = std::move(data) });
        },
        std::move(read),
        [&loaded](OrderDetailsOpenState &, OrderDetailsOpenData &data) { loaded = data; });
    // The loaded copy is filled by the callback above, so it may be read only when the run reports
    // that it completed.
    if (done)
        startSideLoads(loaded->order, loaded->customer);
}

// The loads are started and not waited for, so onInit and onRefresh finish before the stock,
// deliveries and the rest are in. Each load gets its own copy of the order.
void OrderDetailsOpenCubit::startSideLoads(Order order, std::optional<Customer> customer)
{
    startFlow(this, loadStock(order));
    startFlow(this, loadDeliveries(order));
    startFlow(this, loadCreditedOrders(order));
    startFlow(this, loadNotes(order));
    if (customer)
        startFlow(this, loadEhfStatus(order, customer));
}

QCoro::Task<> OrderDetailsOpenCubit::loadStock(Order order)
{
    // Stock is asked in the device's own store, also for another store's order.
    auto read
        = [stock = &m_repositories.stock, order = std::move(order),
              deviceStore = shared_device::store().storeUid, tenant = shared_device::tenantUid()](
              StillWanted wanted) -> QCoro::Task<QList<ItemStockInfo>> {
        QList<ItemStockInfo> found;
        QSet<QPair<QString, QString>> asked;
        for (const OrderItem &item : order.items) {
            // Skips lines that have no stock to look up: those that are not deliverable, name no
            // warehouse, or are reserved through a purchase order, placed or requested.
            if (!item.isDeliverable() || item.warehouseUid.isEmpty()
                || item.reservationType == SalesReservationTypeENUM::purchaseorder
                || item.reservationType == SalesReservationTypeENUM::requestPurchaseorder)
                continue;
            const QPair<QString, QString> key { item.productUid, item.warehouseUid };
            // Each pair of product and warehouse is asked once. Three lines with the same product,
            // two from one warehouse and one from another, make two requests.
            if (asked.contains(key))
                continue;
            asked.insert(key);
            const StockListResponse rows = co_await stock->listAvailableStockForStore(
                item.productUid, deviceStore, tenant, item.warehouseUid);
            // Checked after each request, so closing the dialog or starting a newer load ends the
            // loop early.
            if (!wanted)
                co_return found;
            for (const Stock &row : rows.items) {
                // The first row for the warehouse is taken. When no row matches, nothing is added,
                // and the line later reads as having no stock information.
                if (row.warehouseUid == item.warehouseUid) {
                    found << ItemStockInfo { item.warehouseUid, item.productUid,
                        row.quantityStock };
                    break;
                }
            }
        }
        co_return found;
    };
    co_await run(m_stockLoads, &OrderDetailsOpenState::Changes::stockInfo, std::move(read));
}

QCoro::Task<> OrderDetailsOpenCubit::loadDeliveries(Order order)
{
    using Data = AsyncData<QList<OrderDeliveryWithDetails>>;
    if (!order.hasDeliveries()) {
        // Overtakes any earlier load before writing the empty list, since a late answer would
        // otherwise put old deliveries back.
        m_deliveriesLoads.overtake();
        emitChanges({ .deliveries = Data::complete({}) });
        co_return;
    }
    auto read
        = [orders = &m_repositories.orders, deliveries = &m_repositories.deliveries,
              orderUid = m_orderUid, storeUid = m_storeUid, tenant = shared_device::tenantUid()](
              StillWanted wanted) -> QCoro::Task<QList<OrderDeliveryWithDetails>> {
        const auto listed = co_await orders->listDeliveriesForAnOrder(orderUid, storeUid, tenant);
        // A dialog closed meanwhile may have gone with the repositories.
        if (!wanted)
            co_return {};
        // The delivery methods are read once for the tenant and matched to every delivery of the
        // order.
        const auto providers = co_await deliveries->listDeliveryMethodsWithProvider(tenant);
        QList<OrderDeliveryWithDetails> out;
        for (const OrderDelivery &d : listed.items)
            out << OrderDeliveryWithDetails::fromDelivery(d, providers.items);
        co_return out;
    };
    co_await run(m_deliveriesLoads, &OrderDetailsOpenState::Changes::deliveries, std::move(read));
}

QCoro::Task<> OrderDetailsOpenCubit::loadCreditedOrders(Order order)
{
    using Data = AsyncData<QList<Order>>;
    // Gathers the links of all lines without repeats, so a link shared by two lines is read once.
    QList<OrderLinkType> links;
    for (const OrderItem &item : order.items) {
        for (const OrderLinkType &link : item.creditLinks()) {
            if (!links.contains(link))
                links << link;
        }
    }
    if (links.isEmpty()) {
        // With nothing to read the list is complete at once, and a load still under way for older
        // links loses its claim.
        m_creditedLoads.overtake();
        emitChanges({ .alreadyCreditedOrders = Data::complete({}) });
        co_return;
    }
    auto read = [orders = &m_repositories.orders, links,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<QList<Order>> {
        // All at once: each read starts here, and is awaited in link order.
        std::vector<QCoro::Task<std::optional<Order>>> reads;
        for (const OrderLinkType &link : links)
            reads.push_back(orderOrNone(orders, link.orderUid, link.storeUid, tenant));
        QList<Order> found;
        // Awaiting in the order of the links keeps the list in that order, whichever read finishes
        // first.
        for (auto &read : reads) {
            if (auto one = co_await std::move(read))
                found << *one;
        }
        co_return found;
    };
    co_await run(
        m_creditedLoads, &OrderDetailsOpenState::Changes::alreadyCreditedOrders, std::move(read));
}

QCoro::Task<> OrderDetailsOpenCubit::loadNotes(Order order)
{
    auto read
        = [orders = &m_repositories.orders, orderUid = order.orderUid, storeUid = order.storeUid,
              tenant = shared_device::tenantUid()]() -> QCoro::Task<QList<OrderAdditionalNote>> {
        co_return (co_await orders->listOrderAdditionalNotes(orderUid, storeUid, tenant)).items;
    };
    co_await run(m_notesLoads, &OrderDetailsOpenState::Changes::additionalNotes, std::move(read));
}

// Also serves the manual refresh. Without a customer, an invoice or EHF enabled the status goes
// back to idle, which clears any answer shown before.
QCoro::Task<> OrderDetailsOpenCubit::loadEhfStatus(Order order, std::optional<Customer> customer)
{
    using Data = AsyncData<EhfInvoiceResponse>;
    const auto invoice = order.invoiceSettlement();
    if (!customer || !invoice || !customer->ehf.enabled) {
        m_ehfLoads.overtake();
        emitChanges({ .ehfInvoice = Data::idle() });
        co_return;
    }
    // The status is asked by the receipt of the invoice settlement, not by the order.
    auto read = [ehf = &m_repositories.ehf, receiptUid = invoice->orderReceiptUid,
                    storeUid = m_storeUid, tenant = shared_device::tenantUid()] {
        return ehf->getEhfInvoiceStatus(receiptUid, storeUid, tenant);
    };
    co_await run(m_ehfLoads, &OrderDetailsOpenState::Changes::ehfInvoice, std::move(read));
}

QCoro::Task<> OrderDetailsOpenCubit::onOrderUpdated(Order order)
{
    // A reload begun before the update would bring the older order back, so it is overtaken first.
    m_orderLoads.overtake();
    // The update brings only the order, so the customer already shown is carried over.
    const auto customer = state().orderData.data ? state().orderData.data->customer : std::nullopt;
    emitChanges({ .orderData = AsyncData<OrderDetailsOpenData>::complete({ order, customer }) });
    // Of the side loads only the deliveries are read again; stock, notes and credited orders stay
    // as they were.
    co_await loadDeliveries(std::move(order));
}

QCoro::Task<> OrderDetailsOpenCubit::onOrderNoteUpdated(
    std::optional<QString> note, std::optional<QString> internalNote)
{
    // An unset note means it was not edited, so with both unset there is nothing to send. An empty
    // text is still a value and does go out.
    if (!note && !internalNote)
        co_return;
    OrderCreate request;
    request.note = note;
    request.internalNote = internalNote;
    auto update
        = [orders = &m_repositories.orders, request = std::move(request), orderUid = m_orderUid,
              storeUid = m_storeUid, tenant = shared_device::tenantUid()] {
              return orders->updateOrder(request, orderUid, storeUid, tenant);
          };
    co_await run(&OrderDetailsOpenState::Changes::updateOrderNoteState, std::move(update),
        [this](OrderDetailsOpenState &next, Order &updated) { showSavedOrder(next, updated); });
}

QCoro::Task<> OrderDetailsOpenCubit::onSettlementDueDateUpdated(
    QDateTime dueDate, QString settlementUid)
{
    SettlementUpdate request;
    // The date travels as ISO text in the settlement's parameters.
    request.parameters = { { QStringLiteral("DUE_DATE"), dueDate.toString(Qt::ISODate) } };
    auto update
        = [orders = &m_repositories.orders, request = std::move(request), orderUid = m_orderUid,
              settlementUid = std::move(settlementUid), storeUid = m_storeUid,
              tenant = shared_device::tenantUid()](StillWanted wanted) -> QCoro::Task<Order> {
        // The order is read again after the update to get the new due date in its place. The order
        // of the two calls matters: a read made first would show the old date.
        co_await orders->updateOrderSettlement(request, orderUid, settlementUid, storeUid, tenant);
        // When nobody wants the result any more, the second read is saved and an empty order fills
        // the return value.
        if (!wanted)
            co_return Order {};
        co_return co_await orders->getOrder(orderUid, storeUid, tenant);
    };
    co_await run(&OrderDetailsOpenState::Changes::updateSettlementState, std::move(update),
        [this](OrderDetailsOpenState &next, Order &updated) { showSavedOrder(next, updated); });
}

// Writes into the state being built instead of emitting one of its own, so the saved order arrives
// together with the outcome of the action.
void OrderDetailsOpenCubit::showSavedOrder(OrderDetailsOpenState &next, const Order &saved)
{
    // The saved order is the newest: an older reload still under way is dropped.
    m_orderLoads.overtake();
    const auto customer = next.orderData.data ? next.orderData.data->customer : std::nullopt;
    next.orderData = AsyncData<OrderDetailsOpenData>::complete({ saved, customer });
}

QCoro::Task<> OrderDetailsOpenCubit::onRefreshEhfStatus()
{
    if (!state().orderData.data)
        co_return;
    // Copied, because the state may be replaced while the status is being read.
    const auto data = *state().orderData.data;
    co_await loadEhfStatus(data.order, data.customer);
}

QCoro::Task<> OrderDetailsOpenCubit::onSendEhfInvoice()
{
    if (!state().orderData.data)
        co_return;
    const auto invoices = state().orderData.data->order.completedInvoiceSettlements();
    if (invoices.isEmpty()) {
        // With no completed invoice nothing is sent. The state still passes through in progress,
        // so listeners see the same steps as for a real attempt that failed.
        emitChanges({ .sendEhfInvoiceState = AsyncState<>::inProgress() });
        emitChanges({ .sendEhfInvoiceState = AsyncState<>::failed(QString()) });
        co_return;
    }
    // When there are several completed invoices, the first one's receipt is sent.
    auto send = [ehf = &m_repositories.ehf, receiptUid = invoices.first().orderReceiptUid,
                    storeUid = m_storeUid, tenant = shared_device::tenantUid()] {
        return ehf->sendEhfInvoice(receiptUid, storeUid, tenant);
    };
    co_await run(&OrderDetailsOpenState::Changes::sendEhfInvoiceState, std::move(send),
        [this](OrderDetailsOpenState &next, EhfInvoiceResponse &answer) {
            // The answer to the sending is newer than any status read still under way, so that
            // read may not overwrite it.
            m_ehfLoads.overtake();
            next.ehfInvoice = AsyncData<EhfInvoiceResponse>::complete(answer);
            // A call that went through can still carry a refusal. The answer is kept for display,
            // while the sending itself is marked as failed.
            if (!answer.statusOk)
                next.sendEhfInvoiceState = AsyncState<>::failed(QString());
        });
}
