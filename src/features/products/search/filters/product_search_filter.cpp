/*
 * Presets for the order search: each sets one field, hideVariants or productUids, and leaves the
 * other at its default.
 */
#include "features/products/search/filters/product_search_filter.h"

ProductSearchFilter ProductSearchFilter::orderSearchFilter()
{
    ProductSearchFilter f;
    f.hideVariants = { true, false };
    return f;
}

ProductSearchFilter ProductSearchFilter::orderSearchFilterVariants(
    const QList<QString> &productUids)
{
    ProductSearchFilter f;
    f.productUids = { productUids, false };
    return f;
}
