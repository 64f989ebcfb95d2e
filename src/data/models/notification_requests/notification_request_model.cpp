#include "data/models/notification_requests/notification_request_model.h"

#include "data/models/orders/order_model.h"
#include "l10n/localizations.h"

QString label(NotificationStateENUM value)
{
    switch (value) {
    case NotificationStateENUM::notStarted:
        return t().notificationStateNotStarted();
    case NotificationStateENUM::inProgress:
        return t().notificationStateInProgress();
    case NotificationStateENUM::complete:
        return t().notificationStateComplete();
    case NotificationStateENUM::failed:
        return t().notificationStateFailed();
    case NotificationStateENUM::unknown:
        break;
    }
    return enumName(value);
}

NotificationStateENUM notificationStateFromZaduCore(wire::NotificationStateENUM value)
{
    return fromWireEnum<NotificationStateENUM>(value);
}

MessageTypeENUM messageTypeFromZaduCore(wire::MessageTypeENUM value)
{
    return fromWireEnum<MessageTypeENUM>(value);
}

Base64EncodedFile Base64EncodedFile::fromZaduCore(const wire::Base64EncodedFileContentSchema &wire)
{
    return { wire.content, wire.contentType, wire.filename };
}

wire::Base64EncodedFileContentSchema Base64EncodedFile::toZaduCore() const
{
    return { content, contentType, filename };
}

wire::EmailNotificationRequestSchema EmailNotificationRequest::toZaduCore() const
{
    wire::EmailNotificationRequestSchema out;
    out.recepients = recipients;
    out.subject = subject;
    out.body = body;
    out.attachments = models::mapList<wire::Base64EncodedFileContentSchema>(
        attachments, [](const Base64EncodedFile &file) { return file.toZaduCore(); });
    return out;
}

namespace {
std::optional<QString> unlessEmpty(const std::optional<QString> &uid)
{
    if (!uid || uid->isEmpty())
        return std::nullopt;
    return uid;
}
} // namespace

wire::GeneralNotificationRequestSchema NotificationCreateRequest::toZaduCore() const
{
    wire::GeneralNotificationRequestSchema out;
    out.messageType = toWireEnum<wire::MessageTypeENUM>(messageType);
    out.recipient = recipient;
    out.subject = subject;
    out.message = message;
    out.templateType = templateType;
    out.customerUid = unlessEmpty(customerUid);
    out.orderUid = unlessEmpty(orderUid);
    out.purchaseOrderUid = unlessEmpty(purchaseOrderUid);
    out.receivementUid = unlessEmpty(receivementUid);
    return out;
}

std::optional<NotificationInfo> NotificationInfo::fromOrder(const Order &order)
{
    const std::optional<QString> mobile = order._getNotificationMobile();
    if (!mobile || mobile->isEmpty())
        return std::nullopt;
    return NotificationInfo { *mobile, unlessEmpty(order.customerUid) };
}
