#pragma once
// Purchase requests: demand from customers' sales orders that the store has
// to buy in, viewed per product or per sales order.

#include "wire/sales/order_schemas.h"

namespace wire {

struct PurchaseRequestSupplierSchema {
    QString supplierUid;
    QString name;

    WIRE_RECORD(PurchaseRequestSupplierSchema)
};

struct PurchaseRequestOrderItemSchema {
    QString orderItemUid;
    qint64 sortOrder = 0;
    qint64 quantityOrdered = 0;
    QString note;

    WIRE_RECORD(PurchaseRequestOrderItemSchema)
};

// A sales order asking for the product, with its lines for it.
struct PurchaseRequestOrderSchema {
    QString orderUid;
    QString orderNumber;
    OrderOrderStateENUM orderState = OrderOrderStateENUM::swaggerGeneratedUnknown;
    OrderSettleStateENUM settleState = OrderSettleStateENUM::swaggerGeneratedUnknown;
    QString customerDisplayName;
    QString storeUid;
    QString storeName;
    QList<PurchaseRequestOrderItemSchema> items;
    DateTime createdAt;

    WIRE_RECORD(PurchaseRequestOrderSchema)
};

struct PurchaseRequestProductSchema {
    QString productUid;
    QString sku;
    QString productName;
    qint64 totalQuantityOrdered = 0;
    DateTime oldestOrderCreatedAt;
    QList<PurchaseRequestSupplierSchema> suppliers;
    QList<PurchaseRequestOrderSchema> orders;

    WIRE_RECORD(PurchaseRequestProductSchema)
};

// A line of the by-order view: the order line, then its product and the
// product's suppliers.
struct PurchaseRequestOrderItemGroupByOrderSchema {
    QString orderItemUid;
    qint64 sortOrder = 0;
    qint64 quantityOrdered = 0;
    QString note;
    QString sku;
    QString productName;
    QString productUid;
    QList<PurchaseRequestSupplierSchema> suppliers;

    WIRE_RECORD(PurchaseRequestOrderItemGroupByOrderSchema)
};

// The keys of PurchaseRequestOrderSchema with lines of the by-order view.
struct PurchaseRequestOrderGroupSchema {
    QString orderUid;
    QString orderNumber;
    OrderOrderStateENUM orderState = OrderOrderStateENUM::swaggerGeneratedUnknown;
    OrderSettleStateENUM settleState = OrderSettleStateENUM::swaggerGeneratedUnknown;
    QString customerDisplayName;
    QString storeUid;
    QString storeName;
    QList<PurchaseRequestOrderItemGroupByOrderSchema> items;
    DateTime createdAt;

    WIRE_RECORD(PurchaseRequestOrderGroupSchema)
};

WIRE_PAGED_LIST(PurchaseRequestListResponse, PurchaseRequestProductSchema)
WIRE_PAGED_LIST(PurchaseRequestOrdersListResponse, PurchaseRequestOrderGroupSchema)

// The filter of both views; the client always fills all four lists.
struct PurchaseRequestRequest {
    std::optional<QList<QString>> organizationUids;
    std::optional<QList<QString>> storeUids;
    std::optional<QList<QString>> supplierUids;
    std::optional<QList<OrderOrderStateENUM>> orderStates;

    WIRE_REQUEST(PurchaseRequestRequest)
};

} // namespace wire
