/*
 * Drives the crediting of an order, from loading it to writing a credit order with one negative
 * line for each picked row. onInit fills the state, the change handlers edit it, and onSubmitted
 * passes a copy of the picks to createCreditOrder. The order and its lines are separate requests,
 * so a submission can stop halfway: incompleteCreditOrder in the state holds an order already
 * made, and m_unansweredCreate remembers a create whose answer was lost. A retry goes on from
 * these two, and discardIncompleteCreditOrder uses them to delete what was left behind.
 */
#include "features/orders/order_credit/order_credit_cubit.h"

#include "data/models/orders/order_search_model.h"
#include "data/repository/handle_exception.h"
#include "data/repository/order_repository.h"
#include "data/repository/reasons_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/text/text_extensions.h"
#include "features/shared/device_context.h"
#include "foundation/clock.h"
#include "l10n/formatting.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QSet>

Q_LOGGING_CATEGORY(lcOrderCredit, "zadu.features.orders", QtInfoMsg)

bool OrderCreditActionItem::requiresAdditionalInformation() const
{
    return item.hasAllowedAction(AllowedActionENUM::serialnumberRequired);
}

// Finds the loaded credit orders with a line that links back to this order line. No value means
// the line has no credit links or the orders are not loaded; an empty list means they are loaded
// and none of them matches.
std::optional<QList<Order>> OrderCreditState::getAlreadyCreditedOrdersForOrderItem(
    const OrderItem &orderItem) const
{
    if (orderItem.creditLinks().isEmpty() || !alreadyCreditedOrderItemsOrders.data)
        return std::nullopt;
    QList<Order> found;
    for (const Order &order : *alreadyCreditedOrderItemsOrders.data) {
        // The loaded list can hold an order more than once, since it is read once per link and two
        // links may lead to the same order.
        if (found.contains(order))
            continue;
        const bool credits = std::any_of(
            order.items.begin(), order.items.end(), [&orderItem](const OrderItem &line) {
                const QList<OrderLinkType> links = line.creditLinks();
                return std::any_of(links.begin(), links.end(), [&orderItem](const auto &link) {
                    return link.orderItemUid == orderItem.orderItemUid;
                });
            });
        if (credits)
            found << order;
    }
    return found;
}

OrderCreditCubit::OrderCreditCubit(QString orderUid, QString storeUid, OrderRepository &orders,
    WarehouseRepository &warehouses, ReasonsRepository &reasons, QObject *parent)
    : GlobalItemsActionDialogCubit(OrderCreditState {}, parent)
    , m_orderUid(std::move(orderUid))
    , m_storeUid(std::move(storeUid))
    , m_orders(orders)
    , m_warehouses(warehouses)
    , m_reasons(reasons)
{
    startFlow(this, onInit());
}

// Starts from a given state and loads nothing. The two uids come from the order in that state and
// stay empty when it has none.
OrderCreditCubit::OrderCreditCubit(OrderCreditState shown, OrderRepository &orders,
    WarehouseRepository &warehouses, ReasonsRepository &reasons, QObject *parent)
    : GlobalItemsActionDialogCubit(std::move(shown), parent)
    , m_orders(orders)
    , m_warehouses(warehouses)
    , m_reasons(reasons)
{
    if (const auto &order = state().order.data) {
        m_orderUid = order->orderUid;
        m_storeUid = order->storeUid;
    }
}

namespace {

// What the credit screen reads as it opens.
struct OrderCreditStart {
    Order order;
    QList<Reason> reasons;
    QList<WarehouseAccess> warehouses;
};

} // namespace

// Picks the warehouse preselected for the returned goods. The default return warehouse wins, and
// the general default is used only when the former is unset. If the wanted one is not in the list,
// the answer is none, without falling back to the other: return default W1, general default W2 and
// a list of only W2 give none.
std::optional<WarehouseAccess> OrderCreditCubit::defaultReturnWarehouse(
    const QList<WarehouseAccess> &all, const QString &defaultReturnWarehouseUid,
    const QString &defaultWarehouseUid)
{
    const QString wanted
        = defaultReturnWarehouseUid.isEmpty() ? defaultWarehouseUid : defaultReturnWarehouseUid;
    for (const WarehouseAccess &access : all) {
        // Without the test for empty, an unset default could match an entry whose uid is empty
        // too.
        if (!wanted.isEmpty() && access.warehouseUid == wanted)
            return access;
    }
    return std::nullopt;
}

QCoro::Task<> OrderCreditCubit::onInit()
{
    const Store store = shared_device::store();
    // The reader captures copies and pointers to the repositories instead of the cubit, so its
    // three requests run one after another without reading any member. If one throws, no start is
    // returned and nothing is filled in by halves.
    auto read = [orders = &m_orders, reasons = &m_reasons, warehouses = &m_warehouses,
                    orderUid = m_orderUid, storeUid = m_storeUid, store,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<OrderCreditStart> {
        OrderCreditStart start;
        start.order = co_await orders->getOrder(orderUid, storeUid, tenant);
        start.reasons = (co_await reasons->listReasons(ReasonTypeENUM::return_, tenant)).items;
        // Goods go back into the device's own store, whichever store sold them.
        start.warehouses = (co_await warehouses->listWarehouseAccess(
                                store.storeUid, tenant, WarehouseAccessRoleENUM::return_))
                               .items;
        co_return start;
    };
    // Set by the success handler below, so it holds a value whenever run reports done; that is why
    // it is dereferenced there without a check.
    std::optional<Order> loaded;
    // The order and the reasons show progress with the start; a failed
    // start leaves them so.
    const bool done = co_await run<AsyncState<>>(
        [](const OrderCreditState &now, AsyncState<> status) {
            OrderCreditState next = now;
            if (status.isInProgress()) {
                next.order = AsyncData<Order>::inProgress();
                next.creditReasons = AsyncData<QList<Reason>>::inProgress();
            }
            next.initStatus = std::move(status);
            return next;
        },
        std::move(read),
        [&loaded, store](OrderCreditState &next, OrderCreditStart &start) {
            next.order = AsyncData<Order>::complete(start.order);
            next.allItems.clear();
            // Each line becomes a row with empty input details, so nothing is picked at first.
            for (const OrderItem &line : start.order.items)
                next.allItems << OrderCreditActionItem { { line, {} } };
            next.warehouses = start.warehouses;
            next.selectedWarehouse = defaultReturnWarehouse(
                start.warehouses, store.defaultReturnWarehouseUid, store.defaultWarehouseUid);
            next.creditReasons = AsyncData<QList<Reason>>::complete(start.reasons);
            loaded = start.order;
        });
    // A flow of its own, started only after the order is in the state: the screen can be used
    // while the earlier credit orders are still loading, and their failure does not touch
    // initStatus.
    if (done)
        startFlow(this, loadAlreadyCreditedOrders(*loaded));
}

QCoro::Task<> OrderCreditCubit::loadAlreadyCreditedOrders(Order order)
{
    // Equal links on several lines are collected once, which saves a request for each repeat.
    QList<OrderLinkType> links;
    for (const OrderItem &line : order.items) {
        for (const OrderLinkType &link : line.creditLinks()) {
            if (!links.contains(link))
                links << link;
        }
    }
    auto read = [orders = &m_orders, links, storeUid = order.storeUid,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<QList<Order>> {
        // The orders are read one by one from the store of the credited order. One failed read
        // fails the whole list, so it is never shown in part.
        QList<Order> found;
        for (const OrderLinkType &link : links)
            found << co_await orders->getOrder(link.orderUid, storeUid, tenant);
        co_return found;
    };
    co_await run(&OrderCreditState::alreadyCreditedOrderItemsOrders, std::move(read));
}

void OrderCreditCubit::requestWarehouse()
{
    OrderCreditState next = state();
    // A counter and not a flag, so that a repeated request still changes the state: 0, 1, 2 for
    // two submissions without a warehouse.
    ++next.warehouseRequests;
    next.createCreditOrderState = AsyncState<Order>::idle();
    emitState(std::move(next));
}

// Works out the row that follows from an update without storing it; onItemChanged does that. No
// value means the change is dropped and the row stays as it was, either for want of a warehouse or
// because the serial number dialog gave no valid answer.
QCoro::Task<std::optional<OrderCreditActionItem>> OrderCreditCubit::updateItem(
    OrderCreditActionItem row, OrderItemCreditUpdate update)
{
    // The same quantity again changes nothing, and the user is not asked for the serial number a
    // second time.
    if (update.quantity && *update.quantity == row.inputDetails.quantity)
        co_return row;
    // An update without a quantity works as a toggle. A row with a quantity falls back to 0 and
    // loses its serial number, while a row at 0 goes on below and takes all that is unfinished.
    if (!update.quantity && row.inputDetails.quantity != 0)
        co_return row.copyWith({ 0, QString() });
    const qint64 quantity = update.quantity.value_or(row.quantityUnfinished());
    const OrderItem &line = row.item;
    // The serial number is asked for only when the goods are fully delivered, counted with or
    // without the credited ones. With 3 ordered and 1 credited, a delivered quantity of 2 or 3
    // asks and 1 does not. Setting the quantity to 0 never asks.
    const bool asksSerialnumber = quantity != 0
        && line.hasAllowedAction(AllowedActionENUM::serialnumberRequired)
        && (line.quantityDelivered == line.quantityOrdered - line.quantityCredited
            || line.quantityDelivered == line.quantityOrdered);
    if (!asksSerialnumber)
        co_return row.copyWith(
            { quantity, update.serialnumber.value_or(row.inputDetails.serialnumber) });
    // The check runs against the receiving warehouse: without one the row
    // stays as it was and the user is pointed at the warehouse.
    const std::optional<WarehouseAccess> warehouse = state().selectedWarehouse;
    if (!warehouse) {
        requestWarehouse();
        co_return std::nullopt;
    }
    SerialnumberItem asked;
    asked.sourceUid = line.orderItemUid;
    asked.productUid = line.productUid;
    asked.productName = line.name;
    asked.storeUid = warehouse->storeUid;
    asked.warehouseUid = warehouse->warehouseUid;
    asked.availabilityType = AvailabilityTypeENUM::receive;
    // What is left to credit on the line, not the quantity just entered: 3 ordered and 1 credited
    // give 2.
    asked.expectedQuantity = line.quantityOrdered - line.quantityCredited;
    asked.skipAvailabilityCheck = false;
    // The serial number sold on the line is passed along for comparison; a line without one sends
    // nothing to compare with.
    if (!line.serialnumber.isEmpty())
        asked.serialnumbersToCompareWith = { line.serialnumber };
    asked.helperText = QStringLiteral("S/N: ") + obfuscateString(line.serialnumber);
    const SerialnumberInputResult answer = co_await requestSerialnumber(asked);
    if (!answer.isValid())
        co_return std::nullopt;
    // A valid answer can come without a serial number; the row then keeps the one it had. Of
    // several, only the first is used.
    const QList<QString> &entered = answer.serialnumberItem.serialnumbers;
    co_return row.copyWith(
        { quantity, entered.isEmpty() ? row.inputDetails.serialnumber : entered.first() });
}

// Asks for the whole unfinished quantity and leaves the serial number open, so updateItem keeps
// the row's own or asks for one.
OrderItemCreditUpdate OrderCreditCubit::getToggleOnUpdate(const OrderCreditActionItem &row) const
{
    return { row.quantityUnfinished(), std::nullopt };
}

// Carries no quantity, which updateItem turns into 0 for a picked row. It is meant for such rows
// only: on a row at 0 the same update would switch it on.
OrderItemCreditUpdate OrderCreditCubit::toggleOffUpdate() const
{
    return { std::nullopt, QString() };
}

void OrderCreditCubit::onReturnReasonChanged(std::optional<Reason> reason)
{
    OrderCreditState next = state();
    next.selectedReturnReason = std::move(reason);
    // Changed input makes the outcome of an earlier submission stale, so it goes back to idle here
    // and in the other change handlers.
    next.createCreditOrderState = AsyncState<Order>::idle();
    emitItemsState(std::move(next));
}

void OrderCreditCubit::onWarehouseChanged(std::optional<WarehouseAccess> warehouse)
{
    OrderCreditState next = state();
    next.selectedWarehouse = std::move(warehouse);
    next.createCreditOrderState = AsyncState<Order>::idle();
    emitItemsState(std::move(next));
}

QCoro::Task<> OrderCreditCubit::onItemChanged(QString orderItemUid, OrderItemCreditUpdate update)
{
    const auto alive = lifeGuard();
    const std::optional<OrderCreditActionItem> row = state().getItem(orderItemUid);
    if (!row)
        co_return;
    // May wait for as long as the user takes to enter a serial number, so the cubit can be gone
    // afterwards.
    const std::optional<OrderCreditActionItem> updated
        = co_await updateItem(*row, std::move(update));
    if (!alive || !updated)
        co_return;
    // The state is read afresh after the wait. A copy taken before it would undo whatever changed
    // in the meantime.
    OrderCreditState next = state();
    next.allItems = getUpdatedItems(orderItemUid, *updated);
    next.createCreditOrderState = AsyncState<Order>::idle();
    emitItemsState(std::move(next));
}

namespace {

// Builds the line that credits one order line: product, discounts, properties and serial number
// are taken from the credited line, while quantity, reason and warehouse come from the credit
// screen.
OrderItemCreate creditLine(const OrderItem &credited, qint64 quantity,
    const std::optional<Reason> &reason, const WarehouseAccess &warehouse)
{
    OrderItemCreate line;
    line.productUid = credited.productUid;
    line.discountReasonCode = credited.discountReasonCode;
    line.itemDiscountAmount = credited.itemDiscountAmount;
    line.itemDiscountPercentage = credited.itemDiscountPercentage;
    QList<OrderProductLineProperty> properties;
    for (const auto &property : credited.properties)
        properties << OrderProductLineProperty { property.key, property.value };
    line.properties = properties;
    // This link ties the credit to its line. creditedBy and creditOrderMadeWithoutAnswer recognise
    // credit lines by such links.
    line.orderItemLink = OrderItemLink { OrderLinkTypeRequestENUM::credit, credited.orderItemUid };
    // A credit is a line with a negative quantity: taking back 2 is sent as -2.
    line.quantityOrdered = -quantity;
    if (reason)
        line.returnReasonCode = reason->code;
    line.serialnumber = credited.serialnumber;
    line.warehouseUid = warehouse.warehouseUid;
    // Only a line that was reserved gets a reservation again, and then in the receiving warehouse,
    // whatever kind it had before.
    line.reservationType = credited.isReserved() ? SalesReservationTypeENUM::warehouse
                                                 : SalesReservationTypeENUM::none;
    return line;
}

// The lines of the credited order that the credit order already credits.
QSet<QString> creditedBy(const Order &creditOrder)
{
    QSet<QString> uids;
    for (const OrderItem &line : creditOrder.items) {
        for (const OrderLinkType &link : line.creditLinks())
            uids.insert(link.orderItemUid);
    }
    return uids;
}

} // namespace

// Makes the credit order, or takes up the one an earlier attempt made, and adds a line for each
// picked row not yet on it. An exception from a request passes to run in onSubmitted, which
// reports the submission as failed.
QCoro::Task<Order> OrderCreditCubit::createCreditOrder(Order credited,
    QList<OrderCreditActionItem> picked, WarehouseAccess warehouse, std::optional<Reason> reason)
{
    const auto alive = lifeGuard();
    const QString tenant = shared_device::tenantUid();
    // The credit order belongs to the store that takes the goods back.
    const QString store = shared_device::store().storeUid;
    // The lines go on after the holder may be gone: nothing of it is read
    // after the first request.
    OrderRepository *orders = &m_orders;
    Order creditOrder;
    QSet<QString> done;
    if (state().incompleteCreditOrder) {
        creditOrder = *state().incompleteCreditOrder;
        // The order is read again because the copy in the state dates from its creation and lacks
        // the lines added since. With A and B added before C failed, done holds A and B, and only
        // C is sent.
        const Order current = co_await orders->getOrder(creditOrder.orderUid, store, tenant);
        done = creditedBy(current);
    } else {
        OrderCreate request;
        request.customerUid = credited.customerUid;
        request.customerContactUid = credited.customerContact.customerContactUid;
        request.customerAddress = OrderAddressCreate::fromOrderAddress(credited.customerAddress);
        request.type = OrderTypeENUM::order;
        request.vatFree = credited.vatFree;
        // The customer's open orders just before the first create tell the
        // one it made apart; without them no create is sent.
        auto note = [orders, customerUid = credited.customerUid, store, tenant](
                        std::optional<UnansweredCreate> earlier) {
            return noteBeforeSend(std::move(earlier), std::optional<QSet<QString>> {},
                [orders, customerUid, store, tenant]() -> QCoro::Task<QSet<QString>> {
                    QSet<QString> uids;
                    const QList<Order> before = co_await recentOpenOrdersOf(
                        orders, customerUid, Clock::currentDateTime(), store, tenant);
                    for (const Order &each : before)
                        uids.insert(each.orderUid);
                    co_return uids;
                });
        };
        auto send = [orders, request, store, tenant] {
            return orders->createOrder(request, store, tenant);
        };
        auto find = [orders, credited, store, tenant](UnansweredCreate unanswered) {
            return creditOrderMadeWithoutAnswer(
                orders, credited, std::move(unanswered), store, tenant);
        };
        // The note of an earlier unanswered create goes in as well, so that a retry can look for
        // the order it may have made before making a second one.
        auto outcome = co_await sendOnce<Order>(
            m_unansweredCreate, std::move(note), std::move(send), std::move(find));
        // Below this point members and state are written, which is allowed only while the cubit
        // lives.
        if (!alive)
            co_return outcome.made.value_or(Order {});
        // Stored before take() is called, so the note is kept for a retry or a discard even if
        // take() throws.
        m_unansweredCreate = outcome.unanswered;
        if (outcome.found)
            qCInfo(lcOrderCredit) << "Credit order" << outcome.made->orderUid
                                  << "was created although its answer was lost; taken as made";
        creditOrder = std::move(outcome).take();
        // An order found after a lost answer may already carry credit lines; these are skipped
        // like those of a resumed order.
        done = creditedBy(creditOrder);
        // Put into the state before the first line is sent, so a line that fails leaves an order
        // the next attempt can find.
        OrderCreditState next = state();
        next.incompleteCreditOrder = creditOrder;
        emitState(std::move(next));
    }
    for (const OrderCreditActionItem &row : picked) {
        if (done.contains(row.item.orderItemUid))
            continue;
        co_await orders->createOrderItem(
            creditLine(row.item, row.inputDetails.quantity, reason, warehouse),
            creditOrder.orderUid, store, tenant);
    }
    co_return creditOrder;
}

// Lists a customer's open orders in the store created since the given time, newest first. It is
// static in effect, working only with its arguments, so it can run on after the cubit is gone. It
// serves both the note taken before a create and the search after a lost answer, so the two lists
// can be compared.
QCoro::Task<QList<Order>> OrderCreditCubit::recentOpenOrdersOf(
    OrderRepository *orders, QString customerUid, QDateTime since, QString store, QString tenant)
{
    // The backend's clock may run behind this one's.
    constexpr qint64 kClockDifferenceSecs = 10 * 60;
    constexpr int kPageSize = 100;
    OrderTenantSearch search;
    if (!customerUid.isEmpty())
        search.customerUid = customerUid;
    search.storeUids = QList<QString> { store };
    // Reaches ten minutes further back: for a time of 12:00 the search starts at 11:50. An order
    // stamped by a slower clock would otherwise be missed.
    search.createdAtFrom = since.addSecs(-kClockDifferenceSecs);
    search.orderStates = QList<OrderOrderStateENUM> { OrderOrderStateENUM::open };
    search.orderTypes = QList<OrderTypeENUM> { OrderTypeENUM::order };
    const OrderListResponse found = co_await orders->orderSearchInAllStores(std::move(search), 1,
        kPageSize, tenant, QStringLiteral("createdAt"), SortDirectionENUM::desc);
    QList<Order> open;
    for (const Order &order : found.items) {
        // Without a customer the search has no customer filter and returns everyone's orders; this
        // keeps only those that have no customer either.
        if (order.customerUid == customerUid)
            open << order;
    }
    co_return open;
}

// Looks for the order made by a create whose answer was lost. A candidate must be absent from the
// note taken before sending and carry nothing but credits of this order's lines. The newest match
// is taken, and none means no such order was found.
QCoro::Task<std::optional<Order>> OrderCreditCubit::creditOrderMadeWithoutAnswer(
    OrderRepository *orders, Order credited, UnansweredCreate unanswered, QString store,
    QString tenant)
{
    // Searches from the time the create was sent, not from now, so a retry much later still covers
    // the moment the order was made.
    const QList<Order> now = co_await recentOpenOrdersOf(
        orders, credited.customerUid, unanswered.sentAt, store, tenant);
    QSet<QString> creditable;
    for (const OrderItem &line : credited.items)
        creditable.insert(line.orderItemUid);
    for (const Order &order : now) {
        if (unanswered.before.contains(order.orderUid))
            continue;
        // Only the credit lines of this submission go onto its order.
        const bool onlyCredits = std::all_of(
            order.items.begin(), order.items.end(), [&creditable](const OrderItem &line) {
                const QList<OrderLinkType> links = line.creditLinks();
                // The test for empty links is needed because all_of would accept an ordinary sales
                // line, which has none.
                return !links.isEmpty()
                    && std::all_of(links.begin(), links.end(), [&creditable](const auto &link) {
                           return creditable.contains(link.orderItemUid);
                       });
            });
        if (onlyCredits)
            co_return order;
    }
    co_return std::nullopt;
}

// Submits the picked rows. It does nothing while another submission runs, before the order is
// loaded or when nothing is picked; a missing warehouse is asked for instead.
QCoro::Task<> OrderCreditCubit::onSubmitted()
{
    const auto alive = lifeGuard();
    if (m_submitting || !state().order.data)
        co_return;
    const QList<OrderCreditActionItem> picked = state().selectedItems();
    if (picked.isEmpty())
        co_return;
    const std::optional<WarehouseAccess> warehouse = state().selectedWarehouse;
    if (!warehouse) {
        requestWarehouse();
        co_return;
    }
    // Set before the first wait, so a second click finds it set and cannot create a second order.
    m_submitting = true;
    // The credit order a failed submission made stays in the state (the
    // create keeps it there at once), so the retry adds only what is left.
    auto create = [this, credited = *state().order.data, picked, warehouse = *warehouse,
                      reason = state().selectedReturnReason] {
        return createCreditOrder(credited, picked, warehouse, reason);
    };
    // Only success clears the unfinished order. After a failure it stays, and the next submission
    // takes it up.
    const bool done = co_await run(&OrderCreditState::createCreditOrderState, std::move(create),
        [](OrderCreditState &next) { next.incompleteCreditOrder.reset(); });
    if (!alive)
        co_return;
    m_submitting = false;
    if (!done)
        qCWarning(lcOrderCredit) << "Creating the credit order failed:"
                                 << state().createCreditOrderState.error.value_or(QString());
}

// Deletes the credit order that a failed submission left behind. Returns the error text if the
// search or the deletion failed, and no value if it was deleted, if there was none, or if a
// submission is still running and nothing was touched.
QCoro::Task<std::optional<QString>> OrderCreditCubit::discardIncompleteCreditOrder()
{
    const auto alive = lifeGuard();
    if (m_submitting)
        co_return std::nullopt;
    std::optional<QString> failure;
    if (!state().incompleteCreditOrder && m_unansweredCreate && state().order.data) {
        // A create without an answer may have left an empty order behind.
        std::optional<Order> made;
        try {
            made = co_await creditOrderMadeWithoutAnswer(&m_orders, *state().order.data,
                *m_unansweredCreate, shared_device::store().storeUid, shared_device::tenantUid());
        } catch (...) {
            failure = exceptionMessage(std::current_exception());
            qCWarning(lcOrderCredit)
                << "Looking for the unfinished credit order failed:" << *failure;
        }
        // After a failed search the note is kept, so a later call can search again.
        if (!alive || failure)
            co_return failure;
        m_unansweredCreate.reset();
        if (made) {
            // The found order goes into the state before it is deleted. If the deletion fails, the
            // next call finds it there and needs no new search.
            OrderCreditState next = state();
            next.incompleteCreditOrder = made;
            emitState(std::move(next));
        }
    }
    const std::optional<Order> incomplete = state().incompleteCreditOrder;
    if (!incomplete)
        co_return std::nullopt;
    try {
        co_await m_orders.deleteOrder(
            incomplete->orderUid, shared_device::store().storeUid, shared_device::tenantUid());
    } catch (...) {
        failure = exceptionMessage(std::current_exception());
        qCWarning(lcOrderCredit) << "Deleting the unfinished credit order failed:" << *failure;
    }
    // Forgotten only once the deletion has succeeded; after a failure the order stays in the
    // state, to be deleted or completed later.
    if (alive && !failure) {
        OrderCreditState next = state();
        next.incompleteCreditOrder.reset();
        emitState(std::move(next));
    }
    co_return failure;
}
