/*
 * Names the payment's link slots one by one to a visitor, with a bool telling whether each holds a
 * function; none is called or changed. The list is written by hand, so a slot added to the struct
 * is reported once it has a line here.
 */
#include "features/payment/payment_links.h"

#include "features/payment/dialog/payment_dialog.h"

void PaymentLinks::forEachSlot(const ScreenSlotVisitor &visit) const
{
    visit(
        u"entryChecks.customerRequirementsMissing", bool(entryChecks.customerRequirementsMissing));
    visit(
        u"entryChecks.customerForCentralWarehouse", bool(entryChecks.customerForCentralWarehouse));
    visit(u"entryChecks.customerConsent", bool(entryChecks.customerConsent));
    visit(u"entryChecks.changeOfferToOrder", bool(entryChecks.changeOfferToOrder));
    visit(u"receiptCopies.printReceipt", bool(receiptCopies.printReceipt));
    visit(u"receiptCopies.sendReceipt", bool(receiptCopies.sendReceipt));
    visit(u"receiptCopies.printGiftcards", bool(receiptCopies.printGiftcards));
    visit(u"receiptCopies.sendGiftcards", bool(receiptCopies.sendGiftcards));
    visit(u"inputRepositories", bool(inputRepositories));
}
