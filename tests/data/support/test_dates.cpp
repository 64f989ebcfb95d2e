// Day and week boundaries under a pinned zone (Europe/Oslo: UTC+1, summer
// time UTC+2 from 31 March to 27 October 2024), on an ordinary day and on
// both daylight-saving days.

#include "data/support/dates/date_range.h"
#include "data/support/dates/date_utils.h"
#include "fixed_clock.h"
#include "foundation/clock.h"
#include "l10n/formatting.h"
#include "test_registry.h"
#include "time_zone.h"

namespace {

// Reads the digits as wall-clock time in the process zone, so the instant depends on the pinned
// zone: 10 March 14:00 is 13:00 UTC, but 31 March 14:00 is 12:00 UTC.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// Tests give now in local time and the fixed clock holds the same instant in UTC. Code under test
// that wants the local day has to convert back, which todayChecks relies on.
void setNow(const QDateTime &now)
{
    Clock::setInstance(std::make_unique<FixedClock>(now.toUTC()));
}

} // namespace

// Qt Test runs each slot in turn and calls a slot once for each row of its _data twin. The zone
// and language hold for the whole class, while the clock is set by the tests that need it.
class TestDates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Has to come before the first call of local(). Under the host's own zone the expected UTC
        // moments and both daylight-saving cases would differ from machine to machine.
        pinTimeZone("Europe/Oslo");
        // dateRanges compares an English label, so the language is fixed here.
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    // Runs after each test and after each data row, so a fixed now does not carry over and a test
    // that needs one must call setNow itself.
    void cleanup() { Clock::setInstance(nullptr); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // For local input, start and end carry the local date's digits labelled as UTC, while endUtc
    // is the real instant. On 10 March the local day ends at 23:59:59 in UTC+1, which is 22:59:59
    // UTC.
    void dayBoundaries_data()
    {
        QTest::addColumn<QDateTime>("t");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QDateTime>("endUtc");
        // Local input: the UTC clock shows the local boundary; endOfDateUtc is the true moment.
        QTest::newRow("ordinary day")
            << local(2024, 3, 10, 14) << utc(2024, 3, 10) << utc(2024, 3, 10, 23, 59, 59)
            << utc(2024, 3, 10, 22, 59, 59);
        // The day ends in summer time, so 23:59:59 local is 21:59:59 UTC, two hours back instead
        // of one.
        QTest::newRow("spring forward, afternoon")
            << local(2024, 3, 31, 14) << utc(2024, 3, 31) << utc(2024, 3, 31, 23, 59, 59)
            << utc(2024, 3, 31, 21, 59, 59);
        // At 01:30 the offset is still UTC+1, but the end of the day is already in UTC+2. Applying
        // the offset of t itself would give 22:59:59 instead of 21:59:59.
        QTest::newRow("spring forward, before the change")
            << local(2024, 3, 31, 1, 30) << utc(2024, 3, 31) << utc(2024, 3, 31, 23, 59, 59)
            << utc(2024, 3, 31, 21, 59, 59);
        QTest::newRow("fall back, afternoon")
            << local(2024, 10, 27, 14) << utc(2024, 10, 27) << utc(2024, 10, 27, 23, 59, 59)
            << utc(2024, 10, 27, 22, 59, 59);
        // The mirror case: 01:00 is still summer time and the day ends in UTC+1. The offset of t
        // would give 21:59:59, an hour too early.
        QTest::newRow("fall back, before the change")
            << local(2024, 10, 27, 1) << utc(2024, 10, 27) << utc(2024, 10, 27, 23, 59, 59)
            << utc(2024, 10, 27, 22, 59, 59);
        // UTC input: the true moment of the local boundary of its own date.
        QTest::newRow("utc ordinary day")
            << utc(2024, 3, 10, 14) << utc(2024, 3, 9, 23) << utc(2024, 3, 10, 22, 59, 59)
            << utc(2024, 3, 10, 22, 59, 59);
        // The day starts in UTC+1 (23:00 UTC the evening before) and ends in UTC+2, so it is only
        // 23 hours long. Adding 24 hours to the start would overshoot.
        QTest::newRow("utc spring forward")
            << utc(2024, 3, 31, 14) << utc(2024, 3, 30, 23) << utc(2024, 3, 31, 21, 59, 59)
            << utc(2024, 3, 31, 21, 59, 59);
        // Here the day starts in UTC+2 and ends in UTC+1, which makes it 25 hours long.
        QTest::newRow("utc fall back")
            << utc(2024, 10, 27, 14) << utc(2024, 10, 26, 22) << utc(2024, 10, 27, 22, 59, 59)
            << utc(2024, 10, 27, 22, 59, 59);
    }
    void dayBoundaries()
    {
        QFETCH(QDateTime, t);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QDateTime, endUtc);
        QCOMPARE(*startOfDate(t), start);
        // QDateTime equality compares instants and ignores how they are expressed, so the UTC
        // label needs a check of its own.
        QCOMPARE(startOfDate(t)->timeSpec(), Qt::UTC);
        QCOMPARE(*endOfDate(t), end);
        QCOMPARE(*endOfDateUtc(t), endUtc);
        QCOMPARE(endOfDateUtc(t)->timeSpec(), Qt::UTC);
    }

    // An empty input passes through as an empty result. It is not replaced by the current time.
    void nothingGivesNothing()
    {
        QVERIFY(!startOfDate(std::nullopt));
        QVERIFY(!endOfDate(std::nullopt));
        QVERIFY(!endOfDateUtc(std::nullopt));
        QVERIFY(!startOfWeek(std::nullopt));
        QVERIFY(!endOfNextWeek(std::nullopt));
    }

    // The reference day is the 23-hour one and the last of its month, so the neighbours cross both
    // the clock change and the month end.
    void neighbouringDays()
    {
        const QDateTime t = local(2024, 3, 31, 14);
        QCOMPARE(*startOfYesterday(t), utc(2024, 3, 30));
        QCOMPARE(*endOfYesterday(t), utc(2024, 3, 30, 23, 59, 59));
        QCOMPARE(*startOfTomorrow(t), utc(2024, 4, 1));
        QCOMPARE(*endOfTomorrow(t), utc(2024, 4, 1, 23, 59, 59));
        // Days are counted from the date of t: 31 March plus 10 is 10 April, through its last
        // second.
        QCOMPARE(*endOfXDaysAhead(t, 10), utc(2024, 4, 10, 23, 59, 59));
    }

    // Weeks run from Monday to Sunday, and the bounds are local dates labelled as UTC, as for
    // single days. The rows list only the week of t; weeks() derives the weeks on either side.
    void weeks_data()
    {
        QTest::addColumn<QDateTime>("t");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        // Sunday closes the week that began on 4 March; it does not open a new one.
        QTest::newRow("sunday") << local(2024, 3, 10, 18) << utc(2024, 3, 4)
                                << utc(2024, 3, 10, 23, 59, 59);
        QTest::newRow("monday") << local(2024, 3, 4, 8) << utc(2024, 3, 4)
                                << utc(2024, 3, 10, 23, 59, 59);
        QTest::newRow("wednesday")
            << local(2024, 3, 6, 23, 30) << utc(2024, 3, 4) << utc(2024, 3, 10, 23, 59, 59);
        QTest::newRow("spring-forward sunday")
            << local(2024, 3, 31, 14) << utc(2024, 3, 25) << utc(2024, 3, 31, 23, 59, 59);
        QTest::newRow("fall-back sunday")
            << local(2024, 10, 27, 14) << utc(2024, 10, 21) << utc(2024, 10, 27, 23, 59, 59);
        // Within an hour of midnight, a week of 604,800 seconds across the
        // change ends in the wrong week.
        QTest::newRow("monday after spring forward, 00:30")
            << local(2024, 4, 1, 0, 30) << utc(2024, 4, 1) << utc(2024, 4, 7, 23, 59, 59);
        // Adding 604,800 seconds to this moment gives Monday 1 April 00:30, so next week would end
        // on 7 April instead of 31 March.
        QTest::newRow("sunday before spring forward, 23:30")
            << local(2024, 3, 24, 23, 30) << utc(2024, 3, 18) << utc(2024, 3, 24, 23, 59, 59);
        // Going back 604,800 seconds from here gives Monday 21 October 00:30, still the same week,
        // so the previous week would come out as the current one.
        QTest::newRow("fall-back sunday, 23:30")
            << local(2024, 10, 27, 23, 30) << utc(2024, 10, 21) << utc(2024, 10, 27, 23, 59, 59);
        // Going forward 604,800 seconds gives Sunday 27 October 23:30, which has not left the
        // current week.
        QTest::newRow("monday before fall back, 00:30")
            << local(2024, 10, 21, 0, 30) << utc(2024, 10, 21) << utc(2024, 10, 27, 23, 59, 59);
        // Seven calendar days earlier is 31 March 02:30, a wall-clock time that was skipped when
        // the clocks went from 02:00 to 03:00.
        QTest::newRow("sunday a week after spring forward, 02:30")
            << local(2024, 4, 7, 2, 30) << utc(2024, 4, 1) << utc(2024, 4, 7, 23, 59, 59);
    }
    void weeks()
    {
        QFETCH(QDateTime, t);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QCOMPARE(*startOfWeek(t), start);
        QCOMPARE(*endOfWeek(t), end);
        // The expected bounds are in UTC, where a day is always 24 hours, so shifting them by
        // seven days is exact even across a clock change.
        QCOMPARE(*startOfPreviousWeek(t), start.addDays(-7));
        QCOMPARE(*endOfPreviousWeek(t), end.addDays(-7));
        QCOMPARE(*startOfNextWeek(t), start.addDays(7));
        QCOMPARE(*endOfNextWeek(t), end.addDays(7));
    }

    void localWeekStarts_data()
    {
        QTest::addColumn<QDateTime>("t");
        QTest::addColumn<QDate>("monday");
        // Noon on each day from Monday to Sunday has to lead to the same Monday, including the
        // Sunday of the change.
        for (int day = 25; day <= 31; ++day)
            QTest::addRow("March %d", day) << local(2024, 3, day, 12) << QDate(2024, 3, 25);
        for (int day = 21; day <= 27; ++day)
            QTest::addRow("October %d", day) << local(2024, 10, day, 12) << QDate(2024, 10, 21);
        QTest::newRow("late sunday") << local(2024, 3, 31, 23, 59) << QDate(2024, 3, 25);
        // This is still 31 March 22:30 in UTC. A weekday taken from the UTC date would be Sunday
        // and give 25 March.
        QTest::newRow("just after spring forward week")
            << local(2024, 4, 1, 0, 30) << QDate(2024, 4, 1);
        QTest::newRow("late on fall-back sunday")
            << local(2024, 10, 27, 23, 30) << QDate(2024, 10, 21);
    }
    void localWeekStarts()
    {
        QFETCH(QDateTime, t);
        QFETCH(QDate, monday);
        // Unlike startOfWeek, the result is the true local midnight: Monday 21 October 00:00 is 20
        // October 22:00 UTC.
        QCOMPARE(localStartOfWeek(t), local(monday.year(), monday.month(), monday.day()));
        const QDate next = monday.addDays(7);
        QCOMPARE(localNextWeekStart(t), local(next.year(), next.month(), next.day()));
        // From Monday 25 March, a fixed number of seconds would land on 1 April at 01:00. The next
        // week has to open at midnight whatever the clocks did.
        QCOMPARE(localNextWeekStart(t).time(), QTime(0, 0));
        const QDate previous = monday.addDays(-7);
        QCOMPARE(
            localPreviousWeekStart(t), local(previous.year(), previous.month(), previous.day()));
    }

    void timeInPast_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("past");
        const QDateTime today = local(2024, 3, 31);
        // The comparison is by the minute: at 10:15:30 the time 10:15 is 30 seconds old but not
        // yet past.
        QTest::newRow("same minute") << local(2024, 3, 31, 10, 15, 30) << today << "10:15" << false;
        QTest::newRow("a minute later") << local(2024, 3, 31, 10, 16) << today << "10:15" << true;
        // Text that does not parse gives false, although the date alone, midnight today, is
        // already behind now.
        QTest::newRow("not a time") << local(2024, 3, 31, 10, 16) << today << "1015" << false;
        QTest::newRow("yesterday")
            << local(2024, 3, 31, 10, 16) << local(2024, 3, 30, 23) << "23:59" << true;
        QTest::newRow("tomorrow") << local(2024, 3, 31, 10, 16) << local(2024, 4, 1) << "00:00"
                                  << false;
        // The time of day comes from the text. The midnight held in the date would count as past
        // at 10:16, but 18:00 does not.
        QTest::newRow("later today") << local(2024, 3, 31, 10, 16) << today << "18:00" << false;
    }
    void timeInPast()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, date);
        QFETCH(QString, text);
        QFETCH(bool, past);
        setNow(now);
        QCOMPARE(isTimeInPast(date, text), past);
    }

    void todayChecks()
    {
        setNow(local(2024, 3, 31, 0, 30)); // still 30 March in UTC
        QVERIFY(isDateToday(local(2024, 3, 31, 23)));
        QVERIFY(isToday(local(2024, 3, 31, 1)));
        // Now and this moment share the UTC date 30 March, so only a comparison of local days
        // tells them apart.
        QVERIFY(!isDateToday(local(2024, 3, 30, 23)));
        QVERIFY(dateIsBeforeToday(local(2024, 3, 30, 23, 59)));
        // Midnight today belongs to today, so the boundary itself is not before it.
        QVERIFY(!dateIsBeforeToday(local(2024, 3, 31)));
    }

    // QTime() in a column means no time. The first parser wants two digits on each side of the
    // separator; the second needs a colon but takes single digits and ignores seconds.
    void timesOfDay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("parsed"); // parseStringToTimeOfDay
        QTest::addColumn<QTime>("tried"); // tryToTimeOfDay
        QTest::newRow("23:59") << "23:59" << QTime(23, 59) << QTime(23, 59);
        // Midnight is a valid QTime and differs from the null QTime() used for a refused text.
        QTest::newRow("00:00") << "00:00" << QTime(0, 0) << QTime(0, 0);
        QTest::newRow("24:00") << "24:00" << QTime() << QTime();
        QTest::newRow("25:30") << "25:30" << QTime() << QTime();
        QTest::newRow("12:60") << "12:60" << QTime() << QTime();
        // This has the same five characters as a proper time and its hour reads as a number, so
        // the range has to be checked at the lower end too.
        QTest::newRow("negative hour") << "-1:30" << QTime() << QTime();
        QTest::newRow("negative minute") << "12:-5" << QTime() << QTime();
        QTest::newRow("other separator") << "12.30" << QTime(12, 30) << QTime();
        QTest::newRow("one-digit minute") << "12:5" << QTime() << QTime(12, 5);
        QTest::newRow("seconds") << "12:30:45" << QTime() << QTime(12, 30);
        QTest::newRow("one-digit hour") << "9:05" << QTime() << QTime(9, 5);
        QTest::newRow("no colon") << "1015" << QTime() << QTime();
        QTest::newRow("empty") << "" << QTime() << QTime();
        QTest::newRow("letters") << "ab:cd" << QTime() << QTime();
    }
    void timesOfDay()
    {
        QFETCH(QString, text);
        QFETCH(QTime, parsed);
        QFETCH(QTime, tried);
        QCOMPARE(parseStringToTimeOfDay(text).value_or(QTime()), parsed);
        QCOMPARE(tryToTimeOfDay(text).value_or(QTime()), tried);
    }

    void timeString() { QCOMPARE(toTimeString(QTime(9, 5)), QStringLiteral("09:05")); }

    void apiMinDate()
    {
        QVERIFY(!nullIfApiMinDate(utc(1, 1, 1)));
        QVERIFY(!nullIfApiMinDate(std::nullopt));
        // Only the minimum date turns into nothing; another very early date comes back unchanged.
        QCOMPARE(*nullIfApiMinDate(local(1000, 1, 1)), local(1000, 1, 1));
    }

    // The time of day is dropped and the result is the real instant, where startOfTomorrow would
    // give the date's midnight labelled as UTC.
    void daysAhead()
    {
        // Local midnight of 1 April (summer time) is 31 March 22:00 UTC.
        QCOMPARE(daysInFuture(local(2024, 3, 30, 15), 2), utc(2024, 3, 31, 22));
    }

    void userFacedTime()
    {
        const QDateTime t = local(2024, 3, 5, 8, 7, 9).addMSecs(123);
        // Designated initialisers must follow the order in which the options are declared. The
        // milliseconds of t stay out unless asked for.
        QCOMPARE(toUserFacedTime(t, { .includeDate = true, .includeSeconds = true }),
            QStringLiteral("05.03.2024 08:07:09"));
        QCOMPARE(toUserFacedTime(t), QStringLiteral("08:07"));
        QCOMPARE(toUserFacedTime(t, { .excludeTime = true, .includeDate = true }),
            QStringLiteral("05.03.2024"));
        QCOMPARE(toUserFacedTime(t, { .includeSeconds = true, .includeMilliseconds = true }),
            QStringLiteral("08:07:09:123"));
        // A UTC value is shown in local time: 07:07 UTC reads as 08:07.
        QCOMPARE(toUserFacedTime(t.toUTC()), QStringLiteral("08:07"));
        QCOMPARE(toUserFacedTime(OptionalDateTime()), QString());
        // The optional overload shows the date by default, unlike the plain one above. Its second
        // argument leaves the time out.
        QCOMPARE(toUserFacedTime(OptionalDateTime(t)), QStringLiteral("05.03.2024 08:07"));
        QCOMPARE(toUserFacedTime(OptionalDateTime(t), true), QStringLiteral("05.03.2024"));
    }

    // Leaving the time out leaves the date, whether or not the date was
    // asked for too, and the seconds asked for with it go with the time.
    void userFacedTimeWithoutTheTime_data()
    {
        QTest::addColumn<bool>("includeDate");
        QTest::addColumn<bool>("includeSeconds");
        QTest::newRow("the time left out alone") << false << false;
        QTest::newRow("with the date") << true << false;
        QTest::newRow("with seconds") << false << true;
    }
    void userFacedTimeWithoutTheTime()
    {
        QFETCH(bool, includeDate);
        QFETCH(bool, includeSeconds);
        const QDateTime t = local(2024, 3, 5, 23, 30, 9);
        QCOMPARE(toUserFacedTime(t,
                     { .excludeTime = true,
                         .includeDate = includeDate,
                         .includeSeconds = includeSeconds }),
            QStringLiteral("05.03.2024"));
        // The local day, not the day in UTC.
        QCOMPARE(toUserFacedTime(t.toUTC(), { .excludeTime = true }), QStringLiteral("05.03.2024"));
    }

    void dateRanges()
    {
        setNow(local(2024, 3, 31, 14));
        const DateRange today = DateRange::today();
        QCOMPARE(today.intervalType, DateRangeIntervalTypeENUM::today);
        QCOMPARE(*today.start, utc(2024, 3, 31));
        QCOMPARE(*today.end, utc(2024, 3, 31, 23, 59, 59));
        QCOMPARE(*DateRange::next10Days().end, utc(2024, 4, 10, 23, 59, 59));
        QVERIFY(!today.isCustom());

        // Now is a Sunday, so next week begins the very next day.
        const DateRange week = toDateRange(DateRangeIntervalTypeENUM::nextWeek);
        QCOMPARE(*week.start, utc(2024, 4, 1));
        QCOMPARE(*week.end, utc(2024, 4, 7, 23, 59, 59));
        // A custom range takes the bounds it is given, and a missing end stays open.
        const DateRange custom
            = toDateRange(DateRangeIntervalTypeENUM::custom, utc(2024, 1, 1), std::nullopt);
        QVERIFY(custom.isCustom());
        QCOMPARE(*custom.start, utc(2024, 1, 1));
        QVERIFY(!custom.end);
        QCOMPARE(label(DateRangeIntervalTypeENUM::next20Days), QStringLiteral("Next 20 days"));
        QCOMPARE(enumToString(DateRangeIntervalTypeENUM::previousWeek),
            QStringLiteral("DateRangeIntervalTypeENUM.previousWeek"));
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc file included after the class, so the
// include below has to stay.
ZADU_TEST(TestDates)
#include "test_dates.moc"
