#include "wire/core/fields.h"

#include <algorithm>

namespace wire::detail {

namespace {
const char *jsonTypeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return "null";
    case QJsonValue::Bool:
        return "a boolean";
    case QJsonValue::Double:
        return "a number";
    case QJsonValue::String:
        return "a string";
    case QJsonValue::Array:
        return "an array";
    case QJsonValue::Object:
        return "an object";
    }
    return "?";
}
} // namespace

void throwMissing(QStringView key)
{
    throw DecodeError(
        DecodeError::Kind::Type, key.toString(), QStringLiteral("missing required value"));
}

QString FieldPath::text() const
{
    return index < 0 ? key.toString() : pathWithinKey(key, pathWithinIndex(index, QString()));
}

void throwType(FieldPath path, const char *expected, const QJsonValue &got)
{
    throw DecodeError(DecodeError::Kind::Type, path.text(),
        QStringLiteral("expected %1, got %2")
            .arg(QLatin1StringView(expected), QLatin1StringView(jsonTypeName(got))));
}

void throwFormat(FieldPath path)
{
    throw DecodeError(
        DecodeError::Kind::Format, path.text(), QStringLiteral("not an ISO-8601 date-time"));
}

void rethrowWithin(const DecodeError &error, FieldPath path)
{
    const QString inner = path.index < 0 ? error.path() : pathWithinIndex(path.index, error.path());
    throw DecodeError(error.kind(), pathWithinKey(path.key, inner), error.reason());
}

FieldIndex::FieldIndex(std::initializer_list<std::u16string_view> keys)
{
    m_sorted.reserve(keys.size());
    for (const std::u16string_view key : keys)
        m_sorted.push_back({ key, m_size++ });
    std::sort(m_sorted.begin(), m_sorted.end(),
        [](const Entry &a, const Entry &b) { return a.key < b.key; });
}

void FieldIndex::collect(const QJsonObject &object, QJsonValue *values) const
{
    // The object's keys come sorted, so each search starts past the last
    // one's place; should a key come out of order, the search starts over.
    auto from = m_sorted.begin();
    for (auto it = object.constBegin(), end = object.constEnd(); it != end; ++it) {
        const QString text = it.key();
        const std::u16string_view key(
            reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()));
        if (from != m_sorted.begin() && !(std::prev(from)->key < key))
            from = m_sorted.begin();
        from = std::lower_bound(from, m_sorted.end(), key,
            [](const Entry &entry, std::u16string_view k) { return entry.key < k; });
        if (from == m_sorted.end() || from->key != key)
            continue;
        const QJsonValue value = it.value();
        for (; from != m_sorted.end() && from->key == key; ++from)
            values[from->place] = value;
    }
}

} // namespace wire::detail
