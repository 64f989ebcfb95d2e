#pragma once
// Client enums of the tenant, store, user, extension and health records.
// The account type is declared with the core enums.

#include "data/support/enums/client_enums.h"
#include "data/models/model_support.h"

enum class TenantRoleENUM { unknown, access, admin, backoffice, blocked };
MODEL_ENUM_NAMES(TenantRoleENUM, "unknown", "access", "admin", "backoffice", "blocked")

enum class TenantUserStatusENUM { unknown, pendingInvite, active, inactive };
MODEL_ENUM_NAMES(TenantUserStatusENUM, "unknown", "pendingInvite", "active", "inactive")

enum class StoreRoleENUM { unknown, admin, backoffice, regular };
MODEL_ENUM_NAMES(StoreRoleENUM, "unknown", "admin", "backoffice", "regular")

enum class StoreAddressTypeENUM { unknown, purchaseInvoiceAddress, deliveryAddress };
MODEL_ENUM_NAMES(StoreAddressTypeENUM, "unknown", "purchaseInvoiceAddress", "deliveryAddress")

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
MODEL_ENUM_NAMES(ExtensionCodeENUM, "unknowm", "vexagiftcard", "payexGiftcard", "adyenPos",
    "payexPos", "vipps", "externalCustomerSearch", "storeCredit", "sms", "stripe", "nets",
    "serviceWorkshop", "twoInvoice", "campaign", "b2b", "ehf", "ostrel", "centralWarehouse",
    "loyaltyPoints", "companyRegistry")

// Boolean and JSON-list parameters have no client member.
enum class ExtensionParameterDataTypeENUM { unknown, string, integer, decimal };
MODEL_ENUM_NAMES(ExtensionParameterDataTypeENUM, "unknown", "string", "integer", "decimal")

enum class HealthStatusENUM { unknown, ok, error };
MODEL_ENUM_NAMES(HealthStatusENUM, "unknown", "ok", "error")
