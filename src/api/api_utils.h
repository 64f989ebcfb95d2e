#pragma once
// What the API objects share: the status test, the two header sets and the
// rule that strips null values from every JSON body before it is sent.

#include "foundation/exceptions.h"
#include "api/http/request_data.h"

#include <QJsonObject>
#include <QJsonValue>

// Throws ApiException for any status outside 200 to 299.
void checkResponse(const HttpResponse &response);

// "Content-type" and "Accept" = "application/json", "User-Agent".
HttpHeaders defaultPostHeaders(const QString &userAgent);
// For raw byte uploads.
HttpHeaders binaryPostHeaders(const QString &userAgent, qint64 byteCount);

// A new object without null values at any depth; null list elements go too,
// empty objects and lists stay.
QJsonObject omitNullValues(const QJsonObject &object);
QJsonValue omitListNullValues(const QJsonValue &value);

// The answer's body as a JSON object; throws wire::DecodeError otherwise.
QJsonObject decodeObject(const HttpResponse &response);
