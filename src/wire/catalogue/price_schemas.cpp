#include "wire/catalogue/price_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(PricelistResponseSchema, (Required, createdAt), (Required, externalId),
    (Required, lastModifiedAt), (Required, name), (Required, pricelistUid))

WIRE_DEFINE_RECORD(PriceBrandResponseSchema, (Required, brandUid), (Required, name))

WIRE_DEFINE_RECORD(
    PriceProductGroupResponseSchema, (Required, productGroupUid), (Required, name), (List, path))

WIRE_DEFINE_RECORD(PriceResponseSchema, (Required, createdAt), (Required, lastModifiedAt),
    (Required, fromDate), (Optional, toDate), (Required, price), (Required, priceUid),
    (Required, pricelistUid), (Required, productExternalId), (Required, productUid),
    (Required, productName), (Optional, productRecommendedDizevaPrice), (Required, productSku),
    (Required, brand), (Required, productGroup))

WIRE_DEFINE_PAGED_LIST(PricelistListResponse)
WIRE_DEFINE_PAGED_LIST(PriceListResponse)

WIRE_DEFINE_REQUEST(PricelistCreateRequestSchema, (Optional, pricelistUid), (Optional, externalId),
    (Optional, name))

WIRE_DEFINE_REQUEST(PricelistUpdateRequestSchema, (Optional, externalId), (Optional, name))

WIRE_DEFINE_REQUEST(
    PriceSearchRequest, (Optional, query), (Optional, brandUids), (Optional, productGroupUids))

WIRE_DEFINE_REQUEST(PriceCreateSchema, (Required, fromDate), (Null, toDate), (Required, price),
    (Optional, productUid), (Optional, priceUid))

WIRE_DEFINE_REQUEST(PriceUpdateBatchSchema, (Required, fromDate), (Null, toDate), (Required, price),
    (Required, priceUid))

WIRE_DEFINE_REQUEST(PriceDeleteBatchSchema, (Optional, priceUid))

WIRE_DEFINE_REQUEST(PriceBatchRequestSchema, (Null, create), (Optional, delete_, Key(u"delete")),
    (Optional, update), (Null, upsert))

WIRE_DEFINE_RECORD(
    PriceBatchErrorPriceSchema, (Required, errorCode), (Required, message), (Required, priceUid))

WIRE_DEFINE_RECORD(PriceBatchResponseItemPriceSchema, (List, errors), (Required, success))

WIRE_DEFINE_RECORD(
    BatchErrorProductSchema, (Required, errorCode), (Required, message), (Required, productUid))

WIRE_DEFINE_RECORD(BatchResponseItemProductSchema, (List, errors), (Required, success))

WIRE_DEFINE_RECORD(PriceBatchResponseSchema, (Required, create),
    (Required, delete_, Key(u"delete")), (Required, update), (Required, upsert))

} // namespace wire
