/*
 * Turns the states of the sale into banners, one loading overlay, dialogs and callbacks to the
 * screen. The constructor subscribes to the sale, and onState walks through the operations of a
 * state from top to bottom, passing loaded orders, changed lines, added products and linked
 * purchase orders to methods of their own. Flows that wait for a dialog are static coroutines
 * holding QPointers, since the listener, the screen or the sale may be gone when they resume. The
 * boolean members are shared between those flows and onState, and keep a second dialog from
 * opening while the first is pending.
 */
#include "features/sale/sale_cubit_listener.h"

#include "data/support/flows/start_flow.h"
#include "features/sale/addon_actions.h"
#include "features/sale/dialogs/order_item_change_price_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/overlay/global_loading_overlay_widget.h"

#include <QTimer>
#include <QWidget>

namespace {

// Any one of three signs is enough: a receipt in progress in the state, the order's own settle
// state, or a settlement still running on the order. Without an open order the answer is false,
// even when the state holds such a receipt. orderLoaded relies on that before it dereferences
// openOrder().
bool settlementRunning(const SaleState &state)
{
    const Order *order = state.openOrder();
    if (!order)
        return false;
    return state.receiptWithSettlementsInProgress.has_value()
        || order->settleState == OrderSettleStateENUM::inProgress
        || order->hasSettlementsInProgress();
}

} // namespace

// The screen becomes the QObject parent, so Qt deletes the listener together with it and the
// caller keeps no ownership. The sale is held by QPointer only.
SaleCubitListener::SaleCubitListener(
    SaleCubit &sale, QWidget *screen, SaleCubitListenerActions actions)
    : QObject(screen)
    , m_sale(&sale)
    , m_screen(screen)
    , m_actions(std::move(actions))
{
    sale.listen(this, [this](const SaleState &previous, const SaleState &current) {
        onState(previous, current);
    });
    // An order already loaded when the screen comes counts as loaded now.
    if (sale.state().order.isComplete())
        orderLoaded(SaleState {}, sale.state());
}

SaleCubitListener::~SaleCubitListener()
{
    // The pointer is a QPointer, so it reads null here if the overlay was destroyed first.
    if (m_overlay)
        m_overlay->hide();
}

// Switches the overlay on or off without counting: two calls with true are undone by a single call
// with false.
void SaleCubitListener::overlay(bool show)
{
    if (show) {
        // A second show keeps the overlay already held, and without a screen there is nothing to
        // cover.
        if (m_overlay || !m_screen)
            return;
        m_overlay = &GlobalLoadingOverlayWidget::of(m_screen);
        m_overlay->show();
        return;
    }
    // Only an overlay this listener showed is taken away.
    if (m_overlay)
        m_overlay->hide();
    // Forgetting the overlay lets the next show fetch and show it again; a pointer left set would
    // make that call return early.
    m_overlay = nullptr;
}

// Runs for each state the sale reports, not only for changes of one operation. Most blocks read
// the current state alone; the settled flag, the linked purchase order and the payment methods are
// compared with the previous state, so that a repeated state does not trigger them again. An
// operation that matches none of its branches leaves the overlay as it is. Since the blocks share
// one overlay, their order is part of the behaviour.
void SaleCubitListener::onState(const SaleState &previous, const SaleState &current)
{
    const auto &text = t();
    // 1 to 4: the order's life.
    auto finished = [this] {
        if (m_actions.saleFinished)
            m_actions.saleFinished();
    };
    if (current.orderParkState.isInProgress()) {
        overlay(true);
    } else if (current.orderParkState.isComplete()) {
        overlay(false);
        // The banner needs both the data and the type order; a parked order of another type still
        // ends the sale, only without a banner.
        if (current.orderParkState.data
            && current.orderParkState.data->type == OrderTypeENUM::order)
            GlobalBanner::showSuccessBanner(
                text.orderParked(current.orderParkState.data->orderNumber));
        finished();
    } else if (current.orderParkState.isError()) {
        overlay(false);
        GlobalBanner::showFailureBanner(current.orderParkState.error);
    }
    if (current.orderConfirmState.isInProgress()) {
        overlay(true);
    } else if (current.orderConfirmState.isComplete()) {
        overlay(false);
        if (current.orderConfirmState.data
            && current.orderConfirmState.data->type == OrderTypeENUM::order)
            GlobalBanner::showSuccessBanner(
                text.orderConfirmed(current.orderConfirmState.data->orderNumber));
        finished();
    } else if (current.orderConfirmState.isError()) {
        overlay(false);
        GlobalBanner::showFailureBanner(current.orderConfirmState.error);
    }
    if (current.orderDeleteState.isInProgress()) {
        overlay(true);
    } else if (current.orderDeleteState.isComplete()) {
        overlay(false);
        GlobalBanner::showSuccessBanner(
            text.orderDeleted(current.orderDeleteState.data.value_or(QString())));
        // Runs after the banner call, as in the blocks above, because the callback may close the
        // screen.
        finished();
    } else if (current.orderDeleteState.isError()) {
        overlay(false);
        GlobalBanner::showFailureBanner(current.orderDeleteState.error);
    }
    if (current.orderChangeTypeToOrderState.isInProgress()) {
        overlay(true);
    } else if (current.orderChangeTypeToOrderState.isComplete()) {
        overlay(false);
        GlobalBanner::showSuccessBanner(
            current.orderChangeTypeToOrderState.data.value_or(QString()));
    } else if (current.orderChangeTypeToOrderState.isError()) {
        overlay(false);
        GlobalBanner::showFailureBanner(current.orderChangeTypeToOrderState.error);
    }
    // 5, 6: lines and customer added.
    if (current.productAddState.isError())
        GlobalBanner::showErrorBanner(current.productAddState.error
                ? current.productAddState.error->message
                : text.somethingWentWrong());
    else if (current.productAddState.isComplete())
        productAdded(current);
    if (current.customerAddState.isError())
        GlobalBanner::showFailureBanner(current.customerAddState.error);
    // 7 to 9.
    if (current.orderItemUpdateState.isError())
        GlobalBanner::showFailureBanner(current.orderItemUpdateState.error);
    else if (current.orderItemUpdateState.isComplete())
        lineUpdated(current);
    if (current.orderItemRemoveState.isError())
        GlobalBanner::showFailureBanner(current.orderItemRemoveState.error);
    if (current.orderNoteUpdateState.isError())
        GlobalBanner::showFailureBanner(current.orderNoteUpdateState.error);
    // 10: the order loaded.
    if (current.order.isInProgress()) {
        overlay(true);
    } else if (current.order.isComplete()) {
        overlay(false);
        orderLoaded(previous, current);
    } else if (current.order.isError()) {
        overlay(false);
        GlobalBanner::showFailureBanner(current.order.error);
    }
    // 11.
    if (current.orderWasSettled && !previous.orderWasSettled)
        finished();
    // 12 to 14.
    if (current.orderDeliveryDeleteState.isError())
        GlobalBanner::showFailureBanner(current.orderDeliveryDeleteState.error);
    for (const auto *status :
        { &current.printOrderAsPdfState, &current.orderItemAddonsFetchState }) {
        // Skipping idle operations matters because overlay(false) takes away whatever this
        // listener shows. While an order loads and both of these are idle, the overlay switched on
        // for the load would otherwise be hidden in the same pass.
        if (status->isIdle())
            continue;
        overlay(status->isInProgress());
        if (status->isError())
            GlobalBanner::showFailureBanner(status->error);
    }
    // 15, 16: payment methods.
    if (m_sale && paymentMethodsNeeded(previous, current))
        startFlow(m_sale, m_sale->onGetPaymentMethods());
    if (current.paymentMethods.isError())
        GlobalBanner::showFailureBanner(current.paymentMethods.error);
    // 17: the purchase order of the marked lines.
    const auto &linked = current.purchaseOrderFromSelectedItemsState;
    // Acts only when the status moves, so a later state that still carries the completed link
    // neither touches the overlay nor repeats the failure banner.
    if (linked.status != previous.purchaseOrderFromSelectedItemsState.status) {
        overlay(linked.isInProgress());
        if (linked.isError())
            GlobalBanner::showFailureBanner(linked.error);
        else if (linked.isComplete())
            purchaseOrderLinked(current);
    }
    // The batch of the remaining-lines prompt.
    const auto &batch = current.batchUpdateReservationTypeOnItemsToRequestPurchaseState;
    if (batch.isInProgress()) {
        overlay(true);
    } else if (batch.isComplete()) {
        overlay(false);
        // Cleared here as well as at the end of remainingLinesPrompt; whichever comes first lets
        // the prompt open again.
        m_batchRunning = false;
        // A line refused on the way keeps its error banner, shown above.
        if (!current.orderItemUpdateState.isError())
            GlobalBanner::showSuccessBanner(
                text.saleProductsRegisteredToBeOrderedLaterSuccessBannerText());
    } else if (batch.isError()) {
        overlay(false);
        m_batchRunning = false;
        GlobalBanner::showFailureBanner(batch.error);
    }
    // 18: a line added scrolls the table to its end.
    if (current.productAddState.isComplete() && m_actions.scrollToEnd) {
        // The screen pointer and the callback are copied into the timer's lambda, and having this
        // as context drops the call if the listener dies first. The zero delay runs the scroll
        // from the event loop, after this pass has returned.
        const QPointer<QWidget> screen = m_screen;
        const auto scroll = m_actions.scrollToEnd;
        QTimer::singleShot(0, this, [screen, scroll] {
            if (screen && screen->isVisible())
                scroll();
        });
    }
}

// Decides by the sign of the grand total rather than its amount. From 100 to 150 nothing is read
// again unless the consents differ; from 100 to -20, or from 0 to 100, the methods are read again.
bool SaleCubitListener::paymentMethodsNeeded(const SaleState &previous, const SaleState &current)
{
    const Order *now = current.openOrder();
    if (!now)
        return false;
    const Order *before = previous.openOrder();
    // An order that has just been opened has nothing to compare with, so its methods are read.
    if (!before)
        return true;
    // Equal orders stop here, which keeps the zero-total rule below from firing on every state of
    // an unchanged order.
    if (*now == *before)
        return false;
    const qint64 was = before->orderTotals.grandTotal;
    const qint64 is = now->orderTotals.grandTotal;
    if ((was <= 0 && is > 0) || (was >= 0 && is < 0))
        return true;
    // Reached only when the order changed: a total of 0 reads again even if it was 0 before, and
    // so does one that went from 80 to 0.
    if (is == 0)
        return true;
    return now->numberCustomerConsentForRecurringPayment()
        != before->numberCustomerConsentForRecurringPayment();
}

// Opens the payment at most once per load. For order A the first load finds m_paymentOpenedFor
// empty and opens it; after the dialog closes, a state repeating the same order is ignored, while
// a changed one opens it again. Order B has another uid and opens at once.
void SaleCubitListener::orderLoaded(const SaleState &previous, const SaleState &current)
{
    if (m_actions.refreshNavigationBar)
        m_actions.refreshNavigationBar();
    // While the dialog is open nothing is remembered, so a load arriving then does not count as
    // the fresh one.
    if (!settlementRunning(current) || m_paymentOpen)
        return;
    const QString uid = current.openOrder()->orderUid;
    // A state that only repeats the loaded order is no fresh load.
    const bool freshLoad = previous.order != current.order;
    if (m_paymentOpenedFor == uid && !(m_awaitFreshLoad && freshLoad))
        return;
    m_paymentOpenedFor = uid;
    m_awaitFreshLoad = false;
    openPayment();
}

void SaleCubitListener::openPayment()
{
    // Set before the timer starts, so a state arriving before the dialog appears cannot schedule a
    // second one.
    m_paymentOpen = true;
    const QPointer<SaleCubitListener> self(this);
    const QPointer<QWidget> screen = m_screen;
    // After the current frame, as the state that asked for it settles.
    QTimer::singleShot(0, this, [self, screen] { startFlow(self, payment(self, screen)); });
}

// Whether the payment completed is not looked at; closing the dialog is what matters. The flags
// are released even when the screen was gone and nothing opened.
QCoro::Task<> SaleCubitListener::payment(QPointer<SaleCubitListener> self, QPointer<QWidget> screen)
{
    if (screen)
        co_await openSaleNeighbour(SaleNeighbour::payment, screen);
    if (!self)
        co_return;
    self->m_paymentOpen = false;
    self->m_awaitFreshLoad = true;
}

// The two reservation changes are checked independently, and only the request for a later purchase
// order can lead on to the prompt.
void SaleCubitListener::lineUpdated(const SaleState &current)
{
    const auto &value = current.orderItemUpdateState.data;
    if (!value)
        return;
    if (value->reservationChangedToRequestPurchaseOrder) {
        GlobalBanner::showSuccessBanner(
            t().saleOrderItemReservationTypeChangedToRequestPurchaseOrderBannerText());
        if (!current.deliverableItemsNotRequestedPurchaseOrder().isEmpty())
            openRemainingLinesPrompt();
    }
    if (value->reservationChangedToPurchaseOrder)
        GlobalBanner::showSuccessBanner(
            t().saleOrderItemReservationTypeChangedToPurchaseOrderBannerText());
}

void SaleCubitListener::openRemainingLinesPrompt()
{
    // The batch's own line updates must not ask again.
    if (m_promptOpen || m_batchRunning)
        return;
    // Also covers a batch started elsewhere, which m_batchRunning does not know about.
    const bool batchInProgress = m_sale
        && m_sale->state().batchUpdateReservationTypeOnItemsToRequestPurchaseState.isInProgress();
    if (batchInProgress)
        return;
    m_promptOpen = true;
    startFlow(this, remainingLinesPrompt(this, m_screen, m_sale));
}

// A dismissed dialog leaves the answer empty and counts as no.
QCoro::Task<> SaleCubitListener::remainingLinesPrompt(
    QPointer<SaleCubitListener> self, QPointer<QWidget> screen, QPointer<SaleCubit> sale)
{
    std::optional<bool> yes;
    if (screen) {
        GlobalConfirmDialogOptions options;
        options.bodyText = t().saleMarkRestOfProductsToBeOrderedLaterDialogPrompt();
        yes = co_await GlobalConfirmDialog::open(screen, GlobalConfirmDialogType::yesNo, options);
    }
    if (!self)
        co_return;
    if (!yes.value_or(false) || !sale) {
        self->m_promptOpen = false;
        co_return;
    }
    // The batch flag goes up before the prompt flag goes down, so no line update finds both
    // cleared in between.
    self->m_batchRunning = true;
    self->m_promptOpen = false;
    co_await sale->onBatchUpdateReservationTypeOnItemsToRequestPurchase();
    if (self)
        self->m_batchRunning = false;
}

void SaleCubitListener::productAdded(const SaleState &current)
{
    const auto &added = current.productAddState.data;
    if (!added || !m_sale)
        return;
    startFlow(this, addons(m_screen, m_sale, added->orderItem));
}

// The line is taken by value, as the state it came from may be replaced while the dialogs are
// open.
QCoro::Task<> SaleCubitListener::addons(
    QPointer<QWidget> screen, QPointer<SaleCubit> sale, OrderItem item)
{
    if (!sale || !screen)
        co_return;
    // A line without a price gets one first; its add-ons only after.
    if (item.itemPrice == 0) {
        co_await OrderItemChangePriceDialog::changePrice(screen, sale, item);
        // Both are tested again after the wait, since either may have been destroyed while the
        // dialog was open.
        if (!sale || !screen)
            co_return;
    }
    if (!item.isAddonAllowed())
        co_return;
    const QList<OrderItemAddon> found = co_await sale->onFetchAddons(item.orderItemUid);
    if (!screen)
        co_return;
    // The fetched list only decides whether to ask. An empty list, or one with other link types
    // alone, ends the flow quietly; a single insurance is enough to continue.
    const bool worthAsking = std::any_of(found.begin(), found.end(), [](const OrderItemAddon &a) {
        return a.productLinkType == ProductLinkTypeENUM::insurance
            || a.productLinkType == ProductLinkTypeENUM::accessory
            || a.productLinkType == ProductLinkTypeENUM::service;
    });
    if (worthAsking)
        co_await onAddAddons(screen, sale, item);
}

// Reports only the lines that could not be added: with 3 failures the banner is given 3, with 0
// nothing is shown.
void SaleCubitListener::purchaseOrderLinked(const SaleState &current)
{
    if (!current.purchaseOrderFromSelectedItemsState.data)
        return;
    if (current.purchaseOrderFromSelectedItemsFailedItemCount > 0)
        GlobalBanner::showErrorBanner(t().purchaseOrderAddItemsFailedMessage(
            current.purchaseOrderFromSelectedItemsFailedItemCount));
    // The purchase order's own dialog comes with the purchasing screens.
}
