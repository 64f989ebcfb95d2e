#include "wire/parties/rma_order_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(RMAOrderItemResponseSchema,
    field<Required>(u"requestedQuantity", &Self::requestedQuantity),
    field<Required>(u"productUid", &Self::productUid), field<Required>(u"sku", &Self::sku),
    field<Required>(u"name", &Self::name), field<Required>(u"supplierSku", &Self::supplierSku),
    field<Required>(u"serialNumber", &Self::serialNumber),
    field<Required>(u"requestedUnitPrice", &Self::requestedUnitPrice),
    field<Required>(u"requestedLinePrice", &Self::requestedLinePrice),
    field<Required>(u"note", &Self::note), field<Required>(u"warehouseUid", &Self::warehouseUid),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"rmaOrderItemUid", &Self::rmaOrderItemUid),
    field<Required>(u"serviceOrderUid", &Self::serviceOrderUid),
    field<Required>(u"originalPurchaseNumber", &Self::originalPurchaseNumber),
    field<Required>(u"supplierReferenceNumber", &Self::supplierReferenceNumber))

WIRE_DEFINE_RECORD(RMAOrderResponseSchema, field<Required>(u"note", &Self::note),
    field<Required>(u"storeUid", &Self::storeUid), field<Required>(u"storeName", &Self::storeName),
    field<Required>(u"supplierUid", &Self::supplierUid),
    field<Required>(u"supplierName", &Self::supplierName),
    field<Optional>(u"originalPurchaseNumber", &Self::originalPurchaseNumber),
    field<Required>(u"supplierReference", &Self::supplierReference),
    field<Required>(u"ourReference", &Self::ourReference),
    field<Required>(u"reason", &Self::reason), field<Fallback>(u"status", &Self::status),
    field<Required>(u"rmaNumber", &Self::rmaNumber), field<List>(u"items", &Self::items),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Optional>(u"sentToSupplierAt", &Self::sentToSupplierAt),
    field<Required>(u"rmaOrderUid", &Self::rmaOrderUid))

WIRE_DEFINE_PAGED_LIST(RMAOrderListResponse)

WIRE_DEFINE_REQUEST(RMAOrderCreateRequestSchema, field<Optional>(u"storeUid", &Self::storeUid),
    field<Optional>(u"supplierUid", &Self::supplierUid), field<Optional>(u"note", &Self::note),
    field<Optional>(u"supplierReference", &Self::supplierReference),
    field<Optional>(u"ourReference", &Self::ourReference),
    field<Optional>(u"reason", &Self::reason), field<Optional>(u"rmaOrderUid", &Self::rmaOrderUid))

WIRE_DEFINE_REQUEST(RMAOrderItemCreateRequestSchema,
    field<Required>(u"requestedQuantity", &Self::requestedQuantity),
    field<Required>(u"requestedUnitPrice", &Self::requestedUnitPrice),
    field<Optional>(u"productUid", &Self::productUid),
    field<Optional>(u"serialNumber", &Self::serialNumber), field<Optional>(u"note", &Self::note),
    field<Optional>(u"warehouseUid", &Self::warehouseUid),
    field<Optional>(u"rmaOrderItemUid", &Self::rmaOrderItemUid),
    field<Optional>(u"originalPurchaseNumber", &Self::originalPurchaseNumber),
    field<Optional>(u"supplierReferenceNumber", &Self::supplierReferenceNumber))

WIRE_DEFINE_REQUEST(RMAOrderItemUpdateRequestSchema,
    field<Required>(u"requestedQuantity", &Self::requestedQuantity),
    field<Required>(u"requestedUnitPrice", &Self::requestedUnitPrice),
    field<Optional>(u"serialNumber", &Self::serialNumber), field<Optional>(u"note", &Self::note),
    field<Optional>(u"warehouseUid", &Self::warehouseUid),
    field<Optional>(u"originalPurchaseNumber", &Self::originalPurchaseNumber),
    field<Optional>(u"supplierReferenceNumber", &Self::supplierReferenceNumber))

WIRE_DEFINE_REQUEST(RMAOrderUpdateRequestSchema, field<Optional>(u"note", &Self::note),
    field<Optional>(u"supplierReference", &Self::supplierReference),
    field<Optional>(u"ourReference", &Self::ourReference),
    field<Optional>(u"reason", &Self::reason), field<Nullable>(u"status", &Self::status))

} // namespace wire
