/*
 * Installs the More dialog and the return shortcut as neighbours of the sale. Both dialogs can
 * start further flows, so their coroutines carry the session handle instead of a raw pointer, and
 * each callback resolves it again when it is used. The small coroutines at the top run those
 * follow-up flows and end quietly if the context, session or repositories are missing by then.
 */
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
#include "shell/orders/order_screens.h"

#include <QPointer>

namespace {

QCoro::Task<> soldNotDelivered(AppSession *session, QPointer<QWidget> context)
{
    if (context && session && session->repositories)
        co_await onOpenOrderSearchSoldNotDelivered(
            context, orderRepositories(*session->repositories));
}

QCoro::Task<> checkBalance(AppSession *session, QPointer<QWidget> context)
{
    if (context && session && session->repositories)
        co_await GiftcardDialog::open(
            context, session->repositories->giftcardRepository(), GiftcardDialogMode::unknown);
}

// Takes the text by value so that it stays alive in the coroutine's frame, then moves it into the
// search as its starting text.
QCoro::Task<> openSettledSearch(
    AppSession *session, QPointer<QWidget> context, QString initialSearchText)
{
    if (context && session && session->repositories)
        co_await onOpenOrderSearchSettled(
            context, orderRepositories(*session->repositories), std::move(initialSearchText));
}

QCoro::Task<bool> openMore(AppSessionHandle handle, QPointer<QWidget> context)
{
    AppSession *session = handle.get();
    // The sale is not part of this test, since the dialog is built from the order repository and
    // links alone.
    if (!context || !session || !session->repositories)
        co_return false;
    // Looked up at each opening, so report openers installed after this domain are still found.
    // They are copied into the dialog's context below, so a later change shows at the next
    // opening.
    const SharedLinks &reports = screenLinks<SharedLinks>();
    MoreDialogContext more;
    more.orders = &session->repositories->orderRepository();
    // Captures the handle, not the session pointer above: the tile may be used after the session
    // has changed.
    more.soldNotDelivered = [handle](QWidget *over) {
        return soldNotDelivered(handle.get(), QPointer<QWidget>(over));
    };
    more.checkBalance
        = [handle](QWidget *over) { return checkBalance(handle.get(), QPointer<QWidget>(over)); };
    more.sellerReport = reports.openSellerReport;
    more.quickTotals = reports.openQuickTotals;
    more.warehouseHistory = reports.openWarehouseHistory;
    // The keyboard home's tab hands the first tile the focus.
    co_await MoreDialog::open(context, std::move(more), true);
    co_return true;
}

QCoro::Task<bool> openReturnShortcut(AppSessionHandle handle, QPointer<QWidget> context)
{
    AppSession *session = handle.get();
    if (!context || !session || !session->repositories)
        co_return false;
    // The sale may be null here and is passed as an empty QPointer. The callback receives the text
    // and the widget to open over from the dialog, and leads to the search of settled orders.
    co_await ReturnShortcutDialog::open(context, session->repositories->orderRepository(),
        QPointer<SaleCubit>(session->sale), [handle](QWidget *over, QString text) {
            return openSettledSearch(handle.get(), QPointer<QWidget>(over), std::move(text));
        });
    co_return true;
}

} // namespace

void installTouchSaleScreens(const AppSessionHandle &session)
{
    // Assigning replaces whatever opener the table held for this neighbour.
    screenLinks<SaleLinks>().neighbour(SaleNeighbour::more)
        = [session](QWidget *context) { return openMore(session, QPointer<QWidget>(context)); };
    screenLinks<SaleLinks>().neighbour(SaleNeighbour::returnExchange)
        = [session](
              QWidget *context) { return openReturnShortcut(session, QPointer<QWidget>(context)); };
}
