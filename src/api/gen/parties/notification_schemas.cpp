/*
 * Ties the members of both records to their wire names: the two enums as Fallback fields, every
 * text as Required.
 */
#include "api/gen/parties/notification_schemas.h"

#include "api/gen/core/fields.h"

namespace wire {

// The content is mapped as text; no Base64 decoding happens here.
WIRE_DEFINE_RECORD(Base64EncodedFileContentSchema, field<Required>(u"content", &Self::content),
    field<Required>(u"contentType", &Self::contentType),
    field<Required>(u"filename", &Self::filename))

WIRE_DEFINE_RECORD(ServiceEventNotificationResponseSchema,
    field<Required>(u"notificationUid", &Self::notificationUid),
    field<Fallback>(u"type", &Self::type), field<Fallback>(u"state", &Self::state),
    field<Required>(u"recipient", &Self::recipient))

} // namespace wire
