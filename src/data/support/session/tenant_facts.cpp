#include "data/support/session/tenant_facts.h"

#include "data/models/device/device_info_model.h"
#include "device/device_manager.h"

namespace TenantFacts {

bool isNorwegianTenant(const DeviceInfo &info)
{
    return info.tenant.countryCode == QLatin1StringView("NO");
}

bool hasDiscountReasons(const DeviceInfo &info)
{
    return !info.availableReasons.discountReasons.isEmpty();
}

std::optional<ExtendedGiftcardExtensionCodeENUM> defaultGiftcardExtensionCode(
    const DeviceInfo &info)
{
    if (info.tenantHasZaduGiftCardExtension())
        return ExtendedGiftcardExtensionCodeENUM::vexagiftcard;
    if (info.tenantHasOstrelExtension())
        return ExtendedGiftcardExtensionCodeENUM::ostrel;
    if (info.tenantHasPayExGiftcardExtension())
        return ExtendedGiftcardExtensionCodeENUM::payexGiftcard;
    return std::nullopt;
}

bool tenantHasAnyGiftcardExtension(const DeviceInfo &info)
{
    return defaultGiftcardExtensionCode(info).has_value();
}

namespace {
DeviceInfo current()
{
    return DeviceInfo::fromZaduCore(DeviceManager::instance().deviceInfo());
}
} // namespace

bool isNorwegianTenant()
{
    return isNorwegianTenant(current());
}

bool hasDiscountReasons()
{
    return hasDiscountReasons(current());
}

std::optional<ExtendedGiftcardExtensionCodeENUM> defaultGiftcardExtensionCode()
{
    return defaultGiftcardExtensionCode(current());
}

bool tenantHasAnyGiftcardExtension()
{
    return tenantHasAnyGiftcardExtension(current());
}

} // namespace TenantFacts
