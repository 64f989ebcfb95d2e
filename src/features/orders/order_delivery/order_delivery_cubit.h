#pragma once
// The order delivery dialog's state holder: loads the order, the delivery,
// the warehouses and the carriers, keeps the form and the rows, and saves
// the delivery in five steps (the delivery, unwanted service lines, the
// lines moved onto and off it, missing service lines, the customer).
//
// The steps cannot be undone once sent. The delivery a submission saved is
// kept, so a retry after a failure updates it instead of making a second
// one; service lines are checked against the order the backend holds just
// before they are added, so none is made twice. The timeslot answers carry
// the form values they were asked for and are dropped when the form has
// moved on, so a slow answer for an earlier date or method cannot replace
// the list of the current one.

#include "data/support/cubit/lost_answer.h"
#include "features/orders/order_delivery/order_delivery_state.h"

#include <QCoroTask>

#include <optional>

class DeliveryRepository;
class OrderRepository;
class TimeslotRepository;
class WarehouseRepository;

struct OrderDeliveryRepositories {
    OrderRepository &orders;
    DeliveryRepository &deliveries;
    WarehouseRepository &warehouses;
    TimeslotRepository &timeslots;
};

class OrderDeliveryCubit final : public GlobalItemsActionDialogCubit<OrderDeliveryActionItem,
                                     OrderItemDeliveryUpdate, OrderDeliveryState> {
public:
    // Starts loading at once.
    OrderDeliveryCubit(Order order, OrderDeliveryRepositories repositories,
        std::optional<QString> deliveryUid, std::optional<QString> orderItemUid,
        QObject *parent = nullptr);
    // Starts from the given state and loads nothing: for previews.
    OrderDeliveryCubit(Order order, OrderDeliveryRepositories repositories,
        OrderDeliveryState shown, QObject *parent = nullptr);

    QCoro::Task<> onInit() override;
    QCoro::Task<> onSubmitted() override;
    QCoro::Task<std::optional<OrderDeliveryActionItem>> updateItem(
        OrderDeliveryActionItem row, OrderItemDeliveryUpdate update) override;
    OrderItemDeliveryUpdate getToggleOnUpdate(const OrderDeliveryActionItem &row) const override;
    OrderItemDeliveryUpdate toggleOffUpdate() const override;

    QCoro::Task<> onDelete();
    void onOrderDeliveryOptionsLookupResultChanged(const OrderDeliveryOptionsLookupResult &result);
    void onDeliveryAddressChanged(const OrderDeliveryAddress &address,
        const std::optional<Customer> &customer = std::nullopt,
        const std::optional<CustomerContact> &contact = std::nullopt);
    void onExternalDeliveryReferenceChanged(const QString &text);
    void onDeliveryProviderChanged(const DeliveryProviderWithMethod &pair);
    void onDeliveryProviderMethodTimeslotChanged(
        const DeliveryProviderMethodTimeslotResponseSchema &timeslot);
    void onDeliveryProviderMethodTimeslotCleared();
    void onDeliveryDateChanged(const std::optional<QDateTime> &date);
    void onWarehouseChanged(const WarehouseInfo &info);
    void onSetSameWarehouseForSelectedItemsToggled();
    QCoro::Task<> onItemChanged(QString orderItemUid, OrderItemDeliveryUpdate update);

    const Order &openedOrder() const { return m_order; }

protected:
    void selectionChangedPostExtras() override;

private:
    QCoro::Task<> listTimeslotsForDeliveryProviderMethod(
        std::optional<QString> providerUid = std::nullopt,
        std::optional<QString> methodUid = std::nullopt);
    QCoro::Task<> listAvailableTimeslotsForDeliveryProviderMethod();
    void updateWarehousesOnSelectedItems(const std::optional<WarehouseInfo> &warehouse);
    // A copy of the state for a change: the outcome of a finished
    // submission or deletion is shown once.
    OrderDeliveryState edited() const;

    // The submission's steps.
    QCoro::Task<OrderDelivery> internalCreateOrUpdateDelivery();
    // A create that got no answer may have made the delivery: before another
    // is sent, the one it made is looked for among the order's deliveries
    // (those there when the dialog opened, or else just before the first
    // such create, are told apart).
    using UnansweredCreate = UnansweredSend<QList<QString>>;
    static QCoro::Task<std::optional<OrderDelivery>> deliveryMadeWithoutAnswer(
        OrderRepository *orders, Order order, QString tenant, QString providerUid,
        UnansweredCreate unanswered);
    QCoro::Task<QList<QString>> internalDeleteNoLongerSelectedServiceItems();
    QCoro::Task<> internalUpdateSelectedOrderItems(QList<QString> deletedUids, QString deliveryUid,
        QList<OrderDeliveryActionItem> selected, QList<OrderDeliveryActionItem> unselected);
    QCoro::Task<> updateOrderItem(QList<QString> deletedUids, QString deliveryUid, OrderItem line,
        std::optional<SalesReservationTypeENUM> reservationType,
        std::optional<QString> warehouseUid);
    QCoro::Task<> internalCreateMissingServiceItems(QString deliveryUid);
    QCoro::Task<Order> internalUpdateOrderWithCustomer();

    Order m_order;
    OrderDeliveryRepositories m_repositories;
    std::optional<QString> m_deliveryUid;
    std::optional<QString> m_orderItemUid;
    bool m_submitting = false;
    // The newest request of each timeslot list: an older answer is stale.
    LatestRequest m_providerRequests;
    LatestRequest m_availableRequests;
    // The order as the last step of a submission left it.
    std::optional<Order> m_workingOrder;
    std::optional<QList<QString>> m_deliveriesBeforeCreate;
    std::optional<UnansweredCreate> m_unansweredCreate;
};
