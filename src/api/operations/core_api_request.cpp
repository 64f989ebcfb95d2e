#include "api/operations/core_api_request.h"

#include "api/api_utils.h"
#include "foundation/request_exceptions.h"
#include "wire/sales/order_schemas.h"

#include <stdexcept>

namespace coreapi {

QString instantText(const wire::DateTime &value)
{
    return value.toUtc().toIsoString();
}

std::optional<QString> instantText(const std::optional<wire::DateTime> &value)
{
    return value ? std::optional<QString>(instantText(*value)) : std::nullopt;
}

wire::DateTime wallClockAsUtc(const wire::DateTime &value)
{
    // A UTC value moves by its own offset, which is none: the day boundaries
    // a period is made of already read as the wall clock, and reading them
    // in the local zone again would shift every period by the zone's offset.
    if (value.isUtc())
        return value;
    const QTime time = value.time();
    const qint64 belowMillisecond = value.microsecond() - qint64(time.msec()) * 1000;
    return wire::DateTime::utc(value.date(), time).addMicroseconds(belowMillisecond);
}

QString wallClockText(const wire::DateTime &value)
{
    return wallClockAsUtc(value).toIsoString();
}

std::optional<QString> wallClockText(const std::optional<wire::DateTime> &value)
{
    return value ? std::optional<QString>(wallClockText(*value)) : std::nullopt;
}

QByteArray pathSegment(const QString &id)
{
    // URLs keep "." unescaped (QUrl decodes %2E again), so a segment of dots
    // alone would climb the path; an empty one would name the collection
    // instead of the item. Such an id is refused before anything is sent.
    if (id.isEmpty() || id == u"." || id == u"..")
        throw InvalidPathIdException(id);
    return QUrl::toPercentEncoding(id);
}

QByteArray queryComponent(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}

QUrl operationUrl(const QString &baseUrl, Op op, const QStringList &pathIds,
    const QList<std::optional<QString>> &queryValues)
{
    const Operation &row = operation(op);
    QByteArray text = baseUrl.toUtf8();
    qsizetype next = 0;
    for (const char *c = row.path; *c != '\0'; ++c) {
        if (*c != '{') {
            text += *c;
            continue;
        }
        while (*c != '\0' && *c != '}')
            ++c;
        if (next >= pathIds.size())
            throw std::invalid_argument(std::string("too few path ids for ") + row.name);
        text += pathSegment(pathIds[next++]);
        if (*c == '\0')
            break;
    }
    if (next != pathIds.size())
        throw std::invalid_argument(std::string("too many path ids for ") + row.name);

    QByteArray query;
    qsizetype value = 0;
    for (int i = 0; i < row.queryCount; ++i) {
        const QueryKey &key = row.query[size_t(i)];
        std::optional<QString> given;
        if (key.mark == Mark::constant) {
            given = QString::fromUtf8(key.constant);
        } else {
            if (value >= queryValues.size())
                throw std::invalid_argument(std::string("too few query values for ") + row.name);
            given = queryValues[value++];
        }
        if (!given)
            continue;
        if (!query.isEmpty())
            query += '&';
        query += queryComponent(QString::fromUtf8(key.key)) + '=' + queryComponent(*given);
    }
    if (value != queryValues.size())
        throw std::invalid_argument(std::string("too many query values for ") + row.name);
    if (!query.isEmpty())
        text += '?' + query;
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

QJsonObject answerObject(const HttpResponse &response)
{
    return decodeObject(response);
}

template <> wire::OrderResponseSchema decode(const HttpResponse &response)
{
    if (auto order = wire::OrderResponseSchema::fromAnswerText(response.body))
        return std::move(*order);
    return wire::OrderResponseSchema::fromJson(answerObject(response));
}

} // namespace coreapi
