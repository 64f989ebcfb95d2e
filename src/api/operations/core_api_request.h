#pragma once
// How CoreApi turns typed arguments into the text of a request: query
// values, path segments, JSON bodies, and the decoding of record answers.

#include "api/http/request_data.h"
#include "api/operations/core_api_op.h"
#include "wire/core/date_time.h"
#include "wire/core/enums.h"
#include "wire/core/json.h"
#include "wire/core/record.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace wire {
struct OrderResponseSchema;
}

namespace coreapi {

// The wire text of an enum value, or none (no value, or the fallback member
// that has no wire text). Also built from a text already in wire form.
struct WireText {
    std::optional<QString> text;

    WireText() = default;
    WireText(std::nullopt_t) { }
    WireText(QString value)
        : text(std::move(value))
    {
    }
    WireText(std::optional<QString> value)
        : text(std::move(value))
    {
    }
    template <wire::WireEnum E>
    WireText(E value)
        : text(wire::wireString(value))
    {
    }
    template <wire::WireEnum E>
    WireText(std::optional<E> value)
        : text(value ? wire::wireString(*value) : std::nullopt)
    {
    }
};

// A list of wire texts; members without one are left out.
struct WireTexts {
    QStringList texts;

    WireTexts() = default;
    WireTexts(QStringList values)
        : texts(std::move(values))
    {
    }
    template <wire::WireEnum E> WireTexts(const QList<E> &values)
    {
        for (const auto value : values) {
            if (const auto text = wire::wireString(value))
                texts << *text;
        }
    }
};

inline std::optional<QString> queryText(int value)
{
    return QString::number(value);
}
inline std::optional<QString> queryText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
inline std::optional<QString> queryText(const QString &value)
{
    return value;
}
inline std::optional<QString> queryText(const WireText &value)
{
    return value.text;
}
inline std::optional<QString> queryText(const WireTexts &value)
{
    return value.texts.join(u',');
}
template <class T> std::optional<QString> queryText(const std::optional<T> &value)
{
    return value ? queryText(*value) : std::nullopt;
}

// Leaves an empty text out like an absent one.
inline std::optional<QString> nonEmpty(std::optional<QString> value)
{
    return value && !value->isEmpty() ? value : std::nullopt;
}

// An instant in UTC: 2024-06-30T21:59:59.000Z.
QString instantText(const wire::DateTime &value);
std::optional<QString> instantText(const std::optional<wire::DateTime> &value);
// The local clock reading labelled as UTC: a local 23:59:59 is sent as
// 23:59:59.000Z whatever the zone. The backend reads these fields so. A
// UTC value is taken as such a reading already (startOfDate and its kin
// make them) and goes out unchanged.
QString wallClockText(const wire::DateTime &value);
std::optional<QString> wallClockText(const std::optional<wire::DateTime> &value);
// The local clock reading as a UTC-labelled value, for bodies that carry it.
wire::DateTime wallClockAsUtc(const wire::DateTime &value);

// One path segment: everything but letters, digits and "-._~" is
// percent-encoded, so "/", "?" and "#" in an id can never change which
// resource is asked for; an id "." or ".." throws std::invalid_argument.
QByteArray pathSegment(const QString &id);
// Keys and values of a query: the same encoding, "," and ":" included.
QByteArray queryComponent(const QString &text);

// The full URL of a row: the base URL, the path with each brace replaced by
// the next id, and the query keys in table order (constants filled in, keys
// without a value left out). Throws std::invalid_argument when the number
// of ids or values does not fit the row.
QUrl operationUrl(const QString &baseUrl, Op op, const QStringList &pathIds,
    const QList<std::optional<QString>> &queryValues);

// The body as sent: strict encoding, nulls stripped, compact UTF-8 JSON.
template <class Record> HttpBody jsonBody(const Record &record)
{
    return QString::fromUtf8(wire::requestBody(record).toText());
}

// The body of a checked answer as a JSON object, decoded into the record;
// wire::DecodeError when it is not one.
QJsonObject answerObject(const HttpResponse &response);
template <class Record> Record decode(const HttpResponse &response)
{
    return Record::fromJson(answerObject(response));
}
// An order answer: its lines read again only where their text changed.
template <> wire::OrderResponseSchema decode(const HttpResponse &response);

} // namespace coreapi
