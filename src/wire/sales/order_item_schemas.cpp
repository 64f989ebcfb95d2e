#include "wire/sales/order_item_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(OrderItemActionResponseSchema, field<Required>(u"comment", &Self::comment),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"handlingActionUid", &Self::handlingActionUid),
    field<Required>(u"handlingActionName", &Self::handlingActionName),
    field<Required>(u"handlingDescription", &Self::handlingDescription),
    field<Required>(u"handlingUid", &Self::handlingUid),
    field<Required>(u"handlingName", &Self::handlingName),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"orderHandlingActionUid", &Self::orderHandlingActionUid))

WIRE_DEFINE_RECORD(OrderLinkTypeSchema, field<Required>(u"orderUid", &Self::orderUid),
    field<Required>(u"orderItemUid", &Self::orderItemUid),
    field<Required>(u"orderNumber", &Self::orderNumber),
    field<Required>(u"storeUid", &Self::storeUid), field<Fallback>(u"type", &Self::type))

WIRE_DEFINE_RECORD(OrderProductLinePropertyResponseSchema, field<Required>(u"uid", &Self::uid),
    field<Required>(u"key", &Self::key), field<Required>(u"value", &Self::value))

WIRE_DEFINE_RECORD(
    SalesReservationWarehouseSchema, field<Required>(u"warehouseName", &Self::warehouseName))

WIRE_DEFINE_RECORD(SalesReservationPurchaseOrderSchema,
    field<Required>(u"purchaseOrderUid", &Self::purchaseOrderUid),
    field<Required>(u"purchaseOrderItemUid", &Self::purchaseOrderItemUid),
    field<Optional>(u"expectedDeliveryDate", &Self::expectedDeliveryDate),
    field<Required>(u"purchaseOrderNumber", &Self::purchaseOrderNumber),
    field<Required>(u"quantityOrdered", &Self::quantityOrdered),
    field<Optional>(u"externalId", &Self::externalId))

WIRE_DEFINE_RECORD(SalesReservationReceivementSchema,
    field<Required>(u"receivementUid", &Self::receivementUid),
    field<Required>(u"receivementItemUid", &Self::receivementItemUid),
    field<Required>(u"expectedArrival", &Self::expectedArrival),
    field<Optional>(u"expectedDispatch", &Self::expectedDispatch),
    field<Required>(u"quantity", &Self::quantity),
    field<Required>(u"supplierOrderReference", &Self::supplierOrderReference),
    field<Optional>(u"receivedAt", &Self::receivedAt))

WIRE_DEFINE_RECORD(SalesReservationDetailsSchema, field<Optional>(u"warehouse", &Self::warehouse),
    field<Optional>(u"purchaseOrder", &Self::purchaseOrder),
    field<Optional>(u"receivement", &Self::receivement))

WIRE_DEFINE_RECORD(OrderItemResponseSchema, field<List>(u"actions", &Self::actions),
    field<List>(u"allowedActions", &Self::allowedActions),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"discountReasonCode", &Self::discountReasonCode),
    field<Required>(u"externalId", &Self::externalId),
    field<Required>(u"itemCost", &Self::itemCost),
    field<Required>(u"itemDiscountAmount", &Self::itemDiscountAmount),
    field<Required>(u"itemDiscountPercentage", &Self::itemDiscountPercentage),
    field<Required>(u"itemGrossProfitAmount", &Self::itemGrossProfitAmount),
    field<Required>(u"itemGrossProfitPercentage", &Self::itemGrossProfitPercentage),
    field<Required>(u"itemPrice", &Self::itemPrice),
    field<Required>(u"itemVatAmount", &Self::itemVatAmount),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"ledgerNumber", &Self::ledgerNumber), field<Required>(u"name", &Self::name),
    field<Required>(u"note", &Self::note), field<Required>(u"orderItemUid", &Self::orderItemUid),
    field<List>(u"orderLinks", &Self::orderLinks),
    field<Required>(u"originalItemPrice", &Self::originalItemPrice),
    field<Required>(u"productUid", &Self::productUid),
    field<Fallback>(u"productType", &Self::productType),
    field<List>(u"properties", &Self::properties),
    field<Required>(u"quantityCredited", &Self::quantityCredited),
    field<Required>(u"quantityDelivered", &Self::quantityDelivered),
    field<Required>(u"quantityOrdered", &Self::quantityOrdered),
    field<Required>(u"quantityReserved", &Self::quantityReserved),
    field<Required>(u"returnReasonCode", &Self::returnReasonCode),
    field<Required>(u"serialnumber", &Self::serialnumber), field<Required>(u"sku", &Self::sku),
    field<Required>(u"sortOrder", &Self::sortOrder),
    field<Required>(u"tenantUserDisplayName", &Self::tenantUserDisplayName),
    field<Required>(u"tenantUserUid", &Self::tenantUserUid),
    field<Required>(u"totalCost", &Self::totalCost),
    field<Required>(u"totalDiscountAmount", &Self::totalDiscountAmount),
    field<Required>(u"totalGrossProfitAmount", &Self::totalGrossProfitAmount),
    field<Required>(u"totalPrice", &Self::totalPrice),
    field<Required>(u"totalVatAmount", &Self::totalVatAmount),
    field<Required>(u"vatCodeUid", &Self::vatCodeUid),
    field<Required>(u"warehouseUid", &Self::warehouseUid),
    field<Required>(u"warehouseName", &Self::warehouseName),
    field<Required>(u"internalInfo", &Self::internalInfo),
    field<List>(u"productProperties", &Self::productProperties),
    field<Required>(u"coverImage", &Self::coverImage),
    field<Required>(u"deliveryUid", &Self::deliveryUid),
    field<Required>(u"compensationReasonCode", &Self::compensationReasonCode),
    field<Required>(u"orderReceiptUid", &Self::orderReceiptUid),
    field<Fallback>(u"allowDelivery", &Self::allowDelivery),
    field<Optional>(u"allowDeliveryFromDate", &Self::allowDeliveryFromDate),
    field<Fallback>(u"reservationType", &Self::reservationType),
    field<Required>(u"reservationDetails", &Self::reservationDetails),
    field<List>(u"gtins", &Self::gtins))

WIRE_DEFINE_RECORD(OrderItemReservationSchema, field<Required>(u"orderUid", &Self::orderUid),
    field<Required>(u"orderItemUid", &Self::orderItemUid),
    field<Required>(u"orderNumber", &Self::orderNumber),
    field<Required>(u"quantity", &Self::quantity),
    field<Fallback>(u"reservationType", &Self::reservationType))

} // namespace wire
