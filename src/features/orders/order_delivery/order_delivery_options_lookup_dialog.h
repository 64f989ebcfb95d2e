#pragma once
// Looking up a delivery option for the selected lines: first the services
// each product can be sold with, then the carrier's options for the period
// and postal code; one option with one of its windows, pickup points or
// parcel dates, and the services ticked per line, make the result.
//
// Every options request carries the period and services it was made for;
// an answer for a period or selection the user has left is dropped, so a
// slow answer cannot replace the options of the current one.

#include "data/models/deliveries/delivery_service_model.h"
#include "data/support/async/async_data.h"
#include "data/support/async/wrapped.h"
#include "data/support/cubit/cubit.h"
#include "data/support/dates/date_range.h"
#include "features/orders/order_delivery/order_delivery_form_data.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <optional>

class ItemsActionSlot;
class OrderRepository;

struct OrderDeliveryOptionsLookupState {
    std::optional<DateRange> lookupDateRange = {};
    AsyncData<OrderDeliveryServiceListResponse> productsWithServices = {};
    AsyncData<OrderDeliveryOptions> deliveryOptions = {};
    std::optional<OrderDeliveryOption> selectedDeliveryOption = {};
    std::optional<DeliveryOptionAddress> selectedDeliveryOptionAddress = {};
    std::optional<DeliveryOptionPickupPoint> selectedDeliveryOptionPickupPoint = {};
    std::optional<DeliveryOptionParcel> selectedDeliveryOptionParcel = {};
    QList<ServiceProduct> selectedServiceProducts = {};
    QList<OrderItem> orderItems = {};

    bool operator==(const OrderDeliveryOptionsLookupState &) const = default;

    bool hasErrors() const;
    QList<OrderItem> orderItemsWithAvailableServices() const;
    // The services answer's entry for the line's product (the answer is there).
    std::optional<OrderDeliveryServiceProduct> serviceProductForOrderItem(
        const OrderItem &line) const;
    std::optional<StoreProduct> storeProductFromServiceProduct(const ServiceProduct &service) const;
    std::optional<OrderDeliveryOptionsLookupResult> selectionResult() const;
};

struct OrderDeliveryOptionsLookupArgs {
    QList<ServiceProduct> selectedServiceProducts = {};
    QList<OrderItem> orderItems = {};
    QString orderUid = {};
    QString postalCode = {};
    QString warehouseName = {};
};

class OrderDeliveryOptionsLookupCubit final : public Cubit<OrderDeliveryOptionsLookupState> {
public:
    // Starts at once: the services, then the options of the next ten days.
    OrderDeliveryOptionsLookupCubit(
        OrderRepository &orders, OrderDeliveryOptionsLookupArgs args, QObject *parent = nullptr);
    // Starts from the given state and loads nothing: for previews.
    OrderDeliveryOptionsLookupCubit(OrderRepository &orders, OrderDeliveryOptionsLookupState shown,
        OrderDeliveryOptionsLookupArgs args, QObject *parent = nullptr);

    QCoro::Task<> onInit();
    QCoro::Task<> onFetchDeliveryOptions();
    void onDateRangeChanged(const std::optional<DateRange> &range);
    void onSelectedDeliveryOptionChanged(const OrderDeliveryOption &option);
    void onSelectedDeliveryOptionAddressChanged(const DeliveryOptionAddress &address);
    void onSelectedDeliveryOptionPickupPointChanged(const DeliveryOptionPickupPoint &point);
    void onSelectedDeliveryOptionParcelChanged(const DeliveryOptionParcel &parcel);
    void onSelectedServiceToggled(const ServiceProduct &service);

    OrderDeliveryOptionsRequest buildOrderDeliveryOptionsRequest() const;

private:
    QCoro::Task<> fetchProductsWithServices();

    OrderRepository &m_orders;
    OrderDeliveryOptionsLookupArgs m_args;
    // The latest fetch of the options: an older answer is stale.
    LatestRequest m_requests;
};

// A service tile pressed: the sale-rule notices of its product, then the toggle.
QCoro::Task<> onServicePressed(
    QWidget *context, OrderDeliveryOptionsLookupCubit *cubit, ServiceProduct service);

class OrderDeliveryOptionsLookupDialog final : public GlobalDialog {
    Q_OBJECT
public:
    OrderDeliveryOptionsLookupDialog(
        OrderRepository &orders, OrderDeliveryOptionsLookupArgs args, QWidget *parent = nullptr);
    // Over a given state that loads nothing (a preview).
    OrderDeliveryOptionsLookupDialog(OrderRepository &orders, OrderDeliveryOptionsLookupState shown,
        OrderDeliveryOptionsLookupArgs args, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<OrderDeliveryOptionsLookupResult>> open(
        QWidget *context, OrderDeliveryOptionsLookupArgs args, OrderRepository &orders);

    OrderDeliveryOptionsLookupCubit *cubit() const { return m_cubit; }
    void submit();

private:
    OrderDeliveryOptionsLookupDialog(
        OrderDeliveryOptionsLookupCubit *cubit, QString warehouseName, QWidget *parent);
    void render();

    OrderDeliveryOptionsLookupCubit *m_cubit = nullptr;
    QString m_warehouseName;
    ItemsActionSlot *m_body = nullptr;
};
