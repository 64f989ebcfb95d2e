// The smaller pieces of the search lists on real widgets: the page size of
// the page-numbered list, its pager and its rows' keys, the filter dialog's buttons and
// keys, the gaps between filter sections, the "All" box of a choice
// section and the order and labels of the backed sections' choices, and the
// exclude-focus region that must change nothing.

#include "features/paging/exclude_focus.h"
#include "features/paging/filter_sections.h"
#include "features/paging/global_filter_dialog.h"
#include "features/paging/list_search_page_layout.h"
#include "features/paging/reveal_animation.h"
#include "test_registry.h"
#include "wait_until.h"

#include "l10n/localizations.h"

#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_count_bubble_widget.h"

#include "dialog_keys.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using FilterSectionRules::NamedEntry;
using FilterSectionRules::WarehouseEntry;

namespace {
// An answer left empty counts as a no, so only an explicit yes asks for a refresh. The outer
// optional is filled either way: a refusal comes back as a result with refresh false, not as an
// empty result.
QCoro::Task<std::optional<ListSearchPageLayoutModalResult>> askToCreate(QWidget *context)
{
    const auto sure = co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::add);
    co_return ListSearchPageLayoutModalResult { .refresh = sure.value_or(false) };
}

// A loaded first page of `items` rows out of `pages`, whose actions do
// nothing; a test sets the hooks it watches.
ListSearchPageHooks loadedPage(int items, int pages)
{
    // The two numbers are captured by value because the hooks outlive this call. The page never
    // moves: currentPage stays 1 even after nextPageAction has run, and nextPage is 2 whenever
    // there is more than one page. A test with rows to look at must replace rowArgs, since the
    // default row has no cells.
    return {
        .status = [] { return AsyncStatus::complete; },
        .error = [] { return QString(); },
        .itemCount = [items] { return items; },
        .currentPage = [] { return 1; },
        .totalPages = [pages] { return pages; },
        .previousPage = [] { return std::optional<int>(); },
        .nextPage = [pages] { return pages > 1 ? std::optional<int>(2) : std::nullopt; },
        .query = [] { return QString(); },
        .rowArgs = [](int) { return GlobalTableRowWidget::Args {}; },
        .setPageSize = [](int) {},
        .submit = [](const QString &) {},
        .nextPageAction = [] {},
        .previousPageAction = [] {},
        .refreshCurrentPage = [] {},
        .resetSearch = [] {},
    };
}
} // namespace

// Each private slot is a test that Qt Test runs by itself, and a slot ending in _data supplies the
// rows for the slot of the same name. The class has no fields, so every test builds its own
// widgets and counters and none depends on the order of the others.
class TestPagingPieces : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The create action's dialog suspends the flow that the create button
    // started; once it is answered the list reloads, once. (Its captures
    // used to be read after the lambda holding them was gone.)
    void anAnsweredCreateDialogReloadsTheListOnce()
    {
        QWidget window;
        window.resize(900, 600);
        auto *column = new QVBoxLayout(&window);
        int reloaded = 0;
        ListSearchPageHooks hooks = loadedPage(0, 1);
        // The counter has to be hooked in before the hooks are moved into the list below.
        hooks.refreshCurrentPage = [&reloaded] { ++reloaded; };
        ListSearchPageLayoutArgs args;
        args.create = &askToCreate;
        auto *list = new ListSearchPageLayoutWidget(std::move(hooks), std::move(args), &window);
        column->addWidget(list);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::mouseClick(list->createButton(), Qt::LeftButton);
        GlobalConfirmDialog *dialog = nullptr;
        // The assignment sits inside the polling macro so that the pointer that ends the wait is
        // also the one kept for the click on its confirm button.
        QTRY_VERIFY(
            (dialog = qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget())));
        // Other work runs on the stack the button's click used meanwhile.
        QTest::qWait(20);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QTRY_COMPARE(reloaded, 1);
        // The wait above ends as soon as the count reaches 1, so a second reload still in the
        // queue would go unnoticed. Letting the queued work run before comparing again is what
        // proves "once".
        QVERIFY(testing::waitForQueuedWork());
        QCOMPARE(reloaded, 1);
    }

    // The rows are a column for the arrows; Enter taps the focused row as a
    // click does, and Down on the last row asks for the next page.
    void theRowsTakeArrowsAndEnter()
    {
        QWidget window;
        window.resize(900, 600);
        auto *column = new QVBoxLayout(&window);
        QList<int> tapped;
        int nextPages = 0;
        ListSearchPageHooks hooks = loadedPage(3, 2);
        // Each tap handler takes its own row number by value, while the list of taps is shared by
        // reference. The numbers in it therefore tell which row was tapped, not just that one was.
        hooks.rowArgs = [&tapped](int row) {
            GlobalTableRowWidget::Args a;
            a.cells = { { .flex = 1,
                .child = new GlobalCellTextWidget(QStringLiteral("Row %1").arg(row)) } };
            a.onTap = [&tapped, row] { tapped << row; };
            return a;
        };
        hooks.nextPageAction = [&nextPages] { ++nextPages; };
        auto *list = new ListSearchPageLayoutWidget(std::move(hooks), {}, &window);
        column->addWidget(list);
        window.show();
        QTRY_COMPARE(list->rows().size(), 3);
        list->rows().first()->setFocus();
        // Asks the window for its focus widget instead of asking each row for hasFocus, which
        // would be false while the window is not the active one. The result is the row's index, or
        // -1 when the focus is not on a row.
        const auto focused = [list] {
            const auto rows = list->rows();
            return int(rows.indexOf(list->window()->focusWidget()));
        };
        QTRY_COMPARE(focused(), 0);
        testing::keyToWindow(list, Qt::Key_Down);
        QCOMPARE(focused(), 1);
        testing::keyToWindow(list, Qt::Key_Return);
        QCOMPARE(tapped, QList<int> { 1 });
        // From row 1 the first Down moves to row 2, the last. The second has no row to go to, so
        // the focus stays on 2 and the next page is asked for once.
        testing::keyToWindow(list, Qt::Key_Down);
        testing::keyToWindow(list, Qt::Key_Down);
        QCOMPARE(focused(), 2);
        QCOMPARE(nextPages, 1);
        testing::keyToWindow(list, Qt::Key_Up);
        testing::keyToWindow(list, Qt::Key_Up);
        QCOMPARE(focused(), 0);
        // Enter with Ctrl held is not a tap. The focus is on row 0 here, so a tap would have added
        // a 0 to the list.
        testing::keyToWindow(list, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(tapped, QList<int> { 1 });
    }

    void thePageSizeIsTheRowsThatFitLessOne_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("rowHeight");
        QTest::addColumn<int>("size");
        // 600 / 48 is 12.5, so twelve whole rows fit, and one less is 11.
        QTest::newRow("600 at scale 1") << 600.0 << 48.0 << 11;
        // An exact fit counts in full: 480 / 48 is 10, less one is 9.
        QTest::newRow("exactly ten rows") << 480.0 << 48.0 << 9;
        // 600 / 62.4 is about 9.6, so nine whole rows fit and the size is 8.
        QTest::newRow("touch rows") << 600.0 << 62.4 << 8;
        // One row fits in 60, and one less would be an empty page, so the size stops at 1.
        QTest::newRow("under two rows still shows one") << 60.0 << 48.0 << 1;
    }
    void thePageSizeIsTheRowsThatFitLessOne()
    {
        QFETCH(double, height);
        QFETCH(double, rowHeight);
        QFETCH(int, size);
        QCOMPARE(ListSearchPageLayoutWidget::pageSizeFor(height, rowHeight), size);
    }

    void thePagerShowsOnlyTheNeighboursThatExist()
    {
        int previous = 0;
        int next = 0;
        // The arguments are the current page, the page count, the previous page and the next page,
        // then the two actions. A neighbour passed as nullopt hides its part of the pager.
        GlobalSearchResultsPagerWidget first(
            1, 3, std::nullopt, 2, [&] { ++previous; }, [&] { ++next; });
        first.show();
        QVERIFY(!first.previousPart()->isVisible());
        QVERIFY(first.nextPart()->isVisible());
        QCOMPARE(first.centreText(), t().showingPageOf(1, 3));
        QCOMPARE(first.tipText(), t().listFetchMoreTip());
        QTest::mouseClick(first.nextPart(), Qt::LeftButton);
        QCOMPARE(next, 1);

        // The mirror case on page 3 of 3. Both pagers share the counters, but only this one has
        // its previous part clicked, so that count must end at 1.
        GlobalSearchResultsPagerWidget last(
            3, 3, 2, std::nullopt, [&] { ++previous; }, [&] { ++next; });
        last.show();
        QVERIFY(!last.nextPart()->isVisible());
        QCOMPARE(last.tipText(), t().listNoMoreResultsTip());
        QTest::mouseClick(last.previousPart(), Qt::LeftButton);
        QCOMPARE(previous, 1);
    }

    void theFilterDialogSubmitsResetsAndCounts()
    {
        int resets = 0;
        int submits = 0;
        auto *field = new QLineEdit;
        auto *dialog = new GlobalFilterDialog({ .count = 0,
            .onSubmit = [&] { ++submits; },
            .onReset = [&] { ++resets; },
            .content = field });
        QCOMPARE(dialog->submitButton()->label(), t().show() + QStringLiteral(" (0)"));
        dialog->setCount(128);
        QCOMPARE(dialog->submitButton()->label(), t().show() + QStringLiteral(" (128)"));
        // A text given by the caller replaces the whole label, and the count of 3 is dropped with
        // it.
        QCOMPARE(
            GlobalFilterDialog::submitText(3, QStringLiteral("Apply")), QStringLiteral("Apply"));

        bool closed = false;
        std::optional<bool> answer;
        // The captures live in the lambda object, not in the coroutine's own frame. The lambda
        // therefore needs a name and must stay alive until the coroutine has finished, which the
        // wait for `closed` ensures on the passing path.
        auto flow = [&]() -> QCoro::Task<> {
            answer = co_await GlobalFilterDialog::open(dialog);
            closed = true;
        };
        // A QCoro task starts at once and runs up to its first suspension, so the call is enough
        // to open the dialog and the returned task need not be kept.
        flow();
        QTRY_VERIFY(dialog->isVisible());
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // Ctrl X resets even from a text field; the dialog stays.
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(resets, 1);
        QVERIFY(!closed);
        QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
        // The answer is only written when the suspended flow resumes, so this wait must come
        // before the check of `answer`.
        QTRY_VERIFY(closed);
        QCOMPARE(submits, 1);
        QCOMPARE(answer, std::optional<bool>(true));
    }

    void expandedPanelsHaveOneGapAndNoneAfterTheLast_data()
    {
        QTest::addColumn<QList<bool>>("expanded");
        QTest::addColumn<QList<int>>("gapsAfter");
        // The second column lists the indexes of the panels that have a gap below them. With
        // nothing expanded there are none.
        QTest::newRow("all collapsed") << QList<bool> { false, false, false } << QList<int> {};
        // The expanded panel 1 is set off on both sides: a gap after panel 0 and one after itself.
        QTest::newRow("middle expanded")
            << QList<bool> { false, true, false } << QList<int> { 0, 1 };
        // Two expanded neighbours share the single gap between them; it is not doubled, and the
        // last panel adds none below.
        QTest::newRow("two adjacent expanded") << QList<bool> { true, true } << QList<int> { 0 };
        // The gap after panel 0 separates it from the expanded last panel, which has nothing below
        // to be kept apart from.
        QTest::newRow("last expanded") << QList<bool> { false, true } << QList<int> { 0 };
    }
    void expandedPanelsHaveOneGapAndNoneAfterTheLast()
    {
        QFETCH(QList<bool>, expanded);
        QFETCH(QList<int>, gapsAfter);
        QList<GlobalExpansionPanel> panels;
        for (bool e : expanded)
            panels << GlobalExpansionPanel { {}, new QLabel(QStringLiteral("body")), e };
        QList<QPair<int, bool>> reported;
        GlobalExpansionPanelList list(panels, [&](int i, bool e) { reported << qMakePair(i, e); });
        QCOMPARE(list.gapsAfter(), gapsAfter);
    }

    void aSectionHeaderShowsItsCountAndReportsTheToggle()
    {
        int toggled = 0;
        // A count of zero makes no bubble at all, so countBubble() is null here and must be
        // checked before use.
        GlobalFilterListItem none({ .title = QStringLiteral("Shops"), .count = 0 });
        QVERIFY(!none.countBubble());
        GlobalFilterListItem some(
            { .title = QStringLiteral("Shops"), .count = 2, .onTap = [&] { ++toggled; } });
        QCOMPARE(some.countBubble()->count(), 2);
        some.show();
        some.setFocus();
        QTRY_VERIFY(some.hasFocus());
        QTest::keyClick(&some, Qt::Key_Return);
        QCOMPARE(toggled, 1);
    }

    void theAllBoxHandsOverTheDefaultOrNothing_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("withDefault");
        // A whole number stands in for an optional bool: -1 leaves the override unset, 0 sets it
        // to false and 1 to true.
        QTest::addColumn<int>("allOverride"); // -1 none
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("handed");
        // A count of 0 ticks the box. Clicking the ticked box leaves "all" for the default, so the
        // key s1 is handed over.
        QTest::newRow("nothing chosen, a default store")
            << 0 << true << -1 << true << QStringList { "s1" };
        // A count of 1 leaves the box clear. Clicking it chooses all, which is handed over as an
        // empty list, even though a default exists.
        QTest::newRow("a store chosen") << 1 << true << -1 << false << QStringList {};
        // The box is ticked, but there is no default to fall back to, so the click hands over the
        // empty list again.
        QTest::newRow("no default: stays all") << 0 << false << -1 << true << QStringList {};
        // The override wins over the count of 2: the box is ticked, and the click behaves as it
        // does with nothing chosen.
        QTest::newRow("override ticks it despite a count")
            << 2 << true << 1 << true << QStringList { "s1" };
    }
    void theAllBoxHandsOverTheDefaultOrNothing()
    {
        QFETCH(int, count);
        QFETCH(bool, withDefault);
        QFETCH(int, allOverride);
        QFETCH(bool, ticked);
        QFETCH(QStringList, handed);
        // A marker that no row expects. Without it, an onAll that was never called would look the
        // same as one called with an empty list.
        QStringList got = { QStringLiteral("untouched") };
        ExpansionListFilterItem::Args a;
        a.title = QStringLiteral("Shops");
        a.count = count;
        a.choices = { { QStringLiteral("s1"), QStringLiteral("North") },
            { QStringLiteral("s2"), QStringLiteral("South") } };
        // Only s2 is selected while the default is s1, so an s1 handed over can only have come
        // from the default, not from the current selection.
        a.isSelected = [](const FilterChoice &c) { return c.key == u"s2"; };
        a.onAll = [&](const QStringList &keys) { got = keys; };
        if (withDefault)
            a.defaultChoice = a.choices.first();
        if (allOverride >= 0)
            a.allOverride = allOverride == 1;
        ExpansionListFilterItem section(a);
        section.show();
        section.activateWindow();
        // Keyboard focus needs an active window, so the wait comes before the header is focused
        // and sent its key.
        QVERIFY(QTest::qWaitForWindowActive(&section));
        QVERIFY(!section.isExpanded()); // starts collapsed
        section.header()->setFocus();
        QTRY_VERIFY(section.header()->hasFocus());
        QTest::keyClick(section.header(), Qt::Key_Return);
        QTRY_VERIFY(section.isExpanded());
        QCOMPARE(section.isAllTicked(), ticked);
        // The section's own answer and the value its check box shows are compared separately, so
        // that the two cannot drift apart.
        QCOMPARE(section.allBox()->value(), std::optional<bool>(ticked));
        QTest::mouseClick(section.allBox()->tile(), Qt::LeftButton);
        QCOMPARE(got, handed);
    }

    void preferredEntriesComeFirstThenNames()
    {
        // Neither the given order nor plain name order passes: Carl is last in both and leads only
        // because u3 is preferred. Anne and Bjørn then change places to follow their names.
        const QList<NamedEntry> users = { { "u1", "Bjørn" }, { "u2", "Anne" }, { "u3", "Carl" } };
        const auto ordered = FilterSectionRules::preferredFirstByName(users, QStringLiteral("u3"));
        QStringList names;
        for (const auto &e : ordered)
            names << e.name;
        QCOMPARE(names, (QStringList { "Carl", "Anne", "Bjørn" }));
    }

    void warehouseLabelsNameTheOtherStores_data()
    {
        QTest::addColumn<bool>("local");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("warehouse");
        QTest::addColumn<QString>("label");
        // A warehouse of the own store needs no store in front, so its name is the whole label.
        QTest::newRow("own store") << true << "North"
                                   << "Back room"
                                   << "Back room";
        // The leading "North " is cut from the warehouse name before "North - " is put in front,
        // so the store is not named twice.
        QTest::newRow("store name stripped") << false << "North"
                                             << "North Back room"
                                             << "North - Back room";
        QTest::newRow("unrelated name kept") << false << "North"
                                             << "Main"
                                             << "North - Main";
        // "Northside" begins with the store's name too, but without a blank after it the match is
        // part of a longer word, and nothing is cut.
        QTest::newRow("no blank after the name") << false << "North"
                                                 << "Northside"
                                                 << "North - Northside";
    }
    void warehouseLabelsNameTheOtherStores()
    {
        QFETCH(bool, local);
        QFETCH(QString, store);
        QFETCH(QString, warehouse);
        QFETCH(QString, label);
        QCOMPARE(FilterSectionRules::warehouseLabel(local, store, warehouse), label);
    }

    void theOwnStoresDefaultWarehouseComesFirst()
    {
        // Annex would lead by name and by given order, yet it belongs to another store. The
        // expected order is the default w3, then the own store's w2, then w1.
        const QList<WarehouseEntry> all = { { "w1", "Annex", "South", false },
            { "w2", "Back", "North", true }, { "w3", "Cellar", "North", true } };
        const auto ordered = FilterSectionRules::orderWarehouses(all, QStringLiteral("w3"));
        QCOMPARE(ordered[0].warehouseUid, QStringLiteral("w3"));
        QCOMPARE(ordered[1].warehouseUid, QStringLiteral("w2"));
        QCOMPARE(ordered[2].warehouseUid, QStringLiteral("w1"));
    }

    void theOpeningPartFadesInLateAndTheClosingPartOutEarly_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<bool>("in");
        QTest::addColumn<double>("opacity");
        QTest::newRow("in: nothing for the first 40 %") << 0.4 << true << 0.0;
        // The fade in covers progress 0.4 to 1.0, so at 0.7 it stands at (0.7 - 0.4) / 0.6 = 0.5.
        QTest::newRow("in: half way through its 60 %") << 0.7 << true << 0.5;
        QTest::newRow("in: whole at the end") << 1.0 << true << 1.0;
        QTest::newRow("out: whole at the start") << 0.0 << false << 1.0;
        // The fade out covers progress 0 to 0.6, so at 0.3 it stands at 1 - 0.3 / 0.6 = 0.5.
        QTest::newRow("out: half way through its 60 %") << 0.3 << false << 0.5;
        // The same sum at 0.8 would fall below zero; the opacity is held at 0.
        QTest::newRow("out: gone after 60 %") << 0.8 << false << 0.0;
    }
    void theOpeningPartFadesInLateAndTheClosingPartOutEarly()
    {
        QFETCH(double, progress);
        QFETCH(bool, in);
        QFETCH(double, opacity);
        // Steps such as 0.7 - 0.4 are not exact in binary, and a relative comparison is of no use
        // where 0 is expected, so a small fixed tolerance is used.
        QVERIFY(qAbs(RevealAnimation::opacityAt(progress, in) - opacity) < 1e-9);
    }

    void withAnimationsOffAPartStandsAtOnceAsItEnds()
    {
        QWidget host;
        auto *column = new QVBoxLayout(&host);
        auto *part = new QLabel(QStringLiteral("details"));
        column->addWidget(part);
        // The host must be shown first, because isVisible() is false for a child of a hidden
        // window whatever was done to the child.
        host.show();
        RevealAnimation::run(part, false);
        // Nothing waits between the call and the check, so run() has to have reached the end state
        // by the time it returns.
        QVERIFY(!part->isVisible());
        RevealAnimation::run(part, true);
        QVERIFY(part->isVisible());
        QVERIFY(!RevealAnimation::isRunning(part));
        QVERIFY(!part->graphicsEffect()); // nothing left drawing through an image
        // QWIDGETSIZE_MAX is Qt's value for "no limit". A smaller one left behind would go on
        // clipping the part if its content grew later.
        QCOMPARE(part->maximumHeight(), QWIDGETSIZE_MAX);
    }

    void anExcludeFocusRegionChangesNothing()
    {
        int calls = 0;
        auto *inner = new QWidget;
        auto *first = new QLineEdit(inner);
        auto *second = new QLineEdit(inner);
        first->move(0, 0);
        second->move(0, 40);
        auto *listener
            = new ExcludeFocusListener(inner, [&](const ExcludeFocusState &) { ++calls; });
        ExcludeFocusWidget region(listener);
        region.show();
        first->setFocus();
        // focusWidget() reports the focus within the window even if the window is not active, so
        // no wait for activation is needed.
        QCOMPARE(region.focusWidget(), first);
        // Tab still moves from one field to the next inside the region, so the region takes
        // neither of them out of the focus chain.
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(region.focusWidget(), second);
        // The lookup starts from a widget inside the region and finds the region around it.
        QCOMPARE(ExcludeFocusWidget::of(listener), &region);
        QCOMPARE(region.cubit()->state(), ExcludeFocusState {});
        // The focus has moved twice by now, and the state has stayed at its default, so the
        // listener must not have been told of anything.
        QCOMPARE(calls, 0);
    }
};

ZADU_TEST(TestPagingPieces)
#include "test_paging_pieces.moc"
