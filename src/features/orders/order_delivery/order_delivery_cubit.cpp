/*
 * Loads the data an order delivery is edited from, turns the user's edits into new states, and
 * fetches timeslots and deletes through the repositories. onInit reads order, delivery, warehouses
 * and methods in one task, and shapeOpenedDelivery makes the rows and the form from them. The edit
 * handlers copy the state with edited(), change the copy and emit it. Those that need a new
 * timeslot list emit first and start the request afterwards, because the list methods take
 * provider, method and date from the current state. When an answer arrives, the form is compared
 * again with what was asked.
 */
#include "features/orders/order_delivery/order_delivery_cubit.h"

#include "data/repository/delivery_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/timeslot_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "device/device_manager.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QSet>

#include <stdexcept>
#include <tuple>

// The threshold is info, so the qCDebug line in onInit stays silent unless a logging rule turns
// debug output on for this category.
Q_LOGGING_CATEGORY(lcOrderDelivery, "zadu.features.orders", QtInfoMsg)

namespace {

using Timeslots = QList<DeliveryProviderMethodTimeslotResponseSchema>;

// What an available-timeslots answer was asked for.
using AvailableTag = std::tuple<QString, QString, QDateTime>;

// Gives a tag only when provider, method and date are all set, and an empty uid counts as not set.
// The tag is built once before a request and again when the answer comes: moving the date from the
// 3rd to the 4th in between makes the two differ, and so does clearing the method, since no tag is
// unequal to a tag.
std::optional<AvailableTag> availableTagOf(const OrderDeliveryFormData &form)
{
    if (!form.deliveryProviderUid || form.deliveryProviderUid->isEmpty()
        || !form.deliveryProviderMethodUid || form.deliveryProviderMethodUid->isEmpty()
        || !form.deliveryDate)
        return std::nullopt;
    return AvailableTag { *form.deliveryProviderUid, *form.deliveryProviderMethodUid,
        *form.deliveryDate };
}

// Takes the name from the access list, not from the order line. A uid that is not in the list
// gives nothing, so callers can end up without a warehouse even though they had a uid.
std::optional<WarehouseInfo> accessEntry(const QList<WarehouseAccess> &accesses, const QString &uid)
{
    for (const WarehouseAccess &access : accesses) {
        if (access.warehouseUid == uid)
            return WarehouseInfo { access.warehouseName, access.warehouseUid };
    }
    return std::nullopt;
}

// What the dialog opens with: the order and the delivery edited, read
// afresh, with the warehouses and methods to choose from, and the rows and
// the form made from them.
struct OpenedDelivery {
    Order order;
    // Empty when a new delivery is being made; shapeOpenedDelivery takes its other branches then.
    std::optional<OrderDelivery> delivery;
    QList<WarehouseAccess> warehouses;
    QList<DeliveryProviderWithMethod> pairs;
    // Can be true while common is empty, when the uid found is not among the warehouses read.
    bool sameWarehouse = false;
    std::optional<WarehouseInfo> common;
    QList<OrderDeliveryActionItem> rows;
    OrderDeliveryFormData form;
};

// The rows and the form of what was read; orderItemUid is the line the
// dialog was opened for, if any.
void shapeOpenedDelivery(OpenedDelivery &opened, const std::optional<QString> &orderItemUid)
{
    // These references point into opened, whose order, delivery, warehouses and pairs must be
    // filled before the call. The results are gathered in locals and stored at the end, so a throw
    // on the way leaves the result members untouched.
    const Order &order = opened.order;
    const std::optional<OrderDelivery> &delivery = opened.delivery;
    const QList<WarehouseAccess> &warehouses = opened.warehouses;
    const QList<DeliveryProviderWithMethod> &pairs = opened.pairs;
    // The common warehouse.
    bool sameWarehouse = false;
    std::optional<WarehouseInfo> common;
    if (!delivery) {
        // A new delivery has no lines to derive a warehouse from, so the store's default decides:
        // when one is set, the selected rows share it, and when it is empty, each row keeps the
        // warehouse of its line.
        const QString preferred = shared_device::store().defaultDeliveryWarehouseUid;
        sameWarehouse = !preferred.isEmpty();
        if (sameWarehouse)
            common = accessEntry(warehouses, preferred);
    } else {
        // Distinct warehouses of the delivery's lines, in line order. The freight line and lines
        // reserved on purchase do not count, because they would add warehouses that say nothing
        // about the shared choice. Lines in A, A and B give two entries, so the shared choice is
        // off unless there is a central warehouse, and common is still A, the first one.
        QList<QString> uids;
        for (const OrderItem &line : order.items) {
            if (line.deliveryUid != delivery->deliveryUid
                || line.orderItemUid == delivery->shipping.freightOrderItemUid
                || isReservedOnPurchase(line))
                continue;
            if (!uids.contains(line.warehouseUid))
                uids << line.warehouseUid;
        }
        // A central warehouse turns the shared choice on however many warehouses the lines have,
        // and also when uids is empty; common then stays empty.
        sameWarehouse
            = DeviceManager::instance().centralWarehouseUid().has_value() || uids.size() == 1;
        if (!uids.isEmpty())
            common = accessEntry(warehouses, uids.first());
    }

    // The rows.
    QList<OrderDeliveryActionItem> rows;
    for (const OrderItem &line : order.items) {
        // The line the dialog was opened for is selected without further checks. Lines already on
        // the delivery must also be deliverable and must not be its freight line.
        const bool preselected = (orderItemUid && line.orderItemUid == *orderItemUid)
            || (delivery && line.deliveryUid == delivery->deliveryUid && line.isDeliverable()
                && line.orderItemUid != delivery->shipping.freightOrderItemUid);
        OrderDeliveryActionItem row;
        row.item = line;
        row.delivery = delivery;
        row.inputDetails.selected = preselected;
        row.inputDetails.serialnumber = line.serialnumber;
        // Only preselected rows take the common warehouse, and they take it even when it is empty.
        // The others show the warehouse of their own line until they are selected.
        row.inputDetails.warehouseInfo = preselected && sameWarehouse
            ? common
            : std::optional<WarehouseInfo>(WarehouseInfo::fromOrderItem(line));
        rows << row;
    }

    // The form.
    OrderDeliveryFormData form;
    if (delivery) {
        const auto pair = std::find_if(
            pairs.begin(), pairs.end(), [&delivery](const DeliveryProviderWithMethod &p) {
                return p.method.deliveryProviderMethodUid
                    == delivery->shipping.deliveryProviderMethodUid;
            });
        // The form needs both the provider and the method of an existing delivery, and the pair is
        // dereferenced just below, so a method missing from the list ends the opening with an
        // error.
        if (pair == pairs.end())
            throw std::runtime_error("the delivery's method is not among the methods");
        form = OrderDeliveryFormData::fromOrderDelivery(*delivery, *pair, order);
    } else if (!order.customerAddress.isEmpty()) {
        form = OrderDeliveryFormData::fromOrderAddress(order.customerAddress);
    }
    // With a single method on offer there is nothing to choose, so a new delivery starts with it
    // filled in. With two or more the form is left as it was.
    if (!delivery && pairs.size() == 1
        && form.deliveryProviderUid != pairs.first().provider.deliveryProviderUid) {
        form.deliveryProviderUid = pairs.first().provider.deliveryProviderUid;
        form.deliveryProviderMethodUid = pairs.first().method.deliveryProviderMethodUid;
    }
    // Opening an existing delivery for a line that is not on it yet preselects that line and so
    // changes what is delivered. The delivery options are cleared, as selectionChangedPostExtras
    // does for a later change of the selection.
    if (delivery && orderItemUid) {
        for (const OrderItem &line : order.items) {
            if (line.orderItemUid == *orderItemUid && line.deliveryUid != delivery->deliveryUid)
                form = form.clearDeliveryOptions();
        }
    }

    opened.sameWarehouse = sameWarehouse;
    opened.common = common;
    opened.rows = rows;
    opened.form = form;
}

} // namespace

// hideFinishedItems is emitted before the loading starts, because the states onInit produces are
// copies of the one held at that time.
OrderDeliveryCubit::OrderDeliveryCubit(Order order, OrderDeliveryRepositories repositories,
    std::optional<QString> deliveryUid, std::optional<QString> orderItemUid, QObject *parent)
    : GlobalItemsActionDialogCubit(OrderDeliveryState {}, parent)
    , m_order(std::move(order))
    , m_repositories(repositories)
    , m_deliveryUid(std::move(deliveryUid))
    , m_orderItemUid(std::move(orderItemUid))
{
    OrderDeliveryState initial = state();
    initial.hideFinishedItems = true;
    emitState(std::move(initial));
    startFlow(this, onInit());
}

// The delivery uid comes from the given state, and m_orderItemUid stays empty, since no line was
// asked for.
OrderDeliveryCubit::OrderDeliveryCubit(
    Order order, OrderDeliveryRepositories repositories, OrderDeliveryState shown, QObject *parent)
    : GlobalItemsActionDialogCubit(std::move(shown), parent)
    , m_order(std::move(order))
    , m_repositories(repositories)
{
    if (const auto &delivery = state().delivery.data)
        m_deliveryUid = delivery->deliveryUid;
}

// Emits nothing itself: the caller changes the copy and hands it to emitState. Take the copy after
// a co_await, not before, or changes emitted in the meantime are overwritten.
OrderDeliveryState OrderDeliveryCubit::edited() const
{
    OrderDeliveryState next = state();
    next.deliverySubmissionState = AsyncState<>::idle();
    next.deliveryDeletionState = AsyncState<>::idle();
    return next;
}

QCoro::Task<> OrderDeliveryCubit::onInit()
{
    const auto alive = lifeGuard();
    // An empty uid is treated like a missing one, as a new delivery.
    const bool editing = m_deliveryUid && !m_deliveryUid->isEmpty();
    // What a create without an answer is told apart from, read once; it
    // stays for the create even when the rest of the opening fails.
    auto before = std::make_shared<std::optional<QList<QString>>>();
    // The task captures pointers to the repositories and copies of the uids instead of this, so it
    // does not touch the cubit while it waits. The repositories have to outlive it. What it finds
    // reaches the state through the last callback of run, and the list of earlier deliveries
    // through the shared before.
    auto open
        = [orders = &m_repositories.orders, deliveries = &m_repositories.deliveries,
              warehouses = &m_repositories.warehouses, orderUid = m_order.orderUid,
              storeUid = m_order.storeUid, tenant = shared_device::tenantUid(),
              deliveryUid = editing ? m_deliveryUid : std::nullopt,
              readBefore = !editing && !m_deliveriesBeforeCreate, before,
              orderItemUid = m_orderItemUid](StillWanted wanted) -> QCoro::Task<OpenedDelivery> {
        // Every request below is made for a tenant, so without one the opening fails before
        // anything is sent.
        if (tenant.isEmpty())
            throw std::runtime_error("no device information");
        OpenedDelivery opened;
        opened.order = co_await orders->getOrder(orderUid, storeUid, tenant);
        const Order &order = opened.order;
        // From here on the uids come from the order just read. wanted is tested again between the
        // requests, so an opening that is no longer needed stops early and returns what it has,
        // unshaped.
        if (deliveryUid && wanted)
            opened.delivery = co_await deliveries->getDelivery(
                *deliveryUid, order.orderUid, order.storeUid, tenant);
        if (readBefore && wanted) {
            // When it cannot be read now, the create reads it before it sends.
            try {
                const OrderDeliveryListResponse listed = co_await orders->listDeliveriesForAnOrder(
                    order.orderUid, order.storeUid, tenant);
                QList<QString> uids;
                // An order without deliveries gives an empty list here, which is different from no
                // list: the first says there were none, the second that it is not known.
                for (const OrderDelivery &each : listed.items)
                    uids << each.deliveryUid;
                *before = uids;
            } catch (...) {
                qCDebug(lcOrderDelivery) << "delivery: the order's deliveries were not read:"
                                         << exceptionMessage(std::current_exception());
            }
        }
        if (!wanted)
            co_return opened;
        opened.warehouses = (co_await warehouses->listWarehouseAccess(
                                 order.storeUid, tenant, WarehouseAccessRoleENUM::reserve))
                                .items;
        if (!wanted)
            co_return opened;
        opened.pairs = (co_await deliveries->listDeliveryMethodsWithProvider(tenant)).items;
        shapeOpenedDelivery(opened, orderItemUid);
        co_return opened;
    };
    const bool done = co_await run<AsyncState<>>(
        [this](const OrderDeliveryState &, AsyncState<> status) {
            // Built from edited(), not from the state passed in, so a finished submission or
            // deletion is reset whenever the loading status changes.
            OrderDeliveryState next = edited();
            next.initStatus = std::move(status);
            return next;
        },
        std::move(open),
        [](OrderDeliveryState &next, OpenedDelivery &opened) {
            next.formData = opened.form;
            next.order = AsyncData<Order>::complete(opened.order);
            // Left as it was for a new delivery, since there is nothing to show.
            if (opened.delivery)
                next.delivery = AsyncData<OrderDelivery>::complete(*opened.delivery);
            next.deliveryProviders
                = AsyncData<QList<DeliveryProviderWithMethod>>::complete(opened.pairs);
            next.warehouses = AsyncData<QList<WarehouseAccess>>::complete(opened.warehouses);
            next.useSameWarehouseForSelectedItems = opened.sameWarehouse;
            next.warehouseInfo = opened.common;
            next.allItems = opened.rows;
        });
    // The cubit may be destroyed while the task runs; members are touched only after this test.
    if (!alive)
        co_return;
    // Copied whether or not the opening succeeded. If the warehouses fail to load after the
    // deliveries were listed, the list is kept all the same.
    if (*before)
        m_deliveriesBeforeCreate = **before;
    // Both lists take their provider and method from the form, which holds them only now that the
    // delivery has been loaded.
    if (done && editing) {
        startFlow(this, listTimeslotsForDeliveryProviderMethod());
        startFlow(this, listAvailableTimeslotsForDeliveryProviderMethod());
    }
}

// Fields the update leaves empty keep the row's value, so an empty warehouseInfo means no change
// and cannot be used to remove a warehouse. The serial number passes through unchanged.
QCoro::Task<std::optional<OrderDeliveryActionItem>> OrderDeliveryCubit::updateItem(
    OrderDeliveryActionItem row, OrderItemDeliveryUpdate update)
{
    OrderDeliveryActionInputDetails details = row.inputDetails;
    if (update.selected)
        details.selected = *update.selected;
    if (update.warehouseInfo)
        details.warehouseInfo = update.warehouseInfo;
    co_return row.copyWith(details);
}

// Under the shared choice a newly selected row takes the common warehouse. A line reserved on
// purchase keeps its own, the same exception updateWarehousesOnSelectedItems makes. Without a
// common warehouse the update carries none, and updateItem leaves the row's as it is.
OrderItemDeliveryUpdate OrderDeliveryCubit::getToggleOnUpdate(
    const OrderDeliveryActionItem &row) const
{
    OrderItemDeliveryUpdate update;
    update.selected = true;
    if (state().useSameWarehouseForSelectedItems && !isReservedOnPurchase(row.item))
        update.warehouseInfo = state().warehouseInfo;
    return update;
}

OrderItemDeliveryUpdate OrderDeliveryCubit::toggleOffUpdate() const
{
    // Only the selection goes; the row remembers its warehouse for when it is selected again.
    return { false, std::nullopt };
}

// lookUpOption asks for options with the selected lines, so options found for an earlier selection
// do not hold for a new one. Without a chosen method nothing is emitted.
void OrderDeliveryCubit::selectionChangedPostExtras()
{
    if (!state().formData.deliveryProviderMethodUid)
        return;
    OrderDeliveryState next = state();
    next.formData = next.formData.clearDeliveryOptions();
    emitState(std::move(next));
}

// Replaces the listed form fields as a set: what the result lacks is emptied, so nothing from an
// earlier lookup stays mixed in with the new option.
void OrderDeliveryCubit::onOrderDeliveryOptionsLookupResultChanged(
    const OrderDeliveryOptionsLookupResult &result)
{
    OrderDeliveryState next = edited();
    next.orderDeliveryOptionsLookupResult = result;
    OrderDeliveryFormData &form = next.formData;
    // Only the local calendar day is kept, at midnight. In a zone two hours ahead of UTC, 22:30
    // UTC on the 3rd becomes 00:00 on the 4th.
    form.deliveryDate = result.deliveryDate ? std::optional<QDateTime>(
                            QDateTime(result.deliveryDate->toLocalTime().date(), QTime(0, 0)))
                                            : std::nullopt;
    form.deliveryFromTime
        = result.startTime ? parseStringToTimeOfDay(*result.startTime) : std::nullopt;
    form.deliveryToTime = result.endTime ? parseStringToTimeOfDay(*result.endTime) : std::nullopt;
    form.price = result.price;
    form.freightProductUid = result.freightProductUid;
    form.freightProductName = result.freightProductName;
    form.deliveryProviderProcessIndicator = result.deliveryProviderProcessIndicator;
    form.pickupPoint = result.pickupPoint
        ? std::optional<OrderDeliveryPickupPoint>(
            OrderDeliveryPickupPoint::fromDeliveryOptionPickupPoint(*result.pickupPoint))
        : std::nullopt;
    form.selectedServiceProducts = result.selectedServiceProducts;
    emitState(std::move(next));
}

// Without a customer or contact the ones already in the state are kept; passing nothing does not
// clear them.
void OrderDeliveryCubit::onDeliveryAddressChanged(const OrderDeliveryAddress &address,
    const std::optional<Customer> &customer, const std::optional<CustomerContact> &contact)
{
    OrderDeliveryState next = edited();
    next.formData.address = address;
    if (customer)
        next.customer = customer;
    if (contact)
        next.customerContact = contact;
    emitState(std::move(next));
}

void OrderDeliveryCubit::onExternalDeliveryReferenceChanged(const QString &text)
{
    OrderDeliveryState next = edited();
    next.formData.externalDeliveryReference = text;
    emitState(std::move(next));
}

void OrderDeliveryCubit::onDeliveryProviderChanged(const DeliveryProviderWithMethod &pair)
{
    OrderDeliveryState next = edited();
    next.formData.deliveryProviderUid = pair.provider.deliveryProviderUid;
    next.formData.deliveryProviderMethodUid = pair.method.deliveryProviderMethodUid;
    // A timeslot belongs to a method, so the chosen one and the list on show go at once, before
    // the new list is asked for. Otherwise the old method's slots could be picked while the
    // request runs.
    next.formData.deliveryProviderMethodTimeslotUid = QString();
    next.providerTimeslots = {};
    emitState(std::move(next));
    // Has to come after emitState: both flows read the new provider and method from the state.
    startFlow(this, listTimeslotsForDeliveryProviderMethod());
    startFlow(this, listAvailableTimeslotsForDeliveryProviderMethod());
}

// The slot's times are copied into the form beside its uid.
void OrderDeliveryCubit::onDeliveryProviderMethodTimeslotChanged(
    const DeliveryProviderMethodTimeslotResponseSchema &timeslot)
{
    OrderDeliveryState next = edited();
    next.formData.deliveryProviderMethodTimeslotUid = timeslot.deliveryProviderMethodTimeslotUid;
    next.formData.deliveryFromTime = parseStringToTimeOfDay(timeslot.startTime);
    next.formData.deliveryToTime = parseStringToTimeOfDay(timeslot.endTime);
    emitState(std::move(next));
}

// Only the uid is emptied; the from and to times that came with the slot stay in the form.
void OrderDeliveryCubit::onDeliveryProviderMethodTimeslotCleared()
{
    OrderDeliveryState next = edited();
    next.formData.deliveryProviderMethodTimeslotUid = QString();
    emitState(std::move(next));
}

// The date is cut to local midnight as in the lookup result. A slot chosen for the earlier date is
// dropped, and only the available slots are asked for again, since the method's own list is
// requested without a date.
void OrderDeliveryCubit::onDeliveryDateChanged(const std::optional<QDateTime> &date)
{
    OrderDeliveryState next = edited();
    next.formData.deliveryDate = date
        ? std::optional<QDateTime>(QDateTime(date->toLocalTime().date(), QTime(0, 0)))
        : std::nullopt;
    next.formData.deliveryProviderMethodTimeslotUid = QString();
    emitState(std::move(next));
    startFlow(this, listAvailableTimeslotsForDeliveryProviderMethod());
}

void OrderDeliveryCubit::onWarehouseChanged(const WarehouseInfo &info)
{
    OrderDeliveryState next = edited();
    next.warehouseInfo = info;
    // Must come before the rows are updated, as that call starts from a fresh copy of the state
    // and would otherwise emit the old warehouse again.
    emitState(std::move(next));
    updateWarehousesOnSelectedItems(info);
}

// Turning the choice on gives the selected rows the common warehouse at once. Turning it off
// changes no row, because the update returns early, and each keeps what it had.
void OrderDeliveryCubit::onSetSameWarehouseForSelectedItemsToggled()
{
    OrderDeliveryState next = edited();
    next.useSameWarehouseForSelectedItems = !next.useSameWarehouseForSelectedItems;
    emitState(std::move(next));
    updateWarehousesOnSelectedItems(state().warehouseInfo);
}

void OrderDeliveryCubit::updateWarehousesOnSelectedItems(
    const std::optional<WarehouseInfo> &warehouse)
{
    if (!state().useSameWarehouseForSelectedItems)
        return;
    OrderDeliveryState next = edited();
    for (OrderDeliveryActionItem &row : next.allItems) {
        const QString current = row.inputDetails.warehouseInfo
            ? row.inputDetails.warehouseInfo->warehouseUid
            : QString();
        // No warehouse and an empty uid compare as equal, so a row without one is not touched when
        // there is none to give. If there is none to give and the row has one, the row's is
        // removed.
        const QString wanted = warehouse ? warehouse->warehouseUid : QString();
        if (row.isSelected() && !isReservedOnPurchase(row.item) && current != wanted)
            row.inputDetails.warehouseInfo = warehouse;
    }
    emitState(std::move(next));
}

// Both parameters are taken by value because the coroutine still needs them after its co_await,
// when the caller's own may be gone.
QCoro::Task<> OrderDeliveryCubit::onItemChanged(
    QString orderItemUid, OrderItemDeliveryUpdate update)
{
    const auto alive = lifeGuard();
    const std::optional<OrderDeliveryActionItem> row = state().getItem(orderItemUid);
    if (!row)
        co_return;
    const std::optional<OrderDeliveryActionItem> updated = co_await updateItem(*row, update);
    if (!alive || !updated)
        co_return;
    OrderDeliveryState next = edited();
    // Giving one row a different warehouse breaks the rule that the selected rows share one, so
    // the shared choice is switched off. A change of the selection alone leaves it on.
    if (updated->inputDetails.warehouseInfo != row->inputDetails.warehouseInfo)
        next.useSameWarehouseForSelectedItems = false;
    next.allItems = getUpdatedItems(orderItemUid, *updated);
    emitState(std::move(next));
}

QCoro::Task<> OrderDeliveryCubit::listTimeslotsForDeliveryProviderMethod(
    std::optional<QString> providerUid, std::optional<QString> methodUid)
{
    // An argument that was passed wins over the form; without either the uid is empty and nothing
    // is requested.
    const QString provider
        = providerUid.value_or(state().formData.deliveryProviderUid.value_or(QString()));
    const QString method
        = methodUid.value_or(state().formData.deliveryProviderMethodUid.value_or(QString()));
    if (provider.isEmpty() || method.isEmpty()) {
        // Makes an answer still under way for the earlier method count as stale, although no new
        // request replaces it.
        m_providerRequests.overtake();
        co_return;
    }
    auto list = [timeslots = &m_repositories.timeslots, method, provider,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<Timeslots> {
        co_return (
            co_await timeslots->listDeliveryProviderMethodTimeslots(method, provider, tenant))
            .items;
    };
    // A later request's answer is the newer one; asked for a method the
    // form has left, the list of the current one is not this.
    co_await run<AsyncData<Timeslots>>(
        m_providerRequests,
        [provider, method](const OrderDeliveryState &now, AsyncData<Timeslots> found) {
            // Done covers errors as well as lists. A request for method A that ends after the form
            // has moved to B leaves an empty result, so neither A's slots nor A's error appears
            // under B. While in progress the status passes through unchecked.
            const bool done = !found.isInProgress();
            OrderDeliveryState next = now;
            next.deliverySubmissionState = AsyncState<>::idle();
            next.deliveryDeletionState = AsyncState<>::idle();
            const bool current = now.formData.deliveryProviderUid == provider
                && now.formData.deliveryProviderMethodUid == method;
            next.providerTimeslots = done && !current ? AsyncData<Timeslots> {} : std::move(found);
            return next;
        },
        std::move(list));
}

QCoro::Task<> OrderDeliveryCubit::listAvailableTimeslotsForDeliveryProviderMethod()
{
    const std::optional<AvailableTag> tag = availableTagOf(state().formData);
    if (!tag) {
        m_availableRequests.overtake();
        // An answer still under way was asked for other form values.
        if (state().availableTimeslots.isInProgress()) {
            OrderDeliveryState next = edited();
            next.availableTimeslots = {};
            emitState(std::move(next));
        }
        co_return;
    }
    auto list = [timeslots = &m_repositories.timeslots, provider = std::get<0>(*tag),
                    method = std::get<1>(*tag), date = std::get<2>(*tag),
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<Timeslots> {
        // The range covers a single day, from the start to the end of the form's date, so the
        // first entry of the answer is the one wanted. No entry means no free slots, not an error.
        const auto days = co_await timeslots->listAvailableDeliveryProviderMethodTimeslots(
            *startOfDate(date), *endOfDate(date), method, provider, tenant);
        co_return days.items.isEmpty() ? Timeslots {} : days.items.first().timeslots;
    };
    // A later request's answer is the newer one; asked for form values
    // that have changed since, it is not the list of the current ones.
    co_await run<AsyncData<Timeslots>>(
        m_availableRequests,
        [tag](const OrderDeliveryState &now, AsyncData<Timeslots> found) {
            const bool done = !found.isInProgress();
            OrderDeliveryState next = now;
            next.deliverySubmissionState = AsyncState<>::idle();
            next.deliveryDeletionState = AsyncState<>::idle();
            // The tag is compared as a whole, so a change of provider, method or date while
            // waiting is enough to drop the answer.
            next.availableTimeslots = done && availableTagOf(now.formData) != tag
                ? AsyncData<Timeslots> {}
                : std::move(found);
            return next;
        },
        std::move(list));
}

// Does nothing while a deletion is in progress or m_submitting is set, so the two cannot change
// the same delivery at once.
QCoro::Task<> OrderDeliveryCubit::onDelete()
{
    if (state().deliveryDeletionState.isInProgress() || m_submitting)
        co_return;
    // Delivery and order are copied from the state now; later edits do not change which delivery
    // is deleted.
    auto remove = [orders = &m_repositories.orders, delivery = state().delivery.data,
                      order = state().order.data,
                      tenant = shared_device::tenantUid()]() -> QCoro::Task<Order> {
        if (!delivery || !order)
            throw std::runtime_error("no delivery to delete");
        co_await orders->deleteOrderDelivery(
            delivery->deliveryUid, order->orderUid, order->storeUid, tenant);
        // Read again after the deletion, because the dialog closes with the order in the state and
        // its caller should get the one without the delivery.
        co_return co_await orders->getOrder(order->orderUid, order->storeUid, tenant);
    };
    co_await run<AsyncState<>>(
        [](const OrderDeliveryState &now, AsyncState<> deletion) {
            OrderDeliveryState next = now;
            next.deliverySubmissionState = AsyncState<>::idle();
            next.deliveryDeletionState = std::move(deletion);
            return next;
        },
        std::move(remove),
        [](OrderDeliveryState &next, Order &reread) {
            next.order = AsyncData<Order>::complete(std::move(reread));
        });
}
