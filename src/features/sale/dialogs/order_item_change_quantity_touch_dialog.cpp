/*
 * Binds the shared quantity dialog to the open sale. The dialog's callbacks only start a flow on
 * the sale; its result comes back through a state listener, which hands changed update and remove
 * states to follow(). That helper drives overlay, banners and closing, so a dialog closed with
 * true means the sale reported success, not merely that a button was pressed.
 */
#include "features/sale/dialogs/order_item_change_quantity_touch_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/shared/order_items/order_item_change_quantity_dialog.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/overlay/global_loading_overlay_widget.h"

namespace {

// The overlay while `status` runs, then the banner of the outcome; the
// dialog closes on success and stays open with its input on failure.
template <class T>
void follow(GlobalDialog *dialog, const AsyncState<T> &status, const QString &doneText)
{
    auto &overlay = GlobalLoadingOverlayWidget::of(dialog);
    if (status.isInProgress()) {
        overlay.show();
        return;
    }
    overlay.hide();
    // An idle status matches neither branch: the overlay goes and the dialog stays as it is.
    if (status.isComplete()) {
        GlobalBanner::showSuccessBanner(doneText);
        dialog->closeWith(true);
    } else if (status.isError()) {
        const QString message = status.error.value_or(QString());
        GlobalBanner::showErrorBanner(message.isEmpty() ? t().somethingWentWrong() : message);
    }
}

} // namespace

namespace OrderItemChangeQuantityTouchDialog {

OrderItemChangeQuantityDialog *create(SaleCubit &sale, const OrderLine &line, QWidget *parent)
{
    const QPointer<SaleCubit> holder(&sale);
    OrderItemChangeQuantityActions actions;
    if (sale.state().orderLineQuantityLimitedToOne(line)) {
        actions.minimum = -1;
        actions.maximum = 1;
    }
    // The callbacks hold the sale weakly, so a call after the sale has gone does nothing.
    actions.onQuantityChanged = [holder](QWidget *, const OrderItem &item, qint64 quantity) {
        if (holder)
            startFlow(holder, holder->onOrderItemQuantityChanged(item, quantity));
    };
    actions.onDelete = [holder](QWidget *, const OrderItem &item) {
        if (holder)
            startFlow(holder, holder->onOrderItemDeleted(item));
    };
    auto *dialog = new OrderItemChangeQuantityDialog(line.orderItem, std::move(actions), parent);
    const QPointer<GlobalDialog> shown(dialog);
    sale.listen(dialog, [shown](const SaleState &previous, const SaleState &current) {
        if (!shown)
            return;
        if (current.orderItemUpdateState != previous.orderItemUpdateState)
            follow(shown, current.orderItemUpdateState,
                t().orderItemChangeQuantityDialogUpdatedBanner());
        // The pointer is tested again because the follow() above may have closed the dialog.
        if (shown && current.orderItemRemoveState != previous.orderItemRemoveState)
            follow(shown, current.orderItemRemoveState,
                t().orderItemChangeQuantityDialogRemovedBanner());
    });
    return dialog;
}

QCoro::Task<std::optional<bool>> open(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderLine line)
{
    if (!context || !sale)
        co_return std::nullopt;
    co_return co_await GlobalDialog::awaitResult<bool>(create(*sale, line, context));
}

} // namespace OrderItemChangeQuantityTouchDialog
