#pragma once
// Stock per product and warehouse, the requests that set, adjust and move
// it, serial-numbered units in stock, warehouses and the signed-in user's
// access to them. Quantities are hundredths of a unit (100 is one piece).

#include "wire/core/paging.h"

namespace wire {

enum class TransactionTypeENUM {
    swaggerGeneratedUnknown,
    receive,
    delivery,
    move,
    return_,
    inventoryControl,
    internal,
    setStock,
    adjustStock,
    adjustCost,
    rmaOrder
};
WIRE_ENUM(TransactionTypeENUM, transactionTypeENUM, WIRE_MEMBER(receive, "RECEIVE"),
    WIRE_MEMBER(delivery, "DELIVERY"), WIRE_MEMBER(move, "MOVE"),
    WIRE_MEMBER_NAMED(return_, "$return", "RETURN"),
    WIRE_MEMBER(inventoryControl, "INVENTORY_CONTROL"), WIRE_MEMBER(internal, "INTERNAL"),
    WIRE_MEMBER(setStock, "SET_STOCK"), WIRE_MEMBER(adjustStock, "ADJUST_STOCK"),
    WIRE_MEMBER(adjustCost, "ADJUST_COST"), WIRE_MEMBER(rmaOrder, "RMA_ORDER"))

enum class WarehouseAccessRoleENUM {
    swaggerGeneratedUnknown,
    deliver,
    move,
    receive,
    reserve,
    return_,
    view
};
WIRE_ENUM(WarehouseAccessRoleENUM, warehouseAccessRoleENUM, WIRE_MEMBER(deliver, "DELIVER"),
    WIRE_MEMBER(move, "MOVE"), WIRE_MEMBER(receive, "RECEIVE"), WIRE_MEMBER(reserve, "RESERVE"),
    WIRE_MEMBER_NAMED(return_, "$return", "RETURN"), WIRE_MEMBER(view, "VIEW"))

struct StockResponseSchema {
    qint64 averageCost = 0;
    QString locationLabel;
    qint64 maxStockLevel = 0;
    qint64 minStockLevel = 0;
    qint64 price = 0;
    QString productUid;
    QString productName;
    QString productSku;
    qint64 quantityReserved = 0;
    qint64 quantityStock = 0;
    QString warehouseUid;
    QString warehouseName;
    QString storeUid;
    QString storeName;

    WIRE_RECORD(StockResponseSchema)
};

// The answer to setting or adjusting stock. Every key is read as nullable:
// the change has already been made when this arrives, so an answer with
// nulls must not read as a failure (a retry would apply a relative change
// twice).
struct NullableStockResponseSchema {
    std::optional<qint64> averageCost;
    std::optional<QString> locationLabel;
    std::optional<qint64> maxStockLevel;
    std::optional<qint64> minStockLevel;
    std::optional<QString> productUid;
    std::optional<QString> productSku;
    std::optional<qint64> quantityReserved;
    std::optional<qint64> quantityStock;
    std::optional<QString> warehouseUid;
    std::optional<QString> warehouseName;
    std::optional<QString> storeUid;
    std::optional<QString> storeName;

    WIRE_RECORD(NullableStockResponseSchema)
};

// One serial-numbered unit in stock and the transaction that brought it in.
struct StockDetailResponseSchema {
    std::optional<qint64> costPrice;
    DateTime createdAt;
    std::optional<DateTime> deliveredAt;
    DateTime lastModifiedAt;
    TransactionTypeENUM origin = TransactionTypeENUM::swaggerGeneratedUnknown;
    DateTime receivedAt;
    QString serialnumber;

    WIRE_RECORD(StockDetailResponseSchema)
};

struct MyWarehouseAccessResponseSchema {
    WarehouseAccessRoleENUM role = WarehouseAccessRoleENUM::swaggerGeneratedUnknown;
    QString storeUid;
    QString storeName;
    QString warehouseUid;
    QString warehouseName;
    QString warehouseAccessUid;

    WIRE_RECORD(MyWarehouseAccessResponseSchema)
};

struct WarehouseResponseSchema {
    DateTime createdAt;
    QString externalId;
    DateTime lastModifiedAt;
    QString name;
    QString warehouseUid;
    QList<MyWarehouseAccessResponseSchema> accessList;

    WIRE_RECORD(WarehouseResponseSchema)
};

struct WarehouseStockDetailsResponseSchema {
    QString locationLabel;
    qint64 maxStockLevel = 0;
    qint64 minStockLevel = 0;
    qint64 quantityReserved = 0;
    qint64 quantityStock = 0;
    QString storeUid;
    QString storeName;
    QString warehouseUid;
    QString warehouseName;

    WIRE_RECORD(WarehouseStockDetailsResponseSchema)
};

struct ProductSearchStockDetailsSchema {
    QString productUid;
    QString productName;
    QString productSku;
    qint64 totalQuantityReserved = 0;
    qint64 totalQuantityStock = 0;
    QList<WarehouseStockDetailsResponseSchema> warehouseStockDetails;

    WIRE_RECORD(ProductSearchStockDetailsSchema)
};

WIRE_PAGED_LIST(StockListResponse, StockResponseSchema)
WIRE_PAGED_LIST(StockDetailListResponse, StockDetailResponseSchema)
WIRE_PAGED_LIST(WarehouseListResponse, WarehouseResponseSchema)
WIRE_PAGED_LIST(MyWarehouseAccessListResponse, MyWarehouseAccessResponseSchema)
WIRE_PAGED_LIST(ProductSearchStockResponse, ProductSearchStockDetailsSchema)

// "quantity" sets the stock, "changeQuantity" changes it by a signed amount.
struct AdjustStockRequestSchema {
    std::optional<qint64> averageCost;
    std::optional<qint64> quantity;
    std::optional<qint64> changeQuantity;
    std::optional<QString> reason;
    std::optional<QList<QString>> serialnumbers;

    WIRE_REQUEST(AdjustStockRequestSchema)
};

// Moves stock out of the warehouse in the path into "warehouseUid".
struct MoveStockRequestSchema {
    qint64 quantity = 0;
    std::optional<QList<QString>> serialnumbers;
    std::optional<QString> warehouseUid;

    WIRE_REQUEST(MoveStockRequestSchema)
};

struct ProductSearchStockRequestSchema {
    std::optional<QList<QString>> productUids;
    std::optional<QList<QString>> productSkus;
    std::optional<QList<QString>> storeUids;
    std::optional<QList<QString>> warehouseUids;

    WIRE_REQUEST(ProductSearchStockRequestSchema)
};

} // namespace wire
