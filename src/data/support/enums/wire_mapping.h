#pragma once
// Client enums and their wire twins convert by member name, never by
// position: the orders differ for several. Members renamed between the two
// are given as pairs. A wire member the client lacks and the wire fallback
// become the client fallback (`unknown`); the client fallback and a client
// member the wire lacks go to the wire as its fallback. Null stays null.

#include "data/support/enums/enum_traits.h"
#include "wire/core/enums.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>

#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>

namespace enum_mapping_detail {
template <class W> QString wireMemberName(W value)
{
    const int index = int(value) - 1;
    if (index < 0 || index >= int(std::size(wire::EnumTable<W>::members)))
        return {};
    return QString::fromLatin1(wire::EnumTable<W>::members[index].name);
}

// One client enum spells its fallback `unknowm`, as its wire documents it.
template <class C> constexpr C fallbackOf()
{
    if constexpr (requires { C::unknown; })
        return C::unknown;
    else
        return C::unknowm;
}
} // namespace enum_mapping_detail

template <class C, wire::WireEnum W>
C fromWireEnum(W value, std::initializer_list<std::pair<W, C>> renames = {})
{
    for (const auto &[wireMember, clientMember] : renames) {
        if (wireMember == value)
            return clientMember;
    }
    constexpr C fallback = enum_mapping_detail::fallbackOf<C>();
    const QString name = enum_mapping_detail::wireMemberName(value);
    if (name.isEmpty())
        return fallback;
    return enumByName<C>(name).value_or(fallback);
}

template <class C, wire::WireEnum W>
std::optional<C> fromWireEnum(
    const std::optional<W> &value, std::initializer_list<std::pair<W, C>> renames = {})
{
    if (!value)
        return std::nullopt;
    return fromWireEnum<C, W>(*value, renames);
}

// Element by element: an unknown element stays in the list as the fallback.
template <class C, wire::WireEnum W>
QList<C> fromWireEnums(const QList<W> &values, std::initializer_list<std::pair<W, C>> renames = {})
{
    QList<C> out;
    out.reserve(values.size());
    for (const W value : values)
        out.append(fromWireEnum<C, W>(value, renames));
    return out;
}

template <wire::WireEnum W, class C>
W toWireEnum(C value, std::initializer_list<std::pair<W, C>> renames = {})
{
    for (const auto &[wireMember, clientMember] : renames) {
        if (clientMember == value)
            return wireMember;
    }
    if (value == enum_mapping_detail::fallbackOf<C>())
        return W::swaggerGeneratedUnknown;
    const QString name = enumName(value);
    for (const auto &member : wire::EnumTable<W>::members) {
        if (QLatin1StringView(member.name) == name)
            return member.value;
    }
    return W::swaggerGeneratedUnknown;
}

template <wire::WireEnum W, class C>
std::optional<W> toWireEnum(
    const std::optional<C> &value, std::initializer_list<std::pair<W, C>> renames = {})
{
    if (!value)
        return std::nullopt;
    return toWireEnum<W, C>(*value, renames);
}

template <wire::WireEnum W, class C>
QList<W> toWireEnums(const QList<C> &values, std::initializer_list<std::pair<W, C>> renames = {})
{
    QList<W> out;
    out.reserve(values.size());
    for (const C value : values)
        out.append(toWireEnum<W, C>(value, renames));
    return out;
}

template <wire::WireEnum W, class C>
std::optional<QList<W>> toWireEnums(
    const std::optional<QList<C>> &values, std::initializer_list<std::pair<W, C>> renames = {})
{
    if (!values)
        return std::nullopt;
    return toWireEnums<W, C>(*values, renames);
}
