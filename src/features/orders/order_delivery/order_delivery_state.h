#pragma once
// The rows and the state of the order delivery dialog: which lines go on
// the delivery, from which warehouse, and the rules that decide when it can
// be saved or an option looked up.

#include "data/models/customers/customer_model.h"
#include "data/models/deliveries/delivery_provider_model.h"
#include "data/models/stock/warehouse_model.h"
#include "data/support/async/async_data.h"
#include "features/orders/order_delivery/order_delivery_form_data.h"
#include "ui/items_action/global_items_action_dialog_cubit.h"

#include <QList>
#include <QString>

#include <optional>

struct OrderDeliveryActionInputDetails {
    bool selected = false;
    QString serialnumber = {}; // carried unchanged
    std::optional<WarehouseInfo> warehouseInfo = {};
    bool operator==(const OrderDeliveryActionInputDetails &) const = default;
};

// Absent values keep the row's.
struct OrderItemDeliveryUpdate {
    std::optional<bool> selected = {};
    std::optional<WarehouseInfo> warehouseInfo = {};
};

// A line reserved on a purchase order or a purchase-order request: its
// warehouse is not chosen here.
bool isReservedOnPurchase(const OrderItem &line);

struct OrderDeliveryActionItem
    : GlobalItemsActionItem<OrderDeliveryActionItem, OrderItem, OrderDeliveryActionInputDetails> {
    std::optional<OrderDelivery> delivery = {}; // the delivery edited, the same on every row

    QString itemUid() const { return item.orderItemUid; }
    bool isSelected() const { return inputDetails.selected; }
    // On no delivery or on this one, not its freight line, and shippable.
    bool isAllowed() const;
    bool canBeVisible() const { return isAllowed(); }
    bool isFinished() const { return false; }
    bool isFullySelected() const { return isSelected(); }
    // Yes: on a delivery and not selected (taken off). None: on no delivery
    // and selected (added). No otherwise.
    std::optional<bool> isUnselected() const;
    bool operator==(const OrderDeliveryActionItem &) const = default;
};

struct OrderDeliveryState : GlobalItemsActionDialogState<OrderDeliveryActionItem> {
    OrderDeliveryFormData formData = {};
    AsyncData<Order> order = {};
    AsyncData<OrderDelivery> delivery = {};
    AsyncData<QList<DeliveryProviderWithMethod>> deliveryProviders = {};
    AsyncData<QList<DeliveryProviderMethodTimeslotResponseSchema>> availableTimeslots = {};
    AsyncData<QList<DeliveryProviderMethodTimeslotResponseSchema>> providerTimeslots = {};
    AsyncData<QList<WarehouseAccess>> warehouses = {};
    AsyncState<> deliverySubmissionState = {};
    AsyncState<> deliveryDeletionState = {};
    bool useSameWarehouseForSelectedItems = false;
    std::optional<WarehouseInfo> warehouseInfo = {};
    std::optional<Customer> customer = {};
    std::optional<CustomerContact> customerContact = {};
    std::optional<OrderDeliveryOptionsLookupResult> orderDeliveryOptionsLookupResult = {};

    bool operator==(const OrderDeliveryState &) const = default;

    bool isNewDelivery() const { return formData.isNew(); }
    // The method of the first pair whose method uid is the form's.
    std::optional<DeliveryProviderMethod> deliveryProviderMethod() const;
    bool useDeliveryOptionsLookup() const;
    bool showDelete() const { return !formData.isNew(); }
    bool selectedItemsIsMixOfCentralAndNotCentralWarehouse() const;
    QList<OrderDeliveryActionItem> unselectedItems() const;
    bool isAnyUnselected() const { return !unselectedItems().isEmpty(); }
    bool canSubmit() const;
    bool allowFindDeliveryOption() const;
    bool hasAvailableTimeslots() const
    {
        return availableTimeslots.data && !availableTimeslots.data->isEmpty();
    }
    bool hasProviderTimeslots() const
    {
        return providerTimeslots.data && !providerTimeslots.data->isEmpty();
    }
};
