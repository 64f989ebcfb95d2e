#include "wire/sales/order_list_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_PAGED_LIST(OrderListResponse)

WIRE_DEFINE_REQUEST(TenantOrderSearchSchema, field<Optional>(u"storeUids", &Self::storeUids),
    field<Optional>(u"organizationUids", &Self::organizationUids),
    field<Null>(u"customerQuery", &Self::customerQuery),
    field<Optional>(u"customerUid", &Self::customerUid),
    field<Null>(u"fromDateTime", &Self::fromDateTime),
    field<Optional>(u"createdAtFrom", &Self::createdAtFrom),
    field<Optional>(u"settledAtFrom", &Self::settledAtFrom),
    field<Null>(u"lastModifiedAtFrom", &Self::lastModifiedAtFrom),
    field<Optional>(u"orderNumber", &Self::orderNumber),
    field<Null>(u"externalOrderNumber", &Self::externalOrderNumber),
    field<Null>(u"externalVoucherNumber", &Self::externalVoucherNumber),
    field<Null>(u"productSku", &Self::productSku), field<Null>(u"toDateTime", &Self::toDateTime),
    field<Optional>(u"createdAtTo", &Self::createdAtTo),
    field<Optional>(u"settledAtTo", &Self::settledAtTo),
    field<Null>(u"lastModifiedAtTo", &Self::lastModifiedAtTo),
    field<Optional>(u"tenantUserUids", &Self::tenantUserUids),
    field<Optional>(u"orderStates", &Self::orderStates),
    field<Optional>(u"settleStates", &Self::settleStates),
    field<Optional>(u"deliveryStates", &Self::deliveryStates),
    field<Optional>(u"orderStatuses", &Self::orderStatuses),
    field<Optional>(u"orderTypes", &Self::orderTypes),
    field<Optional>(u"orderHandlingStates", &Self::orderHandlingStates),
    field<Optional>(u"orderHandlingUids", &Self::orderHandlingUids),
    field<Optional>(u"deliverFromStoreUids", &Self::deliverFromStoreUids),
    field<Optional>(u"query", &Self::query), field<Optional>(u"productUids", &Self::productUids),
    field<Null>(u"tenantPaymentMethodUids", &Self::tenantPaymentMethodUids),
    field<Optional>(u"reservationTypes", &Self::reservationTypes),
    field<Optional>(u"isCustomerOrder", &Self::isCustomerOrder),
    field<Optional>(u"hasReservedLines", &Self::hasReservedLines),
    field<Null>(u"amountRange", &Self::amountRange),
    field<Null>(u"orderDateFrom", &Self::orderDateFrom),
    field<Null>(u"orderDateTo", &Self::orderDateTo))

WIRE_DEFINE_REQUEST(OrderCountRequestSchema, field<Required>(u"queryKey", &Self::queryKey),
    field<Required>(u"query", &Self::query))

WIRE_DEFINE_REQUEST(OrderCountRequestListSchema, field<List>(u"queries", &Self::queries))

WIRE_DEFINE_RECORD(OrderCountResponseSchema, field<Required>(u"queryKey", &Self::queryKey),
    field<Required>(u"count", &Self::count))

WIRE_DEFINE_RECORD(OrderCountResponseListSchema, field<List>(u"results", &Self::results))

WIRE_DEFINE_RECORD(OrderItemStatusSchema, field<Fallback>(u"severity", &Self::severity),
    field<Required>(u"message", &Self::message),
    field<Required>(u"orderItemUid", &Self::orderItemUid))

WIRE_DEFINE_RECORD(OrderDeliveryStatusSchema, field<Fallback>(u"severity", &Self::severity),
    field<Required>(u"message", &Self::message),
    field<Required>(u"orderDeliveryUid", &Self::orderDeliveryUid))

WIRE_DEFINE_RECORD(OrderStatusResponseSchema, field<List>(u"orderItems", &Self::orderItems),
    field<List>(u"deliveries", &Self::deliveries))

WIRE_DEFINE_RECORD(OrderAdditionalNoteResponseSchema,
    field<Required>(u"orderAdditionalNoteUid", &Self::orderAdditionalNoteUid),
    field<Required>(u"note", &Self::note), field<Required>(u"tenantUserUid", &Self::tenantUserUid),
    field<Required>(u"tenantUserDisplayName", &Self::tenantUserDisplayName),
    field<List>(u"notifications", &Self::notifications),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt))

WIRE_DEFINE_PAGED_LIST(OrderAdditionalNoteListResponse)

WIRE_DEFINE_RECORD(OrderConsentResponseSchema,
    field<Required>(u"orderItemUid", &Self::orderItemUid), field<Required>(u"sku", &Self::sku),
    field<Fallback>(u"type", &Self::type), field<Fallback>(u"status", &Self::status))

WIRE_DEFINE_ITEMS_LIST(OrderConsentListResponse)

WIRE_DEFINE_RECORD(OrderItemAddonResponseSchema, field<Required>(u"productUid", &Self::productUid),
    field<Fallback>(u"productLinkType", &Self::productLinkType),
    field<Required>(u"sku", &Self::sku), field<Required>(u"name", &Self::name),
    field<Required>(u"price", &Self::price), field<Fallback>(u"productType", &Self::productType),
    field<Fallback>(u"serialNoRequired", &Self::serialNoRequired),
    field<Fallback>(u"allowSale", &Self::allowSale),
    field<Required>(u"allowSaleDate", &Self::allowSaleDate),
    field<Required>(u"coverImage", &Self::coverImage))

WIRE_DEFINE_ITEMS_LIST(OrderItemAddonListResponse)

} // namespace wire
