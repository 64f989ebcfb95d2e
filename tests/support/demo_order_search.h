#pragma once
// An order search over the tenant's orders through the real order repository:
// the search engine as a screen uses it, for tests and the bench. The filter
// has one shown entry, so filter changes can be told apart.

#include "data/models/orders/order_model.h"
#include "data/models/orders/order_search_model.h"
#include "data/repository/order_repository.h"
#include "data/support/search/base_filter.h"
#include "data/support/search/infinite_pagination_search_cubit.h"

struct DemoOrderFilter : BaseFilter {
    BoolFilterValue onlyOpen = { false, true };
    QList<FilterEntry> filterValues() const override { return { onlyOpen }; }
    bool operator==(const DemoOrderFilter &) const = default;
};

class DemoOrderSearchCubit final
    : public InfinitePaginationSearchCubit<Order, OrderListResponse, DemoOrderFilter> {
public:
    DemoOrderSearchCubit(CoreApi &api, QString tenantUid)
        : InfinitePaginationSearchCubit([](const Order &o) { return o.orderUid; }, {})
        , m_repository(api)
        , m_tenantUid(std::move(tenantUid))
    {
    }

protected:
    QCoro::Task<OrderListResponse> fetchQuery(int pageNumber, std::optional<QString> query) override
    {
        OrderTenantSearch search;
        const QString text = query.value_or(state().searchText);
        if (!text.isEmpty())
            search.query = text;
        if (state().filter.onlyOpen.value)
            search.orderStates = QList { OrderOrderStateENUM::confirmed };
        auto page = m_repository.orderSearchInAllStores(std::move(search), pageNumber,
            state().pageSize, m_tenantUid, state().sortBy, state().sortDirection);
        co_return co_await std::move(page);
    }

private:
    OrderRepository m_repository;
    QString m_tenantUid;
};

#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/lists/painted_list_body.h"

// The row of an order as a search screen shows it: the order body, open
// and print actions, a mark box. Counts the actions run, for tests.
struct DemoOrderRows {
    QStringList opened;
    QStringList printed;
    std::function<void(const Order &)> onMark = {};
    int built = 0; // rows made, drawn or live

    std::function<GlobalListItem *(const InfinitePaginationItemBuilderData<Order> &)> builder()
    {
        return [this](const InfinitePaginationItemBuilderData<Order> &row) {
            ++built;
            const Order order = row.item;
            OrderBodyFlags flags;
            flags.showCustomer = true;
            flags.showTotal = true;
            flags.showOrderState = true;
            return new GlobalListItem({
                .paintedBody = paintedOrderListBody(order, flags),
                .onTap = [this, order] { opened << order.orderNumber; },
                .actions = { GlobalListItemAction::open(
                                 false, [this, order] { opened << order.orderNumber; }),
                    GlobalListItemAction::print([this, order] { printed << order.orderNumber; }) },
                .selection = row.isSelected ? Qt::Checked : Qt::Unchecked,
                .selectable = true,
                .selectedColor = listItemSelectedColor(),
                .onSelect =
                    [this, order] {
                        if (onMark)
                            onMark(order);
                    },
            });
        };
    }
};
