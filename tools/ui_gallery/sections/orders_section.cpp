// The order screens: the till's order searches, the sold-not-delivered page
// and the order details, over repositories that reach no backend (the lists
// and the details show their first state).

#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/ehf_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/stock_repository.h"
#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/orders/pages/order_handling_sold_not_delivered_page.h"
#include "features/orders/ui_functions/order_search_entries.h"
#include "l10n/localizations.h"

namespace {

struct OrderGalleryRepositories {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    OrderRepository orders { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
    CustomerRepository customers { *clients->coreApi };
    DeliveryRepository deliveries { *clients->coreApi };
    EhfRepository ehf { *clients->coreApi };
    OrderRepositories all() { return { orders, stock, customers, deliveries, ehf }; }
};

OrderRepositories repositories()
{
    static auto *all = new OrderGalleryRepositories;
    return all->all();
}

QWidget *search(QString title, OrderSearchFilter filter)
{
    return buildOrderSearchDialog(nullptr, repositories(), std::move(title), std::move(filter),
        [](OrderSearchView *view, const Order &order) {
            return openAndViewActions(view, order, nullptr);
        });
}

QWidget *details()
{
    Order order;
    order.orderUid = QStringLiteral("gallery-order");
    order.orderNumber = QStringLiteral("300002");
    return new OrderDetailsOpenDialog(nullptr, order, repositories(), {});
}

} // namespace

QList<GallerySection> ordersGallerySections()
{
    const QList<QString> store { QStringLiteral("demo-store") };
    return {
        { QStringLiteral("orders-search-settled"), QStringLiteral("Order search, settled"),
            [store] { return search(t().touchModeSettledOrdersDialogTitle(),
                          OrderSearchFilter::settledOrders(store)); } },
        { QStringLiteral("orders-search-confirmed"), QStringLiteral("Order search, confirmed"),
            [store] { return search(t().touchModeConfirmedOrdersDialogTitle(),
                          OrderSearchFilter::confirmedOrders(store)); } },
        { QStringLiteral("orders-search-parked"), QStringLiteral("Order search, parked"),
            [store] { return search(t().touchModeParkedOrdersDialogTitle(),
                          OrderSearchFilter::parkedOrders(store)); } },
        { QStringLiteral("orders-sold-not-delivered"), QStringLiteral("Sold, not delivered"),
            [] { return new OrderHandlingSoldNotDeliveredPage(repositories()); } },
        { QStringLiteral("orders-details-loading"), QStringLiteral("Order details, loading"),
            details },
    };
}
