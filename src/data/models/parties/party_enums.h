#pragma once
// Client enums of the tenant, store, user, extension and health records.
// The account type is declared with the core enums.

#include "data/models/model_support.h"
#include "data/support/enums/client_enums.h"

enum class TenantRoleENUM { unknown, access, admin, backoffice, blocked };
ZADU_ENUM_NAMES(TenantRoleENUM, "unknown", "access", "admin", "backoffice", "blocked")

enum class TenantUserStatusENUM { unknown, pendingInvite, active, inactive };
ZADU_ENUM_NAMES(TenantUserStatusENUM, "unknown", "pendingInvite", "active", "inactive")

enum class StoreRoleENUM { unknown, admin, backoffice, regular };
ZADU_ENUM_NAMES(StoreRoleENUM, "unknown", "admin", "backoffice", "regular")

enum class StoreAddressTypeENUM { unknown, purchaseInvoiceAddress, deliveryAddress };
ZADU_ENUM_NAMES(StoreAddressTypeENUM, "unknown", "purchaseInvoiceAddress", "deliveryAddress")

// The extensions the client knows; its fallback is spelled `unknowm`, and
// every other extension of the backend becomes it.
enum class ExtensionCodeENUM {
    unknowm,
    vexagiftcard,
    payexGiftcard,
    adyenPos,
    payexPos,
    vipps,
    externalCustomerSearch,
    storeCredit,
    sms,
    stripe,
    nets,
    serviceWorkshop,
    twoInvoice,
    campaign,
    b2b,
    ehf,
    ostrel,
    centralWarehouse,
    loyaltyPoints,
    companyRegistry,
};
ZADU_ENUM_NAMES(ExtensionCodeENUM, "unknowm", "vexagiftcard", "payexGiftcard", "adyenPos",
    "payexPos", "vipps", "externalCustomerSearch", "storeCredit", "sms", "stripe", "nets",
    "serviceWorkshop", "twoInvoice", "campaign", "b2b", "ehf", "ostrel", "centralWarehouse",
    "loyaltyPoints", "companyRegistry")

// Boolean and JSON-list parameters have no client member.
enum class ExtensionParameterDataTypeENUM { unknown, string, integer, decimal };
ZADU_ENUM_NAMES(ExtensionParameterDataTypeENUM, "unknown", "string", "integer", "decimal")

enum class HealthStatusENUM { unknown, ok, error };
ZADU_ENUM_NAMES(HealthStatusENUM, "unknown", "ok", "error")
