/*
 * Converts catalogue reference records (brands, product groups, categories and assets) from their
 * wire form and builds the request that announces a new asset. A category converts its child
 * categories and products along with itself and keeps the order they arrive in. Sorting is a
 * separate step, sortedByName(), for callers that want it.
 */
#include "data/models/products/catalogue_reference_model.h"

#include <algorithm>

using models::fromWire;
using models::fromZaduCoreList;

Brand Brand::fromZaduCore(const wire::BrandResponseSchema &wire)
{
    // Positional like the other short conversions here: the values must follow the declaration
    // order of the struct, and a swap of two dates would go unnoticed by the compiler.
    return { wire.brandUid, fromWire(wire.createdAt), wire.externalId,
        fromWire(wire.lastModifiedAt), wire.name };
}

ProductGroup ProductGroup::fromZaduCore(const wire::ProductGroupResponseSchema &wire)
{
    return { fromWire(wire.createdAt), wire.externalId, fromWire(wire.lastModifiedAt), wire.name,
        wire.parentUid, wire.productCount, wire.productGroupUid,
        fromWireEnum<ProductGroupScopeENUM>(wire.scope) };
}

ChildCategory ChildCategory::fromZaduCore(const wire::ChildCategoryResponseSchema &wire)
{
    return { wire.categoryUid, fromWire(wire.createdAt), wire.externalId,
        fromWire(wire.lastModifiedAt), wire.name };
}

Category Category::fromZaduCore(const wire::CategoryResponseSchema &wire)
{
    // Nesting ends one level down, as a ChildCategory holds neither children nor products.
    return { fromZaduCoreList<ChildCategory>(wire.categories), wire.categoryUid,
        fromWire(wire.createdAt), wire.externalId, fromWire(wire.lastModifiedAt), wire.name,
        wire.parentUid, fromZaduCoreList<StoreProduct>(wire.products) };
}

Category Category::sortedByName(const Category &category)
{
    // Sorting works on this copy, so the category passed in keeps its order. Entries with equal
    // names stay in the order they arrived; digits compare as text, so "Item 10" comes before
    // "Item 9".
    Category sorted = category;
    // QString's < compares code units, which is the order wanted.
    std::stable_sort(sorted.categories.begin(), sorted.categories.end(),
        [](const ChildCategory &a, const ChildCategory &b) { return a.name < b.name; });
    std::stable_sort(sorted.products.begin(), sorted.products.end(),
        [](const StoreProduct &a, const StoreProduct &b) { return a.name < b.name; });
    return sorted;
}

AssetResponse AssetResponse::fromZaduCore(const wire::AssetResponseSchema &wire)
{
    return {
        .assetUid = wire.assetUid,
        .name = wire.name,
        .description = wire.description,
        .category = fromWireEnum<AssetCategoryENUM>(wire.category),
        .isPublic = wire.isPublic,
        .publicUrl = wire.publicUrl,
        .mimeType = wire.mimeType,
        .size = wire.size,
        .serviceOrderUids = wire.serviceOrderUids,
        .createdBy = wire.createdBy,
        .createdAt = fromWire(wire.createdAt),
        .lastModifiedBy = wire.lastModifiedBy,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
    };
}

wire::AssetCreateRequestSchema AssetCreateRequest::toZaduCore() const
{
    wire::AssetCreateRequestSchema out;
    out.name = name;
    // Category and visibility are fixed here because AssetCreateRequest has no fields for them, so
    // a caller cannot choose others.
    out.category = wire::AssetCategoryENUM::service;
    out.isPublic = false;
    out.serviceOrderUids = serviceOrderUids;
    return out;
}
