#pragma once
// Purchase requests: customer order lines waiting for goods to be bought,
// listed by product and by order, the filter of both lists, and the working
// records of the purchase-request screens.

#include "data/models/model_support.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/purchasing/purchase_order_request_model.h"
#include "data/models/sales/shared_client_enums.h"
#include "wire/catalogue/purchase_request_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <tuple>

struct PurchaseRequestSupplier {
    QString supplierUid;
    QString name;

    static PurchaseRequestSupplier fromZaduCore(const wire::PurchaseRequestSupplierSchema &wire);

    auto props() const { return std::tie(supplierUid, name); }
    bool operator==(const PurchaseRequestSupplier &) const = default;
    MODEL_HASH(PurchaseRequestSupplier)
};

struct PurchaseRequestOrderItem {
    QString orderItemUid;
    qint64 quantityOrdered = 0; // hundredths
    QString note; // the order line's note
    qint64 sortOrder = 0;

    static PurchaseRequestOrderItem fromZaduCore(const wire::PurchaseRequestOrderItemSchema &wire);

    auto props() const { return std::tie(orderItemUid, quantityOrdered, note, sortOrder); }
    bool operator==(const PurchaseRequestOrderItem &) const = default;
    MODEL_HASH(PurchaseRequestOrderItem)
};

struct PurchaseRequestOrder {
    QString orderUid;
    QString orderNumber;
    OrderOrderStateENUM orderState = OrderOrderStateENUM::unknown;
    OrderSettleStateENUM settleState = OrderSettleStateENUM::unknown;
    QString storeUid;
    QString storeName;
    QList<PurchaseRequestOrderItem> items;
    QDateTime createdAt;
    QString customerDisplayName;

    static PurchaseRequestOrder fromZaduCore(const wire::PurchaseRequestOrderSchema &wire);

    auto props() const
    {
        return std::tie(orderUid, orderNumber, orderState, settleState, storeUid, storeName, items,
            createdAt, customerDisplayName);
    }
    bool operator==(const PurchaseRequestOrder &) const = default;
    MODEL_HASH(PurchaseRequestOrder)
};

// One product, the total quantity wanted, its suppliers and the orders that
// want it.
struct PurchaseRequestProduct {
    QString productUid;
    QString sku;
    QString productName;
    qint64 totalQuantityOrdered = 0;
    QDateTime oldestOrderCreatedAt;
    QList<PurchaseRequestSupplier> suppliers;
    QList<PurchaseRequestOrder> orders;

    static PurchaseRequestProduct fromZaduCore(const wire::PurchaseRequestProductSchema &wire);

    // The order lines with a note, order by order.
    QList<PurchaseRequestOrderItem> orderItemsWithNote() const;
    bool hasOrderItemsWithNote() const { return !orderItemsWithNote().isEmpty(); }
    qint64 quantityOrderedWithNote() const;
    // One purchase-order line per noted order line (its quantity and note);
    // then, unless only those are asked for, one line without a note for the
    // rest of the total, when there is a rest.
    QList<PurchaseOrderItemCreate> toPurchaseOrderItemCreate(bool onlyLinesWithNote) const;

    auto props() const
    {
        return std::tie(productUid, sku, productName, totalQuantityOrdered, oldestOrderCreatedAt,
            suppliers, orders);
    }
    bool operator==(const PurchaseRequestProduct &) const = default;
    MODEL_HASH(PurchaseRequestProduct)
};

struct PurchaseRequestOrderItemGroupByOrder {
    QString orderItemUid;
    qint64 sortOrder = 0;
    qint64 quantityOrdered = 0;
    QString note;
    QString sku;
    QString productName;
    QString productUid;
    QList<PurchaseRequestSupplier> suppliers;

    static PurchaseRequestOrderItemGroupByOrder fromZaduCore(
        const wire::PurchaseRequestOrderItemGroupByOrderSchema &wire);

    auto props() const
    {
        return std::tie(orderItemUid, sortOrder, quantityOrdered, note, sku, productName,
            productUid, suppliers);
    }
    bool operator==(const PurchaseRequestOrderItemGroupByOrder &) const = default;
    MODEL_HASH(PurchaseRequestOrderItemGroupByOrder)
};

// One sales order with its waiting lines.
struct PurchaseRequestOrderGroup {
    QString orderUid;
    QString orderNumber;
    OrderOrderStateENUM orderState = OrderOrderStateENUM::unknown;
    OrderSettleStateENUM settleState = OrderSettleStateENUM::unknown;
    QString customerDisplayName;
    QString storeUid;
    QString storeName;
    QList<PurchaseRequestOrderItemGroupByOrder> items;
    QDateTime createdAt;

    static PurchaseRequestOrderGroup fromZaduCore(
        const wire::PurchaseRequestOrderGroupSchema &wire);

    auto props() const
    {
        return std::tie(orderUid, orderNumber, orderState, settleState, customerDisplayName,
            storeUid, storeName, items, createdAt);
    }
    bool operator==(const PurchaseRequestOrderGroup &) const = default;
    MODEL_HASH(PurchaseRequestOrderGroup)
};

MODEL_LIST_RESPONSE(
    PurchaseRequestListResponse, PurchaseRequestProduct, wire::PurchaseRequestListResponse)
MODEL_LIST_RESPONSE(PurchaseRequestOrdersListResponse, PurchaseRequestOrderGroup,
    wire::PurchaseRequestOrdersListResponse)

// A product with the open purchase orders that already hold it.
struct PurchaseRequestProductExtended {
    PurchaseRequestProduct product;
    QList<PurchaseOrder> purchaseOrders;

    auto props() const { return std::tie(product, purchaseOrders); }
    bool operator==(const PurchaseRequestProductExtended &) const = default;
    MODEL_HASH(PurchaseRequestProductExtended)
};

// One waiting line with the order it belongs to.
struct PurchaseRequestOrderLine {
    PurchaseRequestOrderGroup orderGroup;
    PurchaseRequestOrderItemGroupByOrder item;

    auto props() const { return std::tie(orderGroup, item); }
    bool operator==(const PurchaseRequestOrderLine &) const = default;
    MODEL_HASH(PurchaseRequestOrderLine)
};

struct PurchaseRequestProductExtendedListResponse
    : BaseListResponse<PurchaseRequestProductExtended> {
    // One entry per product with the open orders holding it, and the answer's
    // paging.
    static PurchaseRequestProductExtendedListResponse fromPurchaseRequests(
        const PurchaseRequestListResponse &requests, const QList<PurchaseOrder> &openOrders);
    MODEL_IDENTITY_EQUALITY(PurchaseRequestProductExtendedListResponse)
};

struct PurchaseRequestOrderLineListResponse : BaseListResponse<PurchaseRequestOrderLine> {
    // One entry per waiting line of each group, with the paging given.
    static PurchaseRequestOrderLineListResponse fromOrderGroups(
        const PurchaseRequestOrdersListResponse &groups, const AppPaging &paging);
    MODEL_IDENTITY_EQUALITY(PurchaseRequestOrderLineListResponse)
};

// The filter of both request lists; all four lists are always sent.
struct ListPurchaseRequestsBody {
    QList<QString> organizationUids;
    QList<QString> storeUids;
    QList<QString> supplierUids;
    QList<OrderOrderStateENUM> orderStates;

    wire::PurchaseRequestRequest toZaduCore() const;

    auto props() const { return std::tie(organizationUids, storeUids, supplierUids, orderStates); }
    bool operator==(const ListPurchaseRequestsBody &) const = default;
    MODEL_HASH(ListPurchaseRequestsBody)
};
