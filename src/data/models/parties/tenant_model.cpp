/*
 * Builds the tenant from a single wire answer. The top-level conversion calls those of the images,
 * settings and app settings, and converts the extensions element by element. The sign-out time is
 * the one value that lands in two places, in the tenant itself and in its settings.
 */
#include "data/models/parties/tenant_model.h"

using models::fromZaduCoreList;

AssetUrl AssetUrl::fromZaduCore(const wire::AssetUrlSchema &wire)
{
    // Both members are strings filled by position; exchanging them would compile and leave
    // hasAssetSplash testing the uid.
    return { wire.assetUid, wire.url };
}

TenantAsset TenantAsset::fromZaduCore(const wire::TenantAssetSchema &wire)
{
    return { AssetUrl::fromZaduCore(wire.logo), AssetUrl::fromZaduCore(wire.splash) };
}

TenantSettings TenantSettings::fromZaduCore(const wire::TenantSettingsResponseSchema &wire)
{
    // A field left out of this list would keep its header default, false or 0, without a compile
    // error.
    return {
        .allowExternalCashDrawer = wire.allowExternalCashDrawer,
        .autoLogout = wire.autoLogout,
        .autoPrintReceipt = wire.autoPrintReceipt,
        .numericSkuCounter = wire.numericSkuCounter,
        .printCardPaymentDetails = wire.printCardPaymentDetails,
        .sendInvoicesExternally = wire.sendInvoicesExternally,
        .duplicateCheckCustomerPhoneNumber = wire.duplicateCheckCustomerPhoneNumber,
        .duplicateCheckCustomerVatNumber = wire.duplicateCheckCustomerVatNumber,
        .useOriginalSellerOnCreditLine = wire.useOriginalSellerOnCreditLine,
    };
}

TenantAppSettings TenantAppSettings::fromZaduCore(const wire::TenantAppSettingsResponseSchema &wire)
{
    // The parked-order lifespan is taken as sent, with no range check, so a 0 in the model can be
    // a sent 0 or an unfilled default.
    return {
        .showOutOfStockWarning = wire.showOutOfStockWarning,
        .defaultParkedOrderLifespanDays = wire.defaultParkedOrderLifespanDays,
        .requirePinCodeForSale = wire.requirePinCodeForSale,
        .requirePinCodeForCredit = wire.requirePinCodeForCredit,
        .autoSendWelcomeSms = wire.autoSendWelcomeSms,
        .autoSendWelcomeMail = wire.autoSendWelcomeMail,
        .defaultCustomerGroupUid = wire.defaultCustomerGroupUid,
    };
}

Tenant Tenant::fromZaduCore(const wire::TenantResponseSchema &wire)
{
    // The sign-out time is read twice from the wire settings: a sent 300 gives 300 both in
    // autoLogout and in settings.autoLogout.
    return {
        .tenantUid = wire.tenantUid,
        .name = wire.name,
        .pricelistUid = wire.pricelistUid,
        .countryCode = wire.countryCode,
        .languageCode = wire.languageCode,
        .extensions = fromZaduCoreList<TenantExtension>(wire.extensions),
        .autoLogout = wire.settings.autoLogout,
        .assets = TenantAsset::fromZaduCore(wire.assets),
        .settings = TenantSettings::fromZaduCore(wire.settings),
        .appSettings = TenantAppSettings::fromZaduCore(wire.appSettings),
    };
}
