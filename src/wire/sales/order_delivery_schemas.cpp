#include "wire/sales/order_delivery_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(DeprecatedDeliveryAddressResponseSchema,
    field<Required>(u"displayName", &Self::displayName),
    field<Required>(u"customerAddressUid", &Self::customerAddressUid),
    field<Required>(u"address", &Self::address), field<Required>(u"city", &Self::city),
    field<Required>(u"companyName", &Self::companyName),
    field<Required>(u"countryCode", &Self::countryCode), field<Required>(u"email", &Self::email),
    field<Required>(u"mobile", &Self::mobile), field<Required>(u"firstname", &Self::firstname),
    field<Required>(u"lastname", &Self::lastname),
    field<Required>(u"postalCode", &Self::postalCode))

WIRE_DEFINE_RECORD(DeliveryAddressResponseSchema,
    field<Required>(u"displayName", &Self::displayName),
    field<Required>(u"customerAddressUid", &Self::customerAddressUid),
    field<Required>(u"address", &Self::address), field<Required>(u"city", &Self::city),
    field<Required>(u"companyName", &Self::companyName),
    field<Required>(u"countryCode", &Self::countryCode), field<Required>(u"email", &Self::email),
    field<Required>(u"mobile", &Self::mobile), field<Required>(u"firstname", &Self::firstname),
    field<Required>(u"lastname", &Self::lastname),
    field<Required>(u"postalCode", &Self::postalCode))

WIRE_DEFINE_RECORD(DeprecatedOrderDeliveryTimeslotResponseSchema,
    field<Required>(u"name", &Self::name), field<Required>(u"fromTime", &Self::fromTime),
    field<Required>(u"toTime", &Self::toTime))

WIRE_DEFINE_RECORD(OrderDeliveryTimeslotResponseSchema, field<Required>(u"name", &Self::name),
    field<Required>(u"fromTime", &Self::fromTime), field<Required>(u"toTime", &Self::toTime))

WIRE_DEFINE_RECORD(OrderDeliveryPickupPointResponseSchema,
    field<Required>(u"pickupPointId", &Self::pickupPointId),
    field<Required>(u"pickupPointType", &Self::pickupPointType),
    field<Required>(u"name", &Self::name), field<Required>(u"address", &Self::address),
    field<Required>(u"postalCode", &Self::postalCode), field<Required>(u"city", &Self::city),
    field<Required>(u"countryCode", &Self::countryCode))

WIRE_DEFINE_RECORD(OrderDeliveryShippingResponseSchema,
    field<Required>(u"deliveryCustomerAddressUid", &Self::deliveryCustomerAddressUid),
    field<Required>(u"deliveryAddress", &Self::deliveryAddress),
    field<Required>(u"pickupPoint", &Self::pickupPoint),
    field<Required>(u"trackingNumber", &Self::trackingNumber),
    field<Required>(u"deliveryProviderUid", &Self::deliveryProviderUid),
    field<Required>(u"deliveryProviderMethodUid", &Self::deliveryProviderMethodUid),
    field<Required>(u"deliveryProviderMethodTimeslotUid", &Self::deliveryProviderMethodTimeslotUid),
    field<Required>(u"timeslot", &Self::timeslot),
    field<Required>(u"deliveryProviderProcessIndicator", &Self::deliveryProviderProcessIndicator),
    field<Required>(u"freightOrderItemUid", &Self::freightOrderItemUid),
    field<Optional>(u"shippingId", &Self::shippingId))

WIRE_DEFINE_RECORD(OrderItemDeliverResponseSchema,
    field<Required>(u"deliveryItemUid", &Self::deliveryItemUid),
    field<Required>(u"quantityDelivered", &Self::quantityDelivered),
    field<Optional>(u"serialnumber", &Self::serialnumber), field<Optional>(u"sku", &Self::sku),
    field<Required>(u"warehouseUid", &Self::warehouseUid),
    field<Required>(u"warehouseName", &Self::warehouseName),
    field<Required>(u"tenantUserUid", &Self::tenantUserUid),
    field<Required>(u"tenantUserDisplayName", &Self::tenantUserDisplayName))

WIRE_DEFINE_RECORD(OrderDeliveryResponseSchema, field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"deliveryUid", &Self::deliveryUid),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"signature", &Self::signature), field<Required>(u"note", &Self::note),
    field<Required>(u"deliveryAddress", &Self::deliveryAddress),
    field<Fallback>(u"deliveryState", &Self::deliveryState),
    field<Optional, DateOnly>(u"deliveryDate", &Self::deliveryDate),
    field<Required>(u"externalDeliveryReference", &Self::externalDeliveryReference),
    field<Required>(u"trackingNumber", &Self::trackingNumber),
    field<Required>(u"deliveryProviderUid", &Self::deliveryProviderUid),
    field<Required>(u"deliveryProviderMethodUid", &Self::deliveryProviderMethodUid),
    field<Optional>(u"warehouseUid", &Self::warehouseUid), field<List>(u"items", &Self::items),
    field<List>(u"orderItems", &Self::orderItems),
    field<Required>(u"freightOrderItemUid", &Self::freightOrderItemUid),
    field<Required>(u"deliveryProviderMethodTimeslotUid", &Self::deliveryProviderMethodTimeslotUid),
    field<Optional>(u"timeslotName", &Self::timeslotName),
    field<Required>(u"timeslot", &Self::timeslot), field<Required>(u"shipping", &Self::shipping))

WIRE_DEFINE_PAGED_LIST(OrderDeliveryListResponse)

WIRE_DEFINE_REQUEST(DeliveryAddressRequestSchema, field<Optional>(u"address", &Self::address),
    field<Optional>(u"city", &Self::city), field<Optional>(u"companyName", &Self::companyName),
    field<Optional>(u"countryCode", &Self::countryCode), field<Optional>(u"email", &Self::email),
    field<Optional>(u"mobile", &Self::mobile), field<Optional>(u"firstname", &Self::firstname),
    field<Optional>(u"lastname", &Self::lastname),
    field<Optional>(u"postalCode", &Self::postalCode))

WIRE_DEFINE_REQUEST(OrderDeliveryTimeslotRequestSchema,
    field<Optional>(u"fromTime", &Self::fromTime), field<Optional>(u"toTime", &Self::toTime))

WIRE_DEFINE_REQUEST(OrderDeliveryPickupPointRequestSchema,
    field<Optional>(u"pickupPointId", &Self::pickupPointId),
    field<Optional>(u"pickupPointType", &Self::pickupPointType),
    field<Optional>(u"name", &Self::name), field<Optional>(u"address", &Self::address),
    field<Optional>(u"postalCode", &Self::postalCode), field<Optional>(u"city", &Self::city),
    field<Optional>(u"countryCode", &Self::countryCode))

WIRE_DEFINE_REQUEST(OrderDeliveryShippingRequestSchema,
    field<Optional>(u"deliveryCustomerAddressUid", &Self::deliveryCustomerAddressUid),
    field<Optional>(u"deliveryAddress", &Self::deliveryAddress),
    field<Optional>(u"pickupPoint", &Self::pickupPoint),
    field<Optional>(u"trackingNumber", &Self::trackingNumber),
    field<Optional>(u"deliveryProviderUid", &Self::deliveryProviderUid),
    field<Optional>(u"deliveryProviderMethodUid", &Self::deliveryProviderMethodUid),
    field<Optional>(u"deliveryProviderMethodTimeslotUid", &Self::deliveryProviderMethodTimeslotUid),
    field<Optional>(u"timeslot", &Self::timeslot),
    field<Optional>(u"deliveryProviderProcessIndicator", &Self::deliveryProviderProcessIndicator),
    field<Optional>(u"freightProductUid", &Self::freightProductUid),
    field<Optional>(u"freightPrice", &Self::freightPrice))

WIRE_DEFINE_REQUEST(OrderDeliveryUpdateRequestSchema, field<Null>(u"signature", &Self::signature),
    field<Null>(u"deliveryCustomerAddressUid", &Self::deliveryCustomerAddressUid),
    field<Null>(u"deliveryAddress", &Self::deliveryAddress),
    field<Optional>(u"deliveryState", &Self::deliveryState),
    field<Optional, DateOnly>(u"deliveryDate", &Self::deliveryDate),
    field<Optional>(u"externalDeliveryReference", &Self::externalDeliveryReference),
    field<Null>(u"note", &Self::note), field<Null>(u"trackingNumber", &Self::trackingNumber),
    field<Null>(u"warehouseUid", &Self::warehouseUid), field<Null>(u"timeslot", &Self::timeslot),
    field<Optional>(u"shipping", &Self::shipping))

WIRE_DEFINE_REQUEST(OrderDeliveryCreateRequestSchema,
    field<Optional>(u"deliveryCustomerAddressUid", &Self::deliveryCustomerAddressUid),
    field<Null>(u"deliveryAddress", &Self::deliveryAddress),
    field<Null>(u"deliveryState", &Self::deliveryState),
    field<Optional, DateOnly>(u"deliveryDate", &Self::deliveryDate),
    field<Optional>(u"externalDeliveryReference", &Self::externalDeliveryReference),
    field<Optional>(u"note", &Self::note),
    field<Optional>(u"trackingNumber", &Self::trackingNumber),
    field<Optional>(u"warehouseUid", &Self::warehouseUid),
    field<Optional>(u"deliveryUid", &Self::deliveryUid),
    field<Optional>(u"autoPrint", &Self::autoPrint), field<Null>(u"timeslot", &Self::timeslot),
    field<Optional>(u"shipping", &Self::shipping))

WIRE_DEFINE_REQUEST(OrderItemDeliverRequestSchema,
    field<Optional>(u"deliveryUid", &Self::deliveryUid),
    field<Required>(u"quantityDelivered", &Self::quantityDelivered),
    field<Optional>(u"serialnumber", &Self::serialnumber), field<Optional>(u"sku", &Self::sku),
    field<Optional>(u"warehouseUid", &Self::warehouseUid),
    field<Null>(u"deliveryItemUid", &Self::deliveryItemUid))

WIRE_DEFINE_REQUEST(
    OrderProfraktDeliveryRequestSchema, field<Required>(u"autoPrint", &Self::autoPrint))

WIRE_DEFINE_REQUEST(
    PostRequestCombinedDeliveriesPackingList, field<List>(u"deliveryUids", &Self::deliveryUids))

} // namespace wire
