/*
 * Declares the store record and the small records nested in it by value, so one store answer
 * brings its settings, switches, opening hours, bank details and addresses along. Masking follows
 * that nesting: the setting, the store that lists settings and the page that lists stores are each
 * marked with WIRE_MASKED_DEBUG.
 */
#pragma once
// A store of the tenant: address and contact data, default warehouses,
// number series, receipt texts, price lists, settings and app switches,
// available extensions, opening hours, bank details and addresses.

#include "wire/core/paging.h"
#include "wire/core/secret_text.h"
#include "wire/parties/bank_info_schemas.h"
#include "wire/parties/extension_schemas.h"
#include "wire/parties/store_address_schemas.h"

namespace wire {

// The first value has no wire text below. A new key needs both a value here and a member in the
// table.
enum class StoreSettingKeyENUM { swaggerGeneratedUnknown, vippsMsn, adyenApiKey };
WIRE_ENUM(StoreSettingKeyENUM, storeSettingKeyENUM, WIRE_MEMBER(vippsMsn, "VIPPS_MSN"),
    WIRE_MEMBER(adyenApiKey, "ADYEN_API_KEY"))

// The value of the ADYEN_API_KEY setting is a payment service credential:
// the text form masks it.
struct StoreSettingSchema {
    StoreSettingKeyENUM key = StoreSettingKeyENUM::swaggerGeneratedUnknown;
    // Holds the plain value, credential or not; masking concerns the text form and leaves the
    // member as it is.
    QString value;

    WIRE_RECORD(StoreSettingSchema)
};
WIRE_MASKED_DEBUG(StoreSettingSchema)

struct StoreAppSettingResponseSchema {
    bool hidePurchase = false;
    bool hideReceivement = false;
    bool enableUnlinkedPayments = false;

    WIRE_RECORD(StoreAppSettingResponseSchema)
};

struct AvailableExtensionSchema {
    ExtensionCodeENUM extensionCode = ExtensionCodeENUM::swaggerGeneratedUnknown;
    QString name;

    WIRE_RECORD(AvailableExtensionSchema)
};

struct OpeningHoursResponseSchema {
    // Each day is free text, not a pair of times, so nothing here can tell whether the store is
    // open at a given moment.
    QString monday;
    QString tuesday;
    QString wednesday;
    QString thursday;
    QString friday;
    QString saturday;
    QString sunday;
    QString note;

    WIRE_RECORD(OpeningHoursResponseSchema)
};

struct StoreResponseSchema {
    QString address;
    QString city;
    QString countryCode;
    DateTime createdAt;
    QString defaultWarehouseUid;
    QString defaultReturnWarehouseUid;
    QString defaultDeliveryWarehouseUid;
    QString email;
    QString externalId;
    bool isActive = false;
    DateTime lastModifiedAt;
    // Latitude and longitude both start at 0, which is also a real point on the map, so zero is no
    // proof of a missing position.
    double latitude = 0;
    double longitude = 0;
    QString name;
    QString postalCode;
    QString phone;
    QString purchaseNumberSeriesUid;
    QString internalPurchaseNumberSeriesUid;
    QString rmaOrderNumberSeriesUid;
    QString customerLedgerNumberSeriesUid;
    QString quicksaleCategoryUid;
    QString receiptMessage;
    QString emailReceiptMessage;
    QString exchangenoteMessage;
    qint64 exchangenoteValidDays = 0;
    QString salesPriceUid;
    QString purchasePriceListUid;
    // A list, not a map: a reader looks a setting up by its key and must cope with a key that is
    // absent or there twice.
    QList<StoreSettingSchema> settings;
    StoreAppSettingResponseSchema appSettings;
    QString storeUid;
    QString vatNumber;
    QString voucherNumberSeriesUid;
    QString serviceNumberSeriesUid;
    bool hasWorkShop = false;
    QString organizationUid;
    QList<AvailableExtensionSchema> availableExtensions;
    OpeningHoursResponseSchema openingHours;
    BankInfoResponseSchema bankInfo;
    QString websiteUrl;
    QString invoiceFooterText;
    QString labelComparisonPricelistUid;
    QList<StoreAddressResponseSchema> addresses;
    bool enableStoreCashReconciliation = false;
    // A text, so it has to be parsed before it is compared with a clock time.
    QString cashReconciliationCutOffTime;
    QString logoAssetUid;

    WIRE_RECORD(StoreResponseSchema)
};
// Needed on the store itself because the settings list sits inside it.
WIRE_MASKED_DEBUG(StoreResponseSchema)

WIRE_PAGED_LIST(StoreListResponse, StoreResponseSchema)
WIRE_MASKED_DEBUG(StoreListResponse)

} // namespace wire
