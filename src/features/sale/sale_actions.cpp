/*
 * Carries out the cashier's actions on the order by chaining dialogs and then handing the change
 * to the sale cubit. Opening and creating an order share one path: password check, sale page to
 * the front, then either the action at once in touch mode or the sale dialog with the action on a
 * timer. Parking, deleting and editing notes ask first where needed and then await one cubit
 * operation. Screens can vanish during an await, so the guarded pointers are tested again before
 * their next use, and what must outlast the calling screen hangs on the main window or the cubit.
 */
#include "features/sale/sale_actions.h"

#include "data/support/flows/start_flow.h"
#include "device/device_manager.h"
#include "features/sale/dialogs/park_order_valid_until_dialog.h"
#include "features/sale/dialogs/replace_order_actions_dialog.h"
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/shared/pin_confirmation/confirm_password_dialog.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/dialogs/global_textarea_multiple_dialog.h"

#include <QDialog>
#include <QTimer>

namespace {

constexpr int kActionDelayMs = 100;

bool isTouchMode()
{
    // The test order matters: before the device is set up its onboarding data is not read, and the
    // keyboard layout is assumed.
    auto &device = DeviceManager::instance();
    return device.isInitialized() && device.currentOnboardingData().touchMode;
}

// The main window under the dialogs over the context's window.
QPointer<QWidget> mainWindowOf(QWidget *context)
{
    // Climbs one window per dialog: from a button in a dialog opened over another dialog, two
    // steps reach the main window. A dialog without a parent ends the climb and is returned
    // itself. The context must not be null.
    QWidget *top = context->window();
    while (qobject_cast<QDialog *>(top) && top->parentWidget())
        top = top->parentWidget()->window();
    return top;
}

// The step that depends on the layout: at once in touch mode; otherwise
// the sale dialog opens and the action runs 100 ms later.
QCoro::Task<> runOnSalePage(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, std::function<void(SaleCubit &)> action)
{
    // Looked up before the await, since moving to the sale page may destroy the context, and the
    // dialog below still needs a window to sit on.
    const QPointer<QWidget> window = mainWindowOf(context);
    co_await openSaleNeighbour(SaleNeighbour::salePage, context);
    if (!sale || !window)
        co_return;
    if (isTouchMode()) {
        action(*sale);
        co_return;
    }
    // Started rather than awaited, so the timer below is set without waiting for the dialog's flow
    // to end.
    startFlow(window.data(), OpenSaleDialog::open(window, sale));
    // With the sale as the timer's context object, Qt drops the call if the sale is destroyed
    // first. This coroutine has already returned when the action runs, so the lambda holds its own
    // copies.
    QTimer::singleShot(kActionDelayMs, sale.data(), [sale, action] {
        if (sale)
            action(*sale);
    });
}

// The old order's end (parked, confirmed, deleted) closes the sale dialog
// the replacement opened for it, so the order asked for would open behind
// it on the sale's home page, out of the cashier's sight: the dialog opens
// again for it once it is in.
QCoro::Task<> replaceInSight(QPointer<QWidget> window, QPointer<SaleCubit> sale,
    OrderActionENUM action, Order order, bool returnMode)
{
    co_await sale->onOrderReplaced(action, std::move(order), returnMode);
    // Without an open order after the replacement there is nothing to show, and touch mode has no
    // sale dialog to bring back.
    if (!sale || !window || isTouchMode() || !sale->state().hasOpenOrder())
        co_return;
    // Only a visible dialog counts: one that is closed but not yet destroyed is still among the
    // window's children and must not prevent a new one.
    for (auto *shown : window->findChildren<OpenSaleDialog *>()) {
        if (shown->isVisible())
            co_return;
    }
    startFlow(window.data(), OpenSaleDialog::open(window, sale));
}

} // namespace

QCoro::Task<> onOpenOrder(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, Order order, OpenOrderOptions options)
{
    if (!context || !sale)
        co_return;
    // A forced value wins even when it is false: an order with return lines opened with
    // forceReturnMode set to false is not opened in return mode.
    const bool returnMode = options.forceReturnMode.value_or(order.hasReturns());
    if (!options.skipPasswordConfirmation
        && (!co_await onConfirmPassword(context, returnMode) || !context || !sale))
        co_return;
    // This points into the cubit's state, so it is read only up to the dialog call below, whose
    // arguments are built before the coroutine suspends.
    const Order *open = sale->state().openOrder();
    if (!open || open->settleState == OrderSettleStateENUM::complete) {
        const QString orderUid = order.orderUid;
        const QString storeUid = order.storeUid;
        co_await runOnSalePage(context, sale, [orderUid, storeUid, returnMode](SaleCubit &cubit) {
            startFlow(&cubit, cubit.onOpenOrder(orderUid, storeUid, std::nullopt, returnMode));
        });
        co_return;
    }
    const auto chosen = co_await ReplaceOrderActionsDialog::open(
        context, open->orderNumber, sale->state().orderShouldBeConfirmedNotParked());
    if (!chosen || !context || !sale)
        co_return;
    // Any other answer leaves the open order in place and the requested one unopened.
    if (*chosen != OrderActionENUM::park && *chosen != OrderActionENUM::closeAsConfirm
        && *chosen != OrderActionENUM::delete_)
        co_return;
    const OrderActionENUM action = *chosen;
    const QPointer<QWidget> window = mainWindowOf(context);
    // The action is a plain function and cannot await, so it starts the replacement as a flow
    // owned by the cubit, with copies of all it needs.
    co_await runOnSalePage(context, sale, [window, action, order, returnMode](SaleCubit &cubit) {
        startFlow(&cubit, replaceInSight(window, &cubit, action, order, returnMode));
    });
}

QCoro::Task<> onCreateOrder(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, SaleOrderStart start)
{
    if (!context || !sale)
        co_return;
    if (!co_await onConfirmPassword(context, start.returnMode) || !context || !sale)
        co_return;
    // The sale page may replace the calling screen, and the dialogs over the
    // main window close: the main window stays.
    QWidget *top = context->window();
    while (qobject_cast<QDialog *>(top) && top->parentWidget())
        top = top->parentWidget()->window();
    const QPointer<QWidget> window = top;
    co_await openSaleNeighbour(SaleNeighbour::salePage, context);
    if (!sale || !window)
        co_return;
    if (isTouchMode()) {
        co_await sale->onCreateNewOrder(start.returnMode, start.vatFree);
        co_return;
    }
    startFlow(window.data(), OpenSaleDialog::open(window, sale));
    // The lambda uses the sale without a test because the timer fires only while its context
    // object, the same sale, exists.
    QTimer::singleShot(kActionDelayMs, sale.data(), [sale, start] {
        sale->onCreateNextVatFreeSet(start.vatFree);
        sale->onReturnModeSet(start.returnMode);
    });
}

QCoro::Task<> onParkOrConfirmOrder(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, ParkOrConfirmOptions options)
{
    if (!context || !sale || !sale->state().hasOpenOrder())
        co_return;
    // The date question comes before the choice below, so forceConfirm plays no part when a date
    // is asked for.
    if (!options.defaultDate) {
        co_await ParkOrderValidUntilDialog::park(context, sale);
        co_return;
    }
    if (sale->state().orderShouldBeConfirmedNotParked() || options.forceConfirm)
        co_await sale->onOrderConfirmed();
    else
        co_await sale->onOrderParked();
}

QCoro::Task<> onDeleteOrderDialog(QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    if (!context || !sale)
        co_return;
    const Order *order = sale->state().openOrder();
    if (!order || !order->isDeleteAllowed())
        co_return;
    GlobalConfirmDialogOptions options;
    options.bodyText = t().deleteOrderDialogText(order->orderNumber);
    const auto sure = co_await GlobalConfirmDialog::open(
        context, GlobalConfirmDialogType::delete_, std::move(options));
    // Closing the dialog without an answer counts as a no.
    if (!sure.value_or(false) || !context || !sale)
        co_return;
    co_await sale->onOrderDeleted();
}

QCoro::Task<> onOpenOrderNoteDialog(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderNoteIndex initialIndex)
{
    if (!context || !sale || !sale->state().openOrder())
        co_return;
    // A copy, because the state can change while the dialog is open.
    const Order order = *sale->state().openOrder();
    // The tab order is a contract: the results are read back by position, 0 for the visible note
    // and 1 for the internal one, and initialIndex is cast to the same positions.
    const QList<TextareaMultipleDialogTab> tabs {
        { .title = t().visible(), .text = order.note },
        { .title = t().internalNeuter(), .text = order.internalNote, .highlighted = true },
    };
    GlobalTextareaMultipleDialogOptions options;
    options.dialogSubtitle = order.orderNumber;
    options.initialTabIndex = int(initialIndex);
    const auto results
        = co_await GlobalTextareaMultipleDialog::open(context, t().note(), tabs, options);
    if (!results || results->size() != 2 || !sale)
        co_return;
    const auto &visible = results->at(0);
    const auto &internal = results->at(1);
    if (!visible.isChanged && !internal.isChanged)
        co_return;
    // The internal note goes first here, the reverse of the tabs. An unchanged note is passed as
    // nullopt, while a cleared one is passed as an empty text: clearing only the visible note
    // sends nullopt and "".
    co_await sale->onOrderNoteUpdated(
        internal.isChanged ? std::optional(internal.text) : std::nullopt,
        visible.isChanged ? std::optional(visible.text) : std::nullopt);
}
