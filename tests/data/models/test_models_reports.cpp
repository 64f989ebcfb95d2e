// Turnover reports with their date ranges and the period comparison of the
// sales statistics; the notification log and its filter.

#include "data/models/files/notification_model.h"
#include "data/models/reports/turnover_model.h"
#include "test_models_support.h"
#include "test_registry.h"

#include <cmath>
#include <ctime>
#include <limits>

using namespace modelstest;

namespace {
// Totals block for the store, product group and product answers. The figures agree with each
// other: 1000 cost plus 500 revenue is 1500 turnover, and 500 of 1500 is a third, written as 3333.
QJsonObject total()
{
    return { { u"costAmount"_qs, 1000 }, { u"count"_qs, 3 }, { u"discountAmount"_qs, 0 },
        { u"revenueAmount"_qs, 500 }, { u"revenuePercent"_qs, 3333 },
        { u"turnoverAmount"_qs, 1500 }, { u"orderCount"_qs, 2 } };
}

// Same amounts as total(), but with a date and no orderCount. The date goes in as given, so a test
// can pass text that is no date at all.
QJsonObject day(const QString &date)
{
    return { { u"costAmount"_qs, 1000 }, { u"count"_qs, 3 }, { u"date"_qs, date },
        { u"discountAmount"_qs, 0 }, { u"revenueAmount"_qs, 500 }, { u"revenuePercent"_qs, 3333 },
        { u"turnoverAmount"_qs, 1500 } };
}

// Passes no range to the conversion and leaves out the stores key, so fromDate() and toDate() have
// only the days to go by. An empty list still gives a dates array, one without entries.
StoreTurnoverResponse storeAnswer(const QStringList &days)
{
    QJsonArray dates;
    for (const QString &d : days)
        dates.append(day(d));
    return StoreTurnoverResponse::fromZaduCore(
        wire::StoreTurnoverResponse::fromJson({ { u"dates"_qs, dates }, { u"total"_qs, total() } }),
        std::nullopt, std::nullopt);
}

// One period for StatsCompareModel. Both sides get the same orderCount, so a test that wants them
// to differ has to set it afterwards.
ReportTurnoverTotal totals(qint64 turnover, qint64 revenue, qint64 count)
{
    ReportTurnoverTotal t;
    t.turnoverAmount = turnover;
    t.revenueAmount = revenue;
    t.count = count;
    t.orderCount = 99; // the order difference reads the count, not this
    return t;
}
} // namespace

// Qt Test calls initTestCase() before the other slots and cleanupTestCase() after them, so each
// test here runs with the Oslo time zone in place.
class TestModelsReports : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A QDateTime built from a date and a time is local time, so the expected midnights would
    // otherwise depend on the zone of the machine. tzset() makes the C library take up the changed
    // variable.
    void initTestCase()
    {
        m_tz = qgetenv("TZ");
        qputenv("TZ", "Europe/Oslo");
        tzset();
    }
    void cleanupTestCase()
    {
        // qgetenv() gives an empty array for a variable that is not set, so an empty value is put
        // back by removing TZ.
        if (m_tz.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_tz);
        // Without this call the C library could keep the Oslo zone for whatever runs later in the
        // same process.
        tzset();
    }

    // The requested range is not part of the JSON; it is handed to fromZaduCore() beside it. The
    // store answer puts it on its total, the product group answer on itself.
    void storeTurnoverFromWire()
    {
        const QDateTime from(QDate(2025, 3, 1), QTime(0, 0));
        const QDateTime to(QDate(2025, 3, 31), QTime(0, 0));
        const QJsonObject store { { u"costAmount"_qs, 1000 }, { u"count"_qs, 3 },
            { u"discountAmount"_qs, 0 }, { u"name"_qs, u"Bergen"_qs }, { u"revenueAmount"_qs, 500 },
            { u"revenuePercent"_qs, 3333 }, { u"storeUid"_qs, u"store-1"_qs },
            { u"turnoverAmount"_qs, 1500 } };
        const auto answer = StoreTurnoverResponse::fromZaduCore(
            wire::StoreTurnoverResponse::fromJson(
                { { u"dates"_qs, QJsonArray { day(u"2025-03-01"_qs) } },
                    { u"stores"_qs, QJsonArray { store } }, { u"total"_qs, total() } }),
            from, to);
        QCOMPARE(answer.stores[0].name, QStringLiteral("Bergen"));
        QCOMPARE(answer.total.orderCount, 2);
        QCOMPARE(answer.total.fromDate, from);
        QCOMPARE(answer.total.toDate, to);

        const auto groups = ProductGroupTurnoverResponse::fromZaduCore(
            wire::TurnoverResponseProductGroup::fromJson(
                { { u"items"_qs,
                      QJsonArray { QJsonObject { { u"costAmount"_qs, 1 }, { u"count"_qs, 1 },
                          { u"discountAmount"_qs, 0 }, { u"hasChildren"_qs, true },
                          { u"productGroupUid"_qs, u"pg-1"_qs }, { u"revenueAmount"_qs, 1 },
                          { u"revenuePercent"_qs, 1 }, { u"text"_qs, u"Lighting"_qs },
                          { u"turnoverAmount"_qs, 2 } } } },
                    { u"total"_qs, total() } }),
            from, to);
        QVERIFY(groups.items[0].hasChildren);
        QCOMPARE(groups.fromDate, from);
        QVERIFY(!groups.total.fromDate.has_value()); // the total carries no range here
    }

    void dateRangesOfTheStoreAnswer()
    {
        // The days have gaps between them: the first and the last one set the range, here 1 and 31
        // March, each read as local midnight.
        const StoreTurnoverResponse march
            = storeAnswer({ u"2025-03-01"_qs, u"2025-03-15"_qs, u"2025-03-31"_qs });
        const QDateTime first(QDate(2025, 3, 1), QTime(0, 0));
        const QDateTime last(QDate(2025, 3, 31), QTime(0, 0));
        QCOMPARE(march.fromDate(), first);
        QCOMPARE(march.toDate(), last);
        // Summer time starts in Oslo on 30 March 2025, so the two ends have different offsets: in
        // UTC they are 28 February 23:00 and 30 March 22:00. Comparing calendar dates would miss
        // that these are the same moments.
        QVERIFY(march.isDateRangesTheSame(first, last));
        // The same moments in UTC are the same range.
        QVERIFY(march.isDateRangesTheSame(first.toUTC(), last.toUTC()));
        // 01:00 on 31 March is still the same calendar day but another moment, so the range counts
        // as different.
        QVERIFY(!march.isDateRangesTheSame(first, last.addSecs(3600)));

        // Without days there is no range, and a missing range does not match the requested one.
        const StoreTurnoverResponse none = storeAnswer({});
        QVERIFY(!none.fromDate().has_value());
        QVERIFY(!none.toDate().has_value());
        QVERIFY(!none.isDateRangesTheSame(first, last));

        // A day that does not read is the current time: the cache is never
        // reused for it.
        ScopedFixedClock clock(QDateTime(QDate(2025, 4, 2), QTime(9, 0)));
        // Only the first day is unreadable. The fixed clock has to be in place before this, or the
        // substituted time could not be compared with a known value.
        const StoreTurnoverResponse garbled
            = storeAnswer({ u"first of March"_qs, u"2025-03-31"_qs });
        QCOMPARE(garbled.fromDate(), QDateTime(QDate(2025, 4, 2), QTime(9, 0)));
        QVERIFY(!garbled.isDateRangesTheSame(first, last));
    }

    // The expected figures are the difference divided by the mean of the two periods, not by the
    // compared one: 150000 against 50000 is 100000 / 100000, or 100 percent. Swapping the periods
    // flips the sign, and growth from zero gives 10000 / 5000, or 200.
    void statsPercentages_data()
    {
        QTest::addColumn<qint64>("current");
        QTest::addColumn<qint64>("compare");
        QTest::addColumn<double>("pct");

        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("three times as much") << qint64(150000) << qint64(50000) << 100.0;
        QTest::newRow("a third") << qint64(50000) << qint64(150000) << -100.0;
        QTest::newRow("from nothing") << qint64(10000) << qint64(0) << 200.0;
        QTest::newRow("to nothing") << qint64(0) << qint64(10000) << -200.0;
        QTest::newRow("both zero: not a number reads as 0") << qint64(0) << qint64(0) << 0.0;
        QTest::newRow("unchanged") << qint64(700) << qint64(700) << 0.0;
        // The mean of 100 and -100 is 0, so 200 / 0 gives infinity. That is passed on, unlike 0 /
        // 0 above, which is turned into 0.
        QTest::newRow("opposite values: infinite") << qint64(100) << qint64(-100) << inf;
        QTest::newRow("opposite values the other way") << qint64(-100) << qint64(100) << -inf;
    }

    void statsPercentages()
    {
        QFETCH(qint64, current);
        QFETCH(qint64, compare);
        QFETCH(double, pct);
        // The current period comes first, the one it is compared with second; swapped, the signs
        // would be wrong. The same number fills turnover, revenue and count, so one row covers the
        // three percentages.
        const StatsCompareModel stats { totals(current, current, current),
            totals(compare, compare, compare) };
        QCOMPARE(stats.turnoverDifferencePct(), pct);
        QCOMPARE(stats.revenueDifferencePct(), pct);
        QCOMPARE(stats.ordersDifferencePct(), pct);
        QVERIFY(!std::isnan(stats.ordersDifferencePct()));
    }

    void ordersCompareTheCounts()
    {
        const StatsCompareModel stats { totals(0, 0, 0), totals(0, 0, 0) };
        QCOMPARE(stats.ordersDifferencePct(), 0.0); // orderCount 99 and 99 would also give 0
        StatsCompareModel counted { totals(0, 0, 3), totals(0, 0, 1) };
        // Counts 3 and 1 give 2 / 2, or 100 percent. With orderCount now 99 and 1, a calculation
        // on that field would give 98 / 50, or 196, so this case tells the two fields apart.
        counted.compare.orderCount = 1;
        QCOMPARE(counted.ordersDifferencePct(), 100.0);
    }

    void sellersAndRows()
    {
        const auto sellers = TenantUserReportTurnoverResponse::fromZaduCore(
            wire::TenantUserReportTurnoverResponse::fromJson({ { u"items"_qs,
                QJsonArray { QJsonObject { { u"position"_qs, 1 }, { u"costAmount"_qs, 1 },
                    { u"orderCount"_qs, 4 }, { u"discountAmount"_qs, 0 },
                    { u"revenueAmount"_qs, 2 }, { u"revenuePercent"_qs, 3 },
                    { u"turnoverAmount"_qs, 5 }, { u"vatAmount"_qs, 1 },
                    { u"firstName"_qs, u"Kari"_qs }, { u"lastName"_qs, u"N"_qs },
                    { u"displayName"_qs, u"Kari N."_qs },
                    { u"tenantUserUid"_qs, u"tu-1"_qs } } } } }));
        QCOMPARE(sellers.items[0].orderCount, 4);
        QCOMPARE(sellers.items[0].displayName, QStringLiteral("Kari N."));

        // Product rows are converted without a range, so the range on the total stays unset
        // instead of holding some default date.
        const auto products = TurnoverResponse::fromZaduCore(wire::TurnoverResponse::fromJson(
            { { u"items"_qs,
                  QJsonArray { QJsonObject { { u"costAmount"_qs, 1 }, { u"count"_qs, 1 },
                      { u"discountAmount"_qs, 0 }, { u"id"_qs, u"prod-42"_qs },
                      { u"revenueAmount"_qs, 1 }, { u"revenuePercent"_qs, 1 },
                      { u"text"_qs, u"Lantern"_qs }, { u"turnoverAmount"_qs, 2 } } } },
                { u"total"_qs, total() } }));
        QCOMPARE(products.items[0].id, QStringLiteral("prod-42"));
        QVERIFY(!products.total.fromDate.has_value());
    }

    void notificationsFromWire()
    {
        QJsonObject json { { u"messageType"_qs, u"SMS"_qs }, { u"recipient"_qs, u"+4790000000"_qs },
            { u"message"_qs, u"Ready"_qs }, { u"subject"_qs, u""_qs },
            { u"state"_qs, u"BOUNCED"_qs }, { u"errorText"_qs, u""_qs },
            { u"notificationUid"_qs, u"n-1"_qs }, { u"createdAt"_qs, u"2025-01-01T08:00:00Z"_qs } };
        // These keys are present with empty text, not left out, so the conversion meets an empty
        // uid for each of them.
        for (const char *key : { "customerUid", "orderUid", "serviceOrderUid", "serviceEventUid",
                 "tenantUserUid", "supplierUid", "receivementUid", "purchaseOrderUid", "createdBy",
                 "lastModifiedBy" })
            json.insert(QLatin1StringView(key), u""_qs);
        json.insert(u"lastModifiedAt"_qs, u"2025-01-01T08:00:00Z"_qs);
        const Notification note
            = Notification::fromZaduCore(wire::NotificationResponseSchema::fromJson(json));
        QCOMPARE(note.messageType, MessageTypeENUM::sms);
        // BOUNCED has no value of its own in the enum and becomes unknown; the rest of the note is
        // still read.
        QCOMPARE(note.state, NotificationStateENUM::unknown);
        // The copy holds the same values and is still unequal, so == cannot tell whether two notes
        // have the same content.
        const Notification copy = note;
        QVERIFY(!(copy == note)); // equal only to itself
        QVERIFY(note == note);

        // The answer has no items key at all; that reads as an empty list, while the paging is
        // still taken over.
        const auto list = NotificationListResponse::fromZaduCore(
            wire::NotificationListResponse::fromJson({ { u"paging"_qs,
                QJsonObject { { u"totalCount"_qs, 0 }, { u"pageSize"_qs, 25 },
                    { u"pageNumber"_qs, 1 } } } }));
        QVERIFY(list.items.isEmpty());
        QCOMPARE(list.paging, (AppPaging { 0, 25, 1 }));
    }

    void notificationSearch()
    {
        NotificationSearchSchema search;
        search.organizationUid = QStringLiteral("store-1");
        search.messageType = MessageTypeENUM::sms;
        QJsonObject sent = body(search.toZaduCore());
        QCOMPARE(sent.value(u"messageType").toString(), QStringLiteral("SMS"));
        QCOMPARE(sent.value(u"organizationUid").toString(), QStringLiteral("store-1"));
        // The key is also the failure message, so a failing run names the filter that was sent
        // although it was not set.
        for (const char *key : { "recipient", "message", "state", "errorText", "serviceOrderUid",
                 "tenantUserUid", "supplierUid", "receivementUid", "query" })
            QVERIFY2(!sent.contains(QLatin1StringView(key)), key);

        // unknown has no text to send, so it behaves like a filter that is not set.
        search.messageType = MessageTypeENUM::unknown;
        QVERIFY(!body(search.toZaduCore()).contains(u"messageType"));
        search.messageType.reset();
        QVERIFY(!body(search.toZaduCore()).contains(u"messageType"));
    }

private:
    // TZ as it was before initTestCase() changed it.
    QByteArray m_tz;
};

// The class is declared in a source file, so the code moc makes for it is included below, after
// the class it refers to.
ZADU_TEST(TestModelsReports)
#include "test_models_reports.moc"
