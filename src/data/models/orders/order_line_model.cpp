/*
 * Decides from a row's kind, discount and item whether it can be moved, what identifies it and
 * whether it shows a discount.
 */
#include "data/models/orders/order_line_model.h"

bool OrderLine::isReordable() const
{
    switch (lineType) {
    case OrderLineType::insurance:
    case OrderLineType::service:
    case OrderLineType::freightService:
        return false;
    case OrderLineType::product:
    case OrderLineType::note:
        break;
    }
    return !isPackageComponent();
}

QString OrderLine::uniqueId() const
{
    if (lineType == OrderLineType::note)
        return orderItem.note + orderItem.orderItemUid;
    return orderItem.orderItemUid;
}

bool OrderLine::hasDiscount() const
{
    // A total without a discount record gives false.
    return orderItem.totalDiscountAmount != 0 && discount.has_value();
}
