/*
 * Builds the order search dialogs and the flows their rows start. The various searches differ only
 * in filter preset, sort field and callbacks; all of them end in buildOrderSearchDialog, which
 * copies the options into the view's arguments and puts the view into a full-size dialog. The
 * settled, confirmed and parked searches take their differences from one table, while the others
 * fill in the options themselves. Row callbacks are plain functions that start a coroutine, and
 * those coroutines hold the view, and the sale where needed, through QPointer because either can
 * go away during a wait.
 */
#include "features/orders/ui_functions/order_search_entries.h"

#include "data/support/flows/start_flow.h"
#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/orders/order_links.h"
#include "features/orders/order_open_already_open/order_open_already_open_dialog.h"
#include "features/orders/search/order_search_cubit.h"
#include "features/orders/search/order_search_filter_dialog.h"
#include "features/orders/widgets/order_handling_list_widgets.h"
#include "features/sale/sale_actions.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"

#include <QPointer>

namespace {

// The presets accept several stores; this list holds just the device's own. A filter with exactly
// one store also makes the view leave out its store column.
QList<QString> deviceStoreUids()
{
    return { shared_device::store().storeUid };
}

// The list is read again only if the caller asked for it, the view still exists and the dialog
// reported a change. The order is taken by value, so it outlives the row it came from.
QCoro::Task<> detailsThenRefresh(QPointer<OrderSearchView> view, Order order, bool refresh)
{
    if (!view)
        co_return;
    auto open = onOpenOrderDetailsDialog(view, order, view->repositories());
    const auto changed = co_await std::move(open);
    if (refresh && view && changed.value_or(false))
        view->cubit()->onRefreshResults();
}

// The till takes the order: an order open at another till asks first, then
// the till's own open action: every dialog closes and the sale shows it (in
// the keyboard layout in the sale dialog, opened at once).
QCoro::Task<> openAtTill(QPointer<OrderSearchView> view, QPointer<SaleCubit> sale, Order order)
{
    if (!view || !sale)
        co_return;
    // The state is the one the row was built with. A parked or confirmed order skips the question
    // and goes straight to the till.
    if (order.orderState == OrderOrderStateENUM::open) {
        auto ask = OrderOpenAlreadyOpenDialog::open(view, order, view->repositories().tills);
        const auto goOn = co_await std::move(ask);
        // View and sale are tested again because both may have gone while the question was open.
        // Only an explicit yes goes on; closing the question without an answer counts as no.
        if (!view || !sale || goOn != std::optional<bool>(true))
            co_return;
    }
    co_await onOpenOrder(view.data(), sale, std::move(order));
}

// Tests the view once, at the start; nothing after the wait touches it, so no second test is
// needed.
QCoro::Task<> filterOver(
    QPointer<OrderSearchView> view, std::optional<QList<OrderOrderStateENUM>> states)
{
    if (view)
        co_await OrderSearchFilterDialog::open(view, std::move(states));
}

// Makes the filter button's callback. The states are captured by value, so one callback can serve
// any number of presses, and nullopt offers every order state.
std::function<void(OrderSearchView *)> filterWith(std::optional<QList<OrderOrderStateENUM>> states)
{
    return [states](OrderSearchView *view) {
        startFlow(view, filterOver(QPointer<OrderSearchView>(view), states));
    };
}

// The till's searches: what differs between them.
struct TillSearchRow {
    TillOrderSearch which;
    // A member pointer rather than a text: the table is built once, while the title is fetched
    // from the localizations each time a dialog is built.
    QString (AppLocalizations::*title)() const;
    // Called anew for each dialog with the store list, so the table itself holds no filter and no
    // store.
    OrderSearchFilter (*preset)(const QList<QString> &);
    QString sortBy;
    std::optional<QList<OrderOrderStateENUM>> filterStates; // none: every state
    bool openAndView; // Open and View actions; otherwise a press shows the details
};

const QList<TillSearchRow> &tillSearches()
{
    using S = OrderOrderStateENUM;
    // Built on the first call and kept for the life of the program, which lets tillSearch() return
    // references into it. The first row doubles as the fallback there, so the order of the rows
    // matters.
    static const QList<TillSearchRow> rows {
        { TillOrderSearch::settled, &AppLocalizations::touchModeSettledOrdersDialogTitle,
            &OrderSearchFilter::settledOrders, QStringLiteral("settledAt"), std::nullopt, false },
        { TillOrderSearch::confirmed, &AppLocalizations::touchModeConfirmedOrdersDialogTitle,
            &OrderSearchFilter::confirmedOrders, QStringLiteral("lastModifiedAt"),
            QList { S::open, S::confirmed }, true },
        { TillOrderSearch::parked, &AppLocalizations::touchModeParkedOrdersDialogTitle,
            &OrderSearchFilter::parkedOrders, QStringLiteral("lastModifiedAt"),
            QList { S::open, S::parked }, true },
    };
    return rows;
}

// A value without a row in the table gets the settled search, so callers always receive a valid
// reference.
const TillSearchRow &tillSearch(TillOrderSearch which)
{
    for (const auto &row : tillSearches()) {
        if (row.which == which)
            return row;
    }
    return tillSearches().first();
}

QCoro::Task<> handlingThenRefresh(QPointer<OrderSearchView> view, Handling handling, Order order)
{
    // Read at the time of the press and copied, so the call after the test uses the same function
    // even if the link is replaced. An unset link ends the flow without a refresh.
    const auto opener = screenLinks<OrderLinks>().openHandling;
    if (!view || !opener)
        co_return;
    co_await opener(view, std::move(handling), std::move(order));
    // Whatever the dialog did, the list shows the orders as they are now.
    if (view)
        view->cubit()->onRefreshResults();
}

} // namespace

// Has the signature of onItemPressed so it can be assigned directly. The order is copied into the
// flow, since the reference need not outlast the press.
void openOrderDetailsFromList(OrderSearchView *view, const Order &order)
{
    startFlow(view, detailsThenRefresh(view, order, true));
}

// Builds the callback without a state list and calls it at once, so the filter offers every order
// state.
void openOrderFilterFromList(OrderSearchView *view)
{
    filterWith(std::nullopt)(view);
}

// Gives a row its Open and View actions. Open is disabled for an order already in this till's sale
// and for complete or canceled ones; a confirmed order not in the sale can be opened. This is
// decided when the actions are built, and the tap does not check it again. A null sale counts as
// not having the order open.
QList<GlobalListItemAction> openAndViewActions(
    OrderSearchView *view, const Order &order, SaleCubit *sale)
{
    const bool openAtThisTill = sale && sale->state().getIsThisOrderOpen(order.orderUid);
    const bool disabled = openAtThisTill || order.orderState == OrderOrderStateENUM::complete
        || order.orderState == OrderOrderStateENUM::canceled;
    QPointer<OrderSearchView> self(view);
    QPointer<SaleCubit> till(sale);
    return { GlobalListItemAction::open(disabled,
                 [self, till, order] {
                     if (self)
                         startFlow(self, openAtTill(self, till, order));
                 }),
        GlobalListItemAction::show([self, order] {
            // View passes false for the refresh, so the list is not read again after the details
            // close, whatever they report.
            if (self)
                startFlow(self, detailsThenRefresh(self, order, false));
        }) };
}

// Returns the dialog without waiting on it, so a caller can either await its result or use the
// widget directly. The search field takes the focus in every dialog built here; the options have
// no say in that.
GlobalDialog *buildOrderSearchDialog(QWidget *context, OrderRepositories repositories,
    QString title, OrderSearchFilter filter,
    std::function<QList<GlobalListItemAction>(OrderSearchView *, const Order &)> actionsBuilder,
    OrderSearchDialogOptions options)
{
    OrderSearchView::Args args;
    args.filter = std::move(filter);
    args.sortBy = options.sortBy;
    args.initialSearchText = options.initialSearchText;
    args.withProductStockInfo = options.withProductStockInfo;
    args.showReservationInfo = options.showReservationInfo;
    args.onFilterPressed = options.onFilterPressed;
    args.onItemPressed = options.onItemPressed;
    args.itemBodyBuilder = options.itemBodyBuilder;
    args.itemKind = options.itemKind;
    args.listHeaderColumns = options.listHeaderColumns;
    args.actionsBuilder = std::move(actionsBuilder);
    args.autofocusSearch = true;
    args.actionsBodySpacing = options.actionsBodySpacing;
    args.actionsHeaderSpacing = options.actionsHeaderSpacing;
    GlobalDialogArgs frame;
    // Copied rather than moved, because the accessible name below needs the title again.
    frame.title = title;
    frame.fullWidth = true;
    frame.fullHeight = true;
    // Created without a parent; it reaches the dialog as the frame's content.
    frame.content = new OrderSearchView(repositories, std::move(args));
    auto *dialog = new GlobalDialog(std::move(frame), context);
    dialog->setObjectName(QStringLiteral("orderSearchDialog"));
    dialog->setAccessibleName(title);
    return dialog;
}

// The general entry for callers that bring their own title, filter and actions; it waits for the
// order the dialog ends with.
QCoro::Task<std::optional<Order>> openOrderSearchDialog(QWidget *context,
    OrderRepositories repositories, QString title, OrderSearchFilter filter,
    std::function<QList<GlobalListItemAction>(OrderSearchView *, const Order &)> actionsBuilder,
    OrderSearchDialogOptions options)
{
    auto *dialog = buildOrderSearchDialog(context, repositories, std::move(title),
        std::move(filter), std::move(actionsBuilder), std::move(options));
    co_return co_await GlobalDialog::awaitResult<Order>(dialog);
}

// Turns a table row into dialog options. Rows get either actions or a press, not both: with Open
// and View no onItemPressed is set, so the view gives the row an empty tap and forwards its focus
// to the first action, Open. Otherwise the actions stay empty and a press shows the details.
GlobalDialog *buildTillOrderSearchDialog(QWidget *context, OrderRepositories repositories,
    TillOrderSearch which, SaleCubit *sale, QString initialSearchText)
{
    const TillSearchRow &row = tillSearch(which);
    OrderSearchDialogOptions options;
    options.initialSearchText = std::move(initialSearchText);
    options.sortBy = row.sortBy;
    options.onFilterPressed = filterWith(row.filterStates);
    std::function<QList<GlobalListItemAction>(OrderSearchView *, const Order &)> actions;
    if (row.openAndView) {
        QPointer<SaleCubit> till(sale);
        // The dialog may outlive the sale; data() then yields null, which openAndViewActions
        // accepts.
        actions = [till](OrderSearchView *view, const Order &order) {
            return openAndViewActions(view, order, till.data());
        };
    } else {
        options.onItemPressed = openOrderDetailsFromList;
    }
    return buildOrderSearchDialog(context, repositories, (t().*row.title)(),
        row.preset(deviceStoreUids()), std::move(actions), std::move(options));
}

QCoro::Task<std::optional<Order>> onOpenOrderSearchSettled(
    QWidget *context, OrderRepositories repositories, QString initialSearchText)
{
    // The settled row has no Open action, so no sale is needed and nullptr is passed.
    auto *dialog = buildTillOrderSearchDialog(
        context, repositories, TillOrderSearch::settled, nullptr, std::move(initialSearchText));
    co_return co_await GlobalDialog::awaitResult<Order>(dialog);
}

QCoro::Task<std::optional<Order>> onOpenOrderSearchConfirmed(
    QWidget *context, OrderRepositories repositories, SaleCubit *sale)
{
    auto *dialog
        = buildTillOrderSearchDialog(context, repositories, TillOrderSearch::confirmed, sale);
    co_return co_await GlobalDialog::awaitResult<Order>(dialog);
}

QCoro::Task<std::optional<Order>> onOpenOrderSearchParked(
    QWidget *context, OrderRepositories repositories, SaleCubit *sale)
{
    auto *dialog = buildTillOrderSearchDialog(context, repositories, TillOrderSearch::parked, sale);
    co_return co_await GlobalDialog::awaitResult<Order>(dialog);
}

// Built outside the till table because it needs reservation info, which the table has no field
// for. That option adds the reservations column and makes the view measure rows by their number of
// reserved lines. The empty braces mean no row actions; a press opens the details and refreshes
// after a change.
QCoro::Task<std::optional<Order>> onOpenOrderSearchSoldNotDelivered(
    QWidget *context, OrderRepositories repositories)
{
    OrderSearchDialogOptions options;
    options.sortBy = QStringLiteral("settledAt");
    options.showReservationInfo = true;
    options.onItemPressed = openOrderDetailsFromList;
    options.onFilterPressed = openOrderFilterFromList;
    co_return co_await openOrderSearchDialog(context, repositories, t().soldNotDelivered(),
        OrderSearchFilter::soldNotDelivered(deviceStoreUids()), {}, std::move(options));
}

GlobalDialog *buildOrderSearchWithHandlingDialog(
    QWidget *context, OrderRepositories repositories, Handling handling)
{
    OrderSearchDialogOptions options;
    options.sortBy = QStringLiteral("lastModifiedAt");
    options.onFilterPressed = openOrderFilterFromList;
    // Replaces the default body for each order. No itemKind is set, so the view does not tell row
    // heights apart; a body whose height varied by order would need one here.
    options.itemBodyBuilder = [](OrderSearchView *, const Order &order) -> QWidget * {
        return new ListItemBodyOrderHandlingListWidget(order);
    };
    // Needed alongside the custom body: the view leaves the header out entirely when a body
    // builder comes without header columns.
    options.listHeaderColumns = [] { return orderHandlingListColumnsWidget(); };
    options.actionsBodySpacing = 0;
    options.actionsHeaderSpacing = 8;
    std::function<QList<GlobalListItemAction>(OrderSearchView *, const Order &)> actions;
    // Decided once, when the dialog is built: with the link set a press starts the handling,
    // otherwise the rows carry a single View action. A link set later takes effect only in the
    // next dialog.
    if (screenLinks<OrderLinks>().openHandling) {
        // The handling is captured by value and copied into each flow, so the callback can be
        // pressed repeatedly.
        options.onItemPressed = [handling](OrderSearchView *view, const Order &order) {
            startFlow(view, handlingThenRefresh(view, handling, order));
        };
    } else {
        // Until the handling dialog is there, a row shows the order's details.
        actions = [](OrderSearchView *view, const Order &order) {
            QPointer<OrderSearchView> self(view);
            return QList { GlobalListItemAction::show([self, order] {
                if (self)
                    startFlow(self, detailsThenRefresh(self, order, true));
            }) };
        };
    }
    const QString title = handling.name;
    // The filter is narrowed to this one handling in the device's own store, and the dialog
    // carries the handling's name as its title.
    return buildOrderSearchDialog(context, repositories, title,
        OrderSearchFilter::orderHandlings(deviceStoreUids(), { handling }), std::move(actions),
        std::move(options));
}

QCoro::Task<std::optional<Order>> onOpenOrderSearchWithHandling(
    QWidget *context, OrderRepositories repositories, Handling handling)
{
    auto *dialog = buildOrderSearchWithHandlingDialog(context, repositories, std::move(handling));
    co_return co_await GlobalDialog::awaitResult<Order>(dialog);
}
