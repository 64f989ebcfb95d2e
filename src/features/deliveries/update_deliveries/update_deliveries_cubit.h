#pragma once
// The deliveries page's state holder: the tenant's carriers with their
// methods, the bulk changes of delivery date and method, and one combined
// packing list of several deliveries. The delivery dialog shares the page's
// holder, or makes its own when opened elsewhere.
//
// A bulk change sends one request per delivery in list order, each after
// the previous answer, in the store of the delivery's own order; the first
// failure ends it and the later deliveries are not sent. Each change sets
// the delivery's values outright, so a retry sends the same values again.
// Whatever the outcome, deliveriesChanged() tells the lists how many were
// changed, so that a list never shows the old values of deliveries that a
// failed change had already moved.

#include "data/models/deliveries/delivery_provider_model.h"
#include "data/models/deliveries/delivery_search_model.h"
#include "data/models/notification_requests/notification_request_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class DeliveryRepository;
class OrderRepository;

// One delivery to change, with its current shipping choice.
struct DeliveryDataUpdate {
    QString deliveryUid = {};
    QString storeUid = {}; // the store of the delivery's order
    QString orderUid = {};
    QString deliveryProviderUid = {};
    QString deliveryProviderMethodUid = {};
    QString deliveryProviderMethodTimeslotUid = {};
    std::optional<QDate> deliveryDate = {}; // none when the delivery has no date

    static DeliveryDataUpdate fromSearchResult(const OrderDeliverySearchResponse &delivery);
    bool operator==(const DeliveryDataUpdate &) const = default;
};

struct UpdateDeliveriesState {
    AsyncData<QList<DeliveryProviderWithMethod>> deliveryProvidersWithMethod = {};
    AsyncState<QDate> updateDeliveryDateState = {}; // the new date
    AsyncState<QString> updateDeliveryMethodState = {}; // the new method's label
    AsyncData<Base64EncodedFile> createDeliveryPackingListState = {};

    bool operator==(const UpdateDeliveriesState &) const = default;

    // The providers are kept when absent; every operation state becomes
    // idle unless given, so each outcome is seen once.
    struct Changes {
        std::optional<AsyncData<QList<DeliveryProviderWithMethod>>> deliveryProvidersWithMethod
            = {};
        std::optional<AsyncState<QDate>> updateDeliveryDateState = {};
        std::optional<AsyncState<QString>> updateDeliveryMethodState = {};
        std::optional<AsyncData<Base64EncodedFile>> createDeliveryPackingListState = {};
    };
    UpdateDeliveriesState copyWith(Changes changes) const;

    // In the order of first appearance, each once (empty before loading).
    QList<DeliveryProvider> deliveryProviders() const;
    QList<DeliveryProviderMethod> deliveryProviderMethods(const QString &providerUid) const;
    // The first loaded entry with the delivery's method.
    std::optional<DeliveryProviderWithMethod> getDeliveryProviderWithMethodForDelivery(
        const OrderDeliverySearchResponse &delivery) const;
    std::optional<DeliveryProviderWithMethod> providerWithMethod(const QString &methodUid) const;
};

class UpdateDeliveriesCubit final : public Cubit<UpdateDeliveriesState> {
    Q_OBJECT
public:
    // Starts loading the providers at once.
    UpdateDeliveriesCubit(
        DeliveryRepository &deliveries, OrderRepository &orders, QObject *parent = nullptr);
    // Starts from the given state and loads nothing: for previews.
    UpdateDeliveriesCubit(DeliveryRepository &deliveries, OrderRepository &orders,
        UpdateDeliveriesState shown, QObject *parent = nullptr);

    DeliveryRepository &deliveryRepository() const { return m_deliveries; }
    OrderRepository &orderRepository() const { return m_orders; }

    QCoro::Task<> onInit();
    // A given timeslot uid goes to every delivery (an empty one clears the
    // booking). Without one, each delivery keeps its own booking where its
    // date stays as it was, and gives it up where the date changes.
    QCoro::Task<> onChangeDeliveryDate(
        QList<DeliveryDataUpdate> deliveries, QDate date, std::optional<QString> timeslotUid);
    // The timeslot is always cleared: it belonged to the old method.
    QCoro::Task<> onChangeDeliveryMethod(
        QList<DeliveryDataUpdate> deliveries, DeliveryProviderWithMethod chosen);
    // One document for all, the uids in the given (marking) order.
    QCoro::Task<> onDownloadDeliveriesPackingList(QList<QString> deliveryUids);

Q_SIGNALS:
    // A bulk change ended having changed `count` deliveries (never 0).
    void deliveriesChanged(int count);

private:
    DeliveryRepository &m_deliveries;
    OrderRepository &m_orders;
};
