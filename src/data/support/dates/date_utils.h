#pragma once
// Day and week boundaries and small checks on dates and times of day.
//
// Two families must not be mixed up. The boundary functions (startOfDate,
// endOfDate and the day and week helpers built on them) answer, for a local
// date-time, a UTC date-time whose clock reading is the local boundary: local
// 10 March 14:00 gives 10 March 00:00:00 UTC. That is what backend filters
// expect. For a UTC date-time they answer the true UTC moment of the local
// boundary of its date. The "local" week functions answer local date-times.
// Weeks run Monday to Sunday. "Now" is the injectable Clock, read as local time.

#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

using OptionalDateTime = std::optional<QDateTime>;

OptionalDateTime startOfDate(const OptionalDateTime &t);
OptionalDateTime endOfDate(const OptionalDateTime &t); // 23:59:59, no fraction
// The true UTC moment of local 23:59:59 on t's date.
OptionalDateTime endOfDateUtc(const OptionalDateTime &t);
OptionalDateTime startOfYesterday(const OptionalDateTime &t);
OptionalDateTime endOfYesterday(const OptionalDateTime &t);
OptionalDateTime startOfTomorrow(const OptionalDateTime &t);
OptionalDateTime endOfTomorrow(const OptionalDateTime &t);
OptionalDateTime endOfXDaysAhead(const OptionalDateTime &t, int days);
OptionalDateTime startOfWeek(const OptionalDateTime &t);
OptionalDateTime endOfWeek(const OptionalDateTime &t);
OptionalDateTime startOfPreviousWeek(const OptionalDateTime &t);
OptionalDateTime endOfPreviousWeek(const OptionalDateTime &t);
OptionalDateTime startOfNextWeek(const OptionalDateTime &t);
OptionalDateTime endOfNextWeek(const OptionalDateTime &t);

// Local midnight of the Monday of t's week, and of the week before and after.
QDateTime localStartOfWeek(const QDateTime &t);
QDateTime localPreviousWeekStart(const QDateTime &t);
QDateTime localNextWeekStart(const QDateTime &t);

// The current local time, from the Clock.
QDateTime localNow();

bool isDateToday(const QDateTime &t); // t's own calendar day is today's
bool dateIsBeforeToday(const QDateTime &t); // t's calendar day is before today
// False for a text that is no time of day; then before/after today decides;
// today: the time is before the current hour and minute.
bool isTimeInPast(const QDateTime &date, const QString &text);
bool isToday(const QDateTime &t);

// The backend marks a missing date with a very early one (its minimum, the
// year 1): a date before the year 1000 is none.
bool isApiMinDate(QDate date);
OptionalDateTime nullIfApiMinDate(const OptionalDateTime &t);

// Local midnight of the date n days after t's date, in UTC.
QDateTime daysInFuture(const QDateTime &t, int days);

// "HH:MM": two digits of hour (0-23), any separator, two digits of minute (0-59).
std::optional<QTime> parseStringToTimeOfDay(const QString &text);
// "H:M" and longer ("12:30:45" gives 12:30): whole numbers, hour 0-23, minute 0-59.
std::optional<QTime> tryToTimeOfDay(const QString &text);
QString toTimeString(const QTime &time); // 09:05

struct UserFacedTimeOptions {
    bool excludeTime = false;
    bool includeDate = false;
    bool includeSeconds = false;
    bool includeMilliseconds = false;
};
// Local time in the active language's locale: "08:07", "05.03.2024 08:07:09";
// with excludeTime the date alone, "05.03.2024".
QString toUserFacedTime(const QDateTime &t, const UserFacedTimeOptions &options = {});
// "" for nothing; otherwise with the date.
QString toUserFacedTime(const OptionalDateTime &t, bool excludeTime = false);
