#pragma once
// The sort key for a line moved to a new position, chosen between its new
// neighbours so that only the moved line is sent to the backend. Keys that
// are multiples of 100 are left free for lines added at the end.
//
// The moved line never gets a neighbour's key: that would lose the move or
// leave two lines in no defined order. Where no integer lies strictly
// between the neighbours (keys one apart, or equal), calculate() answers
// none and the caller renumbers the lines from the position on
// (renumbered()).

#include <QList>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace SortOrderCalculator {

// The step between the keys of renumbered lines.
inline constexpr qint64 renumberStep = 100;

namespace detail {
std::optional<qint64> between(qint64 before, qint64 after);
qint64 beforeFirst(qint64 first);
qint64 afterLast(qint64 last);
} // namespace detail

// items: the list in its current order, the moved item included; index: the
// position the item goes before (items.size() for the end).
template <class Item, class KeyOf>
std::optional<qint64> calculate(const QList<Item> &items, qsizetype index, KeyOf keyOf)
{
    if (items.isEmpty())
        return 100;
    if (index <= 0)
        return detail::beforeFirst(qint64(keyOf(items.first())));
    if (index < items.size())
        return detail::between(qint64(keyOf(items.at(index - 1))), qint64(keyOf(items.at(index))));
    return detail::afterLast(qint64(keyOf(items.last())));
}

// The keys when there is no room at the position: the moved line gets the
// key of the line before it plus one step, and the `following` lines (in
// their order, the moved one left out) one step more each. 100 when
// nothing lies before.
inline QList<qint64> renumbered(std::optional<qint64> before, qsizetype following)
{
    QList<qint64> keys;
    qint64 key = before.value_or(0);
    for (qsizetype i = 0; i <= following; ++i) {
        key += renumberStep;
        keys << key;
    }
    return keys;
}

} // namespace SortOrderCalculator
