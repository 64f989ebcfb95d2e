/*
 * Declares the reference records as plain structs, with their field tables in the matching .cpp
 * file. Each enum starts with an unknown value that the records use as default. The list types
 * come last, since they are built from the records above them.
 */
#pragma once
// Reference data shown beside products: brands, product groups, countries,
// currencies and the tenant's stored files (assets).

#include "wire/core/paging.h"

namespace wire {

// The unknown value has no text in the list below, which pairs only the real scopes with theirs,
// such as noSearch with "NO_SEARCH".
enum class ProductGroupScopeENUM { swaggerGeneratedUnknown, sale, service, noSearch };
WIRE_ENUM(ProductGroupScopeENUM, productGroupScopeENUM, WIRE_MEMBER(sale, "SALE"),
    WIRE_MEMBER(service, "SERVICE"), WIRE_MEMBER(noSearch, "NO_SEARCH"))

enum class AssetCategoryENUM { swaggerGeneratedUnknown, branding, service, report, other };
// service also occurs in ProductGroupScopeENUM, but both are scoped enums, so the two values
// cannot be mixed up without a cast.
WIRE_ENUM(AssetCategoryENUM, assetCategoryENUM, WIRE_MEMBER(branding, "BRANDING"),
    WIRE_MEMBER(service, "SERVICE"), WIRE_MEMBER(report, "REPORT"), WIRE_MEMBER(other, "OTHER"))

struct BrandResponseSchema {
    QString brandUid;
    DateTime createdAt;
    QString externalId;
    DateTime lastModifiedAt;
    QString name;

    WIRE_RECORD(BrandResponseSchema)
};

struct ProductGroupResponseSchema {
    DateTime createdAt;
    QString externalId;
    DateTime lastModifiedAt;
    QString name;
    // A plain Required text, so a group without a parent has no state of its own beyond an empty
    // string.
    QString parentUid;
    qint64 productCount = 0;
    QString productGroupUid;
    ProductGroupScopeENUM scope = ProductGroupScopeENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(ProductGroupResponseSchema)
};

struct CountrySchema {
    QString code;
    QString countryUid;
    DateTime createdAt;
    QString currency; // the code, not a currency record
    DateTime lastModifiedAt;
    QString name;
    QString phonePrefix;
    QString languageCode;

    WIRE_RECORD(CountrySchema)
};

struct CurrencyResponseSchema {
    QString currencyUid;
    QString currencyCode;
    // A whole number, so a rate with a fraction cannot be held here directly.
    qint64 exchangeRate = 0;
    DateTime createdAt;
    QString createdBy;
    DateTime lastModifiedAt;
    QString lastModifiedBy;

    WIRE_RECORD(CurrencyResponseSchema)
};

struct AssetResponseSchema {
    QString assetUid;
    QString name;
    QString description;
    // Code that switches over the category has to handle unknown too, as it is the value before
    // anything is decoded.
    AssetCategoryENUM category = AssetCategoryENUM::swaggerGeneratedUnknown;
    bool isPublic = false;
    QString publicUrl;
    QString mimeType;
    QString size; // a text on the wire
    QList<QString> serviceOrderUids;
    QString createdBy;
    DateTime createdAt;
    QString lastModifiedBy;
    DateTime lastModifiedAt;

    WIRE_RECORD(AssetResponseSchema)
};

// The client never fills "description", "url" or "assetUid".
struct AssetCreateRequestSchema {
    std::optional<QString> name;
    std::optional<AssetCategoryENUM> category;
    Any description;
    // Unset differs from false here, whereas the answer's isPublic is a plain bool that starts as
    // false.
    std::optional<bool> isPublic;
    Any url;
    Any assetUid;
    std::optional<QList<QString>> serviceOrderUids;

    WIRE_REQUEST(AssetCreateRequestSchema)
};

struct AssetUrlSchema {
    QString url;
    QString assetUid;

    WIRE_RECORD(AssetUrlSchema)
};

// Each of these names its item struct, so it has to stand after that struct.
WIRE_PAGED_LIST(BrandListResponse, BrandResponseSchema)
WIRE_PAGED_LIST(ProductGroupListResponse, ProductGroupResponseSchema)
WIRE_PAGED_LIST(CountryListResponse, CountrySchema)

// The one list answer whose paging may be absent.
struct CurrencyListResponse {
    QList<CurrencyResponseSchema> items;
    // Test this before reading it, even when items is filled; code written for the other lists
    // cannot be reused here unchanged.
    std::optional<Paging> paging;

    WIRE_RECORD(CurrencyListResponse)
};

} // namespace wire
