#pragma once
// The tenant-wide order search: its criteria (also used for counting orders
// per saved search), and a found order together with its products' stock.

#include "data/models/orders/order_model.h"
#include "data/models/sales/sales_record.h"
#include "data/models/stock/stock_model.h"
#include "wire/sales/order_list_schemas.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// Every criterion optional: an absent list is not sent, an empty one is.
// Equal only to itself.
struct OrderTenantSearch {
    std::optional<QString> customerUid = {};
    std::optional<QList<QString>> storeUids = {};
    std::optional<QList<QString>> organizationUids = {};
    std::optional<QString> orderNumber = {};
    std::optional<QDateTime> createdAtFrom = {};
    std::optional<QDateTime> createdAtTo = {};
    std::optional<QDateTime> settledAtFrom = {};
    std::optional<QDateTime> settledAtTo = {};
    std::optional<QList<QString>> tenantUserUids = {};
    std::optional<QList<OrderOrderStateENUM>> orderStates = {};
    std::optional<QList<OrderSettleStateENUM>> settleStates = {};
    std::optional<QList<OrderDeliveryStateENUM>> deliveryStates = {};
    std::optional<QList<OrderStatusENUM>> orderStatuses = {};
    std::optional<QList<OrderTypeENUM>> orderTypes = {};
    std::optional<QList<HandlingStateENUM>> orderHandlingStates = {};
    std::optional<QList<QString>> orderHandlingUids = {};
    std::optional<QList<QString>> deliverFromStoreUids = {};
    std::optional<QString> query = {};
    std::optional<QList<SalesReservationTypeENUM>> reservationTypes = {};
    std::optional<QList<QString>> productUids = {};
    std::optional<bool> isCustomerOrder = {};
    std::optional<bool> hasReservedLines = {};

    wire::TenantOrderSearchSchema toZaduCore() const;

    MODEL_IDENTITY_EQUALITY(OrderTenantSearch)
};

// One count request: the key finds the count in the answer.
struct OrderCountRequest {
    QString queryKey = {};
    OrderTenantSearch query = {};

    wire::OrderCountRequestSchema toZaduCore() const;
};

struct OrderCountsRequest {
    QList<OrderCountRequest> queries = {};

    wire::OrderCountRequestListSchema toZaduCore() const;
};

// A found order with the stock figures of its products. Equal as its order:
// the stock takes no part.
struct OrderWithStockInfo : Order {
    QMap<QString, ProductSearchStockDetails> productStockInfo = {}; // by product uid

    static OrderWithStockInfo fromOrder(
        const Order &order, QMap<QString, ProductSearchStockDetails> productStockInfo);
    // For each of the order's products the first figures of the page's
    // stock answer that name it; products without figures get no entry.
    static OrderWithStockInfo fromOrderAndPageStock(
        const Order &order, const QList<ProductSearchStockDetails> &pageStock);

    // The product's total stock in hundredths; 0 without figures.
    qint64 getTotalQuantityStock(const QString &productUid) const;
    // The reserving lines whose product has at least the reserved quantity
    // in stock, in order.
    QList<OrderItem> getDeliverableOrderItems() const;

    bool operator==(const OrderWithStockInfo &other) const
    {
        return static_cast<const Order &>(*this) == static_cast<const Order &>(other);
    }
};
