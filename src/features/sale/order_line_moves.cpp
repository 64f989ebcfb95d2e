/*
 * Turns a move in the displayed list into sort key changes on the sale, preferring a single new
 * key and renumbering from the target on only when none is free.
 */
#include "features/sale/order_line_moves.h"

#include "data/support/flows/start_flow.h"
#include "data/support/orders/sort_order_calculator.h"
#include "features/sale/sale_cubit/sale_cubit.h"

#include <QSet>

void storeOrderLineMove(SaleCubit &sale, const QList<OrderLine> &lines, int origin, int target)
{
    QList<OrderItem> items;
    for (const auto &line : lines)
        items << line.orderItem;
    const OrderItem moved = items.at(origin);
    const auto key = SortOrderCalculator::calculate(
        items, target, [](const OrderItem &item) { return item.sortOrder; });
    if (key) {
        startFlow(&sale, sale.onOrderItemSortOrderChanged(moved, *key));
        return;
    }
    // No free key between the neighbours: the moved line and every line
    // from the position on get fresh keys, each through the sale's queue.
    QList<OrderItem> following;
    // Starting with the moved line keeps it from getting a second key; the set also gives an item
    // listed on several lines just one.
    QSet<QString> seen { moved.orderItemUid };
    for (int i = target; i < lines.size(); ++i) {
        const OrderLine &line = lines.at(i);
        if (!line.isReordable() || line.lineType == OrderLineType::note
            || seen.contains(line.orderItem.orderItemUid))
            continue;
        seen.insert(line.orderItem.orderItemUid);
        following << line.orderItem;
    }
    // At the top of the list there is no line before, hence no lower bound.
    const std::optional<qint64> before
        = target > 0 ? std::optional<qint64>(items.at(target - 1).sortOrder) : std::nullopt;
    const QList<qint64> keys = SortOrderCalculator::renumbered(before, following.size());
    // Moving D in A, B, C, D to index 1 gives D the first key, B the second and C the third; A
    // keeps its own.
    startFlow(&sale, sale.onOrderItemSortOrderChanged(moved, keys.first()));
    for (int i = 0; i < following.size(); ++i)
        startFlow(&sale, sale.onOrderItemSortOrderChanged(following.at(i), keys.at(i + 1)));
}
