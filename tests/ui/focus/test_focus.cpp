// The focus tracker, which hands the focus back after an overlay took it,
// and the delayed focus helpers.

#include "test_registry.h"
#include "ui/focus/focus_helpers.h"
#include "ui/focus/focus_tracker.h"

#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

class TestFocus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { FocusTracker::instance().dispose(); }

    void focusComesBack()
    {
        FocusTracker &tracker = FocusTracker::instance();
        tracker.focusPrevious(); // nothing recorded: nothing happens
        QVERIFY(!tracker.recorded());

        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *first = new QLineEdit;
        auto *second = new QLineEdit;
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        tracker.init();
        first->setFocus();
        QTRY_COMPARE(tracker.recorded(), first);
        second->setFocus();
        QTRY_COMPARE(tracker.recorded(), second);
        first->setFocus();
        QTRY_COMPARE(tracker.recorded(), first);
        {
            // Focus taken without the tracker seeing it, as an overlay may.
            const QSignalBlocker blocker(qApp);
            second->setFocus();
        }
        QVERIFY(second->hasFocus());
        tracker.focusPrevious();
        QVERIFY(first->hasFocus());

        second->setFocus();
        nextFocusDelayed(second);
        QVERIFY(second->hasFocus());
        QTRY_VERIFY(first->hasFocus());
        requestFocusDelayed(second, 5);
        QTRY_VERIFY(second->hasFocus());
    }

    // A list asks for its first row's focus a moment after its rows arrive;
    // when its page has been replaced by then, or its rows arrive while it
    // is hidden, the page shown keeps the keys.
    void aDelayedFocusOnAHiddenPageLeavesTheFocusAlone_data()
    {
        QTest::addColumn<bool>("rowsArriveHidden");
        QTest::newRow("page replaced before the focus moves") << false;
        QTest::newRow("rows arrive on a hidden page") << true;
    }
    void aDelayedFocusOnAHiddenPageLeavesTheFocusAlone()
    {
        QFETCH(bool, rowsArriveHidden);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *pages = new QStackedWidget;
        layout->addWidget(pages);
        auto *list = new QWidget;
        auto *listColumn = new QVBoxLayout(list);
        auto *reportField = new QLineEdit;
        pages->addWidget(list);
        pages->addWidget(reportField);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QLineEdit *row = nullptr;
        if (!rowsArriveHidden) {
            row = new QLineEdit;
            listColumn->addWidget(row);
            requestFocusDelayed(row, 5);
        }
        pages->setCurrentWidget(reportField);
        reportField->setFocus();
        if (rowsArriveHidden) {
            row = new QLineEdit;
            listColumn->addWidget(row);
            requestFocusDelayed(row, 5);
        }
        // Timers of one interval fire in the order they were started.
        bool fired = false;
        QTimer::singleShot(5, &window, [&fired] { fired = true; });
        QTRY_VERIFY(fired);
        QCOMPARE(QApplication::focusWidget(), reportField);

        // Shown again, the row takes the focus it asks for.
        pages->setCurrentWidget(list);
        requestFocusDelayed(row, 5);
        QTRY_COMPARE(QApplication::focusWidget(), row);
    }
};

ZADU_TEST(TestFocus)
#include "test_focus.moc"
