/*
 * Matches the keys of a JSON object to the places of a record's field table and raises the decode
 * errors. The FieldIndex constructor sorts the table's keys once; collect then only reads the
 * result, walking an object's members and noting where each field's value lies. The throwing
 * functions turn a FieldPath into text, so that cost falls on a failed decode alone.
 */
#include "wire/core/fields.h"

#include <QCborMap>

#include <algorithm>

namespace wire::detail {

namespace {
const char *jsonTypeName(QJsonValue::Type type)
{
    switch (type) {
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

void throwType(FieldPath path, const char *expected, QJsonValue::Type got)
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
    // Index first, then key: inner path "name" at index 3 of "items" becomes "[3].name", then
    // "items[3].name".
    const QString inner = path.index < 0 ? error.path() : pathWithinIndex(path.index, error.path());
    throw DecodeError(error.kind(), pathWithinKey(path.key, inner), error.reason());
}

FieldIndex::FieldIndex(std::initializer_list<std::u16string_view> keys)
{
    struct Keyed {
        std::u16string_view key;
        qsizetype place;
    };
    std::vector<Keyed> sorted;
    sorted.reserve(keys.size());
    for (const std::u16string_view key : keys)
        sorted.push_back({ key, m_size++ });
    // The order of QString comparison, the order of a QJsonObject's keys.
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const Keyed &a, const Keyed &b) { return a.key < b.key; });
    // Equal keys share one entry whose places lie side by side: the keys b, a, b give the places
    // 1, 0, 2, with entry a holding one from position 0 and entry b two from position 1.
    m_places.reserve(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i == 0 || sorted[i - 1].key != sorted[i].key) {
            const QStringView key(sorted[i].key.data(), qsizetype(sorted[i].key.size()));
            m_entries.push_back({ QCborValue(key), qsizetype(m_places.size()), 0 });
        }
        m_places.push_back(sorted[i].place);
        ++m_entries.back().placeCount;
    }
    m_search.resize(m_entries.size());
    for (std::size_t i = 0; i < m_search.size(); ++i)
        m_search[i] = qsizetype(i);
    // The binary search in collect needs the order of QCborValue::compare, which may differ from
    // that of m_entries. Sorting entry numbers instead leaves m_entries in the object's key order,
    // on which the guess relies.
    std::sort(m_search.begin(), m_search.end(), [this](qsizetype a, qsizetype b) {
        return m_entries[std::size_t(a)].key.compare(m_entries[std::size_t(b)].key) < 0;
    });
}

void FieldIndex::collect(const QJsonObject &object, qsizetype *members) const
{
    // The caller provides room for size() elements. A field whose key never turns up keeps -1,
    // which FieldValue reads as null.
    std::fill_n(members, m_size, qsizetype(-1));
    // Shares the object's storage (Qt 6 copies only the pointer), so the
    // keys are read where they lie and the i-th member of the map is the
    // object's i-th. The expected entry is a guess: a key out of the order
    // is still found by the search.
    const QCborMap map = QCborMap::fromJsonObject(object);
    const qsizetype entryCount = qsizetype(m_entries.size());
    qsizetype next = 0; // the entry expected for the next member
    qsizetype index = 0;
    for (auto it = map.constBegin(), end = map.constEnd(); it != end; ++it, ++index) {
        const QCborValue key = it.key();
        qsizetype found = -1;
        if (next < entryCount && m_entries[std::size_t(next)].key.compare(key) == 0) {
            found = next;
        } else {
            const auto hit = std::lower_bound(m_search.begin(), m_search.end(), key,
                [this](qsizetype entry, const QCborValue &k) {
                    return m_entries[std::size_t(entry)].key.compare(k) < 0;
                });
            if (hit != m_search.end() && m_entries[std::size_t(*hit)].key.compare(key) == 0)
                found = *hit;
        }
        // The guess stays as it was, so an unknown key between two known ones does not spoil the
        // next match.
        if (found < 0)
            continue; // a key the record does not have
        const Entry &entry = m_entries[std::size_t(found)];
        for (qsizetype p = 0; p < entry.placeCount; ++p)
            members[m_places[std::size_t(entry.firstPlace + p)]] = index;
        // With entries a, b, c and an object holding a and c, c fails against b, is found by the
        // search, and the guess moves past it.
        next = found + 1;
    }
}

} // namespace wire::detail
