/*
 * Ties the till record and its nested settings and device records to their wire fields. The
 * printers, the device and its identifier, and the app settings are Optional, to match the
 * std::optional members; the enum members go by Fallback.
 */
#include "wire/parties/till_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// The key goes by Fallback, the value is Required as text.
WIRE_DEFINE_RECORD(TillSettingSchema, (Fallback, key), (Required, value))

WIRE_DEFINE_RECORD(TillAppSettingsSchema, (Required, saleStopAtDelivery), (Required, autoLogout),
    (Fallback, touchMode))

WIRE_DEFINE_RECORD(
    TillDeviceResponseSchema, (Required, deviceUid), (Required, identifier), (Required, name))

WIRE_DEFINE_RECORD(TillResponseSchema, (Optional, barcodePrinter), (Required, cashDrawer),
    (Required, createdAt), (Optional, deviceIdentifier), (Required, lastModifiedAt),
    (Required, lastOrderUid), (Required, lastOrderNumber), (Required, name),
    (Fallback, paymentTerminal), (Optional, receiptPrinter), (Optional, regularPrinter),
    (List, settings), (Required, tillUid), (Required, tillNumber), (Optional, appSettings),
    (Optional, device))

WIRE_DEFINE_PAGED_LIST(TillListResponse)

} // namespace wire
