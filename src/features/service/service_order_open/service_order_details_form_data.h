#pragma once
// The working copy of a service order's details that the edit-details
// dialog changes in place. A ready date not later than the order's
// creation counts as not set.

#include "data/models/service/service_order_model.h"
#include "data/support/async/wrapped.h"

#include <QDateTime>

struct ServiceOrderDetailsFormData {
    PriorityENUM priority = PriorityENUM::none;
    bool requiresPriceEstimate = false;
    bool warranty = false;
    Wrapped<qint64> maxPrice = {}; // hundredths
    Wrapped<qint64> estimatedPrice = {};
    Wrapped<QDateTime> readyAtEstimate = {};
    Wrapped<QDateTime> readyAtNeeded = {};

    bool operator==(const ServiceOrderDetailsFormData &) const = default;

    static ServiceOrderDetailsFormData fromServiceOrder(const ServiceOrder &order);
};

// The date when it is later than the order's creation, else none.
std::optional<QDateTime> readyDateOf(const QDateTime &date, const QDateTime &createdAt);
