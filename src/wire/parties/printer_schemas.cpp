#include "wire/parties/printer_schemas.h"

#include "wire/parties/secret_record.h"

namespace wire {

WIRE_DEFINE_MASKED_RECORD(PrinterResponseSchema, field<Required>(u"printerUid", &Self::printerUid),
    field<List>(u"deviceUids", &Self::deviceUids), field<Required>(u"storeUid", &Self::storeUid),
    field<Required>(u"name", &Self::name), field<Required>(u"description", &Self::description),
    field<Fallback>(u"type", &Self::type), field<Required>(u"path", &Self::path),
    field<List>(u"settings", &Self::settings),
    field<List>(u"availablePrintActions", &Self::availablePrintActions),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt))

WIRE_DEFINE_RECORD(LabelResponseSchema, field<Fallback>(u"key", &Self::key),
    field<Required>(u"name", &Self::name), field<Fallback>(u"size", &Self::size))

WIRE_DEFINE_ITEMS_LIST(LabelListResponse)

WIRE_DEFINE_RECORD(DorizezUzodedazavErovidirIzorad, field<Nullable>(u"error", &Self::error),
    field<Required>(u"dadorurUridezazorUid", &Self::dadorurUridezazorUid),
    field<Required>(u"vexaboxUid", &Self::vexaboxUid),
    field<Required>(u"identifier", &Self::identifier), field<Required>(u"name", &Self::name),
    field<Fallback>(u"status", &Self::status), field<Fallback>(u"type", &Self::type),
    field<Fallback>(u"defaultLabelTemplate", &Self::defaultLabelTemplate),
    field<Fallback>(u"loadedLabelSize", &Self::loadedLabelSize))

WIRE_DEFINE_PAGED_LIST(ZodizudEvivezudozEzudEzedozav)

} // namespace wire
