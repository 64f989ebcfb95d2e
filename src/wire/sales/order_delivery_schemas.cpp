/*
 * Holds the field tables for order deliveries, answers first and then request bodies. An answer
 * nests address, timeslot, pickup point and shipping records, each with its own table, and the
 * requests mirror that nesting with tables where nearly all members may be unset. The requests use
 * one more mark, Null, on some members that can be left out of a call. In the header these look
 * just like the Optional ones, so the tables are the only place where the difference shows.
 */
#include "wire/sales/order_delivery_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// The update and create tables don't mark the same members alike. For example, note,
// trackingNumber and warehouseUid are Null in the update but Optional in the create, while
// deliveryState is Optional in the update and Null in the create. deliveryAddress and timeslot are
// Null in both, and shipping is Optional in both. Don't copy a row from one table to the other
// without checking its mark. deliveryDate is marked DateOnly in the answer and in both requests,
// so keep the three in step.
WIRE_DEFINE_RECORD(DeprecatedDeliveryAddressResponseSchema, (Required, displayName),
    (Required, customerAddressUid), (Required, address), (Required, city), (Required, companyName),
    (Required, countryCode), (Required, email), (Required, mobile), (Required, firstname),
    (Required, lastname), (Required, postalCode))

WIRE_DEFINE_RECORD(DeliveryAddressResponseSchema, (Required, displayName),
    (Required, customerAddressUid), (Required, address), (Required, city), (Required, companyName),
    (Required, countryCode), (Required, email), (Required, mobile), (Required, firstname),
    (Required, lastname), (Required, postalCode))

WIRE_DEFINE_RECORD(DeprecatedOrderDeliveryTimeslotResponseSchema, (Required, name),
    (Required, fromTime), (Required, toTime))

WIRE_DEFINE_RECORD(
    OrderDeliveryTimeslotResponseSchema, (Required, name), (Required, fromTime), (Required, toTime))

WIRE_DEFINE_RECORD(OrderDeliveryPickupPointResponseSchema, (Required, pickupPointId),
    (Required, pickupPointType), (Required, name), (Required, address), (Required, postalCode),
    (Required, city), (Required, countryCode))

WIRE_DEFINE_RECORD(OrderDeliveryShippingResponseSchema, (Required, deliveryCustomerAddressUid),
    (Required, deliveryAddress), (Required, pickupPoint), (Required, trackingNumber),
    (Required, deliveryProviderUid), (Required, deliveryProviderMethodUid),
    (Required, deliveryProviderMethodTimeslotUid), (Required, timeslot),
    (Required, deliveryProviderProcessIndicator), (Required, freightOrderItemUid),
    (Optional, shippingId))

WIRE_DEFINE_RECORD(OrderItemDeliverResponseSchema, (Required, deliveryItemUid),
    (Required, quantityDelivered), (Optional, serialnumber), (Optional, sku),
    (Required, warehouseUid), (Required, warehouseName), (Required, tenantUserUid),
    (Required, tenantUserDisplayName))

WIRE_DEFINE_RECORD(OrderDeliveryResponseSchema, (Required, createdAt), (Required, createdBy),
    (Required, deliveryUid), (Required, lastModifiedAt), (Required, lastModifiedBy),
    (Required, signature), (Required, note), (Required, deliveryAddress), (Fallback, deliveryState),
    (Optional, deliveryDate, DateOnly), (Required, externalDeliveryReference),
    (Required, trackingNumber), (Required, deliveryProviderUid),
    (Required, deliveryProviderMethodUid), (Optional, warehouseUid), (List, items),
    (List, orderItems), (Required, freightOrderItemUid),
    (Required, deliveryProviderMethodTimeslotUid), (Optional, timeslotName), (Required, timeslot),
    (Required, shipping))

WIRE_DEFINE_PAGED_LIST(OrderDeliveryListResponse)

WIRE_DEFINE_REQUEST(DeliveryAddressRequestSchema, (Optional, address), (Optional, city),
    (Optional, companyName), (Optional, countryCode), (Optional, email), (Optional, mobile),
    (Optional, firstname), (Optional, lastname), (Optional, postalCode))

WIRE_DEFINE_REQUEST(OrderDeliveryTimeslotRequestSchema, (Optional, fromTime), (Optional, toTime))

WIRE_DEFINE_REQUEST(OrderDeliveryPickupPointRequestSchema, (Optional, pickupPointId),
    (Optional, pickupPointType), (Optional, name), (Optional, address), (Optional, postalCode),
    (Optional, city), (Optional, countryCode))

WIRE_DEFINE_REQUEST(OrderDeliveryShippingRequestSchema, (Optional, deliveryCustomerAddressUid),
    (Optional, deliveryAddress), (Optional, pickupPoint), (Optional, trackingNumber),
    (Optional, deliveryProviderUid), (Optional, deliveryProviderMethodUid),
    (Optional, deliveryProviderMethodTimeslotUid), (Optional, timeslot),
    (Optional, deliveryProviderProcessIndicator), (Optional, freightProductUid),
    (Optional, freightPrice))

WIRE_DEFINE_REQUEST(OrderDeliveryUpdateRequestSchema, (Null, signature),
    (Null, deliveryCustomerAddressUid), (Null, deliveryAddress), (Optional, deliveryState),
    (Optional, deliveryDate, DateOnly), (Optional, externalDeliveryReference), (Null, note),
    (Null, trackingNumber), (Null, warehouseUid), (Null, timeslot), (Optional, shipping))

WIRE_DEFINE_REQUEST(OrderDeliveryCreateRequestSchema, (Optional, deliveryCustomerAddressUid),
    (Null, deliveryAddress), (Null, deliveryState), (Optional, deliveryDate, DateOnly),
    (Optional, externalDeliveryReference), (Optional, note), (Optional, trackingNumber),
    (Optional, warehouseUid), (Optional, deliveryUid), (Optional, autoPrint), (Null, timeslot),
    (Optional, shipping))

WIRE_DEFINE_REQUEST(OrderItemDeliverRequestSchema, (Optional, deliveryUid),
    (Required, quantityDelivered), (Optional, serialnumber), (Optional, sku),
    (Optional, warehouseUid), (Null, deliveryItemUid))

WIRE_DEFINE_REQUEST(OrderProfraktDeliveryRequestSchema, (Required, autoPrint))

WIRE_DEFINE_REQUEST(PostRequestCombinedDeliveriesPackingList, (List, deliveryUids))

} // namespace wire
