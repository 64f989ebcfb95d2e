/*
 * Hands a visitor the name of each slot in the purchasing link table and whether it is filled,
 * without calling any of them.
 */
#include "features/purchasing/purchasing_links.h"

void PurchasingLinks::forEachSlot(const ScreenSlotVisitor &visit) const
{
    visit(u"openReceivement", bool(openReceivement));
    visit(u"openReceivementList", bool(openReceivementList));
    visit(u"openReceivementCreatedOptions", bool(openReceivementCreatedOptions));
    visit(u"openReceivementHistory", bool(openReceivementHistory));
    visit(u"openReservations", bool(openReservations));
    visit(u"createRmaFromPurchaseOrder", bool(createRmaFromPurchaseOrder));
    // The names are written out by hand, so a new slot goes unreported until it gets a line here;
    // nested ones carry the orderActions prefix.
    visit(u"orderActions.openMessageHistory", bool(orderActions.openMessageHistory));
    visit(u"orderActions.printLabels", bool(orderActions.printLabels));
    visit(u"orderActions.hasLabelPrinter", bool(orderActions.hasLabelPrinter));
    visit(u"orderActions.openProductCard", bool(orderActions.openProductCard));
    visit(u"orderActions.printPdf", bool(orderActions.printPdf));
    visit(u"printInternalOrderLabels", bool(printInternalOrderLabels));
    visit(u"signedInUser", bool(signedInUser));
}
