#include "wire/sales/order_request_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_REQUEST(OrderAddressSchema, field<Optional>(u"vatNumber", &Self::vatNumber),
    field<Optional>(u"address", &Self::address), field<Optional>(u"city", &Self::city),
    field<Optional>(u"companyName", &Self::companyName),
    field<Optional>(u"countryCode", &Self::countryCode), field<Optional>(u"email", &Self::email),
    field<Optional>(u"mobile", &Self::mobile), field<Optional>(u"firstname", &Self::firstname),
    field<Optional>(u"lastname", &Self::lastname),
    field<Optional>(u"postalCode", &Self::postalCode))

WIRE_DEFINE_REQUEST(OrderCreateRequestSchema, field<Null>(u"orderUid", &Self::orderUid),
    field<Null>(u"systemOrigin", &Self::systemOrigin),
    field<Null>(u"compensationReasonUid", &Self::compensationReasonUid),
    field<Optional>(u"customerAddress", &Self::customerAddress),
    field<Optional>(u"customerUid", &Self::customerUid),
    field<Optional>(u"customerContactUid", &Self::customerContactUid),
    field<Optional>(u"deviceIdentifier", &Self::deviceIdentifier),
    field<Null>(u"externalOrderNumber", &Self::externalOrderNumber),
    field<Null>(u"externalVoucherNumber", &Self::externalVoucherNumber),
    field<Null>(u"invoiceCustomerAddressUid", &Self::invoiceCustomerAddressUid),
    field<Optional>(u"invoiceAddress", &Self::invoiceAddress),
    field<Optional>(u"note", &Self::note), field<Optional>(u"internalNote", &Self::internalNote),
    field<Optional>(u"type", &Self::type), field<Optional>(u"validUntil", &Self::validUntil),
    field<Optional>(u"vatFree", &Self::vatFree), field<Null>(u"vatPrint", &Self::vatPrint))

WIRE_DEFINE_REQUEST(OrderItemLinkSchema, field<Required>(u"linkType", &Self::linkType),
    field<Optional>(u"orderItemUid", &Self::orderItemUid))

WIRE_DEFINE_REQUEST(OrderProductLinePropertySchema, field<Optional>(u"key", &Self::key),
    field<Optional>(u"value", &Self::value))

WIRE_DEFINE_REQUEST(OrderItemCreateSchema,
    field<Optional>(u"discountReasonCode", &Self::discountReasonCode),
    field<Null>(u"externalId", &Self::externalId),
    field<Optional>(u"itemDiscountAmount", &Self::itemDiscountAmount),
    field<Optional>(u"itemDiscountPercentage", &Self::itemDiscountPercentage),
    field<Optional>(u"itemPrice", &Self::itemPrice), field<Null>(u"note", &Self::note),
    field<Optional>(u"orderItemLink", &Self::orderItemLink),
    field<Optional>(u"productUid", &Self::productUid),
    field<Optional>(u"properties", &Self::properties),
    field<Required>(u"quantityOrdered", &Self::quantityOrdered),
    field<Null>(u"reserveStock", &Self::reserveStock),
    field<Optional>(u"deliveryUid", &Self::deliveryUid),
    field<Optional>(u"returnReasonCode", &Self::returnReasonCode),
    field<Optional>(u"serialnumber", &Self::serialnumber), field<Null>(u"sku", &Self::sku),
    field<Optional>(u"warehouseUid", &Self::warehouseUid),
    field<Null>(u"purchaseOrderItemUid", &Self::purchaseOrderItemUid),
    field<Null>(u"orderItemUid", &Self::orderItemUid),
    field<Optional>(u"reservationType", &Self::reservationType),
    field<Null>(u"sortOrder", &Self::sortOrder),
    field<Null>(u"itemCostPrice", &Self::itemCostPrice),
    field<Null>(u"productName", &Self::productName))

WIRE_DEFINE_REQUEST(OrderItemUpdateSchema,
    field<Null>(u"discountReasonCode", &Self::discountReasonCode),
    field<Null>(u"externalId", &Self::externalId),
    field<Null>(u"itemDiscountAmount", &Self::itemDiscountAmount),
    field<Null>(u"itemDiscountPercentage", &Self::itemDiscountPercentage),
    field<Optional>(u"itemPrice", &Self::itemPrice), field<Optional>(u"note", &Self::note),
    field<Null>(u"properties", &Self::properties),
    field<Optional>(u"quantityOrdered", &Self::quantityOrdered),
    field<Optional>(u"deliveryUid", &Self::deliveryUid),
    field<Null>(u"returnReasonCode", &Self::returnReasonCode),
    field<Optional>(u"serialnumber", &Self::serialnumber),
    field<Optional>(u"warehouseUid", &Self::warehouseUid),
    field<Optional>(u"reservationType", &Self::reservationType),
    field<Optional>(u"purchaseOrderItemUid", &Self::purchaseOrderItemUid),
    field<Optional>(u"sortOrder", &Self::sortOrder),
    field<Optional>(u"itemCostPrice", &Self::itemCostPrice),
    field<Optional>(u"productName", &Self::productName))

WIRE_DEFINE_REQUEST(OrderItemUpdateReservationSchema, field<Optional>(u"orderUid", &Self::orderUid),
    field<Optional>(u"orderItemUid", &Self::orderItemUid))

WIRE_DEFINE_REQUEST(OrderItemsReservationUpdateSchema, field<Optional>(u"uid", &Self::uid),
    field<Required>(u"reservationType", &Self::reservationType),
    field<List>(u"orders", &Self::orders))

WIRE_DEFINE_REQUEST(OrderDiscountCreateRequest,
    field<Optional>(u"discountCode", &Self::discountCode), field<Optional>(u"type", &Self::type),
    field<Optional>(u"amount", &Self::amount), field<Required>(u"origin", &Self::origin),
    field<Null>(u"name", &Self::name), field<Null>(u"productSkus", &Self::productSkus),
    field<Null>(u"validTo", &Self::validTo), field<Null>(u"maxUsage", &Self::maxUsage),
    field<Optional>(u"orderItemUid", &Self::orderItemUid),
    field<Optional>(u"discountReasonCode", &Self::discountReasonCode),
    field<Optional>(u"discountReference", &Self::discountReference),
    field<Null>(u"orderDiscountUid", &Self::orderDiscountUid),
    field<Null>(u"campaignUid", &Self::campaignUid))

WIRE_DEFINE_REQUEST(OrderDiscountUpdateRequest, field<Null>(u"discountCode", &Self::discountCode),
    field<Required>(u"type", &Self::type), field<Optional>(u"amount", &Self::amount),
    field<Required>(u"origin", &Self::origin), field<Null>(u"name", &Self::name),
    field<Null>(u"productSkus", &Self::productSkus), field<Null>(u"validTo", &Self::validTo),
    field<Null>(u"maxUsage", &Self::maxUsage),
    field<Optional>(u"orderItemUid", &Self::orderItemUid),
    field<Optional>(u"discountReasonCode", &Self::discountReasonCode),
    field<Optional>(u"discountReference", &Self::discountReference))

WIRE_DEFINE_REQUEST(OrderHandlingCreateRequestSchema,
    field<Optional>(u"handlingUid", &Self::handlingUid),
    field<Null>(u"orderHandlingUid", &Self::orderHandlingUid))

WIRE_DEFINE_REQUEST(OrderHandlingUpdateRequestSchema, field<Required>(u"state", &Self::state),
    field<Null>(u"comment", &Self::comment))

WIRE_DEFINE_REQUEST(OrderConsentRequestSchema, field<Required>(u"type", &Self::type))

WIRE_DEFINE_REQUEST(OrderStatusChangeSchema, field<Required>(u"status", &Self::status))

WIRE_DEFINE_REQUEST(OrderPDFSchema, field<Required>(u"type", &Self::type))

WIRE_DEFINE_REQUEST(OrderPrintSchema, field<Required>(u"type", &Self::type),
    field<Optional>(u"printerUid", &Self::printerUid),
    field<Optional>(u"orderItemUids", &Self::orderItemUids),
    field<Optional, DateOnly>(u"exchangenoteValidUntil", &Self::exchangenoteValidUntil))

WIRE_DEFINE_REQUEST(OrderEmailSchema, field<Required>(u"type", &Self::type),
    field<Optional>(u"email", &Self::email), field<Null>(u"orderItemUids", &Self::orderItemUids))

} // namespace wire
