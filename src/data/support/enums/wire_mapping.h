#pragma once
// Client enums and their wire twins convert by member name, never by
// position: the orders differ for several. A wire member the client lacks,
// the wire fallback and a missing value become `unknown`; `unknown` goes to
// the wire as its fallback.

#include "wire/core/enums.h"
#include "data/support/enums/enum_traits.h"

#include <QLatin1StringView>

#include <optional>

template <class C, wire::WireEnum W> C clientFromWire(W value)
{
    const int index = int(value) - 1;
    if (index < 0 || index >= int(std::size(wire::EnumTable<W>::members)))
        return C::unknown;
    const QLatin1StringView name(wire::EnumTable<W>::members[index].name);
    return enumByName<C>(QString(name)).value_or(C::unknown);
}

template <class C, wire::WireEnum W> C clientFromWire(const std::optional<W> &value)
{
    return value ? clientFromWire<C>(*value) : C::unknown;
}

template <wire::WireEnum W, class C> W wireFromClient(C value)
{
    const QString name = enumName(value);
    for (const auto &member : wire::EnumTable<W>::members) {
        if (name == QLatin1StringView(member.name))
            return member.value;
    }
    return W::swaggerGeneratedUnknown;
}
