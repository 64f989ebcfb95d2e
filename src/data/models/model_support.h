#pragma once
// What the catalogue, purchasing, party, device, service and report records
// share: the hash over a record's props, the date-time crossing between the
// wire type and QDateTime, and small list helpers. Client and wire enums
// convert through data/support/enums/wire_mapping.h.
//
// A record lists its props once and compares over them:
//
//   auto props() const { return std::tie(code, exchangeRate); }
//   bool operator==(const PurchaseOrderCurrency &) const = default;
//   MODEL_HASH(PurchaseOrderCurrency)
//
// The defaulted == compares every field in declaration order, which is what
// props holds unless a record names other props; those records compare
// props() instead (MODEL_PROPS_EQUALITY).

#include "data/repository/base_list_response.h"
#include "data/support/enums/wire_mapping.h"
#include "wire/core/date_time.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <concepts>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace models {

namespace detail {
template <class T> struct IsOptional : std::false_type { };
template <class T> struct IsOptional<std::optional<T>> : std::true_type { };
template <class T> struct IsList : std::false_type { };
template <class T> struct IsList<QList<T>> : std::true_type { };

constexpr size_t combine(size_t seed, size_t hash) noexcept
{
    return seed ^ (hash + 0x9e3779b9u + (seed << 6) + (seed >> 2));
}
} // namespace detail

// One value's hash: enums by their number, optionals and lists element by
// element, records through their own qHash.
template <class T> size_t hashValue(const T &value, size_t seed = 0) noexcept
{
    if constexpr (std::is_enum_v<T>) {
        return ::qHash(static_cast<std::underlying_type_t<T>>(value), seed);
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? detail::combine(seed, hashValue(*value, 1)) : detail::combine(seed, 0);
    } else if constexpr (detail::IsList<T>::value) {
        size_t hash = detail::combine(seed, size_t(value.size()));
        for (const auto &element : value)
            hash = detail::combine(hash, hashValue(element, 0));
        return hash;
    } else {
        using ::qHash;
        return qHash(value, seed);
    }
}

template <class Tuple> size_t hashProps(const Tuple &props, size_t seed) noexcept
{
    return std::apply(
        [seed](const auto &...values) {
            size_t hash = seed;
            ((hash = detail::combine(hash, hashValue(values, 0))), ...);
            return hash;
        },
        props);
}

// Date-times cross from the wire unchanged (an instant, or a local wall-clock
// time); microseconds below the millisecond are not kept.
inline QDateTime fromWire(const wire::DateTime &value)
{
    return value.toQDateTime();
}
inline std::optional<QDateTime> fromWire(const std::optional<wire::DateTime> &value)
{
    if (!value)
        return std::nullopt;
    return value->toQDateTime();
}
inline wire::DateTime toWire(const QDateTime &value)
{
    return wire::DateTime::fromQDateTime(value);
}
inline std::optional<wire::DateTime> toWire(const std::optional<QDateTime> &value)
{
    if (!value)
        return std::nullopt;
    return wire::DateTime::fromQDateTime(*value);
}

// Each element through the converter, in order.
template <class Out, class In, class F> QList<Out> mapList(const QList<In> &values, F convert)
{
    QList<Out> out;
    out.reserve(values.size());
    for (const In &value : values)
        out.append(convert(value));
    return out;
}

// Each element through Out::fromZaduCore, in order.
template <class Out, class In> QList<Out> fromZaduCoreList(const QList<In> &values)
{
    return mapList<Out>(values, [](const In &value) { return Out::fromZaduCore(value); });
}

// Each element through its toZaduCore, in order.
template <class Out, class In> QList<Out> toZaduCoreList(const QList<In> &values)
{
    return mapList<Out>(values, [](const In &value) { return value.toZaduCore(); });
}

// Null stays null; otherwise the nested record's conversion.
template <class Out, class In>
std::optional<Out> fromZaduCoreOptional(const std::optional<In> &value)
{
    if (!value)
        return std::nullopt;
    return Out::fromZaduCore(*value);
}

// The first element that passes, or none.
template <class T, class P> std::optional<T> firstWhere(const QList<T> &values, P predicate)
{
    for (const T &value : values) {
        if (predicate(value))
            return value;
    }
    return std::nullopt;
}

template <class T, class P> bool anyOf(const QList<T> &values, P predicate)
{
    for (const T &value : values) {
        if (predicate(value))
            return true;
    }
    return false;
}

template <class T, class P> QList<T> where(const QList<T> &values, P predicate)
{
    QList<T> out;
    for (const T &value : values) {
        if (predicate(value))
            out.append(value);
    }
    return out;
}

template <class T, class F> qint64 sumOf(const QList<T> &values, F value)
{
    qint64 sum = 0;
    for (const T &element : values)
        sum += value(element);
    return sum;
}

inline bool isNullOrEmpty(const std::optional<QString> &text)
{
    return !text || text->isEmpty();
}

} // namespace models

// The record's qHash over its props(), found by argument-dependent lookup
// (always with a seed: a one-argument form would collide with Qt's own
// template). A template, so that a file instantiates the hashing of a
// record's fields only where it hashes that record, not for every record it
// includes.
#define MODEL_HASH(Type)                                                                           \
    template <std::same_as<Type> Self>                                                             \
    friend size_t qHash(const Self &record, size_t seed) noexcept                                  \
    {                                                                                              \
        return ::models::hashProps(record.props(), seed);                                          \
    }

// Equality over props() when they are not every field in order.
#define MODEL_PROPS_EQUALITY(Type)                                                                 \
    bool operator==(const Type &other) const                                                       \
    {                                                                                              \
        return props() == other.props();                                                           \
    }                                                                                              \
    MODEL_HASH(Type)

// Records without value equality: equal only to themselves.
#define MODEL_IDENTITY_EQUALITY(Type)                                                              \
    bool operator==(const Type &other) const                                                       \
    {                                                                                              \
        return this == &other;                                                                     \
    }                                                                                              \
    friend size_t qHash(const Type &record, size_t seed = 0) noexcept                              \
    {                                                                                              \
        return ::qHash(static_cast<const void *>(&record), seed);                                  \
    }

// A list answer over BaseListResponse, converted from its wire envelope, and,
// like every list answer, equal only to itself.
#define MODEL_LIST_RESPONSE(Name, Item, WireList)                                                  \
    struct Name : BaseListResponse<Item> {                                                         \
        static Name fromZaduCore(const WireList &wire)                                             \
        {                                                                                          \
            return BaseListResponse<Item>::fromWireList<Name>(wire);                               \
        }                                                                                          \
        MODEL_IDENTITY_EQUALITY(Name)                                                              \
    };
