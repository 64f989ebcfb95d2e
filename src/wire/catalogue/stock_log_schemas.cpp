#include "wire/catalogue/stock_log_schemas.h"

#include "wire/catalogue/field_group.h"

namespace wire {

WIRE_DEFINE_RECORD(StockLogSalesOrderReferenceSchema,
    field<Required>(u"orderNumber", &Self::orderNumber),
    field<Required>(u"orderUid", &Self::orderUid), field<Required>(u"storeUid", &Self::storeUid),
    field<Required>(u"orderItemUid", &Self::orderItemUid))

WIRE_DEFINE_RECORD(StockLogRmaOrderReferenceSchema, field<Required>(u"rmaNumber", &Self::rmaNumber),
    field<Required>(u"storeUid", &Self::storeUid),
    field<Required>(u"rmaOrderUid", &Self::rmaOrderUid),
    field<Required>(u"rmaOrderItemUid", &Self::rmaOrderItemUid))

WIRE_DEFINE_RECORD(StockLogStocktakingReferenceSchema, field<Required>(u"name", &Self::name),
    field<Required>(u"storeUid", &Self::storeUid),
    field<Required>(u"stocktakingUid", &Self::stocktakingUid),
    field<Required>(u"stocktakingItemUid", &Self::stocktakingItemUid))

WIRE_DEFINE_RECORD(StockLogInternalPurchaseOrderReferenceSchema,
    field<Required>(u"internalPurchaseNumber", &Self::internalPurchaseNumber),
    field<Required>(u"storeUid", &Self::storeUid),
    field<Required>(u"internalPurchaseOrderUid", &Self::internalPurchaseOrderUid),
    field<Required>(u"internalPurchaseOrderItemUid", &Self::internalPurchaseOrderItemUid))

WIRE_DEFINE_RECORD(StockLogServiceOrderReferenceSchema,
    field<Required>(u"serviceOrderNumber", &Self::serviceOrderNumber),
    field<Required>(u"storeUid", &Self::storeUid),
    field<Required>(u"serviceOrderUid", &Self::serviceOrderUid),
    field<Required>(u"serviceOrderItemUid", &Self::serviceOrderItemUid))

WIRE_DEFINE_RECORD(StockLogReceivementReferenceSchema,
    field<Required>(u"purchaseNumber", &Self::purchaseNumber),
    field<Required>(u"storeUid", &Self::storeUid),
    field<Required>(u"purchaseOrderUid", &Self::purchaseOrderUid),
    field<Required>(u"purchaseOrderItemUid", &Self::purchaseOrderItemUid),
    field<Required>(u"receivementUid", &Self::receivementUid),
    field<Required>(u"receivementItemUid", &Self::receivementItemUid))

WIRE_DEFINE_RECORD(StockLogReferenceSchema, field<Optional>(u"salesOrder", &Self::salesOrder),
    field<Optional>(u"rmaOrder", &Self::rmaOrder),
    field<Optional>(u"stocktaking", &Self::stocktaking),
    field<Optional>(u"internalPurchaseOrder", &Self::internalPurchaseOrder),
    field<Optional>(u"serviceOrder", &Self::serviceOrder),
    field<Optional>(u"receivement", &Self::receivement),
    field<Fallback>(u"responseType", &Self::responseType))

namespace {
const auto &stockLogFieldGroupTable()
{
    WIRE_FIELD_GROUP_TABLE(StockLogFieldGroup, field<Required>(u"costDelta", &Self::costDelta),
        field<Required>(u"costNew", &Self::costNew),
        field<Required>(u"costOrigin", &Self::costOrigin),
        field<Required>(u"costTransaction", &Self::costTransaction),
        field<Required>(u"createdAt", &Self::createdAt),
        field<Required>(u"quantityDelta", &Self::quantityDelta),
        field<Required>(u"quantityNew", &Self::quantityNew),
        field<Required>(u"quantityNotAvailable", &Self::quantityNotAvailable),
        field<Required>(u"quantityOrigin", &Self::quantityOrigin),
        field<Required>(u"reference", &Self::reference),
        field<Required>(u"referenceDetails", &Self::referenceDetails),
        field<Required>(u"serialnumber", &Self::serialnumber),
        field<Required>(u"tenantUserUid", &Self::tenantUserUid),
        field<Required>(u"tenantUserName", &Self::tenantUserName),
        field<Fallback>(u"transactionType", &Self::transactionType),
        field<Required>(u"saleCostPrice", &Self::saleCostPrice))
}
} // namespace

WIRE_DEFINE_RECORD_WITH_GROUP(StockLogResponseSchema, stockLogFieldGroupTable())

WIRE_DEFINE_RECORD_WITH_GROUP(WarehouseStockLogResponseSchema, stockLogFieldGroupTable(),
    field<Required>(u"storeUid", &Self::storeUid), field<Required>(u"storeName", &Self::storeName),
    field<Required>(u"warehouseUid", &Self::warehouseUid),
    field<Required>(u"warehouseName", &Self::warehouseName),
    field<Required>(u"productUId", &Self::productUId),
    field<Required>(u"productSku", &Self::productSku),
    field<Required>(u"productName", &Self::productName))

WIRE_DEFINE_PAGED_LIST(StockLogListResponse)
WIRE_DEFINE_PAGED_LIST(WarehouseStockLogListResponse)

WIRE_DEFINE_REQUEST(StockLogSearchRequestSchema,
    field<Required>(u"fromDateTime", &Self::fromDateTime),
    field<Optional>(u"serialnumber", &Self::serialnumber),
    field<Optional>(u"tenantUserUid", &Self::tenantUserUid),
    field<Required>(u"toDateTime", &Self::toDateTime))

WIRE_DEFINE_REQUEST(WarehouseStockLogRequestSchema,
    field<Required>(u"fromDateTime", &Self::fromDateTime),
    field<Required>(u"toDateTime", &Self::toDateTime),
    field<List>(u"warehouseUids", &Self::warehouseUids),
    field<List>(u"transactionTypes", &Self::transactionTypes))

} // namespace wire
