#pragma once
// The endpoints that serve the device itself with its device token: the
// device information, the backend's health, a user's sign-in and the users
// who may sign in here. Sent over the device client, which renews the device
// token when needed.

#include "api/http/http_client_with_middleware.h"
#include "device/api_config.h"
#include "wire/parties/device_info_schemas.h"
#include "wire/parties/device_link_schemas.h"
#include "wire/parties/health_schemas.h"
#include "wire/parties/tenant_user_schemas.h"

#include <QCoroTask>

class DeviceApi {
public:
    DeviceApi(ApiConfig &config, std::shared_ptr<HttpClientWithMiddleware> client)
        : m_config(config)
        , m_client(std::move(client))
    {
    }

    QCoro::Task<wire::DeviceInfoResponseSchema> getDeviceInfo();
    QCoro::Task<wire::HealthStatusResponse> getHealth();
    // POST /account with exactly {"userCode", "password"}, nothing left out.
    QCoro::Task<wire::AccountLoginResponse> accountLogin(QString password, QString userCode);
    // sortDirection: the direction's wire text ("ASC", "DESC"); none leaves
    // the key out.
    QCoro::Task<wire::DeviceUserListResponse> listDeviceUsers(
        QList<wire::TenantAccountTypeENUM> accountTypes, std::optional<QString> sortDirection);
    template <wire::WireEnum Direction>
    QCoro::Task<wire::DeviceUserListResponse> listDeviceUsers(
        QList<wire::TenantAccountTypeENUM> accountTypes, Direction sortDirection)
    {
        return listDeviceUsers(std::move(accountTypes), wire::wireString(sortDirection));
    }

    HttpClientWithMiddleware &client() const { return *m_client; }

private:
    ApiConfig &m_config;
    std::shared_ptr<HttpClientWithMiddleware> m_client;
};
