/*
 * Defines how the order search and count requests are written and how the records around an order
 * are read. A count request embeds a whole TenantOrderSearchSchema under query, so a filter added
 * to the search table is there for counts as well. In that table Optional goes with std::optional
 * members and Null with ::wire::Any members, and the words have to stay in step with the struct.
 */
#include "wire/sales/order_list_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// Takes the list's name alone; its element type is set by WIRE_PAGED_LIST in the header. Orders
// decoded with OrderResponseSchema::fromJson go through the one set of kept order lines of the
// process, and an order that is not open empties it. Decoding a list that way can therefore cost
// the open order its kept lines, which are then decoded afresh at its next answer.
WIRE_DEFINE_PAGED_LIST(OrderListResponse)

WIRE_DEFINE_REQUEST(TenantOrderSearchSchema, (Optional, storeUids), (Optional, organizationUids),
    (Null, customerQuery), (Optional, customerUid), (Null, fromDateTime), (Optional, createdAtFrom),
    (Optional, settledAtFrom), (Null, lastModifiedAtFrom), (Optional, orderNumber),
    (Null, externalOrderNumber), (Null, externalVoucherNumber), (Null, productSku),
    (Null, toDateTime), (Optional, createdAtTo), (Optional, settledAtTo), (Null, lastModifiedAtTo),
    (Optional, tenantUserUids), (Optional, orderStates), (Optional, settleStates),
    (Optional, deliveryStates), (Optional, orderStatuses), (Optional, orderTypes),
    (Optional, orderHandlingStates), (Optional, orderHandlingUids),
    (Optional, deliverFromStoreUids), (Optional, query), (Optional, productUids),
    (Null, tenantPaymentMethodUids), (Optional, reservationTypes), (Optional, isCustomerOrder),
    (Optional, hasReservedLines), (Null, amountRange), (Null, orderDateFrom), (Null, orderDateTo))

WIRE_DEFINE_REQUEST(OrderCountRequestSchema, (Required, queryKey), (Required, query))

WIRE_DEFINE_REQUEST(OrderCountRequestListSchema, (List, queries))

WIRE_DEFINE_RECORD(OrderCountResponseSchema, (Required, queryKey), (Required, count))

WIRE_DEFINE_RECORD(OrderCountResponseListSchema, (List, results))

WIRE_DEFINE_RECORD(
    OrderItemStatusSchema, (Fallback, severity), (Required, message), (Required, orderItemUid))

WIRE_DEFINE_RECORD(OrderDeliveryStatusSchema, (Fallback, severity), (Required, message),
    (Required, orderDeliveryUid))

WIRE_DEFINE_RECORD(OrderStatusResponseSchema, (List, orderItems), (List, deliveries))

WIRE_DEFINE_RECORD(OrderAdditionalNoteResponseSchema, (Required, orderAdditionalNoteUid),
    (Required, note), (Required, tenantUserUid), (Required, tenantUserDisplayName),
    (List, notifications), (Required, createdBy), (Required, createdAt), (Required, lastModifiedBy),
    (Required, lastModifiedAt))

WIRE_DEFINE_PAGED_LIST(OrderAdditionalNoteListResponse)

WIRE_DEFINE_RECORD(OrderConsentResponseSchema, (Required, orderItemUid), (Required, sku),
    (Fallback, type), (Fallback, status))

WIRE_DEFINE_ITEMS_LIST(OrderConsentListResponse)

WIRE_DEFINE_RECORD(OrderItemAddonResponseSchema, (Required, productUid),
    (Fallback, productLinkType), (Required, sku), (Required, name), (Required, price),
    (Fallback, productType), (Fallback, serialNoRequired), (Fallback, allowSale),
    (Required, allowSaleDate), (Required, coverImage))

WIRE_DEFINE_ITEMS_LIST(OrderItemAddonListResponse)

} // namespace wire
