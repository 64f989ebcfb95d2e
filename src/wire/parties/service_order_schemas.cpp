#include "wire/parties/service_order_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(ServiceOrderItemResponseSchema,
    field<Required>(u"serviceOrderItemUid", &Self::serviceOrderItemUid),
    field<Required>(u"serviceOrderUid", &Self::serviceOrderUid),
    field<Required>(u"warehouseUid", &Self::warehouseUid),
    field<Required>(u"tenantUserUid", &Self::tenantUserUid),
    field<Required>(u"productUid", &Self::productUid),
    field<Required>(u"salesOrderUid", &Self::salesOrderUid),
    field<Required>(u"quantity", &Self::quantity), field<Required>(u"name", &Self::name),
    field<Required>(u"sku", &Self::sku), field<Required>(u"price", &Self::price),
    field<Required>(u"costPrice", &Self::costPrice),
    field<Required>(u"originalPrice", &Self::originalPrice),
    field<Required>(u"totalPrice", &Self::totalPrice),
    field<Required>(u"totalCostPrice", &Self::totalCostPrice),
    field<Required>(u"serialNumber", &Self::serialNumber), field<Required>(u"note", &Self::note),
    field<Required>(u"tenantUserDisplayName", &Self::tenantUserDisplayName),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy))

WIRE_DEFINE_RECORD(ServiceOrderTotalsSchema, field<Required>(u"grandTotal", &Self::grandTotal),
    field<Required>(u"partsTotal", &Self::partsTotal),
    field<Required>(u"workTotal", &Self::workTotal))

WIRE_DEFINE_RECORD(ServiceOrderAssetResponse, field<Required>(u"assetUid", &Self::assetUid),
    field<Required>(u"name", &Self::name), field<Required>(u"description", &Self::description),
    field<Required>(u"isPublic", &Self::isPublic), field<Required>(u"publicUrl", &Self::publicUrl),
    field<Required>(u"mimeType", &Self::mimeType))

WIRE_DEFINE_RECORD(ServiceOrderResponseSchema,
    field<Required>(u"serviceOrderUid", &Self::serviceOrderUid),
    field<Required>(u"tenantUid", &Self::tenantUid), field<Required>(u"storeUid", &Self::storeUid),
    field<Required>(u"orderProductLineUid", &Self::orderProductLineUid),
    field<Required>(u"orderUid", &Self::orderUid),
    field<Required>(u"customerUid", &Self::customerUid),
    field<Required>(u"createdFromStoreUid", &Self::createdFromStoreUid),
    field<Required>(u"assignedUserUid", &Self::assignedUserUid),
    field<Required>(u"assignedUserDisplayName", &Self::assignedUserDisplayName),
    field<Required>(u"serviceTypeUid", &Self::serviceTypeUid),
    field<Required>(u"serviceTypeName", &Self::serviceTypeName),
    field<Required>(u"serviceStatusUid", &Self::serviceStatusUid),
    field<Required>(u"serviceStatusName", &Self::serviceStatusName),
    field<Fallback>(u"serviceState", &Self::serviceState), field<Required>(u"title", &Self::title),
    field<Required>(u"serviceNumber", &Self::serviceNumber),
    field<Required>(u"externalServiceNumber", &Self::externalServiceNumber),
    field<Required>(u"description", &Self::description),
    field<Required>(u"locationLabel", &Self::locationLabel),
    field<Fallback>(u"priority", &Self::priority),
    field<Required>(u"requiresPriceEstimate", &Self::requiresPriceEstimate),
    field<Required>(u"estimatedPrice", &Self::estimatedPrice),
    field<Required>(u"maxPrice", &Self::maxPrice),
    field<Required>(u"readyAtEstimate", &Self::readyAtEstimate),
    field<Required>(u"readyAtNeeded", &Self::readyAtNeeded),
    field<Required>(u"publicPageHash", &Self::publicPageHash),
    field<Required>(u"warranty", &Self::warranty), field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"totals", &Self::totals), field<List>(u"items", &Self::items),
    field<List>(u"assets", &Self::assets),
    field<Required>(u"rmaOrderItemUid", &Self::rmaOrderItemUid),
    field<Required>(u"rmaOrderUid", &Self::rmaOrderUid))

WIRE_DEFINE_PAGED_LIST(ServiceOrderListResponse)

WIRE_DEFINE_REQUEST(ServiceOrderCreateRequestSchema,
    field<Optional>(u"serviceOrderUid", &Self::serviceOrderUid),
    field<Optional>(u"customerUid", &Self::customerUid),
    field<Optional>(u"serviceTypeUid", &Self::serviceTypeUid),
    field<Optional>(u"orderProductLineUid", &Self::orderProductLineUid),
    field<Optional>(u"title", &Self::title), field<Optional>(u"description", &Self::description),
    field<Optional>(u"locationLabel", &Self::locationLabel),
    field<Fallback>(u"priority", &Self::priority),
    field<Optional>(u"requiresPriceEstimate", &Self::requiresPriceEstimate),
    field<Optional>(u"estimatedPrice", &Self::estimatedPrice),
    field<Optional>(u"maxPrice", &Self::maxPrice),
    field<Optional>(u"readyAtEstimate", &Self::readyAtEstimate),
    field<Optional>(u"readyAtNeeded", &Self::readyAtNeeded),
    field<Optional>(u"assignedUserUid", &Self::assignedUserUid),
    field<Optional>(u"warranty", &Self::warranty),
    field<Optional>(u"rmaOrderItemUid", &Self::rmaOrderItemUid))

WIRE_DEFINE_REQUEST(ServiceOrderItemCreateRequestSchema,
    field<Optional>(u"productUid", &Self::productUid),
    field<Optional>(u"serviceOrderItemUid", &Self::serviceOrderItemUid),
    field<Optional>(u"warehouseUid", &Self::warehouseUid), field<Required>(u"price", &Self::price),
    field<Required>(u"quantity", &Self::quantity),
    field<Optional>(u"serialNumber", &Self::serialNumber), field<Optional>(u"note", &Self::note))

WIRE_DEFINE_REQUEST(ServiceOrderItemUpdateRequestSchema, field<Optional>(u"price", &Self::price),
    field<Required>(u"quantity", &Self::quantity),
    field<Optional>(u"serialNumber", &Self::serialNumber), field<Optional>(u"note", &Self::note))

WIRE_DEFINE_REQUEST(ServiceOrderSalesOrderRequest,
    field<Optional>(u"sellerStoreUid", &Self::sellerStoreUid),
    field<Optional>(u"salesOrderUid", &Self::salesOrderUid))

WIRE_DEFINE_REQUEST(ServiceOrderSearchRequestSchema,
    field<Optional>(u"customerName", &Self::customerName),
    field<Optional>(u"customerMobile", &Self::customerMobile),
    field<Optional>(u"customerEmail", &Self::customerEmail),
    field<Optional>(u"title", &Self::title),
    field<Optional>(u"serviceNumber", &Self::serviceNumber),
    field<Optional>(u"query", &Self::query),
    field<Optional, DateOnly>(u"fromCreatedDate", &Self::fromCreatedDate),
    field<Optional, DateOnly>(u"toCreatedDate", &Self::toCreatedDate),
    field<Optional>(u"assignedUserUids", &Self::assignedUserUids),
    field<Optional>(u"createdFromStoreUids", &Self::createdFromStoreUids),
    field<Optional>(u"priorities", &Self::priorities),
    field<Optional>(u"serviceStates", &Self::serviceStates),
    field<Optional>(u"serviceTypeUids", &Self::serviceTypeUids))

} // namespace wire
