#include "wire/catalogue/purchase_request_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(PurchaseRequestSupplierSchema,
    field<Required>(u"supplierUid", &Self::supplierUid), field<Required>(u"name", &Self::name))

WIRE_DEFINE_RECORD(PurchaseRequestOrderItemSchema,
    field<Required>(u"orderItemUid", &Self::orderItemUid),
    field<Required>(u"sortOrder", &Self::sortOrder),
    field<Required>(u"quantityOrdered", &Self::quantityOrdered),
    field<Required>(u"note", &Self::note))

WIRE_DEFINE_RECORD(PurchaseRequestOrderSchema, field<Required>(u"orderUid", &Self::orderUid),
    field<Required>(u"orderNumber", &Self::orderNumber),
    field<Fallback>(u"orderState", &Self::orderState),
    field<Fallback>(u"settleState", &Self::settleState),
    field<Required>(u"customerDisplayName", &Self::customerDisplayName),
    field<Required>(u"storeUid", &Self::storeUid), field<Required>(u"storeName", &Self::storeName),
    field<List>(u"items", &Self::items), field<Required>(u"createdAt", &Self::createdAt))

WIRE_DEFINE_RECORD(PurchaseRequestProductSchema, field<Required>(u"productUid", &Self::productUid),
    field<Required>(u"sku", &Self::sku), field<Required>(u"productName", &Self::productName),
    field<Required>(u"totalQuantityOrdered", &Self::totalQuantityOrdered),
    field<Required>(u"oldestOrderCreatedAt", &Self::oldestOrderCreatedAt),
    field<List>(u"suppliers", &Self::suppliers), field<List>(u"orders", &Self::orders))

WIRE_DEFINE_RECORD(PurchaseRequestOrderItemGroupByOrderSchema,
    field<Required>(u"orderItemUid", &Self::orderItemUid),
    field<Required>(u"sortOrder", &Self::sortOrder),
    field<Required>(u"quantityOrdered", &Self::quantityOrdered),
    field<Required>(u"note", &Self::note), field<Required>(u"sku", &Self::sku),
    field<Required>(u"productName", &Self::productName),
    field<Required>(u"productUid", &Self::productUid), field<List>(u"suppliers", &Self::suppliers))

WIRE_DEFINE_RECORD(PurchaseRequestOrderGroupSchema, field<Required>(u"orderUid", &Self::orderUid),
    field<Required>(u"orderNumber", &Self::orderNumber),
    field<Fallback>(u"orderState", &Self::orderState),
    field<Fallback>(u"settleState", &Self::settleState),
    field<Required>(u"customerDisplayName", &Self::customerDisplayName),
    field<Required>(u"storeUid", &Self::storeUid), field<Required>(u"storeName", &Self::storeName),
    field<List>(u"items", &Self::items), field<Required>(u"createdAt", &Self::createdAt))

WIRE_DEFINE_PAGED_LIST(PurchaseRequestListResponse)
WIRE_DEFINE_PAGED_LIST(PurchaseRequestOrdersListResponse)

WIRE_DEFINE_REQUEST(PurchaseRequestRequest,
    field<Optional>(u"organizationUids", &Self::organizationUids),
    field<Optional>(u"storeUids", &Self::storeUids),
    field<Optional>(u"supplierUids", &Self::supplierUids),
    field<Optional>(u"orderStates", &Self::orderStates))

} // namespace wire
