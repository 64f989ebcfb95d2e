#pragma once
// One row of the sale screen's order table: a line of the order as a
// product, insurance, service, freight or note row, with its delivery and
// discount, and the component rows of a package line.

#include "data/models/deliveries/order_delivery_model.h"
#include "data/models/orders/order_discount_model.h"
#include "data/models/orders/order_item_model.h"
#include "data/models/sales/sales_record.h"

#include <QList>
#include <QString>

#include <optional>

struct OrderLine {
    OrderLineType lineType = OrderLineType::product;
    std::optional<OrderDeliveryWithDetails> delivery = {};
    std::optional<OrderDiscount> discount = {};
    OrderItem orderItem = {};
    // Shown inside a package line; empty otherwise. Takes no part in equality.
    QList<OrderLine> packageComponentLines = {};

    bool isPackageComponent() const { return orderItem.isPackageComponent(); }
    // Product and note lines may be moved in the order list.
    bool isReordable() const;
    // A note line and the product line of the same item differ.
    QString uniqueId() const;
    bool hasDiscount() const;
    bool isSelectable() const { return lineType != OrderLineType::note; }

    auto props() const { return std::tie(lineType, discount, delivery, orderItem); }
    bool operator==(const OrderLine &other) const { return props() == other.props(); }
    MODEL_HASH(OrderLine)
};
