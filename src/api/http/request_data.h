#pragma once
// A request and its answer as the middlewares and the request log see them.

#include "api/http/http_headers.h"
#include "api/http/http_method.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <variant>

// No body, a text (sent as UTF-8) or bytes.
using HttpBody = std::variant<std::monostate, QString, QByteArray>;

struct RequestData {
    Method method = Method::GET;
    QUrl uri;
    // The middlewares add to these (the token middlewares set "Authorization").
    HttpHeaders headers;
    HttpBody body;
    // The device link (its onboarding uid) the device-token middleware bound
    // the request to when it first saw it; a repeat after a refresh keeps it,
    // so it carries that link's token or fails once the link is gone.
    QString deviceLink;
};

// The verb and URL a response answers.
struct HttpRequestRecord {
    QString method;
    QUrl url;
    // "GET https://..."
    QString toString() const { return method + u' ' + url.toString(); }
};

struct HttpResponse {
    int statusCode = 0;
    HttpHeaders headers;
    QByteArray body;
    HttpRequestRecord request;
    bool isRedirect = false;
    bool persistentConnection = true;

    // The body decoded by the character set its Content-Type names (UTF-8,
    // ASCII, else Latin-1).
    QString bodyText() const;
};

struct ResponseData {
    QString url;
    int statusCode = 0;
    Method method = Method::GET;
    HttpHeaders headers;
    QString body;
    bool isRedirect = false;
    bool persistentConnection = true;

    // Throws std::runtime_error ("FormatException: ...") when the body does
    // not decode by the character set it names.
    static ResponseData fromHttpResponse(const HttpResponse &response);
};
