#include "data/models/files/notification_model.h"

using models::fromWire;
using models::toWire;

Notification Notification::fromZaduCore(const wire::NotificationResponseSchema &wire)
{
    return { messageTypeFromZaduCore(wire.messageType), wire.recipient, wire.message, wire.subject,
        notificationStateFromZaduCore(wire.state), wire.errorText, wire.notificationUid,
        fromWire(wire.createdAt) };
}

wire::NotificationSearchSchema NotificationSearchSchema::toZaduCore() const
{
    wire::NotificationSearchSchema out;
    if (messageType && *messageType != MessageTypeENUM::unknown)
        out.messageType = toWireEnum<wire::MessageTypeENUM>(*messageType);
    out.organizationUid = organizationUid;
    out.storeUid = storeUid;
    out.customerUid = customerUid;
    out.orderUid = orderUid;
    out.purchaseOrderUid = purchaseOrderUid;
    out.fromDateTime = toWire(fromDateTime);
    out.toDateTime = toWire(toDateTime);
    out.query = query;
    return out;
}
