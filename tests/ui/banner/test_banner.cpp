// The global banner: one at a time, replaced at once without its onDismiss,
// shown for its kind's time (or the override) plus 300 ms, dismissed by its
// close button or the end of its countdown, placed at the window's bottom.
// The countdown reads the application clock, so the tests set the clock and
// tick instead of waiting.

#include "../dialogs/dialog_driver.h"
#include "fixed_clock.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/widgets/copy_buttons.h"
#include "ui/widgets/kit_icon_button.h"
#include "ui/widgets/widget_lookup.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>

using BannerShow = std::function<void()>;
// QFETCH reads a column back through QVariant, so the function type has to be a known metatype
// before it can be a column of test data. The macro has to stand outside any namespace, which is
// why the alias above is global too.
Q_DECLARE_METATYPE(BannerShow)

namespace {
// Every moment in these tests is an offset from this one. It is given in UTC, so the machine's
// time zone has no part in the arithmetic.
const QDateTime t0 = QDateTime(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC);
} // namespace

// Each test, and each row of a test with data, runs between its own init() and cleanup(), so it
// starts with a new window, the clock back at t0 and no banner. GlobalBanner is reached through
// static calls and holds its current banner between them, so a banner left behind by one test
// would be seen by the next.
class TestBanner : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The tests look up the close button by its English name, "Close", so the language has to be
    // set before the first banner is built. The localization instance is shared, hence the
    // counterpart in cleanupTestCase().
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void init()
    {
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // application clock then owns the object and the test only moves its time forward through
        // m_clock.
        auto clock = std::make_unique<FixedClock>(t0);
        m_clock = clock.get();
        Clock::setInstance(std::move(clock));
        m_window = std::make_unique<QWidget>();
        m_window->resize(800, 600);
        m_window->show();
        // A child widget counts as visible only inside a shown window, so the isVisible() checks
        // in the tests depend on the window being up before the banner is given it.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        GlobalBanner::init(m_window.get());
    }
    void cleanup()
    {
        // Taken down in the reverse order of init(): the banner first, then the window it sits on,
        // then the clock it reads. Some tests have already reset the window themselves, so
        // clearing must also work with no window left.
        GlobalBanner::clearBanner();
        m_window.reset();
        Clock::setInstance(nullptr);
    }

    // This function runs before init() has made the window for the row, so the rows carry
    // functions that show a banner and not banners. The lambdas copy the text because they are
    // called after this function has returned.
    void shownForItsTimePlusTheLine_data()
    {
        QTest::addColumn<BannerShow>("show");
        QTest::addColumn<int>("shownMs");
        QTest::addColumn<BannerType>("type");
        const QString text = QStringLiteral("Message");
        QTest::newRow("success 3 s") << BannerShow([=] { GlobalBanner::showSuccessBanner(text); })
                                     << 3300 << BannerType::success;
        QTest::newRow("error 10 s") << BannerShow([=] { GlobalBanner::showErrorBanner(text); })
                                    << 10300 << BannerType::error;
        QTest::newRow("warning 10 s") << BannerShow([=] { GlobalBanner::showWarningBanner(text); })
                                      << 10300 << BannerType::warning;
        QTest::newRow("info 5 s") << BannerShow([=] { GlobalBanner::showInfoBanner(text); }) << 5300
                                  << BannerType::info;
        // A duration given by the caller replaces the kind's own, and the 300 ms still come on
        // top: 1 s gives 1300 ms here, and 20 s gives 20300 ms in the row below.
        QTest::newRow("info for 1 s") << BannerShow([=] { GlobalBanner::showInfoBanner(text, 1); })
                                      << 1300 << BannerType::info;
        QTest::newRow("warning for 20 s") << BannerShow([=] {
            GlobalBanner::showWarningBanner(text, { .overrideDuration = 20 });
        }) << 20300 << BannerType::warning;
    }
    // Follows one banner from full to gone by setting the clock and ticking by hand. For the 3 s
    // row the moments are 0, 1650, 3299 and 3300 ms: the banner is still current one millisecond
    // before its end and gone exactly at it.
    void shownForItsTimePlusTheLine()
    {
        QFETCH(BannerShow, show);
        QFETCH(int, shownMs);
        QFETCH(BannerType, type);
        show();
        QPointer<GlobalBannerWidget> banner = GlobalBanner::current();
        QVERIFY(banner);
        QCOMPARE(banner->type(), type);
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->remaining(), 1.0);

        // The shownMs values in the table are all even, so the integer division is exact and the
        // remaining share is 0.5 with nothing rounded away.
        m_clock->set(t0.addMSecs(shownMs / 2));
        banner->tick();
        QCOMPARE(banner->remaining(), 0.5);
        m_clock->set(t0.addMSecs(shownMs - 1));
        banner->tick();
        QCOMPARE(GlobalBanner::current(), banner.data());
        m_clock->set(t0.addMSecs(shownMs));
        banner->tick();
        QVERIFY(!GlobalBanner::current());
        QVERIFY(!banner->isVisible());
    }

    // The warning is replaced after 2 s, well inside its 10.3 s, and the clock is then moved past
    // the end of both banners. Only the replaced one is ticked, so the new one has to be current
    // still.
    void aNewBannerReplacesTheCurrentOneAtOnce()
    {
        int dismissed = 0;
        GlobalBanner::showWarningBanner(
            QStringLiteral("Signing out soon"), { .onDismiss = [&dismissed] { ++dismissed; } });
        // Held by QPointer because the replaced widget may be deleted at any point from here on.
        // The pointer then reads null, and the checks below accept either a deleted or a hidden
        // widget.
        QPointer<GlobalBannerWidget> warning = GlobalBanner::current();
        m_clock->set(t0.addSecs(2));
        GlobalBanner::showSuccessBanner(QStringLiteral("Saved"));
        QPointer<GlobalBannerWidget> success = GlobalBanner::current();
        QVERIFY(success != warning);
        QVERIFY(!warning || !warning->isVisible());
        // Counts the widgets in the window and not what current() says, so a replaced banner that
        // stayed on screen beside the new one would be caught.
        const auto banners = m_window->findChildren<GlobalBannerWidget *>();
        QCOMPARE(
            std::count_if(banners.begin(), banners.end(), [](auto *b) { return b->isVisible(); }),
            1);

        // The replaced banner's time runs out without it: no onDismiss.
        m_clock->set(t0.addSecs(20));
        // If the old widget still exists, this is the tick that would end its countdown and call
        // onDismiss, had the replacement left it running.
        if (warning)
            warning->tick();
        // A deferred deletion is not carried out by ordinary event processing at this level, so it
        // is flushed by name. After that the replaced widget has to be really deleted, not just
        // hidden.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!warning);
        QCOMPARE(dismissed, 0);
        QCOMPARE(GlobalBanner::current(), success.data());
    }

    // The error banner starts at 0 and the success banner at 2000 ms, so the latter ends at 2000 +
    // 3300 = 5300 ms. Counting from the error's start would end it at 3300, and keeping the
    // error's length would hold it past 5300; the two ticks at 5299 and 5300 rule out both.
    void theSuccessBannerCountsFromItsOwnStart()
    {
        GlobalBanner::showErrorBanner(QStringLiteral("Failed"));
        m_clock->set(t0.addSecs(2));
        GlobalBanner::showSuccessBanner(QStringLiteral("Saved"));
        GlobalBannerWidget *success = GlobalBanner::current();
        m_clock->set(t0.addMSecs(2000 + 3299));
        success->tick();
        QCOMPARE(GlobalBanner::current(), success);
        m_clock->set(t0.addMSecs(2000 + 3300));
        success->tick();
        QVERIFY(!GlobalBanner::current());
    }

    void dismissalRunsOnDismissOnce_data()
    {
        QTest::addColumn<bool>("byCloseButton");
        QTest::newRow("close button") << true;
        QTest::newRow("end of the countdown") << false;
    }
    // Both ways out have to end in the same state: no current banner and one call of onDismiss.
    // The tick and the dismiss() that follow reach a banner already dismissed and must not raise
    // the count to 2.
    void dismissalRunsOnDismissOnce()
    {
        QFETCH(bool, byCloseButton);
        int dismissed = 0;
        GlobalBanner::showWarningBanner(QStringLiteral("Signing out soon"),
            { .onDismiss = [&dismissed] { ++dismissed; }, .overrideDuration = 10 });
        GlobalBannerWidget *banner = GlobalBanner::current();
        if (byCloseButton) {
            auto *close = findByAccessibleName<KitIconButton>(banner, "Close");
            QVERIFY(close);
            QTest::mouseClick(close, Qt::LeftButton);
        } else {
            // The override of 10 s plus the 300 ms, so this tick falls exactly on the end of the
            // countdown.
            m_clock->set(t0.addMSecs(10300));
            banner->tick();
        }
        QVERIFY(!GlobalBanner::current());
        QCOMPARE(dismissed, 1);
        banner->tick();
        banner->dismiss();
        QCOMPARE(dismissed, 1);
    }

    // Clearing takes the banner away on the program's behalf, not the user's, so the callback
    // stays uncalled, as it does on replacement.
    void clearBannerSkipsOnDismiss()
    {
        int dismissed = 0;
        GlobalBanner::showWarningBanner(
            QStringLiteral("Signing out soon"), { .onDismiss = [&dismissed] { ++dismissed; } });
        GlobalBanner::clearBanner();
        QVERIFY(!GlobalBanner::current());
        QCOMPARE(dismissed, 0);
    }

    // The query takes no argument: it answers for autoLogoutWarningKey alone. It has to turn false
    // when a banner without a key replaces the warning, stay false for a warning with another key,
    // and turn false again when the keyed one is cleared.
    void autoLogoutWarningKey()
    {
        GlobalBanner::showWarningBanner(QStringLiteral("Signing out soon"),
            { .key = QString::fromLatin1(GlobalBanner::autoLogoutWarningKey) });
        QVERIFY(GlobalBanner::isShowingOverlayWithKey());
        GlobalBanner::showErrorBanner(QStringLiteral("Failed"));
        QVERIFY(!GlobalBanner::isShowingOverlayWithKey());

        GlobalBanner::showWarningBanner(
            QStringLiteral("Other warning"), { .key = QStringLiteral("somethingElse") });
        QVERIFY(!GlobalBanner::isShowingOverlayWithKey());

        GlobalBanner::showWarningBanner(QStringLiteral("Signing out soon"),
            { .key = QString::fromLatin1(GlobalBanner::autoLogoutWarningKey) });
        GlobalBanner::clearBanner();
        QVERIFY(!GlobalBanner::isShowingOverlayWithKey());
    }

    void copyKeepsTheBanner_data()
    {
        QTest::addColumn<BannerType>("type");
        QTest::newRow("error") << BannerType::error;
        QTest::newRow("warning") << BannerType::warning;
    }
    // Copying is a click inside the card, so it could be mistaken for a dismissal. The same widget
    // must still be current and visible afterwards, with the exact message on the clipboard.
    void copyKeepsTheBanner()
    {
        QFETCH(BannerType, type);
        const QString text = QStringLiteral("Card terminal offline (code 0x3F)");
        if (type == BannerType::error)
            GlobalBanner::showErrorBanner(text);
        else
            GlobalBanner::showWarningBanner(text);
        GlobalBannerWidget *banner = GlobalBanner::current();
        auto *copy = banner->findChild<GlobalAnimatedCopyIconButton *>();
        QVERIFY(copy);
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QCOMPARE(GlobalBanner::current(), banner);
        QVERIFY(banner->isVisible());
    }

    // The copy button is looked up by its type among the banner's children, so it must not exist
    // at all for these two kinds; a hidden one would fail the test.
    void onlyErrorsAndWarningsCanBeCopied()
    {
        GlobalBanner::showSuccessBanner(QStringLiteral("Saved"));
        QVERIFY(!GlobalBanner::current()->findChild<GlobalAnimatedCopyIconButton *>());
        GlobalBanner::showInfoBanner(QStringLiteral("Note"));
        QVERIFY(!GlobalBanner::current()->findChild<GlobalAnimatedCopyIconButton *>());
    }

    // Messages can hold text from elsewhere, such as a product name, so markup in them has to
    // appear as typed. The label's format is checked directly, and the accessible name has to
    // carry the same unaltered characters.
    void messageIsPlainSelectableText()
    {
        GlobalBanner::showErrorBanner(QStringLiteral("<b>Name</b> is required"));
        auto *label = GlobalBanner::current()->findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(
            GlobalBanner::current()->accessibleName(), QStringLiteral("<b>Name</b> is required"));
    }

    // The left edge is at (800 - 340) / 2 = 230, then at 330 once the window is 1000 wide.
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, hence
    // the + 1 before it is compared with the 12 px margin.
    void sitsAtTheBottomCentreAndFollowsTheWindow()
    {
        GlobalBanner::showInfoBanner(QStringLiteral("Synchronised"));
        GlobalBannerWidget *banner = GlobalBanner::current();
        QCOMPARE(banner->parentWidget(), m_window.get());
        QCOMPARE(banner->width(), 340);
        QCOMPARE(banner->x(), (800 - 340) / 2);
        QCOMPARE(banner->geometry().bottom() + 1, m_window->height() - 12);
        // No event loop turn comes between the resize and the checks, so the banner has to move
        // while the window's resize event is being handled.
        m_window->resize(1000, 700);
        QCOMPARE(banner->geometry().bottom() + 1, 700 - 12);
        QCOMPARE(banner->x(), (1000 - 340) / 2);
    }

    // A refusal shown while a dialog was open went under the dialog, whose
    // veil hides the window where no compositor runs: the banner sits on the
    // dialog, and stays for its time over the window when the dialog closes.
    void aBannerShowsOverTheOpenDialogAndStaysWhenItCloses()
    {
        // The dialog is started, not waited for, so the test can go on while it is open;
        // answer->done tells later that it has finished.
        auto answer = dialogs::start(GlobalConfirmDialog::open(m_window.get(),
            GlobalConfirmDialogType::confirm, { .title = QStringLiteral("Report") }));
        QDialog *dialog = dialogs::shownDialog<QDialog>();
        QVERIFY(dialog);
        GlobalBanner::showErrorBanner(QStringLiteral("You do not have access"));
        QPointer<GlobalBannerWidget> banner = GlobalBanner::current();
        QVERIFY(banner);
        QCOMPARE(banner->window(), static_cast<QWidget *>(dialog));
        QVERIFY(banner->isVisible());
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        // The QPointer shows that this is the same widget moved to the window, not a new one: had
        // it been destroyed with the dialog, the pointer would be null here. Waiting does not use
        // up its time, as the clock stands still.
        QVERIFY(banner);
        QCOMPARE(banner->window(), m_window.get());
        QVERIFY(banner->isVisible());
        QCOMPARE(GlobalBanner::current(), banner.data());
        QCOMPARE(banner->geometry().bottom() + 1, m_window->height() - 12);
    }

    // A sign-out or a stop clears the banner and, in the same turn, closes
    // or destroys the dialogs under it (here a question asked over a
    // dialog): the cleared banner neither shows again over what is left nor
    // is set on a window being destroyed.
    void aClearedBannerStaysGoneWhenItsDialogsGo_data()
    {
        QTest::addColumn<bool>("destroyTheWindow");
        QTest::newRow("the dialogs close") << false;
        QTest::newRow("the window is destroyed with the dialogs open") << true;
    }
    // The banner sits on the inner dialog when it is cleared. The dialogs then go either one by
    // one, the inner first, or all at once with the window that is their ancestor.
    void aClearedBannerStaysGoneWhenItsDialogsGo()
    {
        QFETCH(bool, destroyTheWindow);
        auto outer = dialogs::start(GlobalConfirmDialog::open(
            m_window.get(), GlobalConfirmDialogType::confirm, { .title = QStringLiteral("Sale") }));
        QPointer<QDialog> first = dialogs::shownDialog<QDialog>();
        QVERIFY(first);
        auto inner = dialogs::start(GlobalConfirmDialog::open(
            first, GlobalConfirmDialogType::confirm, { .title = QStringLiteral("Leave") }));
        QPointer<QDialog> second;
        // The first dialog is still the active modal widget until the second has opened, so the
        // wait has to ask for a different one and not just for any.
        QTRY_VERIFY((second = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            && second != first);
        GlobalBanner::showErrorBanner(QStringLiteral("No contact"));
        QPointer<GlobalBannerWidget> banner = GlobalBanner::current();
        QVERIFY(banner);
        QCOMPARE(banner->window(), static_cast<QWidget *>(second.data()));
        GlobalBanner::clearBanner();
        if (destroyTheWindow) {
            // Destroying the window takes its dialogs along, and with them the cleared banner, all
            // inside this call. Nothing is waited for, so both pointers have to be null straight
            // away.
            m_window.reset();
            QVERIFY(!first);
            QVERIFY(!banner);
        } else {
            second->reject();
            first->reject();
            // Checked before the event loop turns, when the cleared widget may still exist: it
            // must not have come back on the outer dialog or the window. Its deletion is waited
            // for only after that.
            QVERIFY(!banner || !banner->isVisible());
            QTRY_VERIFY(inner->done && outer->done);
            QTRY_VERIFY(!banner);
        }
        QVERIFY(!GlobalBanner::current());
    }

    void theBannerDoesNotTakeTheFocus()
    {
        // A label takes no focus by default, so the policy is set to make it a stand-alone focus
        // target with no key handling of its own.
        auto *field = new QLabel(m_window.get());
        field->setFocusPolicy(Qt::StrongFocus);
        field->show();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        field->setFocus();
        GlobalBanner::showErrorBanner(QStringLiteral("Failed"));
        QCOMPARE(QApplication::focusWidget(), field);
        // Showing the banner must leave the focus alone, and Tab must not lead into it either,
        // though its buttons are children of the same window.
        QTest::keyClick(field, Qt::Key_Tab);
        QVERIFY(!GlobalBanner::current()->isAncestorOf(QApplication::focusWidget()));
    }

    // Every row a paste left out, one line each: the card grew past the
    // window's top, its first lines out of sight. It shows the first lines
    // and the count of the rest, inside the window, and copies them all.
    void aMessageOfManyLinesStaysInsideTheWindow_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("windowHeight");
        QTest::newRow("31 lines, 960 high") << 31 << 960;
        QTest::newRow("31 lines, 720 high") << 31 << 720;
        QTest::newRow("500 lines, 960 high") << 500 << 960;
        QTest::newRow("31 lines, 200 high") << 31 << 200;
    }
    // The number of lines that fit depends on the font and the window's height, so the test does
    // not fix it. It takes the count from the label and checks that the last line accounts for the
    // rest.
    void aMessageOfManyLinesStaysInsideTheWindow()
    {
        QFETCH(int, lines);
        QFETCH(int, windowHeight);
        m_window->resize(1280, windowHeight);
        QStringList rows;
        for (int i = 1; i <= lines; ++i)
            rows << QStringLiteral("No product found with sku NOPE-%1 in row %1").arg(i);
        const QString message = rows.join(u'\n');
        GlobalBanner::showErrorBanner(message);
        GlobalBannerWidget *banner = GlobalBanner::current();
        QVERIFY(banner);
        QTRY_VERIFY(banner->isVisible());
        // bottom() is the last row the card covers, so it has to be strictly below the window's
        // height: 199 is the largest value allowed in a window 200 high.
        QVERIFY2(banner->geometry().top() >= 0 && banner->geometry().bottom() < windowHeight,
            qPrintable(QStringLiteral("%1 to %2 in a window %3 high")
                           .arg(banner->geometry().top())
                           .arg(banner->geometry().bottom())
                           .arg(windowHeight)));
        auto *label = banner->findChild<QLabel *>();
        QVERIFY(label);
        const QStringList shown = label->text().split(u'\n');
        // Even in the lowest window there is room for one row of the message and the line with the
        // count.
        QVERIFY(shown.size() >= 2);
        QCOMPARE(shown.constFirst(), rows.constFirst());
        // One of the shown lines is the count itself. If the label has 11 lines for 31 rows, 10
        // rows are shown and the count has to say 31 - 10 = 21.
        QCOMPARE(shown.constLast(), t().bannerMoreLines(lines - int(shown.size() - 1)));
        // Only the label is shortened. The banner keeps the full message, and the copy button
        // below takes its text from the whole and not from what is on screen.
        QCOMPARE(banner->message(), message);
        auto *copy = banner->findChild<GlobalAnimatedCopyIconButton *>();
        QVERIFY(copy);
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), message);
    }

    // The label must equal the message exactly, so no line with a count may be added when nothing
    // was left out.
    void aMessageOfAFewLinesIsShownWhole()
    {
        const QString message = QStringLiteral("First\nSecond\nThird");
        GlobalBanner::showErrorBanner(message);
        QCOMPARE(GlobalBanner::current()->findChild<QLabel *>()->text(), message);
    }

    void withoutAWindowNothingIsShown()
    {
        // With the window gone there is nowhere to put a banner. Showing one must then do nothing,
        // and both queries must still answer.
        m_window.reset();
        GlobalBanner::showErrorBanner(QStringLiteral("Failed"));
        QVERIFY(!GlobalBanner::current());
        QVERIFY(!GlobalBanner::isShowingOverlayWithKey());
    }

private:
    // Borrowed: the application clock owns the object, and the pointer is good only from init() to
    // cleanup().
    FixedClock *m_clock = nullptr;
    std::unique_ptr<QWidget> m_window;
};

ZADU_TEST(TestBanner)
#include "test_banner.moc"
