// The campaign list against the stand-in: the search body each filter
// change sends, reset back to the two default statuses, and a list longer
// than a page that never shows a campaign twice (the search names no page,
// so every page answer repeats the first).

#include "campaigns_test_support.h"
#include "test_registry.h"

#include "data/support/flows/start_flow.h"
#include "features/campaigns/search/campaign_search_cubit.h"

#include <QSet>

using namespace testing;

namespace {

using Cubit_ = CampaignInfinitePaginationCubit;
using CampaignStep = std::function<void(Cubit_ &)>;

} // namespace

// The macro lets QTest keep a list of steps as a data column, written by addColumn and read back
// by QFETCH. It has to stand at global scope, so it follows the unnamed namespace instead of
// sitting inside it.
Q_DECLARE_METATYPE(QList<CampaignStep>)

class TestCampaignSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest runs init and cleanup around every test function and every data row, so a row starts
    // with a new harness, and campaigns added or switches set by one test don't reach the next.
    // The cubits are locals of the tests and are gone before cleanup drops the repository they
    // were built on.
    void init() { harness = std::make_unique<CampaignsHarness>(); }
    void cleanup() { harness.reset(); }

    void theSearchBodyFollowsTheFilter_data()
    {
        QTest::addColumn<QList<CampaignStep>>("steps");
        QTest::addColumn<QByteArray>("body");
        // The step captures the status by value because it runs in the test function, after this
        // data function has returned.
        const auto status = [](CampaignStatusENUM s) {
            return CampaignStep([s](Cubit_ &c) { c.onToggleCampaignStatusFilter(s); });
        };
        const auto discount = [](CampaignDiscountTypeENUM d) {
            return CampaignStep([d](Cubit_ &c) { c.onToggleCampaignDiscountTypeFilter(d); });
        };
        const auto range = [](std::optional<DateRange> r) {
            return CampaignStep([r](Cubit_ &c) { c.onValidDateRangeFilterChanged(r); });
        };
        // Both ends are given in UTC, so the expected timestamps are the same in any local time
        // zone. The end is the last second of 31 March, which gives validTo 23:59:59.000Z.
        const DateRange march { DateRangeIntervalTypeENUM::custom,
            QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC),
            QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59), Qt::UTC) };
        // No step runs here, so the row pins the default filter alone. Bodies are compared as
        // bytes: key order, spacing and the order inside the statuses array all count.
        QTest::newRow("first show")
            << QList<CampaignStep> {} << QByteArray(R"({"query":"","statuses":["ACTIVE","NEW"]})");
        // An empty status list is no condition: every status is listed.
        QTest::newRow("both default statuses unticked") << QList<CampaignStep> {
            status(CampaignStatusENUM::active), status(CampaignStatusENUM::new_)
        } << QByteArray(R"({"query":"","statuses":[]})");
        // The discount type holds one value, unlike the statuses, which form a list: toggling
        // cheapestProduct and then orderDiscount leaves only ORDER_DISCOUNT.
        QTest::newRow("a second discount type replaces the first")
            << QList<CampaignStep> { discount(CampaignDiscountTypeENUM::cheapestProduct),
                   discount(CampaignDiscountTypeENUM::orderDiscount) }
            << QByteArray(
                   R"({"discountType":"ORDER_DISCOUNT","query":"","statuses":["ACTIVE","NEW"]})");
        // A cleared discount type leaves the body altogether; it isn't sent as null or as an empty
        // string.
        QTest::newRow("the same discount type again clears it")
            << QList<CampaignStep> { discount(CampaignDiscountTypeENUM::orderDiscount),
                   discount(CampaignDiscountTypeENUM::orderDiscount) }
            << QByteArray(R"({"query":"","statuses":["ACTIVE","NEW"]})");
        QTest::newRow("a period")
            << QList<CampaignStep> { range(march) }
            << QByteArray(
                   R"({"query":"","statuses":["ACTIVE","NEW"],)"
                   R"("validFrom":"2026-03-01T00:00:00.000Z","validTo":"2026-03-31T23:59:59.000Z"})");
        // An empty optional removes validFrom and validTo together, which brings back the default
        // body.
        QTest::newRow("a period, then All") << QList<CampaignStep> { range(march),
            range(std::nullopt) } << QByteArray(R"({"query":"","statuses":["ACTIVE","NEW"]})");
        QTest::newRow("a closed status added at the end")
            << QList<CampaignStep> { status(CampaignStatusENUM::closed) }
            << QByteArray(R"({"query":"","statuses":["ACTIVE","NEW","CLOSED"]})");
    }
    void theSearchBodyFollowsTheFilter()
    {
        QFETCH(QList<CampaignStep>, steps);
        QFETCH(QByteArray, body);
        Cubit_ cubit(harness->campaigns);
        for (const CampaignStep &step : steps)
            step(cubit);
        startFlow(&cubit, cubit.onFetchFirstPage());
        // Waiting for success as well as the body matters, since a request can be recorded before
        // its answer has reached the cubit. The emptiness check comes first because last() may not
        // be called on an empty list.
        QVERIFY(waitUntil([&] {
            const auto sent = harness->sent("POST", u"/campaigns/search"_qs);
            return !sent.isEmpty() && CampaignsHarness::body(sent.last()) == body
                && cubit.state().status == PaginatedSearchStatus::success;
        }));
        QCOMPARE(
            CampaignsHarness::body(harness->sent("POST", u"/campaigns/search"_qs).last()), body);
    }

    void resetRestoresTheTwoDefaultStatuses()
    {
        Cubit_ cubit(harness->campaigns);
        QCOMPARE(cubit.state().filter.activeCount(), 2);
        cubit.onToggleCampaignStatusFilter(CampaignStatusENUM::closed);
        cubit.onToggleCampaignTypeFilter(CampaignTypeENUM::pricelist);
        cubit.onValidDateRangeFilterChanged(DateRange::today());
        // The two default statuses, the added closed status, the campaign type and the period make
        // 5; the period counts once although it has two ends.
        QCOMPARE(cubit.state().filter.activeCount(), 5);
        cubit.onFilterReset();
        // The whole filter is compared as well as the count, because two other active conditions
        // would also count as 2.
        QVERIFY(cubit.state().filter == CampaignSearchFilter::active());
        QCOMPARE(cubit.state().filter.activeCount(), 2);
    }

    void aListLongerThanAPageShowsNoCampaignTwice()
    {
        // 27 campaigns that are not closed, and a backend that answers every
        // search with its first page.
        auto base = harness->data->campaigns.first();
        for (int i = 0; i < 22; ++i) {
            // The first campaign is copied with a uid of its own, since the check at the end tells
            // campaigns apart by uid alone.
            auto extra = base;
            extra.campaignUid = QStringLiteral("demo-campaign-extra-%1").arg(i);
            extra.name = QStringLiteral("Ekstra %1").arg(i);
            harness->data->campaigns << extra;
        }
        harness->data->ignorePageKeys = true;
        Cubit_ cubit(harness->campaigns);
        startFlow(&cubit, cubit.onFetchFirstPage());
        // A page holds 20 campaigns, so with 27 to list the first page must not be taken for the
        // last.
        QVERIFY(waitUntil([&] { return cubit.state().result.items.size() == 20; }));
        QVERIFY(!cubit.state().result.isLastPage);
        startFlow(&cubit, cubit.onFetchPage(2));
        QVERIFY(
            waitUntil([&] { return harness->sent("POST", u"/campaigns/search"_qs).size() == 2; }));
        // The second answer brings the same 20 campaigns again. The cubit has to notice that
        // nothing new came and end the list, or scrolling would go on asking for pages.
        QVERIFY(waitUntil([&] { return cubit.state().result.isLastPage; }));
        QSet<QString> uids;
        for (const Campaign &c : cubit.state().result.items)
            uids.insert(c.campaignUid);
        // A repeated campaign would make the set smaller than the list. The size check after it
        // also rules out a list that lost items: 20 must stay 20, not grow to 40.
        QCOMPARE(int(uids.size()), int(cubit.state().result.items.size()));
        QCOMPARE(cubit.state().result.items.size(), 20);
    }

private:
    std::unique_ptr<CampaignsHarness> harness;
};

ZADU_TEST(TestCampaignSearch)
#include "test_campaign_search.moc"
