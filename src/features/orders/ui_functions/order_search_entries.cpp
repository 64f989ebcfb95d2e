#include "features/orders/ui_functions/order_search_entries.h"

#include "data/support/flows/start_flow.h"
#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/orders/search/order_search_cubit.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_neighbours.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"

#include <QPointer>

namespace {

QList<QString> deviceStore()
{
    return { shared_device::store().storeUid };
}

QCoro::Task<> detailsThenRefresh(QPointer<OrderSearchView> view, Order order, bool refresh)
{
    if (!view)
        co_return;
    auto open = onOpenOrderDetailsDialog(view, order, view->repositories());
    const auto changed = co_await std::move(open);
    if (refresh && view && changed.value_or(false))
        view->cubit()->onRefreshResults();
}

// The till takes the order: every dialog closes and the sale page shows it.
QCoro::Task<> openAtTill(QPointer<QWidget> context, QPointer<SaleCubit> sale, Order order)
{
    if (!context || !sale)
        co_return;
    auto toSale = openSaleNeighbour(SaleNeighbour::salePage, context);
    co_await std::move(toSale);
    if (sale)
        co_await sale->onOpenOrder(order.orderUid, order.storeUid);
}

} // namespace

void openOrderDetailsFromList(OrderSearchView *view, const Order &order)
{
    startFlow(view, detailsThenRefresh(view, order, true));
}

QList<GlobalListItemAction> openAndViewActions(
    OrderSearchView *view, const Order &order, SaleCubit *sale)
{
    const bool openAtThisTill = sale && sale->state().getIsThisOrderOpen(order.orderUid);
    // An order open at another till waits for the question that asks first.
    const bool disabled = openAtThisTill || order.orderState == OrderOrderStateENUM::complete
        || order.orderState == OrderOrderStateENUM::canceled
        || order.orderState == OrderOrderStateENUM::open;
    QPointer<OrderSearchView> self(view);
    QPointer<SaleCubit> till(sale);
    return { GlobalListItemAction::open(disabled,
                 [self, till, order] {
                     if (self)
                         startFlow(self, openAtTill(self.data(), till, order));
                 }),
        GlobalListItemAction::show([self, order] {
            if (self)
                startFlow(self, detailsThenRefresh(self, order, false));
        }) };
}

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
    args.actionsBuilder = std::move(actionsBuilder);
    args.autofocusSearch = true;
    args.actionsBodySpacing = options.actionsBodySpacing;
    args.actionsHeaderSpacing = options.actionsHeaderSpacing;
    GlobalDialogArgs frame;
    frame.title = title;
    frame.fullWidth = true;
    frame.fullHeight = true;
    frame.content = new OrderSearchView(repositories, std::move(args));
    auto *dialog = new GlobalDialog(std::move(frame), context);
    dialog->setObjectName(QStringLiteral("orderSearchDialog"));
    dialog->setAccessibleName(title);
    return dialog;
}

QCoro::Task<std::optional<Order>> openOrderSearchDialog(QWidget *context,
    OrderRepositories repositories, QString title, OrderSearchFilter filter,
    std::function<QList<GlobalListItemAction>(OrderSearchView *, const Order &)> actionsBuilder,
    OrderSearchDialogOptions options)
{
    auto *dialog = buildOrderSearchDialog(context, repositories, std::move(title),
        std::move(filter), std::move(actionsBuilder), std::move(options));
    co_return co_await GlobalDialog::awaitResult<Order>(dialog);
}

QCoro::Task<std::optional<Order>> onOpenOrderSearchSettled(
    QWidget *context, OrderRepositories repositories, QString initialSearchText)
{
    OrderSearchDialogOptions options;
    options.initialSearchText = std::move(initialSearchText);
    options.sortBy = QStringLiteral("settledAt");
    options.onItemPressed = openOrderDetailsFromList;
    co_return co_await openOrderSearchDialog(context, repositories,
        t().touchModeSettledOrdersDialogTitle(), OrderSearchFilter::settledOrders(deviceStore()), {},
        std::move(options));
}

QCoro::Task<std::optional<Order>> onOpenOrderSearchConfirmed(
    QWidget *context, OrderRepositories repositories, SaleCubit *sale)
{
    OrderSearchDialogOptions options;
    options.sortBy = QStringLiteral("lastModifiedAt");
    QPointer<SaleCubit> till(sale);
    co_return co_await openOrderSearchDialog(context, repositories,
        t().touchModeConfirmedOrdersDialogTitle(), OrderSearchFilter::confirmedOrders(deviceStore()),
        [till](OrderSearchView *view, const Order &order) {
            return openAndViewActions(view, order, till.data());
        },
        std::move(options));
}

QCoro::Task<std::optional<Order>> onOpenOrderSearchParked(
    QWidget *context, OrderRepositories repositories, SaleCubit *sale)
{
    OrderSearchDialogOptions options;
    options.sortBy = QStringLiteral("lastModifiedAt");
    QPointer<SaleCubit> till(sale);
    co_return co_await openOrderSearchDialog(context, repositories,
        t().touchModeParkedOrdersDialogTitle(), OrderSearchFilter::parkedOrders(deviceStore()),
        [till](OrderSearchView *view, const Order &order) {
            return openAndViewActions(view, order, till.data());
        },
        std::move(options));
}

QCoro::Task<std::optional<Order>> onOpenOrderSearchSoldNotDelivered(
    QWidget *context, OrderRepositories repositories)
{
    OrderSearchDialogOptions options;
    options.sortBy = QStringLiteral("settledAt");
    options.showReservationInfo = true;
    options.onItemPressed = openOrderDetailsFromList;
    co_return co_await openOrderSearchDialog(context, repositories, t().soldNotDelivered(),
        OrderSearchFilter::soldNotDelivered(deviceStore()), {}, std::move(options));
}
