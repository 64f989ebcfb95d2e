/*
 * Builds the clients as a chain: the auth middleware of each later client is given the API object
 * made in the step before, so the steps cannot be reordered. One guard and one logger instance
 * serve all three clients.
 */
#include "api/api_clients.h"

#include "api/http/middlewares.h"

std::unique_ptr<ApiClients> ApiClients::build(ApiConfig &config)
{
    auto clients = std::make_unique<ApiClients>();
    const auto guard = std::make_shared<EnsureInternetConnectionHTTPMiddleware>();
    const auto logger = std::make_shared<HTTPLoggerMiddleware>();

    clients->publicClient = HttpClientWithMiddleware::build({ guard, logger });
    clients->publicApi = std::make_unique<CorePublicApi>(config, clients->publicClient);

    // Dereferences publicApi, which must be set by now.
    clients->deviceClient = HttpClientWithMiddleware::build(
        { guard, logger, std::make_shared<GlobalDeviceAuthHTTPMiddleware>(*clients->publicApi) });
    clients->deviceApi = std::make_unique<DeviceApi>(config, clients->deviceClient);

    clients->userClient = HttpClientWithMiddleware::build(
        { guard, logger, std::make_shared<GlobalUserAuthHTTPMiddleware>(*clients->deviceApi) });
    clients->coreApi = std::make_unique<CoreApi>(config, clients->userClient);
    return clients;
}
