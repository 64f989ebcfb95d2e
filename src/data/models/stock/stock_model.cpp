/*
 * Converts stock answers into models and stock requests into their wire form. Most conversions
 * copy field by field; the exceptions fill gaps, either for absent values in a nullable answer or
 * for a warehouse known just from the user's access. Nothing is validated or stored on the way.
 */
#include "data/models/stock/stock_model.h"

#include "data/models/stock/warehouse_model.h"

using models::fromWire;
using models::fromZaduCoreList;

Stock Stock::fromZaduCore(const wire::StockResponseSchema &wire)
{
    // Designated initialisers must follow the declaration order of Stock; a member left out would
    // silently take its default.
    return {
        .storeUid = wire.storeUid,
        .storeName = wire.storeName,
        .averageCost = wire.averageCost,
        .locationLabel = wire.locationLabel,
        .maxStockLevel = wire.maxStockLevel,
        .minStockLevel = wire.minStockLevel,
        .price = wire.price,
        .productUid = wire.productUid,
        .productName = wire.productName,
        .productSku = wire.productSku,
        .quantityReserved = wire.quantityReserved,
        .quantityStock = wire.quantityStock,
        .warehouseUid = wire.warehouseUid,
        .warehouseName = wire.warehouseName,
    };
}

// Absent values become 0 or an empty string, so afterwards a missing quantityStock looks the same
// as a real stock of 0.
Stock Stock::fromZaduCoreNullable(const wire::NullableStockResponseSchema &wire)
{
    return {
        .storeUid = wire.storeUid.value_or(QString()),
        .storeName = wire.storeName.value_or(QString()),
        .averageCost = wire.averageCost.value_or(0),
        .locationLabel = wire.locationLabel.value_or(QString()),
        .maxStockLevel = wire.maxStockLevel.value_or(0),
        .minStockLevel = wire.minStockLevel.value_or(0),
        .price = 0,
        .productUid = wire.productUid.value_or(QString()),
        .productName = QString(),
        .productSku = wire.productSku.value_or(QString()),
        .quantityReserved = wire.quantityReserved.value_or(0),
        .quantityStock = wire.quantityStock.value_or(0),
        .warehouseUid = wire.warehouseUid.value_or(QString()),
        .warehouseName = wire.warehouseName.value_or(QString()),
    };
}

WarehouseStockDetails WarehouseStockDetails::fromZaduCore(
    const wire::WarehouseStockDetailsResponseSchema &wire)
{
    return { wire.storeUid, wire.storeName, wire.warehouseUid, wire.warehouseName,
        wire.quantityStock, wire.quantityReserved, wire.locationLabel };
}

// Needs the full WarehouseAccess, hence the include of warehouse_model.h above. The header just
// forward-declares it, because warehouse_model.h itself includes stock_model.h.
WarehouseStockDetails WarehouseStockDetails::fromWarehouseAccess(const WarehouseAccess &access)
{
    return { access.storeUid, access.storeName, access.warehouseUid, access.warehouseName, 0, 0,
        QString() };
}

ProductSearchStockDetails ProductSearchStockDetails::fromZaduCore(
    const wire::ProductSearchStockDetailsSchema &wire)
{
    // The totals are taken from the answer, not summed from the warehouse list.
    return { wire.productUid, wire.productName, wire.productSku,
        fromZaduCoreList<WarehouseStockDetails>(wire.warehouseStockDetails),
        wire.totalQuantityStock, wire.totalQuantityReserved };
}

wire::ProductSearchStockRequestSchema ProductSearchStockRequest::toZaduCore() const
{
    wire::ProductSearchStockRequestSchema out;
    out.productUids = productUids;
    out.storeUids = storeUids;
    out.warehouseUids = warehouseUids;
    return out;
}

StockDetail StockDetail::fromZaduCore(const wire::StockDetailResponseSchema &wire)
{
    return { wire.costPrice, fromWire(wire.createdAt), fromWire(wire.deliveredAt),
        fromWire(wire.lastModifiedAt), fromWireEnum<TransactionTypeENUM>(wire.origin),
        fromWire(wire.receivedAt), wire.serialnumber };
}

QList<StockAdjustmentType> StockAdjustmentTypes::offered()
{
    // This order differs from the enum's: index 0 is adjustQuantity, whose enum value is 1, so a
    // list index must not be cast to the type.
    return { StockAdjustmentType::adjustQuantity, StockAdjustmentType::setNewQuantity,
        StockAdjustmentType::setCostPrice, StockAdjustmentType::moveBetweenWarehouses };
}

wire::AdjustStockRequestSchema AdjustStockRequest::toZaduCore() const
{
    // The first three are all optional integers, so a swap would compile: a quantity of 500 sets
    // the stock to 500, while a changeQuantity of 500 adds 500.
    return { averageCost, quantity, changeQuantity, reason, serialnumbers };
}

wire::MoveStockRequestSchema MoveStockRequest::toZaduCore() const
{
    return { quantity, serialnumbers, warehouseUid };
}
