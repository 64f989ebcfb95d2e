#pragma once
// The SMS and e-mail messages the backend sent (or tried to send) to
// customers, as the notification log lists them, and the log's filter. The
// request records and files are declared with the notification requests.

#include "data/models/model_support.h"
#include "data/models/notification_requests/notification_request_model.h"
#include "data/models/sales/shared_client_enums.h"
#include "wire/parties/notification_schemas.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Without value equality: equal only to itself.
struct Notification {
    MessageTypeENUM messageType = MessageTypeENUM::unknown;
    QString recipient; // phone number or e-mail address
    QString message;
    QString subject;
    NotificationStateENUM state = NotificationStateENUM::unknown;
    QString errorText; // why sending failed
    QString notificationUid;
    QDateTime createdAt;

    static Notification fromZaduCore(const wire::NotificationResponseSchema &wire);

    MODEL_IDENTITY_EQUALITY(Notification)
};

MODEL_LIST_RESPONSE(NotificationListResponse, Notification, wire::NotificationListResponse)

// The notification log's filter (named like its wire twin); a plain request.
struct NotificationSearchSchema {
    std::optional<MessageTypeENUM> messageType; // unknown is not sent
    std::optional<QString> organizationUid;
    std::optional<QString> storeUid;
    std::optional<QString> customerUid;
    std::optional<QString> orderUid;
    std::optional<QString> purchaseOrderUid;
    std::optional<QDateTime> fromDateTime;
    std::optional<QDateTime> toDateTime;
    std::optional<QString> query;

    wire::NotificationSearchSchema toZaduCore() const;
};
