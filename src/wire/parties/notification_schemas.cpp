#include "wire/parties/notification_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(Base64EncodedFileContentSchema, field<Required>(u"content", &Self::content),
    field<Required>(u"contentType", &Self::contentType),
    field<Required>(u"filename", &Self::filename))

QByteArray fileBytes(const Base64EncodedFileContentSchema &file)
{
    QByteArray text = file.content.toLatin1();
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
    if (!decoded)
        throw DecodeError(DecodeError::Kind::Format, QStringLiteral("content"),
            QStringLiteral("not Base64 text"));
    return decoded.decoded;
}

WIRE_DEFINE_RECORD(ServiceEventNotificationResponseSchema,
    field<Required>(u"notificationUid", &Self::notificationUid),
    field<Fallback>(u"type", &Self::type), field<Fallback>(u"state", &Self::state),
    field<Required>(u"recipient", &Self::recipient))

WIRE_DEFINE_RECORD(NotificationResponseSchema, field<Fallback>(u"messageType", &Self::messageType),
    field<Required>(u"recipient", &Self::recipient), field<Required>(u"message", &Self::message),
    field<Required>(u"subject", &Self::subject), field<Fallback>(u"state", &Self::state),
    field<Required>(u"errorText", &Self::errorText),
    field<Required>(u"notificationUid", &Self::notificationUid),
    field<Required>(u"customerUid", &Self::customerUid),
    field<Required>(u"orderUid", &Self::orderUid),
    field<Required>(u"serviceOrderUid", &Self::serviceOrderUid),
    field<Required>(u"serviceEventUid", &Self::serviceEventUid),
    field<Required>(u"tenantUserUid", &Self::tenantUserUid),
    field<Required>(u"supplierUid", &Self::supplierUid),
    field<Required>(u"receivementUid", &Self::receivementUid),
    field<Required>(u"purchaseOrderUid", &Self::purchaseOrderUid),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt))

WIRE_DEFINE_PAGED_LIST(NotificationListResponse)

WIRE_DEFINE_REQUEST(NotificationSearchSchema, field<Nullable>(u"messageType", &Self::messageType),
    field<Null>(u"recipient", &Self::recipient), field<Null>(u"message", &Self::message),
    field<Null>(u"state", &Self::state), field<Null>(u"errorText", &Self::errorText),
    field<Optional>(u"organizationUid", &Self::organizationUid),
    field<Optional>(u"storeUid", &Self::storeUid),
    field<Optional>(u"customerUid", &Self::customerUid),
    field<Optional>(u"orderUid", &Self::orderUid),
    field<Null>(u"serviceOrderUid", &Self::serviceOrderUid),
    field<Null>(u"tenantUserUid", &Self::tenantUserUid),
    field<Null>(u"supplierUid", &Self::supplierUid),
    field<Null>(u"receivementUid", &Self::receivementUid),
    field<Optional>(u"purchaseOrderUid", &Self::purchaseOrderUid),
    field<Optional>(u"fromDateTime", &Self::fromDateTime),
    field<Optional>(u"toDateTime", &Self::toDateTime), field<Optional>(u"query", &Self::query))

WIRE_DEFINE_REQUEST(GeneralNotificationRequestSchema,
    field<Fallback>(u"messageType", &Self::messageType),
    field<Required>(u"recipient", &Self::recipient), field<Optional>(u"subject", &Self::subject),
    field<Optional>(u"message", &Self::message),
    field<Optional>(u"templateType", &Self::templateType),
    field<Null>(u"templateData", &Self::templateData),
    field<Null>(u"notificationUid", &Self::notificationUid),
    field<Optional>(u"customerUid", &Self::customerUid),
    field<Optional>(u"orderUid", &Self::orderUid),
    field<Optional>(u"purchaseOrderUid", &Self::purchaseOrderUid),
    field<Optional>(u"receivementUid", &Self::receivementUid))

WIRE_DEFINE_REQUEST(EmailNotificationRequestSchema, field<List>(u"recepients", &Self::recepients),
    field<Optional>(u"subject", &Self::subject), field<Required>(u"body", &Self::body),
    field<Null>(u"includePDF", &Self::includePDF), field<List>(u"attachments", &Self::attachments))

} // namespace wire
