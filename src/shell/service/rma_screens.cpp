#include "shell/service/rma_screens.h"

#include "data/support/flows/start_flow.h"
#include "features/reports/warehouse_history_openers.h"
#include "features/service/rma/rma_openers.h"
#include "features/service/rma/rma_orders_page.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/frame/app_page_widget.h"
#include "shell/purchasing/purchasing_screens.h"

#include <QPointer>

namespace {

AppRepositories *&installedRepositories()
{
    static AppRepositories *repositories = nullptr;
    return repositories;
}

} // namespace

RmaScreens rmaScreens(AppRepositories &r)
{
    RmaScreens screens;
    screens.rmaOrders = &r.rmaOrderRepository();
    screens.stores = &r.storeRepository();
    screens.suppliers = &r.supplierRepository();
    screens.reasons = &r.reasonsRepository();
    screens.warehouses = &r.warehouseRepository();
    screens.stock = &r.stockRepository();
    screens.products = &r.productRepository();
    screens.purchasing = std::make_shared<const PurchasingRepositories>(purchasingRepositories(r));
    return screens;
}

void installRmaScreens(AppRepositories &repositories)
{
    installedRepositories() = &repositories;
    warehouseHistoryDocumentOpeners().openRmaOrder = [](QWidget *context, const QString &uid) {
        if (AppRepositories *r = installedRepositories())
            startFlow(context, openRmaOrder(context, rmaScreens(*r), uid));
    };
}

void removeRmaScreens()
{
    warehouseHistoryDocumentOpeners().openRmaOrder = {};
    installedRepositories() = nullptr;
}

AppPageBuilder rmaOrdersPageBuilder()
{
    return [](QWidget *parent) -> QWidget * {
        AppSession *session = AppMenuItems::session();
        AppRepositories *repositories = installedRepositories();
        if (!repositories)
            return new AppPageWidget(
                session, new PageNotInThisVersionView(t().rmaOrder()), parent);
        return new AppPageWidget(session, new RMAOrdersPage(rmaScreens(*repositories)), parent);
    };
}
