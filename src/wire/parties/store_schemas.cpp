/*
 * Ties the store records to their wire fields and gives each field a presence rule. Lists go by
 * List, the two enum members, key and extensionCode, by Fallback, and the others are Required. The
 * masked macros cover the setting and also the store and the store page, since a setting travels
 * inside both and its value would otherwise show in their text forms.
 */
#include "wire/parties/store_schemas.h"

#include "wire/parties/secret_record.h"

namespace wire {

// Every type that comes to hold a setting needs the masked macro here and WIRE_MASKED_DEBUG in the
// header, as the store and its page have. The rule is the same for both setting keys, although one
// of them names a credential.
WIRE_DEFINE_MASKED_RECORD(StoreSettingSchema, (Fallback, key), (Required, value))

WIRE_DEFINE_RECORD(StoreAppSettingResponseSchema, (Required, hidePurchase),
    (Required, hideReceivement), (Required, enableUnlinkedPayments))

WIRE_DEFINE_RECORD(AvailableExtensionSchema, (Fallback, extensionCode), (Required, name))

WIRE_DEFINE_RECORD(OpeningHoursResponseSchema, (Required, monday), (Required, tuesday),
    (Required, wednesday), (Required, thursday), (Required, friday), (Required, saturday),
    (Required, sunday), (Required, note))

WIRE_DEFINE_MASKED_RECORD(StoreResponseSchema, (Required, address), (Required, city),
    (Required, countryCode), (Required, createdAt), (Required, defaultWarehouseUid),
    (Required, defaultReturnWarehouseUid), (Required, defaultDeliveryWarehouseUid),
    (Required, email), (Required, externalId), (Required, isActive), (Required, lastModifiedAt),
    (Required, latitude), (Required, longitude), (Required, name), (Required, postalCode),
    (Required, phone), (Required, purchaseNumberSeriesUid),
    (Required, internalPurchaseNumberSeriesUid), (Required, rmaOrderNumberSeriesUid),
    (Required, customerLedgerNumberSeriesUid), (Required, quicksaleCategoryUid),
    (Required, receiptMessage), (Required, emailReceiptMessage), (Required, exchangenoteMessage),
    (Required, exchangenoteValidDays), (Required, salesPriceUid), (Required, purchasePriceListUid),
    (List, settings), (Required, appSettings), (Required, storeUid), (Required, vatNumber),
    (Required, voucherNumberSeriesUid), (Required, serviceNumberSeriesUid), (Required, hasWorkShop),
    (Required, organizationUid), (List, availableExtensions), (Required, openingHours),
    (Required, bankInfo), (Required, websiteUrl), (Required, invoiceFooterText),
    (Required, labelComparisonPricelistUid), (List, addresses),
    (Required, enableStoreCashReconciliation), (Required, cashReconciliationCutOffTime),
    (Required, logoAssetUid))

WIRE_DEFINE_MASKED_PAGED_LIST(StoreListResponse)

} // namespace wire
