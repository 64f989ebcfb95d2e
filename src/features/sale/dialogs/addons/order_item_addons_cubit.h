#pragma once
// The add-ons the backend offers for one line of the open order, and the
// cashier's choice among them: one insurance at most, any accessories and
// services in the order chosen. Nothing is written to the backend here; the
// caller adds what was chosen.

#include "data/models/orders/order_item_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class OrderRepository;

struct OrderItemAddonsDialogResult {
    std::optional<OrderItemAddon> insurance = {};
    QList<OrderItemAddon> accessories = {};
    QList<OrderItemAddon> services = {};
    bool operator==(const OrderItemAddonsDialogResult &) const = default;
};

struct OrderItemAddonsState {
    OrderItem orderItem = {};
    AsyncData<QList<OrderItemAddon>> availableAddons = {};
    std::optional<OrderItemAddon> selectedInsurance = {};
    QList<OrderItemAddon> selectedAccessories = {};
    QList<OrderItemAddon> selectedServices = {};
    bool operator==(const OrderItemAddonsState &) const = default;

    // None while nothing is loaded, and none when the line is insured
    // already, whatever the backend lists.
    QList<OrderItemAddon> availableInsurances() const;
    QList<OrderItemAddon> availableAccessories() const;
    QList<OrderItemAddon> availableServices() const;
    bool hasAnyAvailableAddons() const;
    bool isInsuranceAddonSelected(const OrderItemAddon &addon) const;
    int selectedProductsCount() const;
    OrderItemAddonsDialogResult selectionResult() const;
};

class OrderItemAddonsCubit : public Cubit<OrderItemAddonsState> {
    Q_OBJECT
public:
    // The order and store are those of the sale's open order.
    OrderItemAddonsCubit(OrderRepository &orders, OrderItem item, QString orderUid,
        QString storeUid, QObject *parent = nullptr);

    QCoro::Task<> onInit();
    QCoro::Task<> onFetchAddons();
    void onInsuranceSelected(const OrderItemAddon &addon);
    void onAccessorySelected(const OrderItemAddon &addon);
    void onServiceSelected(const OrderItemAddon &addon);

private:
    OrderRepository &m_orders;
    QString m_orderUid;
    QString m_storeUid;
};
