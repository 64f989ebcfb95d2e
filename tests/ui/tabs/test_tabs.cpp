// Tab bars and views worked from the keyboard: the arrows wrap at both
// ends, the bar hands the focus to the content, the colours follow the
// bar's focus, count bubbles, and the text dialog with one entry per tab.

#include "../dialogs/dialog_driver.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/dialogs/global_textarea_multiple_dialog.h"
#include "ui/tabs/global_tabs.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_count_bubble_widget.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <memory>

using namespace dialogs;

// The orientation is a column type in the data tables below, so Qt's meta-type system has to know
// it for addColumn and QFETCH to carry it.
Q_DECLARE_METATYPE(GlobalTabWidgetOrientation)

namespace {
// One tab for each state of the count: none given, a count of 0, and a count of 5. countBubbles()
// relies on these positions, and the arrow tests rely on the last index being 2.
QList<GlobalTab> threeTabs()
{
    return { { QStringLiteral("One") }, { QStringLiteral("Two"), 0 },
        { QStringLiteral("Three"), 5 } };
}

// A window with one tab view and a line edit as the content of each tab, where fields.at(i)
// belongs to tab i. The window is the owner; view and the fields are plain pointers into it, valid
// only as long as it lives. The change callback holds the address of this object, so a View has to
// stay where it was built and must not be moved.
struct View {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    GlobalTabViewWidget *view = nullptr;
    QList<QLineEdit *> fields;
    QList<int> changes;

    View(GlobalTabWidgetOrientation orientation, int initial)
    {
        // The same widgets go into two lists: the view takes plain QWidget pointers, while the
        // tests need them as line edits.
        QList<QWidget *> views;
        for (const QString &name :
            { QStringLiteral("f1"), QStringLiteral("f2"), QStringLiteral("f3") }) {
            auto *field = new QLineEdit;
            field->setAccessibleName(name);
            fields << field;
            views << field;
        }
        // Each report is appended, so changes holds the whole history in order and a test can see
        // a missing report as well as a doubled one.
        GlobalTabViewArgs args { .tabs = threeTabs(),
            .views = views,
            .initialIndex = initial,
            .onTabChanged = [this](int index) { changes << index; } };
        if (orientation == GlobalTabWidgetOrientation::horizontal)
            view = new GlobalTabViewHorizontalWidget(args);
        else
            view = new GlobalTabViewVerticalWidget(args);
        (new QVBoxLayout(window.get()))->addWidget(view);
        window->resize(800, 500);
    }
    // Gives the bar the keyboard focus and tells whether that worked. It returns a bool because a
    // QVERIFY in a helper would leave only the helper; callers wrap the call in QVERIFY to stop
    // the test itself. The later key presses name no target widget, so they depend on this having
    // succeeded.
    bool show()
    {
        window->show();
        // hasFocus() is true only inside the active window, so the wait has to come before the
        // focus is set and checked.
        if (!QTest::qWaitForWindowActive(window.get()))
            return false;
        view->tabBar()->setFocus();
        return view->tabBar()->hasFocus();
    }
};
} // namespace

// Most cases build a View, drive it with keys or clicks, and then read both the view's state and
// the list of reported changes. The dialog cases at the end go through the same kind of tab bar
// from inside a modal text dialog.
class TestTabs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The localization is one shared instance, so the language chosen here would outlast this
    // class; cleanupTestCase() sets it again.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void arrowsWrapAtBothEnds_data()
    {
        QTest::addColumn<GlobalTabWidgetOrientation>("orientation");
        QTest::addColumn<int>("initial");
        // Keys travel as plain numbers and are cast back to Qt::Key in the test.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("selected");
        using O = GlobalTabWidgetOrientation;
        // With tabs 0 to 2, one step right from 2 would be 3, which wraps to 0; one step left from
        // 0 wraps to 2 in the same way.
        QTest::newRow("horizontal: right on the last selects the first")
            << O::horizontal << 2 << int(Qt::Key_Right) << 0;
        QTest::newRow("horizontal: left on the first selects the last")
            << O::horizontal << 0 << int(Qt::Key_Left) << 2;
        // The ordinary step, so that a bar which only jumps between its ends would not pass.
        QTest::newRow("horizontal: right moves on")
            << O::horizontal << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("vertical: up on the first selects the last")
            << O::vertical << 0 << int(Qt::Key_Up) << 2;
        QTest::newRow("vertical: down on the last selects the first")
            << O::vertical << 2 << int(Qt::Key_Down) << 0;
    }
    void arrowsWrapAtBothEnds()
    {
        QFETCH(GlobalTabWidgetOrientation, orientation);
        QFETCH(int, initial);
        QFETCH(int, key);
        QFETCH(int, selected);
        View v(orientation, initial);
        QVERIFY(v.show());
        press(Qt::Key(key));
        QCOMPARE(v.view->currentIndex(), selected);
        // Exactly one entry: the initial selection is not reported, and a wrap from 2 to 0 does
        // not report tab 1 on the way.
        QCOMPARE(v.changes, QList<int> { selected });
        QVERIFY(v.view->tabBar()->tabWidgets().at(selected)->isSelected());
        QCOMPARE(v.view->currentView(), v.fields.at(selected));
        // Moving between tabs leaves the focus on the bar, so a further arrow would go on from the
        // new tab.
        QVERIFY(v.view->tabBar()->hasFocus());
    }

    // The key that leaves the bar points across it: down from a horizontal bar, right from a
    // vertical one. Tab is tried on the horizontal bar as well.
    void barHandsTheFocusToTheContent_data()
    {
        QTest::addColumn<GlobalTabWidgetOrientation>("orientation");
        QTest::addColumn<int>("key");
        QTest::newRow("horizontal: arrow down")
            << GlobalTabWidgetOrientation::horizontal << int(Qt::Key_Down);
        QTest::newRow("horizontal: Tab")
            << GlobalTabWidgetOrientation::horizontal << int(Qt::Key_Tab);
        QTest::newRow("vertical: arrow right")
            << GlobalTabWidgetOrientation::vertical << int(Qt::Key_Right);
    }
    void barHandsTheFocusToTheContent()
    {
        QFETCH(GlobalTabWidgetOrientation, orientation);
        QFETCH(int, key);
        // Starting on the middle tab shows that the focus goes to the selected tab's content and
        // not simply to the first field.
        View v(orientation, 1);
        QVERIFY(v.show());
        GlobalTabWidget *selected = v.view->tabBar()->tabWidgets().at(1);
        // The tab may learn of the bar's focus a little after the focus has moved, so this polls;
        // the colours are compared only once it is in place.
        QTRY_VERIFY(selected->barHasFocus());
        QCOMPARE(selected->labelColor(), themeColors().primary);
        QCOMPARE(selected->indicatorColor(), themeColors().primary);
        press(Qt::Key(key));
        QTRY_VERIFY(v.fields.at(1)->hasFocus());
        // Focus left the bar: the selected tab turns grey.
        QTRY_VERIFY(!selected->barHasFocus());
        QCOMPARE(selected->labelColor(), themeColors().onBackgroundMedium);
        QCOMPARE(selected->indicatorColor(), themeColors().onBackgroundMedium);
        // Weight does not depend on the focus: 500 still marks the selected tab among the others
        // at 400 when its colour has gone grey.
        QCOMPARE(selected->labelWeight(), 500);
        QCOMPARE(v.view->tabBar()->tabWidgets().at(0)->labelWeight(), 400);
    }

    void clickingTheSelectedTabReportsNothing()
    {
        View v(GlobalTabWidgetOrientation::horizontal, 1);
        QVERIFY(v.show());
        QTest::mouseClick(v.view->tabBar()->tabWidgets().at(1), Qt::LeftButton);
        QVERIFY(v.changes.isEmpty());
        // The second click is the control: it shows that clicks do reach the tabs, so the empty
        // list above means silence and not a missed click.
        QTest::mouseClick(v.view->tabBar()->tabWidgets().at(2), Qt::LeftButton);
        QCOMPARE(v.changes, QList<int> { 2 });
    }

    void countBubbles()
    {
        View v(GlobalTabWidgetOrientation::horizontal, 0);
        const auto tabs = v.view->tabBar()->tabWidgets();
        // No count and a count of 0 are different things: the first gives a null bubble, the
        // second a bubble showing 0.
        QVERIFY(!tabs.at(0)->countBubble());
        QVERIFY(tabs.at(1)->countBubble());
        QCOMPARE(tabs.at(1)->countBubble()->count(), 0);
        QVERIFY(tabs.at(2)->countBubble());
        // A count of 0 is drawn grey, others in the bubble's own colours.
        const QImage zero = tabs.at(1)->countBubble()->grab().toImage();
        const QImage five = tabs.at(2)->countBubble()->grab().toImage();
        // Each point is taken from its own image's size, since the two bubbles need not be equally
        // wide.
        const QPoint middle(zero.width() / 2, zero.height() / 4);
        QVERIFY(zero.pixelColor(middle)
            != five.pixelColor(QPoint(five.width() / 2, five.height() / 4)));
    }

    // A vertical bar takes the view's whole height: in a view tall enough
    // for every tab, the last one shows whole (the product card's column cut
    // its tenth tab off with room to spare below).
    void aTallVerticalViewShowsEveryTab()
    {
        QList<GlobalTab> tabs;
        QList<QWidget *> views;
        for (int i = 1; i <= 12; ++i) {
            tabs << GlobalTab { QStringLiteral("Tab %1").arg(i) };
            views << new QWidget;
        }
        QWidget window;
        auto *view = new GlobalTabViewVerticalWidget({ .tabs = tabs, .views = views });
        (new QVBoxLayout(&window))->addWidget(view);
        // The height reckons 48 for each of the twelve tabs, 576 in all, and adds 200 to spare,
        // 776 together.
        window.resize(800, 12 * 48 + 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        GlobalTabWidget *last = view->tabBar()->tabWidgets().last();
        // The visible region is clipped by the parents, so a tab that is partly cut off gives a
        // rectangle smaller than its own size.
        const QRect shown = last->visibleRegion().boundingRect();
        QCOMPARE(shown.size(), last->size());
    }

    // In a horizontal bar the selected tab takes the autofocus, in a vertical bar the first one
    // does. Both start on index 2 because with index 0 the two rules would give the same list.
    void autofocusFollowsTheOrientation()
    {
        View horizontal(GlobalTabWidgetOrientation::horizontal, 2);
        View vertical(GlobalTabWidgetOrientation::vertical, 2);
        QList<bool> h, w;
        for (auto *tab : horizontal.view->tabBar()->tabWidgets())
            h << tab->autofocus();
        for (auto *tab : vertical.view->tabBar()->tabWidgets())
            w << tab->autofocus();
        QCOMPARE(h, (QList<bool> { false, false, true }));
        QCOMPARE(w, (QList<bool> { true, false, false }));
    }

    void multipleTextDialogOpensOnTheFirstTabWithAText()
    {
        const QList<TextareaMultipleDialogTab> tabs { { QStringLiteral("Customer"), QString() },
            { QStringLiteral("Internal"), QStringLiteral(" kept "), true } };
        // Without a wanted tab the first one with a text is chosen, here 1. A wanted tab wins even
        // when its text is empty, and with no text anywhere the answer is 0.
        QCOMPARE(GlobalTextareaMultipleDialog::initialTab(tabs, std::nullopt), 1);
        QCOMPARE(GlobalTextareaMultipleDialog::initialTab(tabs, 0), 0);
        QCOMPARE(GlobalTextareaMultipleDialog::initialTab(
                     { { QStringLiteral("A"), QString() } }, std::nullopt),
            0);

        QWidget window;
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The dialog's answer arrives later, so it is kept in an object that the test polls at the
        // end while it works the open dialog in between.
        auto answer = start<QList<TextareaMultipleDialogResult>>(
            GlobalTextareaMultipleDialog::open(&window, QStringLiteral("Notes"), tabs));
        auto *dialog = shownDialog<GlobalTextareaMultipleDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->currentTab(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), dialog->fields().at(1));
        // Up on the top line goes back to the bar; left there selects the first tab.
        press(Qt::Key_Up);
        QTRY_VERIFY(dialog->tabView()->tabBar()->hasFocus());
        press(Qt::Key_Left);
        QCOMPARE(dialog->currentTab(), 0);
        press(Qt::Key_Down);
        QTRY_COMPARE(QApplication::focusWidget(), dialog->fields().at(0));
        QTest::keyClicks(dialog->fields().at(0), QStringLiteral("  hello "));
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(answer->value->size(), 2);
        // The typed "  hello " is trimmed to "hello", and the flag is true because this differs
        // from the empty text the tab was given.
        QCOMPARE(
            answer->value->at(0), (TextareaMultipleDialogResult { QStringLiteral("hello"), true }));
        // Trimmed, and compared with the text as it was given.
        QCOMPARE(
            answer->value->at(1), (TextareaMultipleDialogResult { QStringLiteral("kept"), true }));
    }

    void activatorXEmptiesTheCurrentTabOnly()
    {
        GlobalTextareaMultipleDialog dialog(QStringLiteral("Notes"),
            { { QStringLiteral("A"), QStringLiteral("a") },
                { QStringLiteral("B"), QStringLiteral("b") } });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTRY_COMPARE(QApplication::focusWidget(), dialog.fields().at(0));
        // In a text field this shortcut normally cuts the selection; here the whole text goes,
        // with nothing selected by the test.
        press(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(dialog.fields().at(0)->toPlainText(), QString());
        QCOMPARE(dialog.fields().at(1)->toPlainText(), QStringLiteral("b"));
    }
};

ZADU_TEST(TestTabs)
#include "test_tabs.moc"
