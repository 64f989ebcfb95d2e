/*
 * Drives the widgets and helpers for linking a device, signing in and confirming a PIN with
 * synthetic keys and a clock that the tests move by hand. A slot ending in _data lays out rows,
 * and the slot of the same name runs once for each of them. Some dialogs are awaited in small
 * coroutines that write the answer into a fixture member, while the test presses keys and polls
 * that member. Language, device manager and user manager are shared by the whole process, so
 * initTestCase() sets the language, cleanup() resets both managers after each run, and
 * signedInWith() has to fill them before a PIN confirmation is asked for.
 */
#include "api/http/http_client_with_middleware.h"
#include "await_task.h"
#include "data/support/session/password_window.h"
#include "data/support/session/user_manager.h"
#include "device_test_support.h"
#include "features/shared/pin_confirmation/confirm_password_dialog.h"
#include "features/shared/pin_confirmation/pincode_form_field_widget.h"
#include "fixed_clock.h"
#include "l10n/localizations.h"
#include "picture_difference.h"
#include "raw_answer_server.h"
#include "shell/login/login_cubit.h"
#include "shell/login/login_page.h"
#include "shell/login/startup_status_widgets.h"
#include "shell/login/vexarex_mascot.h"
#include "shell/onboarding/connect_to_other_server_dialog.h"
#include "shell/onboarding/environment_addresses.h"
#include "shell/onboarding/environment_display_widget.h"
#include "shell/onboarding/select_onboarding_dialog.h"
#include "test_registry.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/kit_icon_button.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>

// Lets the pose travel through QVariant as a column of test data. The macro specialises a Qt
// template, so it has to stand at global scope, above the anonymous namespace.
Q_DECLARE_METATYPE(VexarexPose)

using namespace testing;

namespace {

// All five arguments are C strings, so two swapped ones still compile: the order is uid, tenant,
// store, till name, till number. The names are read as UTF-8 and may hold any letter; uid and
// number are read as Latin-1.
DeviceOnboardingData link(
    const char *uid, const char *tenant, const char *store, const char *till, const char *number)
{
    auto made = DeviceOnboardingData::create(QString::fromLatin1(uid));
    made.tenantName = QString::fromUtf8(tenant);
    made.storeName = QString::fromUtf8(store);
    made.tillName = QString::fromUtf8(till);
    made.tillNumber = QString::fromLatin1(number);
    return made;
}

// Reduces links to their uids, in order, so that an expected sequence can be written as a plain
// string list and a mismatch is printed readably.
QStringList uids(const QList<DeviceOnboardingData> &links)
{
    QStringList out;
    for (const auto &entry : links)
        out << entry.onboardingUid;
    return out;
}

// Coroutines of their own, so that what they write lives in the test's
// frame and not in a lambda that ends with the statement that started it.
QCoro::Task<> resultOf(GlobalDialog *dialog, std::optional<std::optional<QString>> *into)
{
    *into = co_await GlobalDialog::awaitResult<QString>(dialog);
}

// The optional stays empty until the confirmation is answered, which lets a test tell "not
// answered yet" from an answer of no. The pointer must stay valid until then, since the write
// comes after the caller has gone on.
QCoro::Task<> confirmation(QWidget *context, bool returnMode, std::optional<bool> *into)
{
    *into = co_await onConfirmPassword(context, returnMode);
}

// Keeps the region of every paint event its widget receives.
class PaintRegionSpy final : public QObject {
public:
    // Neither pointer is owned. The region must outlive the spy, and Qt drops the event filter by
    // itself when the spy is destroyed.
    PaintRegionSpy(QWidget *watched, QRegion *into)
        : m_into(into)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The event type is checked first because the cast is unchecked: only a Paint event is a
        // QPaintEvent. Regions are united, so several paints add up to everything painted since
        // the spy was installed.
        if (event->type() == QEvent::Paint)
            *m_into += static_cast<QPaintEvent *>(event)->region();
        // False passes the event on, so the watched widget still paints itself.
        return false;
    }

private:
    QRegion *m_into;
};

} // namespace

// The pieces of linking and signing in, each against its rule: the address
// check and shortcut words, the link order and search, the user list's
// columns, the mascot's timeline, the touch PIN dialog's keys and the PIN
// confirmation's settings.
class TestSignInWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Some expectations are English literals, such as "Invalid web address.", so the language must
    // be fixed. Qt Test runs this before the _data slots, whose rows also call t().
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    // Runs after every data row, not just after every test function, so a user or tenant setting
    // from one row cannot decide the outcome of the next.
    void cleanup()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(widget))
                widget->close();
        }
        UserManager::reset();
        DeviceManager::reset();
    }

    void theAddressFieldExpandsShortcutsAndChecksTheAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("unencrypted");
        // The expected addresses come from the same function the shortcuts are defined in, so the
        // table need not repeat them. If a shortcut had no address, value() would throw here,
        // before any row runs.
        const QString local = environmentUrlForShortcut(QStringLiteral("local")).value();
        const QString stage = environmentUrlForShortcut(QStringLiteral("stage")).value();
        QTest::newRow("local") << "local" << local << QString() << true;
        QTest::newRow("LOCAL in capitals") << "LOCAL" << local << QString() << true;
        QTest::newRow("Stage") << "Stage" << stage << QString() << false;
        QTest::newRow("a bare host name")
            << "backend.example.com"
            << "backend.example.com" << QStringLiteral("Invalid web address.") << false;
        QTest::newRow("with a fragment")
            << "https://backend.example.com/#x"
            << "https://backend.example.com/#x" << t().invalidUrl() << false;
        QTest::newRow("https") << "https://backend.example.com"
                               << "https://backend.example.com" << QString() << false;
        // The unencrypted note goes with plain http that is accepted, as for this machine below.
        // Plain http to another machine is refused with an error instead, so the note stays
        // hidden.
        QTest::newRow("plain http to another machine")
            << "http://backend.example.com"
            << "http://backend.example.com" << t().environmentUrlMustBeEncrypted() << false;
        QTest::newRow("plain http to this machine") << "http://127.0.0.1:8080"
                                                    << "http://127.0.0.1:8080" << QString() << true;
    }
    void theAddressFieldExpandsShortcutsAndChecksTheAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, error);
        QFETCH(bool, unencrypted);
        QWidget window;
        window.show();
        auto *dialog = new ConnectToOtherServerDialog(std::nullopt, &window);
        auto &result = m_result;
        // All rows run on the same fixture object. Without the reset, the previous row's answer
        // would satisfy the waits below at once.
        result.reset();
        auto opened = resultOf(dialog, &result);
        // Focus in the editor shows that the dialog has really opened. Keys sent earlier could
        // meet a dialog that is not ready for them.
        QTRY_VERIFY(dialog->urlField()->editor()->hasFocus());
        // Keys arrive one at a time and the text is read before Return, so a shortcut must expand
        // while typing: "loca" is still left alone, and the last "l" turns the field into the
        // whole address.
        QTest::keyClicks(dialog->urlField()->editor(), typed);
        QCOMPARE(dialog->urlField()->text(), shown);
        QCOMPARE(dialog->unencryptedNote()->isVisible(), unencrypted);
        QTest::keyClick(dialog->urlField()->editor(), Qt::Key_Return);
        if (error.isEmpty()) {
            QTRY_VERIFY(result.has_value());
            // The dialog hands back the expanded address, not the word typed: "LOCAL" gives the
            // same address as "local".
            QCOMPARE(*result, std::optional<QString>(shown));
        } else {
            // An absent error is compared as "(none)", so a missing message fails with a readable
            // text instead of reading an empty optional.
            QCOMPARE(dialog->urlField()->shownError().value_or(QStringLiteral("(none)")), error);
            QVERIFY(!result.has_value());
            QTest::keyClick(dialog->urlField()->editor(), Qt::Key_Escape);
            QTRY_VERIFY(result.has_value());
            // The outer optional now holds a value, the inner one is empty: the dialog was
            // answered, but without an address.
            QCOMPARE(*result, std::nullopt);
        }
    }

    void onlyTheWholeWordIsAShortcut()
    {
        QVERIFY(environmentUrlForShortcut(QStringLiteral("local")).has_value());
        // Nothing is trimmed, so a trailing space already makes it another word. A prefix must not
        // match either, or the field would expand before the word is finished.
        QCOMPARE(environmentUrlForShortcut(QStringLiteral("local ")), std::nullopt);
        QCOMPARE(environmentUrlForShortcut(QStringLiteral("loca")), std::nullopt);
    }

    void theCurrentLinkComesFirstAndTheOthersKeepTheirOrder()
    {
        const QList<DeviceOnboardingData> stored { link("1", "A", "a", "Kasse", "1"),
            link("2", "B", "b", "Kasse", "2"), link("3", "C", "c", "Kasse", "3") };
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE(uids(sortByCurrentOnboarding(stored, QStringLiteral("3"))),
            (QStringList { "3", "1", "2" }));
        // A uid that matches no link moves nothing.
        QCOMPARE(uids(sortByCurrentOnboarding(stored, QStringLiteral("none"))),
            (QStringList { "1", "2", "3" }));
        // The sort works on a copy; the stored list must keep its order.
        QCOMPARE(uids(stored), (QStringList { "1", "2", "3" }));
    }

    // Names match on any part and not just their start: "SPORT" is found in "Sportshuset" and
    // "lagunen" in the second word of "Bergen Lagunen". All rows search the same link.
    void aLinkMatchesItsNamesInAnyCaseAndItsTillNumberAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        QTest::newRow("till name in lower case") << "hovedkasse" << true;
        QTest::newRow("tenant name") << "SPORT" << true;
        QTest::newRow("store name") << "lagunen" << true;
        QTest::newRow("till number as typed") << "12" << true;
        QTest::newRow("no match") << "xyz" << false;
    }
    void aLinkMatchesItsNamesInAnyCaseAndItsTillNumberAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(bool, matches);
        QCOMPARE(
            onboardingMatches(link("1", "Sportshuset", "Bergen Lagunen", "HovedKasse", "12"), text),
            matches);
    }

    void anEnvironmentOutsideTheListTakesNoRoom()
    {
        EnvironmentDisplayWidget hidden(
            EnvironmentENUM::unknown, { EnvironmentENUM::production, EnvironmentENUM::stage });
        QVERIFY(!hidden.isShown());
        // Being hidden is not enough for taking no room: the size hint must be empty too, since
        // layouts go by it.
        QCOMPARE(hidden.sizeHint(), QSize(0, 0));
        EnvironmentDisplayWidget shown(EnvironmentENUM::stage, { EnvironmentENUM::stage });
        QVERIFY(shown.isShown());
        QCOMPARE(shown.sizeHint().height(), 24);
        QCOMPARE(EnvironmentDisplayWidget::color(EnvironmentENUM::stage), QColor(0xF7, 0x87, 0x07));
    }

    // The widths follow from 304 for the first column and 314 for each further one: two need 304 +
    // 314 = 618 and three need 618 + 314 = 932, so 931 has room for just two. A single user gets
    // two columns even at 1000, a width below one column falls back to three, and an empty list
    // gives one.
    void theUserListTakesAsManyColumnsAsFit_data()
    {
        QTest::addColumn<int>("users");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("one user, room for two") << 1 << 618 << 2;
        QTest::newRow("one user, room for three") << 1 << 1000 << 2;
        QTest::newRow("five users, room for three") << 5 << 932 << 3;
        QTest::newRow("five users, one short of three") << 5 << 931 << 2;
        QTest::newRow("five users, room for one") << 5 << 304 << 1;
        QTest::newRow("not even one fits") << 5 << 200 << 3;
        QTest::newRow("no users") << 0 << 1000 << 1;
    }
    void theUserListTakesAsManyColumnsAsFit()
    {
        QFETCH(int, users);
        QFETCH(int, width);
        QFETCH(int, columns);
        QCOMPARE(LoginDeviceUsersWidget::columnCount(users, width), columns);
    }

    void aUserWithoutNamesShowsASpace()
    {
        DeviceUser nameless;
        // A user without names gives a single space rather than an empty string, and the dialog's
        // title then ends in that one space instead of two.
        QCOMPARE(DeviceUserButtonWidget::nameOf(nameless), QStringLiteral(" "));
        QCOMPARE(LoginDeviceUserDialog::titleFor(nameless), t().login() + u' ');
        DeviceUser named;
        named.firstname = QStringLiteral("Ola");
        named.lastname = QStringLiteral("Hansen");
        QCOMPARE(
            LoginDeviceUserDialog::titleFor(named), t().login() + QStringLiteral(" Ola Hansen"));
    }

    void theTouchPinDialogTakesDigitsOnly()
    {
        QWidget window;
        window.show();
        DeviceUser user;
        user.displayName = QStringLiteral("Kari");
        auto *dialog = new LoginDeviceUserDialog(nullptr, user, &window);
        auto opened = GlobalDialog::showAndWait(dialog);
        QTRY_VERIFY(dialog->signInButton()->hasFocus());
        // The keys go to the button, which holds the focus, and the dialog itself collects the
        // digits. The "a" is dropped, so "12a3" leaves "123", and the field must not take the
        // focus along the way.
        QTest::keyClicks(dialog->signInButton(), QStringLiteral("12a3"));
        QCOMPARE(dialog->pin(), QStringLiteral("123"));
        QVERIFY(!dialog->pinField()->editor()->hasFocus());
        // Three digits are too few: nothing happens and they stay.
        QTest::keyClick(dialog->signInButton(), Qt::Key_Return);
        QCOMPARE(dialog->pin(), QStringLiteral("123"));
        QTest::keyClick(dialog->signInButton(), Qt::Key_Backspace);
        QCOMPARE(dialog->pin(), QStringLiteral("12"));
        // The "12" left by Backspace grows to "1234". Four digits are enough for Enter to send the
        // PIN, where three did nothing.
        QTest::keyClicks(dialog->signInButton(), QStringLiteral("34"));
        QTest::keyClick(dialog->signInButton(), Qt::Key_Enter);
        // Emptied at once, before any answer.
        QCOMPARE(dialog->pin(), QString());
        dialog->close();
    }

    void thePinFieldHidesItsTextUntilTheEyeIsPressed()
    {
        PincodeFormFieldWidget field({});
        QVERIFY(field.isObscured());
        QCOMPARE(field.field()->lineEdit()->echoMode(), QLineEdit::Password);
        // A button that takes no focus leaves the cursor in the PIN field when the eye is pressed,
        // so typing can go on.
        QCOMPARE(field.eyeButton()->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(field.eyeButton(), Qt::LeftButton);
        QVERIFY(!field.isObscured());
        QCOMPARE(field.field()->lineEdit()->echoMode(), QLineEdit::Normal);
    }

    void theSignInStateDropsErrorTokenAndUserUnlessNamed()
    {
        LoginState failed;
        failed.status = LoginStatus::error;
        failed.error = QStringLiteral("Wrong user code or password");
        failed.otherUserFromTouchmode = true;
        // Only the status is named. The error is therefore dropped, so an old message does not
        // stand beside a new attempt, while otherUserFromTouchmode is carried over.
        const auto next = failed.copyWith({ .status = LoginStatus::inProgress });
        QCOMPARE(next.error, std::nullopt);
        QCOMPARE(next.otherUserFromTouchmode, true);
        QCOMPARE(
            loginStatusText(LoginStatus::inProgress), QStringLiteral("LoginStatus.inProgress"));
        // Without the flag the list is exactly these two, in this order; with it, support accounts
        // are let in as well.
        QCOMPARE(LoginCubit::deviceUserAccountTypes(false),
            (QList<TenantAccountTypeENUM> {
                TenantAccountTypeENUM::full, TenantAccountTypeENUM::regular }));
        QVERIFY(LoginCubit::deviceUserAccountTypes(true).contains(TenantAccountTypeENUM::support));
    }

    // The form's two help links read whole in every language: side by side
    // where both fit the form's width, one above the other where not
    // ("Unohditko käyttäjätunnuksesi?"), and inside the form either way.
    void theHelpLinksReadWholeInsideTheForm_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : { "nb", "nn", "sv", "da", "fi", "de", "en" })
            QTest::addRow("%s", language) << QString::fromLatin1(language);
    }
    void theHelpLinksReadWholeInsideTheForm()
    {
        QFETCH(QString, language);
        Localization::instance().setLanguageCode(language);
        // A failed check returns from the test at once, so the language is put back by a guard.
        // Otherwise the tests that follow would compare English literals with another language.
        const auto restore
            = qScopeGuard([] { Localization::instance().setLanguageCode(QStringLiteral("en")); });
        LoginFormUserWidget form(QString(), {});
        form.show();
        // Read after show(), when the form has its size and its layouts have placed the links.
        const QRect inside = form.rect();
        for (const QString &name :
            { t().loginForgotUsernameText(), t().loginForgotPincodeText() }) {
            GlobalButtonText *link = nullptr;
            for (auto *button : form.findChildren<GlobalButtonText *>()) {
                // The link is found by its accessible name, because the caption it draws may be
                // shortened. Comparing the two below is what shows that the text is drawn whole.
                if (button->accessibleName() == name)
                    link = button;
            }
            QVERIFY2(link, qPrintable(name));
            QCOMPARE(link->contentGeometry().shownCaption, name);
            // A link's own position is relative to its parent, which need not be the form, so its
            // corner is mapped into the form's coordinates before the two rectangles are compared.
            const QRect placed(link->mapTo(&form, QPoint()), link->size());
            QVERIFY2(inside.contains(placed), qPrintable(name));
        }
    }

    // The start-up's failure message, however many lines it breaks onto at
    // its panel's width, is given the height they take.
    void theStartUpFailureShowsItsWholeMessage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : { "nb", "fi", "de" })
            QTest::addRow("%s", language) << QString::fromLatin1(language);
    }
    void theStartUpFailureShowsItsWholeMessage()
    {
        QFETCH(QString, language);
        Localization::instance().setLanguageCode(language);
        const auto restore
            = qScopeGuard([] { Localization::instance().setLanguageCode(QStringLiteral("en")); });
        const QString message = t().authenticationInitializationError();
        AppInitErrorWidget failed(message, {});
        // The size is fixed before the widget is shown, so that the message breaks at the same
        // panel width on every run.
        failed.resize(1280, 720);
        failed.show();
        QLabel *shown = nullptr;
        for (auto *label : failed.findChildren<QLabel *>()) {
            if (label->text() == message)
                shown = label;
        }
        QVERIFY(shown);
        // Without word wrap the height for a width would not grow with the line breaks, and the
        // check below would prove nothing.
        QVERIFY(shown->wordWrap());
        // The label must be at least as high as its text needs at the width it was really given;
        // any less would cut off the last lines.
        QVERIFY2(shown->height() >= shown->heightForWidth(shown->width()),
            qPrintable(QStringLiteral("%1 px of %2 at %3")
                           .arg(shown->height())
                           .arg(shown->heightForWidth(shown->width()))
                           .arg(shown->width())));
    }

    void theMascotFollowsTheUserCodeAndCoversItsEyesForThePin()
    {
        // The clock stands still unless the test moves it, so seconds of animation are run through
        // without waiting for them.
        ScopedFixedClock clock(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
        QWidget window;
        auto *userCode = new QLineEdit(&window);
        auto *pin = new QLineEdit(&window);
        auto *mascot = new LoginVexarexFormUserWidget(userCode, pin, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A line edit receives the focus only in an active window, and the mascot follows the
        // focus of these two fields.
        QApplication::setActiveWindow(&window);
        userCode->setFocus();
        const QDateTime start = Clock::currentDateTime();
        // The time is counted from the start and is not a step: at(200) followed by at(800)
        // advances 600 ms. The clock is set before the tick, so that the tick sees the new time.
        const auto at = [&](qint64 ms) {
            clock.set(start.addMSecs(ms));
            mascot->timeline()->tick();
        };
        // Focus changes during the intro do not move it.
        pin->setFocus();
        at(100);
        QVERIFY(mascot->isIntroRunning());
        QCOMPARE(mascot->passwordController()->value(), 0.0);
        // The focus is back on the user code before the intro ends, so the mascot goes on from the
        // intro into the user code animation.
        userCode->setFocus();
        at(200);
        at(800);
        QVERIFY(!mascot->isIntroRunning());
        QVERIFY(mascot->showsUsernameAnimation());
        QCOMPARE(mascot->usernameController()->value(), 0.15);

        QTest::keyClicks(userCode, QStringLiteral("abcdefghi"));
        // No tick lies between typing and this check, so the pose must follow the text at once.
        // Nine characters give 0.3, and all 26 give 0.64.
        QCOMPARE(mascot->usernameController()->value(), 0.3);
        QTest::keyClicks(userCode, QStringLiteral("jklmnopqrstuvwxyz"));
        QCOMPARE(mascot->usernameController()->value(), 0.64);

        pin->setFocus();
        QVERIFY(!mascot->showsUsernameAnimation());
        // The PIN got the focus at 800 ms, so this is 400 ms into covering the eyes.
        at(1200);
        QCOMPARE(mascot->passwordController()->value(), 0.3);
        // No knock while the PIN has the focus.
        at(60000);
        QVERIFY(!mascot->idle()->isKnocking());
        // The idle timer is stopped, not merely unfinished: 58.8 s have passed since the last
        // tick, far more than the 10 s after which an idle mascot knocks.
        QVERIFY(!mascot->idle()->isIdleTimerRunning());
    }

    // Walks one whole idle round: the knock starts at 10000 ms, gives way to the watch at 32400,
    // the watch is over at 34800, and the next knock starts 10 s later at 44800. Each limit that
    // matters is also tried one millisecond early.
    void theIdleMascotKnocksThenLooksAtItsWatch()
    {
        ScopedFixedClock clock(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
        QWidget window;
        auto *userCode = new QLineEdit(&window);
        auto *pin = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        userCode->setFocus();
        auto *mascot = new LoginVexarexFormUserWidget(userCode, pin, &window);
        mascot->show();
        auto *idle = mascot->idle();
        const QDateTime start = Clock::currentDateTime();
        const auto at = [&](qint64 ms) {
            clock.set(start.addMSecs(ms));
            mascot->timeline()->tick();
        };
        at(9999);
        QVERIFY(!idle->isKnocking());
        at(10000);
        QVERIFY(idle->isKnocking());
        at(10000 + 1200);
        QVERIFY(idle->knockController()->value() > 0.0);
        at(10000 + 2400);
        // At 0.8 it falls back to 0.15 and on to its first frame in 0.45 s.
        QCOMPARE(idle->knockController()->value(), 0.15);
        at(10000 + 2400 + 450);
        // QCOMPARE allows doubles a relative rounding error, which is nothing at zero, so the
        // animation must land on exactly 0.0. The mascot still counts as knocking although the
        // movement has ended.
        QCOMPARE(idle->knockController()->value(), 0.0);
        QVERIFY(idle->isKnocking());
        at(10000 + 2400 + 20000 - 1);
        QVERIFY(!idle->isWatching());
        at(10000 + 2400 + 20000);
        QVERIFY(idle->isWatching());
        QVERIFY(!idle->isKnocking());
        at(10000 + 2400 + 20000 + 1200);
        QCOMPARE(idle->watchController()->value(), 1.0);
        at(10000 + 2400 + 20000 + 2400);
        QCOMPARE(idle->watchController()->value(), 0.0);
        // The idle timer starts afresh once the watch is put away; without that the mascot would
        // knock only once.
        QVERIFY(idle->isIdleTimerRunning());

        // Typing cancels a running knock at once and hides it.
        at(10000 + 2400 + 20000 + 2400 + 10000);
        QVERIFY(idle->isKnocking());
        QTest::keyClicks(userCode, QStringLiteral("a"));
        QVERIFY(!idle->isKnocking());
        // Hiding the knock is not enough: a controller left animating would go on asking for
        // repaints.
        QVERIFY(!idle->knockController()->isAnimating());
    }

    void aMascotFrameRepaintsOnlyWhatMoves_data()
    {
        QTest::addColumn<VexarexPose>("pose");
        QTest::newRow("following the user code") << VexarexPose::username;
        QTest::newRow("covering its eyes") << VexarexPose::password;
        QTest::newRow("knocking") << VexarexPose::knocking;
        QTest::newRow("looking at its watch") << VexarexPose::watch;
    }
    // A frame of the mascot's animation repaints its moving part alone: a
    // whole figure repainted at every frame dragged every layer beneath it
    // (the sky, the sign-in box) along, while a till stood idle.
    void aMascotFrameRepaintsOnlyWhatMoves()
    {
        QFETCH(VexarexPose, pose);
        QWidget window;
        auto *timeline = new MascotTimeline(&window);
        auto *controller = new MascotController(*timeline, 1000);
        auto *figure = new VexarexFigureWidget(pose, controller, 150, &window);
        window.resize(200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect moving = figure->movingRect();
        // If the moving part were the whole figure, every check below would hold without saying
        // anything.
        QVERIFY(moving.width() * moving.height() < figure->width() * figure->height());

        // Everything outside the moving part stands still at every value,
        // so the part repainted leaves no trace of a former frame. Each
        // frame, laid from the parts that never move and only the moving
        // part repainted over the former frame, is the figure drawn whole.
        const QImage first = figure->grab().toImage();
        // A grab lays the figure over the window's background.
        const QColor ground = first.pixelColor(0, 0);
        QImage former = first;
        for (int step = 1; step <= 40; ++step) {
            controller->setValue(step / 40.0);
            const QImage frame = figure->grab().toImage();
            QImage whole(frame.size(), QImage::Format_ARGB32_Premultiplied);
            // The size is in device pixels while the figure is painted in logical ones. Without
            // the ratio, a screen with a ratio of 2 would get the figure in just a quarter of the
            // picture.
            whole.setDevicePixelRatio(frame.devicePixelRatio());
            whole.fill(ground);
            {
                QPainter painter(&whole);
                VexarexFigureWidget::paintFigure(
                    painter, QRectF(figure->rect()), pose, step / 40.0);
            }
            QImage repainted = former.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            {
                // This painter must end before render() opens its own on the same image, because a
                // paint device takes one painter at a time. The inner block sees to that.
                QPainter clear(&repainted);
                clear.setCompositionMode(QPainter::CompositionMode_Source);
                clear.fillRect(moving, ground);
            }
            // render() puts the top left corner of the given region at the offset, so the region's
            // own corner is passed to land it where it belongs. A zero offset would shift the part
            // into the corner of the picture.
            figure->render(&repainted, moving.topLeft(), QRegion(moving));
            // The next step paints over the grabbed frame and not over the patched one, so small
            // rounding differences do not add up over the 40 steps.
            former = frame;
            // Both ways of drawing are held against the figure painted directly. A small
            // difference is allowed, since blending in several passes may round differently;
            // outside the moving part, below, no pixel may differ at all.
            QCOMPARE_LE(testing::largestDifference(frame, whole), testing::kRoundedApart);
            QCOMPARE_LE(testing::largestDifference(repainted, whole), testing::kRoundedApart);
            for (int y = 0; y < frame.height(); ++y) {
                for (int x = 0; x < frame.width(); ++x) {
                    if (!moving.contains(x, y) && frame.pixel(x, y) != first.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("at %1 the pixel (%2, %3) changed outside "
                                                        "the moving part")
                                             .arg(step / 40.0)
                                             .arg(x)
                                             .arg(y)));
                }
            }
        }

        // And a new value asks for that part only.
        QRegion painted;
        // Installed only now, so that the paint events caused by the grabs above are not counted.
        PaintRegionSpy spy(figure, &painted);
        controller->setValue(0.5);
        // Setting a value only schedules the repaint; the paint event comes through the event
        // loop. The value 0.5 differs from the 1.0 the loop ended on, so there is something new to
        // draw.
        QTRY_VERIFY(!painted.isEmpty());
        QVERIFY2(moving.contains(painted.boundingRect()),
            qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                           .arg(painted.boundingRect().x())
                           .arg(painted.boundingRect().y())
                           .arg(painted.boundingRect().width())
                           .arg(painted.boundingRect().height())));
    }

    // Each mode looks at its own setting alone: a sale asks if forSale is on, a credit if
    // forCredit is on. With only the sale setting on, a credit goes through without a question.
    void pinConfirmationFollowsTheTenantsSettings_data()
    {
        QTest::addColumn<bool>("forSale");
        QTest::addColumn<bool>("forCredit");
        QTest::addColumn<bool>("returnMode");
        QTest::addColumn<bool>("asks");
        QTest::newRow("both off, sale") << false << false << false << false;
        QTest::newRow("both off, credit") << false << false << true << false;
        QTest::newRow("sale on, sale") << true << false << false << true;
        QTest::newRow("sale on, credit") << true << false << true << false;
        QTest::newRow("credit on, credit") << false << true << true << true;
        QTest::newRow("credit on, sale") << false << true << false << false;
        QTest::newRow("both on, credit") << true << true << true << true;
    }
    void pinConfirmationFollowsTheTenantsSettings()
    {
        QFETCH(bool, forSale);
        QFETCH(bool, forCredit);
        QFETCH(bool, returnMode);
        QFETCH(bool, asks);
        // The clock must be fixed before signing in, since the time of the sign-in opens the span
        // in which no PIN is asked for.
        ScopedFixedClock clock(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
        signedInWith(forSale, forCredit);
        // The PIN typed at sign-in no longer counts as just typed.
        clock.set(Clock::currentDateTime().addMSecs(PasswordWindow::kWindowMs));
        QWidget window;
        window.show();
        auto &answer = m_answer;
        answer.reset();
        auto asking = confirmation(&window, returnMode, &answer);
        if (!asks) {
            QTRY_VERIFY(answer.has_value());
            QCOMPARE(*answer, true);
            // The yes must have come without a dialog, not from one that is still open.
            QVERIFY(!QApplication::activeModalWidget());
            return;
        }
        QTRY_VERIFY(qobject_cast<ConfirmPasswordDialog *>(QApplication::activeModalWidget()));
        // Closing it without a PIN answers no.
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, false);
    }

    void aConfirmedPinIsNotAskedForAgainWithinTenSeconds()
    {
        ScopedFixedClock clock(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
        signedInWith(true, false);
        clock.set(Clock::currentDateTime().addMSecs(PasswordWindow::kWindowMs));
        QWidget window;
        window.show();
        auto &answer = m_answer;
        answer.reset();
        auto asking = confirmation(&window, false, &answer);
        ConfirmPasswordDialog *dialog = nullptr;
        // The assignment sits inside the polled expression, so the pointer is looked up again at
        // every try and ends up set to the dialog that was found. The inner parentheses mark the
        // assignment as intended.
        QTRY_VERIFY(
            (dialog = qobject_cast<ConfirmPasswordDialog *>(QApplication::activeModalWidget())));
        QTRY_VERIFY(dialog->pinField()->editor()->hasFocus());
        // A wrong PIN (or none) is refused, the field emptied and focused.
        QTest::keyClicks(dialog->pinField()->editor(), QStringLiteral("0000"));
        QTest::keyClick(dialog->pinField()->editor(), Qt::Key_Return);
        // The refusal is checked without waiting, so the PIN must be compared while Return is
        // handled.
        QVERIFY(dialog->errorLabel()->isVisible());
        QCOMPARE(dialog->errorLabel()->text(), QStringLiteral("Could not confirm PIN code"));
        QCOMPARE(dialog->pinField()->text(), QString());
        QVERIFY(!answer.has_value());
        QTest::keyClicks(dialog->pinField()->editor(), QStringLiteral("1234"));
        QTest::keyClick(dialog->pinField()->editor(), Qt::Key_Return);
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, true);

        // The clock has not moved since the PIN was accepted, so this is the exact moment the ten
        // seconds count from.
        const QDateTime confirmedAt = Clock::currentDateTime();
        clock.set(confirmedAt.addSecs(9));
        // Nine seconds after the PIN, the answer is yes without a dialog.
        QCOMPARE(await(onConfirmPassword(&window, false)), true);
        QVERIFY(!QApplication::activeModalWidget());
        clock.set(confirmedAt.addSecs(10));
        // At exactly ten seconds the span is over, so the limit itself is outside it. The yes
        // given at nine seconds did not start it again, or it would still be open here.
        QVERIFY(!PasswordWindow::isOpen());
    }

    // The sign-in picture's address is the backend's: an answer that never
    // ends is cut off at the image bound as it arrives, and the picture of
    // our own stays, rather than the answer filling the memory.
    void anEndlessSignInPictureIsCutOffAtItsBound_data()
    {
        QTest::addColumn<Body>("body");
        QTest::newRow("chunked") << Body::endlessChunked;
        QTest::newRow("unannounced") << Body::endlessUnannounced;
    }
    void anEndlessSignInPictureIsCutOffAtItsBound()
    {
        QFETCH(Body, body);
        RawAnswerServer server(body, "image/png");
        // Declared outside the inner block because the connected lambda writes to it by reference
        // for as long as the picture lives.
        bool loaded = false;
        {
            LoginImageWidget picture(server.url().toString());
            connect(&picture, &LoginImageWidget::loaded, this, [&loaded] { loaded = true; });
            // The wait stands inside the block, while the picture is still alive. After the block,
            // the picture's destruction could itself have closed the connection, and that would
            // prove no bound.
            QTRY_VERIFY(server.clientLeft());
        }
        QVERIFY(!loaded);
        // The read-ahead is passed along with the image bound because some bytes may already be on
        // their way when the reading stops. An empty text means the limit was kept; otherwise it
        // says what went wrong.
        const QString past
            = takenPastItsBound(server, HttpClientWithMiddleware::kMaxImageAnswerBytes,
                HttpClientWithMiddleware::kAnswerReadAheadBytes);
        QVERIFY2(past.isEmpty(), qPrintable(past));
    }

private:
    // What a dialog answers, kept by the fixture: a dialog that a failed
    // check leaves open is closed by cleanup() and still has where to write.
    std::optional<std::optional<QString>> m_result;
    // Empty until the confirmation answers. Tests reset it before asking, as it outlives each
    // single run.
    std::optional<bool> m_answer;

    // Signs in a user whose PIN is "1234", the one the tests type, at a tenant with the two given
    // settings. Call it under a fixed clock, because the sign-in counts as a PIN just typed.
    void signedInWith(bool forSale, bool forCredit)
    {
        loadDeviceInfo({ QStringLiteral("Demo"), QStringLiteral("NO"), QStringLiteral("s-1") });
        // This is a copy, so the settings changed below reach the manager only through
        // setDeviceInfo(), which is awaited before the user is set.
        auto info = DeviceManager::instance().deviceInfo();
        info.tenantInfo.appSettings.requirePinCodeForSale = forSale;
        info.tenantInfo.appSettings.requirePinCodeForCredit = forCredit;
        await(DeviceManager::instance().setDeviceInfo(info));
        VivoDudu user;
        user.username = QStringLiteral("1001");
        user.password = SecretText(QStringLiteral("1234"));
        UserManager::instance().setUser(user);
    }
};

// The test class is defined in a .cpp file, so the moc output for its Q_OBJECT is included here,
// after the full class definition it refers to.
ZADU_TEST(TestSignInWidgets)
#include "test_sign_in_widgets.moc"
