#pragma once
// Notifications sent by the backend and files handed over as Base64 text.

#include "wire/core/paging.h"

#include <QByteArray>

namespace wire {

enum class MessageTypeENUM { swaggerGeneratedUnknown, email, sms };
WIRE_ENUM(MessageTypeENUM, messageTypeENUM, WIRE_MEMBER(email, "EMAIL"), WIRE_MEMBER(sms, "SMS"))

enum class NotificationStateENUM {
    swaggerGeneratedUnknown,
    notStarted,
    inProgress,
    complete,
    failed
};
WIRE_ENUM(NotificationStateENUM, notificationStateENUM, WIRE_MEMBER(notStarted, "NOT_STARTED"),
    WIRE_MEMBER(inProgress, "IN_PROGRESS"), WIRE_MEMBER(complete, "COMPLETE"),
    WIRE_MEMBER(failed, "FAILED"))

struct Base64EncodedFileContentSchema {
    // The file's bytes in Base64; read them with fileBytes().
    QString content;
    QString contentType;
    QString filename;

    WIRE_RECORD(Base64EncodedFileContentSchema)
};

// The file's bytes. Strict: anything but the Base64 alphabet with its
// padding (line breaks and blanks aside) is refused with a format error on
// "content", so a damaged answer never becomes a damaged file.
QByteArray fileBytes(const Base64EncodedFileContentSchema &file);

struct ServiceEventNotificationResponseSchema {
    QString notificationUid;
    MessageTypeENUM type = MessageTypeENUM::swaggerGeneratedUnknown;
    NotificationStateENUM state = NotificationStateENUM::swaggerGeneratedUnknown;
    QString recipient;

    WIRE_RECORD(ServiceEventNotificationResponseSchema)
};

// One logged SMS or e-mail, with its links.
struct NotificationResponseSchema {
    MessageTypeENUM messageType = MessageTypeENUM::swaggerGeneratedUnknown;
    QString recipient;
    QString message;
    QString subject;
    NotificationStateENUM state = NotificationStateENUM::swaggerGeneratedUnknown;
    QString errorText;
    QString notificationUid;
    QString customerUid;
    QString orderUid;
    QString serviceOrderUid;
    QString serviceEventUid;
    QString tenantUserUid;
    QString supplierUid;
    QString receivementUid;
    QString purchaseOrderUid;
    QString createdBy;
    DateTime createdAt;
    QString lastModifiedBy;
    DateTime lastModifiedAt;

    WIRE_RECORD(NotificationResponseSchema)
};

WIRE_PAGED_LIST(NotificationListResponse, NotificationResponseSchema)

// The filter of the notification log; the keys the client never fills are
// never sent.
struct NotificationSearchSchema {
    std::optional<MessageTypeENUM> messageType;
    std::optional<QString> recipient;
    std::optional<QString> message;
    std::optional<NotificationStateENUM> state;
    std::optional<QString> errorText;
    std::optional<QString> organizationUid;
    std::optional<QString> storeUid;
    std::optional<QString> customerUid;
    std::optional<QString> orderUid;
    std::optional<QString> serviceOrderUid;
    std::optional<QString> tenantUserUid;
    std::optional<QString> supplierUid;
    std::optional<QString> receivementUid;
    std::optional<QString> purchaseOrderUid;
    std::optional<DateTime> fromDateTime;
    std::optional<DateTime> toDateTime;
    std::optional<QString> query;

    WIRE_REQUEST(NotificationSearchSchema)
};

// One SMS or e-mail to one recipient, free text or a backend template.
struct GeneralNotificationRequestSchema {
    MessageTypeENUM messageType = MessageTypeENUM::swaggerGeneratedUnknown;
    QString recipient;
    std::optional<QString> subject;
    std::optional<QString> message;
    std::optional<QString> templateType;
    Any templateData;
    std::optional<QString> notificationUid;
    std::optional<QString> customerUid;
    std::optional<QString> orderUid;
    std::optional<QString> purchaseOrderUid;
    std::optional<QString> receivementUid;

    WIRE_REQUEST(GeneralNotificationRequestSchema)
};

// "recepients" is the backend's spelling. "includePDF" is given by the
// dialogs that offer the document's own PDF (goods receipt, RMA order) and
// left out otherwise.
struct EmailNotificationRequestSchema {
    QList<QString> recepients;
    std::optional<QString> subject;
    QString body;
    std::optional<bool> includePDF;
    QList<Base64EncodedFileContentSchema> attachments;

    WIRE_REQUEST(EmailNotificationRequestSchema)
};

} // namespace wire
