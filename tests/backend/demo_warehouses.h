#pragma once
// The demo tenant's stock beyond its own store: warehouses of two other
// stores with stock of every product, the serial-numbered units in the
// warehouses and the availability check over them, and the tenant's stores
// in two organisations.

#include "standin_backend.h"
#include "wire/parties/store_schemas.h"

#include "wire/parties/store_schemas.h"

#include <QList>
#include <QString>

#include <optional>

namespace standin {

struct OtherStoreWarehouse {
    QString storeUid;
    QString storeName;
    QString warehouseUid;
    QString warehouseName;
    qint64 quantityStock = 0; // of every product, hundredths
    qint64 quantityReserved = 0;
};

// In the order the backend lists them: a warehouse of Trondheim comes
// before those of Bergen, and another of Trondheim after them.
const QList<OtherStoreWarehouse> &otherStoreWarehouses();

// Serial numbers in stock, by warehouse (any product): "SN-1001" to
// "SN-1005" in the demo warehouse, "SN-2001" in the back room and
// "SN-3001" in Bergen's central warehouse.
const QHash<QString, QStringList> &serialnumbersInStock();

void registerWarehouseDemo(Backend &backend);

// One of the tenant's stores as the register lists it ("demo-store" and
// "demo-store-bergen" have a workshop); none for a store it does not hold.
std::optional<wire::StoreResponseSchema> demoTenantStore(const QString &storeUid);

} // namespace standin
