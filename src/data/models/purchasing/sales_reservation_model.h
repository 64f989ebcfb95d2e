#pragma once
// Where a customer's order line is reserved (in a warehouse, on a purchase
// order, on a received goods receipt), and the reservations of incoming
// goods that purchase-order and goods-receipt lines hold.

#include "data/models/model_support.h"
#include "data/models/sales/sales_enums.h"
#include "wire/sales/order_item_schemas.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <tuple>

SalesReservationTypeENUM salesReservationTypeFromWire(wire::SalesReservationTypeENUM value);

struct SalesReservationWarehouse {
    QString warehouseName; // the warehouse that holds the reserved goods

    static SalesReservationWarehouse fromZaduCore(
        const wire::SalesReservationWarehouseSchema &wire);

    auto props() const { return std::tie(warehouseName); }
    bool operator==(const SalesReservationWarehouse &) const = default;
    MODEL_HASH(SalesReservationWarehouse)
};

struct SalesReservationPurchaseOrder {
    QString purchaseOrderUid;
    QString purchaseOrderItemUid;
    std::optional<QDateTime> expectedDeliveryDate; // the backend's minimum date is none
    QString purchaseOrderNumber;
    qint64 quantityOrdered = 0;
    std::optional<QString> externalId;

    static SalesReservationPurchaseOrder fromZaduCore(
        const wire::SalesReservationPurchaseOrderSchema &wire);

    auto props() const
    {
        return std::tie(purchaseOrderUid, purchaseOrderItemUid, expectedDeliveryDate,
            purchaseOrderNumber, quantityOrdered, externalId);
    }
    bool operator==(const SalesReservationPurchaseOrder &) const = default;
    MODEL_HASH(SalesReservationPurchaseOrder)
};

struct SalesReservationReceivement {
    QString receivementUid;
    QString receivementItemUid;
    std::optional<QDateTime> expectedArrival;
    std::optional<QDateTime> expectedDispatch;
    qint64 quantity = 0;
    QString supplierOrderReference;
    std::optional<QDateTime> receivedAt;

    static SalesReservationReceivement fromZaduCore(
        const wire::SalesReservationReceivementSchema &wire);

    auto props() const
    {
        return std::tie(receivementUid, receivementItemUid, expectedArrival, expectedDispatch,
            quantity, supplierOrderReference, receivedAt);
    }
    bool operator==(const SalesReservationReceivement &) const = default;
    MODEL_HASH(SalesReservationReceivement)
};

// Each part is there when the wire record has it.
struct SalesReservationDetails {
    std::optional<SalesReservationWarehouse> warehouse;
    std::optional<SalesReservationPurchaseOrder> purchaseOrder;
    std::optional<SalesReservationReceivement> receivement;

    static SalesReservationDetails fromZaduCore(const wire::SalesReservationDetailsSchema &wire);

    auto props() const { return std::tie(warehouse, purchaseOrder, receivement); }
    bool operator==(const SalesReservationDetails &) const = default;
    MODEL_HASH(SalesReservationDetails)
};

// A reservation of incoming goods for a customer's order line.
struct OrderItemReservation {
    QString orderUid;
    QString orderItemUid;
    QString orderNumber;
    qint64 quantity = 0; // hundredths
    SalesReservationTypeENUM reservationType = SalesReservationTypeENUM::unknown;

    static OrderItemReservation fromZaduCore(const wire::OrderItemReservationSchema &wire);

    auto props() const
    {
        return std::tie(orderUid, orderItemUid, orderNumber, quantity, reservationType);
    }
    bool operator==(const OrderItemReservation &) const = default;
    MODEL_HASH(OrderItemReservation)
};
