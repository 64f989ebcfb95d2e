#include "shell/service/service_dialogs.h"

#include "shell/service/rma_screens.h"

#include "features/orders/order_repositories.h"
#include "features/sale/sale_actions.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/service/service_links.h"
#include "features/service/service_order_open/service_order_open_dialog.h"
#include "features/service/service_orders_page/service_orders_page.h"
#include "features/shared/shared_links.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/auth/auth_cubit.h"
#include "shell/customers/customer_dialogs.h"
#include "shell/frame/app_page_widget.h"
#include "shell/orders/order_screens.h"

#include <QPointer>

namespace {

AppRepositories *&installedServiceRepositories()
{
    static AppRepositories *repositories = nullptr;
    return repositories;
}

std::optional<ServiceScreens> currentScreens()
{
    AppRepositories *repositories = installedServiceRepositories();
    if (!repositories)
        return std::nullopt;
    return serviceScreens(*repositories, AppMenuItems::session());
}

QCoro::Task<bool> openServiceOrder(QWidget *context, QString serviceOrderUid, QString storeUid)
{
    const auto screens = currentScreens();
    if (!screens)
        co_return false;
    const auto result = co_await ServiceOrderOpenDialog::open(
        context, *screens, std::move(serviceOrderUid), std::move(storeUid));
    co_return result && result->refresh;
}

// The service order's sales order goes to the till the way every order does:
// the PIN, then the question about an order already open there.
QCoro::Task<> openOrderAtTill(QWidget *context, Order order)
{
    AppSession *session = AppMenuItems::session();
    const QPointer<SaleCubit> sale(session ? session->sale : nullptr);
    if (!sale)
        co_return;
    co_await onOpenOrder(QPointer<QWidget>(context), sale, std::move(order));
}

} // namespace

ServiceScreens serviceScreens(AppRepositories &r, AppSession *session)
{
    ServiceScreens screens;
    screens.service = &r.serviceRepository();
    screens.stores = &r.storeRepository();
    screens.tenants = &r.tenantRepository();
    screens.customers = &r.customerRepository();
    screens.orders = &r.orderRepository();
    screens.purchases = &r.purchaseRepository();
    screens.rmaOrders = &r.rmaOrderRepository();
    screens.hourlyRates = &r.hourlyRateRepository();
    screens.products = &r.productRepository();
    screens.warehouses = &r.warehouseRepository();
    screens.stock = &r.stockRepository();
    screens.suppliers = &r.supplierRepository();
    screens.assets = &r.assetRepository();
    screens.customerScreens = customerScreens(r, session);
    screens.orderSearch = std::make_shared<const OrderRepositories>(orderRepositories(r));
    const QPointer<AuthCubit> auth(session ? session->auth : nullptr);
    screens.tenantUser = [auth]() -> std::optional<TenantUser> {
        if (!auth)
            return std::nullopt;
        return auth->state().tenantUser;
    };
    return screens;
}

void installServiceScreens(AppRepositories &repositories)
{
    installedServiceRepositories() = &repositories;
    screenLinks<SharedLinks>().openServiceOrder = openServiceOrder;
    screenLinks<ServiceLinks>().openOrderAtTill = openOrderAtTill;
    installRmaScreens(repositories);
}

void removeServiceScreens()
{
    removeRmaScreens();
    installedServiceRepositories() = nullptr;
}

AppPageBuilder serviceOrdersPageBuilder()
{
    return [](AppSession *session, QWidget *parent) -> QWidget * {
        const auto screens = currentScreens();
        if (!screens)
            return new AppPageWidget(session, new PageNotInThisVersionView(t().service()), parent);
        return new AppPageWidget(session, new ServiceOrdersPage(*screens), parent);
    };
}
