#pragma once
// Tenant facts the screens ask of the device information: the tenant's
// country, whether discounts need a reason, the gift card system in force
// and whether there is one at all. The central warehouse is
// DeviceManager::centralWarehouseUid(). Each fact has a form over a given
// device information (tests, previews) and one over DeviceManager's, which
// throws std::logic_error before the device information is read.

#include "data/models/sales/sales_enums.h"

#include <optional>

struct DeviceInfo;

namespace TenantFacts {
// The tenant's country code is exactly "NO".
bool isNorwegianTenant(const DeviceInfo &info);
bool hasDiscountReasons(const DeviceInfo &info);
// The first that applies: the own gift card, Ostrel, PayEx gift card.
std::optional<ExtendedGiftcardExtensionCodeENUM> defaultGiftcardExtensionCode(
    const DeviceInfo &info);
bool tenantHasAnyGiftcardExtension(const DeviceInfo &info);

bool isNorwegianTenant();
bool hasDiscountReasons();
std::optional<ExtendedGiftcardExtensionCodeENUM> defaultGiftcardExtensionCode();
bool tenantHasAnyGiftcardExtension();
} // namespace TenantFacts
