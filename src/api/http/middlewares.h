#pragma once
// The four middlewares of the three client chains:
//   public: EnsureInternetConnectionHTTPMiddleware, HTTPLoggerMiddleware
//   device: + GlobalDeviceAuthHTTPMiddleware (renews through the public API)
//   user:   + GlobalUserAuthHTTPMiddleware (re-signs in through the device API)

#include "api/http/middleware_contract.h"

class CorePublicApi;
class DeviceApi;

// Refuses to send while NetworkManager says the device is offline, and tells
// NetworkManager about each refusal.
class EnsureInternetConnectionHTTPMiddleware final : public MiddlewareContract {
public:
    QCoro::Task<> interceptRequest(RequestData &data) override;
};

// Hands every request and answer to the request log. It stands before the
// token middleware, so the log never sees the Authorization header.
class HTTPLoggerMiddleware final : public MiddlewareContract {
public:
    QCoro::Task<> interceptRequest(RequestData &data) override;
    QCoro::Task<> interceptResponse(ResponseData &data) override;
};

// Puts the current device link's device token on every request, renewing it
// first when it is missing or expired, and renews it when the backend asks
// for it with a 401 "RequestDeviceTokenRefresh".
class GlobalDeviceAuthHTTPMiddleware final : public MiddlewareContract {
public:
    explicit GlobalDeviceAuthHTTPMiddleware(CorePublicApi &api)
        : m_api(api)
    {
    }
    QCoro::Task<> interceptRequest(RequestData &data) override;
    QCoro::Task<bool> interceptError(RequestData &data) override;
    // A refused device token is renewed with the link's refresh credential,
    // as one the backend asked to refresh.
    QCoro::Task<bool> interceptTokenRefused(RequestData &data) override;

private:
    CorePublicApi &m_api;
};

// Puts the signed-in user's access token on every request, signing the same
// user in again silently when it has expired or the backend refuses it (the
// sign-in renews a refused device token on its way). A refusal of that
// sign-in ends the session; no answer to it only fails the request.
class GlobalUserAuthHTTPMiddleware final : public MiddlewareContract {
public:
    explicit GlobalUserAuthHTTPMiddleware(DeviceApi &api)
        : m_api(api)
    {
    }
    QCoro::Task<> interceptRequest(RequestData &data) override;
    QCoro::Task<bool> interceptTokenRefused(RequestData &data) override;

private:
    DeviceApi &m_api;
};

// The cause every failed device-token renewal carries.
inline constexpr const char *kUnableToRefreshDeviceToken = "Unable to refresh device token";
