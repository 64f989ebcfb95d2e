#pragma once
// The picking of one order handling: a row per order line to mark, the
// warehouse and serial number each line leaves with, and what completing
// the handling does besides (the customer's SMS and e-mail, the pickup
// note, the Profrakt shipments).
//
// A row is finished while the order handling is complete. The rows carry
// that fact themselves (the state holder sets it on every row whenever it
// takes a new order), so rows stay plain values and a status change redraws
// them.

#include "data/models/deliveries/delivery_provider_model.h"
#include "data/models/deliveries/order_delivery_model.h"
#include "data/models/orders/handling_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/stock/stock_model.h"
#include "data/models/stock/warehouse_model.h"
#include "data/support/async/async_data.h"
#include "ui/items_action/global_items_action_dialog_cubit.h"

#include <QMap>

#include <optional>

struct OrderHandlingOpenActionInputDetails {
    bool isSelected = false;
    QString serialnumber = {};
    WarehouseInfo warehouse = {};
    bool operator==(const OrderHandlingOpenActionInputDetails &) const = default;
};

struct OrderHandlingOpenActionItem : GlobalItemsActionItem<OrderHandlingOpenActionItem, OrderItem,
                                         OrderHandlingOpenActionInputDetails> {
    bool handlingComplete = false;

    QString itemUid() const { return item.orderItemUid; }
    bool isFinished() const { return handlingComplete; }
    bool isAllowed() const { return !isFinished(); }
    bool isSelected() const { return inputDetails.isSelected; }
    bool isFullySelected() const { return isSelected(); }
    bool requiresAdditionalInformation() const { return item.isSerialnumberRequiredInDelivery(); }
    bool isSerialnumberChanged() const { return inputDetails.serialnumber != item.serialnumber; }
    bool isWarehouseChanged() const
    {
        return inputDetails.warehouse.warehouseUid != item.warehouseUid;
    }
    bool operator==(const OrderHandlingOpenActionItem &) const = default;

    // Unmarked, with the line's own serial number and warehouse.
    static OrderHandlingOpenActionItem fresh(const OrderItem &line, bool handlingComplete);
};

// One requested change of a row; a field left out stays as it is. An empty
// serial number asks for the serial number again.
struct OrderItemHandlingOpenUpdate {
    std::optional<bool> isSelected = {};
    std::optional<QString> serialnumber = {};
    std::optional<WarehouseInfo> warehouse = {};
    bool operator==(const OrderItemHandlingOpenUpdate &) const = default;
};

// What completing the handling does besides.
struct SubmissionOptions {
    bool printPickupNote = false;
    bool createProfraktShippingLabel = false;
    bool sendSMS = false;
    bool sendEmail = false;
    QString customerMobile = {};
    QString customerEmail = {};
    QString customerMessage = {};
    bool operator==(const SubmissionOptions &) const = default;

    bool shouldSendSMS() const
    {
        return sendSMS && !customerMobile.isEmpty() && !customerMessage.isEmpty();
    }
    bool shouldSendEmail() const
    {
        return sendEmail && !customerEmail.isEmpty() && !customerMessage.isEmpty();
    }
};

struct OrderHandlingOpenState : GlobalItemsActionDialogState<OrderHandlingOpenActionItem> {
    Handling handling = {};
    AsyncData<Order> order = {};
    QMap<QString, QList<WarehouseStockDetails>> warehouseStockDetails = {};
    AsyncState<> handlingSubmissionState = {};
    AsyncState<> updateOrderHandlingStatusState = {};
    SubmissionOptions submissionOptions = {};
    QString customerMessageTemplate = {};
    // A text to put into the message field once.
    std::optional<QString> updateCustomerMessage = {};
    QList<OrderDelivery> deliveries = {};
    QList<DeliveryProviderWithMethod> deliveryProvidersWithMethods = {};
    AsyncState<> printProfraktShippingLabelState = {};
    AsyncState<> printPickupNoteState = {};
    AsyncState<> printShortageNoteState = {};

    bool operator==(const OrderHandlingOpenState &) const = default;

    // The state as the next change starts from: the completion, the status
    // change and the message push are reported in one state only.
    OrderHandlingOpenState carried() const;

    // The loaded order's handling record of this handling type.
    std::optional<OrderHandling> orderHandling() const;
    bool isHandlingComplete() const;
    // A marked row, or a row whose warehouse or serial number was changed.
    bool isAnySelected() const;
    bool anyItemHasSerialnumberChanges() const;
    bool anyItemHasWarehouseChanges() const;
    QList<OrderHandlingOpenActionItem> unSelectedItems() const;

    // The printers are the linked device's.
    bool canPrintPickNote() const;
    bool canPrintShortageNote() const;
    // A pickup note is a completion option unless the handling type prints
    // pickup labels by itself.
    bool shouldPrintPickupLabels() const;

    std::optional<DeliveryProviderMethod> getDeliveryProviderWithMethod(
        const QString &methodUid) const;
    std::optional<QString> getDeliveryProviderWithMethodLabel(const QString &methodUid) const;
    QList<OrderDelivery> allProfraktDeliveries() const;
    QList<OrderDelivery> notCreatedProfraktDeliveries() const;
    QList<OrderDelivery> alreadyCreatedProfraktDeliveries() const;
    QList<WarehouseStockDetails> getWarehouseStockDetailsForProduct(
        const QString &productUid) const;
};
