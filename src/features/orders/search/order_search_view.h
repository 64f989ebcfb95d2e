#pragma once
// The list of orders of every order search: the columns the filter calls
// for, the one sortable title (valid until), rows with their actions bound
// to the activator while the row has the focus, Enter in the search field
// looking the text up as an order number first, and the day total of every
// hit under the list.

#include "data/models/orders/order_model.h"
#include "features/orders/order_repositories.h"
#include "features/orders/search/order_search_filter.h"
#include "features/paging/global_list_item.h"
#include "ui/lists/order_list_bodies.h"

#include <QWidget>

#include <functional>
#include <optional>

class InfinitePaginationListView;
class OrderInfinitePaginationSearchCubit;
class QLabel;

class OrderSearchView : public QWidget {
    Q_OBJECT
public:
    struct Args {
        OrderSearchFilter filter = {};
        std::optional<QString> sortBy = {};
        QString initialSearchText = {};
        bool withProductStockInfo = false;
        bool showReservationInfo = false;
        std::function<void(OrderSearchView *)> onFilterPressed = {};
        std::function<void(OrderSearchView *, const Order &)> onItemPressed = {};
        std::function<QList<GlobalListItemAction>(OrderSearchView *, const Order &)> actionsBuilder
            = {};
        // A row body of the opener's own; nullptr gives the default body.
        std::function<QWidget *(OrderSearchView *, const Order &)> itemBodyBuilder = {};
        // With a body whose height differs between orders: the kind of an
        // order's row (rows of one kind are measured once and share a height).
        std::function<int(const Order &)> itemKind = {};
        // Header columns of the opener's own; with a body of its own and
        // none of these the list has no header.
        std::function<ListBodyColumns *()> listHeaderColumns = {};
        bool autofocusSearch = false;
        QString searchHintText = {};
        int actionsBodySpacing = 20;
        int actionsHeaderSpacing = 20;
    };

    OrderSearchView(OrderRepositories repositories, Args args, QWidget *parent = nullptr);

    OrderInfinitePaginationSearchCubit *cubit() const { return m_cubit; }
    InfinitePaginationListView *listView() const { return m_list; }
    QLabel *footer() const { return m_footer; }
    OrderRepositories repositories() const { return m_repositories; }

    // Which columns the filter calls for.
    static OrderBodyFlags columnFlags(const OrderSearchFilter &filter, bool showReservationInfo,
        qint64 defaultParkedOrderLifespanDays);

private:
    GlobalListItem *row(const Order &order, int index);
    QWidget *header();
    void renderFooter();

    OrderRepositories m_repositories;
    Args m_args;
    OrderInfinitePaginationSearchCubit *m_cubit = nullptr;
    InfinitePaginationListView *m_list = nullptr;
    QLabel *m_footer = nullptr;
};

// The text looked up as an order number exactly as typed, under the loading
// overlay; none found or a failure shows its banner and gives none.
QCoro::Task<std::optional<Order>> onSearchForOrderExactMatch(
    QWidget *context, OrderRepository *orders, QString text);
