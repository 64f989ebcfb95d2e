#pragma once
// Warehouses of a store, the warehouses the signed-in user may use in a
// role, the warehouse chosen for an order line and a product's
// serial-numbered units per warehouse.

#include "data/models/model_support.h"
#include "data/models/stock/stock_model.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "wire/catalogue/stock_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <tuple>

struct Warehouse {
    QDateTime createdAt;
    QString externalId;
    QDateTime lastModifiedAt;
    QString name;
    QString warehouseUid;

    // The access list is not taken.
    static Warehouse fromZaduCore(const wire::WarehouseResponseSchema &wire);

    auto props() const
    {
        return std::tie(createdAt, externalId, lastModifiedAt, name, warehouseUid);
    }
    bool operator==(const Warehouse &) const = default;
    MODEL_HASH(Warehouse)
};

MODEL_LIST_RESPONSE(WarehouseListResponse, Warehouse, wire::WarehouseListResponse)

// A warehouse the signed-in user may use in one role.
struct WarehouseAccess {
    WarehouseAccessRoleENUM role = WarehouseAccessRoleENUM::unknown;
    QString storeUid;
    QString storeName;
    QString warehouseUid;
    QString warehouseName;
    QString warehouseAccessUid;

    static WarehouseAccess fromZaduCore(const wire::MyWarehouseAccessResponseSchema &wire);

    // The warehouse belongs to the store of the linked device.
    bool isLocalWarehouse() const;

    auto props() const
    {
        return std::tie(role, storeUid, storeName, warehouseUid, warehouseName, warehouseAccessUid);
    }
    bool operator==(const WarehouseAccess &) const = default;
    MODEL_HASH(WarehouseAccess)
};

MODEL_LIST_RESPONSE(
    WarehouseAccessListResponse, WarehouseAccess, wire::MyWarehouseAccessListResponse)

// The warehouse chosen for an order line.
struct WarehouseInfo {
    QString warehouseName;
    QString warehouseUid;

    static WarehouseInfo fromWarehouseStockDetails(const WarehouseStockDetails &details)
    {
        return { details.warehouseName, details.warehouseUid };
    }
    // From anything with a warehouse name and uid (an order line).
    template <class OrderItem> static WarehouseInfo fromOrderItem(const OrderItem &orderItem)
    {
        return { orderItem.warehouseName, orderItem.warehouseUid };
    }

    auto props() const { return std::tie(warehouseName, warehouseUid); }
    bool operator==(const WarehouseInfo &) const = default;
    MODEL_HASH(WarehouseInfo)
};

// The serial-numbered units of one product in one warehouse.
struct WarehouseSerialNumbers {
    QString warehouseName;
    QList<StockDetail> serialNumbers;

    auto props() const { return std::tie(warehouseName, serialNumbers); }
    bool operator==(const WarehouseSerialNumbers &) const = default;
    MODEL_HASH(WarehouseSerialNumbers)
};

// For which movement a serial number's availability is tested.
enum class AvailabilityTypeENUM { deliver, receive };
ZADU_ENUM_NAMES(AvailabilityTypeENUM, "deliver", "receive")
