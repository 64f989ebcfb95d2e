#include "wire/parties/device_link_schemas.h"

#include "wire/parties/secret_record.h"

namespace wire {

WIRE_DEFINE_MASKED_REQUEST(DeviceLinkRequestSchema, field<Required>(u"appId", &Self::appId),
    field<Required>(u"userCode", &Self::userCode), field<Required>(u"password", &Self::password),
    field<Required>(u"systemInformation", &Self::systemInformation))

WIRE_DEFINE_MASKED_RECORD(DeviceLinkResponseSchema, field<Required>(u"expires", &Self::expires),
    field<Required>(u"token", &Self::token), field<Required>(u"refreshToken", &Self::refreshToken))

WIRE_DEFINE_MASKED_REQUEST(DeviceTokenRequestSchema, field<Required>(u"appId", &Self::appId),
    field<Required>(u"refreshToken", &Self::refreshToken))

WIRE_DEFINE_MASKED_RECORD(DeviceAuthorizationTokenResponse,
    field<Required>(u"expires", &Self::expires), field<Required>(u"token", &Self::token),
    field<Required>(u"token_type", &Self::token_type))

WIRE_DEFINE_MASKED_RECORD(AccountLoginResponse, field<Required>(u"accessToken", &Self::accessToken),
    field<Required>(u"tenantUser", &Self::tenantUser))

} // namespace wire
