#pragma once
// The filter of the tenant-wide product search: whether variants are left
// out, and which products are listed.

#include "data/support/search/base_filter.h"

#include <QList>
#include <QString>

struct ProductSearchFilter : BaseFilter {
    BoolFilterValue hideVariants = {};
    ListFilterValue<QString> productUids = {};

    QList<FilterEntry> filterValues() const override { return { hideVariants, productUids }; }
    bool operator==(const ProductSearchFilter &) const = default;

    // The order search's product choice: no variants.
    static ProductSearchFilter orderSearchFilter();
    // Then the variants of the configurable product picked there.
    static ProductSearchFilter orderSearchFilterVariants(const QList<QString> &productUids);
};
