#include "shell/sale/touch_sale_screens.h"

#include "data/repository/giftcard_repository.h"
#include "data/repository/order_repository.h"
#include "features/orders/ui_functions/order_search_entries.h"
#include "features/sale/dialogs/more/more_dialog.h"
#include "features/sale/dialogs/return_shortcut/return_shortcut_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/shared/gift_card/giftcard_dialog.h"
#include "features/shared/shared_links.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/menu/app_menu_items.h"
#include "shell/orders/order_screens.h"

#include <QPointer>

namespace {

QCoro::Task<> soldNotDelivered(QPointer<QWidget> context)
{
    AppSession *session = AppMenuItems::session();
    if (context && session && session->repositories)
        co_await onOpenOrderSearchSoldNotDelivered(
            context, orderRepositories(*session->repositories));
}

QCoro::Task<> checkBalance(QPointer<QWidget> context)
{
    AppSession *session = AppMenuItems::session();
    if (context && session && session->repositories)
        co_await GiftcardDialog::open(
            context, session->repositories->giftcardRepository(), GiftcardDialogMode::unknown);
}

QCoro::Task<> openSettledSearch(QPointer<QWidget> context, QString initialSearchText)
{
    AppSession *session = AppMenuItems::session();
    if (context && session && session->repositories)
        co_await onOpenOrderSearchSettled(
            context, orderRepositories(*session->repositories), std::move(initialSearchText));
}

QCoro::Task<bool> openMore(QPointer<QWidget> context)
{
    AppSession *session = AppMenuItems::session();
    if (!context || !session || !session->repositories)
        co_return false;
    const SharedLinks &reports = screenLinks<SharedLinks>();
    MoreDialogContext more;
    more.orders = &session->repositories->orderRepository();
    more.soldNotDelivered = [](QWidget *over) { return soldNotDelivered(QPointer<QWidget>(over)); };
    more.checkBalance = [](QWidget *over) { return checkBalance(QPointer<QWidget>(over)); };
    more.sellerReport = reports.openSellerReport;
    more.quickTotals = reports.openQuickTotals;
    more.warehouseHistory = reports.openWarehouseHistory;
    // The keyboard home's tab hands the first tile the focus.
    co_await MoreDialog::open(context, std::move(more), true);
    co_return true;
}

QCoro::Task<bool> openReturnShortcut(QPointer<QWidget> context)
{
    AppSession *session = AppMenuItems::session();
    if (!context || !session || !session->repositories)
        co_return false;
    co_await ReturnShortcutDialog::open(context, session->repositories->orderRepository(),
        QPointer<SaleCubit>(session->sale), [](QWidget *over, QString text) {
            return openSettledSearch(QPointer<QWidget>(over), std::move(text));
        });
    co_return true;
}

} // namespace

void installTouchSaleScreens()
{
    screenLinks<SaleLinks>().neighbour(SaleNeighbour::more)
        = [](QWidget *context) { return openMore(QPointer<QWidget>(context)); };
    screenLinks<SaleLinks>().neighbour(SaleNeighbour::returnExchange)
        = [](QWidget *context) { return openReturnShortcut(QPointer<QWidget>(context)); };
}
