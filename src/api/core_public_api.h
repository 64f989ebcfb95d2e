#pragma once
// The endpoints the device reaches before it holds any token: linking it to
// a tenant, store and till with a device code, and renewing its device token.
// Sent over the public client (connectivity guard, request log).

#include "api/http/http_client_with_middleware.h"
#include "device/api_config.h"
#include "wire/parties/device_link_schemas.h"

#include <QCoroTask>

class CorePublicApi {
public:
    CorePublicApi(ApiConfig &config, std::shared_ptr<HttpClientWithMiddleware> client)
        : m_config(config)
        , m_client(std::move(client))
    {
    }

    // POST /device/{deviceCode}/link; the code goes into the path as typed.
    QCoro::Task<wire::DeviceLinkResponseSchema> linkPhysicalDevice(
        wire::DeviceLinkRequestSchema request, QString deviceCode);
    // POST /device/token, without authorization, to the given API root (the
    // root of the device link whose token is renewed); the current link's
    // root when none is given.
    QCoro::Task<wire::DeviceAuthorizationTokenResponse> requestDeviceToken(
        wire::DeviceTokenRequestSchema request, std::optional<QString> baseUrl = std::nullopt);

    HttpClientWithMiddleware &client() const { return *m_client; }

private:
    ApiConfig &m_config;
    std::shared_ptr<HttpClientWithMiddleware> m_client;
};
