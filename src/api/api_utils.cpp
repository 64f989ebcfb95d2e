#include "api/api_utils.h"

#include "wire/core/errors.h"

#include <QJsonArray>
#include <QJsonDocument>

void checkResponse(const HttpResponse &response)
{
    if (response.statusCode < 200 || response.statusCode > 299)
        throw ApiException(response.statusCode, response.body);
}

HttpHeaders defaultPostHeaders(const QString &userAgent)
{
    return { { QStringLiteral("Content-type"), QStringLiteral("application/json") },
        { QStringLiteral("Accept"), QStringLiteral("application/json") },
        { QStringLiteral("User-Agent"), userAgent } };
}

HttpHeaders binaryPostHeaders(const QString &userAgent, qint64 byteCount)
{
    return { { QStringLiteral("Content-type"), QStringLiteral("application/octet-stream") },
        { QStringLiteral("Accept"), QStringLiteral("application/json") },
        { QStringLiteral("Content-Length"), QString::number(byteCount) },
        { QStringLiteral("User-Agent"), userAgent } };
}

QJsonObject omitNullValues(const QJsonObject &object)
{
    QJsonObject out;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it->isNull())
            continue;
        out.insert(it.key(), omitListNullValues(*it));
    }
    return out;
}

QJsonValue omitListNullValues(const QJsonValue &value)
{
    if (value.isObject())
        return omitNullValues(value.toObject());
    if (value.isArray()) {
        QJsonArray out;
        for (const auto &element : value.toArray()) {
            const QJsonValue cleaned = omitListNullValues(element);
            if (!cleaned.isNull())
                out.append(cleaned);
        }
        return out;
    }
    return value;
}

QJsonObject decodeObject(const HttpResponse &response)
{
    QJsonParseError error;
    const auto doc = QJsonDocument::fromJson(response.body, &error);
    if (error.error != QJsonParseError::NoError)
        throw wire::DecodeError(wire::DecodeError::Kind::Type, QString(),
            QStringLiteral("the answer is not JSON: ") + error.errorString());
    if (!doc.isObject())
        throw wire::DecodeError(wire::DecodeError::Kind::Type, QString(),
            QStringLiteral("the answer is not a JSON object"));
    return doc.object();
}
