#pragma once
// What a price-list price refers to: a brand or a product group.

#include "data/models/products/product_model.h"
#include "wire/catalogue/price_schemas.h"

#include <QList>
#include <QString>

struct PriceBrand {
    QString brandUid = {};
    QString name = {};

    bool operator==(const PriceBrand &) const = default;
    static PriceBrand fromZaduCore(const wire::PriceBrandResponseSchema &wire);
};

struct PriceProductGroup {
    QString productGroupUid = {};
    QString name = {};
    QList<ProductGroupPath> path = {};

    bool operator==(const PriceProductGroup &) const = default;
    static PriceProductGroup fromZaduCore(const wire::PriceProductGroupResponseSchema &wire);

    // The names from the top group down, joined with " / ". A path without a
    // top group gives ""; a broken chain ends where the link is missing.
    QString pathString() const;
};
