#pragma once
// The tenant the device is linked to: identity, country and language,
// default price list, tenant-wide and app settings, extensions, images,
// time zone and currency.

#include "wire/catalogue/catalogue_reference_schemas.h"
#include "wire/core/record.h"
#include "wire/parties/customer_schemas.h"
#include "wire/parties/extension_schemas.h"

namespace wire {

// Six keys also stand in the app settings, with other presence rules; the
// client reads them from there.
struct TenantSettingsResponseSchema {
    bool allowExternalCashDrawer = false;
    qint64 autoLogout = 0;
    bool autoPrintReceipt = false;
    qint64 numericSkuCounter = 0;
    bool printCardPaymentDetails = false;
    bool sendInvoicesExternally = false;
    bool duplicateCheckCustomerPhoneNumber = false;
    bool duplicateCheckCustomerVatNumber = false;
    bool useOriginalSellerOnCreditLine = false;
    std::optional<QString> defaultCustomerGroupUid;
    bool printReceiptNumber = false;
    std::optional<qint64> defaultParkedOrderLifespanDays;
    std::optional<bool> autoSendWelcomeSms;
    std::optional<bool> autoSendWelcomeMail;
    std::optional<bool> requirePinCodeForSale;
    std::optional<bool> requirePinCodeForCredit;
    QList<CustomerRequiredFieldENUM> requiredCustomerFields;
    bool enforceStrongPin = false;
    bool customerContactsRequiresEmail = false;
    bool customerContactsEmailDuplicateCheck = false;

    WIRE_RECORD(TenantSettingsResponseSchema)
};

struct TenantAppSettingsResponseSchema {
    bool showOutOfStockWarning = false;
    qint64 defaultParkedOrderLifespanDays = 0;
    bool requirePinCodeForSale = false;
    bool requirePinCodeForCredit = false;
    bool autoSendWelcomeSms = false;
    bool autoSendWelcomeMail = false;
    // Empty: a new customer starts in no group.
    QString defaultCustomerGroupUid;

    WIRE_RECORD(TenantAppSettingsResponseSchema)
};

struct TenantCurrencySchema {
    QString code;
    QString name;
    QString symbol;
    QString symbolPosition;
    QString decimalSeparator;
    QString thousandSeparator;
    qint64 cashRounding = 0;

    WIRE_RECORD(TenantCurrencySchema)
};

struct TenantAssetSchema {
    AssetUrlSchema logo;
    AssetUrlSchema splash;

    WIRE_RECORD(TenantAssetSchema)
};

struct TenantResponseSchema {
    QString countryCode;
    DateTime createdAt;
    DateTime lastModifiedAt;
    QString name;
    QString pricelistUid;
    QString tenantUid;
    QString vatNumber;
    TenantSettingsResponseSchema settings;
    TenantAppSettingsResponseSchema appSettings;
    QList<TenantExtensionSchema> extensions;
    TenantAssetSchema assets;
    QString timezone;
    QString languageCode;
    TenantCurrencySchema currency;

    WIRE_RECORD(TenantResponseSchema)
};

} // namespace wire
