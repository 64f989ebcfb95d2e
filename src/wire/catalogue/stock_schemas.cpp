#include "wire/catalogue/stock_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(StockResponseSchema, field<Required>(u"averageCost", &Self::averageCost),
    field<Required>(u"locationLabel", &Self::locationLabel),
    field<Required>(u"maxStockLevel", &Self::maxStockLevel),
    field<Required>(u"minStockLevel", &Self::minStockLevel),
    field<Required>(u"price", &Self::price), field<Required>(u"productUid", &Self::productUid),
    field<Required>(u"productName", &Self::productName),
    field<Required>(u"productSku", &Self::productSku),
    field<Required>(u"quantityReserved", &Self::quantityReserved),
    field<Required>(u"quantityStock", &Self::quantityStock),
    field<Required>(u"warehouseUid", &Self::warehouseUid),
    field<Required>(u"warehouseName", &Self::warehouseName),
    field<Required>(u"storeUid", &Self::storeUid), field<Required>(u"storeName", &Self::storeName))

WIRE_DEFINE_RECORD(NullableStockResponseSchema, field<Optional>(u"averageCost", &Self::averageCost),
    field<Optional>(u"locationLabel", &Self::locationLabel),
    field<Optional>(u"maxStockLevel", &Self::maxStockLevel),
    field<Optional>(u"minStockLevel", &Self::minStockLevel),
    field<Optional>(u"productUid", &Self::productUid),
    field<Optional>(u"productSku", &Self::productSku),
    field<Optional>(u"quantityReserved", &Self::quantityReserved),
    field<Optional>(u"quantityStock", &Self::quantityStock),
    field<Optional>(u"warehouseUid", &Self::warehouseUid),
    field<Optional>(u"warehouseName", &Self::warehouseName),
    field<Optional>(u"storeUid", &Self::storeUid), field<Optional>(u"storeName", &Self::storeName))

WIRE_DEFINE_RECORD(StockDetailResponseSchema, field<Optional>(u"costPrice", &Self::costPrice),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Optional>(u"deliveredAt", &Self::deliveredAt),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Fallback>(u"origin", &Self::origin), field<Required>(u"receivedAt", &Self::receivedAt),
    field<Required>(u"serialnumber", &Self::serialnumber))

WIRE_DEFINE_RECORD(MyWarehouseAccessResponseSchema, field<Fallback>(u"role", &Self::role),
    field<Required>(u"storeUid", &Self::storeUid), field<Required>(u"storeName", &Self::storeName),
    field<Required>(u"warehouseUid", &Self::warehouseUid),
    field<Required>(u"warehouseName", &Self::warehouseName),
    field<Required>(u"warehouseAccessUid", &Self::warehouseAccessUid))

WIRE_DEFINE_RECORD(WarehouseResponseSchema, field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"externalId", &Self::externalId),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"name", &Self::name), field<Required>(u"warehouseUid", &Self::warehouseUid),
    field<List>(u"accessList", &Self::accessList))

WIRE_DEFINE_RECORD(WarehouseStockDetailsResponseSchema,
    field<Required>(u"locationLabel", &Self::locationLabel),
    field<Required>(u"maxStockLevel", &Self::maxStockLevel),
    field<Required>(u"minStockLevel", &Self::minStockLevel),
    field<Required>(u"quantityReserved", &Self::quantityReserved),
    field<Required>(u"quantityStock", &Self::quantityStock),
    field<Required>(u"storeUid", &Self::storeUid), field<Required>(u"storeName", &Self::storeName),
    field<Required>(u"warehouseUid", &Self::warehouseUid),
    field<Required>(u"warehouseName", &Self::warehouseName))

WIRE_DEFINE_RECORD(ProductSearchStockDetailsSchema,
    field<Required>(u"productUid", &Self::productUid),
    field<Required>(u"productName", &Self::productName),
    field<Required>(u"productSku", &Self::productSku),
    field<Required>(u"totalQuantityReserved", &Self::totalQuantityReserved),
    field<Required>(u"totalQuantityStock", &Self::totalQuantityStock),
    field<List>(u"warehouseStockDetails", &Self::warehouseStockDetails))

WIRE_DEFINE_PAGED_LIST(StockListResponse)
WIRE_DEFINE_PAGED_LIST(StockDetailListResponse)
WIRE_DEFINE_PAGED_LIST(WarehouseListResponse)
WIRE_DEFINE_PAGED_LIST(MyWarehouseAccessListResponse)
WIRE_DEFINE_PAGED_LIST(ProductSearchStockResponse)

WIRE_DEFINE_REQUEST(AdjustStockRequestSchema, field<Optional>(u"averageCost", &Self::averageCost),
    field<Optional>(u"quantity", &Self::quantity),
    field<Optional>(u"changeQuantity", &Self::changeQuantity),
    field<Optional>(u"reason", &Self::reason),
    field<Optional>(u"serialnumbers", &Self::serialnumbers))

WIRE_DEFINE_REQUEST(MoveStockRequestSchema, field<Required>(u"quantity", &Self::quantity),
    field<Optional>(u"serialnumbers", &Self::serialnumbers),
    field<Optional>(u"warehouseUid", &Self::warehouseUid))

WIRE_DEFINE_REQUEST(ProductSearchStockRequestSchema,
    field<Optional>(u"productUids", &Self::productUids),
    field<Optional>(u"productSkus", &Self::productSkus),
    field<Optional>(u"storeUids", &Self::storeUids),
    field<Optional>(u"warehouseUids", &Self::warehouseUids))

} // namespace wire
