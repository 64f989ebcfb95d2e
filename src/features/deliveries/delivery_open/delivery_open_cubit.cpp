/*
 * Loads a delivery with its order, store and carrier methods, and turns each user action into one
 * repository call whose outcome lands in the state. Changes of the delivery go through
 * updateDelivery(), which puts the saved delivery back into the loaded data; the note change does
 * the same with the order. Calls take copies of the uids and the tenant, so a state replaced
 * meanwhile does not affect them. The accessors of the state that read the order or the delivery
 * need loaded data and do not check for it.
 */
#include "features/deliveries/delivery_open/delivery_open_cubit.h"

#include "data/models/deliveries/delivery_service_model.h"
#include "data/models/orders/order_request_model.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/store_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/deliveries/update_deliveries/update_deliveries_cubit.h"
#include "features/shared/address/address_form_data.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"

#include <exception>

DeliveryDataUpdate DeliveryOpenData::toDeliveryDataUpdate() const
{
    // The fields are filled by position, so their order has to follow the declaration of
    // DeliveryDataUpdate. The provider, method and timeslot are the ones the delivery has now; a
    // missing date stays missing.
    return { delivery.deliveryUid, store.storeUid, order.orderUid,
        delivery.shipping.deliveryProviderUid, delivery.shipping.deliveryProviderMethodUid,
        delivery.shipping.deliveryProviderMethodTimeslotUid,
        delivery.deliveryDate ? std::optional<QDate>(delivery.deliveryDate->date())
                              : std::nullopt };
}

DeliveryOpenState DeliveryOpenState::copyWith(Changes c) const
{
    // Starts from a fresh state, not from a copy: only the data carries over, and an operation not
    // named in the changes falls back to its default. Emitting a tracking number result, for
    // example, clears a finished note result, so the listener does not react to it twice.
    DeliveryOpenState next;
    next.data = c.data ? std::move(*c.data) : data;
    next.updateDeliveryAddressState = c.updateDeliveryAddressState.value_or(AsyncState<> {});
    next.updateDeliveryStateState = c.updateDeliveryStateState.value_or(AsyncState<> {});
    next.downloadDeliveryPackingListState
        = c.downloadDeliveryPackingListState.value_or(AsyncState<Base64EncodedFile> {});
    next.deleteDeliveryState = c.deleteDeliveryState.value_or(AsyncState<> {});
    next.updateOrderNoteState = c.updateOrderNoteState.value_or(AsyncState<> {});
    next.updateTrackingNumberState = c.updateTrackingNumberState.value_or(AsyncState<> {});
    return next;
}

bool DeliveryOpenState::canEditDeliveryStatus() const
{
    const auto orderState = order().orderState;
    // A complete order allows the change even when the delivery is already delivered; a parked
    // order with a delivered delivery does not, and neither does an order in another state.
    return orderState == OrderOrderStateENUM::complete
        || (orderState == OrderOrderStateENUM::parked
            && delivery().deliveryState != DeliveryStateENUM::delivered);
}

std::optional<DeliveryProviderWithMethod> DeliveryOpenState::deliveryProviderWithMethod() const
{
    // Matched by the method's uid alone. A method that is not in the loaded list gives no entry,
    // even though the delivery names one.
    for (const auto &entry : data.data->deliveryProvidersWithMethod) {
        if (entry.method.deliveryProviderMethodUid == delivery().shipping.deliveryProviderMethodUid)
            return entry;
    }
    return std::nullopt;
}

bool DeliveryOpenState::dynamicOptions() const
{
    const auto entry = deliveryProviderWithMethod();
    // Without a known method the options count as not dynamic, which leaves the delivery editable
    // in the dialog.
    return entry && entry->method.dynamicOptions;
}

std::optional<OrderItem> DeliveryOpenState::freightOrderItem() const
{
    // Looks through all lines the delivery carries, including those that orderItems() leaves out
    // because they are on another delivery.
    for (const OrderItem &item : delivery().orderItems) {
        if (item.orderItemUid == delivery().shipping.freightOrderItemUid)
            return item;
    }
    return std::nullopt;
}

QList<OrderItem> DeliveryOpenState::orderItems() const
{
    QList<OrderItem> out;
    for (const OrderItem &item : delivery().orderItems) {
        // The list can hold lines with another delivery's uid, so each line's own uid decides.
        if (item.deliveryUid == delivery().deliveryUid)
            out << item;
    }
    return out;
}

DeliveryOpenCubit::DeliveryOpenCubit(DeliveryRepository &deliveries, QString deliveryUid,
    OrderRepository &orders, QString orderUid, StoreRepository &stores, QString storeUid,
    QObject *parent)
    : Cubit(DeliveryOpenState {}, parent)
    , m_deliveries(deliveries)
    , m_orders(orders)
    , m_stores(stores)
    , m_deliveryUid(std::move(deliveryUid))
    , m_orderUid(std::move(orderUid))
    , m_storeUid(std::move(storeUid))
{
    // Has to come after the uids are set: the task runs at once up to its first wait and copies
    // them on the way.
    startFlow(this, onInit());
}

DeliveryOpenCubit::DeliveryOpenCubit(DeliveryRepository &deliveries, OrderRepository &orders,
    StoreRepository &stores, DeliveryOpenState shown, QObject *parent)
    : Cubit(std::move(shown), parent)
    , m_deliveries(deliveries)
    , m_orders(orders)
    , m_stores(stores)
{
    // Read back from state(), since the argument has been moved into the base. A state without
    // data leaves the three uids empty.
    if (const auto &data = state().data.data) {
        m_deliveryUid = data->delivery.deliveryUid;
        m_orderUid = data->order.orderUid;
        m_storeUid = data->order.storeUid;
    }
}

QCoro::Task<> DeliveryOpenCubit::onInit()
{
    // Captures the repositories and copies of the uids, not the cubit, so the reads touch no
    // member of it. The tenant is read once and is therefore the same for all four reads. Retrying
    // after a failure runs this again from the first read.
    auto load = [deliveries = &m_deliveries, orders = &m_orders, stores = &m_stores,
                    deliveryUid = m_deliveryUid, orderUid = m_orderUid, storeUid = m_storeUid,
                    tenant = shared_device::tenantUid()](
                    StillWanted wanted) -> QCoro::Task<DeliveryOpenData> {
        DeliveryOpenData data;
        data.delivery = co_await deliveries->getDelivery(deliveryUid, orderUid, storeUid, tenant);
        // Checked between the reads, so a load nobody waits for any more stops early and skips the
        // remaining requests. What it returns then is only partly filled.
        if (!wanted)
            co_return data;
        data.order = co_await orders->getOrder(orderUid, storeUid, tenant);
        if (!wanted)
            co_return data;
        data.store = co_await stores->getStoreDetails(storeUid, tenant);
        if (!wanted)
            co_return data;
        data.deliveryProvidersWithMethod
            = (co_await deliveries->listDeliveryMethodsWithProvider(tenant)).items;
        co_return data;
    };
    co_await run(&DeliveryOpenState::data, std::move(load));
}

QCoro::Task<> DeliveryOpenCubit::updateDelivery(
    OrderDeliveryUpdate update, std::optional<AsyncState<>> DeliveryOpenState::Changes::*field)
{
    // Without loaded data there is no delivery to put the answer into, so nothing is sent and the
    // operation's state does not change.
    if (!state().data.isComplete())
        co_return;
    const DeliveryOpenData &data = *state().data.data;
    // The uids are copied out of the loaded data before the call starts, because data refers into
    // the state, which is replaced while the call runs.
    auto put = [orders = &m_orders, update = std::move(update),
                   deliveryUid = data.delivery.deliveryUid, orderUid = data.order.orderUid,
                   storeUid = data.order.storeUid, tenant = shared_device::tenantUid()] {
        return orders->updateOrderDelivery(update, deliveryUid, orderUid, storeUid, tenant);
    };
    // Runs on the state about to be emitted, so the saved delivery and the finished operation
    // reach the listener together. Order, store and methods are kept as they were loaded.
    co_await run(field, std::move(put), [](DeliveryOpenState &next, OrderDelivery &saved) {
        if (!next.data.data)
            return;
        DeliveryOpenData shown = *next.data.data;
        shown.delivery = std::move(saved);
        next.data = AsyncData<DeliveryOpenData>::complete(std::move(shown));
    });
}

QCoro::Task<> DeliveryOpenCubit::onChangeDeliveryState(DeliveryStateENUM deliveryState)
{
    OrderDeliveryUpdate update;
    // Only the state is set in the update; its other fields keep their defaults.
    update.deliveryState = deliveryState;
    co_await updateDelivery(
        std::move(update), &DeliveryOpenState::Changes::updateDeliveryStateState);
}

QCoro::Task<> DeliveryOpenCubit::onTrackingNumberUpdated(QString trackingNumber)
{
    OrderDeliveryShippingRequest shipping;
    // The shipping part carries the tracking number alone; the address is left unset here, just as
    // the address change leaves the tracking number unset.
    shipping.trackingNumber = std::move(trackingNumber);
    OrderDeliveryUpdate update;
    update.shipping = std::move(shipping);
    co_await updateDelivery(
        std::move(update), &DeliveryOpenState::Changes::updateTrackingNumberState);
}

QCoro::Task<> DeliveryOpenCubit::onDeliveryAddressChanged(AddressFormData form)
{
    // updateDelivery() checks this too, but the comparison below already reads the loaded
    // delivery.
    if (!state().data.isComplete())
        co_return;
    OrderDeliveryAddress address = form.toDeliveryAddress();
    if (address == state().delivery().shipping.deliveryAddress)
        co_return;
    OrderDeliveryShippingRequest shipping;
    shipping.deliveryAddress = std::move(address);
    OrderDeliveryUpdate update;
    update.shipping = std::move(shipping);
    co_await updateDelivery(
        std::move(update), &DeliveryOpenState::Changes::updateDeliveryAddressState);
}

QCoro::Task<> DeliveryOpenCubit::onDeliveryDeleted()
{
    // Uses the uids the cubit was made with, so it does not depend on the data being loaded. The
    // data stays as it is afterwards; the listener closes the dialog.
    auto remove = [orders = &m_orders, deliveryUid = m_deliveryUid, orderUid = m_orderUid,
                      storeUid = m_storeUid, tenant = shared_device::tenantUid()] {
        return orders->deleteOrderDelivery(deliveryUid, orderUid, storeUid, tenant);
    };
    co_await run(&DeliveryOpenState::Changes::deleteDeliveryState, std::move(remove));
}

QCoro::Task<> DeliveryOpenCubit::onDownloadDeliveryPackingList()
{
    auto download = [deliveries = &m_deliveries, deliveryUid = m_deliveryUid, orderUid = m_orderUid,
                        storeUid = m_storeUid, tenant = shared_device::tenantUid()] {
        return deliveries->downloadDeliveryPackingListPdf(deliveryUid, orderUid, storeUid, tenant);
    };
    // The file travels in the operation's own state and is gone from it with the next emission, so
    // the listener has to take it when it arrives.
    co_await run(
        &DeliveryOpenState::Changes::downloadDeliveryPackingListState, std::move(download));
}

QCoro::Task<> DeliveryOpenCubit::onOrderNoteUpdated(
    std::optional<QString> internalNote, std::optional<QString> note)
{
    // Tests whether a note was given, not whether it has text: an empty string is still sent and
    // can clear a note, while two missing values send nothing.
    if ((!internalNote && !note) || !state().data.isComplete())
        co_return;
    const Order &order = state().order();
    OrderCreate request;
    request.note = std::move(note);
    request.internalNote = std::move(internalNote);
    auto put = [orders = &m_orders, request = std::move(request), orderUid = order.orderUid,
                   storeUid = order.storeUid, tenant = shared_device::tenantUid()] {
        return orders->updateOrder(request, orderUid, storeUid, tenant);
    };
    // The answer is the whole order, so it replaces the loaded one and the dialog shows the notes
    // as they were saved.
    co_await run(&DeliveryOpenState::Changes::updateOrderNoteState, std::move(put),
        [](DeliveryOpenState &next, Order &saved) {
            if (!next.data.data)
                return;
            DeliveryOpenData shown = *next.data.data;
            shown.order = std::move(saved);
            next.data = AsyncData<DeliveryOpenData>::complete(std::move(shown));
        });
}

QCoro::Task<> DeliveryOpenCubit::onRefreshDelivery()
{
    auto read = [deliveries = &m_deliveries, uid = m_deliveryUid, order = m_orderUid,
                    store = m_storeUid, tenant = shared_device::tenantUid()] {
        return deliveries->getDelivery(uid, order, store, tenant);
    };
    // This read has no state of its own in DeliveryOpenState, so its progress is translated into
    // the loaded data by hand.
    co_await run<AsyncData<OrderDelivery>>(
        [](const DeliveryOpenState &now, AsyncData<OrderDelivery> delivery) {
            // A refresh keeps the delivery shown while it reads, and an answer
            // that comes after the data went is dropped.
            if (delivery.isInProgress() || (delivery.isComplete() && !now.data.isComplete()))
                return now;
            // The loaded data is given up on a failure, so the dialog offers a retry instead of
            // values that may be outdated.
            if (delivery.isError())
                return now.copyWith(
                    { .data = AsyncData<DeliveryOpenData>::failed(std::move(*delivery.error)) });
            // Works on a copy with only the delivery exchanged. The copyWith below also puts the
            // operations back to idle, unlike the early return above, which keeps them.
            DeliveryOpenData data = *now.data.data;
            data.delivery = std::move(*delivery.data);
            return now.copyWith({ .data = AsyncData<DeliveryOpenData>::complete(std::move(data)) });
        },
        std::move(read));
}
