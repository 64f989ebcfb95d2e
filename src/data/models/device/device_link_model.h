#pragma once
// What a linked device and its signed-in user need besides the device
// information: the backend's health, linking a device, the users who may
// sign in on it, and the sign-in answer. Tokens and passwords have no text
// form here.

#include "data/models/model_support.h"
#include "data/models/parties/party_enums.h"
#include "data/models/parties/tenant_user_model.h"
#include "data/support/session/vivo_dudu.h"
#include "wire/parties/device_link_schemas.h"
#include "wire/parties/health_schemas.h"
#include "wire/parties/tenant_user_schemas.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <tuple>

struct DeviceHealthStatusResponse {
    HealthStatusENUM status = HealthStatusENUM::unknown;
    std::optional<QString> message;
    // The backend's kind of environment; the shell maps it to its own
    // environment choice.
    wire::EnvironmentENUM environment = wire::EnvironmentENUM::swaggerGeneratedUnknown;
    QString version; // the backend's API version
    std::optional<QString> buildNumber;
    std::optional<QString> buildDate;

    static DeviceHealthStatusResponse fromZaduCore(const wire::HealthStatusResponse &wire);

    auto props() const
    {
        return std::tie(status, message, environment, version, buildNumber, buildDate);
    }
    bool operator==(const DeviceHealthStatusResponse &) const = default;
    MODEL_HASH(DeviceHealthStatusResponse)
};

// The body of linking this device.
struct DeviceLinkRequest {
    QString appId; // the application's fixed id
    QString userCode;
    QString password;
    QString systemInformation;

    wire::DeviceLinkRequestSchema toZaduCore() const;

    auto props() const { return std::tie(appId, userCode, password, systemInformation); }
    bool operator==(const DeviceLinkRequest &) const = default;
};

struct DeviceLinkResponse {
    qint64 expires = 0;
    QString token; // the device token
    QString refreshToken;

    static DeviceLinkResponse fromZaduCore(const wire::DeviceLinkResponseSchema &wire);

    auto props() const { return std::tie(expires, token, refreshToken); }
    bool operator==(const DeviceLinkResponse &) const = default;
};

// A user who may sign in on this device.
struct DeviceUser {
    TenantAccountTypeENUM accountType = TenantAccountTypeENUM::unknown;
    QString displayName;
    QString firstname;
    std::optional<QDateTime> lastAccessed;
    QString lastname;
    QString tenantUserUid;
    QString userCode;
    std::optional<QString> languageCode;

    static DeviceUser fromZaduCore(const wire::DeviceUserResponseSchema &wire);

    auto props() const
    {
        return std::tie(accountType, displayName, firstname, lastAccessed, lastname, tenantUserUid,
            userCode, languageCode);
    }
    bool operator==(const DeviceUser &) const = default;
    MODEL_HASH(DeviceUser)
};

MODEL_LIST_RESPONSE(DeviceUserListResponse, DeviceUser, wire::DeviceUserListResponse)

// The result of a sign-in: the access token, the signed-in user and that
// user's tenant-user record.
struct LoginResponse {
    QString accessToken;
    VivoDudu user;
    TenantUser tenantUser;

    bool operator==(const LoginResponse &) const = default;
};
