/*
 * Defines how the bodies that change an order are written, one table for each struct in the
 * header. Required goes with a plain member, Optional with std::optional, Null with ::wire::Any
 * and List with QList. The tables for creating and updating a line share many keys but not the
 * words before them: itemDiscountAmount is Optional on creation and Null on update, while note is
 * the other way round. Check the struct before copying an entry from one table to the other.
 */
#include "wire/sales/order_request_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// Each part may be left unset, so a half-filled address is a valid value of this type. The address
// that comes back, OrderAddressResponseSchema, differs: there all but vatNumber is Required, and a
// displayName is added. This one table serves both customerAddress and invoiceAddress of
// OrderCreateRequestSchema, so a key added or renamed here changes both.
WIRE_DEFINE_REQUEST(OrderAddressSchema, (Optional, vatNumber), (Optional, address),
    (Optional, city), (Optional, companyName), (Optional, countryCode), (Optional, email),
    (Optional, mobile), (Optional, firstname), (Optional, lastname), (Optional, postalCode))

WIRE_DEFINE_REQUEST(OrderCreateRequestSchema, (Null, orderUid), (Null, systemOrigin),
    (Null, compensationReasonUid), (Optional, customerAddress), (Optional, customerUid),
    (Optional, customerContactUid), (Optional, deviceIdentifier), (Null, externalOrderNumber),
    (Null, externalVoucherNumber), (Null, invoiceCustomerAddressUid), (Optional, invoiceAddress),
    (Optional, note), (Optional, internalNote), (Optional, type), (Optional, validUntil),
    (Optional, vatFree), (Null, vatPrint))

WIRE_DEFINE_REQUEST(OrderItemLinkSchema, (Required, linkType), (Optional, orderItemUid))

WIRE_DEFINE_REQUEST(OrderProductLinePropertySchema, (Optional, key), (Optional, value))

WIRE_DEFINE_REQUEST(OrderItemCreateSchema, (Optional, discountReasonCode), (Null, externalId),
    (Optional, itemDiscountAmount), (Optional, itemDiscountPercentage), (Optional, itemPrice),
    (Null, note), (Optional, orderItemLink), (Optional, productUid), (Optional, properties),
    (Required, quantityOrdered), (Null, reserveStock), (Optional, deliveryUid),
    (Optional, returnReasonCode), (Optional, serialnumber), (Null, sku), (Optional, warehouseUid),
    (Null, purchaseOrderItemUid), (Null, orderItemUid), (Optional, reservationType),
    (Null, sortOrder), (Null, itemCostPrice), (Null, productName))

WIRE_DEFINE_REQUEST(OrderItemUpdateSchema, (Null, discountReasonCode), (Null, externalId),
    (Null, itemDiscountAmount), (Null, itemDiscountPercentage), (Optional, itemPrice),
    (Optional, note), (Null, properties), (Optional, quantityOrdered), (Optional, deliveryUid),
    (Null, returnReasonCode), (Optional, serialnumber), (Optional, warehouseUid),
    (Optional, reservationType), (Optional, purchaseOrderItemUid), (Optional, sortOrder),
    (Optional, itemCostPrice), (Optional, productName))

WIRE_DEFINE_REQUEST(
    OrderItemUpdateReservationSchema, (Optional, orderUid), (Optional, orderItemUid))

WIRE_DEFINE_REQUEST(
    OrderItemsReservationUpdateSchema, (Optional, uid), (Required, reservationType), (List, orders))

WIRE_DEFINE_REQUEST(OrderDiscountCreateRequest, (Optional, discountCode), (Optional, type),
    (Optional, amount), (Required, origin), (Null, name), (Null, productSkus), (Null, validTo),
    (Null, maxUsage), (Optional, orderItemUid), (Optional, discountReasonCode),
    (Optional, discountReference), (Null, orderDiscountUid), (Null, campaignUid))

WIRE_DEFINE_REQUEST(OrderDiscountUpdateRequest, (Null, discountCode), (Required, type),
    (Optional, amount), (Required, origin), (Null, name), (Null, productSkus), (Null, validTo),
    (Null, maxUsage), (Optional, orderItemUid), (Optional, discountReasonCode),
    (Optional, discountReference))

WIRE_DEFINE_REQUEST(
    OrderHandlingCreateRequestSchema, (Optional, handlingUid), (Null, orderHandlingUid))

WIRE_DEFINE_REQUEST(OrderHandlingUpdateRequestSchema, (Required, state), (Null, comment))

WIRE_DEFINE_REQUEST(OrderConsentRequestSchema, (Required, type))

WIRE_DEFINE_REQUEST(OrderStatusChangeSchema, (Required, status))

WIRE_DEFINE_REQUEST(OrderPDFSchema, (Required, type))

WIRE_DEFINE_REQUEST(OrderPrintSchema, (Required, type), (Optional, printerUid),
    (Optional, orderItemUids), (Optional, exchangenoteValidUntil, DateOnly))

WIRE_DEFINE_REQUEST(OrderEmailSchema, (Required, type), (Optional, email), (Null, orderItemUids))

} // namespace wire
