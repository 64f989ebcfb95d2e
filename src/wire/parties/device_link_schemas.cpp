/*
 * Gives the field tables for linking, token renewal and sign-in. Each one uses a masked macro
 * because each record holds a password or a token. The link answer brings a refreshToken, and the
 * renewal request has a field for one.
 */
#include "wire/parties/device_link_schemas.h"

#include "wire/parties/secret_record.h"

namespace wire {

WIRE_DEFINE_MASKED_REQUEST(DeviceLinkRequestSchema, (Required, appId), (Required, userCode),
    (Required, password), (Required, systemInformation))

WIRE_DEFINE_MASKED_RECORD(
    DeviceLinkResponseSchema, (Required, expires), (Required, token), (Required, refreshToken))

WIRE_DEFINE_MASKED_REQUEST(DeviceTokenRequestSchema, (Required, appId), (Required, refreshToken))

WIRE_DEFINE_MASKED_RECORD(DeviceAuthorizationTokenResponse, (Required, expires), (Required, token),
    (Required, token_type))

WIRE_DEFINE_MASKED_RECORD(AccountLoginResponse, (Required, accessToken), (Required, tenantUser))

} // namespace wire
