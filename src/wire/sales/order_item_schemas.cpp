/*
 * Defines the JSON field tables of the order line records, one table for each struct, with entries
 * that name a key and how it is read. The tables nest: a line's table reads its actions, links,
 * properties and reservation details through the tables of those records. The order's decoder
 * calls OrderItemResponseSchema::fromJson for a line whose JSON or text it has not kept from an
 * earlier answer, and copies the kept line otherwise. What a line decodes to must therefore depend
 * on its JSON alone; a value taken from a clock or a setting would go stale in the kept copy.
 */
#include "wire/sales/order_item_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// The first word of an entry goes with the member's type in the struct: Optional with
// std::optional, List with QList, and Fallback with an enum that starts as
// swaggerGeneratedUnknown. Change the word and the type together. A struct member with no entry in
// its table is not read and keeps its default.
WIRE_DEFINE_RECORD(OrderItemActionResponseSchema, (Required, comment), (Required, createdAt),
    (Required, createdBy), (Required, handlingActionUid), (Required, handlingActionName),
    (Required, handlingDescription), (Required, handlingUid), (Required, handlingName),
    (Required, lastModifiedAt), (Required, lastModifiedBy), (Required, orderHandlingActionUid))

WIRE_DEFINE_RECORD(OrderLinkTypeSchema, (Required, orderUid), (Required, orderItemUid),
    (Required, orderNumber), (Required, storeUid), (Fallback, type))

WIRE_DEFINE_RECORD(
    OrderProductLinePropertyResponseSchema, (Required, uid), (Required, key), (Required, value))

WIRE_DEFINE_RECORD(SalesReservationWarehouseSchema, (Required, warehouseName))

WIRE_DEFINE_RECORD(SalesReservationPurchaseOrderSchema, (Required, purchaseOrderUid),
    (Required, purchaseOrderItemUid), (Optional, expectedDeliveryDate),
    (Required, purchaseOrderNumber), (Required, quantityOrdered), (Optional, externalId))

WIRE_DEFINE_RECORD(SalesReservationReceivementSchema, (Required, receivementUid),
    (Required, receivementItemUid), (Required, expectedArrival), (Optional, expectedDispatch),
    (Required, quantity), (Required, supplierOrderReference), (Optional, receivedAt))

WIRE_DEFINE_RECORD(SalesReservationDetailsSchema, (Optional, warehouse), (Optional, purchaseOrder),
    (Optional, receivement))

WIRE_DEFINE_RECORD(OrderItemResponseSchema, (List, actions), (List, allowedActions),
    (Required, createdAt), (Required, discountReasonCode), (Required, externalId),
    (Required, itemCost), (Required, itemDiscountAmount), (Required, itemDiscountPercentage),
    (Required, itemGrossProfitAmount), (Required, itemGrossProfitPercentage), (Required, itemPrice),
    (Required, itemVatAmount), (Required, lastModifiedAt), (Required, ledgerNumber),
    (Required, name), (Required, note), (Required, orderItemUid), (List, orderLinks),
    (Required, originalItemPrice), (Required, productUid), (Fallback, productType),
    (List, properties), (Required, quantityCredited), (Required, quantityDelivered),
    (Required, quantityOrdered), (Required, quantityReserved), (Required, returnReasonCode),
    (Required, serialnumber), (Required, sku), (Required, sortOrder),
    (Required, tenantUserDisplayName), (Required, tenantUserUid), (Required, totalCost),
    (Required, totalDiscountAmount), (Required, totalGrossProfitAmount), (Required, totalPrice),
    (Required, totalVatAmount), (Required, vatCodeUid), (Required, warehouseUid),
    (Required, warehouseName), (Required, internalInfo), (List, productProperties),
    (Required, coverImage), (Required, deliveryUid), (Required, compensationReasonCode),
    (Required, orderReceiptUid), (Fallback, allowDelivery), (Optional, allowDeliveryFromDate),
    (Fallback, reservationType), (Required, reservationDetails), (List, gtins))

WIRE_DEFINE_RECORD(OrderItemReservationSchema, (Required, orderUid), (Required, orderItemUid),
    (Required, orderNumber), (Required, quantity), (Fallback, reservationType))

} // namespace wire
