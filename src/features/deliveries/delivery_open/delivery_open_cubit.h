#pragma once
// One delivery of an order: its loaded data (the delivery, the order, the
// order's store and every carrier method of the tenant) and its seven
// operations, each reported through its own state, which any other
// emission puts back to idle so that a listener sees each outcome once.
//
// The load reads the four one after the other, in the store of the order
// (not the device's); any failure fails the whole load. The operations
// keep the data loaded and only replace the delivery or the order.

#include "data/models/deliveries/delivery_provider_model.h"
#include "data/models/deliveries/order_delivery_model.h"
#include "data/models/notification_requests/notification_request_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/parties/store_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

struct AddressFormData;
struct OrderDeliveryUpdate;
class DeliveryRepository;
class OrderRepository;
class StoreRepository;
struct DeliveryDataUpdate;

struct DeliveryOpenData {
    OrderDelivery delivery = {};
    Order order = {};
    Store store = {};
    QList<DeliveryProviderWithMethod> deliveryProvidersWithMethod = {};

    bool operator==(const DeliveryOpenData &) const = default;
    DeliveryDataUpdate toDeliveryDataUpdate() const;
};

struct DeliveryOpenState {
    AsyncData<DeliveryOpenData> data = {};
    AsyncState<> updateDeliveryAddressState = {};
    AsyncState<> updateDeliveryStateState = {};
    AsyncState<Base64EncodedFile> downloadDeliveryPackingListState = {};
    AsyncState<> deleteDeliveryState = {};
    AsyncState<> updateOrderNoteState = {};
    AsyncState<> updateTrackingNumberState = {};

    bool operator==(const DeliveryOpenState &) const = default;

    struct Changes {
        std::optional<AsyncData<DeliveryOpenData>> data = {};
        std::optional<AsyncState<>> updateDeliveryAddressState = {};
        std::optional<AsyncState<>> updateDeliveryStateState = {};
        std::optional<AsyncState<Base64EncodedFile>> downloadDeliveryPackingListState = {};
        std::optional<AsyncState<>> deleteDeliveryState = {};
        std::optional<AsyncState<>> updateOrderNoteState = {};
        std::optional<AsyncState<>> updateTrackingNumberState = {};
    };
    DeliveryOpenState copyWith(Changes changes) const;

    // These read the loaded data.
    const Order &order() const { return data.data->order; }
    const OrderDelivery &delivery() const { return data.data->delivery; }
    // A complete order, or a parked one whose delivery is not delivered.
    bool canEditDeliveryStatus() const;
    std::optional<DeliveryProviderWithMethod> deliveryProviderWithMethod() const;
    bool dynamicOptions() const;
    std::optional<OrderItem> freightOrderItem() const;
    // The delivery's lines that are on this delivery, in order.
    QList<OrderItem> orderItems() const;
};

class DeliveryOpenCubit final : public Cubit<DeliveryOpenState> {
    Q_OBJECT
public:
    // Starts loading at once.
    DeliveryOpenCubit(DeliveryRepository &deliveries, QString deliveryUid, OrderRepository &orders,
        QString orderUid, StoreRepository &stores, QString storeUid, QObject *parent = nullptr);
    // Starts from the given state and loads nothing: for previews.
    DeliveryOpenCubit(DeliveryRepository &deliveries, OrderRepository &orders,
        StoreRepository &stores, DeliveryOpenState shown, QObject *parent = nullptr);

    QCoro::Task<> onInit();
    // Sent also when it is the current state.
    QCoro::Task<> onChangeDeliveryState(DeliveryStateENUM deliveryState);
    QCoro::Task<> onDeliveryDeleted();
    QCoro::Task<> onTrackingNumberUpdated(QString trackingNumber);
    QCoro::Task<> onDownloadDeliveryPackingList();
    // Only the notes given are sent; nothing when neither is.
    QCoro::Task<> onOrderNoteUpdated(
        std::optional<QString> internalNote, std::optional<QString> note);
    // Without a working state; a failure replaces the dialog by the error panel.
    QCoro::Task<> onRefreshDelivery();
    // Nothing is sent for the address the delivery already has.
    QCoro::Task<> onDeliveryAddressChanged(AddressFormData form);

private:
    // Runs one change of the delivery through its state.
    QCoro::Task<> updateDelivery(
        OrderDeliveryUpdate update, std::optional<AsyncState<>> DeliveryOpenState::Changes::*field);

    DeliveryRepository &m_deliveries;
    OrderRepository &m_orders;
    StoreRepository &m_stores;
    QString m_deliveryUid;
    QString m_orderUid;
    QString m_storeUid;
};
