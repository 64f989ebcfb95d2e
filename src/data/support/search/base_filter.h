#pragma once
// The filters of the search lists: immutable values whose entries carry their
// value and whether the filter dialog offers them. A hidden entry is a fixed
// condition of a preset: it still goes into the request but does not count as
// active and has no section in the dialog.
//
//   struct OrderFilter : BaseFilter {
//       ListFilterValue<QString> storeUids = {};
//       BoolFilterValue onlyOpen = {};
//       QList<FilterEntry> filterValues() const override { return { storeUids, onlyOpen }; }
//       bool operator==(const OrderFilter &) const = default; // the entries, in order
//   };
//
// Every edit builds a new filter with copyWith; the search state holder
// compares filters with == to decide whether to search again.

#include "data/support/async/wrapped.h"

#include <QDebug>
#include <QList>
#include <QString>

#include <algorithm>
#include <optional>
#include <utility>

// What the filter bar and dialog read of one entry, whatever its kind.
struct FilterEntry {
    int count = 0; // how much of the entry is set
    bool show = false;
    QString text = {}; // for the developer log

    int activeCount() const { return show ? count : 0; }
};

namespace filter_detail {
template <class T> QString describe(const T &value)
{
    QString out;
    QDebug(&out).noquote().nospace() << value;
    return out;
}
inline QString entryText(const QString &value, bool show, int count, int activeCount)
{
    return QStringLiteral("value: %1\nshow: %2\ncount: %3\nvisibleCount:%4")
        .arg(value, show ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(count)
        .arg(activeCount);
}
} // namespace filter_detail

struct BoolFilterValue {
    bool value = false;
    bool show = false;

    bool operator==(const BoolFilterValue &) const = default;

    int count() const { return value ? 1 : 0; }
    int activeCount() const { return show ? count() : 0; }
    BoolFilterValue copyWith(std::optional<bool> newValue = std::nullopt) const
    {
        return { newValue.value_or(value), show };
    }
    operator FilterEntry() const
    {
        return { count(), show,
            filter_detail::entryText(value ? QStringLiteral("true") : QStringLiteral("false"), show,
                count(), activeCount()) };
    }
};

// The box tells "keep" (no box) from "clear" (a box holding nothing).
template <class T> struct NullableFilterValue {
    Wrapped<T> value = {};
    bool show = false;

    bool operator==(const NullableFilterValue &) const = default;

    static NullableFilterValue of(std::optional<T> v, bool show = false)
    {
        return { Wrapped<T> { std::move(v) }, show };
    }
    int count() const { return value.value ? 1 : 0; }
    int activeCount() const { return show ? count() : 0; }
    NullableFilterValue copyWith(std::optional<Wrapped<T>> box = std::nullopt) const
    {
        return { box ? std::move(*box) : value, show };
    }
    operator FilterEntry() const
    {
        const QString text
            = value.value ? filter_detail::describe(*value.value) : QStringLiteral("null");
        return { count(), show, filter_detail::entryText(text, show, count(), activeCount()) };
    }
};

// A list of chosen values; with children, a two-level choice (providers and
// their methods) whose count is the children's: the parent's own values are
// then not counted. Parent and child selections are independent.
template <class T> struct ListFilterValue {
    QList<T> value = {};
    bool show = false;
    std::optional<QList<ListFilterValue>> children = std::nullopt;
    std::optional<QString> key = std::nullopt; // only on child groups

    bool operator==(const ListFilterValue &) const = default;

    int count() const
    {
        if (!children)
            return int(value.size());
        int sum = 0;
        for (const auto &child : *children)
            sum += child.count();
        return sum;
    }
    int activeCount() const { return show ? count() : 0; }
    bool hasValue(const T &v) const { return value.contains(v); }
    bool hasChildValue(const T &v) const
    {
        if (!children)
            return false;
        return std::any_of(children->cbegin(), children->cend(),
            [&v](const ListFilterValue &child) { return child.hasValue(v); });
    }
    std::optional<ListFilterValue> childValue(const QString &childKey) const
    {
        if (!children)
            return std::nullopt;
        for (const auto &child : *children) {
            if (child.key == childKey)
                return child;
        }
        return std::nullopt;
    }
    // Neither the key nor show changes.
    ListFilterValue copyWith(std::optional<QList<T>> newValue = std::nullopt,
        std::optional<QList<ListFilterValue>> newChildren = std::nullopt) const
    {
        return { newValue ? std::move(*newValue) : value, show,
            newChildren ? std::move(newChildren) : children, key };
    }
    operator FilterEntry() const
    {
        return { count(), show,
            filter_detail::entryText(
                filter_detail::describe(value), show, count(), activeCount()) };
    }
};

inline BoolFilterValue toFilterValue(bool value, bool show)
{
    return { value, show };
}
template <class T> ListFilterValue<T> toFilterValue(QList<T> value, bool show = false)
{
    return { std::move(value), show };
}
template <class T> NullableFilterValue<T> toFilterValue(std::optional<T> value, bool show)
{
    return NullableFilterValue<T>::of(std::move(value), show);
}

// The base of every search filter. A subclass holds one entry per condition,
// lists them in declaration order in filterValues(), and defaults == (which
// compares exactly those entries); presets are static functions of it.
class BaseFilter {
public:
    virtual ~BaseFilter() = default;
    virtual QList<FilterEntry> filterValues() const = 0;

    int activeCount() const
    {
        int sum = 0;
        for (const auto &entry : filterValues())
            sum += entry.activeCount();
        return sum;
    }
    bool isAnyShown() const
    {
        const auto entries = filterValues();
        return std::any_of(
            entries.cbegin(), entries.cend(), [](const FilterEntry &e) { return e.show; });
    }
    QString toString() const
    {
        QStringList parts;
        for (const auto &entry : filterValues())
            parts << QLatin1Char('\n') + entry.text + QLatin1Char('\n');
        return QStringLiteral("\n(") + parts.join(QStringLiteral(", ")) + QStringLiteral(")\n");
    }

    // Lets a subclass default its own ==; the entries decide.
    bool operator==(const BaseFilter &) const = default;

protected:
    BaseFilter() = default;
    BaseFilter(const BaseFilter &) = default;
    BaseFilter &operator=(const BaseFilter &) = default;
};

// The filter of searches that have none.
struct NoFilter final : BaseFilter {
    QList<FilterEntry> filterValues() const override { return {}; }
    bool operator==(const NoFilter &) const = default;
};
