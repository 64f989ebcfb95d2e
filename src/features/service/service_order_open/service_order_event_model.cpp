/*
 * Builds a service order's history from its raw events and compares the resulting entries. The
 * mapping works oldest first, starting from an entry made from the order itself, and links each
 * kept event to the one kept before it. Only then is the list turned round for display, so the
 * links follow the order of pairing, not the positions in the result.
 */
#include "features/service/service_order_open/service_order_event_model.h"

#include "foundation/exceptions.h"

#include <algorithm>

namespace {

std::optional<QString> present(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

bool ServiceOrderEventModel::operator==(const ServiceOrderEventModel &other) const
{
    // The pointer test comes first and ends the comparison early when both share one predecessor.
    // Separately built lists hold different pointers, so there the value test recurses down the
    // chain to the registration entry.
    const bool samePrevious = previousEvent == other.previousEvent
        || (previousEvent && other.previousEvent && *previousEvent == *other.previousEvent);
    return samePrevious && serviceStatusName == other.serviceStatusName
        && tenantUserUid == other.tenantUserUid
        && tenantUserDisplayName == other.tenantUserDisplayName && note == other.note
        && visibility == other.visibility && createdAt == other.createdAt
        && createdBy == other.createdBy && storeName == other.storeName;
}

QList<ServiceOrderEventModel> mapEventsWithPrevious(QList<ServiceEvent> events,
    QList<ServiceStatusWithPosition> statuses, const ServiceOrder &order, const Store &store)
{
    if (statuses.isEmpty())
        throw AppException(QStringLiteral("The service type has no statuses"));
    // The backend lists the newest first: reversed, events of one instant
    // (a message and its report copy) keep the order they were made in.
    std::reverse(events.begin(), events.end());
    std::stable_sort(events.begin(), events.end(),
        [](const ServiceEvent &a, const ServiceEvent &b) { return a.createdAt < b.createdAt; });
    // The registration entry takes the status with the lowest position, so this sort must come
    // before constFirst.
    std::stable_sort(statuses.begin(), statuses.end(),
        [](const auto &a, const auto &b) { return a.position < b.position; });

    ServiceOrderEventModel registration;
    registration.serviceStatusName = statuses.constFirst().serviceStatusName;
    registration.tenantUserUid = present(order.assignedUserUid);
    registration.tenantUserDisplayName = present(order.createdBy);
    registration.note = order.description;
    registration.visibility = VisibilityENUM::public_;
    registration.createdAt = order.createdAt;
    registration.createdBy = order.createdBy;
    registration.storeName = store.name;

    QList<ServiceOrderEventModel> out { registration };
    auto previous = std::make_shared<const ServiceOrderEventModel>(registration);
    for (const ServiceEvent &event : events) {
        const auto status = std::find_if(statuses.cbegin(), statuses.cend(),
            [&event](const auto &s) { return s.serviceStatusUid == event.serviceStatusUid; });
        // A skipped event leaves previous untouched: with A, an unlisted X, then B, the entry for
        // B links back to A.
        if (status == statuses.cend())
            continue;
        ServiceOrderEventModel entry;
        entry.serviceStatusName = status->serviceStatusName;
        entry.tenantUserUid = present(event.tenantUserUid);
        entry.tenantUserDisplayName = present(event.tenantUserDisplayName);
        entry.note = event.note;
        entry.visibility = event.visibility;
        entry.createdAt = event.createdAt;
        entry.createdBy = event.createdBy;
        entry.notifications = event.notifications;
        entry.previousEvent = previous;
        out << entry;
        // The entry may be moved from only because the list already took its copy.
        previous = std::make_shared<const ServiceOrderEventModel>(std::move(entry));
    }
    // Reversing first lets the stable sort keep later entries on top within one instant:
    // registration 10:00, a 10:05, b 10:05 gives b, a, registration.
    std::reverse(out.begin(), out.end());
    std::stable_sort(out.begin(), out.end(),
        [](const auto &a, const auto &b) { return a.createdAt > b.createdAt; });
    return out;
}
