/*
 * Ties the tenant record and its nested settings, currency and image records to their wire fields.
 * The presence rule matters most where a key stands twice: defaultParkedOrderLifespanDays, for
 * one, is Optional in the tenant-wide settings and Required in the app settings, so a rule must
 * not be copied from one record to the other.
 */
#include "wire/parties/tenant_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// The two Default fields name false as their default, the same value their members start with in
// the header; change both places together. The Optional fields are std::optional members, so a
// reader has to allow for their being unset.
WIRE_DEFINE_RECORD(TenantSettingsResponseSchema, (Default, allowExternalCashDrawer, false),
    (Required, autoLogout), (Required, autoPrintReceipt), (Required, numericSkuCounter),
    (Default, printCardPaymentDetails, false), (Required, sendInvoicesExternally),
    (Required, duplicateCheckCustomerPhoneNumber), (Required, duplicateCheckCustomerVatNumber),
    (Required, useOriginalSellerOnCreditLine), (Optional, defaultCustomerGroupUid),
    (Required, printReceiptNumber), (Optional, defaultParkedOrderLifespanDays),
    (Optional, autoSendWelcomeSms), (Optional, autoSendWelcomeMail),
    (Optional, requirePinCodeForSale), (Optional, requirePinCodeForCredit),
    (List, requiredCustomerFields), (Required, enforceStrongPin),
    (Required, customerContactsRequiresEmail), (Required, customerContactsEmailDuplicateCheck))

WIRE_DEFINE_RECORD(TenantAppSettingsResponseSchema, (Required, showOutOfStockWarning),
    (Required, defaultParkedOrderLifespanDays), (Required, requirePinCodeForSale),
    (Required, requirePinCodeForCredit), (Required, autoSendWelcomeSms),
    (Required, autoSendWelcomeMail), (Required, defaultCustomerGroupUid))

WIRE_DEFINE_RECORD(TenantCurrencySchema, (Required, code), (Required, name), (Required, symbol),
    (Required, symbolPosition), (Required, decimalSeparator), (Required, thousandSeparator),
    (Required, cashRounding))

WIRE_DEFINE_RECORD(TenantAssetSchema, (Required, logo), (Required, splash))

WIRE_DEFINE_RECORD(TenantResponseSchema, (Required, countryCode), (Required, createdAt),
    (Required, lastModifiedAt), (Required, name), (Required, pricelistUid), (Required, tenantUid),
    (Required, vatNumber), (Required, settings), (Required, appSettings), (List, extensions),
    (Required, assets), (Required, timezone), (Required, languageCode), (Required, currency))

} // namespace wire
