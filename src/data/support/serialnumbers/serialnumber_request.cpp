#include "data/support/serialnumbers/serialnumber_request.h"

#include "data/models/orders/order_item_model.h"

SerialnumberItem SerialnumberItem::fromOrderItem(const OrderItem &orderItem,
    AvailabilityTypeENUM availabilityType, std::optional<qint64> expectedQuantity, QString storeUid,
    std::optional<QString> warehouseUid)
{
    return {
        .sourceUid = orderItem.orderItemUid,
        .productUid = orderItem.productUid,
        .productName = orderItem.name,
        .storeUid = std::move(storeUid),
        .warehouseUid = std::move(warehouseUid),
        .availabilityType = availabilityType,
        .expectedQuantity = expectedQuantity,
    };
}

SerialnumberItem SerialnumberItem::copyWith(
    QList<QString> newSerialnumbers, std::optional<QString> newWarehouseUid) const
{
    SerialnumberItem copy = *this;
    copy.serialnumbers = std::move(newSerialnumbers);
    if (newWarehouseUid)
        copy.warehouseUid = std::move(newWarehouseUid);
    return copy;
}

SingleSerialnumberInputArgs SerialnumberItem::toSingleSerialnumberInputArgs() const
{
    return {
        .productUid = productUid,
        .productName = productName,
        .availabilityType = availabilityType,
        .serialnumberToCompareWith = serialnumbersToCompareWith.isEmpty()
            ? std::nullopt
            : std::optional<QString>(serialnumbersToCompareWith.first()),
        .unavailableSerialnumbers = {},
        .warehouseUid = warehouseUid,
        .skipAvailabilityCheck = skipAvailabilityCheck,
        .helperText = helperText,
    };
}

bool SerialnumberInputResult::isValid() const
{
    const auto &item = serialnumberItem;
    if (item.serialnumbers.isEmpty())
        return false;
    if (!item.expectedQuantity)
        return true;
    return item.serialnumbers.size() == *item.expectedQuantity / 100;
}
