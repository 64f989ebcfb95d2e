#pragma once
// What the three creation steps enter, and the creation request. Emptying
// a ready date clears it (the request then leaves it out); the request
// leaves out every field never filled. A submit while one is running does
// nothing, so one user action creates one order.

#include "data/models/customers/customer_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/parties/store_model.h"
#include "data/models/service/service_order_model.h"
#include "data/models/service/service_request_model.h"
#include "data/support/async/async_data.h"
#include "data/support/async/wrapped.h"
#include "data/support/cubit/cubit.h"
#include "data/support/session/vivo_dudu.h"

#include <QDateTime>

class ServiceRepository;

struct CreateServiceOrderFormState {
    QString storeUid = {};
    std::optional<QString> workshopUid = {};
    std::optional<ServiceType> serviceType = {};
    PriorityENUM priority = PriorityENUM::none;
    Wrapped<Customer> customer = {};
    std::optional<qint64> maxPrice = {}; // hundredths
    std::optional<qint64> estimatedPrice = {};
    bool requiresPriceEstimate = false;
    bool warranty = false;
    Wrapped<QDateTime> readyAtEstimate = {};
    Wrapped<QDateTime> readyAtNeeded = {};
    QString title = {};
    QString description = {};
    Wrapped<Order> order = {};
    Wrapped<OrderItem> orderItem = {};
    AsyncState<ServiceOrder> submitState = {};

    bool operator==(const CreateServiceOrderFormState &) const = default;

    // Absent arguments keep the value; wrapped ones set it (also to none);
    // submitState not given goes back to idle.
    struct Changes {
        std::optional<QString> storeUid = {};
        std::optional<QString> workshopUid = {};
        std::optional<ServiceType> serviceType = {};
        std::optional<PriorityENUM> priority = {};
        std::optional<Wrapped<Customer>> customer = {};
        std::optional<qint64> maxPrice = {};
        std::optional<qint64> estimatedPrice = {};
        std::optional<bool> requiresPriceEstimate = {};
        std::optional<bool> warranty = {};
        std::optional<Wrapped<QDateTime>> readyAtEstimate = {};
        std::optional<Wrapped<QDateTime>> readyAtNeeded = {};
        std::optional<QString> title = {};
        std::optional<QString> description = {};
        std::optional<Wrapped<Order>> order = {};
        std::optional<Wrapped<OrderItem>> orderItem = {};
        std::optional<AsyncState<ServiceOrder>> submitState = {};
    };
    CreateServiceOrderFormState copyWith(Changes changes) const;
};

class CreateServiceOrderFormCubit final : public Cubit<CreateServiceOrderFormState> {
public:
    // store: the device's store; its workshop flag picks the first workshop.
    CreateServiceOrderFormCubit(
        Store store, ServiceRepository &repository, VivoDudu user, QObject *parent = nullptr);

    void onStoreChanged(bool hasWorkshop, QString storeUid);
    void onWorkshopChanged(QString storeUid);
    void onServiceTypeChanged(ServiceType type);
    void onCustomerChanged(std::optional<Customer> customer);
    // An order with one line takes that line too; none clears both.
    void onOrderChanged(std::optional<Order> order);
    void onOrderItemChanged(OrderItem item);
    void onPriorityChanged(PriorityENUM priority);
    void onRequiresPriceEstimateChanged(bool value);
    void onWarrantyChanged(bool value);
    void onMaxPriceChanged(qint64 hundredths);
    void onEstimatedPriceChanged(qint64 hundredths);
    // None clears the date.
    void onReadyAtEstimateChanged(std::optional<QDate> date);
    void onReadyAtNeededChanged(std::optional<QDate> date);
    void onTitleChanged(QString title);
    void onDescriptionChanged(QString description);

    QCoro::Task<> onSubmitted();

    // The request the state makes; none without customer or type.
    std::optional<ServiceOrderCreate> request() const;

private:
    void change(CreateServiceOrderFormState::Changes changes);

    ServiceRepository &m_repository;
    VivoDudu m_user;
};
