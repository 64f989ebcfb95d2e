#pragma once
// One entry of a service order's history as the dialog shows it: the
// event paired with the entry before it, so a change of status can name
// both statuses. The registration entry stands for the order's creation in
// its store and has no entry before it.

#include "data/models/parties/store_model.h"
#include "data/models/service/service_order_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct ServiceOrderEventModel {
    QString serviceStatusName; // the status the order had after the event
    std::optional<QString> tenantUserUid = {};
    std::optional<QString> tenantUserDisplayName = {};
    QString note = {};
    VisibilityENUM visibility = VisibilityENUM::unknown;
    QDateTime createdAt = {};
    QString createdBy = {};
    QList<ServiceEventNotification> notifications = {};
    std::shared_ptr<const ServiceOrderEventModel> previousEvent = {};
    std::optional<QString> storeName = {}; // only the registration entry has one

    bool isRegistration() const { return storeName.has_value(); }
    // Status names are compared, not uids: a renamed status reads alike.
    bool isStatusChange() const
    {
        return previousEvent && previousEvent->serviceStatusName != serviceStatusName;
    }
    // Every field but the notifications, the entry before by value.
    bool operator==(const ServiceOrderEventModel &other) const;
};

// The shown entries, newest first: the events paired oldest first, each
// with the entry kept before it (the registration entry for the first),
// and events of statuses the type does not list left out. Throws when the
// type lists no status.
QList<ServiceOrderEventModel> mapEventsWithPrevious(QList<ServiceEvent> events,
    QList<ServiceStatusWithPosition> statuses, const ServiceOrder &order, const Store &store);
