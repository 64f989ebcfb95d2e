/*
 * Models the tenant as one value that owns its settings, extensions and image references. Images
 * are held as a uid and a url, not as picture data. The structs nest by value, so comparing two
 * tenants compares their whole content, and a single changed setting makes them unequal.
 */
#pragma once
// The tenant the device is linked to, with its settings, app settings,
// extensions and images.

#include "data/models/model_support.h"
#include "data/models/parties/tenant_extension_model.h"
#include "wire/catalogue/catalogue_reference_schemas.h"
#include "wire/parties/tenant_schemas.h"

#include <QList>
#include <QString>

#include <tuple>

struct AssetUrl {
    QString assetUid;
    QString url;

    static AssetUrl fromZaduCore(const wire::AssetUrlSchema &wire);

    auto props() const { return std::tie(assetUid, url); }
    bool operator==(const AssetUrl &) const = default;
    MODEL_HASH(AssetUrl)
};

// The tenant's logo and splash image.
struct TenantAsset {
    // Both images exist as members even when the tenant has none; a missing one can be told by its
    // empty url, as hasAssetSplash does.
    AssetUrl logo;
    AssetUrl splash;

    static TenantAsset fromZaduCore(const wire::TenantAssetSchema &wire);

    auto props() const { return std::tie(logo, splash); }
    bool operator==(const TenantAsset &) const = default;
    MODEL_HASH(TenantAsset)
};

struct TenantSettings {
    bool allowExternalCashDrawer = false;
    qint64 autoLogout = 0; // seconds
    bool autoPrintReceipt = false;
    qint64 numericSkuCounter = 0;
    bool printCardPaymentDetails = false;
    // Invoices go out through an outside service: no manual sending.
    bool sendInvoicesExternally = false;
    bool duplicateCheckCustomerPhoneNumber = false;
    bool duplicateCheckCustomerVatNumber = false;
    bool useOriginalSellerOnCreditLine = false;

    static TenantSettings fromZaduCore(const wire::TenantSettingsResponseSchema &wire);

    auto props() const
    {
        return std::tie(allowExternalCashDrawer, autoLogout, autoPrintReceipt, numericSkuCounter,
            printCardPaymentDetails, sendInvoicesExternally, duplicateCheckCustomerPhoneNumber,
            duplicateCheckCustomerVatNumber, useOriginalSellerOnCreditLine);
    }
    // The SKU counter takes part, so once it has moved on, otherwise unchanged settings compare
    // unequal, and so do the tenants that hold them.
    bool operator==(const TenantSettings &) const = default;
    MODEL_HASH(TenantSettings)
};

struct TenantAppSettings {
    bool showOutOfStockWarning = false;
    qint64 defaultParkedOrderLifespanDays = 0;
    bool requirePinCodeForSale = false;
    bool requirePinCodeForCredit = false;
    bool autoSendWelcomeSms = false;
    bool autoSendWelcomeMail = false;
    // Not optional: an unfilled model holds an empty string here, which cannot be told from an
    // empty uid that was sent.
    QString defaultCustomerGroupUid;

    static TenantAppSettings fromZaduCore(const wire::TenantAppSettingsResponseSchema &wire);

    auto props() const
    {
        return std::tie(showOutOfStockWarning, defaultParkedOrderLifespanDays,
            requirePinCodeForSale, requirePinCodeForCredit, autoSendWelcomeSms, autoSendWelcomeMail,
            defaultCustomerGroupUid);
    }
    bool operator==(const TenantAppSettings &) const = default;
    MODEL_HASH(TenantAppSettings)
};

struct Tenant {
    QString tenantUid;
    QString name;
    QString pricelistUid; // the tenant's default price list
    QString countryCode;
    QString languageCode;
    // Inactive entries stay in the list, as the conversion does not filter them.
    // hasActiveExtension takes the flag into account; a search by code alone would not.
    QList<TenantExtension> extensions;
    // A separate copy, not a view: changing settings.autoLogout afterwards does not reach this
    // field, so code that edits one has to set the other.
    qint64 autoLogout = 0; // the settings' inactivity sign-out time, seconds
    TenantAsset assets;
    TenantSettings settings;
    TenantAppSettings appSettings;

    static Tenant fromZaduCore(const wire::TenantResponseSchema &wire);

    // Looks at the url alone: a splash with a uid but an empty url counts as none, and a
    // default-constructed tenant gives false.
    bool hasAssetSplash() const { return !assets.splash.url.isEmpty(); }

    auto props() const
    {
        return std::tie(tenantUid, name, pricelistUid, countryCode, languageCode, extensions,
            autoLogout, assets, settings, appSettings);
    }
    bool operator==(const Tenant &) const = default;
    MODEL_HASH(Tenant)
};
