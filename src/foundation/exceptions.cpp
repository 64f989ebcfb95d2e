/*
 * Builds the messages and text forms of the exceptions and sorts network failures from the rest. A
 * failed answer's body is kept raw and decoded only when its code or message is asked for, so an
 * unreadable body yields no value, not a second error. The network check goes by type first, then
 * by text.
 */
#include "foundation/exceptions.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <array>

// m_what is encoded from m_message, not from the moved-from parameter, so m_message must stay
// declared first. Keeping the bytes as a member lets what() return a pointer that outlives the
// call.
AppException::AppException(QString message)
    : m_message(std::move(message))
    , m_what(m_message.toUtf8())
{
}

QString AppException::toString() const
{
    return m_message;
}

std::optional<ApiError> ApiError::fromBody(const QByteArray &body)
{
    QJsonParseError error;
    const auto doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const auto code = doc.object().value(QStringLiteral("code"));
    const auto message = doc.object().value(QStringLiteral("message"));
    // Both fields must be strings: {"code": 42, "message": "x"} gives none, while empty strings
    // are accepted.
    if (!code.isString() || !message.isString())
        return std::nullopt;
    return ApiError { code.toString(), message.toString() };
}

ApiException::ApiException(int statusCode, QByteArray body)
    : AppException(QStringLiteral("Got non-200 response code: ") + QString::number(statusCode))
    , m_statusCode(statusCode)
    , m_body(std::move(body))
{
}

QString ApiException::toString() const
{
    return QStringLiteral("ApiException: ") + message();
}

NoInternetConnectionException::NoInternetConnectionException()
    : AppException(QStringLiteral("No internet connection"))
{
}

NoInternetConnectionException::NoInternetConnectionException(QString message)
    : AppException(std::move(message))
{
}

BackendNoAnswerException::BackendNoAnswerException()
    : NoInternetConnectionException(QStringLiteral("No answer from the backend"))
{
}

// The base is built before the member, so the message is read before apiException is moved from.
VadiVoruDovAviviruvi::VadiVoruDovAviviruvi(ApiException apiException)
    : AppException(apiException.message())
    , m_apiException(std::move(apiException))
{
}

std::optional<QString> VadiVoruDovAviviruvi::errorCode() const
{
    if (const auto e = m_apiException.apiError())
        return e->code;
    return std::nullopt;
}

std::optional<QString> VadiVoruDovAviviruvi::errorMessage() const
{
    if (const auto e = m_apiException.apiError())
        return e->message;
    return std::nullopt;
}

QString VadiVoruDovAviviruvi::toString() const
{
    const auto e = m_apiException.apiError();
    // Both values go in through one arg() call, so a "%2" inside the error code is not taken for a
    // placeholder.
    return QStringLiteral("VadiVoruDovAviviruvi:\n  errorCode: %1\n  errorMessage: %2\n")
        .arg(e ? e->code : QStringLiteral("null"), e ? e->message : QStringLiteral("null"));
}

InvalidDeviceTokenException::InvalidDeviceTokenException()
    : AppException(QStringLiteral("Invalid device token"))
{
}

const InvalidDeviceTokenException &InvalidDeviceTokenException::instance()
{
    static const InvalidDeviceTokenException constant;
    return constant;
}

OnboardingRequiredException::OnboardingRequiredException()
    : AppException(QStringLiteral("Onboarding required"))
{
}

bool isNetworkFailureError(const std::exception &error)
{
    // The cast also matches derived types, so BackendNoAnswerException counts whatever its text
    // says.
    if (dynamic_cast<const NoInternetConnectionException *>(&error))
        return true;
    static constexpr std::array<const char *, 13> kMarkers = {
        "socketexception",
        "handshakeexception",
        "failed host lookup",
        "connection refused",
        "connection reset",
        "connection closed",
        "connection timed out",
        "connection attempt failed",
        "connection terminated",
        "connection abort",
        "network is unreachable",
        "no address associated with hostname",
        "bad file descriptor",
    };
    const auto *app = dynamic_cast<const AppException *>(&error);
    // The markers are lower case, so the text is lowered to match: "Connection refused" is found
    // by "connection refused". Project exceptions are searched by toString(), which may hold more
    // than what().
    const QString text = (app ? app->toString() : QString::fromUtf8(error.what())).toLower();
    for (const char *marker : kMarkers) {
        if (text.contains(QLatin1StringView(marker)))
            return true;
    }
    return false;
}
