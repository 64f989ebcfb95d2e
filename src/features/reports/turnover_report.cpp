/*
 * Turns the backend's turnover answers into rows of one shape and sorts them on the client. The
 * converters share one template that copies the figures and stores the source record in the row.
 * Sorting takes a list and returns another, so a caller that holds on to the unsorted rows can get
 * back to the backend's order without a new request. The direction and field chosen after a header
 * tap feed that sort, and the same pair decides which header shows a mark. No state is kept
 * between calls.
 */
#include "features/reports/turnover_report.h"

#include "data/support/money/price.h"

#include <algorithm>
#include <vector>

namespace {

// Row has to be an alternative of TurnoverReportItem and carry the five figures under these names,
// or the template does not compile. The name and count come in as arguments because the records
// keep them under different members, such as text or displayName.
template <class Row> TurnoverReport rowOf(const Row &row, QString name, qint64 count)
{
    TurnoverReport report;
    report.item = row;
    report.name = std::move(name);
    report.turnoverAmount = row.turnoverAmount;
    report.revenueAmount = row.revenueAmount;
    report.revenuePercent = row.revenuePercent;
    report.discountAmount = row.discountAmount;
    report.costAmount = row.costAmount;
    report.count = count;
    return report;
}

int compareBy(const TurnoverReport &a, const TurnoverReport &b, TurnoverReportSortField field)
{
    // Compared, not subtracted: the difference of two qint64 amounts could overflow and turn the
    // order round.
    const auto numbers = [](qint64 x, qint64 y) { return x < y ? -1 : (x > y ? 1 : 0); };
    switch (field) {
    case TurnoverReportSortField::name: {
        const QString x = a.name.toLower();
        const QString y = b.name.toLower();
        const int c = QString::compare(x, y, Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case TurnoverReportSortField::turnover:
        return numbers(a.turnoverAmount, b.turnoverAmount);
    case TurnoverReportSortField::revenue:
        return numbers(a.revenueAmount, b.revenueAmount);
    case TurnoverReportSortField::revenuePercent:
        return numbers(a.revenuePercent, b.revenuePercent);
    case TurnoverReportSortField::discount:
        return numbers(a.discountAmount, b.discountAmount);
    case TurnoverReportSortField::cost:
        return numbers(a.costAmount, b.costAmount);
    case TurnoverReportSortField::quantity:
        return numbers(a.count, b.count);
    }
    // Reached only by a value outside the enumerators; it counts as a tie, so such rows keep their
    // given order.
    return 0;
}

// nextSortAfterTap uses this both to start a cycle and to tell the second tap from the third.
TurnoverReportSortDirection firstDirection(TurnoverReportSortField field)
{
    return field == TurnoverReportSortField::name ? TurnoverReportSortDirection::ascending
                                                  : TurnoverReportSortDirection::descending;
}

} // namespace

QList<TurnoverReport> reportsFromTurnoverResponseStores(const StoreTurnoverResponse &answer)
{
    QList<TurnoverReport> rows;
    rows.reserve(answer.stores.size());
    for (const StoreReportTurnover &store : answer.stores)
        rows << rowOf(store, store.name, store.count);
    return rows;
}

QList<TurnoverReport> reportFromTurnoverResponseProductGroups(
    const ProductGroupTurnoverResponse &answer)
{
    QList<TurnoverReport> rows;
    rows.reserve(answer.items.size());
    for (const ProductGroupReportTurnover &group : answer.items)
        rows << rowOf(group, group.text, group.count);
    return rows;
}

QList<TurnoverReport> reportFromTurnoverResponse(const TurnoverResponse &answer)
{
    QList<TurnoverReport> rows;
    rows.reserve(answer.items.size());
    for (const TurnoverResponseItem &item : answer.items)
        rows << rowOf(item, item.text, item.count);
    return rows;
}

// An orderCount of 1299 becomes a count of 12. Sellers with 1201 and 1299 therefore tie when
// sorted by quantity.
QList<TurnoverReport> reportsFromTurnoverResponseUsers(
    const TenantUserReportTurnoverResponse &answer)
{
    QList<TurnoverReport> rows;
    rows.reserve(answer.items.size());
    // C++ division truncates toward zero, as the quantity is meant.
    for (const TenantUserReportTurnover &user : answer.items)
        rows << rowOf(user, user.displayName, user.orderCount / 100);
    return rows;
}

QList<TurnoverReport> sortTurnoverReports(const QList<TurnoverReport> &reports,
    TurnoverReportSortDirection direction, TurnoverReportSortField field)
{
    // Hands back the input as it stands, so callers must pass the backend's order here, not an
    // already sorted list.
    if (direction == TurnoverReportSortDirection::none)
        return reports;
    // Lower-cased names once per row, not once per comparison.
    std::vector<qsizetype> order(std::size_t(reports.size()));
    // Only these positions are sorted; the rows, each with its whole record, are copied once at
    // the end.
    for (qsizetype i = 0; i < reports.size(); ++i)
        order[std::size_t(i)] = i;
    QList<QString> lowered;
    if (field == TurnoverReportSortField::name) {
        lowered.reserve(reports.size());
        for (const TurnoverReport &r : reports)
            lowered << r.name.toLower();
    }
    const bool descending = direction == TurnoverReportSortDirection::descending;
    // std::sort is not stable, so the position settles ties. Turnovers 500, 900, 500 give
    // positions 1, 0, 2 descending and 0, 2, 1 ascending.
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        int c = 0;
        if (field == TurnoverReportSortField::name) {
            const int raw = QString::compare(lowered[a], lowered[b], Qt::CaseSensitive);
            c = raw < 0 ? -1 : (raw > 0 ? 1 : 0);
        } else {
            c = compareBy(reports[a], reports[b], field);
        }
        if (c == 0)
            return a < b; // ties keep the backend's order, whatever the direction
        // The comparison is flipped instead of the finished list, since reversing the list would
        // reverse the ties too.
        return descending ? c > 0 : c < 0;
    });
    QList<TurnoverReport> sorted;
    sorted.reserve(reports.size());
    for (const qsizetype i : order)
        sorted << reports[i];
    return sorted;
}

std::pair<TurnoverReportSortDirection, TurnoverReportSortField> nextSortAfterTap(
    TurnoverReportSortDirection currentDirection, TurnoverReportSortField currentField,
    TurnoverReportSortField tapped)
{
    const TurnoverReportSortDirection first = firstDirection(tapped);
    if (tapped != currentField || currentDirection == TurnoverReportSortDirection::none)
        return { first, tapped };
    if (currentDirection == first)
        return { first == TurnoverReportSortDirection::ascending
                ? TurnoverReportSortDirection::descending
                : TurnoverReportSortDirection::ascending,
            tapped };
    // The field stays the tapped one although nothing is sorted; the check for none above makes
    // the next tap on it start at its first direction again.
    return { TurnoverReportSortDirection::none, tapped };
}

HeaderSortStateENUM headerSortStateFor(TurnoverReportSortField field,
    TurnoverReportSortDirection direction, TurnoverReportSortField currentField)
{
    // The field has to match as well, so one header at most carries a mark.
    if (direction == TurnoverReportSortDirection::none || field != currentField)
        return HeaderSortStateENUM::none;
    return direction == TurnoverReportSortDirection::ascending ? HeaderSortStateENUM::ascending
                                                               : HeaderSortStateENUM::descending;
}

QString turnoverAmountText(qint64 hundredths)
{
    return toPrice(hundredths).displayable();
}

QString turnoverPercentText(qint64 hundredths)
{
    // Percentages share the hundredths of the amounts: 2512 reads as 25,12 % and 2500 as 25 %.
    return toPrice(hundredths).displayableRaw() + QStringLiteral(" %");
}
