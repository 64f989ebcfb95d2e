#include "wire/parties/store_schemas.h"

#include "wire/parties/secret_record.h"

namespace wire {

WIRE_DEFINE_MASKED_RECORD(StoreSettingSchema, field<Fallback>(u"key", &Self::key),
    field<Required>(u"value", &Self::value))

WIRE_DEFINE_RECORD(StoreAppSettingResponseSchema,
    field<Required>(u"hidePurchase", &Self::hidePurchase),
    field<Required>(u"hideReceivement", &Self::hideReceivement),
    field<Required>(u"enableUnlinkedPayments", &Self::enableUnlinkedPayments))

WIRE_DEFINE_RECORD(AvailableExtensionSchema,
    field<Fallback>(u"extensionCode", &Self::extensionCode), field<Required>(u"name", &Self::name))

WIRE_DEFINE_RECORD(OpeningHoursResponseSchema, field<Required>(u"monday", &Self::monday),
    field<Required>(u"tuesday", &Self::tuesday), field<Required>(u"wednesday", &Self::wednesday),
    field<Required>(u"thursday", &Self::thursday), field<Required>(u"friday", &Self::friday),
    field<Required>(u"saturday", &Self::saturday), field<Required>(u"sunday", &Self::sunday),
    field<Required>(u"note", &Self::note))

WIRE_DEFINE_MASKED_RECORD(StoreResponseSchema, field<Required>(u"address", &Self::address),
    field<Required>(u"city", &Self::city), field<Required>(u"countryCode", &Self::countryCode),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"defaultWarehouseUid", &Self::defaultWarehouseUid),
    field<Required>(u"defaultReturnWarehouseUid", &Self::defaultReturnWarehouseUid),
    field<Required>(u"defaultDeliveryWarehouseUid", &Self::defaultDeliveryWarehouseUid),
    field<Required>(u"email", &Self::email), field<Required>(u"externalId", &Self::externalId),
    field<Required>(u"isActive", &Self::isActive),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"latitude", &Self::latitude), field<Required>(u"longitude", &Self::longitude),
    field<Required>(u"name", &Self::name), field<Required>(u"postalCode", &Self::postalCode),
    field<Required>(u"phone", &Self::phone),
    field<Required>(u"purchaseNumberSeriesUid", &Self::purchaseNumberSeriesUid),
    field<Required>(u"internalPurchaseNumberSeriesUid", &Self::internalPurchaseNumberSeriesUid),
    field<Required>(u"rmaOrderNumberSeriesUid", &Self::rmaOrderNumberSeriesUid),
    field<Required>(u"customerLedgerNumberSeriesUid", &Self::customerLedgerNumberSeriesUid),
    field<Required>(u"quicksaleCategoryUid", &Self::quicksaleCategoryUid),
    field<Required>(u"receiptMessage", &Self::receiptMessage),
    field<Required>(u"emailReceiptMessage", &Self::emailReceiptMessage),
    field<Required>(u"exchangenoteMessage", &Self::exchangenoteMessage),
    field<Required>(u"exchangenoteValidDays", &Self::exchangenoteValidDays),
    field<Required>(u"salesPriceUid", &Self::salesPriceUid),
    field<Required>(u"purchasePriceListUid", &Self::purchasePriceListUid),
    field<List>(u"settings", &Self::settings), field<Required>(u"appSettings", &Self::appSettings),
    field<Required>(u"storeUid", &Self::storeUid), field<Required>(u"vatNumber", &Self::vatNumber),
    field<Required>(u"voucherNumberSeriesUid", &Self::voucherNumberSeriesUid),
    field<Required>(u"serviceNumberSeriesUid", &Self::serviceNumberSeriesUid),
    field<Required>(u"hasWorkShop", &Self::hasWorkShop),
    field<Required>(u"organizationUid", &Self::organizationUid),
    field<List>(u"availableExtensions", &Self::availableExtensions),
    field<Required>(u"openingHours", &Self::openingHours),
    field<Required>(u"bankInfo", &Self::bankInfo),
    field<Required>(u"websiteUrl", &Self::websiteUrl),
    field<Required>(u"invoiceFooterText", &Self::invoiceFooterText),
    field<Required>(u"labelComparisonPricelistUid", &Self::labelComparisonPricelistUid),
    field<List>(u"addresses", &Self::addresses),
    field<Required>(u"enableStoreCashReconciliation", &Self::enableStoreCashReconciliation),
    field<Required>(u"cashReconciliationCutOffTime", &Self::cashReconciliationCutOffTime),
    field<Required>(u"logoAssetUid", &Self::logoAssetUid))

WIRE_DEFINE_MASKED_PAGED_LIST(StoreListResponse)

} // namespace wire
