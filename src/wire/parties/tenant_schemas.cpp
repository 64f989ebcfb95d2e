#include "wire/parties/tenant_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(TenantSettingsResponseSchema,
    field<Default>(u"allowExternalCashDrawer", &Self::allowExternalCashDrawer, false),
    field<Required>(u"autoLogout", &Self::autoLogout),
    field<Required>(u"autoPrintReceipt", &Self::autoPrintReceipt),
    field<Required>(u"numericSkuCounter", &Self::numericSkuCounter),
    field<Default>(u"printCardPaymentDetails", &Self::printCardPaymentDetails, false),
    field<Required>(u"sendInvoicesExternally", &Self::sendInvoicesExternally),
    field<Required>(u"duplicateCheckCustomerPhoneNumber", &Self::duplicateCheckCustomerPhoneNumber),
    field<Required>(u"duplicateCheckCustomerVatNumber", &Self::duplicateCheckCustomerVatNumber),
    field<Required>(u"useOriginalSellerOnCreditLine", &Self::useOriginalSellerOnCreditLine),
    field<Optional>(u"defaultCustomerGroupUid", &Self::defaultCustomerGroupUid),
    field<Required>(u"printReceiptNumber", &Self::printReceiptNumber),
    field<Optional>(u"defaultParkedOrderLifespanDays", &Self::defaultParkedOrderLifespanDays),
    field<Optional>(u"autoSendWelcomeSms", &Self::autoSendWelcomeSms),
    field<Optional>(u"autoSendWelcomeMail", &Self::autoSendWelcomeMail),
    field<Optional>(u"requirePinCodeForSale", &Self::requirePinCodeForSale),
    field<Optional>(u"requirePinCodeForCredit", &Self::requirePinCodeForCredit),
    field<List>(u"requiredCustomerFields", &Self::requiredCustomerFields),
    field<Required>(u"enforceStrongPin", &Self::enforceStrongPin),
    field<Required>(u"customerContactsRequiresEmail", &Self::customerContactsRequiresEmail),
    field<Required>(
        u"customerContactsEmailDuplicateCheck", &Self::customerContactsEmailDuplicateCheck))

WIRE_DEFINE_RECORD(TenantAppSettingsResponseSchema,
    field<Required>(u"showOutOfStockWarning", &Self::showOutOfStockWarning),
    field<Required>(u"defaultParkedOrderLifespanDays", &Self::defaultParkedOrderLifespanDays),
    field<Required>(u"requirePinCodeForSale", &Self::requirePinCodeForSale),
    field<Required>(u"requirePinCodeForCredit", &Self::requirePinCodeForCredit),
    field<Required>(u"autoSendWelcomeSms", &Self::autoSendWelcomeSms),
    field<Required>(u"autoSendWelcomeMail", &Self::autoSendWelcomeMail),
    field<Required>(u"defaultCustomerGroupUid", &Self::defaultCustomerGroupUid))

WIRE_DEFINE_RECORD(TenantCurrencySchema, field<Required>(u"code", &Self::code),
    field<Required>(u"name", &Self::name), field<Required>(u"symbol", &Self::symbol),
    field<Required>(u"symbolPosition", &Self::symbolPosition),
    field<Required>(u"decimalSeparator", &Self::decimalSeparator),
    field<Required>(u"thousandSeparator", &Self::thousandSeparator),
    field<Required>(u"cashRounding", &Self::cashRounding))

WIRE_DEFINE_RECORD(TenantAssetSchema, field<Required>(u"logo", &Self::logo),
    field<Required>(u"splash", &Self::splash))

WIRE_DEFINE_RECORD(TenantResponseSchema, field<Required>(u"countryCode", &Self::countryCode),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"name", &Self::name), field<Required>(u"pricelistUid", &Self::pricelistUid),
    field<Required>(u"tenantUid", &Self::tenantUid),
    field<Required>(u"vatNumber", &Self::vatNumber), field<Required>(u"settings", &Self::settings),
    field<Required>(u"appSettings", &Self::appSettings),
    field<List>(u"extensions", &Self::extensions), field<Required>(u"assets", &Self::assets),
    field<Required>(u"timezone", &Self::timezone),
    field<Required>(u"languageCode", &Self::languageCode),
    field<Required>(u"currency", &Self::currency))

} // namespace wire
