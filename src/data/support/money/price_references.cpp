/*
 * Copies price-list brands and product groups out of their wire form, and rebuilds a group's
 * readable path by following parent links, so the order of the path's elements does not decide the
 * result.
 */
#include "data/support/money/price_references.h"

#include <QStringList>

PriceBrand PriceBrand::fromZaduCore(const wire::PriceBrandResponseSchema &wire)
{
    return { wire.brandUid, wire.name };
}

PriceProductGroup PriceProductGroup::fromZaduCore(const wire::PriceProductGroupResponseSchema &wire)
{
    PriceProductGroup group { wire.productGroupUid, wire.name, {} };
    group.path.reserve(wire.path.size());
    for (const auto &element : wire.path)
        group.path.append(ProductGroupPath::fromZaduCore(element));
    return group;
}

QString PriceProductGroup::pathString() const
{
    QStringList names;
    QString parent; // the top group has no parent
    // A copy to consume: each link used is erased, so even uids that point in a circle end the
    // walk.
    QList<ProductGroupPath> rest = path;
    while (!rest.isEmpty()) {
        const auto next = std::find_if(rest.cbegin(), rest.cend(),
            [&](const ProductGroupPath &p) { return p.parentUid == parent; });
        if (next == rest.cend())
            break;
        // Both reads come before the erase, which invalidates next.
        names << next->name;
        parent = next->productGroupUid;
        rest.erase(next);
    }
    return names.join(QStringLiteral(" / "));
}
