/*
 * Reports to the visitor whether the order-details slot is filled.
 */
#include "features/receiving/receiving_links.h"

void ReceivingLinks::forEachSlot(const ScreenSlotVisitor &visit) const
{
    visit(u"openOrderDetails", bool(openOrderDetails));
}
