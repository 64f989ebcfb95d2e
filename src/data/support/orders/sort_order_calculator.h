#pragma once
// The sort key for a line moved to a new position, chosen between its new
// neighbours so that only the moved line is sent to the backend. Keys that
// are multiples of 100 are left free for lines added at the end.

#include <QList>
#include <QtGlobal>

#include <functional>

namespace SortOrderCalculator {

namespace detail {
qint64 between(qint64 before, qint64 after);
qint64 beforeFirst(qint64 first);
qint64 afterLast(qint64 last);
} // namespace detail

// items: the list in its current order, the moved item included; index: the
// position the item goes before (items.size() for the end).
template <class Item, class KeyOf>
qint64 calculate(const QList<Item> &items, qsizetype index, KeyOf keyOf)
{
    if (items.isEmpty())
        return 100;
    if (index <= 0)
        return detail::beforeFirst(qint64(keyOf(items.first())));
    if (index < items.size())
        return detail::between(qint64(keyOf(items.at(index - 1))), qint64(keyOf(items.at(index))));
    return detail::afterLast(qint64(keyOf(items.last())));
}

} // namespace SortOrderCalculator
