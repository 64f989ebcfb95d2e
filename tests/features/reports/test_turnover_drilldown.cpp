// The turnover drill-down against the stand-in: the chain of levels with
// the request each tap sends, the trail and its taps, going back, the sort
// kept across levels and periods, a failed load keeping the level shown,
// an answer for a level already left dropped, a store outside the user's
// roles refused with nothing of its report shown, the period of every
// request under pinned time zones, and the seller level's search and
// totals.

#include "test_registry.h"

#include "data/repository/order_repository.h"
#include "data/repository/reports_repository.h"
#include "data/repository/repository_test_support.h"
#include "features/reports/report_cubits.h"
#include "fixed_clock.h"
#include "held_answer.h"
#include "l10n/localizations.h"
#include "time_zone.h"

using namespace testing;

namespace {

const QString kTurnover = QStringLiteral("/tenants/demo-tenant/reports/turnover");

// Member order matters: the repositories are built from demo.api(), so demo has to come first. The
// clock is given as local time, 10 March 2026 at 14:30, read in the zone pinned when the harness
// is built. A test for another zone must therefore pin the zone before it creates its harness. The
// tests declare the harness before the cubit, so the cubit is destroyed while the repositories
// still exist.
struct DrilldownHarness {
    DemoTenant demo;
    ScopedFixedClock clock { QDateTime(QDate(2026, 3, 10), QTime(14, 30)) };
    OrderRepository orders { demo.api() };
    ReportsRepository reports { demo.api() };

    QString path(const QString &tail) const { return demo.path(kTurnover + tail); }
    // The paths of the requests sent since the last call.
    QStringList sent()
    {
        // Reading the list also empties the backend's log, so each comparison covers just the
        // requests since the previous one. A bare call with its result unused serves to discard
        // requests a test does not care about.
        QStringList out;
        // The recorded paths carry the base URL's own path in front. Cutting off that many
        // characters leaves the form the tests spell out, for example "POST
        // /tenants/demo-tenant/reports/turnover/stores".
        const QString root = demo.backend().baseUrl().path();
        for (const auto &request : demo.backend().requests())
            out << request.method + u' ' + request.path.mid(root.size());
        demo.backend().clearRequests();
        return out;
    }
};

// A cubit starts its first load from its constructor, with nothing for the test to await, so this
// polls the state instead. An error ends the wait as well, so a refused load shows up in the
// test's next check and not as a timeout.
template <class Cubit> void waitUntilLoaded(const Cubit &cubit)
{
    QTRY_VERIFY(cubit.state().status == AsyncStatus::complete
        || cubit.state().status == AsyncStatus::error);
}

// Gives the variant that a tap on the row would pass to the cubit, taken from the first row with
// this name. It searches the rows now in the state, so the level holding the name must have
// finished loading.
template <class Cubit> TurnoverReportItem rowNamed(const Cubit &cubit, const QString &name)
{
    for (const auto &row : cubit.state().reports) {
        if (row.name == name)
            return row.item;
    }
    // qFatal ends the whole test program and does not return, which is why no value follows it. A
    // missing row means the level shown is not the expected one, and later steps would have
    // nothing to tap.
    qFatal("no row %s", qPrintable(name));
}

template <class Cubit> QList<int> kinds(const Cubit &cubit)
{
    QList<int> out;
    for (const auto &crumb : cubit.state().breadcrumbs)
        out << int(crumb.kind);
    return out;
}

// The names come in the order shown, so one helper checks the sort, the search and which level is
// on screen.
template <class Cubit> QStringList rowNames(const Cubit &cubit)
{
    QStringList out;
    for (const auto &row : cubit.state().reports)
        out << row.name;
    return out;
}

// The crumb kinds as numbers, so a failed comparison prints them.
namespace K {
constexpr int root = int(TurnoverBreadcrumbKind::root);
constexpr int store = int(TurnoverBreadcrumbKind::store);
constexpr int seller = int(TurnoverBreadcrumbKind::seller);
constexpr int productGroup = int(TurnoverBreadcrumbKind::productGroup);
constexpr int product = int(TurnoverBreadcrumbKind::product);
constexpr int order = int(TurnoverBreadcrumbKind::order);
} // namespace K

} // namespace

// Each test builds its own harness and cubit, so requests, caches and sort choices do not carry
// over from one to the next. What they do share is process-wide: the pinned time zone and the
// language, which a test has to put back if it changes them.
class TestTurnoverDrilldown : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        pinTimeZone("Europe/Oslo");
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    // The language lives in a singleton that outlasts this class, so it is set to "nb" again for
    // whatever runs next in the same process.
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // One cubit is walked from the list of stores down to a single order and back up. Every check
    // depends on the level the step before it left behind, so steps cannot be reordered or removed
    // on their own.
    void eachTapLoadsTheNextLevelWithItsRequest()
    {
        DrilldownHarness h;
        QuickTotalsCubit cubit(h.orders, h.reports, DemoTenant::tenant());
        waitUntilLoaded(cubit);
        QCOMPARE(h.sent(), QStringList { "POST " + kTurnover + "/stores" });
        QCOMPARE(kinds(cubit), QList<int> { K::root });
        QCOMPARE(cubit.state().reportNameColumnLabel, u"Store"_qs);
        QCOMPARE(cubit.state().breadcrumbs.first().text, t().stores());

        // The trail is the whole list of crumbs expected after the tap, not just the crumb added.
        // The label is the heading of the name column on the level the tap opens, so it names what
        // the new rows are.
        struct Step {
            QString row;
            QString request;
            QList<int> trail;
            QString label;
        };
        // A group can lead to two kinds of level. "Klær" holds further groups, so it is asked for
        // by its uid alone and the label stays "Product group". "Jakker" holds none, so
        // "/products" is added and the label becomes "Product". Both leave a productGroup crumb,
        // which is why that kind stands twice in the trail.
        const QList<Step> steps {
            { "Demo Store Oslo", "POST " + kTurnover + "/stores/demo-store/product-groups",
                { K::root, K::store }, "Product group" },
            { u"Klær"_qs,
                "POST " + kTurnover + "/stores/demo-store/product-groups/demo-group-clothing",
                { K::root, K::store, K::productGroup }, "Product group" },
            { "Jakker",
                "POST " + kTurnover
                    + "/stores/demo-store/product-groups/demo-group-jackets/products",
                { K::root, K::store, K::productGroup, K::productGroup }, "Product" },
            { "Regnjakke Bergen",
                "POST " + kTurnover
                    + "/stores/demo-store/product-groups/demo-group-jackets/products/"
                      "demo-product-rain-jacket/orders",
                { K::root, K::store, K::productGroup, K::productGroup, K::product }, "Order" },
        };
        // Each tap is awaited before the next round, because rowNamed looks for the next name
        // among the rows this tap loads. Comparing with a list of one request also proves that a
        // tap sends nothing besides the load of its level.
        for (const Step &step : steps) {
            await(cubit.onReportItemTapped(rowNamed(cubit, step.row)));
            QCOMPARE(int(cubit.state().status), int(AsyncStatus::complete));
            QCOMPARE(h.sent(), QStringList { step.request });
            QCOMPARE(kinds(cubit), step.trail);
            QCOMPARE(cubit.state().reportNameColumnLabel, step.label);
            QVERIFY(!cubit.state().showOrderDetails);
        }
        QVERIFY(!cubit.state().reports.isEmpty());
        // This is a copy, since the tap changes the state and the row's id and name are still
        // needed for the comparisons after it.
        const TurnoverReport firstOrder = cubit.state().reports.first();
        await(cubit.onReportItemTapped(firstOrder.item));
        // The last step leaves the reports: the order is read with a GET from the store's own
        // orders, using the id kept in the row's item. std::get throws if the row holds another
        // kind of item, so this also checks that the rows are orders.
        QCOMPARE(h.sent(),
            QStringList { "GET /tenants/demo-tenant/stores/demo-store/orders/"
                + std::get<TurnoverResponseItem>(firstOrder.item).id });
        QVERIFY(cubit.state().showOrderDetails);
        QCOMPARE(cubit.state().order.data->orderNumber, firstOrder.name);
        QCOMPARE(kinds(cubit).last(), K::order);
        QCOMPARE(cubit.state().reportNameColumnLabel, u"Product"_qs);

        // Back from the order: the product's orders again, asked anew.
        await(cubit.onGoToPreviousBreadcrumb());
        QVERIFY(!cubit.state().showOrderDetails);
        QCOMPARE(h.sent(),
            QStringList { "POST " + kTurnover
                + "/stores/demo-store/product-groups/demo-group-jackets/products/"
                  "demo-product-rain-jacket/orders" });
        QCOMPARE(kinds(cubit).last(), K::product);

        // The last crumb does nothing; the store crumb reloads its groups.
        await(cubit.onBreadcrumbTapped(
            cubit.state().breadcrumbs.last(), int(cubit.state().breadcrumbs.size()) - 1));
        QCOMPARE(h.sent(), QStringList {});
        // The trail now has five crumbs: root, store, group, group and product. Tapping index 1
        // keeps the crumbs up to and including that one, so two are left, and the store's groups
        // are asked for again.
        await(cubit.onBreadcrumbTapped(cubit.state().breadcrumbs[1], 1));
        QCOMPARE(
            h.sent(), QStringList { "POST " + kTurnover + "/stores/demo-store/product-groups" });
        QCOMPARE(kinds(cubit), (QList<int> { K::root, K::store }));
        // A group crumb reloads with its own children rule.
        await(cubit.onReportItemTapped(rowNamed(cubit, u"Tilbehør"_qs)));
        // "Tilbehør" holds no further groups, so the tap goes straight to its products from the
        // first group level, where "Klær" gave another level of groups.
        QCOMPARE(h.sent(),
            QStringList { "POST " + kTurnover
                + "/stores/demo-store/product-groups/demo-group-accessories/products" });
        QCOMPARE(cubit.state().reportNameColumnLabel, u"Product"_qs);

        // Two steps lead from root, store and group to the root alone. Their requests are then
        // thrown away, so that the next comparison sees only what going back from the root does,
        // which is to send nothing.
        await(cubit.onGoToPreviousBreadcrumb());
        await(cubit.onGoToPreviousBreadcrumb());
        QCOMPARE(kinds(cubit), QList<int> { K::root });
        h.sent();
        await(cubit.onGoToPreviousBreadcrumb());
        QCOMPARE(h.sent(), QStringList {});
    }

    // Every level's request carries the period as the start and the end of
    // the local days, written as the wall clock reads them (marked UTC), in
    // a zone ahead of UTC and one behind it; only the seller report names a
    // seller, and only below its seller level.
    void thePeriodGoesOutAsLocalDays_data()
    {
        // Each zone would give another instant if local midnight were converted to UTC. Midnight
        // on 9 March is 23:00 on the 8th for Oslo, 11:00 on the 8th for Auckland and 10:00 on the
        // 9th for Honolulu. The expected text is the same for all three, so a conversion slipping
        // in fails in every row.
        QTest::addColumn<QString>("zone");
        QTest::newRow("Oslo") << u"Europe/Oslo"_qs;
        QTest::newRow("Auckland") << u"Pacific/Auckland"_qs;
        QTest::newRow("Honolulu") << u"Pacific/Honolulu"_qs;
    }
    void thePeriodGoesOutAsLocalDays()
    {
        QFETCH(QString, zone);
        // The zone has to be pinned before the harness is built, because both the fixed clock's
        // local time and the meaning of "yesterday" depend on it.
        pinTimeZone(zone.toLatin1());
        // Checks every request in the log and then empties it. Pass true for the seller report:
        // its requests must then name a seller, except the one ending in "/users", which lists the
        // sellers before one is chosen. With false, no request may carry the key at all.
        const auto checkBodies = [](standin::Backend &backend, bool seller) {
            // Without this check an empty log would pass, as the loop below would have nothing to
            // compare.
            QVERIFY(!backend.requests().isEmpty());
            for (const auto &request : backend.requests()) {
                const QJsonObject body = request.json().toObject();
                QCOMPARE(body.value(u"fromDateTime").toString(), u"2026-03-09T00:00:00.000Z"_qs);
                QCOMPARE(body.value(u"toDateTime").toString(), u"2026-03-09T23:59:59.000Z"_qs);
                const bool belowSellers = !request.path.endsWith(u"/users");
                QCOMPARE(body.contains(u"tenantUserUid"), seller && belowSellers);
            }
            backend.clearRequests();
        };
        {
            DrilldownHarness h;
            QuickTotalsCubit cubit(h.orders, h.reports, DemoTenant::tenant());
            waitUntilLoaded(cubit);
            // The load started by the constructor went out before the period was changed, so its
            // request is dropped and only those for yesterday are checked.
            h.demo.backend().clearRequests();
            await(cubit.onDateRangeChanged(toDateRange(DateRangeIntervalTypeENUM::yesterday)));
            for (const QString &row :
                { u"Demo Store Oslo"_qs, u"Klær"_qs, u"Jakker"_qs, u"Regnjakke Bergen"_qs })
                await(cubit.onReportItemTapped(rowNamed(cubit, row)));
            // The new period reloads the top level, which is one request, and the four taps add
            // one each.
            QCOMPARE(h.demo.backend().requests().size(), 5);
            checkBodies(h.demo.backend(), false);
        }
        {
            DrilldownHarness h;
            SellerReportCubit cubit(h.orders, h.reports, DemoTenant::store(), DemoTenant::tenant());
            waitUntilLoaded(cubit);
            h.demo.backend().clearRequests();
            await(cubit.onDateRangeChanged(toDateRange(DateRangeIntervalTypeENUM::yesterday)));
            await(cubit.onReportItemTapped(rowNamed(cubit, u"Demo Manager"_qs)));
            await(cubit.onReportItemTapped(rowNamed(cubit, u"Klær"_qs)));
            // These are the list of sellers for the new period, the groups of "Demo Manager" and
            // the level below "Klær". The first must not name a seller and the other two must.
            QCOMPARE(h.demo.backend().requests().size(), 3);
            checkBodies(h.demo.backend(), true);
        }
        // The tests that follow rely on the zone set in initTestCase, which runs once for the
        // class and not before each test.
        pinTimeZone("Europe/Oslo");
    }

    void theSortStaysAcrossLevelsAndPeriods()
    {
        DrilldownHarness h;
        QuickTotalsCubit cubit(h.orders, h.reports, DemoTenant::tenant());
        waitUntilLoaded(cubit);
        // Repeated taps on one figure go through descending, ascending and the backend's own
        // order. Two taps check the first two directions by their top row: Oslo has the highest
        // turnover and Trondheim the lowest.
        cubit.onSortChanged(TurnoverReportSortField::turnover);
        QCOMPARE(int(cubit.state().sortDirection), int(TurnoverReportSortDirection::descending));
        QCOMPARE(rowNames(cubit).first(), u"Demo Store Oslo"_qs);
        cubit.onSortChanged(TurnoverReportSortField::turnover);
        QCOMPARE(rowNames(cubit).first(), u"Demo Store Trondheim"_qs);
        // The third tap returns to the backend's order and the fourth starts the cycle again at
        // descending, which is the direction the rest of the test expects to be kept.
        cubit.onSortChanged(TurnoverReportSortField::turnover);
        cubit.onSortChanged(TurnoverReportSortField::turnover);
        h.sent();
        QCOMPARE(int(cubit.state().sortDirection), int(TurnoverReportSortDirection::descending));
        await(cubit.onReportItemTapped(rowNamed(cubit, u"Demo Store Oslo"_qs)));
        // Groups of 50, 30 and 20 percent: descending by turnover.
        QCOMPARE(rowNames(cubit), (QStringList { u"Klær"_qs, u"Sko"_qs, u"Tilbehør"_qs }));
        QCOMPARE(int(cubit.state().sortDirection), int(TurnoverReportSortDirection::descending));

        // A new period goes back to the list of stores, because the trail is dropped, but the sort
        // is kept and applied to the rows that arrive.
        await(cubit.onDateRangeChanged(toDateRange(DateRangeIntervalTypeENUM::yesterday)));
        QCOMPARE(kinds(cubit), QList<int> { K::root });
        QVERIFY(cubit.state().dateRange.intervalType == DateRangeIntervalTypeENUM::yesterday);
        QCOMPARE(int(cubit.state().sortDirection), int(TurnoverReportSortDirection::descending));
        QCOMPARE(rowNames(cubit).first(), u"Demo Store Oslo"_qs);
    }

    void aFailedLoadKeepsTheLevelShown()
    {
        DrilldownHarness h;
        QuickTotalsCubit cubit(h.orders, h.reports, DemoTenant::tenant());
        waitUntilLoaded(cubit);
        await(cubit.onReportItemTapped(rowNamed(cubit, u"Demo Store Oslo"_qs)));
        // The state is copied while the store's groups are shown, so the rows, the trail and the
        // totals can be compared with it after the failure.
        const QuickTotalsState before = cubit.state();
        // The {group} part stands for any single group, so the refusal meets the request for
        // "Klær" while the store's list of groups, one path segment shorter, would still be
        // answered.
        h.demo.refuse("POST", kTurnover + "/stores/demo-store/product-groups/{group}", 500,
            u"ErrInternal"_qs, u"Broken"_qs);
        await(cubit.onReportItemTapped(rowNamed(cubit, u"Klær"_qs)));
        // Only the status and the message tell of the failure. The trail must not gain the crumb
        // of the level that failed to load, or it would no longer match the rows beneath it.
        QCOMPARE(int(cubit.state().status), int(AsyncStatus::error));
        QVERIFY(cubit.state().reports == before.reports);
        QVERIFY(cubit.state().breadcrumbs == before.breadcrumbs);
        QVERIFY(cubit.state().total == before.total);
        QVERIFY(!cubit.state().errorMessage.isEmpty());
    }

    // Two loads under way, answered in either order: only the latest load
    // is applied, with its trail, so an answer for a level already left
    // never replaces the level the user went to.
    void onlyTheLatestLoadIsApplied_data()
    {
        QTest::addColumn<bool>("newestFirst");
        QTest::newRow("answered in reverse order") << true;
        QTest::newRow("answered in order") << false;
    }
    void onlyTheLatestLoadIsApplied()
    {
        QFETCH(bool, newestFirst);
        DrilldownHarness h;
        QuickTotalsCubit cubit(h.orders, h.reports, DemoTenant::tenant());
        waitUntilLoaded(cubit);
        await(cubit.onReportItemTapped(rowNamed(cubit, u"Demo Store Oslo"_qs)));
        const QStringList groups = rowNames(cubit);
        standin::Backend &backend = h.demo.backend();
        // Both answers are held; the test lets the one asked for first come
        // after the second one, or before it.
        HeldAnswer groupAnswer(backend, "POST", h.path("/stores/demo-store/product-groups/{group}"),
            { .passThrough = true, .times = 1 });
        HeldAnswer storesAnswer(
            backend, "POST", h.path("/stores"), { .passThrough = true, .times = 1 });
        // Down into a group, then straight back to the top, which asks anew.
        h.reports.clearTurnoverCache();
        // The result is kept without awaiting it, so a second load can start while this one is
        // open. The call sends its request right away, which the wait on the next line depends on.
        auto drill = cubit.onReportItemTapped(rowNamed(cubit, u"Klær"_qs));
        // The second tap must not be made until this request has reached the backend. That fixes
        // the order in which the two loads are asked for, and leaves only the order of the answers
        // to vary.
        QVERIFY(groupAnswer.waitUntilHeld());
        QCOMPARE(
            backend
                .requests("POST", h.path("/stores/demo-store/product-groups/demo-group-clothing"))
                .size(),
            1);
        auto top = cubit.onBreadcrumbTapped(cubit.state().breadcrumbs.first(), 0);
        // The trail changes as soon as the crumb is tapped, before any answer. Until the stores
        // arrive, the rows are still the groups, which the branch below for answers in order
        // checks.
        QCOMPARE(kinds(cubit), QList<int> { K::root });
        QVERIFY(storesAnswer.waitUntilHeld());

        if (newestFirst) {
            storesAnswer.release();
            await(std::move(top));
            QCOMPARE(int(cubit.state().status), int(AsyncStatus::complete));
            const QStringList stores = rowNames(cubit);
            // The older answer arrives when the stores are already shown. Its flow still has to
            // run to its end, so it is awaited, but it must leave the rows as they are.
            groupAnswer.release();
            await(std::move(drill));
            QCOMPARE(rowNames(cubit), stores);
        } else {
            groupAnswer.release();
            await(std::move(drill));
            // The group's answer came, but the user has left for the top.
            QCOMPARE(int(cubit.state().status), int(AsyncStatus::inProgress));
            QCOMPARE(rowNames(cubit), groups);
            storesAnswer.release();
            await(std::move(top));
        }
        // Both orders must end in the same place: the store list with its own label and trail, in
        // the backend's order since no sort was chosen.
        QCOMPARE(int(cubit.state().status), int(AsyncStatus::complete));
        QCOMPARE(kinds(cubit), QList<int> { K::root });
        QCOMPARE(cubit.state().reportNameColumnLabel, u"Store"_qs);
        QCOMPARE(rowNames(cubit),
            (QStringList { "Demo Store Oslo", "Demo Store Bergen", "Demo Store Trondheim" }));
    }

    void aStoreOutsideTheUsersRolesIsRefused()
    {
        DrilldownHarness h;
        await(DeviceManager::instance().saveAccessToken(
            h.demo.backend().mintAccessToken(QStringLiteral("1002"), 3600)));
        // The other user's token has to be stored before this line, because the constructor sends
        // the first request at once and would otherwise go out as the harness's usual user.
        QuickTotalsCubit cubit(h.orders, h.reports, DemoTenant::tenant());
        waitUntilLoaded(cubit);
        const QuickTotalsState stores = cubit.state();
        // This user's list of stores still includes Bergen, so the tap is possible and it is the
        // request for its groups that is refused.
        await(cubit.onReportItemTapped(rowNamed(cubit, u"Demo Store Bergen"_qs)));
        QCOMPARE(int(cubit.state().status), int(AsyncStatus::error));
        QCOMPARE(
            cubit.state().errorMessage, u"You do not have access to the reports of this store"_qs);
        QVERIFY(cubit.state().reports == stores.reports);
        QCOMPARE(kinds(cubit), QList<int> { K::root });
        // Their own store reads.
        await(cubit.onReportItemTapped(rowNamed(cubit, u"Demo Store Oslo"_qs)));
        // The refusal leaves no lasting error: the next tap starts from the kept list of stores
        // and completes.
        QCOMPARE(int(cubit.state().status), int(AsyncStatus::complete));
        QCOMPARE(kinds(cubit), (QList<int> { K::root, K::store }));
    }

    void theSellerLevelSearchesAndSumsWhatItShows()
    {
        DrilldownHarness h;
        SellerReportCubit cubit(h.orders, h.reports, DemoTenant::store(), DemoTenant::tenant());
        waitUntilLoaded(cubit);
        QCOMPARE(h.sent(), QStringList { "POST " + kTurnover + "/stores/demo-store/users" });
        QVERIFY(isAtSellerLevel(cubit.state()));
        QCOMPARE(cubit.state().reportNameColumnLabel, u"Seller"_qs);
        const int all = int(cubit.state().reports.size());
        // With a single seller the search below would hide nothing, and its result would say
        // little about the filter.
        QVERIFY(all >= 2);
        // The odd letter case and the missing first word show that the search ignores case and
        // matches inside a name.
        cubit.onQueryChanged(QStringLiteral("mANAger"));
        QCOMPARE(rowNames(cubit), QStringList { "Demo Manager" });
        // The totals are counted from the rows that pass the search, so with one seller left they
        // equal that seller's own turnover.
        const SellerLevelTotals sum = sellerLevelTotals(cubit.state().reports);
        QCOMPARE(sum.turnoverAmount, cubit.state().reports.first().turnoverAmount);
        // Sorting keeps the search.
        cubit.onSortChanged(TurnoverReportSortField::name);
        QCOMPARE(rowNames(cubit), QStringList { "Demo Manager" });

        await(cubit.onReportItemTapped(cubit.state().reports.first().item));
        // The trail has no store crumb, since the store is given to the cubit when it is built.
        // The chosen seller is named in the request body, as the next check shows.
        QCOMPARE(kinds(cubit), (QList<int> { K::root, K::seller }));
        const auto body = h.demo.backend().requests().last().json().toObject();
        QCOMPARE(body.value(u"tenantUserUid"_qs).toString(), u"demo-user-1001"_qs);
        // The search does nothing below the seller level.
        cubit.onQueryChanged(QStringLiteral("x"));
        // The query typed at the seller level is kept while the user is below it, and "x" is not
        // stored. Going back to the first crumb clears it, so all sellers are shown again.
        QCOMPARE(cubit.state().query, u"mANAger"_qs);

        await(cubit.onBreadcrumbTapped(cubit.state().breadcrumbs.first(), 0));
        QCOMPARE(cubit.state().query, QString());
        QCOMPARE(int(cubit.state().reports.size()), all);
    }
};

ZADU_TEST(TestTurnoverDrilldown)
#include "test_turnover_drilldown.moc"
