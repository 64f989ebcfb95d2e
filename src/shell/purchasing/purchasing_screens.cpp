/*
 * Links purchase orders to the sale, the product card, the stock history and the main menu. The
 * installer fills slots in several screenLinks registries with lambdas that hold the session
 * handle, and also runs the installers for the order's action row and for internal orders. Pages,
 * dialogs and search views here mostly share one repository bundle made by purchasingRepositories.
 * When an order opened from the product card changes something, the search view reloads first and
 * the card is told afterwards.
 */
#include "shell/purchasing/purchasing_screens.h"
#include "features/products/product_links.h"
#include "features/purchasing/purchasing_links.h"

#include "shell/purchasing/internal_purchase_order_screens.h"
#include "shell/purchasing/purchase_order_action_services_install.h"

#include "data/support/flows/start_flow.h"
#include "features/products/product_info_dialog/product_info_dialog.h"
#include "features/purchasing/create_purchase_order/create_purchase_order_dialog.h"
#include "features/purchasing/pages/purchase_orders_page.h"
#include "features/purchasing/purchase_order_flows.h"
#include "features/purchasing/purchase_order_open/purchase_order_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/search/purchase_order_search_view.h"
#include "features/purchasing/suppliers/suppliers_page.h"
#include "features/reports/report_links.h"
#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/auth/auth_cubit.h"
#include "shell/frame/app_page_widget.h"

#include <QPointer>

// Also used by the customer reservations page, so a change to the bundle reaches that page too.
// The eight values are matched by position.
PurchasingRepositories purchasingRepositories(AppRepositories &r)
{
    return { r.purchaseRepository(), r.supplierRepository(), r.storeRepository(),
        r.receivementRepository(), r.productRepository(), r.currencyRepository(),
        r.warehouseRepository(), r.orderRepository() };
}

namespace {

// Builds the menu page for a Page class that can be constructed from PurchasingRepositories alone.
// A page with other needs, such as the suppliers page, requires its own lambda.
template <class Page> AppPageBuilder pageOf()
{
    return [](AppSession *session, QWidget *parent) -> QWidget * {
        if (!session || !session->repositories)
            return new AppPageWidget(session, new PageNotInThisVersionView(QString()), parent);
        return new AppPageWidget(
            session, new Page(purchasingRepositories(*session->repositories)), parent);
    };
}

// The view is held by QPointer because the user can close the product card while the order dialog
// is open.
QCoro::Task<> openFromCard(
    QPointer<PurchaseOrderSearchView> view, PurchaseOrder order, std::function<void()> onChanged)
{
    if (!view)
        co_return;
    auto open = onOpenPurchaseOrderEditDialog(view, view->repositories(), std::move(order));
    const auto result = co_await std::move(open);
    // The view is tested again because it may have been deleted during the wait. Without a result,
    // or with refresh false, nothing is reloaded and onChanged is not called.
    if (view && result && result->refresh) {
        view->refreshResults();
        if (onChanged)
            onChanged();
    }
}

// The product card's tab: the product's open purchase orders, compact.
QWidget *productPurchaseOrders(AppSession *session, const StoreProduct &product,
    std::function<void()> onRefocusTabBar, std::function<void()> onChanged)
{
    // The caller must expect a null pointer here, as there is no placeholder view for the tab.
    if (!session || !session->repositories)
        return nullptr;
    PurchaseOrderSearchView::Args args;
    args.filter = PurchaseOrderSearchFilter::forProduct(Product::fromStoreProduct(product));
    args.compact = true;
    // Focus stays where it is when the tab is built; the left arrow in the search field calls
    // onRefocusTabBar to go back.
    args.autofocus = false;
    args.onArrowLeftFromSearch = std::move(onRefocusTabBar);
    // onChanged is copied for each press, not moved, because the same view can open many orders
    // one after another.
    args.onPurchaseOrderPressed
        = [onChanged](PurchaseOrderSearchView *view, const PurchaseOrder &order) {
              startFlow(view, openFromCard(view, order, onChanged));
          };
    // No parent is passed, so the caller has to place the view in a widget or delete it.
    return new PurchaseOrderSearchView(
        purchasingRepositories(*session->repositories), std::move(args));
}

// The stock history's purchase order: the order's own dialog over the
// history, which shows nothing to refresh.
QCoro::Task<> openFromStockHistory(
    AppSession *session, QPointer<QWidget> context, QString purchaseOrderUid, QString storeUid)
{
    if (!context || !session || !session->repositories)
        co_return;
    // Just the two uids are passed on, so the dialog has to obtain the order through the
    // repositories.
    co_await PurchaseOrderDialog::open(context, purchasingRepositories(*session->repositories),
        std::move(purchaseOrderUid), std::move(storeUid));
}

// The sale's marked lines: an existing purchase order open for
// reservation, or a new empty one.
QCoro::Task<std::optional<PurchaseOrder>> chooseForSale(
    AppSession *session, QPointer<QWidget> context)
{
    if (!context || !session || !session->repositories)
        co_return std::nullopt;
    co_return co_await openPurchaseOrderSearchDialog(
        context, purchasingRepositories(*session->repositories),
        t().customerReservationsAddToExistingPurchaseOrderButtonLabel(),
        PurchaseOrderSearchFilter::purchase(),
        [](PurchaseOrderSearchView *view, const PurchaseOrder &order) {
            // A press does not open the order for editing but closes the search with it, which
            // makes it the awaited result.
            closePurchaseOrderSearchDialog(view, order);
        },
        [](const PurchaseOrder &order) -> std::optional<bool> {
            // Decides for each order from its own state. The result is an optional by type, yet
            // this function gives a definite true or false for every order.
            return order.isAvailableForReservation();
        });
}

QCoro::Task<std::optional<PurchaseOrder>> createForSale(
    AppSession *session, QPointer<QWidget> context)
{
    if (!context || !session || !session->repositories)
        co_return std::nullopt;
    co_return co_await CreatePurchaseOrderDialog::open(
        context, purchasingRepositories(*session->repositories));
}

} // namespace

void installPurchasingScreens(const AppSessionHandle &session)
{
    // Works on a copy and writes it back below, so whatever else is already set in SelectedLines
    // is kept. Assigning a fresh struct would clear it.
    SaleLinks::SelectedLines lines = screenLinks<SaleLinks>().selectedLines;
    lines.choosePurchaseOrder = [session](QWidget *context) {
        return chooseForSale(session.get(), QPointer<QWidget>(context));
    };
    lines.createPurchaseOrder = [session](QWidget *context) {
        return createForSale(session.get(), QPointer<QWidget>(context));
    };
    screenLinks<SaleLinks>().selectedLines = std::move(lines);
    // The user is read from the auth state on each call, so a later sign-in or change of user is
    // seen without installing again.
    screenLinks<PurchasingLinks>().signedInUser = [session]() -> std::optional<TenantUser> {
        AppSession *signedIn = session.get();
        if (!signedIn || !signedIn->auth)
            return std::nullopt;
        return signedIn->auth->state().tenantUser;
    };
    screenLinks<ProductLinks>().purchaseOrderSearch
        = [session](const StoreProduct &product, std::function<void()> onRefocusTabBar,
              std::function<void()> onChanged) {
              return productPurchaseOrders(
                  session.get(), product, std::move(onRefocusTabBar), std::move(onChanged));
          };
    // These two fill other slots than the ones set here, so their place in this function does not
    // matter.
    installPurchaseOrderActionServices(session);
    installInternalPurchaseOrderScreens(session);
    screenLinks<ReportLinks>().openPurchaseOrder
        = [session](QWidget *context, const QString &purchaseOrderUid, const QString &storeUid) {
              startFlow(context,
                  openFromStockHistory(
                      session.get(), QPointer<QWidget>(context), purchaseOrderUid, storeUid));
          };
}

namespace MenuEntryActions {

AppPageBuilder purchasesPage()
{
    return pageOf<PurchaseReceivementPurchasesPage>();
}

AppPageBuilder receivementPage()
{
    return pageOf<PurchaseReceivementReceivementPage>();
}

AppPageBuilder suppliersPage()
{
    // Suppliers need three repositories that differ from the shared bundle, which is why pageOf is
    // not used.
    return [](AppSession *session, QWidget *parent) -> QWidget * {
        if (!session || !session->repositories)
            return new AppPageWidget(session, new PageNotInThisVersionView(QString()), parent);
        return new AppPageWidget(session,
            new SuppliersPage({ session->repositories->supplierRepository(),
                session->repositories->countryRepository(),
                session->repositories->currencyRepository() }),
            parent);
    };
}

} // namespace MenuEntryActions
