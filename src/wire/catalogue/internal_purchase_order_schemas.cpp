#include "wire/catalogue/internal_purchase_order_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(InternalPurchaseOrderItemProductResponseSchema,
    field<Required>(u"productUid", &Self::productUid),
    field<Required>(u"productName", &Self::productName),
    field<Required>(u"productSku", &Self::productSku),
    field<Required>(u"coverImage", &Self::coverImage),
    field<Fallback>(u"serialNoRequired", &Self::serialNoRequired))

WIRE_DEFINE_RECORD(InternalPurchaseOrderItemResponseSchema,
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"product", &Self::product),
    field<List>(u"serialnumbers", &Self::serialnumbers),
    field<Required>(u"quantityOrdered", &Self::quantityOrdered),
    field<Required>(u"shipFromWarehouseUid", &Self::shipFromWarehouseUid),
    field<Required>(u"quantitySent", &Self::quantitySent),
    field<Required>(u"quantityReceived", &Self::quantityReceived),
    field<Required>(u"receiveToWarehouseUid", &Self::receiveToWarehouseUid),
    field<Required>(u"costPrice", &Self::costPrice),
    field<Required>(u"internalPurchaseOrderItemUid", &Self::internalPurchaseOrderItemUid))

WIRE_DEFINE_RECORD(InternalPurchaseOrderResponseSchema,
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Optional>(u"shippedAt", &Self::shippedAt),
    field<Optional>(u"shippedBy", &Self::shippedBy),
    field<Optional>(u"receivedAt", &Self::receivedAt),
    field<Optional>(u"receivedBy", &Self::receivedBy),
    field<Required>(u"sendingStoreUid", &Self::sendingStoreUid),
    field<Required>(u"receivingStoreUid", &Self::receivingStoreUid),
    field<Required>(u"note", &Self::note), field<Fallback>(u"status", &Self::status),
    field<Optional>(u"trackingNumber", &Self::trackingNumber), field<List>(u"items", &Self::items),
    field<Required>(u"internalPurchaseOrderUid", &Self::internalPurchaseOrderUid),
    field<List>(u"allowedStatuses", &Self::allowedStatuses),
    field<Required>(u"internalPurchaseOrderNumber", &Self::internalPurchaseOrderNumber),
    field<Required>(u"creatingStoreUid", &Self::creatingStoreUid))

WIRE_DEFINE_PAGED_LIST(InternalPurchaseOrderListResponse)

WIRE_DEFINE_REQUEST(InternalPurchaseOrderCreateSchema,
    field<Optional>(u"sendingStoreUid", &Self::sendingStoreUid),
    field<Optional>(u"receivingStoreUid", &Self::receivingStoreUid),
    field<Optional>(u"internalPurchaseOrderUid", &Self::internalPurchaseOrderUid),
    field<Null>(u"items", &Self::items), field<Optional>(u"note", &Self::note),
    field<Null>(u"status", &Self::status),
    field<Optional>(u"creatingStoreUid", &Self::creatingStoreUid),
    field<Null>(u"autoOrderProposal", &Self::autoOrderProposal))

WIRE_DEFINE_REQUEST(InternalPurchaseOrderUpdateSchema, field<Optional>(u"note", &Self::note),
    field<Optional>(u"status", &Self::status),
    field<Optional>(u"trackingNumber", &Self::trackingNumber))

WIRE_DEFINE_REQUEST(InternalPurchaseOrderItemCreateSchema,
    field<Required>(u"quantityOrdered", &Self::quantityOrdered),
    field<Required>(u"costPrice", &Self::costPrice),
    field<Optional>(u"internalPurchaseOrderItemUid", &Self::internalPurchaseOrderItemUid),
    field<Optional>(u"productUid", &Self::productUid))

WIRE_DEFINE_REQUEST(InternalPurchaseOrderItemUpdateSchema,
    field<Optional>(u"productUid", &Self::productUid),
    field<Required>(u"quantityOrdered", &Self::quantityOrdered),
    field<Optional>(u"serialnumbers", &Self::serialnumbers),
    field<Optional>(u"costPrice", &Self::costPrice))

WIRE_DEFINE_REQUEST(InternalPurchaseOrderItemSendSchema,
    field<Required>(u"quantitySent", &Self::quantitySent),
    field<Optional>(u"serialnumbers", &Self::serialnumbers),
    field<Optional>(u"shipFromWarehouseUid", &Self::shipFromWarehouseUid))

WIRE_DEFINE_REQUEST(InternalPurchaseOrderItemReceiveSchema,
    field<Required>(u"quantityReceived", &Self::quantityReceived),
    field<Optional>(u"receiveToWarehouseUid", &Self::receiveToWarehouseUid))

} // namespace wire
