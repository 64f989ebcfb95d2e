#pragma once
// Price lists and their prices, with the requests that create, rename,
// search and change them (one price at a time or in batches).

#include "wire/catalogue/product_schemas.h"

namespace wire {

struct PricelistResponseSchema {
    DateTime createdAt;
    QString externalId;
    DateTime lastModifiedAt;
    QString name;
    QString pricelistUid;

    WIRE_RECORD(PricelistResponseSchema)
};

struct PriceBrandResponseSchema {
    QString brandUid;
    QString name;

    WIRE_RECORD(PriceBrandResponseSchema)
};

struct PriceProductGroupResponseSchema {
    QString productGroupUid;
    QString name;
    QList<ProductGroupPathSchema> path;

    WIRE_RECORD(PriceProductGroupResponseSchema)
};

// "toDate" is read as optional: the client itself creates prices without an
// end date, and one such price must not reject the whole page.
struct PriceResponseSchema {
    DateTime createdAt;
    DateTime lastModifiedAt;
    DateTime fromDate;
    std::optional<DateTime> toDate;
    qint64 price = 0;
    QString priceUid;
    QString pricelistUid;
    QString productExternalId;
    QString productUid;
    QString productName;
    std::optional<qint64> productRecommendedDizevaPrice;
    QString productSku;
    PriceBrandResponseSchema brand;
    PriceProductGroupResponseSchema productGroup;

    WIRE_RECORD(PriceResponseSchema)
};

WIRE_PAGED_LIST(PricelistListResponse, PricelistResponseSchema)
WIRE_PAGED_LIST(PriceListResponse, PriceResponseSchema)

// The client never sets "pricelistUid".
struct PricelistCreateRequestSchema {
    std::optional<QString> pricelistUid;
    std::optional<QString> externalId;
    std::optional<QString> name;

    WIRE_REQUEST(PricelistCreateRequestSchema)
};

// Renames a price list; "externalId" is never set.
struct PricelistUpdateRequestSchema {
    std::optional<QString> externalId;
    std::optional<QString> name;

    WIRE_REQUEST(PricelistUpdateRequestSchema)
};

struct PriceSearchRequest {
    std::optional<QString> query;
    Any brandUids;
    Any productGroupUids;

    WIRE_REQUEST(PriceSearchRequest)
};

// A new price from "fromDate" (in UTC) on, with no end date.
struct PriceCreateSchema {
    DateTime fromDate;
    std::optional<DateTime> toDate;
    qint64 price = 0;
    std::optional<QString> productUid;
    std::optional<QString> priceUid;

    WIRE_REQUEST(PriceCreateSchema)
};

struct PriceUpdateBatchSchema {
    DateTime fromDate;
    std::optional<DateTime> toDate;
    qint64 price = 0;
    QString priceUid;

    WIRE_REQUEST(PriceUpdateBatchSchema)
};

struct PriceDeleteBatchSchema {
    std::optional<QString> priceUid;

    WIRE_REQUEST(PriceDeleteBatchSchema)
};

// One batch holds either "update" or "delete"; "create" and "upsert" are
// never sent.
struct PriceBatchRequestSchema {
    Any create;
    std::optional<QList<PriceDeleteBatchSchema>> delete_;
    std::optional<QList<PriceUpdateBatchSchema>> update;
    Any upsert;

    WIRE_REQUEST(PriceBatchRequestSchema)
};

struct PriceBatchErrorPriceSchema {
    QString errorCode;
    QString message;
    QString priceUid;

    WIRE_RECORD(PriceBatchErrorPriceSchema)
};

struct PriceBatchResponseItemPriceSchema {
    QList<PriceBatchErrorPriceSchema> errors;
    qint64 success = 0;

    WIRE_RECORD(PriceBatchResponseItemPriceSchema)
};

struct BatchErrorProductSchema {
    QString errorCode;
    QString message;
    QString productUid;

    WIRE_RECORD(BatchErrorProductSchema)
};

struct BatchResponseItemProductSchema {
    QList<BatchErrorProductSchema> errors;
    qint64 success = 0;

    WIRE_RECORD(BatchResponseItemProductSchema)
};

// The outcome per kind of change; the batch as a whole has no status.
struct PriceBatchResponseSchema {
    BatchResponseItemProductSchema create;
    PriceBatchResponseItemPriceSchema delete_;
    PriceBatchResponseItemPriceSchema update;
    BatchResponseItemProductSchema upsert;

    WIRE_RECORD(PriceBatchResponseSchema)
};

} // namespace wire
