/*
 * Pairs a preset with the start and end it stood for when taken, so that a holder can both name
 * the period and filter by it. The ends are optional, and only the factories and toDateRange()
 * work them out from the preset; setting intervalType by hand leaves them as they were.
 */
#pragma once
// The period a date-range field or report filter hands around.

#include "data/support/dates/date_utils.h"
#include "data/support/enums/enum_traits.h"

#include <QList>
#include <QString>

enum class DateRangeIntervalTypeENUM {
    today,
    tomorrow,
    yesterday,
    thisWeek,
    nextWeek,
    previousWeek,
    next10Days,
    next20Days,
    custom,
};

template <> struct EnumNames<DateRangeIntervalTypeENUM> {
    static constexpr std::string_view type = "DateRangeIntervalTypeENUM";
    // In the order of the enumerators. A name too many fails to compile, but one too few just
    // leaves the last entry empty.
    static constexpr std::array<std::string_view, 9> names = {
        "today",
        "tomorrow",
        "yesterday",
        "thisWeek",
        "nextWeek",
        "previousWeek",
        "next10Days",
        "next20Days",
        "custom",
    };
};

QString label(DateRangeIntervalTypeENUM type);

struct DateRange {
    DateRangeIntervalTypeENUM intervalType = DateRangeIntervalTypeENUM::custom;
    OptionalDateTime start = {};
    OptionalDateTime end = {};

    // Compares the ends too: today taken on two different days is unequal.
    bool operator==(const DateRange &) const = default;

    bool isCustom() const { return intervalType == DateRangeIntervalTypeENUM::custom; }

    static DateRange today();
    static DateRange next10Days();
};

// The range of a preset taken now; for custom, the given start and end.
DateRange toDateRange(DateRangeIntervalTypeENUM type, const OptionalDateTime &start = std::nullopt,
    const OptionalDateTime &end = std::nullopt);

namespace DateRangeIntervalTypes {
QList<DateRangeIntervalTypeENUM> currentAndPastDates();
QList<DateRangeIntervalTypeENUM> currentAndFutureDates();
QList<DateRangeIntervalTypeENUM> deliveryOptionsLookupDates();
} // namespace DateRangeIntervalTypes
