// The touch sale's navigation bar against the stand-in backend: one counts
// request of the parked query and one query per handling, the badges'
// texts, no request while offline or signed out, answers dropped after
// close, and only the latest refresh's answer applied.

#include "../sale_test_support.h"
#include "test_registry.h"

#include "data/support/session/user_manager.h"
#include "demo_domains.h"
#include "demo_touch_sale.h"
#include "device/app_sizes_scaler.h"
#include "features/sale/touch/nav_bar_cubit.h"
#include "features/sale/touch/nav_bar_widget.h"
#include "l10n/localizations.h"
#include "manual_reachability_checker.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>

using namespace testing;

namespace {

// The ticks under the test's hand.
struct ManualTicks {
    // Goes up with every start and is never reset, so a test notes the value first and compares
    // the difference.
    int starts = 0;
    int interval = 0;
    // Empty before the first start and again after a stop. Calling an empty std::function throws,
    // so a test may call this only while the timer is started.
    std::function<void()> tick;
};

// Takes the clock's place: start() and stop() write to the shared ManualTicks instead of
// scheduling anything, and the test plays the timer by calling the stored tick.
class ManualNavBarTimer final : public NavBarRefreshTimer {
public:
    explicit ManualNavBarTimer(std::shared_ptr<ManualTicks> ticks)
        : m_ticks(std::move(ticks))
    {
    }
    void start(int intervalMs, std::function<void()> onTick) override
    {
        ++m_ticks->starts;
        m_ticks->interval = intervalMs;
        // A restart overwrites the former callback, so there is at most one tick to call.
        m_ticks->tick = std::move(onTick);
    }
    void stop() override { m_ticks->tick = nullptr; }

private:
    // Shared because the factory in make() gives the timer away as a unique_ptr, while the test
    // goes on reading the same ticks.
    std::shared_ptr<ManualTicks> m_ticks;
};

// Members are destroyed in reverse order, so the cubit goes before the repositories in sale that
// it was built on. Keep it declared after them.
struct NavBarHarness {
    SaleHarness sale;
    std::shared_ptr<ManualTicks> ticks = std::make_shared<ManualTicks>();
    std::unique_ptr<NavBarCubit> cubit;

    NavBarHarness()
    {
        // Signed in before make(), which takes the user from UserManager when it builds the cubit.
        // The store set here is the one expected in the queries.
        UserManager::instance().setUser({ .tenantUid = QString::fromLatin1(standin::kDemoTenant),
            .storeUid = QString::fromLatin1(standin::kDemoStore),
            .username = QStringLiteral("1001") });
    }
    // UserManager is one instance for the whole process, so the user would otherwise still be
    // signed in for the next test.
    ~NavBarHarness() { UserManager::instance().clearUser(); }

    // Kept apart from the constructor so that a test can first seed the backend, replace a route
    // or hold an answer; building the cubit sets off the first requests.
    void make()
    {
        // A local copy for the lambda to capture by value; naming the member there would need this
        // captured.
        auto ticks = this->ticks;
        cubit = std::make_unique<NavBarCubit>(sale.repos.handlings, sale.repos.orders,
            UserManager::instance().user(),
            [ticks] { return std::make_unique<ManualNavBarTimer>(ticks); });
    }
    QList<standin::Request> countRequests() const
    {
        return sale.sent("POST", QStringLiteral("/orders/search/counts"));
    }
    // Ends on an error as well as on an answer: it says that the first round is over, not how it
    // went.
    void waitForCounts()
    {
        QTRY_VERIFY(
            cubit->state().ordersCounts.isComplete() || cubit->state().ordersCounts.isError());
    }
};

// countsAnswer(42) gives a single result with the query key "parked" and the count 42. Handlings
// get no entry.
QByteArray countsAnswer(qint64 parked)
{
    const QJsonObject body { { QStringLiteral("results"),
        QJsonArray { QJsonObject { { QStringLiteral("queryKey"), QStringLiteral("parked") },
            { QStringLiteral("count"), parked } } } } };
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

} // namespace

class TestTouchNavBar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The expected badge texts are English literals such as "2 new". The language is process-wide,
    // hence the counterpart in cleanupTestCase.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // Without handlings the one request holds the parked query alone.
    void countsRequestWithoutHandlings()
    {
        NavBarHarness h;
        h.sale.backend().route("GET", h.sale.demo.path(QStringLiteral("/tenants/{t}/handlings")),
            [](const standin::Request &, const standin::PathParams &) {
                return standin::Reply::json(
                    QJsonObject { { QStringLiteral("items"), QJsonArray {} },
                        { QStringLiteral("paging"),
                            QJsonObject { { QStringLiteral("pageNumber"), 1 },
                                { QStringLiteral("pageSize"), 100 },
                                { QStringLiteral("totalCount"), 0 } } } });
            });
        h.make();
        h.waitForCounts();
        // Counted once the counts have settled, so an early request sent before the handlings were
        // known would show up here as a second one.
        QCOMPARE(h.countRequests().size(), 1);
        const QJsonArray queries = h.countRequests()
                                       .first()
                                       .json()
                                       .toObject()
                                       .value(QStringLiteral("queries"))
                                       .toArray();
        QCOMPARE(queries.size(), 1);
        const QJsonObject parked = queries.first().toObject();
        QCOMPARE(parked.value(QStringLiteral("queryKey")).toString(), QStringLiteral("parked"));
        const QJsonObject search = parked.value(QStringLiteral("query")).toObject();
        QCOMPARE(search.value(QStringLiteral("storeUids")).toArray(),
            QJsonArray { QString::fromLatin1(standin::kDemoStore) });
        QCOMPARE(search.value(QStringLiteral("orderStates")).toArray(),
            QJsonArray { QStringLiteral("PARKED") });
        // The manual timer never waits, so the period is checked by what the cubit passed to
        // start().
        QCOMPARE(h.ticks->interval, NavBarCubit::kRefreshIntervalMs);
    }

    // Two handlings: one query each, after the parked one, and the counts
    // of the orders waiting for each come back under its uid.
    void countsRequestWithTwoHandlings()
    {
        NavBarHarness h;
        // Seeded before make() so that the first round already finds the orders behind the counts
        // 2 and 1 checked below.
        standin::seedHandlingDemoOrders(h.sale.backend());
        h.make();
        h.waitForCounts();
        const QJsonArray queries = h.countRequests()
                                       .first()
                                       .json()
                                       .toObject()
                                       .value(QStringLiteral("queries"))
                                       .toArray();
        QStringList keys;
        for (const auto &q : queries)
            keys << q.toObject().value(QStringLiteral("queryKey")).toString();
        QCOMPARE(keys,
            QStringList({ QStringLiteral("parked"), QStringLiteral("demo-handling-pickup"),
                QStringLiteral("demo-handling-mount") }));
        // The keys compared above fix the order, so index 1 is the pickup query. It goes by the
        // delivering store, where the parked query goes by storeUids.
        const QJsonObject pickup
            = queries.at(1).toObject().value(QStringLiteral("query")).toObject();
        QCOMPARE(pickup.value(QStringLiteral("orderTypes")).toArray(),
            QJsonArray { QStringLiteral("ORDER") });
        QCOMPARE(pickup.value(QStringLiteral("orderHandlingStates")).toArray(),
            QJsonArray { QStringLiteral("NOT_STARTED") });
        QCOMPARE(pickup.value(QStringLiteral("orderHandlingUids")).toArray(),
            QJsonArray { QStringLiteral("demo-handling-pickup") });
        QCOMPARE(pickup.value(QStringLiteral("deliverFromStoreUids")).toArray(),
            QJsonArray { QString::fromLatin1(standin::kDemoStore) });
        QCOMPARE(h.cubit->state().getHandlingOrderCount(QStringLiteral("demo-handling-pickup")), 2);
        QCOMPARE(h.cubit->state().getHandlingOrderCount(QStringLiteral("demo-handling-mount")), 1);
        // An unknown uid reads as 0 and is no error.
        QCOMPARE(h.cubit->state().getHandlingOrderCount(QStringLiteral("no-such-handling")), 0);

        // The bar shows the handlings' tiles with their "new" badges.
        NavBarWidget bar(*h.cubit, {});
        QCOMPARE(bar.handlingTiles().size(), 2);
        QCOMPARE(bar.handlingTiles().first()->badge()->text(), QStringLiteral("2 new"));
        // The bar itself is not shown in this test, so isVisible() would be false in any case;
        // isVisibleTo asks whether the indicator would show along with the bar.
        QVERIFY(!bar.handlingIndicator()->isVisibleTo(&bar));
    }

    void badgeTexts_data()
    {
        // The cap lies between 99 and 100: 99 is written out, 100 becomes "99+". The new form caps
        // the same way and then adds the word, so 250 gives "99+ new".
        QTest::addColumn<qint64>("count");
        QTest::addColumn<bool>("newForm");
        QTest::addColumn<QString>("text");
        QTest::newRow("7") << qint64(7) << false << QStringLiteral("7");
        QTest::newRow("99") << qint64(99) << false << QStringLiteral("99");
        QTest::newRow("100") << qint64(100) << false << QStringLiteral("99+");
        QTest::newRow("5 new") << qint64(5) << true << QStringLiteral("5 new");
        QTest::newRow("250 new") << qint64(250) << true << QStringLiteral("99+ new");
    }
    void badgeTexts()
    {
        QFETCH(qint64, count);
        QFETCH(bool, newForm);
        QFETCH(QString, text);
        QCOMPARE(NavBarCubit::countText(count,
                     newForm ? NavBarCubit::CountPrefix::new_ : NavBarCubit::CountPrefix::none),
            text);
    }

    // A badge sits in its tile's top-right corner and the tile's icon stays
    // clear of it, in touch mode where the icon is largest: a handling's
    // one-digit "new" count and the parked count at its widest.
    void aBadgeLeavesItsTilesIconClear_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QString>("text");
        QTest::newRow("a handling, 5 new") << true << QStringLiteral("5 new");
        QTest::newRow("parked, 99+") << false << QStringLiteral("99+");
    }
    void aBadgeLeavesItsTilesIconClear()
    {
        QFETCH(bool, wide);
        QFETCH(QString, text);
        AppSizesScaler::instance().setFactor(AppSizesScaler::kTouchFactor);
        // A failing QVERIFY returns at once; the guard puts the process-wide factor back on that
        // way out too.
        const auto restore = qScopeGuard([] { AppSizesScaler::instance().setFactor(1.0); });
        NavBarButtonWidget tile({ .label = QStringLiteral("Pickup in store"),
                                    .icon = KitIcon::assignmentTurnedIn,
                                    .wide = wide,
                                    .badge = NavBarButtonNotificationType::warning },
            [] {});
        tile.resize(NavBarWidget::kWidth, tile.heightForWidth(NavBarWidget::kWidth));
        tile.show();
        // The number decides whether the badge shows and the text how wide it gets, so a 5 serves
        // for "99+" as well.
        tile.badge()->setText(5, text);
        const QRect badge = tile.badge()->geometry();
        QVERIFY(tile.rect().contains(badge));
        QVERIFY2(!badge.intersects(tile.iconRect()), qPrintable(text));
        // An icon pushed out of the tile would also be clear of the badge, so its place is checked
        // on its own.
        QVERIFY(tile.rect().contains(tile.iconRect()));
    }

    // A count of 0 shows no badge.
    void noBadgeForZero()
    {
        NavBarButtonNotificationWidget badge(NavBarButtonNotificationType::info);
        badge.setText(0, QStringLiteral("0"));
        QVERIFY(badge.isHidden());
        badge.setText(3, QStringLiteral("3"));
        QVERIFY(!badge.isHidden());
    }

    // Offline, or without a signed-in user name, no request goes out and
    // the last counts stay.
    void offlineOrSignedOutSendsNothing()
    {
        NavBarHarness h;
        h.make();
        h.waitForCounts();
        const auto counts = h.cubit->state().ordersCounts;
        auto *reach = h.sale.demo.d.reachability;
        reach->set({ false, ConnectivityResult::none });
        QTRY_VERIFY(!h.cubit->canRefreshData());
        h.cubit->onForceRefreshData();
        // Gives a request that was sent after all the time to reach the backend, so that the count
        // below means something.
        QVERIFY(waitForSentRequests(h.sale.backend()));
        QCOMPARE(h.countRequests().size(), 1);
        // Online again, so that the missing user is the one thing left to stop a request.
        reach->set({ true, ConnectivityResult::ethernet });
        QTRY_VERIFY(h.cubit->canRefreshData());
        UserManager::instance().clearUser();
        QVERIFY(!h.cubit->canRefreshData());
        // The timer was not stopped, so its callback is still there; the tick has to end in the
        // cubit's own check.
        h.ticks->tick();
        QCOMPARE(h.countRequests().size(), 1);
        QCOMPARE(h.cubit->state().ordersCounts, counts);
    }

    // Closed while the request is under way: its answer is not applied.
    void answerAfterCloseDropped()
    {
        NavBarHarness h;
        h.sale.backend().setOverride("POST",
            h.sale.demo.path(QStringLiteral("/tenants/demo-tenant/orders/search/counts")),
            heldUntilReleased(1));
        h.make();
        // The request must have reached the backend before the close, or there would be no late
        // answer to drop.
        QTRY_COMPARE(h.countRequests().size(), 1);
        h.cubit->close();
        h.sale.backend().releaseHeld();
        QVERIFY(waitForSentRequests(h.sale.backend()));
        // Still idle, so the released answer led neither to counts nor to an error.
        QVERIFY(h.cubit->state().ordersCounts.isIdle());
    }

    // An older refresh whose answer arrives after a newer one's: the newer
    // counts stay.
    void olderAnswerArrivingLastIsDropped()
    {
        NavBarHarness h;
        standin::Override stale;
        stale.held = true;
        stale.status = 200;
        // 42 here and 3 in the newer answer, so the final count tells which of the two was
        // applied.
        stale.body = countsAnswer(42);
        // Used up by the first request, which leaves the forced refresh to the second override on
        // the same path.
        stale.times = 1;
        h.sale.backend().setOverride("POST",
            h.sale.demo.path(QStringLiteral("/tenants/demo-tenant/orders/search/counts")), stale);
        h.make();
        QTRY_COMPARE(h.countRequests().size(), 1);
        h.sale.backend().setOverride("POST",
            h.sale.demo.path(QStringLiteral("/tenants/demo-tenant/orders/search/counts")),
            answerWith(200, countsAnswer(3), 1));
        h.cubit->onForceRefreshData();
        QTRY_COMPARE(h.cubit->state().parkedOrdersCount(), 3);
        h.sale.backend().releaseHeld();
        QVERIFY(waitForSentRequests(h.sale.backend()));
        QCOMPARE(h.cubit->state().parkedOrdersCount(), 3);
    }

    // A forced refresh restarts the period and asks at once.
    void forcedRefreshRestartsThePeriod()
    {
        NavBarHarness h;
        h.make();
        h.waitForCounts();
        // Read after the first round, so the test does not depend on how often building the cubit
        // starts the timer.
        const int starts = h.ticks->starts;
        h.cubit->onForceRefreshData();
        // Compared without waiting: the restart happens within the call, while the request may
        // arrive later.
        QCOMPARE(h.ticks->starts, starts + 1);
        QTRY_COMPARE(h.countRequests().size(), 2);
        h.ticks->tick();
        QTRY_COMPARE(h.countRequests().size(), 3);
    }

    // A failed handling list: the working indicator stays and no count
    // request is sent.
    void failedHandlingList()
    {
        NavBarHarness h;
        h.sale.backend().setOverride("GET",
            h.sale.demo.path(QStringLiteral("/tenants/demo-tenant/handlings")), answerWith(500));
        h.make();
        QTRY_VERIFY(h.cubit->state().handlingList.isError());
        // The counts fail along with the list they depend on, without a request of their own.
        QTRY_VERIFY(h.cubit->state().ordersCounts.isError());
        QCOMPARE(h.countRequests().size(), 0);
        NavBarWidget bar(*h.cubit, {});
        QVERIFY(bar.handlingIndicator()->isVisibleTo(&bar));
        QVERIFY(bar.handlingTiles().isEmpty());
    }
};

ZADU_TEST(TestTouchNavBar)
#include "test_touch_nav_bar.moc"
