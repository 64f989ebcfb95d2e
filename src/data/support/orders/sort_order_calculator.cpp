#include "data/support/orders/sort_order_calculator.h"

namespace SortOrderCalculator::detail {

qint64 beforeFirst(qint64 first)
{
    if (first <= 1)
        return first - 1;
    const qint64 m = first / 2;
    return m % 100 == 0 ? m - 1 : m;
}

qint64 between(qint64 before, qint64 after)
{
    const qint64 m = (before + after) / 2; // toward zero
    if (m % 100 == 0 || m == before || m == after)
        return m + 1;
    return m;
}

qint64 afterLast(qint64 last)
{
    const qint64 next = last + 99;
    return next % 100 == 0 ? last + 100 : next;
}

} // namespace SortOrderCalculator::detail
