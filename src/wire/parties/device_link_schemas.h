#pragma once
// Linking the device to a tenant, store and till, renewing the device token,
// and the answer to a user's sign-in. These records carry credentials: their
// text form and debug output mask the password and every token.

#include "wire/core/record.h"
#include "wire/core/secret_text.h"
#include "wire/parties/tenant_user_schemas.h"

namespace wire {

// "appId" is the application's own identifier, a setting of the build.
struct DeviceLinkRequestSchema {
    QString appId;
    QString userCode;
    QString password;
    QString systemInformation;

    WIRE_REQUEST(DeviceLinkRequestSchema)
};
WIRE_MASKED_DEBUG(DeviceLinkRequestSchema)

struct DeviceLinkResponseSchema {
    qint64 expires = 0;
    QString token;
    QString refreshToken;

    WIRE_RECORD(DeviceLinkResponseSchema)
};
WIRE_MASKED_DEBUG(DeviceLinkResponseSchema)

struct DeviceTokenRequestSchema {
    QString appId;
    QString refreshToken;

    WIRE_REQUEST(DeviceTokenRequestSchema)
};
WIRE_MASKED_DEBUG(DeviceTokenRequestSchema)

// "expires" and "token_type" are not used, yet an answer without them is
// refused.
struct DeviceAuthorizationTokenResponse {
    qint64 expires = 0;
    QString token;
    QString token_type;

    WIRE_RECORD(DeviceAuthorizationTokenResponse)
};
WIRE_MASKED_DEBUG(DeviceAuthorizationTokenResponse)

struct AccountLoginResponse {
    QString accessToken;
    TenantUserResponseSchema tenantUser;

    WIRE_RECORD(AccountLoginResponse)
};
WIRE_MASKED_DEBUG(AccountLoginResponse)

} // namespace wire
