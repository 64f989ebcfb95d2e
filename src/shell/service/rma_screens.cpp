/*
 * Connects the RMA screens to the links of reports, purchasing and service, and builds the page
 * for the main menu. All of them go through one process-wide repositories pointer, set by
 * installRmaScreens and cleared by removeRmaScreens. The links stay in their tables after removal,
 * so each one tests the pointer when called and does nothing or returns empty when it is null.
 */
#include "shell/service/rma_screens.h"

#include "data/models/rma/rma_order_model.h"
#include "data/support/flows/start_flow.h"
#include "features/purchasing/purchasing_links.h"
#include "features/reports/report_links.h"
#include "features/service/rma/rma_openers.h"
#include "features/service/rma/rma_orders_page.h"
#include "features/service/service_links.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/frame/app_page_widget.h"
#include "shell/purchasing/purchasing_screens.h"

#include <QPointer>

namespace {

// Returns a reference to the pointer itself, so that installing and removing can assign through
// the call. The repositories are not owned and must live until removeRmaScreens has run.
AppRepositories *&installedRepositories()
{
    static AppRepositories *repositories = nullptr;
    return repositories;
}

// The order comes by value: the link is handed a reference, which might not last as long as the
// suspended dialog.
QCoro::Task<> createFromPurchaseOrder(QWidget *context, PurchaseOrder order)
{
    AppRepositories *r = installedRepositories();
    if (!r)
        co_return;
    co_await openCreateRmaOrderFromPurchaseOrder(context, rmaScreens(*r), std::move(order));
}

// Returns the new RMA order's uid. An empty result means either that nothing was created or that
// the screens are not installed; the caller gets no distinction.
QCoro::Task<std::optional<QString>> createForServiceLine(
    QWidget *context, ServiceRmaLine line, std::optional<PurchaseOrder> purchaseOrder)
{
    AppRepositories *r = installedRepositories();
    if (!r)
        co_return std::nullopt;
    const std::optional<RMAOrder> created = co_await openCreateRmaOrderForProduct(
        context, rmaScreens(*r), line.productUid, line.name, line.sku, std::move(purchaseOrder));
    if (!created)
        co_return std::nullopt;
    co_return created->rmaOrderUid;
}

QCoro::Task<> openForServiceOrder(QWidget *context, QString rmaOrderUid)
{
    AppRepositories *r = installedRepositories();
    if (!r)
        co_return;
    co_await openRmaOrder(context, rmaScreens(*r), std::move(rmaOrderUid));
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
    // Held by shared pointer, so copies of the screens share one purchasing bundle instead of
    // duplicating it.
    screens.purchasing = std::make_shared<const PurchasingRepositories>(purchasingRepositories(r));
    return screens;
}

void installRmaScreens(AppRepositories &repositories)
{
    installedRepositories() = &repositories;
    screenLinks<ReportLinks>().openRmaOrder = [](QWidget *context, const QString &uid) {
        // This link starts the flow itself through startFlow, whereas the purchasing and service
        // links return their task for the caller to await.
        if (AppRepositories *r = installedRepositories())
            startFlow(context, openRmaOrder(context, rmaScreens(*r), uid));
    };
    screenLinks<PurchasingLinks>().createRmaFromPurchaseOrder
        = [](QWidget *context, const PurchaseOrder &order) {
              return createFromPurchaseOrder(context, order);
          };
    screenLinks<ServiceLinks>().createRmaOrder = createForServiceLine;
    screenLinks<ServiceLinks>().openRmaOrder = openForServiceOrder;
}

void removeRmaScreens()
{
    installedRepositories() = nullptr;
}

AppPageBuilder rmaOrdersPageBuilder()
{
    return [](AppSession *session, QWidget *parent) -> QWidget * {
        // Read when the page is built, not when the builder is made, so the menu may collect its
        // builders before installation. Without repositories the frame holds a notice instead of
        // the page.
        AppRepositories *repositories = installedRepositories();
        if (!repositories)
            return new AppPageWidget(session, new PageNotInThisVersionView(t().rmaOrder()), parent);
        return new AppPageWidget(session, new RMAOrdersPage(rmaScreens(*repositories)), parent);
    };
}
