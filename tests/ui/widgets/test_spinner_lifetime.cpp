// Widgets that drive themselves with a helper (a spinner's ticker, a focus
// watch) take the helper with them when they go: a widget destroyed while
// it spins leaves no timer behind that paints freed memory, and a focused
// row destroyed mid-edit reports nothing from its grave. Run under
// AddressSanitizer, a helper that outlives its widget is a report here.

#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/focus/focus_watch.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/tables/global_table.h"
#include "ui/tables/global_table_cells.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using SpinnerFactory = std::function<QWidget *()>;
// Lets the test table store the factory in a column and QFETCH read it back. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(SpinnerFactory)

namespace {
// findChild searches the whole subtree, so the ticker is also found when it belongs to an inner
// widget of a compound one. Returns null if there is none.
WorkingIndicatorTicker *tickerOf(QWidget *widget)
{
    return widget->findChild<WorkingIndicatorTicker *>();
}
} // namespace

// Both tests follow one pattern: hold the helper in a QPointer, delete its widget directly, check
// that the pointer cleared at once, then let the event loop run to show that what remains still
// works.
class TestSpinnerLifetime : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void aSpinnerDestroyedWhileItTurnsLeavesNoTickerBehind_data()
    {
        // The rows carry factories, not widgets, so each widget is created inside its own test
        // run, next to the window that will own it.
        QTest::addColumn<SpinnerFactory>("make");
        QTest::newRow("primary button") << SpinnerFactory([]() -> QWidget * {
            return new GlobalButtonPrimary({ .label = QStringLiteral("Pay"), .working = true }, {});
        });
        QTest::newRow("secondary button") << SpinnerFactory([]() -> QWidget * {
            return new GlobalButtonSecondary(
                { .label = QStringLiteral("Cancel"), .working = true }, {});
        });
        QTest::newRow("print cell") << SpinnerFactory(
            []() -> QWidget * { return new GlobalPrintButtonCellWidget({}, true); });
        QTest::newRow("working indicator")
            << SpinnerFactory([]() -> QWidget * { return new GlobalWorkingIndicatorWidget(24); });
        QTest::newRow("working text") << SpinnerFactory([]() -> QWidget * {
            return new GlobalWorkingWidget(QStringLiteral("Payment in progress"));
        });
        QTest::newRow("loading text field") << SpinnerFactory(
            []() -> QWidget * { return new GlobalTextFieldWidget({ .isLoading = true }); });
    }
    void aSpinnerDestroyedWhileItTurnsLeavesNoTickerBehind()
    {
        QFETCH(SpinnerFactory, make);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        // Turns on after the victim is gone: its frames prove the loop ran.
        auto *witness = new GlobalWorkingIndicatorWidget(24);
        column->addWidget(witness);
        QWidget *victim = make();
        // The layout gives the victim to the window, so a check that fails before the delete does
        // not leak it.
        column->addWidget(victim);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        WorkingIndicatorTicker *found = tickerOf(victim);
        QVERIFY2(found, "the ticker is a child of the widget it turns");
        // The ticker may start only after the window is exposed, so the check waits. Deleting a
        // ticker that is not running would prove nothing about timers.
        QTRY_VERIFY(found->isRunning());
        // Taken before the delete, since the raw pointer cannot be tested afterwards.
        const QPointer<WorkingIndicatorTicker> ticker(found);

        delete victim;
        // No events are processed between the delete and this line, so the ticker has to go with
        // its parent and not through a deferred deletion.
        QVERIFY(!ticker);

        WorkingIndicatorTicker *turning = tickerOf(witness);
        QVERIFY(turning);
        const int from = turning->frame();
        // Waiting for three more frames, from 5 to 8 for example, runs the event loop long enough
        // for a timer left by the victim to fire too.
        QTRY_VERIFY(turning->frame() >= from + 3);
    }

    void aFocusedRowDestroyedReportsNoFocusChange()
    {
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        // The window is declared first and so destroyed last. Shared ownership keeps the flag and
        // the counter alive for a row that is still in the window when an early failure ends the
        // test.
        auto gone = std::make_shared<bool>(false);
        auto lateReports = std::make_shared<int>(0);
        // Gaining the focus reports as usual and is ignored; the counter moves only once the row
        // is marked as gone.
        auto *row = new GlobalTableRowWidget({ .onFocusChange = [gone, lateReports](bool) {
            if (*gone)
                ++*lateReports;
        } });
        auto *other = new GlobalTableRowWidget({});
        column->addWidget(row);
        column->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        row->setFocus(Qt::OtherFocusReason);
        // Confirms that the row really holds the focus, otherwise its destruction would have no
        // focus change to report.
        QVERIFY(row->hasFocusWithin());

        const QPointer<FocusWatch> watch(row->findChild<FocusWatch *>());
        QVERIFY2(watch, "the focus watch is a child of its row");
        *gone = true;
        // The flag is set before the delete, so reports made from within the destructor count as
        // well.
        delete row;
        QVERIFY(!watch);
        QCOMPARE(*lateReports, 0);

        // The focus goes on to live widgets as usual.
        other->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(other->hasFocusWithin());
        // Checked a second time because the wait above processes events, which would deliver a
        // report that had been queued.
        QCOMPARE(*lateReports, 0);
    }
};

ZADU_TEST(TestSpinnerLifetime)
#include "test_spinner_lifetime.moc"
