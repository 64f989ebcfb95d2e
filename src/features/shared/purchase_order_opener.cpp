/*
 * Keeps one process-wide opener in a function-local static, which the setter replaces and the
 * getter reads.
 */
#include "features/shared/purchase_order_opener.h"

namespace {
PurchaseOrderOpener &slot()
{
    static PurchaseOrderOpener opener;
    return opener;
}
} // namespace

void setPurchaseOrderOpener(PurchaseOrderOpener opener)
{
    slot() = std::move(opener);
}

const PurchaseOrderOpener &purchaseOrderOpener()
{
    return slot();
}
