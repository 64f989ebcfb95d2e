#include "data/support/orders/sort_order_calculator.h"

namespace SortOrderCalculator::detail {

qint64 beforeFirst(qint64 first)
{
    if (first <= 1)
        return first - 1;
    const qint64 m = first / 2;
    return m % 100 == 0 ? m - 1 : m;
}

std::optional<qint64> between(qint64 before, qint64 after)
{
    const qint64 m = (before + after) / 2; // toward zero
    qint64 key = m;
    if (m % 100 == 0 || m == before || m == after)
        key = m + 1;
    // The midpoint on a hundred with nothing but the upper neighbour above
    // it (99 and 101): the hundred itself is free.
    if (key >= after && m > before && m < after)
        key = m;
    if (key <= before || key >= after)
        return std::nullopt;
    return key;
}

qint64 afterLast(qint64 last)
{
    const qint64 next = last + 99;
    return next % 100 == 0 ? last + 100 : next;
}

} // namespace SortOrderCalculator::detail
