#include "wire/catalogue/stock_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(StockResponseSchema, (Required, averageCost), (Required, locationLabel),
    (Required, maxStockLevel), (Required, minStockLevel), (Required, price), (Required, productUid),
    (Required, productName), (Required, productSku), (Required, quantityReserved),
    (Required, quantityStock), (Required, warehouseUid), (Required, warehouseName),
    (Required, storeUid), (Required, storeName))

WIRE_DEFINE_RECORD(NullableStockResponseSchema, (Optional, averageCost), (Optional, locationLabel),
    (Optional, maxStockLevel), (Optional, minStockLevel), (Optional, productUid),
    (Optional, productSku), (Optional, quantityReserved), (Optional, quantityStock),
    (Optional, warehouseUid), (Optional, warehouseName), (Optional, storeUid),
    (Optional, storeName))

WIRE_DEFINE_RECORD(StockDetailResponseSchema, (Optional, costPrice), (Required, createdAt),
    (Optional, deliveredAt), (Required, lastModifiedAt), (Fallback, origin), (Required, receivedAt),
    (Required, serialnumber))

WIRE_DEFINE_RECORD(MyWarehouseAccessResponseSchema, (Fallback, role), (Required, storeUid),
    (Required, storeName), (Required, warehouseUid), (Required, warehouseName),
    (Required, warehouseAccessUid))

WIRE_DEFINE_RECORD(WarehouseResponseSchema, (Required, createdAt), (Required, externalId),
    (Required, lastModifiedAt), (Required, name), (Required, warehouseUid), (List, accessList))

WIRE_DEFINE_RECORD(WarehouseStockDetailsResponseSchema, (Required, locationLabel),
    (Required, maxStockLevel), (Required, minStockLevel), (Required, quantityReserved),
    (Required, quantityStock), (Required, storeUid), (Required, storeName),
    (Required, warehouseUid), (Required, warehouseName))

WIRE_DEFINE_RECORD(ProductSearchStockDetailsSchema, (Required, productUid), (Required, productName),
    (Required, productSku), (Required, totalQuantityReserved), (Required, totalQuantityStock),
    (List, warehouseStockDetails))

WIRE_DEFINE_PAGED_LIST(StockListResponse)
WIRE_DEFINE_PAGED_LIST(StockDetailListResponse)
WIRE_DEFINE_PAGED_LIST(WarehouseListResponse)
WIRE_DEFINE_PAGED_LIST(MyWarehouseAccessListResponse)
WIRE_DEFINE_PAGED_LIST(ProductSearchStockResponse)

WIRE_DEFINE_REQUEST(AdjustStockRequestSchema, (Optional, averageCost), (Optional, quantity),
    (Optional, changeQuantity), (Optional, reason), (Optional, serialnumbers))

WIRE_DEFINE_REQUEST(MoveStockRequestSchema, (Required, quantity), (Optional, serialnumbers),
    (Optional, warehouseUid))

WIRE_DEFINE_REQUEST(ProductSearchStockRequestSchema, (Optional, productUids),
    (Optional, productSkus), (Optional, storeUids), (Optional, warehouseUids))

} // namespace wire
