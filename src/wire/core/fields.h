#pragma once
// The one codec of every wire record, driven by the record's field table.
// Included only by the records' .cpp files: each record instantiates it once
// there, and every other file sees only the declarations of record.h.
//
//   WIRE_DEFINE_RECORD(OrderTotalsVatSpecificationSchema,
//                      field<Required>(u"vatAmount", &Self::vatAmount),
//                      field<Required>(u"vatDescription", &Self::vatDescription),
//                      field<Required>(u"vatRate", &Self::vatRate))
//
// Presence (what the decoder does with a missing or null key):
//   Required      fails; the value must have the field's JSON type
//   Optional      absent (std::optional member; `Any` members hold null)
//   Nullable      optional enum: absent, also for an unknown wire string
//   Fallback      enum: swaggerGeneratedUnknown for anything unknown
//   List          empty list
//   RequiredList  fails; the value must be an array
//   Default       the value given in the table (field<Default>(key, member, value))
//   Null          never filled by this client: always written as null
// Form: DateOnly writes a date-time by its date alone; AlwaysEmptyList writes
// an empty array whatever the field holds.

#include "wire/core/record.h"
#include "wire/core/secret_text.h"

#include <QHashFunctions>
#include <QJsonArray>

#include <cmath>
#include <limits>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace wire {

enum class Presence { Required, Optional, Nullable, Fallback, List, RequiredList, Default, Null };
enum class Form { Plain, DateOnly, AlwaysEmptyList };

namespace detail {

template <class T> struct IsOptional : std::false_type {
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {
    using Inner = T;
};
template <class T> struct Unwrapped {
    using Type = T;
};
template <class T> struct Unwrapped<std::optional<T>> {
    using Type = T;
};
template <class T> struct IsList : std::false_type {
};
template <class T> struct IsList<QList<T>> : std::true_type {
    using Element = T;
};

template <class T>
concept Record = requires(const T &record)
{
    {
        record.toJson(EncodeMode::Strict)
        } -> std::same_as<Json>;
    {
        record.hash()
        } -> std::same_as<size_t>;
};

template <class T>
concept Scalar
    = std::is_same_v<T, QString> || std::is_same_v<T, qint64> || std::is_same_v<T, double> || std::
        is_same_v<T, bool> || std::is_same_v<T, DateTime> || std::is_same_v<T, QJsonObject>;

template <class T> constexpr bool isEnumList()
{
    if constexpr (IsList<T>::value)
        return WireEnum<typename IsList<T>::Element>;
    else
        return false;
}

} // namespace detail

struct NoDefault { };

template <class R, class M, Presence P, Form F, class D = NoDefault> struct Field {
    std::u16string_view key;
    M R::*member;
    [[no_unique_address]] D defaultValue;

    QStringView keyView() const { return QStringView(key.data(), qsizetype(key.size())); }
    // Refers to the literal; nothing is allocated.
    QString keyString() const
    {
        return QString::fromRawData(
            reinterpret_cast<const QChar *>(key.data()), qsizetype(key.size()));
    }
};

template <Presence P, Form F = Form::Plain, class R, class M>
constexpr auto field(std::u16string_view key, M R::*member)
{
    using detail::IsList;
    using detail::IsOptional;
    static_assert(P != Presence::Default, "a Default field needs its value");
    if constexpr (P == Presence::Required)
        static_assert(!IsOptional<M>::value && !IsList<M>::value,
            "Required holds a plain value; lists are List or RequiredList");
    if constexpr (P == Presence::Optional)
        static_assert(IsOptional<M>::value || std::is_same_v<M, Any>,
            "Optional holds a std::optional (or Any)");
    if constexpr (P == Presence::Nullable)
        static_assert(IsOptional<M>::value && WireEnum<typename IsOptional<M>::Inner>,
            "Nullable holds a std::optional enum");
    if constexpr (P == Presence::Fallback)
        static_assert(WireEnum<M>, "Fallback holds an enum");
    if constexpr (P == Presence::List || P == Presence::RequiredList)
        static_assert(IsList<M>::value, "List holds a QList");
    if constexpr (F == Form::DateOnly) {
        static_assert(std::is_same_v<typename detail::Unwrapped<M>::Type, DateTime>,
            "DateOnly holds a DateTime");
    }
    return Field<R, M, P, F> { key, member, {} };
}

template <Presence P, class R, class M, class D>
auto field(std::u16string_view key, M R::*member, D value)
{
    static_assert(P == Presence::Default, "only a Default field takes a value");
    static_assert(!detail::IsOptional<M>::value && !detail::IsList<M>::value);
    return Field<R, M, P, Form::Plain, M> { key, member, M(value) };
}

namespace detail {

[[noreturn]] void throwMissing(QStringView key);
[[noreturn]] void throwType(QString path, const char *expected, const QJsonValue &got);
[[noreturn]] void throwFormat(QString path);

inline QString keyPath(QStringView key)
{
    return key.toString();
}
inline QString elementPath(QStringView key, qsizetype index)
{
    return pathWithinKey(key, pathWithinIndex(index, QString()));
}

inline qint64 truncatedInteger(const QJsonValue &value)
{
    // Integer literals are exact 64-bit values; other numbers lose their
    // fraction toward zero.
    constexpr qint64 none = std::numeric_limits<qint64>::min();
    const qint64 exact = value.toInteger(none);
    if (exact != none)
        return exact;
    const double d = std::trunc(value.toDouble());
    if (d <= double(none))
        return none;
    if (d >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    return qint64(d);
}

// A present, non-null value of the field's own type.
template <class T> T decodeValue(const QJsonValue &value, const QString &path)
{
    if constexpr (std::is_same_v<T, QString>) {
        if (!value.isString())
            throwType(path, "a string", value);
        return value.toString();
    } else if constexpr (std::is_same_v<T, qint64>) {
        if (!value.isDouble())
            throwType(path, "a number", value);
        return truncatedInteger(value);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!value.isDouble())
            throwType(path, "a number", value);
        return value.toDouble();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.isBool())
            throwType(path, "a boolean", value);
        return value.toBool();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!value.isString())
            throwType(path, "a date-time string", value);
        const auto parsed = DateTime::parse(value.toString());
        if (!parsed)
            throwFormat(path);
        return *parsed;
    } else if constexpr (std::is_same_v<T, QJsonObject>) {
        if (!value.isObject())
            throwType(path, "an object", value);
        return value.toObject();
    } else if constexpr (std::is_same_v<T, Any>) {
        return value;
    } else if constexpr (WireEnum<T>) {
        return enumFromJson<T>(value);
    } else {
        static_assert(Record<T>, "no codec for this field type");
        if (!value.isObject())
            throwType(path, "an object", value);
        try {
            return T::fromJson(value.toObject());
        } catch (const DecodeError &error) {
            throw DecodeError(error.kind(), pathWithinKey(path, error.path()), error.reason());
        }
    }
}

template <class T> QList<T> decodeList(const QJsonValue &value, QStringView key)
{
    if (!value.isArray())
        throwType(keyPath(key), "an array", value);
    if constexpr (WireEnum<T>) {
        return enumListFromJson<T>(value);
    } else {
        const QJsonArray array = value.toArray();
        QList<T> out;
        out.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QJsonValue element = array.at(i);
            if constexpr (Record<T>) {
                if (!element.isObject())
                    throwType(elementPath(key, i), "an object", element);
                try {
                    out.append(T::fromJson(element.toObject()));
                } catch (const DecodeError &error) {
                    throw DecodeError(error.kind(),
                        pathWithinKey(key, pathWithinIndex(i, error.path())), error.reason());
                }
            } else {
                out.append(decodeValue<T>(element, elementPath(key, i)));
            }
        }
        return out;
    }
}

template <class R, class M, Presence P, Form F, class D>
void readField(R &record, const QJsonObject &object, const Field<R, M, P, F, D> &field)
{
    const QJsonValue value = object.value(field.keyView());
    const bool missing = value.isNull() || value.isUndefined();
    M &member = record.*field.member;
    if constexpr (P == Presence::Null) {
        // Never filled: nothing to read.
    } else if constexpr (std::is_same_v<M, Any>) {
        member = missing ? QJsonValue(QJsonValue::Null) : value;
    } else if constexpr (IsOptional<M>::value) {
        using Inner = typename IsOptional<M>::Inner;
        if (missing) {
            member.reset();
        } else if constexpr (WireEnum<Inner>) {
            member = enumNullableFromJson<Inner>(value);
        } else if constexpr (IsList<Inner>::value) {
            member = decodeList<typename IsList<Inner>::Element>(value, field.keyView());
        } else {
            member = decodeValue<Inner>(value, keyPath(field.keyView()));
        }
    } else if constexpr (WireEnum<M>) {
        member = enumFromJson<M>(value);
    } else if constexpr (IsList<M>::value) {
        if (missing) {
            if constexpr (P == Presence::RequiredList)
                throwMissing(field.keyView());
            member.clear();
        } else {
            member = decodeList<typename IsList<M>::Element>(value, field.keyView());
        }
    } else {
        if (missing) {
            if constexpr (P == Presence::Default) {
                member = field.defaultValue;
                return;
            } else {
                throwMissing(field.keyView());
            }
        }
        member = decodeValue<M>(value, keyPath(field.keyView()));
    }
}

template <class T> Json encodeValue(const T &value, EncodeMode mode, Form form)
{
    if constexpr (
        std::is_same_v<T,
            QString> || std::is_same_v<T, qint64> || std::is_same_v<T, double> || std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return Json(form == Form::DateOnly ? value.toDateOnlyString() : value.toIsoString());
    } else if constexpr (std::is_same_v<T, QJsonObject>) {
        return Json::fromQJsonValue(value);
    } else if constexpr (std::is_same_v<T, Any>) {
        return Json::fromQJsonValue(value);
    } else if constexpr (WireEnum<T>) {
        const auto wire = wireString(value);
        return wire ? Json(*wire) : Json();
    } else if constexpr (IsList<T>::value) {
        using Element = typename IsList<T>::Element;
        if constexpr (WireEnum<Element>) {
            return enumListToJson<Element>(value, mode);
        } else {
            JsonArray out;
            out.reserve(std::size_t(value.size()));
            for (qsizetype i = 0; i < value.size(); ++i) {
                if constexpr (Record<Element>) {
                    try {
                        out.push_back(value[i].toJson(mode));
                    } catch (const EncodeError &error) {
                        throw error.withinIndex(i);
                    }
                } else {
                    out.push_back(encodeValue(value[i], mode, form));
                }
            }
            return Json(std::move(out));
        }
    } else {
        static_assert(Record<T>, "no codec for this field type");
        return value.toJson(mode);
    }
}

template <class R, class M, Presence P, Form F, class D>
void writeField(
    JsonObject &out, const R &record, const Field<R, M, P, F, D> &field, EncodeMode mode)
{
    const M &member = record.*field.member;
    if constexpr (P == Presence::Null) {
        out.insert(field.keyString(), Json());
    } else if constexpr (F == Form::AlwaysEmptyList) {
        out.insert(field.keyString(), Json(JsonArray()));
    } else {
        try {
            if constexpr (IsOptional<M>::value) {
                using Inner = typename IsOptional<M>::Inner;
                if (member)
                    out.insert(field.keyString(), encodeValue(*member, mode, F));
                else if constexpr (isEnumList<Inner>())
                    out.insert(field.keyString(), Json(JsonArray())); // an absent enum list is []
                else
                    out.insert(field.keyString(), Json());
            } else {
                out.insert(field.keyString(), encodeValue(member, mode, F));
            }
        } catch (const EncodeError &error) {
            throw error.withinKey(field.keyView());
        }
    }
}

template <class T> size_t deepHash(const T &value)
{
    if constexpr (IsOptional<T>::value) {
        return value ? deepHash(*value) : size_t(0x5bd1e995);
    } else if constexpr (IsList<T>::value) {
        size_t hash = 0x345678;
        for (const auto &element : value)
            hash = (hash * 1000003) ^ deepHash(element);
        return hash ^ size_t(value.size());
    } else if constexpr (Record<T>) {
        return value.hash();
    } else {
        using ::qHash;
        return qHash(value, 0);
    }
}

template <class R, class Table> R decodeRecord(const QJsonObject &object, const Table &table)
{
    R record {};
    std::apply([&](const auto &...fields) { (readField(record, object, fields), ...); }, table);
    return record;
}

template <class R, class Table>
Json encodeRecord(const R &record, const Table &table, EncodeMode mode)
{
    JsonObject out;
    out.reserve(std::tuple_size_v<Table>);
    std::apply([&](const auto &...fields) { (writeField(out, record, fields, mode), ...); }, table);
    return Json(std::move(out));
}

template <class R, class Table> bool equalRecords(const R &a, const R &b, const Table &table)
{
    if (&a == &b)
        return true;
    return std::apply(
        [&](const auto &...fields) { return ((a.*fields.member == b.*fields.member) && ...); },
        table);
}

template <class R, class Table>
size_t hashRecord(const R &record, const Table &table, size_t typeHash)
{
    return std::apply(
        [&](const auto &...fields) { return (typeHash ^ ... ^ deepHash(record.*fields.member)); },
        table);
}

inline size_t typeHash(const char *name)
{
    return qHash(QByteArrayView(name), 0x9e3779b9);
}

} // namespace detail

} // namespace wire

// The field table of a record, in declaration order, as a tuple of field<>().
// Inside, `Self` names the record and the presence and form words are in
// scope.
#define WIRE_FIELDS(Name, ...)                                                                     \
    namespace {                                                                                    \
    struct Name##Fields {                                                                          \
        using Self = Name;                                                                         \
        using enum ::wire::Presence;                                                               \
        using enum ::wire::Form;                                                                   \
        static inline const auto table = std::make_tuple(__VA_ARGS__);                             \
    };                                                                                             \
    }

#define WIRE_DEFINE_COMMON(Name)                                                                   \
    ::wire::Json Name::toJson(::wire::EncodeMode mode) const                                       \
    {                                                                                              \
        return ::wire::detail::encodeRecord(*this, Name##Fields::table, mode);                     \
    }                                                                                              \
    QString Name::toString() const                                                                 \
    {                                                                                              \
        return ::wire::recordText(#Name, toJson(::wire::EncodeMode::Lenient));                     \
    }                                                                                              \
    bool Name::operator==(const Name &other) const                                                 \
    {                                                                                              \
        return ::wire::detail::equalRecords(*this, other, Name##Fields::table);                    \
    }                                                                                              \
    size_t Name::hash() const noexcept                                                             \
    {                                                                                              \
        static const size_t typeHash = ::wire::detail::typeHash(#Name);                            \
        return ::wire::detail::hashRecord(*this, Name##Fields::table, typeHash);                   \
    }

// An answer: decoder, encoder, equality, hash and text form.
#define WIRE_DEFINE_RECORD(Name, ...)                                                              \
    WIRE_FIELDS(Name, __VA_ARGS__)                                                                 \
    Name Name::fromJson(const QJsonObject &object)                                                 \
    {                                                                                              \
        return ::wire::detail::decodeRecord<Name>(object, Name##Fields::table);                    \
    }                                                                                              \
    WIRE_DEFINE_COMMON(Name)

// A request: everything but the decoder.
#define WIRE_DEFINE_REQUEST(Name, ...)                                                             \
    WIRE_FIELDS(Name, __VA_ARGS__)                                                                 \
    WIRE_DEFINE_COMMON(Name)
