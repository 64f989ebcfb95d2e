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

#include <array>
#include <cstddef>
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

// The client member of each wire member by name, worked out once per pair
// of enums: an order's answer maps every line's allowed actions, and a name
// made and looked up for each of them grew with the order.
template <class C, wire::WireEnum W> class ClientByWire {
public:
    ClientByWire()
    {
        for (std::size_t i = 0; i < std::size(wire::EnumTable<W>::members); ++i) {
            const QString name = wireMemberName(static_cast<W>(int(i) + 1));
            m_clients[i]
                = name.isEmpty() ? fallbackOf<C>() : enumByName<C>(name).value_or(fallbackOf<C>());
        }
    }
    C of(W value) const
    {
        const int index = int(value) - 1;
        if (index < 0 || index >= int(m_clients.size()))
            return fallbackOf<C>();
        return m_clients[std::size_t(index)];
    }
    static const ClientByWire &instance()
    {
        static const ClientByWire table;
        return table;
    }

private:
    std::array<C, std::size(wire::EnumTable<W>::members)> m_clients {};
};
} // namespace enum_mapping_detail

template <class C, wire::WireEnum W>
C fromWireEnum(W value, std::initializer_list<std::pair<W, C>> renames = {})
{
    for (const auto &[wireMember, clientMember] : renames) {
        if (wireMember == value)
            return clientMember;
    }
    return enum_mapping_detail::ClientByWire<C, W>::instance().of(value);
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
