/*
 * Checks an answer's status, builds request headers and reads an answer's body, reporting failures
 * as exceptions. decodeObject does not look at the status, so a caller that must not take an error
 * body for an answer runs checkResponse first.
 */
#include "api/api_utils.h"

#include "wire/core/errors.h"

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
    // byteCount is sent as given, so it must equal the length of the body.
    return { { QStringLiteral("Content-type"), QStringLiteral("application/octet-stream") },
        { QStringLiteral("Accept"), QStringLiteral("application/json") },
        { QStringLiteral("Content-Length"), QString::number(byteCount) },
        { QStringLiteral("User-Agent"), userAgent } };
}

QJsonObject decodeObject(const HttpResponse &response)
{
    QJsonParseError error;
    const auto doc = QJsonDocument::fromJson(response.body, &error);
    // Tested before the object check because a failed parse yields a null document, which would
    // lose the parser's message. Valid JSON such as [1] passes here and fails below.
    if (error.error != QJsonParseError::NoError)
        throw wire::DecodeError(wire::DecodeError::Kind::Type, QString(),
            QStringLiteral("the answer is not JSON: ") + error.errorString());
    if (!doc.isObject())
        throw wire::DecodeError(wire::DecodeError::Kind::Type, QString(),
            QStringLiteral("the answer is not a JSON object"));
    return doc.object();
}
