/*
 * Narrows the sale state to a few flags, lists the order actions they allow as a column of
 * buttons, and runs the chosen one. onOpenExitModal drives the sequence: OrderExitFlags::of reads
 * the state, orderExitEntries turns the flags into entries, the dialog closes with the action of
 * the pressed button, and runExitAction maps it to a neighbouring dialog or a call on the sale.
 * The entries are a snapshot and don't follow the order while the dialog is open. Context and sale
 * travel as QPointers because either can be destroyed while a coroutine is suspended.
 */
#include "features/sale/keyboard/order_exit_actions.h"

#include "features/sale/sale_actions.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "ui/display/scroll_areas.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/lists/order_ticket_widgets.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Room kept above and below the list, inside the window.
constexpr int kWindowMargin = 196;

QCoro::Task<> runExitAction(
    OrderActionENUM action, QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    // The caller has just waited for the dialog, so either pointer may have become null since its
    // own check.
    if (!context || !sale)
        co_return;
    using A = OrderActionENUM;
    switch (action) {
    case A::pay:
    case A::refund:
        co_await openSaleNeighbour(SaleNeighbour::payment, context);
        break;
    case A::prePayment:
        co_await openSaleNeighbour(SaleNeighbour::prePayment, context);
        break;
    case A::park:
    // Takes the same call with the same empty options as park; the two differ here only in which
    // entry the list offers.
    case A::closeAsConfirm:
        co_await onParkOrConfirmOrder(context, sale, {});
        break;
    case A::parkUntil:
        co_await onParkOrConfirmOrder(context, sale, { .defaultDate = false });
        break;
    case A::setAsConfirmed:
        co_await onParkOrConfirmOrder(context, sale, { .forceConfirm = true });
        break;
    case A::discount:
        co_await openSaleNeighbour(SaleNeighbour::discount, context);
        break;
    case A::newDelivery:
    case A::deliveries:
        co_await openSaleNeighbour(SaleNeighbour::deliveries, context);
        break;
    case A::sendOfferToEmail:
    case A::sendOrderToEmail:
        co_await openSaleNeighbour(SaleNeighbour::sendToEmail, context);
        break;
    case A::printPdf:
        co_await sale->onPrintOrderAsPdf();
        break;
    case A::changeOfferExpirationDate:
        co_await openSaleNeighbour(SaleNeighbour::offerValidUntil, context);
        break;
    case A::changeToOffer:
        co_await openSaleNeighbour(SaleNeighbour::createOffer, context);
        break;
    case A::changeToOrder:
        co_await sale->onChangeTypeToOrder();
        break;
    case A::orderHandling:
        co_await openSaleNeighbour(SaleNeighbour::orderHandling, context);
        break;
    case A::note:
        co_await onOpenOrderNoteDialog(context, sale);
        break;
    case A::delete_:
        co_await onDeleteOrderDialog(context, sale);
        break;
    }
}

} // namespace

OrderExitFlags OrderExitFlags::of(const SaleState &state)
{
    OrderExitFlags flags;
    // Missing delivery data and an empty list both count as no deliveries. This is set before the
    // order check, so it holds without an open order too.
    flags.deliveriesExist = state.deliveries.data && !state.deliveries.data->isEmpty();
    const Order *order = state.openOrder();
    // Without an open order the remaining flags stay false, which still gives a usable list: pay,
    // park and the rest, with discount, change to offer and delete disabled.
    if (!order)
        return flags;
    flags.refund = order->orderTotals.grandTotal < 0;
    flags.offer = order->type == OrderTypeENUM::offer;
    flags.confirmOnly = state.orderShouldBeConfirmedNotParked();
    flags.parkWithDateAllowed = order->orderCanBeParkedWithValidUntilDate();
    flags.discountAvailable = state.isOrderDiscountAvailable();
    flags.offerAllowed = order->isOfferAllowed();
    flags.deleteAllowed = order->isDeleteAllowed();
    return flags;
}

// Two kinds of condition shape the list: an action that makes no sense for the order is left out,
// while one that is merely not allowed now stays in place, disabled. With only offer set, the
// deliveries entry and changeToOffer are absent, the three offer entries replace sendOrderToEmail,
// and discount and delete are shown disabled.
QList<OrderExitEntry> orderExitEntries(const OrderExitFlags &flags)
{
    using A = OrderActionENUM;
    QList<OrderExitEntry> entries;
    entries << OrderExitEntry { flags.refund ? A::refund : A::pay };
    if (flags.confirmOnly) {
        entries << OrderExitEntry { A::closeAsConfirm };
    } else {
        entries << OrderExitEntry { A::park };
        if (flags.parkWithDateAllowed)
            entries << OrderExitEntry { A::parkUntil };
        entries << OrderExitEntry { A::setAsConfirmed };
    }
    entries << OrderExitEntry { A::discount, flags.discountAvailable };
    if (!flags.offer)
        entries << OrderExitEntry { flags.deliveriesExist ? A::deliveries : A::newDelivery };
    if (!flags.refund && !flags.offer)
        entries << OrderExitEntry { A::changeToOffer, flags.offerAllowed };
    if (flags.offer)
        entries << OrderExitEntry { A::sendOfferToEmail }
                << OrderExitEntry { A::changeOfferExpirationDate }
                << OrderExitEntry { A::changeToOrder };
    else
        entries << OrderExitEntry { A::sendOrderToEmail };
    entries << OrderExitEntry { A::printPdf };
    if (!flags.refund)
        entries << OrderExitEntry { A::prePayment };
    entries << OrderExitEntry { A::orderHandling } << OrderExitEntry { A::note }
            << OrderExitEntry { A::delete_, flags.deleteAllowed };
    return entries;
}

OrderExitActionsDialog::OrderExitActionsDialog(OrderExitFlags flags, QWidget *parent)
    : GlobalDialog({ .title = t().choose() }, parent)
{
    setObjectName(QStringLiteral("orderExitActionsDialog"));
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    bool first = true;
    for (const OrderExitEntry &entry : orderExitEntries(flags)) {
        auto *button = new OrderActionButtonWidget(
            entry.action, [this](OrderActionENUM chosen) { closeWith(chosen); }, first,
            !entry.enabled);
        first = false;
        column->addWidget(button);
        m_buttons << button;
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("orderExitActionsScroll"));
    // The scroll area itself takes no focus, so the keyboard stays with the buttons inside it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(new GlobalKeyboardTraversalWidget(list, {}));
    // Both members must be set before fitToWindow, which uses them unchecked. The list is kept
    // separately because the scroll area's own widget is the traversal wrapper around it.
    m_list = list;
    m_scroll = scroll;
    fitToWindow();
    setContent(scroll);
}

void OrderExitActionsDialog::fitToWindow()
{
    // The room is that of the window the dialog opens over, as it stands
    // when the dialog shows and after each change of its size: a list taller
    // than that room scrolls instead of pushing the panel out of the window.
    const QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    int room = window ? window->height() : QWIDGETSIZE_MAX;
    if (!window) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            room = screen->availableGeometry().height();
    }
    // Without a window or a screen there is no limit. A window 900 high leaves 704 for the list,
    // and one lower than the margin leaves 0 rather than a negative height.
    const int most = room == QWIDGETSIZE_MAX ? room : std::max(0, room - kWindowMargin);
    m_scroll->setMaximumHeight(most);
    // The minimum is capped by the same limit, so it can't exceed the maximum. With 704 available,
    // a list of 500 gets its full 500 and one of 1000 gets 704 and scrolls.
    m_scroll->setMinimumHeight(std::min(m_list->sizeHint().height(), most));
}

void OrderExitActionsDialog::showEvent(QShowEvent *event)
{
    // The window may have changed size since the constructor measured it, so the limits are
    // renewed before the base class handles the show.
    fitToWindow();
    GlobalDialog::showEvent(event);
}

void OrderExitActionsDialog::resizeEvent(QResizeEvent *event)
{
    GlobalDialog::resizeEvent(event);
    fitToWindow();
}

QCoro::Task<std::optional<OrderActionENUM>> OrderExitActionsDialog::open(
    QWidget *context, OrderExitFlags flags)
{
    co_return co_await GlobalDialog::awaitResult<OrderActionENUM>(
        new OrderExitActionsDialog(flags, context));
}

QCoro::Task<> onOpenExitModal(QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    if (!context || !sale)
        co_return;
    const auto chosen
        = co_await OrderExitActionsDialog::open(context, OrderExitFlags::of(sale->state()));
    if (!chosen)
        co_return;
    // Passes the QPointers on rather than raw pointers, so the check in runExitAction sees what
    // was destroyed during the dialog.
    co_await runExitAction(*chosen, context, sale);
}
