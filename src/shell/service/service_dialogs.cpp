/*
 * Gives other screens the service order dialog, the way from a service order to the till, and the
 * service orders page. The installer stores the repositories and session handle once;
 * currentScreens builds a fresh set of screens from them for each dialog or page. Installing and
 * removing also cover the RMA screens, so callers need just this pair.
 */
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

// What the installer was given: the screens are made over them when opened.
struct InstalledServiceScreens {
    // Not owned, and null means not installed; the repositories must outlive the installation.
    AppRepositories *repositories = nullptr;
    AppSessionHandle session;
};

InstalledServiceScreens &installedServiceScreens()
{
    static InstalledServiceScreens installed;
    return installed;
}

// Built anew at each call, so the screens take the session's auth cubit as it is at that moment,
// not as it was at start-up.
std::optional<ServiceScreens> currentScreens()
{
    const InstalledServiceScreens &installed = installedServiceScreens();
    if (!installed.repositories)
        return std::nullopt;
    return serviceScreens(*installed.repositories, installed.session);
}

QCoro::Task<bool> openServiceOrder(QWidget *context, QString serviceOrderUid, QString storeUid)
{
    // Kept in the coroutine's frame, so the screens stay alive while the dialog is awaited.
    const auto screens = currentScreens();
    if (!screens)
        co_return false;
    const auto result = co_await ServiceOrderOpenDialog::open(
        context, *screens, std::move(serviceOrderUid), std::move(storeUid));
    // True when the dialog returned a result that asks for a refresh. Closing without a result
    // gives false, as does a call before installation.
    co_return result && result->refresh;
}

// The service order's sales order goes to the till the way every order does:
// the PIN, then the question about an order already open there.
QCoro::Task<> openOrderAtTill(AppSession *session, QWidget *context, Order order)
{
    // With no session or no sale there is nowhere to put the order, so the flow ends before the
    // PIN is asked.
    const QPointer<SaleCubit> sale(session ? session->sale : nullptr);
    if (!sale)
        co_return;
    co_await onOpenOrder(QPointer<QWidget>(context), sale, std::move(order));
}

} // namespace

ServiceScreens serviceScreens(AppRepositories &r, const AppSessionHandle &handle)
{
    AppSession *session = handle.get();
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
    screens.customerScreens = customerScreens(r, handle);
    screens.orderSearch = std::make_shared<const OrderRepositories>(orderRepositories(r));
    // The screens can outlive the cubit, so the function below holds a guarded pointer and returns
    // no user once the cubit is gone. It reads the state at each call, so a change of user is seen
    // by screens already open.
    const QPointer<AuthCubit> auth(session ? session->auth : nullptr);
    screens.tenantUser = [auth]() -> std::optional<TenantUser> {
        if (!auth)
            return std::nullopt;
        return auth->state().tenantUser;
    };
    return screens;
}

void installServiceScreens(AppRepositories &repositories, const AppSessionHandle &session)
{
    installedServiceScreens() = { .repositories = &repositories, .session = session };
    screenLinks<SharedLinks>().openServiceOrder = openServiceOrder;
    // Keeps its own copy of the handle and does not depend on the stored installation, unlike
    // openServiceOrder, which goes through currentScreens.
    screenLinks<ServiceLinks>().openOrderAtTill = [session](QWidget *context, Order order) {
        return openOrderAtTill(session.get(), context, std::move(order));
    };
    installRmaScreens(repositories);
}

void removeServiceScreens()
{
    removeRmaScreens();
    // Resets the repositories and the handle together. The openServiceOrder link stays in place
    // and returns false from here on.
    installedServiceScreens() = {};
}

AppPageBuilder serviceOrdersPageBuilder()
{
    return [](AppSession *session, QWidget *parent) -> QWidget * {
        // Evaluated when the page is built; a builder made before installation works once the
        // screens are installed, and until then it shows the notice.
        const auto screens = currentScreens();
        if (!screens)
            return new AppPageWidget(session, new PageNotInThisVersionView(t().service()), parent);
        return new AppPageWidget(session, new ServiceOrdersPage(*screens), parent);
    };
}
