#include "wire/catalogue/catalogue_reference_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(BrandResponseSchema, field<Required>(u"brandUid", &Self::brandUid),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"externalId", &Self::externalId),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"name", &Self::name))

WIRE_DEFINE_RECORD(ProductGroupResponseSchema, field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"externalId", &Self::externalId),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"name", &Self::name), field<Required>(u"parentUid", &Self::parentUid),
    field<Required>(u"productCount", &Self::productCount),
    field<Required>(u"productGroupUid", &Self::productGroupUid),
    field<Fallback>(u"scope", &Self::scope))

WIRE_DEFINE_RECORD(CountrySchema, field<Required>(u"code", &Self::code),
    field<Required>(u"countryUid", &Self::countryUid),
    field<Required>(u"createdAt", &Self::createdAt), field<Required>(u"currency", &Self::currency),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"name", &Self::name), field<Required>(u"phonePrefix", &Self::phonePrefix),
    field<Required>(u"languageCode", &Self::languageCode))

WIRE_DEFINE_RECORD(CurrencyResponseSchema, field<Required>(u"currencyUid", &Self::currencyUid),
    field<Required>(u"currencyCode", &Self::currencyCode),
    field<Required>(u"exchangeRate", &Self::exchangeRate),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy))

WIRE_DEFINE_RECORD(AssetResponseSchema, field<Required>(u"assetUid", &Self::assetUid),
    field<Required>(u"name", &Self::name), field<Required>(u"description", &Self::description),
    field<Fallback>(u"category", &Self::category), field<Required>(u"isPublic", &Self::isPublic),
    field<Required>(u"publicUrl", &Self::publicUrl), field<Required>(u"mimeType", &Self::mimeType),
    field<Required>(u"size", &Self::size),
    field<List>(u"serviceOrderUids", &Self::serviceOrderUids),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt))

WIRE_DEFINE_REQUEST(AssetCreateRequestSchema, field<Optional>(u"name", &Self::name),
    field<Optional>(u"category", &Self::category),
    field<Optional>(u"description", &Self::description),
    field<Optional>(u"isPublic", &Self::isPublic), field<Optional>(u"url", &Self::url),
    field<Optional>(u"assetUid", &Self::assetUid),
    field<Optional>(u"serviceOrderUids", &Self::serviceOrderUids))

WIRE_DEFINE_RECORD(AssetUrlSchema, field<Required>(u"url", &Self::url),
    field<Required>(u"assetUid", &Self::assetUid))

WIRE_DEFINE_PAGED_LIST(BrandListResponse)
WIRE_DEFINE_PAGED_LIST(ProductGroupListResponse)
WIRE_DEFINE_PAGED_LIST(CountryListResponse)

WIRE_DEFINE_RECORD(CurrencyListResponse, field<List>(u"items", &Self::items),
    field<Optional>(u"paging", &Self::paging))

} // namespace wire
