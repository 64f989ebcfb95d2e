#include "wire/parties/device_info_schemas.h"

#include "wire/parties/secret_record.h"

namespace wire {

WIRE_DEFINE_RECORD(DeviceCurrencyDenominationSchema,
    field<Required>(u"currencyCode", &Self::currencyCode),
    field<Required>(u"denomination", &Self::denomination),
    field<Fallback>(u"material", &Self::material))

WIRE_DEFINE_RECORD(BasicPrinterResponseSchema, field<Required>(u"printerUid", &Self::printerUid),
    field<Required>(u"name", &Self::name), field<Fallback>(u"type", &Self::type),
    field<List>(u"availablePrintActions", &Self::availablePrintActions))

WIRE_DEFINE_MASKED_RECORD(DeviceInfoResponseSchema,
    field<List>(u"availablePaymentMethods", &Self::availablePaymentMethods),
    field<Required>(u"zeroAmountPaymentMethod", &Self::zeroAmountPaymentMethod),
    field<Required>(u"availableReasons", &Self::availableReasons),
    field<Required>(u"deviceIdentifier", &Self::deviceIdentifier),
    field<Required>(u"deviceUid", &Self::deviceUid),
    field<Required>(u"storeInfo", &Self::storeInfo),
    field<Required>(u"tenantInfo", &Self::tenantInfo),
    field<Required>(u"tillInfo", &Self::tillInfo),
    field<List>(u"currencyDenominations", &Self::currencyDenominations),
    field<Required>(u"name", &Self::name), field<List>(u"settings", &Self::settings),
    field<List>(u"printers", &Self::printers))

} // namespace wire
