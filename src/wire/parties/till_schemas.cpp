#include "wire/parties/till_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(
    TillSettingSchema, field<Fallback>(u"key", &Self::key), field<Required>(u"value", &Self::value))

WIRE_DEFINE_RECORD(TillAppSettingsSchema,
    field<Required>(u"saleStopAtDelivery", &Self::saleStopAtDelivery),
    field<Required>(u"autoLogout", &Self::autoLogout),
    field<Fallback>(u"touchMode", &Self::touchMode))

WIRE_DEFINE_RECORD(TillDeviceResponseSchema, field<Required>(u"deviceUid", &Self::deviceUid),
    field<Required>(u"identifier", &Self::identifier), field<Required>(u"name", &Self::name))

WIRE_DEFINE_RECORD(TillResponseSchema, field<Optional>(u"barcodePrinter", &Self::barcodePrinter),
    field<Required>(u"cashDrawer", &Self::cashDrawer),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Optional>(u"deviceIdentifier", &Self::deviceIdentifier),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastOrderUid", &Self::lastOrderUid),
    field<Required>(u"lastOrderNumber", &Self::lastOrderNumber),
    field<Required>(u"name", &Self::name),
    field<Fallback>(u"paymentTerminal", &Self::paymentTerminal),
    field<Optional>(u"receiptPrinter", &Self::receiptPrinter),
    field<Optional>(u"regularPrinter", &Self::regularPrinter),
    field<List>(u"settings", &Self::settings), field<Required>(u"tillUid", &Self::tillUid),
    field<Required>(u"tillNumber", &Self::tillNumber),
    field<Optional>(u"appSettings", &Self::appSettings), field<Optional>(u"device", &Self::device))

WIRE_DEFINE_PAGED_LIST(TillListResponse)

} // namespace wire
