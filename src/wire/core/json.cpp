/*
 * Implements a JSON value tree, its compact UTF-8 text form and its conversion to and from Qt's
 * JSON classes. Objects hold their members in a vector, so lookups scan linearly and output
 * follows insertion order. The typed readers don't fail on a type mismatch but fall back to false,
 * zero, an empty value or a shared null, and lookups rely on this to chain. Writing, converting
 * and null-stripping all recurse through arrays and objects, so their stack use grows with nesting
 * depth.
 */
#include "wire/core/json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace wire {

namespace {

// Lookups return references, so a miss needs an object that outlives the call; the function-local
// static provides one.
const Json &nullJson()
{
    static const Json null;
    return null;
}

// The parameter must be unsigned: as a signed char, UTF-8 bytes from 0x80 up would be negative and
// pass the `< 0x20` test. Those bytes make up every multi-byte character, so a bytewise scan can't
// mistake part of one for a quote or backslash.
bool needsEscape(unsigned char byte)
{
    return byte < 0x20 || byte == '"' || byte == '\\';
}

// Copies unescaped stretches in one go rather than byte by byte. For `a"b`, the quote at i = 1
// flushes `a`, sets plainFrom to 2 and writes `\"`; the append after the loop then adds `b`.
void writeString(QByteArray &out, const QString &text)
{
    out.append('"');
    const QByteArray utf8 = text.toUtf8();
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (!needsEscape(byte))
            continue;
        // The length is zero when two escaped bytes are adjacent, and nothing is appended.
        out.append(utf8.constData() + plainFrom, i - plainFrom);
        plainFrom = i + 1;
        switch (byte) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default: {
            static const char hex[] = "0123456789abcdef";
            const char escaped[] = { '\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xf] };
            out.append(escaped, 6);
        }
        }
    }
    // Flushes the tail after the last escape, or the whole text if nothing was escaped.
    out.append(utf8.constData() + plainFrom, utf8.size() - plainFrom);
    out.append('"');
}

void write(QByteArray &out, const Json &value)
{
    switch (value.type()) {
    case Json::Type::Null:
        out.append("null");
        break;
    case Json::Type::Bool:
        out.append(value.toBool() ? "true" : "false");
        break;
    case Json::Type::Integer:
        out.append(QByteArray::number(value.toInteger()));
        break;
    case Json::Type::Double: {
        // The shortest form that parses back to the same double is written, so 2.0 comes out as
        // `2`.
        const double d = value.toDouble();
        // JSON has no NaN or infinity.
        if (!std::isfinite(d))
            out.append("null");
        else
            out.append(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
        break;
    }
    case Json::Type::String:
        writeString(out, value.toString());
        break;
    case Json::Type::Array: {
        out.append('[');
        bool first = true;
        for (const Json &element : value.toArray()) {
            if (!first)
                out.append(',');
            first = false;
            write(out, element);
        }
        out.append(']');
        break;
    }
    case Json::Type::Object: {
        out.append('{');
        bool first = true;
        for (const JsonMember &member : value.toObject()) {
            if (!first)
                out.append(',');
            first = false;
            writeString(out, member.key);
            out.append(':');
            write(out, member.value);
        }
        out.append('}');
        break;
    }
    }
}

} // namespace

void JsonObject::reserve(std::size_t count)
{
    m_members.reserve(count);
}

// Appends without searching for an existing key; value() returns the first match.
void JsonObject::insert(QString key, Json value)
{
    m_members.push_back(JsonMember { std::move(key), std::move(value) });
}

std::size_t JsonObject::size() const
{
    return m_members.size();
}

bool JsonObject::isEmpty() const
{
    return m_members.empty();
}

bool JsonObject::contains(QStringView key) const
{
    return std::any_of(m_members.begin(), m_members.end(),
        [key](const JsonMember &member) { return member.key == key; });
}

// A missing key and a member explicitly set to null both yield null; contains() tells them apart.
// The reference to a found member points into the vector, so a later insert() may invalidate it.
const Json &JsonObject::value(QStringView key) const
{
    for (const JsonMember &member : m_members) {
        if (member.key == key)
            return member.value;
    }
    return nullJson();
}

QList<QString> JsonObject::keys() const
{
    QList<QString> keys;
    keys.reserve(qsizetype(m_members.size()));
    for (const JsonMember &member : m_members)
        keys.append(member.key);
    return keys;
}

std::vector<JsonMember>::const_iterator JsonObject::begin() const
{
    return m_members.begin();
}

std::vector<JsonMember>::const_iterator JsonObject::end() const
{
    return m_members.end();
}

// Member order doesn't matter: {"a":1,"b":2} equals {"b":2,"a":1}. Each member is looked up by
// scanning the other object, so cost grows with the square of the size.
bool JsonObject::operator==(const JsonObject &other) const
{
    if (m_members.size() != other.m_members.size())
        return false;
    for (const JsonMember &member : m_members) {
        // The contains() test is needed because value() gives null for a missing key; without it
        // {"a":null} would equal {"b":null}.
        if (!other.contains(member.key) || !(other.value(member.key) == member.value))
            return false;
    }
    return true;
}

// There is no truthiness conversion: the integer 1 or a non-empty string gives false.
bool Json::toBool() const
{
    const bool *value = std::get_if<bool>(&m_value);
    return value && *value;
}

// A double is truncated toward zero, so 2.9 gives 2 and -2.9 gives -2.
qint64 Json::toInteger() const
{
    if (const qint64 *value = std::get_if<qint64>(&m_value))
        return *value;
    if (const double *value = std::get_if<double>(&m_value))
        return qint64(*value);
    return 0;
}

// Integers of magnitude above 2^53 may be rounded, as a double can't represent them all.
double Json::toDouble() const
{
    if (const double *value = std::get_if<double>(&m_value))
        return *value;
    if (const qint64 *value = std::get_if<qint64>(&m_value))
        return double(*value);
    return 0;
}

QString Json::toString() const
{
    const QString *value = std::get_if<QString>(&m_value);
    return value ? *value : QString();
}

// The result refers to this value's own storage or to the shared empty array, so it must not be
// kept beyond the life of this value.
const JsonArray &Json::toArray() const
{
    static const JsonArray empty;
    const JsonArray *value = std::get_if<JsonArray>(&m_value);
    return value ? *value : empty;
}

const JsonObject &Json::toObject() const
{
    static const JsonObject empty;
    const JsonObject *value = std::get_if<JsonObject>(&m_value);
    return value ? *value : empty;
}

// Works on non-objects too, since toObject() then gives an empty object. A chain of lookups
// therefore ends in null when a step is absent.
const Json &Json::operator[](QStringView key) const
{
    return toObject().value(key);
}

bool Json::operator==(const Json &other) const
{
    // Integer 1 and Double 1.0 are equal as numbers, but a variant comparison would call them
    // different because they hold different alternatives. Two integers skip this path and compare
    // exactly, without rounding through double.
    const bool numbers = (isInteger() || isDouble()) && (other.isInteger() || other.isDouble());
    if (numbers && type() != other.type())
        return toDouble() == other.toDouble();
    return m_value == other.m_value;
}

Json Json::fromQJsonValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return Json();
    case QJsonValue::Bool:
        return Json(value.toBool());
    case QJsonValue::Double: {
        // Whole numbers stay exact integers (QJsonValue keeps 64-bit literals).
        constexpr qint64 none = std::numeric_limits<qint64>::min();
        // toInteger() returns the fallback when the number isn't a whole qint64. Since the
        // fallback is itself a valid qint64, the second test recognises a genuine minimum. 3.0
        // becomes Integer 3; 3.5 yields the fallback, differs from it as a double, and stays
        // Double.
        const qint64 i = value.toInteger(none);
        if (i != none || value.toDouble() == double(none))
            return Json(i);
        return Json(value.toDouble());
    }
    case QJsonValue::String:
        return Json(value.toString());
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        JsonArray out;
        out.reserve(std::size_t(array.size()));
        for (const QJsonValue &element : array)
            out.push_back(fromQJsonValue(element));
        return Json(std::move(out));
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        JsonObject out;
        out.reserve(std::size_t(object.size()));
        // QJsonObject iterates in key order, so members arrive sorted by key, not in source text
        // order.
        for (auto it = object.begin(); it != object.end(); ++it)
            out.insert(it.key(), fromQJsonValue(it.value()));
        return Json(std::move(out));
    }
    }
    return Json();
}

// Objects lose their insertion order here, because QJsonObject sorts by key; toText() keeps it.
QJsonValue Json::toQJsonValue() const
{
    switch (type()) {
    case Type::Null:
        return QJsonValue(QJsonValue::Null);
    case Type::Bool:
        return QJsonValue(toBool());
    case Type::Integer:
        return QJsonValue(toInteger());
    case Type::Double:
        return QJsonValue(toDouble());
    case Type::String:
        return QJsonValue(toString());
    case Type::Array: {
        QJsonArray array;
        for (const Json &element : toArray())
            array.append(element.toQJsonValue());
        return array;
    }
    case Type::Object: {
        QJsonObject object;
        for (const JsonMember &member : toObject())
            object.insert(member.key, member.value.toQJsonValue());
        return object;
    }
    }
    return QJsonValue();
}

QByteArray Json::toText() const
{
    QByteArray out;
    // Only a starting capacity; the buffer grows as needed.
    out.reserve(256);
    write(out, *this);
    return out;
}

// Removes nulls at every depth, working on a copy. Array elements after a removed null shift down:
// [1,null,2] becomes [1,2]. A top-level null has no container to be dropped from and is returned
// as is.
Json omitNullValues(const Json &value)
{
    if (value.isObject()) {
        JsonObject out;
        out.reserve(value.toObject().size());
        for (const JsonMember &member : value.toObject()) {
            // The test looks at the input member, not the stripped result, so a container that
            // ends up empty is kept: {"a":{"b":null}} becomes {"a":{}}.
            if (!member.value.isNull())
                out.insert(member.key, omitNullValues(member.value));
        }
        return Json(std::move(out));
    }
    if (value.isArray()) {
        JsonArray out;
        out.reserve(value.toArray().size());
        for (const Json &element : value.toArray()) {
            if (!element.isNull())
                out.push_back(omitNullValues(element));
        }
        return Json(std::move(out));
    }
    return value;
}

} // namespace wire
