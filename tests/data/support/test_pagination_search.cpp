// The page-numbered list holder with a fake page source, and the debouncers.

#include "data/repository/base_list_response.h"
#include "data/support/search/debouncer.h"
#include "data/support/search/pagination_search_cubit.h"
#include "foundation/exceptions.h"
#include "l10n/formatting.h"
#include "test_registry.h"
#include "wait_until.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QThread>

#include <chrono>

using namespace std::chrono_literals;

namespace {

struct Supplier {
    QString name = {};
    bool operator==(const Supplier &) const = default;
};
struct SupplierListResponse : BaseListResponse<Supplier> { };

// Equality is needed by the QCOMPAREs on the filter, both in the state and in the recorded
// fetches.
struct SupplierFilter {
    bool activeOnly = false;
    bool operator==(const SupplierFilter &) const = default;
};

// What one fetch was asked for, fixed when it started, so later changes of the state do not alter
// the record.
struct Fetch {
    int pageNumber = 0;
    QString query = {};
    int pageSize = 0;
    std::optional<SupplierFilter> filter = {};
};

// Pages of a list of `total` suppliers; each fetch takes a few milliseconds.
class SupplierSearchCubit : public PaginationSearchCubit<SupplierListResponse, SupplierFilter> {
public:
    // The initial filter is what a reset goes back to. With none given, a reset leaves the current
    // filter as it is.
    explicit SupplierSearchCubit(int total, std::optional<SupplierFilter> initial = std::nullopt)
        : PaginationSearchCubit(std::move(initial))
        , m_total(total)
    {
    }

    // Grows when a fetch starts, while answered grows when it ends, so between the two a fetch is
    // still running.
    QList<Fetch> fetches;
    int answered = 0; // fetches that have handed back their answer or failure
    // Fails one fetch only: the next fetch to start takes the flag and clears it.
    bool failNext = false;

protected:
    // No query given means the one in the state. All that the answer depends on is read before the
    // sleep, because the tests change the filter while a fetch is running and the answer must
    // still be that of the old request.
    QCoro::Task<SupplierListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override
    {
        const Fetch fetch { pageNumber, query.value_or(state().query), state().pageSize,
            state().filter };
        fetches.append(fetch);
        // Cleared at the start, not at the failure, so a fetch made in place of this one succeeds.
        const bool fail = std::exchange(failNext, false);
        const int total = m_total;
        // The suspension gives the tests their window for calls made during a fetch. The cubit
        // must outlive it, as the next line writes to a member.
        co_await QCoro::sleepFor(5ms);
        ++answered;
        if (fail)
            throw VadiVoruDovAviviruvi(
                ApiException(500, R"({"code":"ErrX","message":"Search failed"})"));
        SupplierListResponse response;
        // With 45 suppliers and pages of 10, page 5 runs from 40 up to min(45, 50), which gives
        // the five items 40 to 44. With a total of 0 the loop does not run and the page is empty.
        for (int i = (pageNumber - 1) * fetch.pageSize;
             i < std::min(total, pageNumber * fetch.pageSize); ++i)
            response.items.append({ fetch.query + QString::number(i) });
        // The total is that of the whole list, not of this page, since the page count comes from
        // it.
        response.paging = { total, fetch.pageSize, pageNumber };
        co_return response;
    }

private:
    int m_total;
};

// A failing QVERIFY returns from this function, not from the test that called it, so the test runs
// on with its own checks. An awaited fetch that is replaced by another is waited for as well, as
// long as the list stays in progress between them.
void settle(SupplierSearchCubit &cubit)
{
    QVERIFY(testing::waitUntil([&cubit] { return !cubit.state().itemList.isInProgress(); }));
}

} // namespace

class TestPaginationSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The language belongs to a shared instance, so it would carry over to other test classes.
    // That is why cleanupTestCase sets it back to "nb".
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void beforeTheFirstAnswer()
    {
        SupplierSearchCubit cubit(45);
        // One page before any answer, unlike the 0 pages of an answer with a total of 0.
        QCOMPARE(cubit.state().totalPageCount(), 1);
        QVERIFY(!cubit.state().hasMultipleResultPages());
        QVERIFY(!cubit.state().nextPageNumber());
        QVERIFY(!cubit.state().prevPageNumber());
        QCOMPARE(cubit.state().pageSize, 10);
    }

    void pagesThroughTheList()
    {
        SupplierSearchCubit cubit(45);
        // The first page size also starts the first fetch: no query is submitted here, yet one
        // fetch is counted below.
        cubit.onSetPageSize(10);
        settle(cubit);
        cubit.onSetPageSize(20); // only the first one counts
        settle(cubit);
        QCOMPARE(cubit.fetches.size(), 1);
        QCOMPARE(cubit.state().pageSize, 10);
        QCOMPARE(cubit.state().totalPageCount(), 5);
        QVERIFY(cubit.state().hasMultipleResultPages());
        QCOMPARE(cubit.state().nextPageNumber(), 2);

        // Each move has to settle before the next, because a page move during a fetch would be
        // dropped. Four moves after the first fetch make the five fetches checked below.
        for (int page = 2; page <= 5; ++page) {
            cubit.onFetchNextPage();
            settle(cubit);
        }
        QCOMPARE(cubit.fetches.last().pageNumber, 5);
        // The last page holds the rest: 45 - 4 * 10 = 5.
        QCOMPARE(cubit.state().itemList.data->items.size(), 5);
        QVERIFY(!cubit.state().nextPageNumber());
        QCOMPARE(cubit.state().prevPageNumber(), 4);
        cubit.onFetchNextPage(); // on the last page: nothing
        QCOMPARE(cubit.fetches.size(), 5);

        cubit.onFetchPreviousPage();
        settle(cubit);
        QCOMPARE(cubit.fetches.last().pageNumber, 4);
    }

    void anEmptyAnswerHasNoNextPage()
    {
        SupplierSearchCubit cubit(0);
        cubit.onSetPageSize(10);
        settle(cubit);
        QCOMPARE(cubit.state().totalPageCount(), 0);
        QVERIFY(!cubit.state().nextPageNumber());
    }

    void requestsDuringAFetchAreDropped()
    {
        SupplierSearchCubit cubit(45);
        cubit.onQuerySubmitted(QStringLiteral("a"));
        // Both this query and the refresh come while "a" is loading, so neither leads to a fetch,
        // then or later.
        cubit.onQuerySubmitted(QStringLiteral("b"));
        cubit.onRefreshCurrentPage();
        QVERIFY(cubit.state().itemList.isInProgress());
        QCOMPARE(cubit.state().query, QString()); // the old query until it succeeds
        settle(cubit);
        QCOMPARE(cubit.fetches.size(), 1);
        QCOMPARE(cubit.state().query, QStringLiteral("a"));
    }

    // A filter change during a fetch is not dropped: that fetch's answer
    // (of the old filter) is never shown, and the latest filter is fetched
    // once it ends, with the query being searched.
    void aFilterChangeDuringAFetchIsFetchedInItsPlace_data()
    {
        QTest::addColumn<QString>("during");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("activeOnly");
        QTest::newRow("a query") << "query" << false << "acme" << false;
        // The move to page 2 is given up: the fetch in its place asks for page 1 of the same
        // query.
        QTest::newRow("a page move") << "next" << false << "old" << false;
        // The reset is the last call, so its initial filter (true) wins over the changes before
        // it, and the query being searched gives way to an empty one.
        QTest::newRow("a reset") << "query" << true << "" << true;
    }
    void aFilterChangeDuringAFetchIsFetchedInItsPlace()
    {
        QFETCH(QString, during);
        QFETCH(bool, reset);
        QFETCH(QString, query);
        QFETCH(bool, activeOnly);
        const SupplierFilter filter { activeOnly };
        SupplierSearchCubit cubit(45, SupplierFilter { true });
        cubit.onQuerySubmitted(QStringLiteral("old"));
        settle(cubit);
        // One fetch so far. Two more are expected, the one under way and a single one in its
        // place, although the filter changes three times.
        const qsizetype before = cubit.fetches.size();
        // Notes at each state change whether a finished list is shown. It is connected after the
        // first answer has settled, so that answer is not counted.
        QList<bool> completes;
        connect(&cubit, &CubitBase::stateChanged, this,
            [&] { completes << cubit.state().itemList.isComplete(); });
        if (during == u"query")
            cubit.onQuerySubmitted(QStringLiteral("acme"), 2);
        else
            cubit.onFetchNextPage();
        QVERIFY(cubit.state().itemList.isInProgress());
        cubit.onFilterChanged({ false });
        cubit.onFilterChanged({ true });
        cubit.onFilterChanged({ false });
        if (reset)
            cubit.onResetSearch();
        settle(cubit);
        QCOMPARE(cubit.fetches.size(), before + 2);
        QCOMPARE(cubit.fetches.last().filter, filter);
        QCOMPARE(cubit.fetches.last().query, query);
        QCOMPARE(cubit.fetches.last().pageNumber, 1);
        QCOMPARE(cubit.state().query, query);
        QCOMPARE(cubit.state().currentPage(), 1);
        // The filter changes show while loading; the only answer shown is
        // the latest filter's page, last.
        QVERIFY(!completes.isEmpty());
        // Exactly one finished list: a second one would mean that the old filter's answer was
        // shown as well.
        QCOMPARE(completes.count(true), 1);
        QVERIFY(completes.last());
        QCOMPARE(cubit.state().filter, filter);
    }

    void aFailureOfTheOldFilterIsNotShown()
    {
        SupplierSearchCubit cubit(45);
        // The fetch of "a" takes the failure and the one made for the new filter succeeds. Its
        // query is still "a", although no fetch of "a" had succeeded by then.
        cubit.failNext = true;
        cubit.onQuerySubmitted(QStringLiteral("a"));
        cubit.onFilterChanged({ true });
        settle(cubit);
        QCOMPARE(cubit.fetches.size(), 2);
        QVERIFY(cubit.state().itemList.isComplete());
        QCOMPARE(cubit.state().query, QStringLiteral("a"));
        QCOMPARE(cubit.fetches.last().filter, SupplierFilter { true });
    }

    void aFailedPageKeepsTheLastQuery()
    {
        SupplierSearchCubit cubit(45);
        cubit.onQuerySubmitted(QStringLiteral("acme"));
        settle(cubit);
        // Set after the first answer, so the page move fails and not the query.
        cubit.failNext = true;
        cubit.onFetchNextPage();
        settle(cubit);
        // The text shown is the "message" of the fake backend's JSON body.
        QCOMPARE(cubit.state().itemList,
            AsyncData<SupplierListResponse>::failed(QStringLiteral("Search failed")));
        QCOMPARE(cubit.state().query, QStringLiteral("acme"));
        cubit.onRefreshCurrentPage();
        settle(cubit);
        // The failed move did not change the current page, so the refresh asks for page 1 and not
        // page 2.
        QCOMPARE(cubit.fetches.last().pageNumber, 1);
        QCOMPARE(cubit.fetches.last().query, QStringLiteral("acme"));
        QVERIFY(cubit.state().itemList.isComplete());
    }

    void filtersAndReset()
    {
        SupplierSearchCubit cubit(45, SupplierFilter { true });
        // Starts on page 3, so the fetch of page 1 below shows that a new filter goes back to the
        // start while keeping the query.
        cubit.onQuerySubmitted(QStringLiteral("acme"), 3);
        settle(cubit);
        cubit.onFilterChanged({ false });
        settle(cubit);
        QCOMPARE(cubit.fetches.last().filter, SupplierFilter { false });
        QCOMPARE(cubit.fetches.last().pageNumber, 1);
        QCOMPARE(cubit.fetches.last().query, QStringLiteral("acme"));
        cubit.onResetSearch();
        settle(cubit);
        QCOMPARE(cubit.fetches.last().filter, SupplierFilter { true });
        QCOMPARE(cubit.state().query, QString());

        SupplierSearchCubit unfiltered(45);
        unfiltered.onFilterChanged({ true });
        settle(unfiltered);
        unfiltered.onResetSearch(); // no initial filter: the current one stays
        settle(unfiltered);
        QCOMPARE(unfiltered.state().filter, SupplierFilter { true });
    }

    void aClosedListIgnoresItsLateAnswer()
    {
        SupplierSearchCubit cubit(45);
        QSignalSpy changed(&cubit, &CubitBase::stateChanged);
        cubit.onQuerySubmitted(QStringLiteral("x"));
        cubit.close();
        // Waits until the fetch has really ended. Without this the count below could be right
        // merely because the answer was still on its way.
        QVERIFY(testing::waitUntil([&cubit] { return cubit.answered == 1; }));
        QCoreApplication::processEvents(); // what the answer queued, if anything
        // The one change is the start of loading, made before close().
        QCOMPARE(changed.count(), 1);
    }

    void onlyTheLastRunWithinTheDelayRuns()
    {
        SearchDebouncer debouncer;
        QCOMPARE(debouncer.milliseconds(), 200);
        QStringList ran;
        QElapsedTimer sinceSecond;
        // Stays at -1 until the second callback runs, a value that cannot pass the check on the
        // delay.
        qint64 ranAfterMs = -1;
        debouncer.run([&] { ran << QStringLiteral("first"); });
        // Half the delay passes with the event loop held, so the first can
        // end only after the second run, however slow the machine.
        QThread::msleep(100);
        // Started before run(), so the time measured cannot come out shorter than the delay
        // itself.
        sinceSecond.start();
        debouncer.run([&] {
            ran << QStringLiteral("second");
            ranAfterMs = sinceSecond.elapsed();
        });
        QVERIFY(debouncer.isRunning());
        QVERIFY(testing::waitUntil([&] { return !ran.isEmpty(); }));
        // Had the first run kept its own timer, it would have ended about 100 ms earlier and the
        // wait would have stopped with "first" in the list.
        QCOMPARE(ran, QStringList { "second" });
        // A whole delay after the second run, not at the end of the first
        // one's: the second run started the delay anew. (A load can only
        // make it later.)
        QVERIFY2(
            ranAfterMs >= debouncer.milliseconds() - 1, qPrintable(QString::number(ranAfterMs)));
        QVERIFY(!debouncer.isRunning());
    }

    void cancelRunsNothing()
    {
        // A callback that does not run gives no signal to wait for, so a second debouncer of equal
        // delay, started afterwards, marks the moment when the cancelled one would already have
        // run.
        CustomDebouncer debouncer(30);
        bool ran = false;
        debouncer.run([&] { ran = true; });
        debouncer.cancel();
        QVERIFY(!debouncer.isRunning());
        // One of the same delay run after it ends after the cancelled one would have.
        CustomDebouncer later(30);
        bool laterRan = false;
        later.run([&] { laterRan = true; });
        QVERIFY(testing::waitUntil([&] { return laterRan; }));
        QVERIFY(!ran);
    }
};

ZADU_TEST(TestPaginationSearch)
#include "test_pagination_search.moc"
