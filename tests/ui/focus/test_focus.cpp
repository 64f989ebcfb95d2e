// The focus tracker, which hands the focus back after an overlay took it,
// and the delayed focus helpers.

#include "test_registry.h"
#include "ui/focus/focus_helpers.h"
#include "ui/focus/focus_tracker.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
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
};

ZADU_TEST(TestFocus)
#include "test_focus.moc"
