/*
 * Turns turnover answers from the wire into client models, answers whether a stored store report
 * still fits a requested range, and works out percentage changes between two periods. Each
 * response converts its rows through the row type's own fromZaduCore, and the totals, where there
 * are any, through ReportTurnoverTotal. The range is not read from the wire: the caller passes it
 * in, and the day rows separately tell which days the answer holds.
 */
#include "data/models/reports/turnover_model.h"

#include "data/support/dates/date_utils.h"

#include <cmath>

using models::fromZaduCoreList;

ReportTurnoverTotal ReportTurnoverTotal::fromZaduCore(const wire::ReportTurnoverTotalSchema &wire,
    std::optional<QDateTime> fromDate, std::optional<QDateTime> toDate)
{
    // The values fill the members by position, in the order the header declares them. Nearly all
    // are qint64, so swapping two here or in the struct still compiles and puts amounts under the
    // wrong name.
    return { wire.costAmount, wire.count, wire.orderCount, wire.discountAmount, wire.revenueAmount,
        wire.revenuePercent, wire.turnoverAmount, std::move(fromDate), std::move(toDate) };
}

StoreReportTurnover StoreReportTurnover::fromZaduCore(
    const wire::StoreReportTurnoverItemSchema &wire)
{
    return { wire.costAmount, wire.count, wire.discountAmount, wire.name, wire.revenueAmount,
        wire.revenuePercent, wire.storeUid, wire.turnoverAmount };
}

StoreReportTurnoverDate StoreReportTurnoverDate::fromZaduCore(
    const wire::StoreReportTurnoverDateSchema &wire)
{
    return { wire.costAmount, wire.count, wire.date, wire.discountAmount, wire.revenueAmount,
        wire.revenuePercent, wire.turnoverAmount };
}

StoreTurnoverResponse StoreTurnoverResponse::fromZaduCore(const wire::StoreTurnoverResponse &wire,
    std::optional<QDateTime> fromDate, std::optional<QDateTime> toDate)
{
    // The requested range goes into the total. The fromDate() and toDate() methods ignore it and
    // read the day rows.
    return { fromZaduCoreList<StoreReportTurnoverDate>(wire.dates),
        fromZaduCoreList<StoreReportTurnover>(wire.stores),
        ReportTurnoverTotal::fromZaduCore(wire.total, std::move(fromDate), std::move(toDate)) };
}

namespace {
// A day text is local midnight of that day; a text that does not read is
// the current time, so a cached answer is never taken for it.
QDateTime dayOf(const QString &text)
{
    const auto parsed = wire::DateTime::parse(text);
    return parsed ? parsed->toQDateTime() : localNow();
}
} // namespace

std::optional<QDateTime> StoreTurnoverResponse::fromDate() const
{
    if (dates.isEmpty())
        return std::nullopt;
    // Takes the first row by list position without sorting, so the result is the earliest day only
    // when the rows arrive in ascending order.
    return dayOf(dates.first().date);
}

std::optional<QDateTime> StoreTurnoverResponse::toDate() const
{
    if (dates.isEmpty())
        return std::nullopt;
    return dayOf(dates.last().date);
}

bool StoreTurnoverResponse::isDateRangesTheSame(const QDateTime &from, const QDateTime &to) const
{
    const auto first = fromDate();
    const auto last = toDate();
    if (!first || !last)
        return false;
    // Both ends must match to the moment. With rows from 1 to 31 March, a range ending 31 March
    // 00:00 local time matches, one ending 31 March 23:59 does not.
    return from == *first && to == *last;
}

ProductGroupReportTurnover ProductGroupReportTurnover::fromZaduCore(
    const wire::ReportTurnoverProductGroupResponseSchema &wire)
{
    return { wire.costAmount, wire.count, wire.discountAmount, wire.hasChildren,
        wire.productGroupUid, wire.revenueAmount, wire.revenuePercent, wire.text,
        wire.turnoverAmount };
}

ProductGroupTurnoverResponse ProductGroupTurnoverResponse::fromZaduCore(
    const wire::TurnoverResponseProductGroup &wire, std::optional<QDateTime> fromDate,
    std::optional<QDateTime> toDate)
{
    // The range is kept on the response itself, so the total is converted with its default empty
    // dates.
    return { fromZaduCoreList<ProductGroupReportTurnover>(wire.items),
        ReportTurnoverTotal::fromZaduCore(wire.total), std::move(fromDate), std::move(toDate) };
}

TurnoverResponseItem TurnoverResponseItem::fromZaduCore(const wire::ReportTurnoverItemSchema &wire)
{
    return { wire.costAmount, wire.count, wire.discountAmount, wire.id, wire.revenueAmount,
        wire.revenuePercent, wire.text, wire.turnoverAmount };
}

TurnoverResponse TurnoverResponse::fromZaduCore(const wire::TurnoverResponse &wire)
{
    return { fromZaduCoreList<TurnoverResponseItem>(wire.items),
        ReportTurnoverTotal::fromZaduCore(wire.total) };
}

TenantUserReportTurnover TenantUserReportTurnover::fromZaduCore(
    const wire::TenantUserReportTurnoverSchema &wire)
{
    return { wire.position, wire.costAmount, wire.orderCount, wire.discountAmount,
        wire.revenueAmount, wire.revenuePercent, wire.turnoverAmount, wire.vatAmount,
        wire.firstName, wire.lastName, wire.displayName, wire.tenantUserUid };
}

TenantUserReportTurnoverResponse TenantUserReportTurnoverResponse::fromZaduCore(
    const wire::TenantUserReportTurnoverResponse &wire)
{
    return { fromZaduCoreList<TenantUserReportTurnover>(wire.items) };
}

double differencePct(qint64 a, qint64 b)
{
    const double current = double(a);
    const double earlier = double(b);
    // From 100 to 120 gives 20 / 110 * 100, about 18.2; from 0 to 100 gives 100 / 50 * 100 = 200.
    // Swapping the periods only flips the sign.
    const double pct = (current - earlier) / ((current + earlier) / 2) * 100;
    // Two zeros divide 0.0 by 0.0, which is not a number in floating point; as integers that
    // division would be undefined, hence the doubles above.
    return std::isnan(pct) ? 0.0 : pct;
}

double StatsCompareModel::turnoverDifferencePct() const
{
    return differencePct(current.turnoverAmount, compare.turnoverAmount);
}

double StatsCompareModel::revenueDifferencePct() const
{
    return differencePct(current.revenueAmount, compare.revenueAmount);
}

double StatsCompareModel::ordersDifferencePct() const
{
    return differencePct(current.count, compare.count);
}
