/*
 * Builds the warehouse models from wire answers by position, and tells whether a warehouse belongs
 * to the device's store.
 */
#include "data/models/stock/warehouse_model.h"

#include "device/device_manager.h"

using models::fromWire;

Warehouse Warehouse::fromZaduCore(const wire::WarehouseResponseSchema &wire)
{
    return { fromWire(wire.createdAt), wire.externalId, fromWire(wire.lastModifiedAt), wire.name,
        wire.warehouseUid };
}

WarehouseAccess WarehouseAccess::fromZaduCore(const wire::MyWarehouseAccessResponseSchema &wire)
{
    return { fromWireEnum<WarehouseAccessRoleENUM>(wire.role), wire.storeUid, wire.storeName,
        wire.warehouseUid, wire.warehouseName, wire.warehouseAccessUid };
}

bool WarehouseAccess::isLocalWarehouse() const
{
    // Asks the device manager on each call, so the result follows a change of the current store.
    return storeUid == DeviceManager::instance().currentStoreUid();
}
