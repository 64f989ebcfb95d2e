/*
 * Drives the inactivity count without waiting: tickAt moves the fixed clock and calls the cubit's
 * tick, and the tests then read the state, the recorded kinds and what the listener did. The
 * earlier tests use the cubit alone, while the later ones put an AutoLogoutListener over a shown
 * window and check banner, focus and sign-outs. All times are offsets from kStart, not from the
 * last tick or restart, so a count restarted at 8 s ends at 8000 + 15000.
 */
#include "fixed_clock.h"
#include "l10n/localizations.h"
#include "shell/inactivity/auto_logout_cubit.h"
#include "shell/inactivity/auto_logout_listener.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QDateTime kStart(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC);

using Kind = AutoLogoutState::Kind;

} // namespace

// The inactivity count with the application clock standing still: each
// step sets "now" and ticks by hand, as the one-second timer would.
class TestAutoLogout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The clock is set up before the cubit and taken down after it, so the cubit never sees
        // the real time.
        clock = std::make_unique<ScopedFixedClock>(kStart);
        cubit = std::make_unique<AutoLogoutCubit>();
        // Both sources read the fields when called, so a test can change signedIn or duration
        // without building a new cubit.
        cubit->setSignedInSource([this] { return signedIn; });
        cubit->setDurationSource([this] { return duration; });
        signedIn = true;
        duration = 15;
        // One test object serves all test functions and rows, so kinds from the previous one would
        // still be here.
        kinds.clear();
        connect(
            cubit.get(), &CubitBase::stateChanged, this, [this] { kinds << cubit->state().kind; });
    }
    void cleanup()
    {
        cubit.reset();
        clock.reset();
        GlobalBanner::clearBanner();
    }

    // Seconds after the restart at which the warning and the end come.
    void warningAndEnd_data()
    {
        QTest::addColumn<int>("total");
        // The warning is due on the tick with exactly 10 s left: 15 - 10 = 5 and 11 - 10 = 1. With
        // a total of 10 that moment is the restart itself, which has no tick.
        QTest::addColumn<int>("warningAt"); // -1: none
        QTest::newRow("15 s") << 15 << 5;
        QTest::newRow("30 s") << 30 << 20;
        QTest::newRow("11 s: at the first tick") << 11 << 1;
        QTest::newRow("10 s: never") << 10 << -1;
        QTest::newRow("3 s: never") << 3 << -1;
    }
    void warningAndEnd()
    {
        QFETCH(int, total);
        QFETCH(int, warningAt);
        duration = total;
        cubit->onResetTimer();
        QVERIFY(cubit->isTicking());
        int warnedAt = -1;
        int endedAt = -1;
        // Goes two ticks past the end, so that the checks below also cover ticks on a finished
        // count.
        for (int second = 1; second <= total + 2; ++second) {
            tickAt(second * 1000);
            if (warnedAt < 0 && cubit->state().kind == Kind::warning)
                warnedAt = second;
            if (endedAt < 0 && cubit->state().kind == Kind::finished)
                endedAt = second;
        }
        QCOMPARE(warnedAt, warningAt);
        QCOMPARE(endedAt, total);
        QVERIFY(!cubit->isTicking());
        // Still warning(10): the ticks between the warning and the end put no other state in
        // between, nor did the two after the end.
        if (warningAt > 0)
            QCOMPARE(cubit->previousState(), AutoLogoutState::warning(10));
    }

    void aLateTickStepsOverTheWarningButNotTheEnd()
    {
        cubit->onResetTimer();
        tickAt(4000);
        // 4 s leaves 11 and 6.5 s leaves 8.5, so no tick meets the 10 s mark and the state stays
        // running. The end needs no exact hit: 15.2 s is past it and finishes.
        tickAt(6500); // the tick at 5 s never came
        QCOMPARE(cubit->state().kind, Kind::running);
        tickAt(15200);
        QCOMPARE(kinds, QList<Kind> { Kind::finished });
    }

    void offWhenNobodyIsSignedInOrTheDurationSaysSo_data()
    {
        QTest::addColumn<bool>("signedInUser");
        QTest::addColumn<int>("total");
        QTest::newRow("nobody signed in") << false << 15;
        QTest::newRow("duration 0") << true << 0;
        QTest::newRow("duration -1") << true << -1;
    }
    void offWhenNobodyIsSignedInOrTheDurationSaysSo()
    {
        QFETCH(bool, signedInUser);
        QFETCH(int, total);
        signedIn = signedInUser;
        duration = total;
        cubit->onResetTimer();
        QVERIFY(!cubit->isTicking());
        QVERIFY(kinds.isEmpty());
    }

    void activityRestartsTheCountFromZero()
    {
        cubit->onResetTimer();
        tickAt(5000);
        QCOMPARE(cubit->state().kind, Kind::warning);
        // Only the clock moves here, so the restart takes 8 s as its new zero. The tick at 22 s is
        // past the first count's end but 14 s into the new one.
        clock->set(kStart.addMSecs(8000));
        cubit->onResetTimer();
        QCOMPARE(cubit->state().kind, Kind::running);
        tickAt(8000 + 14000);
        QCOMPARE(cubit->state().kind, Kind::running);
        tickAt(8000 + 15000);
        QCOMPARE(cubit->state().kind, Kind::finished);
    }

    void hiddenTimeDoesNotCount()
    {
        duration = 60;
        cubit->onResetTimer();
        // Leaves 10 of the 60 s. The resume at 500 s starts a full count: a remainder of 10 s
        // would have run out at 510 s, yet 559 s is still running.
        tickAt(50000);
        clock->set(kStart.addSecs(50));
        cubit->onAppHidden();
        QVERIFY(!cubit->isTicking());
        clock->set(kStart.addSecs(500));
        cubit->onAppResumed();
        QCOMPARE(cubit->state().kind, Kind::running);
        QVERIFY(cubit->isTicking());
        tickAt(500000 + 59000);
        QCOMPARE(cubit->state().kind, Kind::running);
    }

    void aCountThatRanOutBeforeHidingEndsOnResume()
    {
        duration = 20;
        cubit->onResetTimer();
        // No tick comes between 20 s and the hiding at 25 s, so the end has not been reported yet.
        // The resume has to finish the count, not start a new one.
        clock->set(kStart.addSecs(25));
        cubit->onAppHidden();
        clock->set(kStart.addSecs(100));
        cubit->onAppResumed();
        QCOMPARE(cubit->state().kind, Kind::finished);
    }

    // The listener over a real window: the banner, the focus and the
    // sign-out.
    void aKeyDuringTheWarningCancelsItAndGivesTheFocusBack()
    {
        Window window;
        int signOuts = 0;
        AutoLogoutListener listener(*cubit, &window.root,
            { .isAppVisible = [] { return true; }, .onFinished = [&] { ++signOuts; } });
        cubit->onResetTimer();
        tickAt(5000);
        QCOMPARE(cubit->state().kind, Kind::warning);
        QVERIFY(GlobalBanner::isShowingOverlayWithKey());
        QCOMPARE(GlobalBanner::current()->message(), t().autoLogoutWarningText(10));
        QCOMPARE(QApplication::focusWidget(), listener.focusSink());

        // A modifier alone is activity too; the key does nothing else.
        QTest::keyClick(listener.focusSink(), Qt::Key_Shift);
        QCOMPARE(cubit->state().kind, Kind::running);
        QVERIFY(!GlobalBanner::isShowingOverlayWithKey());
        // Waits for the focus, which need not be back as soon as the key is handled.
        QTRY_COMPARE(QApplication::focusWidget(), window.field);
        QVERIFY(window.field->text().isEmpty());

        // The key came with the clock at 5 s, so the new count ends at 20 s.
        tickAt(5000 + 15000);
        QCOMPARE(signOuts, 1);
    }

    void pointerActivityRestartsTheCount()
    {
        Window window;
        AutoLogoutListener listener(*cubit, &window.root, {});
        cubit->onResetTimer();
        // The tick at 5 s is left out, so no warning takes the focus before the click. The click
        // at 13 s then keeps the count running at 27 s, well past the first end at 15 s.
        tickAt(12000);
        clock->set(kStart.addSecs(13));
        QTest::mouseClick(window.field, Qt::LeftButton);
        tickAt(13000 + 14000);
        QCOMPARE(cubit->state().kind, Kind::running);
    }

    void whileHiddenThereIsNoWarningButTheSignOutComes()
    {
        Window window;
        int signOuts = 0;
        AutoLogoutListener listener(*cubit, &window.root,
            { .isAppVisible = [] { return false; }, .onFinished = [&] { ++signOuts; } });
        cubit->onResetTimer();
        tickAt(5000);
        QCOMPARE(cubit->state().kind, Kind::warning);
        QVERIFY(!GlobalBanner::isShowingOverlayWithKey());
        // With no banner shown, the focus stays in the field although the cubit is in its warning
        // state.
        QCOMPARE(QApplication::focusWidget(), window.field);
        tickAt(15000);
        QCOMPARE(signOuts, 1);
    }

    // The end signs out once; the count stays stopped, so nothing left of
    // it reaches the next user, and the next sign-in starts afresh.
    void theEndSignsOutOnceAndStopsTheCount()
    {
        Window window;
        int signOuts = 0;
        AutoLogoutListener listener(*cubit, &window.root, { .onFinished = [&] { ++signOuts; } });
        cubit->onResetTimer();
        tickAt(15000);
        QCOMPARE(signOuts, 1);
        QVERIFY(!cubit->isTicking());
        signedIn = false;
        tickAt(16000);
        tickAt(40000);
        QCOMPARE(signOuts, 1);

        signedIn = true;
        clock->set(kStart.addSecs(100));
        // The stopped count starts again only through this call, now from 100 s: 114 s is still
        // too early and 115 s brings the second sign-out.
        cubit->onResetTimer();
        QCOMPARE(cubit->state().kind, Kind::running);
        tickAt(100000 + 14000);
        QCOMPARE(signOuts, 1);
        tickAt(100000 + 15000);
        QCOMPARE(signOuts, 2);
    }

private:
    // A shown window with one field that holds the focus, so tests can see the focus leave and
    // return. The field is a child of root and is deleted with it.
    struct Window {
        QWidget root;
        QLineEdit *field = new QLineEdit(&root);
        Window()
        {
            auto *layout = new QVBoxLayout(&root);
            layout->addWidget(field);
            root.resize(600, 400);
            root.show();
            QVERIFY(QTest::qWaitForWindowExposed(&root));
            // QApplication::focusWidget() reports a widget of the active window, so the activation
            // comes before setFocus.
            QApplication::setActiveWindow(&root);
            field->setFocus();
            GlobalBanner::init(&root);
        }
    };

    // The clock is set first because tick works from the current time. Seconds may be skipped,
    // which is how tests imitate late ticks.
    void tickAt(qint64 msecs)
    {
        clock->set(kStart.addMSecs(msecs));
        cubit->tick();
    }

    std::unique_ptr<ScopedFixedClock> clock;
    std::unique_ptr<AutoLogoutCubit> cubit;
    bool signedIn = true;
    // In seconds, while tickAt takes milliseconds.
    qint64 duration = 15;
    QList<Kind> kinds;
};

ZADU_TEST(TestAutoLogout)
#include "test_auto_logout.moc"
