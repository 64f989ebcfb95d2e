#pragma once
// The history of stock movements: one entry per change of a product's stock
// in a warehouse, with the document that caused it, and the two searches.
// In the cost and quantity keys, Origin is the value before the movement,
// Delta the change and New the value after it.

#include "wire/catalogue/stock_schemas.h"

namespace wire {

// Member names are lower case; the wire texts are spelled like the keys of
// StockLogReferenceSchema.
enum class StockLogReferenceSchemaResponseType {
    swaggerGeneratedUnknown,
    salesorder,
    rmaorder,
    stocktaking,
    internalpurchaseorder,
    serviceorder,
    receivement,
    noreference
};
WIRE_ENUM(StockLogReferenceSchemaResponseType, stockLogReferenceSchemaResponseType,
    WIRE_MEMBER(salesorder, "salesOrder"), WIRE_MEMBER(rmaorder, "rmaOrder"),
    WIRE_MEMBER(stocktaking, "stocktaking"),
    WIRE_MEMBER(internalpurchaseorder, "internalPurchaseOrder"),
    WIRE_MEMBER(serviceorder, "serviceOrder"), WIRE_MEMBER(receivement, "receivement"),
    WIRE_MEMBER(noreference, "noReference"))

// "storeUid" comes third here and second in the other references.
struct StockLogSalesOrderReferenceSchema {
    QString orderNumber;
    QString orderUid;
    QString storeUid;
    QString orderItemUid;

    WIRE_RECORD(StockLogSalesOrderReferenceSchema)
};

struct StockLogRmaOrderReferenceSchema {
    QString rmaNumber;
    QString storeUid;
    QString rmaOrderUid;
    QString rmaOrderItemUid;

    WIRE_RECORD(StockLogRmaOrderReferenceSchema)
};

struct StockLogStocktakingReferenceSchema {
    QString name;
    QString storeUid;
    QString stocktakingUid;
    QString stocktakingItemUid;

    WIRE_RECORD(StockLogStocktakingReferenceSchema)
};

struct StockLogInternalPurchaseOrderReferenceSchema {
    QString internalPurchaseNumber;
    QString storeUid;
    QString internalPurchaseOrderUid;
    QString internalPurchaseOrderItemUid;

    WIRE_RECORD(StockLogInternalPurchaseOrderReferenceSchema)
};

struct StockLogServiceOrderReferenceSchema {
    QString serviceOrderNumber;
    QString storeUid;
    QString serviceOrderUid;
    QString serviceOrderItemUid;

    WIRE_RECORD(StockLogServiceOrderReferenceSchema)
};

struct StockLogReceivementReferenceSchema {
    QString purchaseNumber;
    QString storeUid;
    QString purchaseOrderUid;
    QString purchaseOrderItemUid;
    QString receivementUid;
    QString receivementItemUid;

    WIRE_RECORD(StockLogReceivementReferenceSchema)
};

// The document behind an entry: "responseType" says which of the six
// references applies; reading does not check that it is the one present.
struct StockLogReferenceSchema {
    std::optional<StockLogSalesOrderReferenceSchema> salesOrder;
    std::optional<StockLogRmaOrderReferenceSchema> rmaOrder;
    std::optional<StockLogStocktakingReferenceSchema> stocktaking;
    std::optional<StockLogInternalPurchaseOrderReferenceSchema> internalPurchaseOrder;
    std::optional<StockLogServiceOrderReferenceSchema> serviceOrder;
    std::optional<StockLogReceivementReferenceSchema> receivement;
    StockLogReferenceSchemaResponseType responseType
        = StockLogReferenceSchemaResponseType::swaggerGeneratedUnknown;

    WIRE_RECORD(StockLogReferenceSchema)
};

// The 16 keys of one log entry, which the store-wide log repeats after
// naming the place and the product.
struct StockLogFieldGroup {
    qint64 costDelta = 0;
    qint64 costNew = 0;
    qint64 costOrigin = 0;
    qint64 costTransaction = 0;
    DateTime createdAt;
    qint64 quantityDelta = 0;
    qint64 quantityNew = 0;
    qint64 quantityNotAvailable = 0;
    qint64 quantityOrigin = 0;
    qint64 reference = 0;
    StockLogReferenceSchema referenceDetails;
    QString serialnumber;
    QString tenantUserUid;
    QString tenantUserName;
    TransactionTypeENUM transactionType = TransactionTypeENUM::swaggerGeneratedUnknown;
    qint64 saleCostPrice = 0;

    WIRE_FIELD_GROUP(StockLogFieldGroup)
};

// An entry of the log of one product in one warehouse.
struct StockLogResponseSchema : StockLogFieldGroup {
    WIRE_RECORD(StockLogResponseSchema)
};

// An entry of the store-wide log. The product key is spelled "productUId".
struct WarehouseStockLogResponseSchema : StockLogFieldGroup {
    QString storeUid;
    QString storeName;
    QString warehouseUid;
    QString warehouseName;
    QString productUId;
    QString productSku;
    QString productName;

    WIRE_RECORD(WarehouseStockLogResponseSchema)
};

WIRE_PAGED_LIST(StockLogListResponse, StockLogResponseSchema)
WIRE_PAGED_LIST(WarehouseStockLogListResponse, WarehouseStockLogResponseSchema)

// Built from the two dates alone.
struct StockLogSearchRequestSchema {
    DateTime fromDateTime;
    std::optional<QString> serialnumber;
    std::optional<QString> tenantUserUid;
    DateTime toDateTime;

    WIRE_REQUEST(StockLogSearchRequestSchema)
};

struct WarehouseStockLogRequestSchema {
    DateTime fromDateTime;
    DateTime toDateTime;
    QList<QString> warehouseUids;
    QList<TransactionTypeENUM> transactionTypes;

    WIRE_REQUEST(WarehouseStockLogRequestSchema)
};

} // namespace wire
