#include "api/http/middlewares.h"

#include "api/api_exception.h"
#include "api/core_device_api.h"
#include "api/core_public_api.h"
#include "api/http/client_exception.h"
#include "api/http/renewal_flights.h"
#include "api/http/request_log.h"
#include "api/http/token_session.h"
#include "device/api_config.h"
#include "device/build_info.h"
#include "device/device_manager.h"
#include "device/jwt.h"
#include "device/network_manager.h"
#include "foundation/clock.h"
#include "foundation/error_reporter.h"
#include "foundation/request_exceptions.h"

#include "foundation/secret_masking.h"
#include "foundation/secret_masking_url.h"
#include "wire/core/secret_text.h"

#include <QCoroSignal>
#include <QJsonDocument>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcVerifyDeviceToken, "zadu.api.devicetoken", QtInfoMsg)
Q_LOGGING_CATEGORY(lcVerifyAccessToken, "zadu.api.accesstoken", QtInfoMsg)

namespace {

// Renewals run once per device link (device tokens) and once per link and
// user (access token), however many requests meet the expired token together.
RenewalFlights &deviceFlights()
{
    static RenewalFlights flights;
    return flights;
}

RenewalFlights &accessFlights()
{
    static RenewalFlights flights;
    return flights;
}

// Raised out of a shared device-token renewal that the backend refused; each
// waiting request turns it into its own onboarding error.
struct DeviceTokenRefused : std::runtime_error {
    DeviceTokenRefused()
        : std::runtime_error("device token renewal refused")
    {
    }
};

QString textOf(const std::exception &error)
{
    if (const auto *app = dynamic_cast<const AppException *>(&error))
        return app->toString();
    return QString::fromUtf8(error.what());
}

// The backend's own message for a refusal, else the exception's; none for
// other errors.
QString errorMessageOf(const std::exception &error)
{
    if (const auto *api = dynamic_cast<const ApiException *>(&error)) {
        if (const auto apiError = api->apiError())
            return apiError->message;
        return api->message();
    }
    return {};
}

void report(const std::exception &error, const char *where)
{
    ErrorReporter::instance().captureException(
        QStringLiteral("%1 (where: %2, errorMessage: %3)")
            .arg(textOf(error), QLatin1StringView(where), errorMessageOf(error)),
        currentStackTrace());
}

// Only the backend saying no for good (a 4xx but time-out and rate limit)
// means the device link is lost. A time-out, a 5xx or no network is a
// hiccup: the request fails, the link stays.
bool isDefiniteRefusal(const std::exception &error)
{
    const auto *api = dynamic_cast<const ApiException *>(&error);
    if (!api)
        return false;
    const int status = api->statusCode();
    return status >= 400 && status < 500 && status != 408 && status != 429;
}

QString bearer(const QString &token)
{
    return QStringLiteral("Bearer ") + token;
}

QCoro::Task<QString> renewDeviceToken(
    CorePublicApi &api, QString onboardingUid, QString refreshToken, QString baseUrl)
{
    qCDebug(lcVerifyDeviceToken) << "Refreshing device token...";
    std::exception_ptr failure;
    bool refused = false;
    try {
        // A named request: GCC 12 destroys a braced temporary inside a co_await
        // expression twice.
        const wire::DeviceTokenRequestSchema request { applicationId(), refreshToken };
        // To the link's own backend, whichever link is current by now.
        const auto answer = co_await api.requestDeviceToken(request, baseUrl);
        qCDebug(lcVerifyDeviceToken) << "Device token was successfully refreshed";
        // Stored only into the link it was obtained for, if that still exists.
        co_await DeviceManager::instance().saveDeviceToken(onboardingUid, answer.token);
        co_return answer.token;
    } catch (const std::exception &error) {
        failure = std::current_exception();
        if (isDefiniteRefusal(error)) {
            refused = true;
            TokenSession::instance().deviceTokenRefreshFailed();
            report(error, "_verifyDeviceTokenValid");
        } else {
            qCWarning(lcVerifyDeviceToken).noquote()
                << QStringLiteral("Device token not renewed, the link is kept: ") + textOf(error);
        }
    }
    if (refused)
        throw DeviceTokenRefused();
    std::rethrow_exception(failure);
}

// The link a request is bound to, as it is now; none once it is gone.
std::optional<DeviceOnboardingData> boundLink(const RequestData &data)
{
    if (const auto *linking = DeviceManager::instance().storage().data().find(data.deviceLink))
        return *linking;
    return std::nullopt;
}

DeviceOnboardingData requireBoundLink(const RequestData &data)
{
    auto linking = boundLink(data);
    if (!linking)
        throw ClientException(QStringLiteral("The device link of the request is gone"), data.uri);
    return *linking;
}

bool isValidToken(const QString &token)
{
    return !token.isEmpty() && !isJwtExpired(token, Clock::currentDateTime());
}

QCoro::Task<> tryRefreshDeviceToken(const RequestData &data, CorePublicApi &api)
{
    const DeviceOnboardingData linking = requireBoundLink(data);
    const QString uid = linking.onboardingUid;
    const QString refreshToken = linking.deviceRefreshToken;
    const QString baseUrl
        = ApiConfig::baseUrlFor(linking.environmentUrl, linking.environmentVersion);
    if (!ApiConfig::isSendableEnvironment(linking.environmentUrl, linking.environmentVersion))
        throw InsecureEnvironmentAddressException(baseUrl);
    // Named, not a temporary: GCC 12 destroys the captures of a lambda
    // written inside a co_await expression twice.
    const std::function<QCoro::Task<QString>()> renewal = [&api, uid, refreshToken, baseUrl] {
        return renewDeviceToken(api, uid, refreshToken, baseUrl);
    };
    bool refused = false;
    try {
        co_await deviceFlights().join(uid, renewal);
    } catch (const DeviceTokenRefused &) {
        refused = true;
    }
    if (refused)
        throw DeviceOnboardingRequiredException(QString::fromLatin1(kUnableToRefreshDeviceToken),
            HttpRequestRecord { methodName(data.method), data.uri });
}

// Raised to every request that waited for an access-token renewal whose
// session ended (sign-out, another user, another device link) before the
// answer came: the token belongs to nobody now and is not stored.
struct SessionChanged : std::runtime_error {
    SessionChanged()
        : std::runtime_error("the session changed while its access token was renewed")
    {
    }
};

QString sessionKey(const QString &onboardingUid, const QString &userCode)
{
    return onboardingUid + u'\n' + userCode;
}

QCoro::Task<QString> renewAccessToken(DeviceApi &api, QString onboardingUid, UserCredentials user)
{
    qCDebug(lcVerifyAccessToken) << "Refreshing access token...";
    bool changed = false;
    try {
        const auto answer = co_await api.accountLogin(user.password, user.userCode);
        const bool stillCurrent = DeviceManager::instance().currentOnboardingUid() == onboardingUid
            && TokenSession::instance().signedInUser().userCode == user.userCode;
        if (stillCurrent) {
            co_await DeviceManager::instance().saveAccessToken(answer.accessToken);
            co_return answer.accessToken;
        }
        changed = true;
    } catch (const std::exception &error) {
        TokenSession::instance().accessTokenRefreshFailed();
        report(error, "_verifyAccessTokenValid");
    }
    if (changed) {
        qCDebug(lcVerifyAccessToken) << "Renewed access token dropped: the session changed";
        throw SessionChanged();
    }
    // The request goes on with the stored token.
    co_return QString();
}

// No answer, or a gateway's: the backend may be fine, the road to it is not.
bool isWithoutAnswer(const std::exception &error)
{
    if (isNetworkFailureError(error))
        return true;
    if (const auto *api = dynamic_cast<const ApiException *>(&error)) {
        const int status = api->statusCode();
        return status == 502 || status == 503 || status == 504;
    }
    return false;
}

// The silent sign-in after the backend refused the access token. Unlike the
// renewal of an expired token, only a refusal ends the session (the device
// link refused on the way, or the user's credentials): a sign-in that got no
// answer fails this request and leaves the user signed in.
QCoro::Task<QString> signInAgainAfterRefusal(
    DeviceApi &api, QString onboardingUid, UserCredentials user)
{
    qCDebug(lcVerifyAccessToken) << "The access token was refused; signing in again...";
    bool changed = false;
    try {
        const auto answer = co_await api.accountLogin(user.password, user.userCode);
        const bool stillCurrent = DeviceManager::instance().currentOnboardingUid() == onboardingUid
            && TokenSession::instance().signedInUser().userCode == user.userCode;
        if (stillCurrent) {
            co_await DeviceManager::instance().saveAccessToken(answer.accessToken);
            co_return answer.accessToken;
        }
        changed = true;
    } catch (const std::exception &error) {
        if (isWithoutAnswer(error))
            throw;
        TokenSession::instance().accessTokenRefreshFailed();
        report(error, "_verifyAccessTokenValid");
    }
    if (changed)
        throw SessionChanged();
    co_return QString();
}

// The log's copies carry no secret: header values, query values and body
// members are masked by the one rule of the text forms.
HttpHeaders maskedLogHeaders(const HttpHeaders &headers)
{
    HttpHeaders out;
    for (const auto &[name, value] : headers.entries())
        out.set(name, maskHeaderValue(name, value));
    return out;
}

// A JSON body with its secrets masked; other text through the free-text rule.
// An unchanged body keeps its text (and the order of its keys) as it was.
QString maskedBody(const QString &text)
{
    QJsonParseError error;
    const auto doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !(doc.isObject() || doc.isArray()))
        return maskSecretsInText(text);
    const wire::Json value = wire::Json::fromQJsonValue(
        doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()));
    // Told, not compared: comparing the copy with the body cost as much as
    // masking it, on every answer of every list.
    bool changed = false;
    const wire::Json masked = wire::maskSecrets(value, &changed);
    return changed ? QString::fromUtf8(masked.toText()) : text;
}

RequestData maskedForLog(const RequestData &data, bool body)
{
    RequestData out = data;
    out.uri = maskSecretsInUrl(data.uri);
    out.headers = maskedLogHeaders(data.headers);
    if (const auto *text = std::get_if<QString>(&data.body); text && body)
        out.body = maskedBody(*text);
    return out;
}

ResponseData maskedForLog(const ResponseData &data, bool body)
{
    ResponseData out = data;
    out.url = maskSecretsInUrl(QUrl(data.url)).toString();
    out.headers = maskedLogHeaders(data.headers);
    if (body)
        out.body = maskedBody(data.body);
    return out;
}

} // namespace

QCoro::Task<> EnsureInternetConnectionHTTPMiddleware::interceptRequest(RequestData &)
{
    auto &network = NetworkManager::instance();
    if (!network.currentState().hasInternetConnection) {
        network.notifyFailedHttpRequest();
        throw NoInternetConnectionException();
    }
    co_return;
}

QCoro::Task<> HTTPLoggerMiddleware::interceptRequest(RequestData &data)
{
    RequestLog &log = RequestLog::instance();
    if (log.isRecording())
        log.addRequest(maskedForLog(data, !log.masksBodies()));
    co_return;
}

QCoro::Task<> HTTPLoggerMiddleware::interceptResponse(ResponseData &data)
{
    RequestLog &log = RequestLog::instance();
    if (log.isRecording())
        log.addResponse(maskedForLog(data, !log.masksBodies()));
    co_return;
}

QCoro::Task<> GlobalDeviceAuthHTTPMiddleware::interceptRequest(RequestData &data)
{
    // Bound to the link that is current when the request leaves; every later
    // step reads that link, whichever is current by then.
    if (data.deviceLink.isEmpty())
        data.deviceLink = DeviceManager::instance().currentOnboardingUid();
    if (!isValidToken(requireBoundLink(data).deviceToken))
        co_await tryRefreshDeviceToken(data, m_api);
    data.headers.set(QStringLiteral("Authorization"), bearer(requireBoundLink(data).deviceToken));
}

QCoro::Task<bool> GlobalDeviceAuthHTTPMiddleware::interceptError(RequestData &data)
{
    const DeviceOnboardingData linking = requireBoundLink(data);
    // A request sent with a token that has been renewed since only needs
    // sending again; it joins a renewal still under way.
    const bool sentWithCurrentToken
        = data.headers.value(QStringLiteral("Authorization")) == bearer(linking.deviceToken);
    if (sentWithCurrentToken || deviceFlights().isInFlight(linking.onboardingUid))
        co_await tryRefreshDeviceToken(data, m_api);
    data.headers.set(QStringLiteral("Authorization"), bearer(requireBoundLink(data).deviceToken));
    co_return true;
}

QCoro::Task<bool> GlobalDeviceAuthHTTPMiddleware::interceptTokenRefused(RequestData &data)
{
    co_return co_await interceptError(data);
}

QCoro::Task<bool> GlobalUserAuthHTTPMiddleware::interceptTokenRefused(RequestData &data)
{
    auto &manager = DeviceManager::instance();
    const UserCredentials user = TokenSession::instance().signedInUser();
    if (user.userCode.isEmpty())
        co_return false;
    const QString link = manager.currentOnboardingUid();
    const QString key = sessionKey(link, user.userCode);
    // A request sent with a token that has been renewed since only needs
    // sending again; it joins a sign-in still under way.
    const bool sentWithCurrentToken
        = data.headers.value(QStringLiteral("Authorization")) == bearer(manager.accessToken());
    if (sentWithCurrentToken || accessFlights().isInFlight(key)) {
        DeviceApi &api = m_api;
        const std::function<QCoro::Task<QString>()> renewal
            = [&api, link, user] { return signInAgainAfterRefusal(api, link, user); };
        bool changed = false;
        QString token;
        try {
            token = co_await accessFlights().join(key, renewal);
        } catch (const SessionChanged &) {
            changed = true;
        }
        if (changed)
            throw ClientException(
                QStringLiteral("The session changed while its access token was renewed"), data.uri);
        if (token.isEmpty())
            co_return false;
    }
    data.headers.set(QStringLiteral("Authorization"), bearer(manager.accessToken()));
    co_return true;
}

QCoro::Task<> GlobalUserAuthHTTPMiddleware::interceptRequest(RequestData &data)
{
    auto &manager = DeviceManager::instance();
    if (!manager.isAccessTokenValid()) {
        DeviceApi &api = m_api;
        const QString link = manager.currentOnboardingUid();
        const UserCredentials user = TokenSession::instance().signedInUser();
        const std::function<QCoro::Task<QString>()> renewal
            = [&api, link, user] { return renewAccessToken(api, link, user); };
        const QString key = sessionKey(link, user.userCode);
        bool changed = false;
        try {
            co_await accessFlights().join(key, renewal);
        } catch (const SessionChanged &) {
            changed = true;
        }
        if (changed)
            throw ClientException(
                QStringLiteral("The session changed while its access token was renewed"), data.uri);
    }
    data.headers.set(QStringLiteral("Authorization"), bearer(manager.accessToken()));
}
