#include "features/campaigns/campaign_screens.h"

namespace {

CampaignPricelistOpener &pricelistOpener()
{
    static CampaignPricelistOpener opener;
    return opener;
}

} // namespace

void setCampaignPricelistOpener(CampaignPricelistOpener opener)
{
    pricelistOpener() = std::move(opener);
}

bool campaignPricelistOpenerInstalled()
{
    return bool(pricelistOpener());
}

QCoro::Task<> openCampaignPricelist(QWidget *context, QString pricelistUid)
{
    // A copy: the opener may be replaced while the editor is open.
    const CampaignPricelistOpener opener = pricelistOpener();
    if (opener)
        co_await opener(context, std::move(pricelistUid));
}
