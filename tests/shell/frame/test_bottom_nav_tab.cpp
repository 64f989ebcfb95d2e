#include "test_registry.h"
#include "ui/display/animations.h"
#include "ui/tabs/bottom_nav_bar_tab_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>

// The tabs of the keyboard sale screen's bottom bar: arrows move between
// them, the focused one shows its pulsing bar, and a rebuild with the
// autofocus flag takes the focus.
class TestBottomNavTab : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        pressed.clear();
        window = std::make_unique<QWidget>();
        auto *row = new QHBoxLayout(window.get());
        before = new QLineEdit(window.get());
        before->setObjectName(u"before"_qs);
        row->addWidget(before);
        for (int i = 0; i < 3; ++i) {
            const QString label = QStringLiteral("Tab %1").arg(i + 1);
            tabs[i] = new BottomNavBarTabWidget(
                { .autofocus = i == 0, .label = label }, [this, label] { pressed << label; },
                window.get());
            row->addWidget(tabs[i]);
        }
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void theFirstTabTakesTheFocusAndShowsTheBar()
    {
        QTRY_VERIFY(tabs[0]->hasFocus());
        QVERIFY(tabs[0]->indicator()->isVisible());
        QVERIFY(!tabs[1]->indicator()->isVisible());
        QCOMPARE(tabs[0]->size(), QSize(136, 50));
    }

    void arrowsMoveBetweenTabsOneAtATime()
    {
        QTRY_VERIFY(tabs[0]->hasFocus());
        QTest::keyClick(tabs[0], Qt::Key_Right);
        QVERIFY(tabs[1]->hasFocus());
        QVERIFY(tabs[1]->indicator()->isVisible());
        QVERIFY(!tabs[0]->indicator()->isVisible());
        // A held key's repeats are not presses.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(tabs[1], &repeat);
        QVERIFY(tabs[1]->hasFocus());
        QTest::keyClick(tabs[1], Qt::Key_Left);
        QTest::keyClick(tabs[0], Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), before);
    }

    void enterRunsTheTabsAction()
    {
        QTRY_VERIFY(tabs[0]->hasFocus());
        QTest::keyClick(tabs[0], Qt::Key_Right);
        QTest::keyClick(tabs[1], Qt::Key_Return);
        QCOMPARE(pressed, QStringList { u"Tab 2"_qs });
        QTest::mouseClick(tabs[2], Qt::LeftButton);
        QCOMPARE(pressed, (QStringList { u"Tab 2"_qs, u"Tab 3"_qs }));
    }

    void settingTheAutofocusFlagFocusesTheTab()
    {
        QTRY_VERIFY(tabs[0]->hasFocus());
        tabs[0]->setAutofocus(false);
        tabs[2]->setAutofocus(true);
        QVERIFY(tabs[2]->hasFocus());
        QVERIFY(tabs[2]->hasFocusShown());
    }

    void theIndicatorPulsesWhileShown()
    {
        const bool animations = KitAnimations::enabled();
        KitAnimations::setEnabled(true);
        QTRY_VERIFY(tabs[0]->hasFocus());
        tabs[0]->indicator()->hide();
        tabs[0]->indicator()->show();
        QVERIFY(tabs[0]->indicator()->isRunning());
        QTest::keyClick(tabs[0], Qt::Key_Right);
        QVERIFY(!tabs[0]->indicator()->isRunning());
        QVERIFY(tabs[1]->indicator()->isRunning());
        KitAnimations::setEnabled(animations);
    }

private:
    std::unique_ptr<QWidget> window;
    QLineEdit *before = nullptr;
    BottomNavBarTabWidget *tabs[3] = {};
    QStringList pressed;
};

ZADU_TEST(TestBottomNavTab)
#include "test_bottom_nav_tab.moc"
