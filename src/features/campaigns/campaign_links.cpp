/*
 * Opens a price list through a replaceable slot and tells a visitor whether that slot is filled.
 */
#include "features/campaigns/campaign_links.h"

void CampaignLinks::forEachSlot(const ScreenSlotVisitor &visit) const
{
    visit(u"openPricelist", bool(openPricelist));
}

QCoro::Task<> openCampaignPricelist(QWidget *context, QString pricelistUid)
{
    const auto opener = screenLinks<CampaignLinks>().openPricelist;
    if (opener)
        co_await opener(context, std::move(pricelistUid));
}
