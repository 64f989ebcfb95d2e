/*
 * Reports each slot's name to the visitor, with whether a function is installed there.
 */
#include "features/products/product_links.h"

void ProductLinks::forEachSlot(const ScreenSlotVisitor &visit) const
{
    visit(u"addAddon", bool(addAddon));
    visit(u"purchaseOrderSearch", bool(purchaseOrderSearch));
    visit(u"reservationSearch", bool(reservationSearch));
}
