/*
 * Gives the field tables for the linked device, its printers and its cash denominations, with
 * masking only for the device record, which nests the settings.
 */
#include "wire/parties/device_info_schemas.h"

#include "wire/parties/secret_record.h"

namespace wire {

// The denomination is in hundredths: a note of 50 arrives as 5000.
WIRE_DEFINE_RECORD(DeviceCurrencyDenominationSchema, (Required, currencyCode),
    (Required, denomination), (Fallback, material))

WIRE_DEFINE_RECORD(BasicPrinterResponseSchema, (Required, printerUid), (Required, name),
    (Fallback, type), (List, availablePrintActions))

WIRE_DEFINE_MASKED_RECORD(DeviceInfoResponseSchema, (List, availablePaymentMethods),
    (Required, zeroAmountPaymentMethod), (Required, availableReasons), (Required, deviceIdentifier),
    (Required, deviceUid), (Required, storeInfo), (Required, tenantInfo), (Required, tillInfo),
    (List, currencyDenominations), (Required, name), (List, settings), (List, printers))

} // namespace wire
