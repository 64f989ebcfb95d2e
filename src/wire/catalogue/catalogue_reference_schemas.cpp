/*
 * Gives the field tables for brands, product groups, countries, currencies and assets, pairing
 * each member declared in the header with its presence rule. A change to a struct there needs the
 * same change here. Three of the lists use the shared paged form, while the currency list spells
 * out its own fields so that paging can be Optional.
 */
#include "wire/catalogue/catalogue_reference_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// Members of the answers are Required except for the lists, the enums (scope and category), which
// are Fallback, and the paging of the currency list. In the asset request every entry is Optional,
// including the three members typed Any.
WIRE_DEFINE_RECORD(BrandResponseSchema, (Required, brandUid), (Required, createdAt),
    (Required, externalId), (Required, lastModifiedAt), (Required, name))

WIRE_DEFINE_RECORD(ProductGroupResponseSchema, (Required, createdAt), (Required, externalId),
    (Required, lastModifiedAt), (Required, name), (Required, parentUid), (Required, productCount),
    (Required, productGroupUid), (Fallback, scope))

WIRE_DEFINE_RECORD(CountrySchema, (Required, code), (Required, countryUid), (Required, createdAt),
    (Required, currency), (Required, lastModifiedAt), (Required, name), (Required, phonePrefix),
    (Required, languageCode))

WIRE_DEFINE_RECORD(CurrencyResponseSchema, (Required, currencyUid), (Required, currencyCode),
    (Required, exchangeRate), (Required, createdAt), (Required, createdBy),
    (Required, lastModifiedAt), (Required, lastModifiedBy))

WIRE_DEFINE_RECORD(AssetResponseSchema, (Required, assetUid), (Required, name),
    (Required, description), (Fallback, category), (Required, isPublic), (Required, publicUrl),
    (Required, mimeType), (Required, size), (List, serviceOrderUids), (Required, createdBy),
    (Required, createdAt), (Required, lastModifiedBy), (Required, lastModifiedAt))

WIRE_DEFINE_REQUEST(AssetCreateRequestSchema, (Optional, name), (Optional, category),
    (Optional, description), (Optional, isPublic), (Optional, url), (Optional, assetUid),
    (Optional, serviceOrderUids))

WIRE_DEFINE_RECORD(AssetUrlSchema, (Required, url), (Required, assetUid))

WIRE_DEFINE_PAGED_LIST(BrandListResponse)
WIRE_DEFINE_PAGED_LIST(ProductGroupListResponse)
WIRE_DEFINE_PAGED_LIST(CountryListResponse)

WIRE_DEFINE_RECORD(CurrencyListResponse, (List, items), (Optional, paging))

} // namespace wire
