#pragma once
// Declaration order, names and text form of the client enums. Each enum
// declares its members in their fixed order (index = position) and gives its
// names once:
//
//   template <> struct EnumNames<TillStatusENUM> {
//       static constexpr std::string_view type = "TillStatusENUM";
//       static constexpr std::array<std::string_view, 4> names = {"unknown", "open", ...};
//   };
//
// A member whose natural name is a reserved word is declared with a trailing
// "_" (new_) and named with a leading "$" ("$new").

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

template <class E> struct EnumNames;

// Declares the names of an enum in declaration order:
//   ZADU_ENUM_NAMES(TillStatusENUM, "unknown", "open", "closed", "closedNotCounted")
#define ZADU_ENUM_NAMES(Enum, ...)                                                                 \
    template <> struct EnumNames<Enum> {                                                           \
        static constexpr std::string_view type = #Enum;                                            \
        static constexpr auto names = std::to_array<std::string_view>({ __VA_ARGS__ });            \
    };

template <class E> constexpr int enumIndex(E value)
{
    return static_cast<int>(value);
}

template <class E> constexpr int enumCount()
{
    return static_cast<int>(EnumNames<E>::names.size());
}

// Every member in declaration order.
template <class E> QList<E> enumValues()
{
    QList<E> values;
    values.reserve(enumCount<E>());
    for (int i = 0; i < enumCount<E>(); ++i)
        values.append(static_cast<E>(i));
    return values;
}

// The member's name: "open", "$new".
template <class E> QString enumName(E value)
{
    const auto name = EnumNames<E>::names.at(static_cast<size_t>(enumIndex(value)));
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The text form: "TillStatusENUM.open".
template <class E> QString enumToString(E value)
{
    const auto type = EnumNames<E>::type;
    return QString::fromLatin1(type.data(), qsizetype(type.size())) + u'.' + enumName(value);
}

// The member of that name, if any.
template <class E> std::optional<E> enumByName(QStringView name)
{
    for (int i = 0; i < enumCount<E>(); ++i) {
        const auto n = EnumNames<E>::names[static_cast<size_t>(i)];
        if (name == QLatin1StringView(n.data(), qsizetype(n.size())))
            return static_cast<E>(i);
    }
    return std::nullopt;
}
