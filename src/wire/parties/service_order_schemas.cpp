/*
 * Defines the fields of service orders, their lines, totals and assets, and of the bodies that
 * create, change and search them. The order answer nests the other three: totals as a single
 * required record, items and assets as lists. It tags almost everything Required, while the create
 * body leaves its members Optional apart from priority, which is Fallback on both sides. In the
 * search body every criterion is Optional, and the two created-date bounds are also DateOnly, the
 * form that sends a calendar date without a time.
 */
#include "wire/parties/service_order_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// Unit prices and line totals arrive as separate required fields, and nothing here multiplies
// price by quantity. The item bodies carry only price, so costPrice, originalPrice and both totals
// are known from the answer alone. Creating a line requires price and quantity; updating one
// requires just the quantity and leaves price Optional, so the two bodies are not interchangeable.
WIRE_DEFINE_RECORD(ServiceOrderItemResponseSchema, (Required, serviceOrderItemUid),
    (Required, serviceOrderUid), (Required, warehouseUid), (Required, tenantUserUid),
    (Required, productUid), (Required, salesOrderUid), (Required, quantity), (Required, name),
    (Required, sku), (Required, price), (Required, costPrice), (Required, originalPrice),
    (Required, totalPrice), (Required, totalCostPrice), (Required, serialNumber), (Required, note),
    (Required, tenantUserDisplayName), (Required, createdAt), (Required, createdBy),
    (Required, lastModifiedAt), (Required, lastModifiedBy))

WIRE_DEFINE_RECORD(
    ServiceOrderTotalsSchema, (Required, grandTotal), (Required, partsTotal), (Required, workTotal))

WIRE_DEFINE_RECORD(ServiceOrderAssetResponse, (Required, assetUid), (Required, name),
    (Required, description), (Required, isPublic), (Required, publicUrl), (Required, mimeType))

WIRE_DEFINE_RECORD(ServiceOrderResponseSchema, (Required, serviceOrderUid), (Required, tenantUid),
    (Required, storeUid), (Required, orderProductLineUid), (Required, orderUid),
    (Required, customerUid), (Required, createdFromStoreUid), (Required, assignedUserUid),
    (Required, assignedUserDisplayName), (Required, serviceTypeUid), (Required, serviceTypeName),
    (Required, serviceStatusUid), (Required, serviceStatusName), (Fallback, serviceState),
    (Required, title), (Required, serviceNumber), (Required, externalServiceNumber),
    (Required, description), (Required, locationLabel), (Fallback, priority),
    (Required, requiresPriceEstimate), (Required, estimatedPrice), (Required, maxPrice),
    (Required, readyAtEstimate), (Required, readyAtNeeded), (Required, publicPageHash),
    (Required, warranty), (Required, createdAt), (Required, createdBy), (Required, lastModifiedAt),
    (Required, lastModifiedBy), (Required, totals), (List, items), (List, assets),
    (Required, rmaOrderItemUid), (Required, rmaOrderUid))

WIRE_DEFINE_PAGED_LIST(ServiceOrderListResponse)

WIRE_DEFINE_REQUEST(ServiceOrderCreateRequestSchema, (Optional, serviceOrderUid),
    (Optional, customerUid), (Optional, serviceTypeUid), (Optional, orderProductLineUid),
    (Optional, title), (Optional, description), (Optional, locationLabel), (Fallback, priority),
    (Optional, requiresPriceEstimate), (Optional, estimatedPrice), (Optional, maxPrice),
    (Optional, readyAtEstimate), (Optional, readyAtNeeded), (Optional, assignedUserUid),
    (Optional, warranty), (Optional, rmaOrderItemUid))

WIRE_DEFINE_REQUEST(ServiceOrderItemCreateRequestSchema, (Optional, productUid),
    (Optional, serviceOrderItemUid), (Optional, warehouseUid), (Required, price),
    (Required, quantity), (Optional, serialNumber), (Optional, note))

WIRE_DEFINE_REQUEST(ServiceOrderItemUpdateRequestSchema, (Optional, price), (Required, quantity),
    (Optional, serialNumber), (Optional, note))

WIRE_DEFINE_REQUEST(
    ServiceOrderSalesOrderRequest, (Optional, sellerStoreUid), (Optional, salesOrderUid))

WIRE_DEFINE_REQUEST(ServiceOrderSearchRequestSchema, (Optional, customerName),
    (Optional, customerMobile), (Optional, customerEmail), (Optional, title),
    (Optional, serviceNumber), (Optional, query), (Optional, fromCreatedDate, DateOnly),
    (Optional, toCreatedDate, DateOnly), (Optional, assignedUserUids),
    (Optional, createdFromStoreUids), (Optional, priorities), (Optional, serviceStates),
    (Optional, serviceTypeUids))

} // namespace wire
