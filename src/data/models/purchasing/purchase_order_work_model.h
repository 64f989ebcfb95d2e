#pragma once
// Small records that the purchase-order, goods-receipt, reservation and
// return-to-supplier screens build from purchase orders while they work.

#include "data/models/model_support.h"
#include "data/models/orders/order_item_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/purchasing/purchase_order_request_model.h"
#include "data/models/purchasing/sales_reservation_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

// The outcome of a status change of an open purchase order: the status the
// returned order has, and the flag the screen hands on with it.
struct PurchaseOrderStatusChange {
    PurchaseOrderStatusENUM status = PurchaseOrderStatusENUM::unknown;
    std::optional<bool> result;

    auto props() const { return std::tie(status, result); }
    bool operator==(const PurchaseOrderStatusChange &) const = default;
    MODEL_HASH(PurchaseOrderStatusChange)
};

// The text a purchase-order picker returns with the chosen order.
struct PurchaseOrderSelectedDetails {
    QString text;

    auto props() const { return std::tie(text); }
    bool operator==(const PurchaseOrderSelectedDetails &) const = default;
    MODEL_HASH(PurchaseOrderSelectedDetails)
};

// One purchase order and the lines of a sales order reserved on it.
struct PurchaseOrderSelectionEntry {
    SalesReservationPurchaseOrder purchaseOrder;
    QList<OrderItem> orderItems;
};

// A purchase-order line of a wanted product with its order's creator,
// number, id and reserve-after date.
struct PurchaseOrderItemWithOrderInfo {
    PurchaseOrderItem purchaseOrderItem;
    QString createdBy;
    QString purchaseNumber;
    QString purchaseOrderUid;
    std::optional<QDateTime> reserveAfter;

    static PurchaseOrderItemWithOrderInfo fromPurchaseOrder(
        const PurchaseOrder &order, const PurchaseOrderItem &item)
    {
        return { item, order.createdBy, order.purchaseNumber, order.purchaseOrderUid,
            order.reserveAfter };
    }

    bool isAvailableForReservation() const { return ::isAvailableForReservation(reserveAfter); }

    auto props() const
    {
        return std::tie(
            purchaseOrderItem, purchaseNumber, purchaseOrderUid, createdBy, reserveAfter);
    }
    MODEL_PROPS_EQUALITY(PurchaseOrderItemWithOrderInfo)
};

// The goods-receipt dialog's input for one line: the quantity to receive,
// the serial numbers captured, the note and the reservations to serve. An
// absent value leaves that input unchanged.
struct PurchaseOrderItemReceivementUpdate {
    std::optional<qint64> quantity;
    std::optional<QList<QString>> serialnumbers;
    std::optional<QString> note;
    std::optional<QList<OrderItemReservation>> reservations;
};

// One customer reservation on a purchase order, as the reservations dialog
// lists it.
struct PurchaseOrderReservationItemEntity {
    Order order;
    OrderItemReservation reservation;
    PurchaseOrderItem purchaseOrderItem; // the line the reservation waits on

    bool operator==(const PurchaseOrderReservationItemEntity &) const = default;
};

// Whether a row of the reservations dialog is chosen for its action.
struct PurchaseOrderItemReservationUpdate {
    bool selected = false;

    bool operator==(const PurchaseOrderItemReservationUpdate &) const = default;
};

// A purchase-order line bought for one customer order line.
struct PurchaseOrderItemWithReservation {
    PurchaseOrderItemCreate item;
    QString orderUid;
    QString orderItemUid;

    auto props() const { return std::tie(item, orderUid, orderItemUid); }
    bool operator==(const PurchaseOrderItemWithReservation &) const = default;
    MODEL_HASH(PurchaseOrderItemWithReservation)
};
