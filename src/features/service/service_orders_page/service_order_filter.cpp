/*
 * Turns the chosen filter values into the search for the service order list, and supplies the
 * default filter and the values on offer. The filter holds plain lists and wrapped dates while the
 * search takes optionals; toSearch converts between them with the first two helpers. The text
 * helpers serve toString alone and have no influence on the search.
 */
#include "features/service/service_orders_page/service_order_filter.h"

#include "data/support/enums/enum_traits.h"

#include <QStringList>

namespace {

// Tells "not narrowed" apart from a real choice: an empty list becomes nullopt, and a list with
// values is passed on whole and in its order.
template <class T> std::optional<QList<T>> noneWhenEmpty(const QList<T> &list)
{
    return list.isEmpty() ? std::nullopt : std::optional<QList<T>>(list);
}

// Gives 00:00 local time of the day. Both ends of the range use it, so the to date also goes out
// as the start of its day.
std::optional<QDateTime> dayOf(const Wrapped<QDate> &date)
{
    if (!date.value)
        return std::nullopt;
    return QDateTime(*date.value, QTime(0, 0));
}

QString dateText(const Wrapped<QDate> &date)
{
    return date.value ? date.value->toString(Qt::ISODate) : QStringLiteral("null");
}

// Takes a function pointer with exactly this signature, which is why plain exists although it
// returns its value unchanged. Two values give [a, b], an empty list gives [].
template <class T> QString listText(const QList<T> &list, QString (*text)(const T &))
{
    QStringList parts;
    for (const T &value : list)
        parts << text(value);
    return u'[' + parts.join(QStringLiteral(", ")) + u']';
}

QString plain(const QString &value)
{
    return value;
}
QString priorityText(const PriorityENUM &value)
{
    return enumName(value);
}
QString stateText(const ServiceStateENUM &value)
{
    return enumName(value);
}

} // namespace

// A reset of the list returns to this filter too, so a reset list is still narrowed to open jobs
// and not unfiltered.
ServiceOrderFilter ServiceOrderFilter::defaults()
{
    ServiceOrderFilter filter;
    filter.serviceStates = { ServiceStateENUM::notStarted, ServiceStateENUM::inProgress };
    return filter;
}

// Counts values, not kinds of filter: two states, three stores and a from date give 2 + 3 + 1 = 6.
int ServiceOrderFilter::activeFiltersCount() const
{
    return int(assignedUserUids.size() + createdFromStoreUids.size() + priorities.size()
               + serviceStates.size() + serviceTypeUids.size())
        + (fromDate.value ? 1 : 0) + (toDate.value ? 1 : 0);
}

ServiceOrderSearch ServiceOrderFilter::toSearch(const QString &query) const
{
    ServiceOrderSearch search;
    search.query = query;
    search.fromCreatedDate = dayOf(fromDate);
    search.toCreatedDate = dayOf(toDate);
    search.assignedUserUids = noneWhenEmpty(assignedUserUids);
    search.createdFromStoreUids = noneWhenEmpty(createdFromStoreUids);
    search.priorities = noneWhenEmpty(priorities);
    search.serviceStates = noneWhenEmpty(serviceStates);
    search.serviceTypeUids = noneWhenEmpty(serviceTypeUids);
    return search;
}

QString ServiceOrderFilter::toString() const
{
    return QStringLiteral("ServiceOrderFilter{\n") + QStringLiteral("  fromDate: ")
        + dateText(fromDate) + QStringLiteral(", \n") + QStringLiteral("  toDate: ")
        + dateText(toDate) + QStringLiteral(", \n") + QStringLiteral("  assignedUserUids: ")
        + listText(assignedUserUids, plain) + QStringLiteral(", \n")
        + QStringLiteral("  createdFromStoreUids: ") + listText(createdFromStoreUids, plain)
        + QStringLiteral(", \n") + QStringLiteral("  priorities: ")
        + listText(priorities, priorityText) + QStringLiteral(", \n")
        + QStringLiteral("  serviceStates: ") + listText(serviceStates, stateText)
        + QStringLiteral(", \n") + QStringLiteral("  serviceTypeUids: ")
        + listText(serviceTypeUids, plain) + QStringLiteral("\n}");
}

// This and offeredPriorities only say what to offer; toSearch passes on what the filter holds
// without checking it against them.
QList<ServiceStateENUM> offeredServiceStates()
{
    return { ServiceStateENUM::notStarted, ServiceStateENUM::inProgress,
        ServiceStateENUM::complete };
}

QList<PriorityENUM> offeredPriorities()
{
    return { PriorityENUM::highest, PriorityENUM::high, PriorityENUM::low, PriorityENUM::none };
}
