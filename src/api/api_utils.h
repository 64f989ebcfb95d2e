#pragma once
// What the API objects share: the status test, the two header sets and the
// reading of an answer's JSON object. (Request bodies lose their null values
// in the wire layer: wire::requestBody.)

#include "api/http/request_data.h"
#include "foundation/exceptions.h"

#include <QJsonObject>

// Throws ApiException for any status outside 200 to 299.
void checkResponse(const HttpResponse &response);

// "Content-type" and "Accept" = "application/json", "User-Agent".
HttpHeaders defaultPostHeaders(const QString &userAgent);
// For raw byte uploads.
HttpHeaders binaryPostHeaders(const QString &userAgent, qint64 byteCount);

// The answer's body as a JSON object; throws wire::DecodeError otherwise.
QJsonObject decodeObject(const HttpResponse &response);
