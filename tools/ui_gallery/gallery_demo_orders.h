#pragma once
// The gallery's own made-up orders for its paged-list sections: a filter
// with one shown entry, an order by its running number, and the row a
// search screen shows for an order. Nothing here talks to a backend.

#include "data/models/orders/order_model.h"
#include "data/support/search/base_filter.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "ui/lists/order_list_bodies.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <functional>

struct GalleryOrderFilter : BaseFilter {
    BoolFilterValue onlyOpen = { false, true };
    QList<FilterEntry> filterValues() const override { return { onlyOpen }; }
    bool operator==(const GalleryOrderFilter &) const = default;
};

inline Order galleryOrder(int n)
{
    Order o;
    o.orderUid = QStringLiteral("paged-order-%1").arg(n);
    o.orderNumber = QString::number(100000 + n);
    o.type = OrderTypeENUM::order;
    o.orderState = n % 3 ? OrderOrderStateENUM::confirmed : OrderOrderStateENUM::parked;
    o.storeName = QStringLiteral("Demo store");
    o.customerUid = QStringLiteral("c%1").arg(n);
    o.customerAddress.displayName = QStringLiteral("Customer %1").arg(n);
    o.orderTotals.grandTotal = 10000 + (n % 97) * 1250;
    o.createdAtRaw = QDateTime(QDate(2027, 1, 12), QTime(10, 24)).addSecs(-60 * n);
    return o;
}

// The row of an order: the order body, open and print actions (which do
// nothing here) and a mark box that runs onMark.
inline std::function<GlobalListItem *(const InfinitePaginationItemBuilderData<Order> &)>
galleryOrderRows(std::function<void(const Order &)> onMark)
{
    return [onMark = std::move(onMark)](const InfinitePaginationItemBuilderData<Order> &row) {
        const Order order = row.item;
        OrderBodyFlags flags;
        flags.showCustomer = true;
        flags.showTotal = true;
        flags.showOrderState = true;
        return new GlobalListItem({
            .body = new GlobalListItemBodyOrderWidget(order, flags),
            .onTap = [] {},
            .actions
            = { GlobalListItemAction::open(false, [] {}), GlobalListItemAction::print([] {}) },
            .selection = row.isSelected ? Qt::Checked : Qt::Unchecked,
            .selectable = true,
            .selectedColor = listItemSelectedColor(),
            .onSelect =
                [onMark, order] {
                    if (onMark)
                        onMark(order);
                },
        });
    };
}
