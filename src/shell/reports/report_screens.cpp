/*
 * Opens the report dialogs and the stock history, from the main menu and from other features
 * through SharedLinks. Small builder functions gather repositories, tenant and store into a
 * context, or give nothing when the session has no repositories; the coroutines then open a dialog
 * if both context and parent exist. The stock history can lead on to other documents, so the slots
 * in ReportLinks are given defaults where no other screen has filled them. Menu actions start
 * their flow and return at once, while the SharedLinks functions hand back the task.
 */
#include "shell/reports/report_screens.h"

#include "data/repository/internal_purchase_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/reports_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/till_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/reports/pdf_report_dialogs.h"
#include "features/reports/report_dialogs.h"
#include "features/reports/report_links.h"
#include "features/reports/warehouse_history_dialog.h"
#include "features/shared/device_context.h"
#include "features/shared/shared_links.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/auth/auth_cubit.h"
#include "shell/menu/menu_entry_actions.h"
#include "shell/orders/order_screens.h"

#include <QPointer>

namespace {

QCoro::Task<> openOrderReadOnly(AppSession *session, QPointer<QWidget> context, Order order)
{
    if (!context || !session || !session->repositories)
        co_return;
    co_await OrderDetailsOpenDialog::open(context, std::move(order),
        orderRepositories(*session->repositories), { .hideActions = true, .viewMode = true });
}

// Shared by the seller report and the quick totals. An empty optional means that the dialog cannot
// be opened, so callers must test it before moving from it.
std::optional<ReportDialogContext> reportContext(AppSession *session)
{
    if (!session || !session->repositories)
        return std::nullopt;
    AppRepositories &r = *session->repositories;
    // The tenant is read each time a report is opened, so the context belongs to the user of that
    // moment and should not be kept for later.
    ReportDialogContext context { r.orderRepository(), r.reportsRepository(), r.storeRepository(),
        UserManager::instance().user().tenantUid };
    // An order clicked in the report opens on top of it. The callback keeps the handle, not the
    // raw pointer, since it runs long after this function has returned.
    context.openOrder = [handle = session->handle](QWidget *over, const Order &order) {
        startFlow(over, openOrderReadOnly(handle.get(), QPointer<QWidget>(over), order));
    };
    return context;
}

QCoro::Task<> openSeller(AppSession *session, QPointer<QWidget> parent)
{
    auto context = reportContext(session);
    // The context is built before the parent is tested, which costs little and lets one condition
    // cover both. A missing parent or context ends the flow without a message.
    if (parent && context)
        co_await SellerReportDialog::open(parent, std::move(*context));
}

QCoro::Task<> openTotals(AppSession *session, QPointer<QWidget> parent)
{
    auto context = reportContext(session);
    if (parent && context)
        co_await QuickTotalsDialog::open(parent, std::move(*context));
}

// The counterpart of reportContext for the cash control and Z reports, which also need tills, the
// device's store and the signed-in user.
std::optional<PdfReportDialogContext> documentContext(AppSession *session)
{
    if (!session || !session->repositories)
        return std::nullopt;
    AppRepositories &r = *session->repositories;
    PdfReportDialogContext context { r.reportsRepository(), r.storeRepository(), r.tillRepository(),
        UserManager::instance().user().tenantUid, shared_device::store().storeUid };
    // Without an auth object tenantUser keeps its default and the report still opens, unlike the
    // case of missing repositories.
    if (session->auth)
        context.tenantUser = session->auth->state().tenantUser;
    return context;
}

QCoro::Task<> openCashControl(AppSession *session, QPointer<QWidget> parent)
{
    auto context = documentContext(session);
    if (parent && context)
        co_await CashControlReportDialog::open(parent, std::move(*context));
}

QCoro::Task<> openZ(AppSession *session, QPointer<QWidget> parent)
{
    auto context = documentContext(session);
    if (parent && context)
        co_await ZReportDialog::open(parent, std::move(*context));
}

// The stock history opens the order details itself; every other document
// shows the notice until its dialog is pointed at.
void fillDocumentOpeners(const AppSessionHandle &session)
{
    // Slots are filled only while empty. A dialog installed earlier is kept, and one installed
    // later by plain assignment replaces the default, so the installers can run in either order.
    // Calling this function again changes nothing once the slots are set.
    ReportLinks &openers = screenLinks<ReportLinks>();
    if (!openers.notAvailable)
        openers.notAvailable = [](QWidget *context, const QString &title) {
            MenuEntryActions::showNotInThisVersion(context, title);
        };
    if (!openers.openOrder)
        openers.openOrder = [session](QWidget *over, const Order &order) {
            startFlow(over, openOrderReadOnly(session.get(), QPointer<QWidget>(over), order));
        };
    // The service order dialog, once the service screens installed it.
    if (!openers.openServiceOrder)
        openers.openServiceOrder
            = [](QWidget *over, const QString &serviceOrderUid, const QString &storeUid) {
                  // The shared link is looked up at the click, not at installation, so the service
                  // screens may be installed after the reports. As long as they are not, the user
                  // sees the notice with the service title.
                  if (const auto open = screenLinks<SharedLinks>().openServiceOrder)
                      startFlow(over, open(over, serviceOrderUid, storeUid));
                  else
                      MenuEntryActions::showNotInThisVersion(over, t().service());
              };
}

QCoro::Task<> openHistory(AppSession *session, QPointer<QWidget> parent)
{
    if (!parent || !session || !session->repositories)
        co_return;
    // Run again before each opening, so a slot that is still empty gets its default before the
    // history can use it.
    fillDocumentOpeners(session->handle);
    AppRepositories &r = *session->repositories;
    // Matched by position: six repositories, then the tenant uid and the organization uid. The
    // last two come from different places, the signed-in user and the device's store.
    WarehouseHistoryDialogContext context { r.storeRepository(), r.warehouseRepository(),
        r.stockRepository(), r.productRepository(), r.orderRepository(),
        r.internalPurchaseRepository(), UserManager::instance().user().tenantUid,
        shared_device::store().organizationUid };
    co_await WarehouseHistoryDialog::open(parent, std::move(context));
}

} // namespace

void installReportScreens(const AppSessionHandle &session)
{
    fillDocumentOpeners(session);
    SharedLinks &links = screenLinks<SharedLinks>();
    // The widget pointer turns into a QPointer in the call. The returned task lets the calling
    // feature wait until the report is closed.
    links.openSellerReport
        = [session](QWidget *context) { return openSeller(session.get(), context); };
    links.openQuickTotals
        = [session](QWidget *context) { return openTotals(session.get(), context); };
    links.openWarehouseHistory
        = [session](QWidget *context) { return openHistory(session.get(), context); };
}

namespace MenuEntryActions {

AppMenuAction openSellerReport()
{
    // The menu passes the session by reference, so &session is not null, and what remains to be
    // tested is the repositories and the parent.
    return [](QWidget *context, AppSession &session) {
        startFlow(context, openSeller(&session, QPointer<QWidget>(context)));
    };
}

AppMenuAction openQuickTotals()
{
    return [](QWidget *context, AppSession &session) {
        startFlow(context, openTotals(&session, QPointer<QWidget>(context)));
    };
}

AppMenuAction openCashControlReport()
{
    // Cash control and the Z report are reached through these menu actions; installReportScreens
    // sets no shared link for them.
    return [](QWidget *context, AppSession &session) {
        startFlow(context, openCashControl(&session, QPointer<QWidget>(context)));
    };
}

AppMenuAction openZReport()
{
    return [](QWidget *context, AppSession &session) {
        startFlow(context, openZ(&session, QPointer<QWidget>(context)));
    };
}

AppMenuAction openWarehouseHistory()
{
    return [](QWidget *context, AppSession &session) {
        // Same coroutine as the shared link, so the document defaults are filled on this way in as
        // well.
        startFlow(context, openHistory(&session, QPointer<QWidget>(context)));
    };
}

} // namespace MenuEntryActions
