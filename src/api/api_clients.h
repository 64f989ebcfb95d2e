#pragma once
// The three HTTP clients of the process and the API objects on them, built
// once in this order:
//   public: connectivity guard, request log           -> CorePublicApi
//   device: the same + device token (via CorePublicApi) -> DeviceApi
//   user:   the same + user token (via DeviceApi)        -> CoreApi (userClient)

#include "api/core_api.h"
#include "api/core_device_api.h"
#include "api/core_public_api.h"

#include <memory>

struct ApiClients {
    std::shared_ptr<HttpClientWithMiddleware> publicClient;
    std::unique_ptr<CorePublicApi> publicApi;
    std::shared_ptr<HttpClientWithMiddleware> deviceClient;
    std::unique_ptr<DeviceApi> deviceApi;
    std::shared_ptr<HttpClientWithMiddleware> userClient;
    std::unique_ptr<CoreApi> coreApi;

    static std::unique_ptr<ApiClients> build(ApiConfig &config = ApiConfig::instance());
};
