/*
 * Gives the field tables for notifications and files, and turns a file's Base64 text into bytes.
 * fileBytes() checks that the text fits Latin-1, drops line breaks and blanks, checks the length
 * and then decodes strictly. It returns the complete bytes or throws a DecodeError on "content",
 * never a partial result.
 */
#include "wire/parties/notification_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// Decoding this record keeps content as text; bad Base64 only shows when fileBytes() is called, so
// callers must expect the error there.
WIRE_DEFINE_RECORD(Base64EncodedFileContentSchema, (Required, content), (Required, contentType),
    (Required, filename))

QByteArray fileBytes(const Base64EncodedFileContentSchema &file)
{
    QByteArray text = file.content.toLatin1();
    // toLatin1() may drop or replace characters outside Latin-1. If one were dropped from the end
    // of "QUJD", the rest would decode as "ABC" and the damage would go unseen; converting back
    // and comparing catches it.
    if (QString::fromLatin1(text) != file.content)
        throw DecodeError(DecodeError::Kind::Format, QStringLiteral("content"),
            QStringLiteral("not Base64 text"));
    // Line-wrapped Base64 is still Base64.
    text.removeIf([](char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; });
    // Qt accepts a missing padding; Base64 text always comes in groups of four.
    const auto decoded = text.size() % 4 == 0
        ? QByteArray::fromBase64Encoding(
            text, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors)
        : QByteArray::FromBase64Result { {}, QByteArray::Base64DecodingStatus::IllegalInputLength };
    // Both failures end here: a character the strict decoder refuses and a length that is not a
    // multiple of four. "QUI=" gives the bytes "AB", while "QUI" has three characters and is
    // refused.
    if (!decoded)
        throw DecodeError(DecodeError::Kind::Format, QStringLiteral("content"),
            QStringLiteral("not Base64 text"));
    // Empty content, or content of blanks only, passes the checks, since 0 is a multiple of four,
    // and gives an empty array without an error.
    return decoded.decoded;
}

// type and state fall back separately, so an unknown state does not cost the known type.
WIRE_DEFINE_RECORD(ServiceEventNotificationResponseSchema, (Required, notificationUid),
    (Fallback, type), (Fallback, state), (Required, recipient))

WIRE_DEFINE_RECORD(NotificationResponseSchema, (Fallback, messageType), (Required, recipient),
    (Required, message), (Required, subject), (Fallback, state), (Required, errorText),
    (Required, notificationUid), (Required, customerUid), (Required, orderUid),
    (Required, serviceOrderUid), (Required, serviceEventUid), (Required, tenantUserUid),
    (Required, supplierUid), (Required, receivementUid), (Required, purchaseOrderUid),
    (Required, createdBy), (Required, createdAt), (Required, lastModifiedBy),
    (Required, lastModifiedAt))

WIRE_DEFINE_PAGED_LIST(NotificationListResponse)

WIRE_DEFINE_REQUEST(NotificationSearchSchema, (Nullable, messageType), (Null, recipient),
    (Null, message), (Null, state), (Null, errorText), (Optional, organizationUid),
    (Optional, storeUid), (Optional, customerUid), (Optional, orderUid), (Null, serviceOrderUid),
    (Null, tenantUserUid), (Null, supplierUid), (Null, receivementUid),
    (Optional, purchaseOrderUid), (Optional, fromDateTime), (Optional, toDateTime),
    (Optional, query))

WIRE_DEFINE_REQUEST(GeneralNotificationRequestSchema, (Fallback, messageType),
    (Required, recipient), (Optional, subject), (Optional, message), (Optional, templateType),
    (Null, templateData), (Null, notificationUid), (Optional, customerUid), (Optional, orderUid),
    (Optional, purchaseOrderUid), (Optional, receivementUid))

WIRE_DEFINE_REQUEST(EmailNotificationRequestSchema, (List, recepients), (Optional, subject),
    (Required, body), (Optional, includePDF), (List, attachments))

} // namespace wire
