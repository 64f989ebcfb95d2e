// The infinite-scroll search engine against the stand-in backend's order
// search, with the typing and filter pauses on a clock the test moves: one
// request per typing burst, superseded answers dropped, pages appended up to
// the total, and the three ordering faults (a cancelled search that never
// ended, a page error that lost the total, a page asked for twice).

#include "data/repository/repository_test_support.h"
#include "demo_order_search.h"
#include "demo_paged_orders.h"
#include "manual_search_debounce.h"
#include "test_registry.h"

#include <QJsonObject>
#include <QLoggingCategory>

#include <memory>

namespace {

using Status = PaginatedSearchStatus;

// The engine's developer-log lines, for the cases the state alone cannot show.
class SearchLog {
public:
    // Qt keeps one message handler for the whole process, so a SearchLog takes over logging for as
    // long as it lives. Create it before the Fixture whose lines the test needs.
    SearchLog()
    {
        // The handler below must be a plain function pointer, so its lambda can't capture this
        // object. It finds the list through this static pointer, which also means two logs can't
        // be alive together.
        s_lines = &m_lines;
        // Lines of a disabled category never reach a message handler, so debug output has to be
        // switched on for this category first.
        QLoggingCategory::setFilterRules(QStringLiteral("zadu.data.search.debug=true"));
        // Messages of other categories are neither stored nor passed on to the previous handler
        // while this one is installed.
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &context, const QString &message) {
                if (s_lines && qstrcmp(context.category, "zadu.data.search") == 0)
                    *s_lines << message;
            });
    }
    ~SearchLog()
    {
        // The old handler goes back before s_lines is cleared and m_lines is destroyed, so no
        // later message can be written into a dead list.
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        s_lines = nullptr;
    }
    // Matches a part of any line logged since construction. It can be polled with QTRY_VERIFY,
    // because the handler keeps adding lines while the event loop runs.
    bool has(const QString &part) const
    {
        return std::any_of(m_lines.cbegin(), m_lines.cend(),
            [&part](const QString &line) { return line.contains(part); });
    }

private:
    static inline QStringList *s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// Members are destroyed in reverse order, so the cubit goes first, while the clock and the tenant
// with its backend still exist. Keep the cubit declared last.
struct Fixture {
    testing::DemoTenant tenant;
    ManualSearchClock clock;
    std::unique_ptr<DemoOrderSearchCubit> cubit;

    explicit Fixture(int orders)
    {
        // The orders are registered before the cubit is built, so no search can reach a backend
        // that lacks them. That is why the cubit is a pointer filled in here and not in an
        // initializer list.
        standin::registerPagedOrderDemo(tenant.backend(), orders);
        cubit = std::make_unique<DemoOrderSearchCubit>(tenant.api(), testing::tenant());
    }
    // The requests recorded so far, oldest first. The list grows over the whole test, so the
    // expected sizes below are running totals and not counts per step.
    QList<standin::Request> searches() const
    {
        return tenant.d.backend.requests(
            "POST", tenant.path(QStringLiteral("/tenants/demo-tenant/orders/search")));
    }
    // The path with a {t} placeholder, as setOverride() takes it. searches() uses the concrete
    // demo-tenant path, because it looks up requests that were really sent.
    QString searchPath() const { return tenant.path(QStringLiteral("/tenants/{t}/orders/search")); }
    const PaginatedSearchState<Order, DemoOrderFilter> &state() const { return cubit->state(); }
    // Types the text, lets the pause pass and waits for the answer.
    void search(const QString &text)
    {
        cubit->onQueryChanged(text);
        clock.advance(SearchDebounce::kMilliseconds);
        // The run counts as in progress from the typing on, pause included, so waiting for its end
        // covers the answer too. A timeout here returns from this helper alone; the calling test
        // goes on to its next check.
        QTRY_VERIFY(!cubit->isSearchRunInProgress());
    }
    // Blocks until the page task has finished, whether it loaded, failed or sent nothing, so the
    // state can be compared right after it.
    void fetch(int page) { testing::await(cubit->onFetchPage(page)); }
};

// The page travels in the URL query. A missing or unreadable number gives 0, which can't pass for
// page 1.
int pageOf(const standin::Request &request)
{
    return request.query.queryItemValue(QStringLiteral("pageNumber")).toInt();
}

// The search text travels in the JSON body, unlike the page number. A body without it gives an
// empty string, so a comparison fails instead of crashing.
QString queryOf(const standin::Request &request)
{
    return request.json().toObject().value(QStringLiteral("query")).toString();
}

// An answer the backend keeps back until releaseHeld(), which lets a test act while a request is
// under way. With times at 1 the next request is answered normally again.
standin::Override heldOnce()
{
    standin::Override held;
    held.held = true;
    held.times = 1;
    return held;
}

} // namespace

// Slots that talk to the backend build their own Fixture, so request counts and state start from
// nothing each time. The class is declared in a .cpp file, hence the .moc include at the end.
class TestInfinitePaginationSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aTypingBurstSendsOneRequestForTheLastTextNormalized()
    {
        Fixture f(300);
        f.cubit->onQueryChanged(QStringLiteral("A"));
        f.clock.advance(80);
        f.cubit->onQueryChanged(QStringLiteral("Ab"));
        f.clock.advance(80);
        f.cubit->onQueryChanged(QStringLiteral(" ABC "));
        // 359 ms have passed since the first key, but just 199 since the last one. Each change
        // restarts the pause, so nothing may be sent yet.
        f.clock.advance(199);
        QVERIFY(f.searches().isEmpty());
        // The 200th millisecond completes the pause. The answer still comes through the event
        // loop, so the status is polled.
        f.clock.advance(1);
        QTRY_COMPARE(toString(f.state().status), toString(Status::success));

        QCOMPARE(f.searches().size(), 1);
        // The typed " ABC " is trimmed and lowercased before it is sent, and the state holds the
        // same normalized text.
        QCOMPARE(queryOf(f.searches().first()), QStringLiteral("abc"));
        QCOMPARE(pageOf(f.searches().first()), 1);
        QCOMPARE(f.state().searchText, QStringLiteral("abc"));
        // Each text change opens a run of its own, listed oldest first. A newer change cancels the
        // run before it, so of three runs the first two are cancelled and the last has ended
        // normally.
        const auto runs = f.cubit->searchRuns();
        QCOMPARE(runs.size(), 3);
        QVERIFY(runs[0].isCancelled && runs[1].isCancelled);
        QVERIFY(!runs[2].isCancelled && !runs[2].inProgress);
    }

    void anAnswerOvertakenByNewerTypingChangesNothing()
    {
        SearchLog log;
        Fixture f(300);
        f.tenant.backend().setOverride("POST", f.searchPath(), heldOnce());
        f.cubit->onQueryChanged(QStringLiteral("Customer 1"));
        f.clock.advance(200);
        // The request must have arrived before the next typing. Otherwise the second text would
        // merely restart the pause and no answer would be overtaken.
        QTRY_COMPARE(f.searches().size(), 1);
        f.cubit->onQueryChanged(QStringLiteral("Customer 2"));
        // Taken after the second typing, so changes made by the typing itself don't count as an
        // effect of the late answer.
        const auto before = f.state();

        f.tenant.backend().releaseHeld();
        // An ignored answer leaves no trace in the state. Without waiting for this line, the
        // comparison below could pass before the answer had even come in.
        QTRY_VERIFY(log.has(QStringLiteral("superseded during fetch")));
        QCOMPARE(f.state(), before);

        // The clock has stood still since the second text was typed, so its request goes out here
        // and not earlier.
        f.clock.advance(200);
        QTRY_COMPARE(toString(f.state().status), toString(Status::success));
        QCOMPARE(f.state().searchText, QStringLiteral("customer 2"));
        QCOMPARE(f.state().result.items.first().customerAddress.displayName,
            QStringLiteral("Customer 2"));
    }

    void aFailureOvertakenByNewerTypingShowsUntilTheNewerSuccess()
    {
        Fixture f(300);
        auto failing = heldOnce();
        // Held and failing at once: the 500 is delivered when the test releases it, after the
        // newer text has been typed.
        failing.status = 500;
        f.tenant.backend().setOverride("POST", f.searchPath(), failing);
        f.cubit->onQueryChanged(QStringLiteral("1"));
        f.clock.advance(200);
        QTRY_COMPARE(f.searches().size(), 1);
        f.cubit->onQueryChanged(QStringLiteral("2"));

        f.tenant.backend().releaseHeld();
        // Unlike a late success, a late failure does reach the state, although the newer text is
        // already waiting out its pause.
        QTRY_COMPARE(toString(f.state().status), toString(Status::firstPageError));
        QVERIFY(f.state().hasError());

        f.clock.advance(200);
        QTRY_COMPARE(toString(f.state().status), toString(Status::success));
        QCOMPARE(f.state().searchText, QStringLiteral("2"));
        QVERIFY(!f.state().hasError());
    }

    void pagesAppendUntilTheTotalIsLoaded_data()
    {
        QTest::addColumn<int>("total");
        // Entry i is the next page number expected after page i + 1. For 45 orders 20, 40 and 45
        // rows are loaded in turn, giving 2, 3 and then 1, since nothing is left to fetch.
        QTest::addColumn<QList<int>>("nextPages"); // after each page
        QTest::addColumn<int>("lastPage");
        QTest::newRow("45 in pages of 20") << 45 << QList<int> { 2, 3, 1 } << 3;
        // The second page is full, yet 40 of 40 rows are loaded, so the end is known without
        // asking for an empty third page.
        QTest::newRow("exactly two pages") << 40 << QList<int> { 2, 1 } << 2;
        // An empty result still takes one request, because the total is unknown until page 1 has
        // answered.
        QTest::newRow("nothing found") << 0 << QList<int> { 1 } << 1;
    }
    void pagesAppendUntilTheTotalIsLoaded()
    {
        QFETCH(int, total);
        QFETCH(QList<int>, nextPages);
        QFETCH(int, lastPage);
        Fixture f(total);
        for (int page = 1; page <= lastPage; ++page) {
            // Also checked before page 1: a state with nothing loaded must not look complete, or
            // the first fetch would seem needless.
            QVERIFY(!f.state().result.isLastPage);
            f.fetch(page);
            QCOMPARE(toString(f.state().status), toString(Status::success));
            QCOMPARE(f.state().result.nextPageNumber, nextPages[page - 1]);
        }
        QVERIFY(f.state().result.isLastPage);
        QCOMPARE(f.state().result.items.size(), total);
        QCOMPARE(f.state().totalCount, total);
        // Page order is kept: order n is the n-th row.
        for (int n = 0; n < total; ++n)
            QCOMPARE(f.state().result.items[n].orderNumber, QString::number(100000 + n));
        // Once all rows are loaded, nextPageNumber is back at 1, and a scroll that asks for that
        // page must be refused.
        QVERIFY(!f.state().canSearchNextResultsPage(1));
    }

    void anEmptyLaterPageKeepsTheItemsAndReportsNoChange()
    {
        Fixture f(45);
        f.fetch(1);
        standin::Override empty;
        // The total still says 45, so the answer fits page 1 in everything but its missing rows.
        empty.body = R"({"items":[],"paging":{"pageNumber":2,"pageSize":20,"totalCount":45}})";
        f.tenant.backend().setOverride("POST", f.searchPath(), empty);
        f.fetch(2);
        QCOMPARE(toString(f.state().status), toString(Status::success));
        QCOMPARE(f.state().result.items.size(), 20);
        // The 20 rows of page 1 stay as they were, so listeners are told that the list did not
        // change.
        QVERIFY(!f.state().hasResultChanged);
        QVERIFY(f.state().result.lastPageItems.isEmpty());
    }

    void anEqualFilterRequestsNothingAndAnotherSearchesOnceAfterThePause()
    {
        Fixture f(45);
        f.fetch(1);
        const auto before = f.state();
        // A default filter equals the current one. The state stays the same and no pause starts,
        // so nothing can be sent later either.
        f.cubit->onFilterChanged(DemoOrderFilter {});
        QCOMPARE(f.state(), before);
        QVERIFY(!f.clock.anyPending());

        DemoOrderFilter open;
        open.onlyOpen = open.onlyOpen.copyWith(true);
        f.cubit->onFilterChanged(open);
        QCOMPARE(f.state().filter, open); // shown at once
        f.cubit->onFilterChanged(DemoOrderFilter {});
        f.cubit->onFilterChanged(open); // the pause restarts
        f.clock.advance(200);
        // Page 1 from the start plus one filtered search: three filter changes within one pause
        // add a single request.
        QTRY_COMPARE(f.searches().size(), 2);
        QTRY_COMPARE(toString(f.state().status), toString(Status::success));
        QCOMPARE(pageOf(f.searches().last()), 1);
        QVERIFY(f.searches().last().body.contains("CONFIRMED"));
        f.cubit->onFilterReset();
        QCOMPARE(f.state().filter, DemoOrderFilter {});
    }

    // A cancelled search used to leave its run in progress, so every later
    // page request waited for a run that never finished.
    void aCancelledSearchEndsItsRun()
    {
        Fixture f(45);
        f.fetch(1);
        f.cubit->onQueryChanged(QStringLiteral("1000"));
        // Cancelled during the pause, so the text "1000" is never sent. The request count of 2
        // further down comes from the two page fetches alone.
        f.cubit->onSearchCanceled();
        QVERIFY(!f.cubit->isSearchRunInProgress());
        QVERIFY(f.cubit->latestSearchRun()->isCancelled);
        QCOMPARE(toString(f.state().status), toString(Status::success));
        QVERIFY(f.state().result.isLastPage); // what is loaded is the result
        // The total drops from 45 to the 20 rows loaded, which is what makes the list count as
        // complete. Fetching page 1 again brings the 45 back.
        QCOMPARE(f.state().totalCount, 20);

        f.fetch(1);
        QCOMPARE(f.searches().size(), 2);
        QCOMPARE(f.state().totalCount, 45);
    }

    // A failed later page used to zero the total, so the list looked
    // complete and its retry was refused.
    void aFailedLaterPageKeepsTheTotalAndCanBeFetchedAgain()
    {
        Fixture f(45);
        f.fetch(1);
        standin::Override failing;
        failing.status = 500;
        // One failure only, so that the retry gets the normal answer.
        failing.times = 1;
        f.tenant.backend().setOverride("POST", f.searchPath(), failing);
        f.fetch(2);
        QCOMPARE(toString(f.state().status), toString(Status::nextPageError));
        QCOMPARE(f.state().totalCount, 45);
        QCOMPARE(f.state().result.items.size(), 20);
        QVERIFY(!f.state().result.isLastPage);
        QVERIFY(f.state().hasError());
        QVERIFY(!f.state().canSearchNextResultsPage(2)); // scrolling waits for the retry

        testing::await(f.cubit->onRetryFailedPage());
        QCOMPARE(toString(f.state().status), toString(Status::success));
        QCOMPARE(f.state().result.items.size(), 40);
        // Page 1, the failed page 2 and its retry. The retry adds the 20 missing rows and does not
        // load page 1 again.
        QCOMPARE(f.searches().size(), 3);
    }

    void aPageIsRequestedOncePerSearchHoweverOftenItIsAskedFor()
    {
        Fixture f(100);
        f.fetch(1);
        // Page 2 is held so that the second call arrives while the first is still waiting for its
        // answer.
        f.tenant.backend().setOverride("POST", f.searchPath(), heldOnce());
        auto first = f.cubit->onFetchPage(2);
        auto second = f.cubit->onFetchPage(2);
        QTRY_COMPARE(f.searches().size(), 2);
        f.tenant.backend().releaseHeld();
        testing::await(std::move(first));
        // The second call sends nothing itself but must still finish, or its caller would wait
        // forever.
        testing::await(std::move(second));
        // Now page 2 is already loaded, the other case in which asking again must send nothing.
        f.fetch(2);
        QCOMPARE(f.searches().size(), 2);
        QCOMPARE(f.state().result.items.size(), 40);

        // A new first page starts over: page 2 belongs to it anew.
        f.fetch(1);
        f.fetch(2);
        // Two requests from the first round and two from the new one.
        QCOMPARE(f.searches().size(), 4);
    }

    void aPageAnswerForAnOlderFilterIsDropped()
    {
        Fixture f(100);
        f.fetch(1);
        f.tenant.backend().setOverride("POST", f.searchPath(), heldOnce());
        auto page2 = f.cubit->onFetchPage(2);
        QTRY_COMPARE(f.searches().size(), 2);
        DemoOrderFilter open;
        open.onlyOpen = open.onlyOpen.copyWith(true);
        // The filter changes while page 2 of the unfiltered list is under way, so that answer now
        // belongs to an older search.
        f.cubit->onFilterChanged(open);
        f.tenant.backend().releaseHeld();
        testing::await(std::move(page2));
        QCOMPARE(f.state().result.items.size(), 20); // not appended to the old rows
        f.clock.advance(200);
        QTRY_COMPARE(toString(f.state().status), toString(Status::success));
        // Again 20 rows, this time from page 1 of the filtered search, which replaces the old
        // list.
        QCOMPARE(f.state().result.items.size(), 20);
        QCOMPARE(f.state().pageNumber, 1);
    }

    void marksSurvivePagingSearchesAndFilters()
    {
        Fixture f(45);
        f.fetch(1);
        // A copy, because the search below replaces the list this order was read from.
        const Order marked = f.state().result.items[3];
        f.cubit->onItemSelectionToggled(marked);
        f.fetch(2);
        f.search(QStringLiteral("customer 4"));
        QVERIFY(f.state().isItemSelected(marked));
        QCOMPARE(f.state().selectedItemsCount(), 1);

        f.cubit->onToggleOnlyDisplaySelectedItems();
        QVERIFY(f.state().onlyDisplaySelectedItems);
        // Taking away the last mark also leaves the marked-only view, which would otherwise show
        // an empty list.
        f.cubit->onItemSelectionToggled(marked);
        QVERIFY(!f.state().hasSelectedItems());
        QVERIFY(!f.state().onlyDisplaySelectedItems);

        // With nothing marked, the toggle marks all loaded rows in list order. With all of them
        // marked, it clears them.
        f.cubit->onAllItemsSelectionToggled();
        QCOMPARE(f.state().selectedItems, f.state().result.items.toList());
        QVERIFY(f.state().isAllItemsSelected());
        f.cubit->onAllItemsSelectionToggled();
        QVERIFY(!f.state().hasSelectedItems());

        f.cubit->onSearchCleared();
        QCOMPARE(toString(f.state().status), toString(Status::initial));
        QVERIFY(f.state().result.items.isEmpty());
    }

    void refreshSearchesTheTextAgainOrFetchesPageOne()
    {
        Fixture f(45);
        // Without a text there is nothing to type again, so page 1 is fetched at once and the
        // clock need not move.
        f.cubit->onRefreshResults();
        QTRY_COMPARE(toString(f.state().status), toString(Status::success));
        QCOMPARE(f.searches().size(), 1);
        QVERIFY(f.cubit->searchRuns().isEmpty()); // a page request, not a typed run

        f.search(QStringLiteral("customer 1"));
        f.cubit->onRefreshResults();
        // With a text, refresh opens a typed run and goes through the pause, so the request
        // follows after the next 200 ms.
        QVERIFY(f.cubit->isSearchRunInProgress());
        f.clock.advance(200);
        QTRY_COMPARE(f.searches().size(), 3);
        QTRY_VERIFY(!f.cubit->isSearchRunInProgress());
        QCOMPARE(queryOf(f.searches().last()), QStringLiteral("customer 1"));
    }

    void olderStatesKeepTheirItemsWhenLaterPagesAppend()
    {
        const LoadedItems<int> first(QList<int> { 1, 2 });
        const auto second = first.appended({ 3, 4 });
        // Appending to the same older list twice must give two independent lists: the 9 may
        // neither overwrite the 3 nor land behind the 4.
        const auto branch = first.appended({ 9 }); // from the older state again
        QCOMPARE(first.toList(), (QList<int> { 1, 2 }));
        QCOMPARE(second.toList(), (QList<int> { 1, 2, 3, 4 }));
        QCOMPARE(branch.toList(), (QList<int> { 1, 2, 9 }));
        // Equality goes by the items, not by how many appends built the list.
        QVERIFY(second == LoadedItems<int>(QList<int> { 1, 2, 3, 4 }));
        QVERIFY(!(branch == second));
        QVERIFY(LoadedItems<int>() == LoadedItems<int>(QList<int> {}));
    }

    void sortStateFollowsTheChosenSortAndClearsWithTheSearch()
    {
        Fixture f(45);
        f.cubit->onSortChanged(QStringLiteral("createdAt"), SortDirectionENUM::asc);
        QCOMPARE(toString(f.state().sortStateForField(QStringLiteral("createdAt"))),
            toString(HeaderSortStateENUM::ascending));
        QCOMPARE(toString(f.state().sortStateForField(QStringLiteral("orderNumber"))),
            toString(HeaderSortStateENUM::none));
        // Success comes without moving the clock, so a sort change searches at once and skips the
        // typing pause.
        QTRY_COMPARE(toString(f.state().status), toString(Status::success));
        QCOMPARE(f.searches().last().query.queryItemValue(QStringLiteral("sortDirection")),
            QStringLiteral("ASC"));
        f.cubit->onSearchCleared();
        QCOMPARE(toString(f.state().sortStateForField(QStringLiteral("createdAt"))),
            toString(HeaderSortStateENUM::none));
    }
};

ZADU_TEST(TestInfinitePaginationSearch)
#include "test_infinite_pagination_search.moc"
