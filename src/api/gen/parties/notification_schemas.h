/*
 * Declares two flat records and the two enums one of them uses, each enum paired with a table of
 * its wire words.
 */
#pragma once
// Notifications sent by the backend and files handed over as Base64 text.

#include "api/gen/core/paging.h"

namespace wire {

// The unknown member has no word in the table below. A new member needs an entry in both places.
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
    // Still Base64 text; decode it before using it as the file's bytes.
    QString content;
    QString contentType;
    QString filename;

    WIRE_RECORD(Base64EncodedFileContentSchema)
};

struct ServiceEventNotificationResponseSchema {
    QString notificationUid;
    MessageTypeENUM type = MessageTypeENUM::swaggerGeneratedUnknown;
    NotificationStateENUM state = NotificationStateENUM::swaggerGeneratedUnknown;
    QString recipient;

    WIRE_RECORD(ServiceEventNotificationResponseSchema)
};

} // namespace wire
