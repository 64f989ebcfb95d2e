#include "shell/campaigns/campaign_pages.h"

#include "features/campaigns/search/campaign_search_view.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/frame/app_page_widget.h"
#include "shell/menu/page_not_available_dialog.h"

#include <QPointer>

namespace {

AppRepositories *&installedRepositories()
{
    static AppRepositories *repositories = nullptr;
    return repositories;
}

QCoro::Task<> pricelistNotInThisVersion(QWidget *context, QString)
{
    QPointer<QWidget> guard(context);
    if (guard)
        co_await PageNotAvailableDialog::open(
            guard, t().pricelist(), t().pageNotInThisVersionText());
}

} // namespace

CampaignScreens campaignScreens(AppRepositories &r)
{
    return { .campaigns = &r.campaignRepository(),
        .productGroups = &r.productGroupRepository(),
        .stores = &r.storeRepository(),
        .customerGroups = &r.customerGroupRepository(),
        .prices = &r.priceRepository(),
        .products = &r.productRepository(),
        .brands = &r.brandRepository() };
}

void installCampaignScreens(AppRepositories &repositories)
{
    installedRepositories() = &repositories;
    if (!campaignPricelistOpenerInstalled())
        setCampaignPricelistOpener(pricelistNotInThisVersion);
}

void removeCampaignScreens()
{
    installedRepositories() = nullptr;
}

AppPageBuilder campaignsPageBuilder()
{
    return [](QWidget *parent) -> QWidget * {
        AppSession *session = AppMenuItems::session();
        AppRepositories *repositories = installedRepositories();
        if (!repositories)
            return new AppPageWidget(
                session, new PageNotInThisVersionView(t().campaigns()), parent);
        return new AppPageWidget(
            session, new CampaignsPage(campaignScreens(*repositories)), parent);
    };
}
