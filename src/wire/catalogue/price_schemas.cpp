#include "wire/catalogue/price_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(PricelistResponseSchema, field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"externalId", &Self::externalId),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"name", &Self::name), field<Required>(u"pricelistUid", &Self::pricelistUid))

WIRE_DEFINE_RECORD(PriceBrandResponseSchema, field<Required>(u"brandUid", &Self::brandUid),
    field<Required>(u"name", &Self::name))

WIRE_DEFINE_RECORD(PriceProductGroupResponseSchema,
    field<Required>(u"productGroupUid", &Self::productGroupUid),
    field<Required>(u"name", &Self::name), field<List>(u"path", &Self::path))

WIRE_DEFINE_RECORD(PriceResponseSchema, field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"fromDate", &Self::fromDate), field<Optional>(u"toDate", &Self::toDate),
    field<Required>(u"price", &Self::price), field<Required>(u"priceUid", &Self::priceUid),
    field<Required>(u"pricelistUid", &Self::pricelistUid),
    field<Required>(u"productExternalId", &Self::productExternalId),
    field<Required>(u"productUid", &Self::productUid),
    field<Required>(u"productName", &Self::productName),
    field<Optional>(u"productRecommendedDizevaPrice", &Self::productRecommendedDizevaPrice),
    field<Required>(u"productSku", &Self::productSku), field<Required>(u"brand", &Self::brand),
    field<Required>(u"productGroup", &Self::productGroup))

WIRE_DEFINE_PAGED_LIST(PricelistListResponse)
WIRE_DEFINE_PAGED_LIST(PriceListResponse)

WIRE_DEFINE_REQUEST(PricelistCreateRequestSchema,
    field<Optional>(u"pricelistUid", &Self::pricelistUid),
    field<Optional>(u"externalId", &Self::externalId), field<Optional>(u"name", &Self::name))

WIRE_DEFINE_REQUEST(PricelistUpdateRequestSchema, field<Optional>(u"externalId", &Self::externalId),
    field<Optional>(u"name", &Self::name))

WIRE_DEFINE_REQUEST(PriceSearchRequest, field<Optional>(u"query", &Self::query),
    field<Optional>(u"brandUids", &Self::brandUids),
    field<Optional>(u"productGroupUids", &Self::productGroupUids))

WIRE_DEFINE_REQUEST(PriceCreateSchema, field<Required>(u"fromDate", &Self::fromDate),
    field<Null>(u"toDate", &Self::toDate), field<Required>(u"price", &Self::price),
    field<Optional>(u"productUid", &Self::productUid),
    field<Optional>(u"priceUid", &Self::priceUid))

WIRE_DEFINE_REQUEST(PriceUpdateBatchSchema, field<Required>(u"fromDate", &Self::fromDate),
    field<Null>(u"toDate", &Self::toDate), field<Required>(u"price", &Self::price),
    field<Required>(u"priceUid", &Self::priceUid))

WIRE_DEFINE_REQUEST(PriceDeleteBatchSchema, field<Optional>(u"priceUid", &Self::priceUid))

WIRE_DEFINE_REQUEST(PriceBatchRequestSchema, field<Null>(u"create", &Self::create),
    field<Optional>(u"delete", &Self::delete_), field<Optional>(u"update", &Self::update),
    field<Null>(u"upsert", &Self::upsert))

WIRE_DEFINE_RECORD(PriceBatchErrorPriceSchema, field<Required>(u"errorCode", &Self::errorCode),
    field<Required>(u"message", &Self::message), field<Required>(u"priceUid", &Self::priceUid))

WIRE_DEFINE_RECORD(PriceBatchResponseItemPriceSchema, field<List>(u"errors", &Self::errors),
    field<Required>(u"success", &Self::success))

WIRE_DEFINE_RECORD(BatchErrorProductSchema, field<Required>(u"errorCode", &Self::errorCode),
    field<Required>(u"message", &Self::message), field<Required>(u"productUid", &Self::productUid))

WIRE_DEFINE_RECORD(BatchResponseItemProductSchema, field<List>(u"errors", &Self::errors),
    field<Required>(u"success", &Self::success))

WIRE_DEFINE_RECORD(PriceBatchResponseSchema, field<Required>(u"create", &Self::create),
    field<Required>(u"delete", &Self::delete_), field<Required>(u"update", &Self::update),
    field<Required>(u"upsert", &Self::upsert))

} // namespace wire
