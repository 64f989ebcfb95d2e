#include "api/http/middlewares.h"

#include "api/api_exception.h"
#include "api/core_device_api.h"
#include "api/core_public_api.h"
#include "device/build_info.h"
#include "device/device_manager.h"
#include "device/network_manager.h"
#include "foundation/error_reporter.h"
#include "api/http/renewal_flights.h"
#include "api/http/request_log.h"
#include "api/http/token_session.h"

#include <QCoroSignal>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcVerifyDeviceToken, "_verifyDeviceTokenValid")
Q_LOGGING_CATEGORY(lcVerifyAccessToken, "_verifyAccessTokenValid")

namespace {

// Renewals run once per device link (device tokens) and once for the user
// (access token), however many requests meet the expired token together.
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
    CorePublicApi &api, QString onboardingUid, QString refreshToken)
{
    qCDebug(lcVerifyDeviceToken) << "Refreshing device token...";
    std::exception_ptr failure;
    bool refused = false;
    try {
        // A named request: GCC 12 destroys a braced temporary inside a co_await
        // expression twice.
        const wire::DeviceTokenRequestSchema request { applicationId(), refreshToken };
        const auto answer = co_await api.requestDeviceToken(request);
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

QCoro::Task<> tryRefreshDeviceToken(const RequestData &data, CorePublicApi &api)
{
    const auto linking = DeviceManager::instance().currentOnboardingData();
    const QString uid = linking.onboardingUid;
    const QString refreshToken = linking.deviceRefreshToken;
    // Named, not a temporary: GCC 12 destroys the captures of a lambda
    // written inside a co_await expression twice.
    const std::function<QCoro::Task<QString>()> renewal
        = [&api, uid, refreshToken] { return renewDeviceToken(api, uid, refreshToken); };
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

QCoro::Task<QString> renewAccessToken(DeviceApi &api)
{
    qCDebug(lcVerifyAccessToken) << "Refreshing access token...";
    try {
        const UserCredentials user = TokenSession::instance().signedInUser();
        const auto answer = co_await api.accountLogin(user.password, user.userCode);
        co_await DeviceManager::instance().saveAccessToken(answer.accessToken);
        co_return answer.accessToken;
    } catch (const std::exception &error) {
        TokenSession::instance().accessTokenRefreshFailed();
        report(error, "_verifyAccessTokenValid");
    }
    // The request goes on with the stored token.
    co_return QString();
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
    RequestLog::instance().addRequest(data);
    co_return;
}

QCoro::Task<> HTTPLoggerMiddleware::interceptResponse(ResponseData &data)
{
    RequestLog::instance().addResponse(data);
    co_return;
}

QCoro::Task<> GlobalDeviceAuthHTTPMiddleware::interceptRequest(RequestData &data)
{
    auto &manager = DeviceManager::instance();
    if (!manager.isDeviceTokenValid())
        co_await tryRefreshDeviceToken(data, m_api);
    data.headers.set(QStringLiteral("Authorization"), bearer(manager.getDeviceToken()));
}

QCoro::Task<bool> GlobalDeviceAuthHTTPMiddleware::interceptError(RequestData &data)
{
    auto &manager = DeviceManager::instance();
    // A request sent with a token that has been renewed since only needs
    // sending again; it joins a renewal still under way.
    const bool sentWithCurrentToken
        = data.headers.value(QStringLiteral("Authorization")) == bearer(manager.getDeviceToken());
    if (sentWithCurrentToken || deviceFlights().isInFlight(manager.currentOnboardingUid()))
        co_await tryRefreshDeviceToken(data, m_api);
    data.headers.set(QStringLiteral("Authorization"), bearer(manager.getDeviceToken()));
    co_return true;
}

QCoro::Task<> GlobalUserAuthHTTPMiddleware::interceptRequest(RequestData &data)
{
    auto &manager = DeviceManager::instance();
    if (!manager.isAccessTokenValid()) {
        DeviceApi &api = m_api;
        const std::function<QCoro::Task<QString>()> renewal
            = [&api] { return renewAccessToken(api); };
        co_await accessFlights().join(QStringLiteral("accessToken"), renewal);
    }
    data.headers.set(QStringLiteral("Authorization"), bearer(manager.accessToken()));
}
