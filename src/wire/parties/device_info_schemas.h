#pragma once
// What the linked device works with: its name and identifiers, store, tenant
// and till, payment methods and reasons, cash denominations, printers and
// settings.

#include "wire/core/record.h"
#include "wire/core/secret_text.h"
#include "wire/parties/extension_schemas.h"
#include "wire/parties/store_schemas.h"
#include "wire/parties/tenant_schemas.h"
#include "wire/parties/till_schemas.h"
#include "wire/sales/consent_reason_schemas.h"
#include "wire/sales/payment_schemas.h"

namespace wire {

enum class CurrencyDenominationMaterialENUM { swaggerGeneratedUnknown, coin, note };
WIRE_ENUM(CurrencyDenominationMaterialENUM, currencyDenominationMaterialENUM,
    WIRE_MEMBER(coin, "COIN"), WIRE_MEMBER(note, "NOTE"))

enum class PrinterTypeENUM { swaggerGeneratedUnknown, label, receipt, general };
WIRE_ENUM(PrinterTypeENUM, printerTypeENUM, WIRE_MEMBER(label, "LABEL"),
    WIRE_MEMBER(receipt, "RECEIPT"), WIRE_MEMBER(general, "GENERAL"))

enum class AvailablePrintActionENUM {
    swaggerGeneratedUnknown,
    receipt,
    exchangenote,
    giftcardBarcode,
    pickupLabel,
    product,
    customerMembershipCard
};
WIRE_ENUM(AvailablePrintActionENUM, availablePrintActionENUM, WIRE_MEMBER(receipt, "RECEIPT"),
    WIRE_MEMBER(exchangenote, "EXCHANGENOTE"), WIRE_MEMBER(giftcardBarcode, "GIFTCARD_BARCODE"),
    WIRE_MEMBER(pickupLabel, "PICKUP_LABEL"), WIRE_MEMBER(product, "PRODUCT"),
    WIRE_MEMBER(customerMembershipCard, "CUSTOMER_MEMBERSHIP_CARD"))

// A note or coin; the face value is in hundredths.
struct DeviceCurrencyDenominationSchema {
    QString currencyCode;
    qint64 denomination = 0;
    CurrencyDenominationMaterialENUM material
        = CurrencyDenominationMaterialENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(DeviceCurrencyDenominationSchema)
};

struct BasicPrinterResponseSchema {
    // The id that print requests name.
    QString printerUid;
    QString name;
    PrinterTypeENUM type = PrinterTypeENUM::swaggerGeneratedUnknown;
    QList<AvailablePrintActionENUM> availablePrintActions;

    WIRE_RECORD(BasicPrinterResponseSchema)
};

// Holds the store's settings and the device settings, which may carry
// credentials: the text form masks them.
struct DeviceInfoResponseSchema {
    QList<DevicePaymentMethodResponseSchema> availablePaymentMethods;
    DevicePaymentMethodResponseSchema zeroAmountPaymentMethod;
    AvailableReasonsSchema availableReasons;
    QString deviceIdentifier;
    QString deviceUid;
    StoreResponseSchema storeInfo;
    TenantResponseSchema tenantInfo;
    TillResponseSchema tillInfo;
    QList<DeviceCurrencyDenominationSchema> currencyDenominations;
    QString name;
    QList<GeneralParameterResponseSchema> settings;
    QList<BasicPrinterResponseSchema> printers;

    WIRE_RECORD(DeviceInfoResponseSchema)
};
WIRE_MASKED_DEBUG(DeviceInfoResponseSchema)

} // namespace wire
