#pragma once
// Wire enums: an `enum class` whose first member is swaggerGeneratedUnknown,
// followed by one table of wire strings, declared with WIRE_ENUM:
//
//   enum class VatPrintENUM { swaggerGeneratedUnknown, sum, separate };
//   WIRE_ENUM(VatPrintENUM, vatPrintENUM, WIRE_MEMBER(sum, "SUM"), WIRE_MEMBER(separate,
//   "SEPARATE"))
//
// The table lists every member after the fallback, in declaration order; a
// member whose name is a C++ keyword ends in "_" and gives its own text name
// (WIRE_MEMBER_NAMED(new_, "$new", "NEW")). WIRE_ENUM also declares the codec
// functions named after the enum: vatPrintENUMFromJson, ...NullableFromJson,
// ...ListFromJson and ...ListToJson.

#include "wire/core/errors.h"
#include "wire/core/json.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <string_view>

namespace wire {

template <class E> struct EnumMember {
    E value;
    const char *name; // as in the text form
    std::u16string_view wire;
};

// Specialised by WIRE_ENUM for every wire enum.
template <class E> struct EnumTable;

template <class E>
concept WireEnum = std::is_enum_v<E> && requires { EnumTable<E>::members; };

// How an encoder treats a list of enum members holding the fallback, which
// has no wire string. A request fails before it is sent (Strict); answers
// re-encoded for logs, caches or the text form write null there (Lenient).
enum class EncodeMode { Strict, Lenient };

template <class E> constexpr bool enumTableInOrder()
{
    int expected = 1;
    for (const auto &member : EnumTable<E>::members) {
        if (int(member.value) != expected++)
            return false;
    }
    return int(E::swaggerGeneratedUnknown) == 0;
}

// The member whose wire string is exactly `text`, if any.
template <WireEnum E> std::optional<E> enumFromWireString(QStringView text)
{
    for (const auto &member : EnumTable<E>::members) {
        if (QStringView(member.wire.data(), qsizetype(member.wire.size())) == text)
            return member.value;
    }
    return std::nullopt;
}

// None for the fallback member.
template <WireEnum E> std::optional<QString> wireString(E value)
{
    const int index = int(value) - 1;
    if (index < 0 || index >= int(std::size(EnumTable<E>::members)))
        return std::nullopt;
    const auto wire = EnumTable<E>::members[index].wire;
    return QString::fromRawData(
        reinterpret_cast<const QChar *>(wire.data()), qsizetype(wire.size()));
}

// The text form: the enum's name, ".", the member's name. (Not toString:
// QTest's toString would find it by argument-dependent lookup.)
template <WireEnum E> QString toText(E value)
{
    const int index = int(value) - 1;
    const char *member = index >= 0 && index < int(std::size(EnumTable<E>::members))
        ? EnumTable<E>::members[index].name
        : "swaggerGeneratedUnknown";
    return QLatin1StringView(EnumTable<E>::name) + u'.' + QLatin1StringView(member);
}

// Any JSON value to a member; anything unknown, null or not a string gives
// the fallback. Never fails.
template <WireEnum E> E enumFromJson(const QJsonValue &value)
{
    if (!value.isString())
        return E::swaggerGeneratedUnknown;
    return enumFromWireString<E>(value.toString()).value_or(E::swaggerGeneratedUnknown);
}

// Null, missing or unknown gives none.
template <WireEnum E> std::optional<E> enumNullableFromJson(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    return enumFromWireString<E>(value.toString());
}

namespace detail {
// A list element as text, the way it is matched: numbers as their digits,
// null as "null"; arrays and objects match nothing.
QString scalarText(const QJsonValue &value);
} // namespace detail

// Null or missing gives an empty list; each element is matched by its text,
// so the list keeps its length. Fails for anything but an array or null.
template <WireEnum E> QList<E> enumListFromJson(const QJsonValue &value)
{
    QList<E> out;
    if (value.isNull() || value.isUndefined())
        return out;
    if (!value.isArray())
        throw DecodeError(DecodeError::Kind::Type, QString(), QStringLiteral("expected an array"));
    const QJsonArray array = value.toArray();
    out.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (element.isString())
            out.append(enumFromJson<E>(element));
        else
            out.append(enumFromWireString<E>(detail::scalarText(element))
                           .value_or(E::swaggerGeneratedUnknown));
    }
    return out;
}

// An absent list gives an empty array. The fallback member fails the write
// in Strict mode and is written as null in Lenient mode.
template <WireEnum E>
Json enumListToJson(const std::optional<QList<E>> &values, EncodeMode mode = EncodeMode::Strict)
{
    JsonArray out;
    if (!values)
        return Json(std::move(out));
    out.reserve(std::size_t(values->size()));
    for (qsizetype i = 0; i < values->size(); ++i) {
        const auto wire = wireString((*values)[i]);
        if (wire) {
            out.push_back(Json(*wire));
        } else if (mode == EncodeMode::Lenient) {
            out.push_back(Json());
        } else {
            throw EncodeError(detail::pathWithinIndex(i, QString()),
                toText((*values)[i]) + QStringLiteral(" has no wire string"));
        }
    }
    return Json(std::move(out));
}

} // namespace wire

#define WIRE_MEMBER(member, wireText)                                                              \
    {                                                                                              \
        E::member, #member, u"" wireText                                                           \
    }
#define WIRE_MEMBER_NAMED(member, textName, wireText)                                              \
    {                                                                                              \
        E::member, textName, u"" wireText                                                          \
    }

#define WIRE_ENUM(Enum, lowerName, ...)                                                            \
    template <> struct EnumTable<Enum> {                                                           \
        using E = Enum;                                                                            \
        static constexpr const char *name = #Enum;                                                 \
        static constexpr EnumMember<Enum> members[] = { __VA_ARGS__ };                             \
    };                                                                                             \
    static_assert(::wire::enumTableInOrder<Enum>(),                                                \
        #Enum ": the table must list every member after the fallback, in order");                  \
    inline Enum lowerName##FromJson(const QJsonValue &value)                                       \
    {                                                                                              \
        return ::wire::enumFromJson<Enum>(value);                                                  \
    }                                                                                              \
    inline std::optional<Enum> lowerName##NullableFromJson(const QJsonValue &value)                \
    {                                                                                              \
        return ::wire::enumNullableFromJson<Enum>(value);                                          \
    }                                                                                              \
    inline QList<Enum> lowerName##ListFromJson(const QJsonValue &value)                            \
    {                                                                                              \
        return ::wire::enumListFromJson<Enum>(value);                                              \
    }                                                                                              \
    inline ::wire::Json lowerName##ListToJson(const std::optional<QList<Enum>> &values)            \
    {                                                                                              \
        return ::wire::enumListToJson<Enum>(values);                                               \
    }                                                                                              \
    inline size_t qHash(Enum value, size_t seed = 0) noexcept                                      \
    {                                                                                              \
        return ::qHash(int(value), seed);                                                          \
    }
