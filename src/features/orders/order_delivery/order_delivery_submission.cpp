// Saving the delivery: five steps, each request after the previous answer.

#include "features/orders/order_delivery/order_delivery_cubit.h"

#include "data/models/deliveries/delivery_service_model.h"
#include "data/models/orders/order_request_model.h"
#include "data/repository/handle_exception.h"
#include "data/repository/order_repository.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <QDebug>
#include <QLoggingCategory>

#include <exception>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcOrderDeliverySubmission, "zadu.features.orders", QtInfoMsg)

namespace {

// Throws before any request goes out when no provider is set; onSubmitted turns that into the
// failure text, with no delivery saved.
OrderDeliveryShippingRequest shippingOf(const OrderDeliveryFormData &form)
{
    if (!form.deliveryProviderUid || form.deliveryProviderUid->isEmpty())
        throw std::runtime_error("no delivery provider chosen");
    OrderDeliveryShippingRequest shipping;
    shipping.deliveryAddress = form.address;
    shipping.pickupPoint
        = OrderDeliveryPickupPointRequest::fromOrderDeliveryPickupPoint(form.pickupPoint);
    shipping.deliveryProviderUid = form.deliveryProviderUid;
    shipping.deliveryProviderMethodUid = form.deliveryProviderMethodUid;
    // An absent timeslot, process indicator or freight product is sent as an empty string, while
    // the provider and method uids are passed on as they are.
    shipping.deliveryProviderMethodTimeslotUid
        = form.deliveryProviderMethodTimeslotUid.value_or(QString());
    shipping.timeslot
        = OrderDeliveryTimeslotRequest::fromTimeOfDay(form.deliveryFromTime, form.deliveryToTime);
    shipping.deliveryProviderProcessIndicator
        = form.deliveryProviderProcessIndicator.value_or(QString());
    shipping.freightProductUid = form.freightProductUid.value_or(QString());
    shipping.freightPrice = form.price;
    return shipping;
}

bool isServiceItem(const OrderItem &line)
{
    return line.isService() || line.isFreightService();
}

// A reserved line gets no reservation type in its request; any other line is set to be taken from
// the warehouse.
std::optional<SalesReservationTypeENUM> warehouseUnlessReserved(const OrderItem &line)
{
    return line.isReserved()
        ? std::nullopt
        : std::optional<SalesReservationTypeENUM>(SalesReservationTypeENUM::warehouse);
}

// Thrown between the steps of a save once the holder is gone: every later
// step reads the holder, so the save stops there (its caller, gone too,
// drops the failure).
struct DeliveryHolderGone : std::exception {
    const char *what() const noexcept override { return "the delivery dialog was closed"; }
};

// Call it after each co_await and before the next use of a member. The exception leaves the
// awaiting steps one by one until it reaches the catch in onSubmitted.
void stopIfHolderGone(const CubitBase::LifeGuard &alive)
{
    if (!alive)
        throw DeliveryHolderGone();
}

} // namespace

// By hand: the delivery saved before a failure shows with it, so a retry carries on with it.
QCoro::Task<> OrderDeliveryCubit::onSubmitted()
{
    // Taken before the first suspension, while the cubit certainly exists; after an await it is
    // the only thing that may be asked before members are touched.
    const auto alive = lifeGuard();
    // A save does not start during another save or a deletion. Nothing is awaited between this
    // test and setting m_submitting, so two quick calls cannot both get through.
    if (m_submitting || state().deliveryDeletionState.isInProgress())
        co_return;
    // The rows are copied now, so the later steps work on the selection as it was when saving
    // began, whatever changes in the state while requests run.
    const QList<OrderDeliveryActionItem> selected = state().selectedItems();
    QList<OrderDeliveryActionItem> unselected;
    for (const OrderDeliveryActionItem &row : state().unselectedItems()) {
        if (row.isSelectable())
            unselected << row;
    }
    if ((selected.isEmpty() && unselected.isEmpty()) || !state().canSubmit())
        co_return;
    m_submitting = true;
    OrderDeliveryState running = edited();
    running.deliverySubmissionState = AsyncState<>::inProgress();
    emitState(std::move(running));

    // Each step that changes the order replaces this copy with the backend's latest answer. After
    // a failure it is what the dialog shows, so changes that did go through are visible.
    m_workingOrder = state().order.data.value_or(m_order);
    std::optional<OrderDelivery> saved;
    std::optional<Order> finished;
    std::optional<QString> failure;
    try {
        // The delivery comes first because the later steps need its uid. Dropped services are
        // deleted before lines are updated, so the update can skip them, and the customer step
        // comes last because its answer is the finished order.
        saved = co_await internalCreateOrUpdateDelivery();
        if (!alive)
            co_return;
        const QList<QString> deleted = co_await internalDeleteNoLongerSelectedServiceItems();
        stopIfHolderGone(alive);
        co_await internalUpdateSelectedOrderItems(
            deleted, saved->deliveryUid, selected, unselected);
        stopIfHolderGone(alive);
        co_await internalCreateMissingServiceItems(saved->deliveryUid);
        stopIfHolderGone(alive);
        finished = co_await internalUpdateOrderWithCustomer();
    } catch (...) {
        // Also catches DeliveryHolderGone, which is why the guard is asked again below before any
        // member is written.
        failure = exceptionMessage(std::current_exception());
    }
    if (!alive)
        co_return;
    m_submitting = false;
    OrderDeliveryState next = edited();
    // Set after a failure too: the next attempt then finds a delivery in the state and sends an
    // update instead of a second create.
    if (saved)
        next.delivery = AsyncData<OrderDelivery>::complete(*saved);
    if (failure) {
        if (m_workingOrder)
            next.order = AsyncData<Order>::complete(*m_workingOrder);
        // Steps cannot be undone: say that the delivery exists, so staff
        // retry (which carries on with it) rather than start another one.
        const QString saidSaved = state().isNewDelivery() ? t().orderDeliveryCreateSuccess()
                                                          : t().orderDeliveryUpdateSuccess();
        // With a delivery saved, the text is the success message, then " - ", then the error; when
        // the first step itself failed, it is the error alone.
        next.deliverySubmissionState
            = AsyncState<>::failed(saved ? saidSaved + QStringLiteral(" - ") + *failure : *failure);
    } else {
        // Without a failure the try block ran to its last line, so finished holds a value here.
        next.order = AsyncData<Order>::complete(*finished);
        next.deliverySubmissionState = AsyncState<>::complete();
    }
    emitState(std::move(next));
}

QCoro::Task<OrderDelivery> OrderDeliveryCubit::internalCreateOrUpdateDelivery()
{
    const OrderDeliveryFormData &form = state().formData;
    const OrderDeliveryShippingRequest shipping = shippingOf(form);
    const std::optional<QDateTime> date = form.deliveryDate;
    const QString tenant = shared_device::tenantUid();
    const auto &kept = state().delivery.data;
    // The choice between create and update rests on the delivery held in the state, not on
    // isNewDelivery(), so a delivery kept from a failed attempt is updated.
    if (!kept) {
        const auto alive = lifeGuard();
        OrderDeliveryCreate request;
        request.deliveryDate = date;
        request.externalDeliveryReference = form.externalDeliveryReference;
        request.shipping = shipping;
        const QString provider = shipping.deliveryProviderUid.value_or(QString());
        // The lambdas below capture this pointer and copies of the order, tenant and request
        // instead of the cubit, so they do not read its members while a request is pending.
        OrderRepository *orders = &m_repositories.orders;
        // The deliveries there when the dialog opened tell the one made
        // apart; when they could not be read then, they are read now, and
        // without them no delivery is sent.
        auto note = [orders, before = m_deliveriesBeforeCreate, order = m_order, tenant](
                        std::optional<UnansweredCreate> earlier) {
            return noteBeforeSend(std::move(earlier), before,
                [orders, order, tenant]() -> QCoro::Task<QList<QString>> {
                    QList<QString> uids;
                    const OrderDeliveryListResponse listed
                        = co_await orders->listDeliveriesForAnOrder(
                            order.orderUid, order.storeUid, tenant);
                    for (const OrderDelivery &each : listed.items)
                        uids << each.deliveryUid;
                    co_return uids;
                });
        };
        auto send = [orders, request, order = m_order, tenant] {
            return orders->createOrderDelivery(request, order.orderUid, order.storeUid, tenant);
        };
        auto find = [orders, order = m_order, tenant, provider](UnansweredCreate unanswered) {
            return deliveryMadeWithoutAnswer(
                orders, order, tenant, provider, std::move(unanswered));
        };
        // A create whose answer was lost may still have been carried out. The note of the
        // deliveries that existed before sending lets find recognise the new one, so that it is
        // not created again.
        auto outcome = co_await sendOnce<OrderDelivery>(
            m_unansweredCreate, std::move(note), std::move(send), std::move(find));
        stopIfHolderGone(alive);
        // Stored before the result is taken, so whatever is still unanswered is handed to sendOnce
        // again on the next attempt.
        m_unansweredCreate = outcome.unanswered;
        if (outcome.found)
            qCInfo(lcOrderDeliverySubmission)
                << "Delivery" << outcome.made->deliveryUid
                << "was created although its answer was lost; taken as made";
        co_return std::move(outcome).take();
    }
    OrderDeliveryUpdate request;
    request.deliveryDate = date;
    request.externalDeliveryReference = form.externalDeliveryReference;
    request.shipping = shipping;
    // Copied out because kept is a reference into the state.
    const QString uid = kept->deliveryUid;
    co_return co_await m_repositories.orders.updateOrderDelivery(
        request, uid, m_order.orderUid, m_order.storeUid, tenant);
}

QCoro::Task<std::optional<OrderDelivery>> OrderDeliveryCubit::deliveryMadeWithoutAnswer(
    OrderRepository *orders, Order order, QString tenant, QString providerUid,
    UnansweredCreate unanswered)
{
    const OrderDeliveryListResponse listed
        = co_await orders->listDeliveriesForAnOrder(order.orderUid, order.storeUid, tenant);
    for (const OrderDelivery &each : listed.items) {
        // If A and B were there before and the list now holds A, B and C, then C is taken,
        // provided it has the provider that was sent. The first match in the list wins, and
        // without one the result is empty.
        if (unanswered.before.contains(each.deliveryUid)
            || each.shipping.deliveryProviderUid != providerUid)
            continue;
        co_return each;
    }
    co_return std::nullopt;
}

// Looks at the lines on this delivery and deletes their linked service and freight lines that
// match no chosen service. If line P has services S1 and S2 and only S1 is still chosen, S2 is
// deleted and its uid returned, so that the update step leaves it out.
QCoro::Task<QList<QString>> OrderDeliveryCubit::internalDeleteNoLongerSelectedServiceItems()
{
    QList<QString> deleted;
    const auto alive = lifeGuard();
    const auto &kept = state().delivery.data;
    // On a first save the state holds no delivery yet, so there are no earlier services to remove.
    if (!kept)
        co_return deleted;
    const QString deliveryUid = kept->deliveryUid;
    const QList<ServiceProduct> wanted = state().formData.selectedServiceProducts;
    const QString tenant = shared_device::tenantUid();
    // The order as last known: a retry does not delete a line twice.
    const Order order = *m_workingOrder;
    // Runs over the local copy, since m_workingOrder is replaced inside the loop after each
    // deletion.
    for (const OrderItemWithLinkedOrderItems &parent : order.orderItemsWithLinkedOrderItems()) {
        if (parent.orderItem.deliveryUid.isEmpty() || parent.orderItem.deliveryUid != deliveryUid)
            continue;
        for (const OrderItem &linked : parent.linkedOrderItems) {
            // A service line linked to two parents is met twice; the list of deleted uids keeps it
            // from being deleted a second time.
            if (!isServiceItem(linked) || deleted.contains(linked.orderItemUid))
                continue;
            const bool stillWanted = std::any_of(
                wanted.begin(), wanted.end(), [&linked](const ServiceProduct &service) {
                    return service_products::isEqualToOrderItem(service, linked);
                });
            if (stillWanted)
                continue;
            Order changed = co_await m_repositories.orders.deleteOrderItem(
                linked.orderItemUid, m_order.orderUid, m_order.storeUid, tenant);
            stopIfHolderGone(alive);
            m_workingOrder = std::move(changed);
            deleted << linked.orderItemUid;
        }
    }
    co_return deleted;
}

// Puts the selected lines on the delivery and takes the others off, one request at a time. The
// lists are passed by value, so the coroutine owns them across its awaits.
QCoro::Task<> OrderDeliveryCubit::internalUpdateSelectedOrderItems(QList<QString> deletedUids,
    QString deliveryUid, QList<OrderDeliveryActionItem> selected,
    QList<OrderDeliveryActionItem> unselected)
{
    const auto alive = lifeGuard();
    for (const OrderDeliveryActionItem &row : selected) {
        const auto &warehouse = row.inputDetails.warehouseInfo;
        co_await updateOrderItem(deletedUids, deliveryUid, row.item,
            warehouseUnlessReserved(row.item),
            warehouse ? std::optional<QString>(warehouse->warehouseUid) : std::nullopt);
        stopIfHolderGone(alive);
    }
    const QString storeDefault = shared_device::store().defaultWarehouseUid;
    for (const OrderDeliveryActionItem &row : unselected) {
        // A line that sits on a different delivery is left as it is.
        if (!row.item.deliveryUid.isEmpty() && row.item.deliveryUid != deliveryUid)
            continue;
        // The empty delivery uid takes the line off. It goes back to the store's default
        // warehouse, and no reservation type is sent for it.
        co_await updateOrderItem(deletedUids, QString(), row.item, std::nullopt, storeDefault);
        stopIfHolderGone(alive);
    }
}

// Updates the line itself, then gives its linked service and freight lines the same delivery and
// warehouse. A line with one remaining service therefore costs two requests.
QCoro::Task<> OrderDeliveryCubit::updateOrderItem(QList<QString> deletedUids, QString deliveryUid,
    OrderItem line, std::optional<SalesReservationTypeENUM> reservationType,
    std::optional<QString> warehouseUid)
{
    const QString tenant = shared_device::tenantUid();
    const auto alive = lifeGuard();
    OrderItemUpdate request;
    request.deliveryUid = deliveryUid;
    request.warehouseUid = warehouseUid;
    request.reservationType = reservationType;
    Order changed = co_await m_repositories.orders.updateOrderItem(
        request, line.orderItemUid, m_order.orderUid, m_order.storeUid, tenant);
    stopIfHolderGone(alive);
    m_workingOrder = std::move(changed);
    const QString orderUid = state().order.data ? state().order.data->orderUid : m_order.orderUid;
    for (const OrderLinkType &link : line.orderLinks) {
        // Only links within this order are followed, and only those that point to a service or
        // freight line.
        if (link.orderUid != orderUid
            || (link.type != OrderLinkTypeResponseENUM::hasService
                && link.type != OrderLinkTypeResponseENUM::hasFreightService))
            continue;
        const std::optional<OrderDeliveryActionItem> linked = state().getItem(link.orderItemUid);
        // The line was copied before the delete step, so its links can still name services that
        // are gone by now; updating those would address lines that no longer exist.
        if (!linked || deletedUids.contains(link.orderItemUid))
            continue;
        OrderItemUpdate follow;
        follow.deliveryUid = deliveryUid;
        follow.warehouseUid = warehouseUid;
        // Worked out from the linked line's own reservation, not taken over from the main line.
        follow.reservationType = warehouseUnlessReserved(linked->item);
        Order followed = co_await m_repositories.orders.updateOrderItem(
            follow, link.orderItemUid, m_order.orderUid, m_order.storeUid, tenant);
        stopIfHolderGone(alive);
        m_workingOrder = std::move(followed);
    }
}

QCoro::Task<> OrderDeliveryCubit::internalCreateMissingServiceItems(QString deliveryUid)
{
    const QString tenant = shared_device::tenantUid();
    const auto alive = lifeGuard();
    // Copied, as the loop below awaits between services. With nothing chosen the step ends without
    // fetching the order.
    const QList<ServiceProduct> wanted = state().formData.selectedServiceProducts;
    if (wanted.isEmpty())
        co_return;
    // The order the backend holds now, not the one the dialog opened with:
    // lines a failed attempt already added are not added again.
    Order current
        = co_await m_repositories.orders.getOrder(m_order.orderUid, m_order.storeUid, tenant);
    stopIfHolderGone(alive);
    m_workingOrder = current;
    for (const ServiceProduct &service : wanted) {
        // Compared with the latest answer, which includes the lines added earlier in this loop.
        const bool present = std::any_of(
            current.items.begin(), current.items.end(), [&service](const OrderItem &line) {
                return service_products::isEqualToOrderItem(service, line);
            });
        if (present)
            continue;
        const std::optional<OrderDeliveryActionItem> row = state().getItem(service.orderItemUid);
        // Without its row there is no line to link to and no warehouse to take, so the save stops
        // with an error; services already added stay in m_workingOrder.
        if (!row)
            throw std::runtime_error("a chosen service belongs to no line of the order");
        const auto &chosen = row->inputDetails.warehouseInfo;
        OrderItemCreate request;
        request.productUid = service.serviceProductUid;
        request.orderItemLink = OrderItemLink { service.type == ServiceTypeENUM::freight
                ? OrderLinkTypeRequestENUM::freightService
                : OrderLinkTypeRequestENUM::service,
            service.orderItemUid };
        request.quantityOrdered = service.quantity;
        // The warehouse chosen in the dialog wins. If the row has none, or one with an empty uid,
        // the line's own warehouse is used: with W2 chosen on a line from W1 the service gets W2,
        // otherwise W1.
        request.warehouseUid = chosen && !chosen->warehouseUid.isEmpty() ? chosen->warehouseUid
                                                                         : row->item.warehouseUid;
        request.reservationType = SalesReservationTypeENUM::warehouse;
        // The new line is created directly on the delivery, so it needs no update afterwards.
        request.deliveryUid = deliveryUid;
        current = co_await m_repositories.orders.createOrderItem(
            request, m_order.orderUid, m_order.storeUid, tenant);
        stopIfHolderGone(alive);
        m_workingOrder = current;
    }
}

// Runs on every save that gets this far, even with no customer in the state; the customer fields
// are then left unset. The order it returns is the one the dialog shows after a successful save.
QCoro::Task<Order> OrderDeliveryCubit::internalUpdateOrderWithCustomer()
{
    OrderCreate request;
    if (const auto &customer = state().customer) {
        request.customerUid = customer->customerUid;
        request.customerAddress = OrderAddressCreate::fromCustomer(*customer);
    }
    if (const auto &contact = state().customerContact)
        request.customerContactUid = contact->customerContactUid;
    co_return co_await m_repositories.orders.updateOrder(
        request, m_order.orderUid, m_order.storeUid, shared_device::tenantUid());
}
