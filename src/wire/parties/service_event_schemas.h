#pragma once
// Service events (status steps and notes on a service order, with the
// messages sent about them) and service types with their ordered statuses.

#include "wire/core/paging.h"
#include "wire/parties/notification_schemas.h"

namespace wire {

enum class VisibilityENUM { swaggerGeneratedUnknown, internal, public_, report };
WIRE_ENUM(VisibilityENUM, visibilityENUM, WIRE_MEMBER(internal, "INTERNAL"),
    WIRE_MEMBER_NAMED(public_, "public", "PUBLIC"), WIRE_MEMBER(report, "REPORT"))

enum class ServiceStateENUM { swaggerGeneratedUnknown, notStarted, inProgress, complete };
WIRE_ENUM(ServiceStateENUM, serviceStateENUM, WIRE_MEMBER(notStarted, "NOT_STARTED"),
    WIRE_MEMBER(inProgress, "IN_PROGRESS"), WIRE_MEMBER(complete, "COMPLETE"))

struct ServiceEventResponseSchema {
    QString serviceEventUid;
    QString serviceOrderUid;
    QString serviceStatusUid;
    QString tenantUserUid;
    QString tenantUserDisplayName;
    QString note;
    VisibilityENUM visibility = VisibilityENUM::swaggerGeneratedUnknown;
    DateTime createdAt;
    QString createdBy;
    DateTime lastModifiedAt;
    QString lastModifiedBy;
    QList<ServiceEventNotificationResponseSchema> notifications;

    WIRE_RECORD(ServiceEventResponseSchema)
};

WIRE_PAGED_LIST(ServiceEventListResponse, ServiceEventResponseSchema)

// "notifications" names the kinds of message to send; always sent, [] for
// none.
struct ServiceEventCreateRequestSchema {
    std::optional<QString> serviceEventUid;
    std::optional<QString> note;
    std::optional<QString> serviceStatusUid;
    VisibilityENUM visibility = VisibilityENUM::swaggerGeneratedUnknown;
    std::optional<QList<MessageTypeENUM>> notifications;

    WIRE_REQUEST(ServiceEventCreateRequestSchema)
};

// Kept in the order of the answer; "position" travels along unused.
struct ServiceStatusWithPosition {
    QString serviceStatusUid;
    QString serviceStatusName;
    qint64 position = 0;
    ServiceStateENUM state = ServiceStateENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(ServiceStatusWithPosition)
};

struct ServiceTypeResponseSchema {
    QString serviceTypeUid;
    QString tenantUid;
    QList<ServiceStatusWithPosition> serviceStatuses;
    QString name;
    bool deprecated = false;

    WIRE_RECORD(ServiceTypeResponseSchema)
};

WIRE_PAGED_LIST(ServiceTypeListResponse, ServiceTypeResponseSchema)

} // namespace wire
