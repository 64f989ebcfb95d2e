#pragma once
// The state holder of every order list: the tenant order search for the
// preset and what the filter dialog changed, the sort cycle of the one
// sortable column, the stock of the products on each page when the list
// asks for it, and the total of every hit of a one-day search.
//
// Stock: one request per page for the page's products (each once, in the
// order first seen), none for a page without lines; a failed stock request
// fails its page, so no page shows without its stock.
//
// The day total sums every hit, not only the loaded pages: it reads all
// pages of the search again (the paged reader, with its page bound), and a
// newer first page drops the sum of an older one.

#include "data/models/orders/order_model.h"
#include "data/models/orders/order_search_model.h"
#include "data/support/async/async_data.h"
#include "data/support/search/infinite_pagination_search_cubit.h"
#include "features/orders/search/order_search_filter.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class OrderRepository;
class StockRepository;

struct OrderSearchCubitOptions {
    QString initialSearchText = {};
    bool withProductStockInfo = false;
};

class OrderInfinitePaginationSearchCubit final
    : public InfinitePaginationSearchCubit<Order, OrderListResponse, OrderSearchFilter> {
    Q_OBJECT
public:
    static constexpr int kPageSize = 20;
    // The pages of the day total: larger, so a busy day costs few requests.
    static constexpr int kTotalPageSize = 500;
    static inline const QString kDefaultSortField = QStringLiteral("lastModifiedAt");

    OrderInfinitePaginationSearchCubit(OrderSearchFilter filter, OrderRepository &orders,
        std::optional<QString> sortBy, StockRepository &stock, OrderSearchCubitOptions options = {},
        QObject *parent = nullptr);

    bool withProductStockInfo() const { return m_withProductStockInfo; }
    // The loaded order with the stock of its products (empty without the
    // stock option, or before its page arrived).
    OrderWithStockInfo orderWithStockInfo(const Order &order) const;

    // The filter dialog's changes; each searches again after the filter pause.
    void onOrderStateFilterPressed(OrderOrderStateENUM value);
    void onOrderSettleStateFilterPressed(OrderSettleStateENUM value);
    void onOrderDeliveryStateFilterPressed(OrderDeliveryStateENUM value);
    void onOrderTypeFilterPressed(OrderTypeENUM value);
    void onOrderHandlingStateFilterPressed(HandlingStateENUM value);
    void onToggleStoreFilter(const QString &storeUid);
    void onStoreFilterChanged(QList<QString> storeUids);
    void onToggleTenantUserFilter(const QString &tenantUserUid);
    void onTenantUserFilterChanged(QList<QString> tenantUserUids);
    void onToggleOnlyShowUnpaidOrders();
    // Switching canceled on switches unpaid off.
    void onToggleOnlyShowCanceledOrders();
    void onToggleOnlyShowUnconfirmedPurchaseOrders();
    void onCreatedAtFilterChanged(std::optional<DateRange> range);
    void onSettledAtFilterChanged(std::optional<DateRange> range);
    void onProductChanged(std::optional<Product> product);

    using InfinitePaginationSearchCubit::onSortChanged;
    // A sortable title pressed: ascending, then descending, then back to
    // the default ("lastModifiedAt" descending), whatever the list began with.
    void onSortChanged(const QString &field);

    // The day total applies to a created period of both ends, under 24
    // hours long, with at least one order loaded.
    bool footerTotalApplies() const;
    // Every hit's grand total summed in hundredths: idle when it does not
    // apply, in progress while read, the failure's text when it failed.
    const AsyncData<qint64> &footerTotal() const { return m_footerTotal; }

    // One page of orders with the stock of their products from one stock
    // request; no request without product lines.
    static QCoro::Task<QList<OrderWithStockInfo>> withStock(
        StockRepository &stock, QList<Order> orders, QString storeUid, QString tenantUid);

Q_SIGNALS:
    void footerTotalChanged();

protected:
    QCoro::Task<OrderListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    OrderSearchFilter::Changes none() const { return {}; }
    void onOwnStateChanged();
    void setFooterTotal(AsyncData<qint64> total);
    QCoro::Task<> readFooterTotal(
        int run, OrderTenantSearch search, QString sortBy, SortDirectionENUM direction);

    OrderRepository &m_orders;
    StockRepository &m_stock;
    bool m_withProductStockInfo;
    QHash<QString, OrderWithStockInfo> m_stockInfo; // by order uid
    AsyncData<qint64> m_footerTotal;
    // By hand: the footer total's reads, kept beside the paged state; a new search drops them.
    int m_footerRun = 0;
};
