#pragma once
// What the client asks the backend to send: an SMS or e-mail to one
// recipient (typed, or from a backend template), an e-mail with documents
// attached; the files passed as Base64 text; the mobile number an order's
// customer is notified on; and the states of a sent notification.

#include "data/models/sales/sales_record.h"
#include "data/models/sales/shared_client_enums.h"
#include "wire/parties/notification_schemas.h"

#include <QList>
#include <QString>

#include <optional>

struct Order;

enum class NotificationStateENUM { notStarted, inProgress, complete, failed, unknown };
ZADU_ENUM_NAMES(NotificationStateENUM, "notStarted", "inProgress", "complete", "failed", "unknown")
// "Not sent", ..., "Failed"; "unknown" for unknown.
QString label(NotificationStateENUM value);
NotificationStateENUM notificationStateFromZaduCore(wire::NotificationStateENUM value);
MessageTypeENUM messageTypeFromZaduCore(wire::MessageTypeENUM value);

// The backend's message templates the client asks for.
namespace NotificationTemplateTypes {
inline constexpr QStringView emailWelcomeCustomer = u"EMAIL_WELCOME_CUSTOMER";
inline constexpr QStringView smsWelcomeCustomer = u"SMS_WELCOME_CUSTOMER";
inline constexpr QStringView smsDeliveryConfirmation = u"SMS_DELIVERY_CONFIRMATION";
} // namespace NotificationTemplateTypes

// A file passed as Base64 text (PDF reports, order documents, attachments).
struct Base64EncodedFile {
    QString content = {}; // the bytes in standard Base64
    QString contentType = {};
    QString filename = {};

    static Base64EncodedFile fromZaduCore(const wire::Base64EncodedFileContentSchema &wire);
    wire::Base64EncodedFileContentSchema toZaduCore() const;

    auto props() const { return std::tie(content, contentType, filename); }
    bool operator==(const Base64EncodedFile &) const = default;
    MODEL_HASH(Base64EncodedFile)
};

// An e-mail with documents attached (an RMA order to its supplier, a goods
// receipt).
struct EmailNotificationRequest {
    QList<QString> recipients = {}; // the callers send one address
    QString subject = {};
    QString body = {};
    QList<Base64EncodedFile> attachments = {};

    // The wire spells the recipients "recepients".
    wire::EmailNotificationRequestSchema toZaduCore() const;

    auto props() const { return std::tie(recipients, subject, body, attachments); }
    bool operator==(const EmailNotificationRequest &) const = default;
    MODEL_HASH(EmailNotificationRequest)
};

// One SMS or e-mail to one recipient: a typed message, or a backend template.
struct NotificationCreateRequest {
    MessageTypeENUM messageType = MessageTypeENUM::unknown;
    QString recipient = {}; // the e-mail address or mobile number
    std::optional<QString> subject = {};
    std::optional<QString> templateType = {};
    std::optional<QString> message = {};
    // The records the message concerns; an empty uid is not sent.
    std::optional<QString> customerUid = {};
    std::optional<QString> orderUid = {};
    std::optional<QString> purchaseOrderUid = {};
    std::optional<QString> receivementUid = {};

    wire::GeneralNotificationRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(messageType, recipient, subject, templateType, message, customerUid,
            orderUid, purchaseOrderUid, receivementUid);
    }
    bool operator==(const NotificationCreateRequest &) const = default;
    MODEL_HASH(NotificationCreateRequest)
};

// The mobile number to notify about an order, and its customer.
struct NotificationInfo {
    QString mobile = {};
    std::optional<QString> customerUid = {};

    // None for an order without a notification mobile number.
    static std::optional<NotificationInfo> fromOrder(const Order &order);

    auto props() const { return std::tie(mobile, customerUid); }
    bool operator==(const NotificationInfo &) const = default;
    MODEL_HASH(NotificationInfo)
};
