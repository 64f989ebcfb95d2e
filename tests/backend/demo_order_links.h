#pragma once
// Lines added with a link to another line of the order (an insurance, a
// service or a freight service for a main line): both lines carry the link,
// each from its own side, as the backend answers them.

#include "wire/sales/order_schemas.h"

#include <QJsonObject>

namespace standin {

// Links the new item to the line that "orderItemLink" of the add request
// names; throws OrderBookError 404 when that line is not on the order.
// Does nothing for a request without a link.
void linkNewOrderItem(wire::OrderResponseSchema &order, wire::OrderItemResponseSchema &added,
    const QJsonObject &body);

} // namespace standin
