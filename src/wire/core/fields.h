#pragma once
// The one codec of every wire record, driven by the record's field table.
// Included only by the records' .cpp files: each record instantiates it once
// there, and every other file sees only the declarations of record.h.
//
//   WIRE_DEFINE_RECORD(OrderTotalsVatSpecificationSchema,
//                      (Required, vatAmount),
//                      (Optional, createdAt, DateOnly),
//                      (List, return_, Key(u"return")))
//
// An entry is (presence, member) with at most one more word: a form, the
// wire key when it is not the member's name, or the value of a Default. The
// key is the member's name, so each field is spelled once.
//
// Presence (what the decoder does with a missing or null key):
//   Required      fails; the value must have the field's JSON type
//   Optional      absent (std::optional member; `Any` members hold null)
//   Nullable      optional enum: absent, also for an unknown wire string
//   Fallback      enum: swaggerGeneratedUnknown for anything unknown
//   List          empty list
//   RequiredList  fails; the value must be an array
//   Default       the value given in the table: (Default, member, value)
//   Null          never filled by this client: always written as null
// Form: DateOnly writes a date-time by its date alone; AlwaysEmptyList writes
// an empty array whatever the field holds; LeftOutWhenAbsent writes an
// absent list of enums as null (so the key is not sent) instead of [].
//
// The table must name every member of the record once, in declaration order:
// a member left out, named twice or out of its place fails the build (see
// coversMembers below), so no member can drop out of ==, the hash or toJson.

#include "wire/core/each.h"
#include "wire/core/record.h"
#include "wire/core/secret_text.h"

#include <QCborValue>
#include <QHashFunctions>
#include <QJsonArray>
#include <QVarLengthArray>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace wire {

enum class Presence { Required, Optional, Nullable, Fallback, List, RequiredList, Default, Null };
enum class Form { Plain, DateOnly, AlwaysEmptyList, LeftOutWhenAbsent };

namespace detail {

template <class T> struct IsOptional : std::false_type { };
template <class T> struct IsOptional<std::optional<T>> : std::true_type {
    using Inner = T;
};
template <class T> struct Unwrapped {
    using Type = T;
};
template <class T> struct Unwrapped<std::optional<T>> {
    using Type = T;
};
template <class T> struct IsList : std::false_type { };
template <class T> struct IsList<QList<T>> : std::true_type {
    using Element = T;
};

template <class T>
concept Record = requires(const T &record) {
    {
        record.toJson(EncodeMode::Strict)
    } -> std::same_as<Json>;
    {
        record.hash()
    } -> std::same_as<size_t>;
};

template <class T>
concept Scalar
    = std::is_same_v<T, QString> || std::is_same_v<T, qint64> || std::is_same_v<T, double>
    || std::is_same_v<T, bool> || std::is_same_v<T, DateTime> || std::is_same_v<T, QJsonObject>;

template <class T> constexpr bool isEnumList()
{
    if constexpr (IsList<T>::value)
        return WireEnum<typename IsList<T>::Element>;
    else
        return false;
}

} // namespace detail

struct NoDefault { };

namespace detail {

template <Form F> struct FormTag { };

// The wire key of a member whose name cannot be its key (a C++ keyword, a
// key that is not an identifier).
struct WireKey {
    constexpr explicit WireKey(std::u16string_view text)
        : text(text)
    {
    }
    std::u16string_view text;
};

// What the table says of one field: its key, its rule and form as types, and
// the value of a Default. Built at compile time, one per entry.
template <Presence P, Form F = Form::Plain, class D = NoDefault> struct Spec {
    std::u16string_view key;
    [[no_unique_address]] D defaultValue {};

    QStringView keyView() const { return QStringView(key.data(), qsizetype(key.size())); }
    // Refers to the literal; nothing is allocated.
    QString keyString() const
    {
        return QString::fromRawData(
            reinterpret_cast<const QChar *>(key.data()), qsizetype(key.size()));
    }
};

template <Presence P> constexpr Spec<P> spec(std::u16string_view name)
{
    static_assert(
        P != Presence::Default, "a Default field needs its value: (Default, member, value)");
    return { name };
}
template <Presence P, Form F> constexpr Spec<P, F> spec(std::u16string_view name, FormTag<F>)
{
    static_assert(
        P != Presence::Default, "a Default field needs its value: (Default, member, value)");
    return { name };
}
template <Presence P> constexpr Spec<P> spec(std::u16string_view, WireKey key)
{
    static_assert(
        P != Presence::Default, "a Default field needs its value: (Default, member, value)");
    return { key.text };
}
template <Presence P, class D>
    requires(P == Presence::Default)
constexpr Spec<P, Form::Plain, D> spec(std::u16string_view name, D value)
{
    return { name, value };
}

// Whether a rule and form suit the member's type.
template <class M, Presence P, Form F> constexpr bool fits()
{
    static_assert(P != Presence::Required || (!IsOptional<M>::value && !IsList<M>::value),
        "Required holds a plain value; lists are List or RequiredList");
    static_assert(P != Presence::Default || (!IsOptional<M>::value && !IsList<M>::value),
        "Default holds a plain value");
    static_assert(P != Presence::Optional || IsOptional<M>::value || std::is_same_v<M, Any>,
        "Optional holds a std::optional (or Any)");
    if constexpr (P == Presence::Nullable)
        static_assert(IsOptional<M>::value && WireEnum<typename Unwrapped<M>::Type>,
            "Nullable holds a std::optional enum");
    static_assert(P != Presence::Fallback || WireEnum<M>, "Fallback holds an enum");
    static_assert((P != Presence::List && P != Presence::RequiredList) || IsList<M>::value,
        "List holds a QList");
    static_assert(F != Form::DateOnly || std::is_same_v<typename Unwrapped<M>::Type, DateTime>,
        "DateOnly holds a DateTime");
    static_assert(F != Form::LeftOutWhenAbsent || IsOptional<M>::value,
        "LeftOutWhenAbsent holds a std::optional");
    return true;
}

// Whether the listed member types, in order, are exactly the elements of the
// aggregate T: they initialize it, and no element is left for one more
// initializer (`{}` fits any member, so only the end of the record refuses
// it). A member left out leaves room at the end or puts the next one's type
// in its place; members out of place put a type where it does not fit. A
// member named twice in place of another of its type passes here and fails
// as a redefinition in the table's struct.
template <class T, class... Members> constexpr bool coversMembers()
{
    return requires { T { std::declval<Members>()... }; } && !requires {
        T { std::declval<Members>()..., {} };
    };
}

// A record that derives from a field group has the group as its first
// element.
struct NoGroup { };
template <class T, class Group, class... Members> constexpr bool coversMembersAfter()
{
    if constexpr (std::is_same_v<Group, NoGroup>)
        return coversMembers<T, Members...>();
    else
        return coversMembers<T, Group, Members...>();
}

// Where a value sits in its record, kept as views until a decode fails: the
// text of the path is made only for the error, never on the way through.
struct FieldPath {
    QStringView key;
    qsizetype index = -1; // an element of the list at key, or the key itself

    QString text() const;
};

[[noreturn]] void throwMissing(QStringView key);
[[noreturn]] void throwType(FieldPath path, const char *expected, QJsonValue::Type got);
[[noreturn]] void throwFormat(FieldPath path);
// A nested record's failure, one level further out.
[[noreturn]] void rethrowWithin(const DecodeError &error, FieldPath path);

// The keys of a record's table, with their places in the table: a decode
// walks the object's members once and notes, for each field, which member
// holds its value, in place of looking every field up by key.
//
// A key of the object is never turned into a QString (that would allocate
// once per member): the walk reads the keys through QCborMap, which shares
// the object's storage, and compares them with the table's keys held as
// QCborValue, a comparison made in place. The table's keys stand in the
// order the object's keys come in (sorted), so the member that follows a
// matched one is first compared with the key that follows it in the table;
// only a key the record does not have, or a field the object lacks, costs
// a search.
class FieldIndex {
public:
    explicit FieldIndex(std::initializer_list<std::u16string_view> keys);

    qsizetype size() const { return m_size; }
    // members[i] receives the index within the object of the member that
    // holds the field at place i, or -1 when the object has no such key.
    void collect(const QJsonObject &object, qsizetype *members) const;

private:
    struct Entry {
        QCborValue key;
        qsizetype firstPlace; // into m_places
        qsizetype placeCount; // more than one when the table names a key twice
    };
    std::vector<Entry> m_entries; // one per key, in the order of QString comparison
    std::vector<qsizetype> m_search; // the entries in the order of QCborValue::compare
    std::vector<qsizetype> m_places;
    qsizetype m_size = 0;
};

// The member indices of one decode: on the stack for every record of
// ordinary size.
using FieldMembers = QVarLengthArray<qsizetype, 64>;

// A value where it lies in the parsed document, or none for a key the object
// lacks (read as null). Reading through it makes no QJsonValue of each
// member, which would take a reference on the document's storage and drop
// it again; its JSON type is asked once.
class FieldValue {
public:
    FieldValue() = default;
    explicit FieldValue(QJsonValueConstRef ref)
        : m_ref(std::in_place, ref)
        , m_type(ref.type())
    {
    }
    // The member at `index` of an object (-1: none).
    FieldValue(QJsonObject::const_iterator members, qsizetype index)
    {
        if (index >= 0) {
            m_ref.emplace(members[index]);
            m_type = m_ref->type();
        }
    }

    QJsonValue::Type type() const { return m_type; }
    bool isMissing() const { return m_type == QJsonValue::Null || m_type == QJsonValue::Undefined; }
    bool isString() const { return m_type == QJsonValue::String; }
    bool isDouble() const { return m_type == QJsonValue::Double; }
    bool isBool() const { return m_type == QJsonValue::Bool; }
    bool isArray() const { return m_type == QJsonValue::Array; }
    bool isObject() const { return m_type == QJsonValue::Object; }

    // Each for a value of that type only.
    QString toString() const { return m_ref->toString(); }
    qint64 toInteger(qint64 defaultValue) const { return m_ref->toInteger(defaultValue); }
    double toDouble() const { return m_ref->toDouble(); }
    bool toBool() const { return m_ref->toBool(); }
    QJsonArray toArray() const { return m_ref->toArray(); }
    QJsonObject toObject() const { return m_ref->toObject(); }
    // Null when none.
    QJsonValue toValue() const { return m_ref ? QJsonValue(*m_ref) : QJsonValue(); }

private:
    std::optional<QJsonValueConstRef> m_ref;
    QJsonValue::Type m_type = QJsonValue::Null;
};

inline qint64 truncatedInteger(const FieldValue &value)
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

// As enumFromJson and enumNullableFromJson (enums.h), for a value in place.
template <WireEnum E> E decodeEnum(const FieldValue &value)
{
    if (!value.isString())
        return E::swaggerGeneratedUnknown;
    return enumFromWireString<E>(value.toString()).value_or(E::swaggerGeneratedUnknown);
}
template <WireEnum E> std::optional<E> decodeNullableEnum(const FieldValue &value)
{
    if (!value.isString())
        return std::nullopt;
    return enumFromWireString<E>(value.toString());
}

// A present, non-null value of the field's own type.
template <class T> T decodeValue(const FieldValue &value, FieldPath path)
{
    if constexpr (std::is_same_v<T, QString>) {
        if (!value.isString())
            throwType(path, "a string", value.type());
        return value.toString();
    } else if constexpr (std::is_same_v<T, qint64>) {
        if (!value.isDouble())
            throwType(path, "a number", value.type());
        return truncatedInteger(value);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!value.isDouble())
            throwType(path, "a number", value.type());
        return value.toDouble();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.isBool())
            throwType(path, "a boolean", value.type());
        return value.toBool();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!value.isString())
            throwType(path, "a date-time string", value.type());
        const auto parsed = DateTime::parse(value.toString());
        if (!parsed)
            throwFormat(path);
        return *parsed;
    } else if constexpr (std::is_same_v<T, QJsonObject>) {
        if (!value.isObject())
            throwType(path, "an object", value.type());
        return value.toObject();
    } else if constexpr (std::is_same_v<T, Any>) {
        return value.toValue();
    } else if constexpr (WireEnum<T>) {
        return decodeEnum<T>(value);
    } else {
        static_assert(Record<T>, "no codec for this field type");
        if (!value.isObject())
            throwType(path, "an object", value.type());
        try {
            return T::fromJson(value.toObject());
        } catch (const DecodeError &error) {
            rethrowWithin(error, path);
        }
    }
}

template <class T> QList<T> decodeList(const FieldValue &value, QStringView key)
{
    if (!value.isArray())
        throwType({ key }, "an array", value.type());
    if constexpr (WireEnum<T>) {
        return enumListFromJson<T>(value.toValue());
    } else {
        const QJsonArray array = value.toArray();
        const QJsonArray::const_iterator elements = array.constBegin();
        QList<T> out;
        out.reserve(array.size());
        for (qsizetype i = 0, size = array.size(); i < size; ++i) {
            const FieldValue element(elements[i]);
            if constexpr (Record<T>) {
                if (!element.isObject())
                    throwType({ key, i }, "an object", element.type());
                try {
                    out.append(T::fromJson(element.toObject()));
                } catch (const DecodeError &error) {
                    rethrowWithin(error, { key, i });
                }
            } else {
                out.append(decodeValue<T>(element, { key, i }));
            }
        }
        return out;
    }
}

// One field of a record: shared by every record of a file whose field has
// the same type and rule, so a table costs one instantiation per kind of
// field, not one per field.
template <class M, Presence P, Form F, class D>
void readField(M &member, const FieldValue &value, const Spec<P, F, D> &field)
{
    const bool missing = value.isMissing();
    if constexpr (P == Presence::Null) {
        // Never filled: nothing to read.
    } else if constexpr (std::is_same_v<M, Any>) {
        member = missing ? QJsonValue(QJsonValue::Null) : value.toValue();
    } else if constexpr (IsOptional<M>::value) {
        using Inner = typename IsOptional<M>::Inner;
        if (missing) {
            member.reset();
        } else if constexpr (WireEnum<Inner>) {
            member = decodeNullableEnum<Inner>(value);
        } else if constexpr (IsList<Inner>::value) {
            member = decodeList<typename IsList<Inner>::Element>(value, field.keyView());
        } else {
            member = decodeValue<Inner>(value, { field.keyView() });
        }
    } else if constexpr (WireEnum<M>) {
        member = decodeEnum<M>(value);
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
                member = M(field.defaultValue);
                return;
            } else {
                throwMissing(field.keyView());
            }
        }
        member = decodeValue<M>(value, { field.keyView() });
    }
}

template <class T> Json encodeValue(const T &value, EncodeMode mode, Form form)
{
    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, qint64>
        || std::is_same_v<T, double> || std::is_same_v<T, bool>) {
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

template <class M, Presence P, Form F, class D>
void writeField(JsonObject &out, const M &member, const Spec<P, F, D> &field, EncodeMode mode)
{
    // Every record is encoded, so the rule's fit to the member is checked
    // here, answers and requests alike.
    static_assert(fits<M, P, F>());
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
                else if constexpr (isEnumList<Inner>() && F != Form::LeftOutWhenAbsent)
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

inline size_t typeHash(const char *name)
{
    return qHash(QByteArrayView(name), 0x9e3779b9);
}

} // namespace detail

} // namespace wire

// The words a table is written in, in scope inside the table.
#define WIRE_TABLE_WORDS                                                                           \
    using enum ::wire::Presence;                                                                   \
    using Key = ::wire::detail::WireKey;                                                           \
    [[maybe_unused]] static constexpr ::wire::detail::FormTag<::wire::Form::DateOnly> DateOnly {}; \
    [[maybe_unused]] static constexpr ::wire::detail::FormTag<::wire::Form::AlwaysEmptyList>       \
        AlwaysEmptyList {};                                                                        \
    [[maybe_unused]] static constexpr ::wire::detail::FormTag<::wire::Form::LeftOutWhenAbsent>     \
        LeftOutWhenAbsent {};

// One step per entry; an entry is (presence, member[, word]). The record is
// `self` (decoded into `record`), the other side of == is `other`.
#define WIRE_SPEC_(P, m, ...)                                                                      \
    static constexpr auto m = ::wire::detail::spec<P>(u"" #m __VA_OPT__(, ) __VA_ARGS__);
#define WIRE_TYPE_(P, m, ...) , decltype(Self::m)
#define WIRE_KEY_(P, m, ...) Fields::m.key,
#define WIRE_READ_(P, m, ...)                                                                      \
    ::wire::detail::readField(record.m, ::wire::detail::FieldValue(members, *member++), Fields::m);
#define WIRE_WRITE_(P, m, ...) ::wire::detail::writeField(out, self.m, Fields::m, mode);
#define WIRE_EQUAL_(P, m, ...) &&self.m == other.m
#define WIRE_HASH_(P, m, ...) ^::wire::detail::deepHash(self.m)
#define WIRE_COUNT_(P, m, ...) +1

// The table of a record: one compile-time spec per entry, named after its
// member (so a member named twice is a redefinition), and the check that the
// entries are the record's members. Group is the field group the record
// derives from, or NoGroup.
#define WIRE_FIELDS(Name, Group, ...)                                                              \
    namespace {                                                                                    \
    struct Name##Fields {                                                                          \
        using Self = Name;                                                                         \
        WIRE_TABLE_WORDS                                                                           \
        WIRE_EACH(WIRE_SPEC_, __VA_ARGS__)                                                         \
        static_assert(                                                                             \
            ::wire::detail::coversMembersAfter<Name, Group WIRE_EACH(WIRE_TYPE_, __VA_ARGS__)>(),  \
            "the field table of " #Name " must name every member once, in declaration order");     \
    };                                                                                             \
    }

// The decoder walks the object once (FieldIndex), then reads the fields in
// their table's order, so the first bad field in that order is the one a
// failure names; a field group's fields follow the record's own (the group
// walks the object for its own keys).
#define WIRE_DEFINE_DECODER(Name, GroupRead, ...)                                                  \
    Name Name::fromJson(const QJsonObject &object)                                                 \
    {                                                                                              \
        using Fields [[maybe_unused]] = Name##Fields;                                              \
        static const ::wire::detail::FieldIndex index({ WIRE_EACH(WIRE_KEY_, __VA_ARGS__) });      \
        ::wire::detail::FieldMembers found(index.size());                                          \
        index.collect(object, found.data());                                                       \
        [[maybe_unused]] const QJsonObject::const_iterator members = object.constBegin();          \
        [[maybe_unused]] const qsizetype *member = found.constData();                              \
        Name record {};                                                                            \
        WIRE_EACH(WIRE_READ_, __VA_ARGS__)                                                         \
        GroupRead;                                                                                 \
        return record;                                                                             \
    }

// Encoder, equality, hash and text form; a field group's fields follow the
// record's own.
#define WIRE_DEFINE_OPERATIONS(Name, GroupWrite, GroupEqual, GroupHash, ...)                       \
    ::wire::Json Name::toJson(::wire::EncodeMode mode) const                                       \
    {                                                                                              \
        using Fields [[maybe_unused]] = Name##Fields;                                              \
        const Name &self = *this;                                                                  \
        ::wire::JsonObject out;                                                                    \
        out.reserve(0 WIRE_EACH(WIRE_COUNT_, __VA_ARGS__));                                        \
        WIRE_EACH(WIRE_WRITE_, __VA_ARGS__)                                                        \
        GroupWrite;                                                                                \
        return ::wire::Json(std::move(out));                                                       \
    }                                                                                              \
    QString Name::toString() const                                                                 \
    {                                                                                              \
        return ::wire::recordText(#Name, toJson(::wire::EncodeMode::Lenient));                     \
    }                                                                                              \
    bool Name::operator==(const Name &other) const                                                 \
    {                                                                                              \
        const Name &self = *this;                                                                  \
        return &self == &other || (true WIRE_EACH(WIRE_EQUAL_, __VA_ARGS__) && GroupEqual);        \
    }                                                                                              \
    size_t Name::hash() const noexcept                                                             \
    {                                                                                              \
        static const size_t typeHash = ::wire::detail::typeHash(#Name);                            \
        [[maybe_unused]] const Name &self = *this;                                                 \
        return typeHash WIRE_EACH(WIRE_HASH_, __VA_ARGS__) ^ GroupHash;                            \
    }

// An answer: decoder, encoder, equality, hash and text form.
#define WIRE_DEFINE_RECORD(Name, ...)                                                              \
    WIRE_FIELDS(Name, ::wire::detail::NoGroup, __VA_ARGS__)                                        \
    WIRE_DEFINE_DECODER(Name, (void)0, __VA_ARGS__)                                                \
    WIRE_DEFINE_OPERATIONS(Name, (void)0, true, size_t(0), __VA_ARGS__)

// A request: everything but the decoder.
#define WIRE_DEFINE_REQUEST(Name, ...)                                                             \
    WIRE_FIELDS(Name, ::wire::detail::NoGroup, __VA_ARGS__)                                        \
    WIRE_DEFINE_OPERATIONS(Name, (void)0, true, size_t(0), __VA_ARGS__)

// Field groups: a run of keys that several records carry in the same order
// with the same rules (the 67 keys of a product, inside the product, the
// store product and the add-on). The group is a plain struct holding the
// members and ending in WIRE_FIELD_GROUP(Group) (record.h); each record that
// carries it derives from it, so its fields keep their names
// (storeProduct.name). The group's table is written once, in one .cpp, like
// a record's:
//
//   WIRE_DEFINE_FIELD_GROUP(ProductFieldGroup, (Required, allowAddon), ...)
//
// and a record that carries it lists its own fields, which come first on the
// wire, then the group's:
//
//   WIRE_DEFINE_RECORD_WITH_GROUP(StoreProductResponseSchema, ProductFieldGroup,
//       (Required, storeProductDetails))
//
// The records stay types of their own: they share the group, never each
// other, so none equals another even when their JSON objects match.
#define WIRE_DEFINE_FIELD_GROUP(Group, ...)                                                        \
    WIRE_FIELDS(Group, ::wire::detail::NoGroup, __VA_ARGS__)                                       \
    void wireReadGroup(Group &record, const QJsonObject &object)                                   \
    {                                                                                              \
        using Fields [[maybe_unused]] = Group##Fields;                                             \
        static const ::wire::detail::FieldIndex index({ WIRE_EACH(WIRE_KEY_, __VA_ARGS__) });      \
        ::wire::detail::FieldMembers found(index.size());                                          \
        index.collect(object, found.data());                                                       \
        [[maybe_unused]] const QJsonObject::const_iterator members = object.constBegin();          \
        [[maybe_unused]] const qsizetype *member = found.constData();                              \
        WIRE_EACH(WIRE_READ_, __VA_ARGS__)                                                         \
    }                                                                                              \
    void wireWriteGroup(const Group &self, ::wire::JsonObject &out, ::wire::EncodeMode mode)       \
    {                                                                                              \
        using Fields [[maybe_unused]] = Group##Fields;                                             \
        WIRE_EACH(WIRE_WRITE_, __VA_ARGS__)                                                        \
    }                                                                                              \
    bool wireSameGroup(const Group &self, const Group &other)                                      \
    {                                                                                              \
        return true WIRE_EACH(WIRE_EQUAL_, __VA_ARGS__);                                           \
    }                                                                                              \
    size_t wireHashGroup(const Group &self) noexcept                                               \
    {                                                                                              \
        return size_t(0) WIRE_EACH(WIRE_HASH_, __VA_ARGS__);                                       \
    }

#define WIRE_DEFINE_RECORD_WITH_GROUP(Name, Group, ...)                                            \
    static_assert(std::is_base_of_v<Group, Name>, #Name " must derive from " #Group);              \
    WIRE_FIELDS(Name, Group, __VA_ARGS__)                                                          \
    WIRE_DEFINE_DECODER(Name, wireReadGroup(static_cast<Group &>(record), object), __VA_ARGS__)    \
    WIRE_DEFINE_OPERATIONS(Name, wireWriteGroup(static_cast<const Group &>(self), out, mode),      \
        wireSameGroup(static_cast<const Group &>(self), static_cast<const Group &>(other)),        \
        wireHashGroup(static_cast<const Group &>(self)), __VA_ARGS__)
