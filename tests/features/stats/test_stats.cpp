// The sale home's statistics: the five periods and their compare periods
// under a pinned clock and time zone, the figures of the demo user read
// from the stand-in, the value and percentage texts with the trend rule,
// and a slow answer for an earlier period dropped.

#include "test_registry.h"

#include "data/repository/reports_repository.h"
#include "data/repository/repository_test_support.h"
#include "features/stats/stats_page.h"
#include "fixed_clock.h"
#include "l10n/localizations.h"
#include "time_zone.h"

#include <cmath>

using namespace testing;

// Checks the statistics in two layers. The period, percentage and text functions are plain
// functions run over data tables, which is why the interval enum is made known to the metatype
// system here: it serves as a table column. StatsCubit is then run against a demo tenant, with
// answers held back to put a late one after a newer choice. Time zone and language are set once
// for the class, while the clock is fixed inside the tests whose periods depend on the current
// time.
Q_DECLARE_METATYPE(StatsDateIntervalOption)

class TestStats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The expected times are local and cross the change to summer time, so the zone must be fixed;
    // labels such as "Today" need English.
    void initTestCase()
    {
        pinTimeZone("Europe/Oslo");
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    // The language lives in a shared instance, so it is put back for whatever runs after this
    // class.
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void periods_data()
    {
        QTest::addColumn<StatsDateIntervalOption>("option");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("compareStart");
        QTest::addColumn<QString>("compareEnd");
        using O = StatsDateIntervalOption;
        // The day's bounds are local wall-clock times marked as UTC, as
        // report periods are sent.
        QTest::newRow("today") << O::today << "Today"
                               << "2026-03-10T00:00:00Z"
                               << "2026-03-10T23:59:59Z"
                               << "2026-03-09T00:00:00Z"
                               << "2026-03-09T23:59:59Z";
        // The compare period ends where the period starts: 10 March less 7 days is 3 March, and 7
        // days more is 24 February. The missing Z marks these as local times.
        QTest::newRow("last 7 days") << O::lastWeek << "Last 7 days"
                                     << "2026-03-03T14:30:00"
                                     << "2026-03-10T14:30:00"
                                     << "2026-02-24T14:30:00"
                                     << "2026-03-03T14:30:00";
        QTest::newRow("last 30 days") << O::lastMonth << "Last 30 days"
                                      << "2026-02-08T14:30:00"
                                      << "2026-03-10T14:30:00"
                                      << "2026-01-09T14:30:00"
                                      << "2026-02-08T14:30:00";
        // 24-hour days back into summer time move the clock hour.
        QTest::newRow("last 90 days") << O::lastQuarter << "Last 90 days"
                                      << "2025-12-10T14:30:00"
                                      << "2026-03-10T14:30:00"
                                      << "2025-09-11T15:30:00"
                                      << "2025-12-10T14:30:00";
        QTest::newRow("last year") << O::lastYear << "Last year"
                                   << "2025-03-10T14:30:00"
                                   << "2026-03-10T14:30:00"
                                   << "2024-03-10T14:30:00"
                                   << "2025-03-10T14:30:00";
    }
    void periods()
    {
        QFETCH(StatsDateIntervalOption, option);
        QFETCH(QString, label);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, compareStart);
        QFETCH(QString, compareEnd);
        // Time stands at 14:30 on 10 March, in winter time. For 90 days the compare period starts
        // 180 days back, on 11 September: 14:30 at UTC+1 is 13:30 UTC, which reads 15:30 at UTC+2.
        ScopedFixedClock clock(QDateTime(QDate(2026, 3, 10), QTime(14, 30)));
        // ISODate writes a Z for UTC times and no suffix for local ones, so the comparison covers
        // the kind of time as well as its value.
        const auto text = [](const QDateTime &at) { return at.toString(Qt::ISODate); };
        // The leading :: reaches the function, which the fetched column of the same name hides
        // here.
        QCOMPARE(::label(option), label);
        const StatsDateRange period = dateRange(option);
        const StatsDateRange compare = dateRangeCompare(option);
        QCOMPARE(text(period.start), start);
        QCOMPARE(text(period.end), end);
        QCOMPARE(text(compare.start), compareStart);
        QCOMPARE(text(compare.end), compareEnd);
    }

    void valueAndPercentageTexts_data()
    {
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<QString>("percentage");
        QTest::addColumn<bool>("downward");
        QTest::newRow("both zero: 0 % up") << qint64(0) << qint64(0) << "0%" << false;
        // The change is measured against the mean of the two: 150 less 50 is 100, over a mean of
        // 100, which gives 100%.
        QTest::newRow("150 against 50") << qint64(150) << qint64(50) << "100%" << false;
        QTest::newRow("50 against 150") << qint64(50) << qint64(150) << "-100%" << true;
        QTest::newRow("a tiny fall rounds to -0 and is still down")
            << qint64(100000) << qint64(100001) << "0%" << true;
        // Nothing yet against a period with sales: the mean of the two is
        // the base, so the fall is bounded.
        QTest::newRow("nothing against sales before")
            << qint64(0) << qint64(1440000) << "-200%" << true;
    }
    void valueAndPercentageTexts()
    {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(QString, percentage);
        QFETCH(bool, downward);
        // For 0 against 1440000 the fall of 1440000 over a mean of 720000 gives -200%. Two zeros
        // have no such quotient and must still come out as 0.
        const double pct = differencePct(a, b);
        // A tiny fall may print as "-0%", which is evened out here. "-100%" and "-200%" stay as
        // they are, since no minus stands right before their last zero.
        QCOMPARE(
            StatEntryCardWidget::percentageTextOf(pct).replace(u"-0%"_qs, u"0%"_qs), percentage);
        QCOMPARE(isDownwardTrend(pct), downward);
        // Negative zero counts as down, so the trend must go by the sign itself: the comparison
        // -0.0 < 0 is false.
        QCOMPARE(isDownwardTrend(-0.0), true);
    }

    // Sales as large as the returns before them (or the other way) leave no
    // mean to compare with: the card shows no change, not an unbounded
    // percentage.
    void aChangeWithNoBaseShowsAsNone_data()
    {
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::newRow("returns as large as the sales before") << qint64(-25980) << qint64(25980);
        QTest::newRow("sales as large as the returns before") << qint64(25980) << qint64(-25980);
    }
    void aChangeWithNoBaseShowsAsNone()
    {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        // The integer division drops the rest toward zero: -25980 / 100 is -259. The percentage is
        // taken from the undivided amounts, whose mean is 0 while they lie 51960 apart.
        const StatEntryCardWidget card(t().result(), a / 100, differencePct(a, b), true);
        QCOMPARE(StatEntryCardWidget::percentageTextOf(differencePct(a, b)), u"0%"_qs);
        QVERIFY(!card.downward());
        // The space before 0% matters: without it a text ending in "100%" would pass too.
        QVERIFY2(card.accessibleName().endsWith(u" 0%"_qs), qPrintable(card.accessibleName()));
    }

    void amountsDropTheFractionAndGroupThousands()
    {
        QCOMPARE(StatEntryCardWidget::valueTextOf(-123456 / 100, u"NOK"_qs), u"-1 234 NOK"_qs);
        QCOMPARE(StatEntryCardWidget::valueTextOf(1234567, QString()), u"1 234 567"_qs);
        QCOMPARE(StatEntryCardWidget::valueTextOf(0, QString()), u"0"_qs);
    }

    void theDemoUsersFiguresAndALateAnswerDropped()
    {
        DemoTenant demo;
        ReportsRepository reports(demo.api());
        ScopedFixedClock clock(QDateTime(QDate(2026, 3, 10), QTime(14, 30)));
        StatsCubit cubit(reports, DemoTenant::tenant(), QStringLiteral("demo-user-1001"));
        await(cubit.onFetchAllStats());
        QVERIFY(cubit.state().userStats.isComplete());
        const qint64 today = cubit.state().userStats.data->current.turnoverAmount;

        // The slow answer for the last year is dropped once the last 7 days
        // were chosen after it.
        const QString path
            = demo.path(QStringLiteral("/tenants/demo-tenant/reports/turnover/stores"));
        // With times at 1 the year's request is caught and the week's requests after it pass.
        demo.backend().setOverride("POST", path, { .held = true, .times = 1 });
        auto slow = cubit.onFetchAllStats(StatsDateIntervalOption::lastYear);
        // The log still has the first fetch's requests, so the count runs on from them. The year's
        // request must have arrived before the week is chosen, or the hold could catch the week's
        // request instead.
        QTRY_COMPARE(demo.backend().requests("POST", path).size(), 3);
        await(cubit.onFetchAllStats(StatsDateIntervalOption::lastWeek));
        const StatsCompareModel week = *cubit.state().userStats.data;
        QCOMPARE(cubit.state().dateInterval, StatsDateIntervalOption::lastWeek);
        demo.backend().releaseHeld();
        // Waiting for the slow fetch to finish makes sure its answer has been handled; a check
        // straight after the release could pass too early.
        await(std::move(slow));
        QCOMPARE(cubit.state().dateInterval, StatsDateIntervalOption::lastWeek);
        QCOMPARE(*cubit.state().userStats.data, week);
        QVERIFY(week.current.turnoverAmount >= today);
    }

    void aUserWithoutTenantUserRecordShowsTheError()
    {
        DemoTenant demo;
        ReportsRepository reports(demo.api());
        StatsCubit cubit(reports, DemoTenant::tenant(), std::nullopt);
        await(cubit.onFetchAllStats());
        QVERIFY(cubit.state().errorMessage());
    }
};

ZADU_TEST(TestStats)
#include "test_stats.moc"
