#pragma once
// What the service order list is narrowed to. A fresh list shows the jobs
// that are not done: not started and in progress. Every chosen value counts
// towards the filter button's bubble, so that default counts 2.

#include "data/models/service/service_request_model.h"
#include "data/support/async/wrapped.h"
#include "data/support/enums/catalogue_client_enums.h"

#include <QDate>
#include <QList>
#include <QString>

struct ServiceOrderFilter {
    Wrapped<QDate> fromDate = {};
    Wrapped<QDate> toDate = {};
    QList<QString> assignedUserUids = {}; // at most one from the dialog
    QList<QString> createdFromStoreUids = {};
    QList<PriorityENUM> priorities = {};
    QList<ServiceStateENUM> serviceStates = {};
    QList<QString> serviceTypeUids = {};

    bool operator==(const ServiceOrderFilter &) const = default;

    static ServiceOrderFilter defaults();

    bool isPriorityFilterActive(PriorityENUM priority) const
    {
        return priorities.contains(priority);
    }
    bool isStoreFilterActive(const QString &storeUid) const
    {
        return createdFromStoreUids.contains(storeUid);
    }
    bool isServiceTypeFilterActive(const QString &serviceTypeUid) const
    {
        return serviceTypeUids.contains(serviceTypeUid);
    }
    bool isServiceStateFilterActive(ServiceStateENUM state) const
    {
        return serviceStates.contains(state);
    }
    int activeFiltersCount() const;

    // The search of the list: empty lists go out as none (the two enum
    // lists then as []), the dates as the days entered.
    ServiceOrderSearch toSearch(const QString &query) const;

    // One field a line, for logs.
    QString toString() const;
};

// The offered values, in the dialog's order.
QList<ServiceStateENUM> offeredServiceStates();
QList<PriorityENUM> offeredPriorities();
