/*
 * Hands the two openers to whatever the till slots hold, and lists those slots by name for a
 * visitor.
 */
#include "features/till/till_links.h"

void TillLinks::forEachSlot(const ScreenSlotVisitor &visit) const
{
    visit(u"linkDevice", bool(linkDevice));
    visit(u"parkOrConfirmOpenOrder", bool(parkOrConfirmOpenOrder));
    visit(u"till", bool(till));
}

QCoro::Task<> openDeviceLinking(QWidget *context)
{
    // A copy, so the callable lives in this coroutine for as long as it is awaited.
    const auto open = screenLinks<TillLinks>().linkDevice;
    if (open && context)
        co_await open(context);
}

QCoro::Task<> parkOrConfirmOpenOrder(QWidget *context)
{
    const auto park = screenLinks<TillLinks>().parkOrConfirmOpenOrder;
    if (park && context)
        co_await park(context);
}
