/*
 * Reports each slot to the visitor by name and whether it is filled, without calling the slot's
 * function.
 */
#include "features/orders/order_links.h"

void OrderLinks::forEachSlot(const ScreenSlotVisitor &visit) const
{
    visit(u"sale", bool(sale));
    visit(u"payInvoice", bool(payInvoice));
    visit(u"pdfPrinter", bool(pdfPrinter));
    visit(u"repositories", bool(repositories));
    visit(u"openHandling", bool(openHandling));
    visit(u"signedInUser", bool(signedInUser));
}
