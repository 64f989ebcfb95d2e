/*
 * Turns a preset period into a start and an end around the present moment, words its label in the
 * user's language and lists the presets on offer. Both factories and toDateRange() read localNow()
 * once per call, so the two ends belong to the same day even when midnight passes in between. The
 * result is a fixed pair of instants: a range kept overnight does not move on until it is taken
 * again.
 */
#include "data/support/dates/date_range.h"

#include "l10n/formatting.h"

QString label(DateRangeIntervalTypeENUM type)
{
    switch (type) {
    case DateRangeIntervalTypeENUM::today:
        return t().dateRangeIntervalToday();
    case DateRangeIntervalTypeENUM::tomorrow:
        return t().dateRangeIntervalTomorrow();
    case DateRangeIntervalTypeENUM::yesterday:
        return t().dateRangeIntervalYesterday();
    case DateRangeIntervalTypeENUM::thisWeek:
        return t().dateRangeIntervalThisWeek();
    case DateRangeIntervalTypeENUM::nextWeek:
        return t().dateRangeIntervalNextWeek();
    case DateRangeIntervalTypeENUM::previousWeek:
        return t().dateRangeIntervalPreviousWeek();
    case DateRangeIntervalTypeENUM::next10Days:
        return t().dateRangeIntervalNextXDays(10);
    case DateRangeIntervalTypeENUM::next20Days:
        return t().dateRangeIntervalNextXDays(20);
    case DateRangeIntervalTypeENUM::custom:
        return t().dateRangeIntervalCustom();
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // about a new preset that lacks a label.
    return {};
}

DateRange DateRange::today()
{
    const QDateTime now = localNow();
    return { DateRangeIntervalTypeENUM::today, startOfDate(now), endOfDate(now) };
}

// Must stay in step with the next10Days case of toDateRange(), which reaches the same end by its
// own sum.
DateRange DateRange::next10Days()
{
    const QDateTime now = localNow();
    return { DateRangeIntervalTypeENUM::next10Days, startOfDate(now), endOfXDaysAhead(now, 10) };
}

DateRange toDateRange(
    DateRangeIntervalTypeENUM type, const OptionalDateTime &start, const OptionalDateTime &end)
{
    // Seconds. Stepping by them keeps the clock reading here, as endOfDate() of a local time
    // answers a UTC-marked value, which has no daylight-saving change.
    constexpr qint64 day = 86400;
    const QDateTime now = localNow();
    switch (type) {
    case DateRangeIntervalTypeENUM::today:
        return { type, startOfDate(now), endOfDate(now) };
    case DateRangeIntervalTypeENUM::tomorrow:
        return { type, startOfTomorrow(now), endOfTomorrow(now) };
    case DateRangeIntervalTypeENUM::yesterday:
        return { type, startOfYesterday(now), endOfYesterday(now) };
    case DateRangeIntervalTypeENUM::thisWeek:
        return { type, startOfWeek(now), endOfWeek(now) };
    case DateRangeIntervalTypeENUM::nextWeek:
        return { type, startOfNextWeek(now), endOfNextWeek(now) };
    case DateRangeIntervalTypeENUM::previousWeek:
        return { type, startOfPreviousWeek(now), endOfPreviousWeek(now) };
    case DateRangeIntervalTypeENUM::next10Days:
        // Today counts on top of the ten: taken on 1 March, this runs from 1 March 00:00:00 to 11
        // March 23:59:59.
        return { type, startOfDate(now), endOfDate(now)->addSecs(10 * day) };
    case DateRangeIntervalTypeENUM::next20Days:
        return { type, startOfDate(now), endOfDate(now)->addSecs(20 * day) };
    case DateRangeIntervalTypeENUM::custom:
        return { type, start, end };
    }
    return { type, start, end };
}

namespace DateRangeIntervalTypes {

// thisWeek runs on to Sunday, so a range picked here can still end after today.
QList<DateRangeIntervalTypeENUM> currentAndPastDates()
{
    using E = DateRangeIntervalTypeENUM;
    return { E::today, E::yesterday, E::thisWeek, E::previousWeek, E::custom };
}

QList<DateRangeIntervalTypeENUM> currentAndFutureDates()
{
    using E = DateRangeIntervalTypeENUM;
    return { E::today, E::tomorrow, E::thisWeek, E::nextWeek, E::next10Days, E::next20Days,
        E::custom };
}

QList<DateRangeIntervalTypeENUM> deliveryOptionsLookupDates()
{
    using E = DateRangeIntervalTypeENUM;
    return { E::next10Days, E::next20Days, E::custom };
}

} // namespace DateRangeIntervalTypes
