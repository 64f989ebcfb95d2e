#include "data/models/device/device_link_model.h"

using models::fromWire;

namespace {
std::optional<QString> textOrNone(const QString &text)
{
    if (text.isNull())
        return std::nullopt;
    return text;
}
} // namespace

DeviceHealthStatusResponse DeviceHealthStatusResponse::fromZaduCore(
    const wire::HealthStatusResponse &wire)
{
    return { fromWireEnum<HealthStatusENUM>(wire.status), textOrNone(wire.message),
        wire.environment, wire.version, textOrNone(wire.buildNumber), textOrNone(wire.buildDate) };
}

wire::DeviceLinkRequestSchema DeviceLinkRequest::toZaduCore() const
{
    return { appId, userCode, password, systemInformation };
}

DeviceLinkResponse DeviceLinkResponse::fromZaduCore(const wire::DeviceLinkResponseSchema &wire)
{
    return { wire.expires, wire.token, wire.refreshToken };
}

DeviceUser DeviceUser::fromZaduCore(const wire::DeviceUserResponseSchema &wire)
{
    return {
        .accountType = fromWireEnum<TenantAccountTypeENUM>(wire.accountType),
        .displayName = wire.displayName,
        .firstname = wire.firstname,
        .lastAccessed = fromWire(wire.lastAccessed),
        .lastname = wire.lastname,
        .tenantUserUid = wire.tenantUserUid,
        .userCode = wire.userCode,
        .languageCode = wire.languageCode,
    };
}
