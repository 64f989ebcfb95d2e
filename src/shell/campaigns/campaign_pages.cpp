/*
 * Connects the campaign pages to the application's repositories. Installing stores a plain pointer
 * that the page builder and the price list link look up at the time of use, so after removal both
 * show a notice that the page is not available instead of using old repositories.
 */
#include "shell/campaigns/campaign_pages.h"

#include "features/campaigns/campaign_links.h"
#include "features/campaigns/search/campaign_search_view.h"
#include "features/products/pricelists/pricelist_open_dialog.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/frame/app_page_widget.h"
#include "shell/menu/page_not_available_dialog.h"
#include "shell/products/products_pages.h"

#include <QPointer>

namespace {

AppRepositories *&installedRepositories()
{
    static AppRepositories *repositories = nullptr;
    return repositories;
}

QCoro::Task<> openPricelistEditor(QWidget *context, QString pricelistUid)
{
    // Coroutine parameters are kept as a bare pointer, which would dangle if the widget were
    // destroyed; the guard turns null instead.
    QPointer<QWidget> guard(context);
    AppRepositories *repositories = installedRepositories();
    if (!guard)
        co_return;
    if (!repositories) {
        co_await PageNotAvailableDialog::open(
            guard, t().pricelist(), t().pageNotInThisVersionText());
        co_return;
    }
    co_await PricelistOpenDialog::open(
        guard, pricelistScreens(*repositories), std::move(pricelistUid));
}

} // namespace

// The result holds pointers into r and owns nothing, so r must outlive the screens built from it.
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
    CampaignLinks &links = screenLinks<CampaignLinks>();
    // A link that is already set is kept, so installing again just replaces the repositories.
    if (!links.openPricelist)
        links.openPricelist = openPricelistEditor;
}

void removeCampaignScreens()
{
    // Must run before the repositories are destroyed, as the pointer does not own them. The link
    // stays set and finds null from then on.
    installedRepositories() = nullptr;
}

AppPageBuilder campaignsPageBuilder()
{
    return [](AppSession *session, QWidget *parent) -> QWidget * {
        AppRepositories *repositories = installedRepositories();
        if (!repositories)
            return new AppPageWidget(
                session, new PageNotInThisVersionView(t().campaigns()), parent);
        return new AppPageWidget(
            session, new CampaignsPage(campaignScreens(*repositories)), parent);
    };
}
