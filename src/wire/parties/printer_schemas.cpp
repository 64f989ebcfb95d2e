/*
 * Lists the wire fields of the printer, label and peripheral records, each with a tag that suits
 * the member's type: List for the QList members, Fallback for enums that start as
 * swaggerGeneratedUnknown, Nullable for the optional error.
 */
#include "wire/parties/printer_schemas.h"

#include "wire/parties/secret_record.h"

namespace wire {

// The masked macro expands to plain WIRE_DEFINE_RECORD, so this definition works like the ones
// below.
WIRE_DEFINE_MASKED_RECORD(PrinterResponseSchema, (Required, printerUid), (List, deviceUids),
    (Required, storeUid), (Required, name), (Required, description), (Fallback, type),
    (Required, path), (List, settings), (List, availablePrintActions), (Required, createdBy),
    (Required, createdAt), (Required, lastModifiedBy), (Required, lastModifiedAt))

WIRE_DEFINE_RECORD(LabelResponseSchema, (Fallback, key), (Required, name), (Fallback, size))

WIRE_DEFINE_ITEMS_LIST(LabelListResponse)

WIRE_DEFINE_RECORD(DorizezUzodedazavErovidirIzorad, (Nullable, error),
    (Required, dadorurUridezazorUid), (Required, vexaboxUid), (Required, identifier),
    (Required, name), (Fallback, status), (Fallback, type), (Fallback, defaultLabelTemplate),
    (Fallback, loadedLabelSize))

WIRE_DEFINE_PAGED_LIST(ZodizudEvivezudozEzudEzedozav)

} // namespace wire
