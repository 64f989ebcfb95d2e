#include "shell/orders/order_screens.h"

#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/ehf_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/stock_repository.h"
#include "features/orders/order_credit/order_credit_dialog.h"
#include "features/orders/pages/order_handling_sold_not_delivered_page.h"
#include "features/orders/search/order_search_filter_dialog.h"
#include "features/orders/ui_functions/order_search_entries.h"
#include "features/sale/sale_neighbours.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/auth/auth_cubit.h"
#include "shell/frame/app_page_widget.h"

#include <QPointer>

OrderRepositories orderRepositories(AppRepositories &r)
{
    return { r.orderRepository(), r.stockRepository(), r.customerRepository(),
        r.deliveryRepository(), r.ehfRepository(), r.storeRepository(), r.tenantRepository(),
        r.productRepository(), r.tillRepository() };
}

namespace {

QCoro::Task<bool> openSearch(SaleNeighbour which, QPointer<QWidget> context)
{
    AppSession *session = AppMenuItems::session();
    if (!context || !session || !session->repositories)
        co_return false;
    const OrderRepositories repositories = orderRepositories(*session->repositories);
    std::optional<Order> chosen;
    if (which == SaleNeighbour::orderSearchParked)
        chosen = co_await onOpenOrderSearchParked(context, repositories, session->sale);
    else if (which == SaleNeighbour::orderSearchConfirmed)
        chosen = co_await onOpenOrderSearchConfirmed(context, repositories, session->sale);
    else
        chosen = co_await onOpenOrderSearchSettled(context, repositories);
    co_return chosen.has_value();
}

QCoro::Task<std::optional<Order>> openCredit(QPointer<QWidget> context, Order order)
{
    AppSession *session = AppMenuItems::session();
    if (!context || !session || !session->repositories)
        co_return std::nullopt;
    AppRepositories &r = *session->repositories;
    co_return co_await OrderCreditDialog::open(context, std::move(order),
        { r.orderRepository(), r.warehouseRepository(), r.stockRepository(),
            r.reasonsRepository(), r.authRepository() });
}

} // namespace

void installOrderSaleNeighbours()
{
    setSaleOrderDialogs({ .openCredit = [](QWidget *context, Order order) {
        return openCredit(QPointer<QWidget>(context), std::move(order));
    } });
    // "Only show mine" and the seller choice start from the signed-in seller.
    setOrderFilterSignedInUserReader([]() -> std::optional<TenantUser> {
        AppSession *session = AppMenuItems::session();
        if (!session || !session->auth)
            return std::nullopt;
        return session->auth->state().tenantUser;
    });
    for (const SaleNeighbour which : { SaleNeighbour::orderSearchParked,
             SaleNeighbour::orderSearchConfirmed, SaleNeighbour::orderSearchSettled })
        setSaleNeighbour(which, [which](QWidget *context) {
            return openSearch(which, QPointer<QWidget>(context));
        });
}

namespace MenuEntryActions {

AppPageBuilder soldNotDeliveredPage()
{
    return [](QWidget *parent) -> QWidget * {
        AppSession *session = AppMenuItems::session();
        if (!session || !session->repositories)
            return new AppPageWidget(session, new PageNotInThisVersionView(QString()), parent);
        return new AppPageWidget(session,
            new OrderHandlingSoldNotDeliveredPage(orderRepositories(*session->repositories)),
            parent);
    };
}

} // namespace MenuEntryActions
