/*
 * Reports each slot's name and whether a function is installed in it.
 */
#include "features/service/service_links.h"

void ServiceLinks::forEachSlot(const ScreenSlotVisitor &visit) const
{
    visit(u"openOrderAtTill", bool(openOrderAtTill));
    visit(u"createRmaOrder", bool(createRmaOrder));
    visit(u"openRmaOrder", bool(openRmaOrder));
}
