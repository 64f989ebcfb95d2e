// The till and reports repositories against the stand-in's demo store: the
// till's day from opening to closing with its cash reports, the turnover
// reports with their periods, the PDF reports, and the store turnover cache
// that answers again only for the same tenant, seller and period.

#include "data/repository/reports_repository.h"
#include "data/repository/till_repository.h"
#include "fixed_clock.h"
#include "foundation/clock.h"
#include "repository_test_support.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

using testing::store;
using testing::tenant;

QString till1()
{
    return QString::fromLatin1(standin::kDemoTill);
}

// The demo till that has a controllable cash drawer. The tests need both kinds: till1 is refused
// the same drawer call with ErrTillHasNoCashDrawer.
QString till2()
{
    return QStringLiteral("demo-till-2");
}

QDateTime midnight(int year, int month, int day)
{
    // No zone is given, so this is midnight in the machine's local zone. The store turnover
    // requests are expected to carry this wall clock time with a Z after it, while the product
    // group request carries the instant converted to UTC.
    return QDateTime(QDate(year, month, day), QTime(0, 0));
}

CashDetail notes(qint64 denomination, qint64 pieces)
{
    // Amounts are in hundredths of a krone and the last field is the sum of the row: notes(5000,
    // 20) is twenty pieces of 50 kr with the sum 100000, that is 1 000 kr.
    return { QStringLiteral("NOK"), denomination, CurrencyDenominationMaterialENUM::note, pieces,
        denomination * pieces };
}

using TillCall = std::function<void(TillRepository &)>;

} // namespace

// The macro specializes a Qt template and so has to stand at global scope, outside the unnamed
// namespace. It lets a callable be a column in a QTest data table, which the refusal test below
// uses.
Q_DECLARE_METATYPE(TillCall)

class TestTillRepository : public QObject, testing::RepositoryFixture<TillRepository> {
    Q_OBJECT
private Q_SLOTS:
    // QTest runs this before each test function and before each row of a data table. The tests
    // count on a fresh start: the row "opening an open till" leaves the till open, and the row
    // after it expects to find it closed.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void listsTheStoresTills()
    {
        // The expected names include the till number, 1, 2, 4, 3, so a sort added in the
        // repository would break the comparison below.
        const auto tills = testing::await(m_repos->listTills(store(), tenant()));
        QStringList names;
        for (const auto &till : tills.items)
            names << till.displayName();
        // In the backend's own order, not by number.
        QCOMPARE(names,
            (QStringList { QStringLiteral("1 - Till 1"), QStringLiteral("2 - Till 2"),
                QStringLiteral("4 - Back office"), QStringLiteral("3 - Kiosk") }));
        QCOMPARE(tills.itemCount(), 4);
        QCOMPARE(m_demo->last().path,
            m_demo->path(QStringLiteral("/tenants/demo-tenant/stores/demo-store/tills")));

        // Asks for one till by its uid, which has to end up as the last part of the path. Till 2
        // is used because it can also show that the drawer flag is read from the answer.
        const auto exit = testing::await(m_repos->getTill(store(), tenant(), till2()));
        QCOMPARE(exit.tillNumber, 2);
        QVERIFY(exit.hasCashDrawerWithControl());
        QCOMPARE(m_demo->last().path,
            m_demo->path(
                QStringLiteral("/tenants/demo-tenant/stores/demo-store/tills/demo-till-2")));
    }

    // Open in the morning, take cash out, count and close at night: each
    // step reads back through the cash report.
    void runsTheTillsDay()
    {
        // This call names no till: the backend finds it from the device in the token, hence the
        // path with till/status and no till uid. The uid of the closed report is kept to show
        // later that opening starts a new one.
        const auto lastNight
            = testing::await(m_repos->getTillCashReportByDeviceInToken(store(), tenant()));
        QCOMPARE(lastNight.status, TillStatusENUM::closed);
        QCOMPARE(m_demo->last().path,
            m_demo->path(QStringLiteral("/tenants/demo-tenant/stores/demo-store/till/status")));

        // The float adds up to the amount given at opening: 20 x 5000 = 100000 and 5 x 10000 =
        // 50000, together 150000.
        const QList<CashDetail> float_ { notes(5000, 20), notes(10000, 5) };
        // The first argument is the bank deposit and the second the cash amount, two plain numbers
        // that are easy to swap. The body checks below tell them apart, as 0 must arrive as
        // bankdepositAmount and 150000 as cashAmount.
        const auto opened = testing::await(
            m_repos->setTillStatus(0, 150000, float_, TillStatusENUM::open, store(), tenant()));
        QCOMPARE(opened.status, TillStatusENUM::open);
        QCOMPARE(opened.changeAmount, 150000);
        QCOMPARE(opened.cashDetailsAtOpen, float_);
        QCOMPARE(opened.openByDisplayName, QStringLiteral("Demo Manager"));
        // A new day gets a report of its own. If the old uid came back, the withdrawal below would
        // be booked on a report that is already closed.
        QVERIFY(opened.cashreportUid != lastNight.cashreportUid);
        const auto openBody = m_demo->last().json().toObject();
        QCOMPARE(m_demo->last().method, QByteArray("POST"));
        QCOMPARE(openBody.value(QStringLiteral("status")).toString(), QStringLiteral("OPEN"));
        QCOMPARE(openBody.value(QStringLiteral("cashAmount")).toInteger(), 150000);
        QCOMPARE(openBody.value(QStringLiteral("bankdepositAmount")).toInteger(), 0);
        QCOMPARE(openBody.value(QStringLiteral("cashDetails")).toArray().size(), 2);
        // A reference that was not given is left out of the body altogether. The closing below
        // gives one and expects the key to be there.
        QVERIFY(!openBody.contains(QStringLiteral("bankdepositReference")));

        CashReportWithdrawalCreate withdrawal;
        withdrawal.amount = 50000;
        // The till was opened through the device in the token, but the withdrawal names till1. The
        // test holds because both lead to the same till in the demo store.
        testing::await(m_repos->withdrawCashFromCashDrawer(
            withdrawal, opened.cashreportUid, store(), tenant(), till1()));
        QCOMPARE(m_demo->last().path,
            m_demo->path(QStringLiteral("/tenants/demo-tenant/stores/demo-store/tills/demo-till-1/"
                                        "cashreports/%1/withdrawals")
                             .arg(opened.cashreportUid)));
        // Compares the whole body, so an extra key would fail too. The comment goes along although
        // the test sets nothing but the amount.
        QCOMPARE(m_demo->last().json(),
            QJsonValue(QJsonObject {
                { QStringLiteral("amount"), 50000 }, { QStringLiteral("comment"), QString() } }));
        const auto afterWithdrawal = testing::await(
            m_repos->getTillCashReport(opened.cashreportUid, store(), tenant(), till1()));
        // The withdrawn amount is optional in the report. With value_or an absent amount shows up
        // as a failed comparison, 0 against 50000, and not as a read of an empty optional.
        QCOMPARE(afterWithdrawal.withdrawalAmount.value_or(0), 50000);

        // 1 500 in, 500 out: counting 990 kr leaves a 10 kr difference.
        const auto closed = testing::await(m_repos->setTillStatus(90000, 99000,
            QList<CashDetail> { notes(5000, 19), notes(100, 40) }, TillStatusENUM::closed, store(),
            tenant(), QStringLiteral("NG-0042")));
        QCOMPARE(closed.status, TillStatusENUM::closed);
        // Closing finishes the report that opening started, so the uid has to stay the same
        // through the day.
        QCOMPARE(closed.cashreportUid, opened.cashreportUid);
        // The fallback -1 is an amount that no count gives, so a missing amount cannot pass for a
        // real one, not even for zero.
        QCOMPARE(closed.countedAmount.value_or(-1), 99000);
        QCOMPARE(closed.cashDifferenceAmount, -1000);
        QCOMPARE(closed.bankdepositAmount.value_or(-1), 90000);
        QCOMPARE(closed.bankdepositReference, QStringLiteral("NG-0042"));
        QVERIFY(closed.closedAt.has_value());
        QCOMPARE(m_demo->last().json().toObject().value(QStringLiteral("bankdepositReference")),
            QJsonValue(QStringLiteral("NG-0042")));

        CashReportUpdate comment { QStringLiteral("10 kr mangler") };
        // A report can still be commented on after closing; the refusal table below shows that a
        // withdrawal from a closed report is turned down.
        const auto commented = testing::await(m_repos->updateTillCashReport(
            comment, closed.cashreportUid, store(), tenant(), till1()));
        QCOMPARE(commented.comment, QStringLiteral("10 kr mangler"));
        QCOMPARE(m_demo->last().method, QByteArray("PUT"));
        const auto status = testing::await(m_repos->getTillStatus(store(), tenant(), till1()));
        // Compares the entire report, not just its comment: what the PUT answered must be what a
        // later read gives, so the update has been stored and both answers are parsed alike.
        QCOMPARE(status, commented);
        QCOMPARE(m_demo->last().path,
            m_demo->path(
                QStringLiteral("/tenants/demo-tenant/stores/demo-store/tills/demo-till-1/status")));
    }

    void closesWithoutCounting()
    {
        const QList<CashDetail> float_ { notes(10000, 10) };
        testing::await(
            m_repos->setTillStatus(0, 100000, float_, TillStatusENUM::open, store(), tenant()));
        // No list of cash details is given, and the zero cash amount stands for no count. The
        // report must therefore come back with an empty countedAmount and not with a count of 0.
        const auto closed = testing::await(m_repos->setTillStatus(
            0, 0, std::nullopt, TillStatusENUM::closedNotCounted, store(), tenant()));
        QCOMPARE(closed.status, TillStatusENUM::closedNotCounted);
        QVERIFY(!closed.countedAmount.has_value());
        const auto body = m_demo->last().json().toObject();
        QCOMPARE(
            body.value(QStringLiteral("status")).toString(), QStringLiteral("CLOSED_NOT_COUNTED"));
        // An empty optional leaves the key out. An empty list in its place would say that the cash
        // was counted and nothing was found.
        QVERIFY(!body.contains(QStringLiteral("cashDetails")));
    }

    void opensTheCashDrawer()
    {
        testing::await(m_repos->openCashdrawer(store(), tenant(), till2()));
        QCOMPARE(m_demo->last().method, QByteArray("POST"));
        QCOMPARE(m_demo->last().path,
            m_demo->path(QStringLiteral(
                "/tenants/demo-tenant/stores/demo-store/tills/demo-till-2/cashdrawer")));
        // The path says all there is to say, so the POST must go without a body.
        QVERIFY(m_demo->last().body.isEmpty());
    }

    void refusalsCarryTheBackendsCode_data()
    {
        using Call = TillCall;
        // The rows hold callables that take the repository as an argument, because QTest builds
        // the table before init() has run for the rows. A row that captured m_repos here would
        // hold on to a repository from the wrong moment.
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("code");
        // The first opening is there to succeed and the second to be refused. The till comes
        // closed from the start, so a single opening would not fail.
        QTest::newRow("opening an open till") << Call([](TillRepository &r) {
            testing::await(
                r.setTillStatus(0, 0, std::nullopt, TillStatusENUM::open, store(), tenant()));
            testing::await(
                r.setTillStatus(0, 0, std::nullopt, TillStatusENUM::open, store(), tenant()));
        }) << "ErrTillAlreadyOpen";
        QTest::newRow("closing a closed till") << Call([](TillRepository &r) {
            testing::await(
                r.setTillStatus(0, 0, std::nullopt, TillStatusENUM::closed, store(), tenant()));
        }) << "ErrTillNotOpen";
        // Reads the uid of last night's closed report first, so the refusal is about a report that
        // exists but is closed, and not about an unknown uid.
        QTest::newRow("cash from a closed till") << Call([](TillRepository &r) {
            const auto report
                = testing::await(r.getTillCashReportByDeviceInToken(store(), tenant()));
            CashReportWithdrawalCreate withdrawal;
            withdrawal.amount = 100;
            testing::await(r.withdrawCashFromCashDrawer(
                withdrawal, report.cashreportUid, store(), tenant(), till1()));
        }) << "ErrCashReportClosed";
        QTest::newRow("a till without a drawer") << Call([](TillRepository &r) {
            testing::await(r.openCashdrawer(store(), tenant(), till1()));
        }) << "ErrTillHasNoCashDrawer";
        QTest::newRow("an unknown till") << Call([](TillRepository &r) {
            const QString unknown = QStringLiteral("demo-till-9");
            testing::await(r.getTill(store(), tenant(), unknown));
        }) << "ErrTillNotFound";
    }
    void refusalsCarryTheBackendsCode()
    {
        QFETCH(TillCall, call);
        QFETCH(QString, code);
        // The row runs inside a lambda, so an exception from any of its awaits is caught and
        // handed back as a value to look into.
        const auto error = testing::failureOf([&] { call(*m_repos); });
        const auto *e = testing::thrownAs<VadiVoruDovAviviruvi>(error);
        // Has to come before the next two checks: QVERIFY leaves the function when the exception
        // was of another type, and e would be null there.
        QVERIFY(e);
        QCOMPARE(e->errorCode().value_or(QString()), code);
        QVERIFY(e->errorMessage().has_value());
    }

    void aDeviceWithoutTillIsToldByItsCode()
    {
        m_demo->refuse("GET", QStringLiteral("/tenants/{t}/stores/{s}/till/status"), 400,
            QStringLiteral("ErrTillNotFound"), QStringLiteral("No till on this device"));
        const auto error
            = testing::failureOf(m_repos->getTillCashReportByDeviceInToken(store(), tenant()));
        testing::expectRefusal(
            error, QStringLiteral("ErrTillNotFound"), QStringLiteral("No till on this device"));
    }
};

class TestReportsRepository : public QObject, testing::RepositoryFixture<ReportsRepository> {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        setUp();
        // The clock is frozen at the present time, so the age of a cached answer changes when a
        // test moves the clock and not with the running time of the test.
        auto clock = std::make_unique<FixedClock>(QDateTime::currentDateTime());
        m_clock = clock.get();
        // Ownership goes to Clock here, and m_clock stays behind as a borrowed pointer for moving
        // the time.
        Clock::setInstance(std::move(clock));
        // Requests made during set-up are dropped from the list. The tests compare absolute counts
        // and read requests by index, so the list must start empty.
        m_demo->backend().clearRequests();
    }
    void cleanup()
    {
        // The frozen clock must not stay in place for test classes that run later in the same
        // program. m_clock is not reset, so it must not be used until init() has set it again.
        Clock::setInstance(nullptr);
        tearDown();
    }

    // The repository goes with the application's start-up, possibly while a
    // read waits for its answer: the answer is then given to its caller and
    // not kept (under the sanitizer a write into the freed cache ends the test).
    void aReadWhoseRepositoryWentIsAnsweredAndNotKept()
    {
        const auto from = midnight(2024, 3, 4);
        const auto to = midnight(2024, 3, 10);
        // Holds the answer back until releaseHeld(), which gives the test a moment where the
        // request is out and the repository can be destroyed.
        m_demo->backend().setOverride("POST",
            m_demo->path(QStringLiteral("/tenants/{t}/reports/turnover/stores")), { .held = true });
        auto read = m_repos->getTurnoverReportForStores(from, tenant(), to);
        // Runs the event loop until the request has reached the backend. Without this wait the
        // repository could go before anything was sent, and the test would show something else.
        QTRY_COMPARE(storeTurnoverRequests(), 1);
        m_repos.reset();
        m_demo->backend().releaseHeld();
        const auto answer = testing::await(std::move(read));
        // Both ends of the period count: 4 to 10 March gives 7 days.
        QCOMPARE(answer.dates.size(), 7);
        QVERIFY(answer.total.turnoverAmount > 0);
    }

    void reusesTheStoreTurnoverFor600Seconds()
    {
        const auto from = midnight(2024, 3, 4);
        const auto to = midnight(2024, 3, 10);
        const auto first = testing::await(m_repos->getTurnoverReportForStores(from, tenant(), to));
        QCOMPARE(storeTurnoverRequests(), 1);
        QCOMPARE(first.dates.size(), 7);
        QCOMPARE(first.total.fromDate, from);
        QCOMPARE(first.total.toDate, to);
        QVERIFY(first.total.turnoverAmount > 0);
        const auto body = m_demo->last().json().toObject();
        // Midnight goes out as the same wall clock time marked Z, with no conversion. Converting
        // would move the period in a zone other than UTC, at UTC+1 to 23:00 on 3 March.
        QCOMPARE(body.value(QStringLiteral("fromDateTime")).toString(),
            QStringLiteral("2024-03-04T00:00:00.000Z"));
        QCOMPARE(body.value(QStringLiteral("toDateTime")).toString(),
            QStringLiteral("2024-03-10T00:00:00.000Z"));
        QVERIFY(!body.contains(QStringLiteral("tenantUserUid")));

        // Exactly 600 seconds is still within the limit, so the request count stays at 1 and the
        // answer is equal to the first.
        m_clock->set(m_clock->now().addSecs(600));
        const auto again = testing::await(m_repos->getTurnoverReportForStores(from, tenant(), to));
        QCOMPARE(storeTurnoverRequests(), 1);
        QCOMPARE(again, first);

        // Now 601 seconds after the fetch. The reuse one second earlier must not have renewed the
        // answer's age, or this call would not reach the backend.
        m_clock->set(m_clock->now().addSecs(1));
        testing::await(m_repos->getTurnoverReportForStores(from, tenant(), to));
        QCOMPARE(storeTurnoverRequests(), 2);
    }

    // A seller's figures and the store-wide totals never answer for each
    // other, nor do two tenants'.
    void cachesPerTenantAndSeller()
    {
        const auto from = midnight(2024, 3, 4);
        const auto to = midnight(2024, 3, 10);
        const std::optional<QString> manager = QStringLiteral("demo-user-1001");
        const std::optional<QString> seller = QStringLiteral("demo-user-1002");

        // The three calls share tenant, period and frozen time and differ in the seller alone, so
        // three requests prove that the seller is part of what the cache compares.
        const auto managers
            = testing::await(m_repos->getTurnoverReportForStores(from, tenant(), to, manager));
        const auto sellers
            = testing::await(m_repos->getTurnoverReportForStores(from, tenant(), to, seller));
        const auto storeWide
            = testing::await(m_repos->getTurnoverReportForStores(from, tenant(), to));
        QCOMPARE(storeTurnoverRequests(), 3);
        // The figures differ in the demo data, manager below seller below the whole store, so an
        // answer given to the wrong caller would be seen here.
        QVERIFY(managers.total.turnoverAmount < sellers.total.turnoverAmount);
        QVERIFY(sellers.total.turnoverAmount < storeWide.total.turnoverAmount);
        QCOMPARE(m_demo->last().json().toObject().contains(QStringLiteral("tenantUserUid")), false);
        QCOMPARE(m_demo->backend().requests()[1].json().toObject().value(
                     QStringLiteral("tenantUserUid")),
            QJsonValue(QStringLiteral("demo-user-1002")));

        // The same seller again is answered from the cache.
        const auto storeWideAgain
            = testing::await(m_repos->getTurnoverReportForStores(from, tenant(), to));
        QCOMPARE(storeTurnoverRequests(), 3);
        QCOMPARE(storeWideAgain, storeWide);

        const QString otherTenant = QStringLiteral("other-tenant");
        // The demo data is for demo-tenant, so the other tenant gets an answer made up here. Its
        // total of 100 shows which answer came back.
        m_demo->backend().setOverride("POST",
            m_demo->path(QStringLiteral("/tenants/other-tenant/reports/turnover/stores")),
            testing::answerWith(200, storeAnswerFor(from, to)));
        const auto others
            = testing::await(m_repos->getTurnoverReportForStores(from, otherTenant, to));
        // Counts all requests, because storeTurnoverRequests() looks at the path of demo-tenant
        // and would stay at 3.
        QCOMPARE(m_demo->backend().requests().size(), 4);
        QCOMPARE(m_demo->last().path,
            m_demo->path(QStringLiteral("/tenants/other-tenant/reports/turnover/stores")));
        QCOMPARE(others.total.turnoverAmount, 100);
    }

    void anotherPeriodReplacesTheCachedAnswer()
    {
        const auto week1From = midnight(2024, 3, 4);
        const auto week1To = midnight(2024, 3, 10);
        const auto week2From = midnight(2024, 3, 11);
        const auto week2To = midnight(2024, 3, 17);
        // The cache holds one answer. Week 1 is fetched, week 2 takes its place, and week 1 has to
        // be fetched again, which makes 3 requests; a cache with room for both weeks would give 2.
        testing::await(m_repos->getTurnoverReportForStores(week1From, tenant(), week1To));
        testing::await(m_repos->getTurnoverReportForStores(week2From, tenant(), week2To));
        testing::await(m_repos->getTurnoverReportForStores(week1From, tenant(), week1To));
        QCOMPARE(storeTurnoverRequests(), 3);
    }

    void anAnswerWithoutDaysIsNeverReused()
    {
        // A valid answer whose list of days is empty. The clock stands still between the two
        // calls, so the second request comes from the empty list and not from age.
        m_demo->backend().setOverride("POST",
            m_demo->path(QStringLiteral("/tenants/{t}/reports/turnover/stores")),
            testing::answerWith(200, R"({"dates":[],"stores":[],"total":{"costAmount":0,"count":0,
                "discountAmount":0,"revenueAmount":0,"revenuePercent":0,"turnoverAmount":0,"orderCount":0}})"));
        const auto from = midnight(2024, 3, 4);
        const auto to = midnight(2024, 3, 10);
        testing::await(m_repos->getTurnoverReportForStores(from, tenant(), to));
        testing::await(m_repos->getTurnoverReportForStores(from, tenant(), to));
        QCOMPARE(storeTurnoverRequests(), 2);
    }

    void aFailureLeavesTheCachedAnswer()
    {
        const auto from = midnight(2024, 3, 4);
        const auto to = midnight(2024, 3, 10);
        const auto cached = testing::await(m_repos->getTurnoverReportForStores(from, tenant(), to));
        m_demo->backend().setOverride("POST",
            m_demo->path(QStringLiteral("/tenants/{t}/reports/turnover/stores")),
            testing::answerWith(500, R"({"code":"ErrReportFailed","message":"Prøv igjen"})", 1));
        // Asks for another week so that the cache cannot answer and the call meets the 500. The
        // failure must leave week 1 in place.
        const auto error = testing::failureOf(m_repos->getTurnoverReportForStores(
            midnight(2024, 3, 11), tenant(), midnight(2024, 3, 17)));
        testing::expectRefusal(
            error, QStringLiteral("ErrReportFailed"), QStringLiteral("Prøv igjen"));
        const auto again = testing::await(m_repos->getTurnoverReportForStores(from, tenant(), to));
        QCOMPARE(again, cached);
        // One request for week 1 and one for the failed week; the last call added none.
        QCOMPARE(storeTurnoverRequests(), 2);
    }

    // The session is torn down while the turnover answer is under way: the
    // answer still reaches its caller, and the gone repository is not
    // touched (under the address sanitizer a write into it stops the test).
    void anAnswerAfterTheRepositoryIsGoneReachesOnlyItsCaller()
    {
        m_demo->backend().setOverride("POST",
            m_demo->path(QStringLiteral("/tenants/{t}/reports/turnover/stores")),
            testing::heldUntilReleased());
        const auto from = midnight(2024, 3, 4);
        const auto to = midnight(2024, 3, 10);
        auto call = m_repos->getTurnoverReportForStores(from, tenant(), to);
        QTRY_COMPARE(storeTurnoverRequests(), 1);
        m_repos.reset();
        m_demo->backend().releaseHeld();
        const auto answer = testing::await(std::move(call));
        QCOMPARE(answer.dates.size(), 7);
        QVERIFY(answer.total.turnoverAmount > 0);
    }

    // A comparison whose repository goes during its first period stops
    // there, as a failure, without asking for the second.
    void aComparisonStopsWhenTheRepositoryIsGone()
    {
        m_demo->backend().setOverride("POST",
            m_demo->path(QStringLiteral("/tenants/{t}/reports/turnover/stores")),
            testing::heldUntilReleased());
        // The interval type is custom in these tests, so the start and end given here are the
        // period itself.
        DateRange current { DateRangeIntervalTypeENUM::custom, midnight(2024, 3, 11),
            midnight(2024, 3, 17) };
        DateRange earlier { DateRangeIntervalTypeENUM::custom, midnight(2024, 3, 4),
            midnight(2024, 3, 10) };
        auto call = m_repos->getUserSalesStatsWithCompare(
            earlier, current, tenant(), QStringLiteral("demo-user-1002"));
        QTRY_COMPARE(storeTurnoverRequests(), 1);
        m_repos.reset();
        m_demo->backend().releaseHeld();
        const auto failure = testing::failureOf(std::move(call));
        // Must come before the rethrow, because std::rethrow_exception needs an exception to be
        // there and a null pointer is undefined behaviour.
        QVERIFY(failure);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, std::rethrow_exception(failure));
        // Still the one request for the current period. A second one would mean that the
        // comparison went on after its repository was gone.
        QCOMPARE(storeTurnoverRequests(), 1);
    }

    void comparesTheSellersPeriods()
    {
        DateRange current { DateRangeIntervalTypeENUM::custom, midnight(2024, 3, 11),
            midnight(2024, 3, 17) };
        DateRange earlier { DateRangeIntervalTypeENUM::custom, midnight(2024, 3, 4),
            midnight(2024, 3, 10) };
        const auto stats = testing::await(m_repos->getUserSalesStatsWithCompare(
            earlier, current, tenant(), QStringLiteral("demo-user-1002")));

        const auto &requests = m_demo->backend().requests();
        QCOMPARE(requests.size(), 2);
        // The earlier period is the first argument, but the current one is asked for first, so
        // requests[0] starts on 11 March and requests[1] on 4 March.
        QCOMPARE(requests[0].json().toObject().value(QStringLiteral("fromDateTime")).toString(),
            QStringLiteral("2024-03-11T00:00:00.000Z"));
        QCOMPARE(requests[1].json().toObject().value(QStringLiteral("fromDateTime")).toString(),
            QStringLiteral("2024-03-04T00:00:00.000Z"));
        for (const auto &request : requests)
            QCOMPARE(request.json().toObject().value(QStringLiteral("tenantUserUid")).toString(),
                QStringLiteral("demo-user-1002"));

        // A repository of its own starts with nothing cached, so both weeks are fetched anew and
        // the totals of the comparison are held against independent answers.
        ReportsRepository fresh(m_demo->api());
        const std::optional<QString> seller = QStringLiteral("demo-user-1002");
        const auto week2 = testing::await(
            fresh.getTurnoverReportForStores(*current.start, tenant(), *current.end, seller));
        const auto week1 = testing::await(
            fresh.getTurnoverReportForStores(*earlier.start, tenant(), *earlier.end, seller));
        QCOMPARE(stats.current, week2.total);
        QCOMPARE(stats.compare, week1.total);
        QVERIFY(stats.current.turnoverAmount > 0);
    }

    void aComparisonNeedsWholePeriods()
    {
        // The end is left open. The call must fail with std::invalid_argument before it sends
        // anything, even for the other period, which is whole.
        DateRange open { DateRangeIntervalTypeENUM::custom, midnight(2024, 3, 11), std::nullopt };
        DateRange earlier { DateRangeIntervalTypeENUM::custom, midnight(2024, 3, 4),
            midnight(2024, 3, 10) };
        const auto error = testing::failureOf(m_repos->getUserSalesStatsWithCompare(
            earlier, open, tenant(), QStringLiteral("demo-user-1002")));
        QVERIFY(testing::thrownAs<std::invalid_argument>(error));
        QVERIFY(m_demo->backend().requests().isEmpty());
    }

    void drillsDownTheProductGroups()
    {
        const auto from = midnight(2024, 3, 4);
        const auto to = midnight(2024, 3, 10);
        const auto roots = testing::await(
            m_repos->getTurnoverReportForRootProductGroups(from, store(), tenant(), to));
        QStringList names;
        for (const auto &group : roots.items)
            names << group.text;
        QCOMPARE(names,
            (QStringList {
                QStringLiteral("Klær"), QStringLiteral("Sko"), QStringLiteral("Tilbehør") }));
        QCOMPARE(roots.fromDate, from);
        QCOMPARE(roots.toDate, to);
        // The name comparison above leaves the function on a mismatch, so indexes 0 and 2 are
        // known to exist here. hasChildren tells whether a group can be opened one level further.
        QVERIFY(roots.items[0].hasChildren);
        QVERIFY(!roots.items[2].hasChildren);
        QCOMPARE(m_demo->last().path,
            m_demo->path(QStringLiteral(
                "/tenants/demo-tenant/reports/turnover/stores/demo-store/product-groups")));

        // An empty optional means no filter on seller. The orders call further down gives a seller
        // and checks that the uid is sent.
        const std::optional<QString> everyone;
        const auto clothing = testing::await(m_repos->getTurnoverReportForProductGroups(
            from, roots.items[0].productGroupUid, store(), tenant(), everyone, to));
        QCOMPARE(clothing.items.size(), 3);
        QCOMPARE(clothing.items[0].text, QStringLiteral("Jakker"));
        QCOMPARE(clothing.toDate, to);
        // This level takes true instants.
        QCOMPARE(m_demo->last().json().toObject().value(QStringLiteral("fromDateTime")).toString(),
            from.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")));

        const auto products = testing::await(m_repos->getTurnoverReportForProducts(
            from, QStringLiteral("demo-group-accessories"), store(), tenant(), everyone, to));
        QCOMPARE(products.items.size(), 3);
        QCOMPARE(products.items[0].text, QStringLiteral("Ullvotter"));
        qint64 sum = 0;
        for (const auto &item : products.items)
            sum += item.turnoverAmount;
        // The total must cover exactly the products listed, so it is checked against a sum made
        // here and not against a fixed figure.
        QCOMPARE(products.total.turnoverAmount, sum);

        const std::optional<QString> seller = QStringLiteral("demo-user-1001");
        const auto orders = testing::await(
            m_repos->getTurnoverReportForOrders(from, QStringLiteral("demo-group-accessories"),
                QStringLiteral("demo-product-hat"), store(), tenant(), seller, to));
        QVERIFY(!orders.items.isEmpty());
        QCOMPARE(m_demo->last().path,
            m_demo->path(QStringLiteral("/tenants/demo-tenant/reports/turnover/stores/demo-store/"
                                        "product-groups/demo-group-accessories/products/"
                                        "demo-product-hat/orders")));
        QCOMPARE(m_demo->last().json().toObject().value(QStringLiteral("tenantUserUid")).toString(),
            QStringLiteral("demo-user-1001"));
    }

    void ranksTheSellers()
    {
        const auto sellers = testing::await(m_repos->getTurnoverReportForUsers(
            midnight(2024, 3, 4), store(), tenant(), midnight(2024, 3, 10)));
        // Sorted by turnover with the highest first, and position counts from 1, not from 0 as the
        // list index does.
        QCOMPARE(sellers.items.size(), 2);
        QCOMPARE(sellers.items[0].displayName, QStringLiteral("Demo Seller"));
        QCOMPARE(sellers.items[0].position, 1);
        QCOMPARE(sellers.items[1].position, 2);
        QVERIFY(sellers.items[0].turnoverAmount > sellers.items[1].turnoverAmount);
        QCOMPARE(m_demo->last().path,
            m_demo->path(
                QStringLiteral("/tenants/demo-tenant/reports/turnover/stores/demo-store/users")));
    }

    void readsTheDayReportsAsPdf()
    {
        const QDateTime day = midnight(2024, 3, 9);
        const auto z = testing::await(m_repos->getZReport(day, store(), tenant(), till1()));
        QCOMPARE(z.contentType, QStringLiteral("application/pdf"));
        QCOMPARE(z.filename, QStringLiteral("z-report-demo-till-1-2024-03-09.pdf"));
        // The content is Base64 text, so it has to be decoded before the PDF signature can be
        // found at its start.
        QVERIFY(QByteArray::fromBase64(z.content.toLatin1()).startsWith("%PDF-"));
        QCOMPARE(m_demo->last().path,
            m_demo->path(QStringLiteral(
                "/tenants/demo-tenant/stores/demo-store/tills/demo-till-1/xzreport/download")));
        // The day report takes a plain date, not a point in time, so no zone can move it to the
        // day before.
        QCOMPARE(m_demo->last().json(),
            QJsonValue(QJsonObject { { QStringLiteral("date"), QStringLiteral("2024-03-09") } }));

        const auto control = testing::await(
            m_repos->getCashControlPerTillAndPaymentmethodAsFile(day, store(), tenant()));
        QCOMPARE(control.filename, QStringLiteral("cash-control-2024-03-09.pdf"));
        QVERIFY(QByteArray::fromBase64(control.content.toLatin1()).contains("Till 2"));
        QCOMPARE(m_demo->last().path,
            m_demo->path(QStringLiteral(
                "/tenants/demo-tenant/reports/cashcontrolreport/stores/demo-store")));
    }

    void aPeriodEndingBeforeItStartsIsRefused()
    {
        // Start and end are swapped. Here the period is sent and comes back as a refusal with a
        // code, unlike the comparison with an open end, which stops with std::invalid_argument
        // before a request.
        const auto error = testing::failureOf(m_repos->getTurnoverReportForUsers(
            midnight(2024, 3, 10), store(), tenant(), midnight(2024, 3, 4)));
        testing::expectRefusal(error, QStringLiteral("ErrInvalidDateRange"));
    }

private:
    // Counts the POSTs to the store turnover path of demo-tenant since the list was last cleared.
    // Other reports and other tenants are left out, so the number tells whether the cache
    // answered.
    int storeTurnoverRequests() const
    {
        return int(
            m_demo->backend()
                .requests("POST",
                    m_demo->path(QStringLiteral("/tenants/demo-tenant/reports/turnover/stores")))
                .size());
    }

    // An answer with a day row for each end of the period and a total of 1 kr.
    static QByteArray storeAnswerFor(const QDateTime &from, const QDateTime &to)
    {
        const QString row
            = QStringLiteral(R"({"costAmount":0,"count":0,"date":"%1","discountAmount":0,
            "revenueAmount":0,"revenuePercent":0,"turnoverAmount":0})");
        // The day rows get their dates before they are put in, and arg() with two values fills
        // both places in one pass. The list of days must not be empty, as such an answer is not
        // cached.
        return QStringLiteral(R"({"dates":[%1,%2],"stores":[],"total":{"costAmount":0,"count":1,
            "discountAmount":0,"revenueAmount":0,"revenuePercent":0,"turnoverAmount":100,"orderCount":1}})")
            .arg(row.arg(from.date().toString(Qt::ISODate)),
                row.arg(to.date().toString(Qt::ISODate)))
            .toUtf8();
    }

    // Borrowed from Clock, which owns it. Valid between init() and cleanup().
    FixedClock *m_clock = nullptr;
};

// Both classes have Q_OBJECT in a .cpp file, so the generated .moc has to be included after them
// at the end; without it their meta-object code would be missing when linking.
ZADU_TEST(TestTillRepository)
ZADU_TEST(TestReportsRepository)
#include "test_till_repositories.moc"
