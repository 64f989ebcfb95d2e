/*
 * Reports each slot's name and whether it is filled to a visitor; a slot added to the struct needs
 * its own line here to be seen.
 */
#include "features/shared/shared_links.h"

void SharedLinks::forEachSlot(const ScreenSlotVisitor &visit) const
{
    visit(u"openCustomerCard", bool(openCustomerCard));
    visit(u"openDelivery", bool(openDelivery));
    visit(u"openPurchaseOrder", bool(openPurchaseOrder));
    visit(u"openServiceOrder", bool(openServiceOrder));
    visit(u"openSellerReport", bool(openSellerReport));
    visit(u"openQuickTotals", bool(openQuickTotals));
    visit(u"openWarehouseHistory", bool(openWarehouseHistory));
    visit(u"signedInUserName", bool(signedInUserName));
    visit(u"changeUser", bool(changeUser));
}
