#include "data/support/dates/date_utils.h"

#include "foundation/clock.h"
#include "l10n/formatting.h"

#include <QLocale>

namespace {

constexpr qint64 kDay = 86400;
constexpr int kDaysInWeek = 7;

// Built from the calendar date itself: shifting an instant by the offset of
// another moment is an hour off on the two daylight-saving days.
QDateTime boundaryOf(const QDateTime &t, QTime time)
{
    if (t.timeSpec() == Qt::UTC)
        return QDateTime(t.date(), time, Qt::LocalTime).toUTC();
    return QDateTime(t.date(), time, Qt::UTC);
}

OptionalDateTime shifted(const OptionalDateTime &t, qint64 seconds)
{
    if (!t)
        return std::nullopt;
    return t->addSecs(seconds);
}

// A week earlier or later by the calendar, at the same clock reading: a week
// that holds a daylight-saving change is an hour longer or shorter than
// 604,800 seconds, and a step by seconds lands late on Sunday or early on
// Monday in the neighbouring week.
OptionalDateTime shiftedWeeks(const OptionalDateTime &t, int weeks)
{
    if (!t)
        return std::nullopt;
    return t->addDays(qint64(weeks) * kDaysInWeek);
}

// Monday 1 to Sunday 7.
int weekday(const QDateTime &t)
{
    return t.date().dayOfWeek();
}

QDateTime localMidnight(QDate date)
{
    return QDateTime(date, QTime(0, 0), Qt::LocalTime);
}

bool readsAsDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

OptionalDateTime startOfDate(const OptionalDateTime &t)
{
    if (!t)
        return std::nullopt;
    return boundaryOf(*t, QTime(0, 0));
}

OptionalDateTime endOfDate(const OptionalDateTime &t)
{
    if (!t)
        return std::nullopt;
    return boundaryOf(*t, QTime(23, 59, 59));
}

OptionalDateTime endOfDateUtc(const OptionalDateTime &t)
{
    if (!t)
        return std::nullopt;
    return QDateTime(t->date(), QTime(23, 59, 59), Qt::LocalTime).toUTC();
}

OptionalDateTime startOfYesterday(const OptionalDateTime &t)
{
    return shifted(startOfDate(t), -kDay);
}

OptionalDateTime endOfYesterday(const OptionalDateTime &t)
{
    return shifted(endOfDate(t), -kDay);
}

OptionalDateTime startOfTomorrow(const OptionalDateTime &t)
{
    return shifted(startOfDate(t), kDay);
}

OptionalDateTime endOfTomorrow(const OptionalDateTime &t)
{
    return shifted(endOfDate(t), kDay);
}

OptionalDateTime endOfXDaysAhead(const OptionalDateTime &t, int days)
{
    return shifted(endOfDate(t), days * kDay);
}

OptionalDateTime startOfWeek(const OptionalDateTime &t)
{
    const auto s = startOfDate(t);
    if (!s)
        return std::nullopt;
    return s->addSecs(-(weekday(*s) - 1) * kDay);
}

OptionalDateTime endOfWeek(const OptionalDateTime &t)
{
    const auto e = endOfDate(t);
    if (!e)
        return std::nullopt;
    return e->addSecs((7 - weekday(*e)) * kDay);
}

OptionalDateTime startOfPreviousWeek(const OptionalDateTime &t)
{
    return startOfWeek(shiftedWeeks(t, -1));
}

OptionalDateTime endOfPreviousWeek(const OptionalDateTime &t)
{
    return endOfWeek(shiftedWeeks(t, -1));
}

OptionalDateTime startOfNextWeek(const OptionalDateTime &t)
{
    return startOfWeek(shiftedWeeks(t, 1));
}

OptionalDateTime endOfNextWeek(const OptionalDateTime &t)
{
    return endOfWeek(shiftedWeeks(t, 1));
}

QDateTime localStartOfWeek(const QDateTime &t)
{
    // By calendar days, so that a week start never lands at 23:00 or 01:00.
    return localMidnight(t.date().addDays(-(weekday(t) - 1)));
}

QDateTime localPreviousWeekStart(const QDateTime &t)
{
    return localMidnight(localStartOfWeek(t).date().addDays(-kDaysInWeek));
}

QDateTime localNextWeekStart(const QDateTime &t)
{
    QDate next = localStartOfWeek(t).date().addDays(kDaysInWeek);
    while (next.dayOfWeek() != Qt::Monday)
        next = next.addDays(1);
    return localMidnight(next);
}

QDateTime localNow()
{
    return Clock::currentDateTime().toLocalTime();
}

bool isDateToday(const QDateTime &t)
{
    return t.date() == localNow().date();
}

bool dateIsBeforeToday(const QDateTime &t)
{
    return t.date() < localNow().date();
}

bool isTimeInPast(const QDateTime &date, const QString &text)
{
    const auto time = parseStringToTimeOfDay(text);
    if (!time)
        return false;
    if (dateIsBeforeToday(date))
        return true;
    if (!isDateToday(date))
        return false;
    const QTime now = localNow().time();
    return QTime(time->hour(), time->minute()) < QTime(now.hour(), now.minute());
}

bool isToday(const QDateTime &t)
{
    return isDateToday(t);
}

bool isApiMinDate(QDate date)
{
    return date < QDate(1000, 1, 1);
}

OptionalDateTime nullIfApiMinDate(const OptionalDateTime &t)
{
    // Told by the date alone: a local midnight made to compare with looks
    // the system's zone up again at every call, once a line of a long
    // order. Only an instant within a zone's offset of 1 January 1000
    // could come out otherwise.
    if (!t || isApiMinDate(t->date()))
        return std::nullopt;
    return t;
}

QDateTime daysInFuture(const QDateTime &t, int days)
{
    return localMidnight(t.date().addDays(days)).toUTC();
}

std::optional<QTime> parseStringToTimeOfDay(const QString &text)
{
    if (text.size() < 3)
        return std::nullopt;
    const QStringView hourText = QStringView(text).left(2);
    const QStringView minuteText = QStringView(text).mid(3);
    // Digits only: "-1" must not pass as an hour.
    if (!readsAsDigits(hourText) || minuteText.size() != 2 || !readsAsDigits(minuteText))
        return std::nullopt;
    const int hour = hourText.toInt();
    const int minute = minuteText.toInt();
    if (hour > 23 || minute >= 60)
        return std::nullopt;
    return QTime(hour, minute);
}

std::optional<QTime> tryToTimeOfDay(const QString &text)
{
    const QStringList parts = text.split(u':');
    if (parts.size() < 2)
        return std::nullopt;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts[0].toInt(&hourOk);
    const int minute = parts[1].toInt(&minuteOk);
    if (!hourOk || !minuteOk || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    return QTime(hour, minute);
}

QString toTimeString(const QTime &time)
{
    return QStringLiteral("%1:%2")
        .arg(time.hour(), 2, 10, QChar(u'0'))
        .arg(time.minute(), 2, 10, QChar(u'0'));
}

QString toUserFacedTime(const QDateTime &t, const UserFacedTimeOptions &o)
{
    const QDateTime local = t.toLocalTime();
    const QLocale locale(currentLocale());
    // Without the time there is only the date to give, asked for or not.
    const QString dateText = o.includeDate || o.excludeTime
        ? locale.toString(local.date(), QStringLiteral("dd.MM.yyyy"))
        : QString();
    if (o.excludeTime)
        return dateText;
    QString pattern = QStringLiteral("HH:mm");
    if (o.includeSeconds)
        pattern += QStringLiteral(":ss");
    if (o.includeMilliseconds)
        pattern += QStringLiteral(":zzz");
    const QString timeText = locale.toString(local.time(), pattern);
    return o.includeDate ? dateText + u' ' + timeText : timeText;
}

QString toUserFacedTime(const OptionalDateTime &t, bool excludeTime)
{
    if (!t)
        return {};
    return toUserFacedTime(*t, { .excludeTime = excludeTime, .includeDate = true });
}
