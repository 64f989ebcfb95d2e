#pragma once
// Reference data of the catalogue: brands, product groups, the quick-sale
// categories of the touch till, and stored files (assets).

#include "data/models/model_support.h"
#include "data/models/products/catalogue_enums.h"
#include "data/models/products/store_product_model.h"
#include "wire/catalogue/catalogue_reference_schemas.h"
#include "wire/catalogue/store_product_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <tuple>

struct Brand {
    QString brandUid;
    QDateTime createdAt;
    QString externalId;
    QDateTime lastModifiedAt;
    QString name;

    static Brand fromZaduCore(const wire::BrandResponseSchema &wire);

    auto props() const { return std::tie(brandUid, createdAt, externalId, lastModifiedAt, name); }
    bool operator==(const Brand &) const = default;
    MODEL_HASH(Brand)
};

MODEL_LIST_RESPONSE(BrandListResponse, Brand, wire::BrandListResponse)

struct ProductGroup {
    QDateTime createdAt;
    QString externalId;
    QDateTime lastModifiedAt;
    QString name;
    QString parentUid; // empty for a root group
    qint64 productCount = 0;
    QString productGroupUid;
    ProductGroupScopeENUM scope = ProductGroupScopeENUM::unknown;

    static ProductGroup fromZaduCore(const wire::ProductGroupResponseSchema &wire);

    bool hasParent() const { return !parentUid.isEmpty(); }

    auto props() const
    {
        return std::tie(createdAt, externalId, lastModifiedAt, name, parentUid, productCount,
            productGroupUid, scope);
    }
    bool operator==(const ProductGroup &) const = default;
    MODEL_HASH(ProductGroup)
};

MODEL_LIST_RESPONSE(ProductGroupListResponse, ProductGroup, wire::ProductGroupListResponse)

struct ChildCategory {
    QString categoryUid;
    QDateTime createdAt;
    QString externalId;
    QDateTime lastModifiedAt;
    QString name;

    static ChildCategory fromZaduCore(const wire::ChildCategoryResponseSchema &wire);

    auto props() const
    {
        return std::tie(categoryUid, createdAt, externalId, lastModifiedAt, name);
    }
    bool operator==(const ChildCategory &) const = default;
    MODEL_HASH(ChildCategory)
};

// A quick-sale category with its child categories and products.
struct Category {
    QList<ChildCategory> categories;
    QString categoryUid;
    QDateTime createdAt;
    QString externalId;
    QDateTime lastModifiedAt;
    QString name;
    QString parentUid;
    QList<StoreProduct> products; // as store products of the store asked for

    static Category fromZaduCore(const wire::CategoryResponseSchema &wire);
    // A copy with the child categories and products sorted by name (plain
    // text order: upper case before lower case).
    static Category sortedByName(const Category &category);

    auto props() const
    {
        return std::tie(categories, categoryUid, createdAt, externalId, lastModifiedAt, name,
            parentUid, products);
    }
    bool operator==(const Category &) const = default;
    MODEL_HASH(Category)
};

// A stored file.
struct AssetResponse {
    QString assetUid;
    QString name;
    QString description;
    AssetCategoryENUM category = AssetCategoryENUM::unknown;
    bool isPublic = false;
    QString publicUrl;
    QString mimeType;
    QString size;
    QList<QString> serviceOrderUids; // the service orders it is attached to
    QString createdBy;
    QDateTime createdAt;
    QString lastModifiedBy;
    QDateTime lastModifiedAt;

    static AssetResponse fromZaduCore(const wire::AssetResponseSchema &wire);

    auto props() const
    {
        return std::tie(assetUid, name, description, category, isPublic, publicUrl, mimeType, size,
            serviceOrderUids, createdBy, createdAt, lastModifiedBy, lastModifiedAt);
    }
    bool operator==(const AssetResponse &) const = default;
    MODEL_HASH(AssetResponse)
};

// Announces a file before its bytes are uploaded: always a service asset,
// never public; the backend assigns the id.
struct AssetCreateRequest {
    QString name; // the file's name
    QList<QString> serviceOrderUids;

    wire::AssetCreateRequestSchema toZaduCore() const;

    auto props() const { return std::tie(name, serviceOrderUids); }
    bool operator==(const AssetCreateRequest &) const = default;
    MODEL_HASH(AssetCreateRequest)
};
