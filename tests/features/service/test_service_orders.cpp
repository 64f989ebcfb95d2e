// The service order list against the stand-in: the request the first page
// sends, the submitted text, the filter's changes and a change made while
// a search is still under way.

#include "service_test_support.h"

#include "data/support/flows/start_flow.h"
#include "features/paging/list_search_page_layout.h"
#include "features/service/service_orders_page/service_orders_cubit.h"
#include "features/service/service_orders_page/service_orders_page.h"
#include "layout_faults.h"
#include "test_registry.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/tables/global_table.h"
#include "ui/widgets/global_count_bubble_widget.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using namespace testing;

namespace {

using Change = std::function<QCoro::Task<>(ServiceOrdersCubit &)>;

} // namespace

// QTest data columns need a registered metatype, and the macro has to stand at global scope,
// outside the unnamed namespace. With it, a data row can carry a piece of code to run on the
// cubit.
Q_DECLARE_METATYPE(Change)

class ServiceOrdersSearchTest : public QObject {
    Q_OBJECT

private:
    // Made anew by init() and dropped by cleanup() around each test function and each data row, so
    // the request log starts empty. That is why the tests can compare the number of searches with
    // fixed totals such as 1 and 2.
    std::unique_ptr<ServiceHarness> h;

    // Waits up to five seconds for the list. The outcome of the wait is dropped, so a page whose
    // list never came is returned too and page->list() can still be null.
    ServiceOrdersPage *openPage()
    {
        auto *page = new ServiceOrdersPage(h->screens(), h->window.get());
        page->resize(h->window->size());
        page->show();
        [[maybe_unused]] bool built
            = QTest::qWaitFor([page] { return page->list() != nullptr; }, 5000);
        return page;
    }
    // The search field of the page once its first search is shown, with the focus.
    QLineEdit *searchFieldOfLoadedPage(ServiceOrdersPage *page)
    {
        waitForSearches(1);
        // On failure QTRY_VERIFY runs a plain return, which does not compile in a function that
        // returns a pointer, so it sits in a void lambda. A failure is recorded but leaves only
        // the lambda; the helper goes on.
        [&] { QTRY_VERIFY(page->cubit()->state().itemList.isComplete()); }();
        QLineEdit *edit = page->list()->searchField()->findChild<QLineEdit *>();
        if (edit)
            edit->setFocus();
        return edit;
    }
    // Counts all searches since init(), not those since the last call. The macro returns from this
    // helper alone, so after a timeout the failure is recorded and the calling test still runs on.
    void waitForSearches(qsizetype count)
    {
        QTRY_COMPARE_WITH_TIMEOUT(h->searches().size(), count, 5000);
    }

private Q_SLOTS:
    void init() { h = std::make_unique<ServiceHarness>(); }
    void cleanup() { h.reset(); }

    // At the window size the application starts at, nothing of the list
    // lies over anything else and no text is cut.
    void theListAt1280LaysNothingOverAnything()
    {
        // Has to come before openPage(), which copies the window's size to the page once.
        h->window->resize(1280, 800);
        ServiceOrdersPage *page = openPage();
        QVERIFY(page->list());
        QTRY_VERIFY(page->cubit()->state().itemList.isComplete());
        // Lets pending layout and show events run, so that the geometry measured next is the
        // settled one.
        QCoreApplication::processEvents();
        const QStringList faults = layoutFaults(page);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The filter button, the search and the table stand inside the page's
    // insets, not against the window's edges.
    void theListKeepsOffThePagesEdges()
    {
        ServiceOrdersPage *page = openPage();
        QVERIFY(page->list());
        QTRY_VERIFY(page->cubit()->state().itemList.isComplete());
        auto *filter = page->findChild<QWidget *>(QStringLiteral("serviceOrdersFilterButton"));
        QVERIFY(filter);
        // The button can be found before it is shown, and its place means something only after
        // that.
        QTRY_VERIFY(filter->isVisible());
        // For a page of 1280 by 800 this leaves x from 20 to 1259 and y from 30 to 769. A part
        // that touches this border still counts as inside.
        const QRect inside = page->rect().adjusted(20, 30, -20, -30);
        auto *header = page->findChild<GlobalTableHeaderWidget *>();
        QVERIFY(header);
        for (QWidget *part : { filter, static_cast<QWidget *>(header) }) {
            // A widget's own position is relative to its direct parent, so it is mapped to the
            // page before it is compared with the page's insets.
            const QRect at(part->mapTo(page, QPoint(0, 0)), part->size());
            QVERIFY2(inside.contains(at), qPrintable(part->metaObject()->className()));
        }
    }

    // Paging and sorting are read from the query string, the search text and the filter from the
    // JSON body. Nothing has been changed on the page, so the body shows what the default filter
    // sends.
    void theFirstPageAsksForTheOpenJobsNewestFirst()
    {
        ServiceOrdersPage *page = openPage();
        QVERIFY(page->list());
        waitForSearches(1);
        const standin::Request request = h->searches().constFirst();
        QCOMPARE(request.query.queryItemValue(QStringLiteral("pageNumber")), QStringLiteral("1"));
        QCOMPARE(
            request.query.queryItemValue(QStringLiteral("sortBy")), QStringLiteral("createdAt"));
        QCOMPARE(
            request.query.queryItemValue(QStringLiteral("sortDirection")), QStringLiteral("DESC"));
        const QJsonObject body = ServiceHarness::bodyOf(request);
        // The fallback "absent" comes back when the key is missing or is no string, so a match
        // with the empty string proves that the key was sent with an empty text.
        QCOMPARE(body.value(u"query").toString(QStringLiteral("absent")), QString());
        QCOMPARE(body.value(u"serviceStates").toArray(),
            (QJsonArray { QStringLiteral("NOT_STARTED"), QStringLiteral("IN_PROGRESS") }));
        // A missing key would also turn into an empty array on the next line, so its presence is
        // checked on its own.
        QVERIFY(body.contains(u"priorities"));
        QCOMPARE(body.value(u"priorities").toArray(), QJsonArray {});
        // Unlike the priorities, an unset date and an unset assignee are left out of the body
        // altogether.
        QVERIFY(!body.contains(u"fromCreatedDate"));
        QVERIFY(!body.contains(u"assignedUserUids"));
        // The bubble counts chosen values, not kinds of filter: the two default states alone give
        // 2.
        QCOMPARE(page->filterCount()->count(), 2);
        // The demo's open jobs, the completed ones left out.
        QTRY_VERIFY(page->cubit()->state().itemList.isComplete());
        // This is the total the answer reports, which does not depend on how many rows the page
        // holds.
        QCOMPARE(page->cubit()->state().itemList.data->paging.totalCount, 4);
    }

    void aSubmittedTextGoesOutAsTyped()
    {
        ServiceOrdersPage *page = openPage();
        QLineEdit *edit = searchFieldOfLoadedPage(page);
        QVERIFY(edit);
        // The spaces at both ends are the point here: trimming anywhere on the way to the request
        // body would fail the comparison below.
        QTest::keyClicks(edit, QStringLiteral("  Bytte batteri "));
        QCOMPARE(h->searches().size(), 1); // nothing while typing
        QTest::keyClick(edit, Qt::Key_Return);
        waitForSearches(2);
        QCOMPARE(ServiceHarness::bodyOf(h->searches().last()).value(u"query").toString(),
            QStringLiteral("  Bytte batteri "));
        QTRY_VERIFY(page->cubit()->state().itemList.isComplete());
        QCOMPARE(page->cubit()->state().itemList.data->items.size(), 1);
    }

    // A search that finds nothing says so where the rows would be, as the
    // other lists do, with the way back to the whole list.
    void aSearchWithoutHitsSaysNothingWasFound()
    {
        ServiceOrdersPage *page = openPage();
        QLineEdit *edit = searchFieldOfLoadedPage(page);
        QVERIFY(edit);
        QTest::keyClicks(edit, QStringLiteral("ingen slik jobb"));
        QTest::keyClick(edit, Qt::Key_Return);
        waitForSearches(2);
        QTRY_VERIFY(page->cubit()->state().itemList.isComplete());
        QCOMPARE(page->cubit()->state().itemList.data->items.size(), 0);
        // Finds a widget by what it says: the text of a label, the accessible name of anything
        // else. It must also have an unclipped part and lie wholly within the page, so a text that
        // exists but is scrolled or pushed out of view does not count.
        const auto shown = [page](const QString &text) -> QWidget * {
            for (auto *w : page->findChildren<QWidget *>()) {
                const auto *label = qobject_cast<QLabel *>(w);
                const QString said = label ? label->text() : w->accessibleName();
                if (said == text && w->isVisibleTo(page) && !w->visibleRegion().isEmpty()
                    && page->rect().contains(QRect(w->mapTo(page, QPoint(0, 0)), w->size())))
                    return w;
            }
            return nullptr;
        };
        QWidget *said = nullptr;
        // The assignment inside the condition keeps the widget from the attempt that succeeded,
        // for the geometry checks below. A null result makes the macro try again.
        QTRY_VERIFY((said = shown(t().noneFound())));
        QVERIFY(shown(t().resetSearch()));
        // Right under the header, across from its middle: not at the
        // area's edge where the eye looking for rows does not go.
        auto *header = page->findChild<GlobalTableHeaderWidget *>();
        QVERIFY(header);
        const QRect headerAt(header->mapTo(page, QPoint(0, 0)), header->size());
        const QRect saidAt(said->mapTo(page, QPoint(0, 0)), said->size());
        // The middles may differ by half the message's width, so a message 200 wide may be off by
        // 100. In other words, the header's middle must fall within the message's span.
        QVERIFY2(qAbs(saidAt.center().x() - headerAt.center().x()) <= said->width() / 2,
            qPrintable(
                QStringLiteral("%1 under %2").arg(saidAt.center().x()).arg(headerAt.center().x())));
        // With a header 40 high, the message may start at most 120 below it.
        QVERIFY2(saidAt.top() - headerAt.bottom() <= 3 * headerAt.height(),
            qPrintable(QStringLiteral("%1 below %2").arg(saidAt.top()).arg(headerAt.bottom())));
    }

    // "searches" says whether the change sends anything after the first load. "key" and "sent" are
    // looked up in the last body sent, so a row without a new search states what the first load
    // sent. "count" is the number of active filter values afterwards, starting from the two
    // default states.
    void filterChanges_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("searches");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("sent");
        QTest::addColumn<int>("count");
        const auto day = QDate(2026, 3, 9);
        QTest::newRow("a to-date alone")
            << Change([day](ServiceOrdersCubit &c) { return c.onToDateFilterChanged(day); }) << true
            << u"toCreatedDate"_qs << QJsonValue(u"2026-03-09"_qs) << 3;
        // Each change is awaited before the next, so the last body holds the outcome of both. An
        // empty choice must go out as an empty array, not as a missing key.
        QTest::newRow("unticking both open states sends []")
            << Change([](ServiceOrdersCubit &c) -> QCoro::Task<> {
                   co_await c.onStateFilterValueChanged(false, ServiceStateENUM::notStarted);
                   co_await c.onStateFilterValueChanged(false, ServiceStateENUM::inProgress);
               })
            << true << u"serviceStates"_qs << QJsonValue(QJsonArray {}) << 0;
        QTest::newRow("a priority is appended") << Change([](ServiceOrdersCubit &c) {
            return c.onPriorityFilterValueChanged(true, PriorityENUM::highest);
        }) << true << u"priorities"_qs << QJsonValue(QJsonArray { u"HIGHEST"_qs })
                                                << 3;
        QTest::newRow("ticking a ticked state changes nothing")
            << Change([](ServiceOrdersCubit &c) {
                   return c.onStateFilterValueChanged(true, ServiceStateENUM::notStarted);
               })
            << false << u"serviceStates"_qs
            << QJsonValue(QJsonArray { u"NOT_STARTED"_qs, u"IN_PROGRESS"_qs }) << 2;
        // The count is 3, two states and one assignee; it would be 4 if the second user were added
        // to the first.
        QTest::newRow("another assignee replaces the first")
            << Change([](ServiceOrdersCubit &c) -> QCoro::Task<> {
                   co_await c.onAssignedUserChanged(u"demo-user-1001"_qs);
                   co_await c.onAssignedUserChanged(u"demo-user-1002"_qs);
               })
            << true << u"assignedUserUids"_qs << QJsonValue(QJsonArray { u"demo-user-1002"_qs })
            << 3;
        // No from-date is set at the start, so passing nullopt is the value already held.
        QTest::newRow("the same from-date again makes no search")
            << Change([](ServiceOrdersCubit &c) { return c.onFromDateFilterChanged(std::nullopt); })
            << false << u"serviceStates"_qs
            << QJsonValue(QJsonArray { u"NOT_STARTED"_qs, u"IN_PROGRESS"_qs }) << 2;
        // The added priority would make the count 3; 2 shows that the reset removed it.
        QTest::newRow("reset goes back to the open jobs")
            << Change([](ServiceOrdersCubit &c) -> QCoro::Task<> {
                   co_await c.onPriorityFilterValueChanged(true, PriorityENUM::low);
                   co_await c.onFilterReset();
               })
            << true << u"serviceStates"_qs
            << QJsonValue(QJsonArray { u"NOT_STARTED"_qs, u"IN_PROGRESS"_qs }) << 2;
    }
    // Works on the cubit alone, without a page. Setting the page size makes the first search, the
    // baseline against which the change is measured.
    void filterChanges()
    {
        QFETCH(Change, change);
        QFETCH(bool, searches);
        QFETCH(QString, key);
        QFETCH(QJsonValue, sent);
        QFETCH(int, count);
        ServiceOrdersCubit cubit(UserManager::instance().user(), h->service);
        await(cubit.onSetPageSize(10));
        QCOMPARE(h->searches().size(), 1);
        await(change(cubit));
        // Only more than one is asked for, since some rows make two changes and may search twice.
        QCOMPARE(h->searches().size() > 1, searches);
        const QJsonObject body = ServiceHarness::bodyOf(h->searches().last());
        // A missing key yields an undefined value, which equals none of the expected ones, not
        // even the empty array.
        QCOMPARE(body.value(key), sent);
        QCOMPARE(cubit.filter().activeFiltersCount(), count);
        if (key == u"toCreatedDate")
            QVERIFY(!body.contains(u"fromCreatedDate"));
    }

    // The change is kept while the first page is read and searched once
    // that read has ended.
    void aChangeDuringARunningSearchIsSearchedWhenItEnds()
    {
        standin::Override hold;
        hold.held = true;
        hold.passThrough = true;
        // Only the first search is held. The one that follows must go straight through, as nothing
        // releases a second one.
        hold.times = 1;
        h->backend().setOverride("POST", h->servicePath(QStringLiteral("/search")), hold);
        ServiceOrdersCubit cubit(UserManager::instance().user(), h->service);
        // Started rather than awaited: this flow cannot end before the held answer is released
        // further down.
        startFlow(&cubit, cubit.onSetPageSize(10));
        QTRY_COMPARE(h->searches().size(), 1);
        QVERIFY(cubit.state().itemList.isInProgress());
        // Both calls must return while the first search is still held, or the test would never
        // reach the release.
        await(cubit.onPriorityFilterValueChanged(true, PriorityENUM::high));
        await(cubit.onPriorityFilterValueChanged(true, PriorityENUM::highest));
        QVERIFY(cubit.filter().isPriorityFilterActive(PriorityENUM::high));
        h->backend().releaseHeld();
        QTRY_COMPARE(h->searches().size(), 2);
        QTRY_VERIFY(cubit.state().itemList.isComplete());
        QCOMPARE(ServiceHarness::bodyOf(h->searches().last()).value(u"priorities").toArray(),
            (QJsonArray { u"HIGH"_qs, u"HIGHEST"_qs }));
        // Once no request is outstanding the count is taken again: two changes during one search
        // lead to a single further search, not one each.
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(h->searches().size(), 2);
        QVERIFY(cubit.filter().isPriorityFilterActive(PriorityENUM::highest));
    }

    // Text typed as the page opens, before its stores were read and its
    // first search answered, lands in the search and keeps the focus there;
    // only a user who typed nothing finds the focus on the first row.
    void typedTextReachesTheSearchAndTheFirstRowWaits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("typed at once") << u"ab"_qs;
        QTest::newRow("nothing typed") << QString();
    }
    void typedTextReachesTheSearchAndTheFirstRowWaits()
    {
        QFETCH(QString, typed);
        standin::Override hold;
        hold.held = true;
        hold.passThrough = true;
        hold.times = 1;
        // The two holds get names so that each can be released on its own: first the stores, which
        // lets the list be built, then the search.
        hold.heldAs = "stores";
        h->backend().setOverride("GET", QStringLiteral("/v2/tenants/{t}/stores"), hold);
        hold.heldAs = "search";
        h->backend().setOverride("POST", h->servicePath(QStringLiteral("/search")), hold);
        // openPage() is not used because it waits for the list, which is expected here only after
        // the stores are released.
        auto *page = new ServiceOrdersPage(h->screens(), h->window.get());
        page->resize(h->window->size());
        page->show();
        QApplication::setActiveWindow(h->window.get());
        QTRY_COMPARE(h->backend().heldCount("stores"), 1);
        // There is no search field yet, so the page itself takes the keys and has to hand the text
        // on later.
        QTRY_VERIFY(page->hasFocus());
        if (!typed.isEmpty())
            QTest::keyClicks(QApplication::focusWidget(), typed);
        h->backend().releaseHeld("stores");
        QTRY_VERIFY(page->list());
        QTRY_COMPARE(h->backend().heldCount("search"), 1);
        auto *search = page->list()->searchField();
        QVERIFY(search);
        QCOMPARE(search->text(), typed);
        QApplication::setActiveWindow(h->window.get());
        QCOMPARE(QApplication::focusWidget(), search->lineEdit());
        h->backend().releaseHeld("search");
        QTRY_VERIFY(!page->list()->rows().isEmpty());
        // The first load leaves the keys in the search, typed or not, so
        // that what is typed once the rows show goes there too. The first
        // row's focus would come 20 ms after the rows: a later timer sees
        // whether it came.
        bool later = false;
        // At 60 ms this fires well after the 20 ms at which a move of the focus would have
        // happened.
        QTimer::singleShot(60, page, [&later] { later = true; });
        QTRY_VERIFY(later);
        QCOMPARE(QApplication::focusWidget(), search->lineEdit());
        QCOMPARE(search->text(), typed);
        delete page;
    }

    void theFilterTextListsEveryField()
    {
        ServiceOrderFilter filter = ServiceOrderFilter::defaults();
        // One date is set and the other left alone, so the text shows both forms, a day and null.
        filter.toDate = { QDate(2026, 1, 2) };
        // The comparison is exact, including the space before each line break. The states appear
        // under their enum names, not as the NOT_STARTED form used in requests.
        QCOMPARE(filter.toString(),
            u"ServiceOrderFilter{\n  fromDate: null, \n  toDate: 2026-01-02, \n  assignedUserUids: "
            u"[], \n"
            "  createdFromStoreUids: [], \n  priorities: [], \n  serviceStates: [notStarted, "
            "inProgress], \n  serviceTypeUids: []\n}"_qs);
    }
};

// A class with Q_OBJECT in a .cpp file needs its generated .moc file included after the class
// definition.
ZADU_TEST(ServiceOrdersSearchTest)
#include "test_service_orders.moc"
