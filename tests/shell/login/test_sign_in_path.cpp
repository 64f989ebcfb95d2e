/*
 * Drives the root window with simulated keys through linking a device, signing in and choosing a
 * user, then checks the window, the stored device and user data, and the requests the backend
 * recorded. init() resets the shared singletons and starts a backend for each test, and cleanup()
 * takes them down; the storage sandbox stays and is wiped instead. A test that begins at the
 * sign-in has to store a link before startRoot(), or the root opens on the linking page. The page
 * helpers wait for the expected route before they hand out a page, and later results are polled
 * while the event loop runs.
 */
#include "api/http/http_client_with_middleware.h"
#include "data/support/session/token_refresh_notifier.h"
#include "data/support/session/user_manager.h"
#include "device/network_manager.h"
#include "device_test_support.h"
#include "features/shared/pin_confirmation/pincode_form_field_widget.h"
#include "held_answer.h"
#include "l10n/localizations.h"
#include "picture_difference.h"
#include "requests_under_way.h"
#include "shell/app_shortcuts.h"
#include "shell/auth/auth_cubit.h"
#include "shell/login/login_cubit.h"
#include "shell/login/login_page.h"
#include "shell/login/startup_status_widgets.h"
#include "shell/onboarding/onboarding_page.h"
#include "shell/startup/app_startup.h"
#include "shell/startup/sign_in_screens.h"
#include "shell/zadu_sales_app.h"
#include "signed_in_root.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"
#include "ui/display/animations.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/focus/caret_rest.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTest>

using namespace testing;

namespace {

// Takes the backend's device_info fixture and changes two things: the device identifier becomes
// the demo one, and the setting whose key is TOUCH_MODE gets the value ALWAYS. Other settings keep
// their values, and a fixture without that key would come back with no touch setting added.
QByteArray touchModeDeviceInfo()
{
    auto info = QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                    .object();
    info.insert(QStringLiteral("deviceIdentifier"),
        QString::fromLatin1(standin::Backend::kDemoDeviceIdentifier));
    QJsonArray settings = info.value(u"settings").toArray();
    for (int i = 0; i < settings.size(); ++i) {
        // toObject() gives a copy, so the changed setting is written back into the array, and
        // below the array, a copy too, is written back into the document's object. Without either
        // step the change would be lost.
        auto setting = settings[i].toObject();
        if (setting.value(u"key").toString() == u"TOUCH_MODE") {
            setting.insert(QStringLiteral("value"), QStringLiteral("ALWAYS"));
            settings[i] = setting;
        }
    }
    info.insert(QStringLiteral("settings"), settings);
    return QJsonDocument(info).toJson(QJsonDocument::Compact);
}

// The text is empty while no banner is up, so a check can poll this from before the banner
// appears.
QString signInBannerText()
{
    return GlobalBanner::current() ? GlobalBanner::current()->message() : QString();
}

// What the program writes about failures while it lives: warnings and
// worse, and the lines of the sign-in and of the error mapping at every
// level (the developer log's chatter aside).
struct LogLines {
    // A Qt message handler is a plain function pointer, so the lambda can capture nothing and
    // reaches this object's list through the static pointer. That allows one LogLines at a time: a
    // second one would take over the pointer, and clear it when it ends.
    LogLines()
    {
        s_lines = &lines;
        // Debug lines are switched on for every category but Qt's own, so that the two categories
        // picked out below get through at debug level too.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\nqt.*=false"));
        previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                // Type and category are alternatives: a warning counts from any category, a debug
                // line only from the two named ones. Messages are not passed on to the previous
                // handler, so nothing reaches the usual output while this object lives.
                const bool aboutTheFailure = type == QtWarningMsg || type == QtCriticalMsg
                    || qstrcmp(context.category, "zadu.data.errors") == 0
                    || qstrcmp(context.category, "zadu.shell.login") == 0;
                if (s_lines && aboutTheFailure)
                    *s_lines << message;
            });
    }
    ~LogLines()
    {
        // The handler goes first, so that no later message looks for the list. The empty rules
        // drop whatever rules were set through setFilterRules() before, not just the ones set
        // here.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        s_lines = nullptr;
    }
    // The static pointer holds the address of this object's own list, which a copy or a move would
    // not carry along.
    Q_DISABLE_COPY_MOVE(LogLines)

    QStringList lines;
    QtMessageHandler previous = nullptr;
    static inline QStringList *s_lines = nullptr;
};

// Moves the focus straight to the editor, without the Return key that leads from field to field
// elsewhere in these tests.
void typeInto(QWidget *editor, const QString &text)
{
    editor->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(editor, text);
}

} // namespace

// The whole path a newcomer takes, driven by keys through the real root
// against the stand-in backend: linking with the device code, the sign-in
// form, the sign-in, and the touch user list.
class TestSignInPath : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test. The singletons are reset so that no user, token or connection of the
    // test before is carried over.
    void init()
    {
        HttpClientWithMiddleware::resetNetwork();
        NetworkManager::reset();
        TokenRefreshNotifier::reset();
        UserManager::reset();
        backend = std::make_unique<standin::Backend>();
        backend->start();
        DeviceManager::reset();
        // The backend has to be running before its address is read. The path is cut off, which
        // leaves the server's address alone for the program to find in the environment.
        qputenv("ZADU_PRODUCTION_URL", backend->baseUrl().toString(QUrl::RemovePath).toUtf8());
        installSignInScreens();
    }
    // Runs after each test, also after a failed one. The order goes from the outside in: open
    // dialogs, the window, the application, the start-up object, and the backend only once nothing
    // above it is left to send requests.
    void cleanup()
    {
        GlobalBanner::clearBanner();
        // topLevelWidgets() returns a list of its own, so closing a dialog does not disturb the
        // loop.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(widget))
                widget->close();
        }
        window.reset();
        stopApplication();
        startup.reset();
        removeSignInScreens();
        setRequestLogOpener({});
        qunsetenv("ZADU_PRODUCTION_URL");
        wipeStorage();
        backend.reset();
        HttpClientWithMiddleware::resetNetwork();
    }

    void theDeviceCodeTakesEightLettersAndDigitsInUpperCase()
    {
        startRoot();
        auto *page = onboardingPage();
        auto *code = page->form()->deviceCodeField();
        QTRY_VERIFY(code->editor()->hasFocus());
        // These are seven characters, one short of a full code; the letters come out in capitals
        // while they are typed.
        QTest::keyClicks(code->editor(), QStringLiteral("ab12cd3"));
        QCOMPARE(code->text(), QStringLiteral("AB12CD3"));

        // Seven characters never leave the device.
        QTest::keyClick(page->form()->connectButton(), Qt::Key_Space);
        QCOMPARE(code->shownError(),
            std::optional<QString>(
                t().onboardingLinkDeviceDeviceCodeValidationMustBe8CharactersErrorText()));
        QVERIFY(backend->requests().isEmpty());

        // Pressing the button may have moved the focus, so it is set back before the eighth
        // character completes the code.
        code->editor()->setFocus();
        QTest::keyClicks(code->editor(), QStringLiteral("4"));
        QCOMPARE(code->text(), QStringLiteral("AB12CD34"));
        // The code is full with eight characters, so a ninth is refused whatever it is, even the
        // digit 5, which would be valid by itself.
        for (const QString &refused :
            { QStringLiteral("5"), QStringLiteral(" "), QStringLiteral("-") }) {
            QTest::keyClicks(code->editor(), refused);
            QCOMPARE(code->text(), QStringLiteral("AB12CD34"));
        }
        // With room left in the field the dash is still refused, so it is the character that
        // counts here and not the length. The 1 after it is taken, which makes AB1 out of four
        // keys.
        code->setText(QString());
        code->editor()->setFocus();
        QTest::keyClicks(code->editor(), QStringLiteral("ab-1"));
        QCOMPARE(code->text(), QStringLiteral("AB1"));
    }

    void linkingStoresTheLinkAndLeadsToSignIn()
    {
        startRoot();
        auto *page = onboardingPage();
        QTRY_VERIFY(page->form()->deviceCodeField()->editor()->hasFocus());
        // Kept in a variable because the Return below moves the focus on, and both the code and
        // that Return belong to the device code's editor.
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClicks(focused, QStringLiteral("demo1234"));
        QTest::keyClick(focused, Qt::Key_Return); // moves on to the user code
        QTRY_COMPARE(QApplication::focusWidget(), page->form()->userCodeField()->editor());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1001"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), page->form()->pinField()->editor());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1234"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // submits

        QTRY_VERIFY(page->showsSuccess());
        // The code was typed as demo1234 but goes into the request's path in capitals, as the
        // field shows it.
        const auto links = backend->requests("POST", QStringLiteral("/v2/device/DEMO1234/link"));
        QCOMPARE(links.size(), 1);
        QCOMPARE(links.constFirst().json().toObject().value(u"userCode").toString(),
            QStringLiteral("1001"));
        // This is a copy, so it can still be compared after the manager is reset below.
        const auto link = DeviceManager::instance().currentOnboardingData();
        QVERIFY(link.isValid());
        QCOMPARE(link.environmentVersion, QStringLiteral("v2"));
        QVERIFY(!link.tenantName.isEmpty());
        // The tokens are in the keychain, never in the preference file.
        QVERIFY(!sandbox.preferenceFileText().contains(link.deviceToken.toUtf8()));
        QVERIFY(!sandbox.preferenceFileText().contains(link.deviceRefreshToken.toUtf8()));
        // Reset and set up again from the same storage, the manager has to read the token back;
        // the comparison would prove nothing on the instance that received the link.
        DeviceManager::reset();
        await(DeviceManager::instance().init(sandbox.options()));
        QCOMPARE(DeviceManager::instance().currentOnboardingData().deviceToken, link.deviceToken);

        QTRY_VERIFY(page->success()->continueButton()->hasFocus());
        QTest::keyClick(page->success()->continueButton(), Qt::Key_Return);
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
    }

    // The root closed while the backend still holds the link's answer: the
    // device keeps the link it was given, and nothing of the closed linking
    // page is read on the way (the sanitizer build reports any such read).
    void aLinkAnsweredAfterItsWindowClosedIsKept()
    {
        startRoot();
        auto *page = onboardingPage();
        QTRY_VERIFY(page->form()->deviceCodeField()->editor()->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("demo1234"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), page->form()->userCodeField()->editor());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1001"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), page->form()->pinField()->editor());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1234"));
        // Set up after the typing but before the Return that submits, so that the link request
        // cannot be answered before the hold is in place.
        HeldAnswer link(*backend, "POST", QStringLiteral("/v2/device/{code}/link"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The request has to have reached the backend before the window closes; otherwise the test
        // could close it with nothing sent.
        QVERIFY(link.waitUntilHeld());

        window.reset();
        link.release();
        // Only the window is gone: the start-up object and the backend live on, and the link is
        // stored without a page to receive it.
        QTRY_VERIFY(DeviceManager::instance().currentOnboardingData().isValid());
        // The device is read once the link is there. Waiting for that request first keeps the
        // count below from being taken in the gap between the two requests.
        QTRY_VERIFY(!backend->requests("GET", QStringLiteral("/v2/device")).isEmpty());
        waitForRequestsToEnd(*backend);
        QCOMPARE(requestsUnderWay(), qsizetype(0));
    }

    // Names are compared instead of widgets, so this also checks what a screen reader would
    // announce at each stop. Four Tabs from the device code end on the link to another server, and
    // one step back lands on the connect button.
    void tabReadsTheLinkingFormInOrder()
    {
        startRoot();
        auto *form = onboardingPage()->form();
        QTRY_VERIFY(form->deviceCodeField()->editor()->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("demo1234"));
        QStringList visited;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->accessibleName();
        }
        QCOMPARE(visited,
            (QStringList { form->userCodeField()->editor()->accessibleName(),
                form->pinField()->editor()->accessibleName(), t().connect(),
                t().onboardingLinkDeviceConnectToOtherServerLabelText() }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->accessibleName(), t().connect());
    }

    void signingInSendsTrimmedValuesAndOpensTheSignedInRoute()
    {
        storeLinkToTheStandIn();
        startRoot();
        auto *form = userForm();
        QTRY_VERIFY(form->userCodeField()->editor()->hasFocus());
        // The spaces around the code and the PIN are typed on purpose; the request below must
        // carry 1001 and 1234 without them.
        QTest::keyClicks(form->userCodeField()->editor(), QStringLiteral(" 1001 "));
        QTest::keyClick(form->userCodeField()->editor(), Qt::Key_Return);
        QTRY_VERIFY(form->pinField()->editor()->hasFocus());
        QTest::keyClicks(form->pinField()->editor(), QStringLiteral(" 1234 "));
        QTest::keyClick(form->pinField()->editor(), Qt::Key_Return);
        // The signed-in route is awaited first, so the request is already recorded when it is
        // counted. A second one would mean that the Return submitted twice.
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::authenticated));
        const auto sent = backend->requests("POST", QStringLiteral("/v2/account"));
        QCOMPARE(sent.size(), 1);
        const auto body = sent.constFirst().json().toObject();
        QCOMPARE(body.value(u"userCode").toString(), QStringLiteral("1001"));
        QCOMPARE(body.value(u"password").toString(), QStringLiteral("1234"));
        QCOMPARE(UserManager::instance().user().username, QStringLiteral("1001"));
    }

    // Four Tabs from the user code pass the PIN, the sign-in button and the two help links. The
    // step back from the last link shows that the order holds in both directions.
    void tabReadsTheFormToItsLastHelpLink()
    {
        storeLinkToTheStandIn();
        startRoot();
        auto *form = userForm();
        QTRY_VERIFY(form->userCodeField()->editor()->hasFocus());
        QStringList visited;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->accessibleName();
        }
        QCOMPARE(visited,
            (QStringList { form->pinField()->editor()->accessibleName(), t().login(),
                t().loginForgotUsernameText(), t().loginForgotPincodeText() }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->accessibleName(), t().loginForgotUsernameText());
    }

    void capitalsInTheUserCodeAreTypedInLowerCase()
    {
        storeLinkToTheStandIn();
        startRoot();
        auto *form = userForm();

        QTRY_VERIFY(form->userCodeField()->editor()->hasFocus());
        QTest::keyClicks(form->userCodeField()->editor(), QStringLiteral("AnNa"));
        QCOMPARE(form->userCodeField()->text(), QStringLiteral("anna"));
    }

    // The sign-in waits all day with the caret in the user code: once
    // nobody has typed for a while the caret stands still (no frame twice a
    // second), still shown, and the next key both blinks it again and is
    // typed.
    void theCaretRestsWhileNobodyTypesAndTheNextKeyIsTyped()
    {
        // A resting caret is recognised by a flash time of 0, so the test can tell the two states
        // apart only if the time is above 0 at the start.
        const int flashTime = QApplication::cursorFlashTime();
        QVERIFY(flashTime > 0);
        storeLinkToTheStandIn();
        startRoot();
        auto *form = userForm();
        QWidget *editor = form->userCodeField()->editor();
        QTRY_VERIFY(editor->hasFocus());
        // A failed check returns from the test at once; the guard puts the usual delay back then
        // too, so that later tests don't run with a delay of 1 ms.
        const auto restored
            = qScopeGuard([] { CaretRest::instance().setRestAfter(CaretRest::kRestAfterMs); });
        CaretRest::instance().setRestAfter(1);
        QTRY_VERIFY(CaretRest::instance().resting());
        QCOMPARE(QApplication::cursorFlashTime(), 0);
        QVERIFY(editor->hasFocus());

        // The long delay comes back before the typing. With 1 ms the caret could be at rest again
        // before the checks below look at it.
        CaretRest::instance().setRestAfter(CaretRest::kRestAfterMs);
        QTest::keyClicks(editor, QStringLiteral("demo"));
        QVERIFY(!CaretRest::instance().resting());
        QCOMPARE(QApplication::cursorFlashTime(), flashTime);
        QCOMPARE(form->userCodeField()->text(), QStringLiteral("demo"));
    }

    void aWrongPinShowsTheBackendsMessageAndKeepsNothing()
    {
        storeLinkToTheStandIn();
        startRoot();
        auto *form = userForm();
        QTRY_VERIFY(form->userCodeField()->editor()->hasFocus());
        QTest::keyClicks(form->userCodeField()->editor(), QStringLiteral("1001"));
        typeInto(form->pinField()->editor(), QStringLiteral("9999"));
        // Starts only now, so that lines written during start-up and typing don't count towards
        // the single line expected below.
        LogLines log;
        QTest::keyClick(form->pinField()->editor(), Qt::Key_Return);
        QTRY_COMPARE(signInBannerText(), QStringLiteral("Wrong user code or password"));
        // One line on standard error, no stack trace.
        QVERIFY2(log.lines.size() == 1, qPrintable(log.lines.join(QStringLiteral("\n| "))));
        QVERIFY2(!log.lines.constFirst().contains(u'\n'), qPrintable(log.lines.constFirst()));
        QCOMPARE(form->pinField()->text(), QString());
        QVERIFY(!UserManager::instance().hasUser());
        QVERIFY(DeviceManager::instance().accessToken().isEmpty());
        QCOMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        // Never tried again by itself.
        QVERIFY(waitForSentRequests(*backend));
        QCOMPARE(backend->requests("POST", QStringLiteral("/v2/account")).size(), 1);
    }

    // With both fields empty the user code shows its error, yet the focus goes to the PIN and not
    // to the first field in error.
    void anEmptyFormDoesNotSubmitAndFocusesThePin()
    {
        storeLinkToTheStandIn();
        startRoot();
        auto *form = userForm();
        QTRY_VERIFY(form->userCodeField()->editor()->hasFocus());
        QTest::keyClick(form->signInButton(), Qt::Key_Space);
        QVERIFY(form->userCodeField()->shownError().has_value());
        QVERIFY(form->pinField()->editor()->hasFocus());
        QVERIFY(backend->requests("POST", QStringLiteral("/v2/account")).isEmpty());
    }

    void aTouchLinkListsTheUsersAndALetterSwitchesToTheForm()
    {
        // Set before the root starts, since the answer to its device read decides between the user
        // list and the form.
        backend->setOverride(
            "GET", QStringLiteral("/v2/device"), { .body = touchModeDeviceInfo() });
        storeLinkToTheStandIn();
        startRoot();
        auto *page = loginPage();
        QTRY_VERIFY(page->form()->deviceUsers());
        auto *users = page->form()->deviceUsers();
        QTRY_COMPARE(users->userButtons().size(), 2);
        QApplication::setActiveWindow(window.get());
        QCOMPARE(
            users->userButtons().constFirst()->accessibleName(), QStringLiteral("Demo Manager"));
        const auto listed = backend->requests("GET", QStringLiteral("/v2/device/users"));
        QCOMPARE(listed.size(), 1);
        QVERIFY(listed.constFirst()
                    .query.queryItemValue(QStringLiteral("accountType"))
                    .contains(u"FULL"));

        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        // A capital A leaves the user list in place; only the plain letter switches to the form.
        QTest::keyClick(focused, Qt::Key_A, Qt::ShiftModifier);
        QVERIFY(page->form()->deviceUsers());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        QTRY_VERIFY(page->form()->userForm());
        // The letter that caused the switch is not lost: it stands in the new field with the
        // cursor behind it at position 1, so the next key continues the code.
        QCOMPARE(page->form()->userForm()->userCodeField()->text(), QStringLiteral("a"));
        QCOMPARE(page->form()->userForm()->userCodeField()->lineEdit()->cursorPosition(), 1);
    }

    void aFailedDeviceReadFallsBackToTheStartUpError()
    {
        storeLinkToTheStandIn();
        startRoot();
        auto *page = loginPage();
        // The first start-up has to succeed before the two answers are changed to failures, so
        // that the error comes from the second run alone.
        QTRY_VERIFY(page->form()->userForm());
        backend->setOverride("GET", QStringLiteral("/v2/device"), { .status = 500 });
        backend->setOverride("GET", QStringLiteral("/v2/health"), { .status = 500 });
        // The second run is started by hand and its result is not awaited; the test watches the
        // page instead. The variable keeps the returned value until the test ends.
        auto retry = window->session().auth->onInit();
        Q_UNUSED(retry);
        QTRY_VERIFY(page->frame()->showsError());
        QCOMPARE(page->frame()->errorText(), t().authenticationInitializationError());
    }

    // A till rests on these pages for hours under a moving sky: a sky frame
    // lays the form as a kept picture instead of repainting its controls,
    // and what is typed shows at once even when a frame comes before it
    // was painted.
    void underTheMovingSkyTheFormShowsWhatIsTyped_data()
    {
        QTest::addColumn<bool>("signIn");
        QTest::newRow("linking page, device code") << false;
        QTest::newRow("sign-in page, user code") << true;
    }
    void underTheMovingSkyTheFormShowsWhatIsTyped()
    {
        QFETCH(bool, signIn);
        // Switched on before the root starts, as the sky moves only with animations on.
        KitAnimations::setEnabled(true);
        const int flashTime = QApplication::cursorFlashTime();
        // A blinking cursor repaints its field by itself, and those paints would be counted as if
        // a sky frame had caused them.
        QApplication::setCursorFlashTime(0); // the cursor shown, not blinking
        // Runs on a failed check too. It leaves the animations off and the cursor at its former
        // flash time.
        const auto restore = qScopeGuard([flashTime] {
            KitAnimations::setEnabled(false);
            QApplication::setCursorFlashTime(flashTime);
        });
        if (signIn)
            storeLinkToTheStandIn();
        startRoot();
        QWidget *page = nullptr;
        GlobalTextFieldWidget *textField = nullptr;
        if (signIn) {
            // userForm() comes first because it waits until the form is there and activates the
            // window; loginPage() then only fetches the page around it.
            textField = userForm()->userCodeField();
            page = loginPage();
        } else {
            auto *linking = onboardingPage();
            textField = linking->form()->deviceCodeField();
            page = linking;
        }
        QWidget *field = textField->editor();
        QApplication::setActiveWindow(window.get());
        auto *sky = page->findChild<GlobalAnimatedSkyBackgroundWidget *>();
        QVERIFY(sky);
        QTRY_VERIFY(sky->isAnimating());
        QTRY_VERIFY(field->hasFocus());
        // One frame goes by before the counting starts, so that whatever it still has to paint is
        // not held against the next one.
        sky->showNextFrame();

        int fieldPaints = 0;
        // Watches the field without changing it: the comparison adds 1 for a paint event and 0 for
        // any other, and returning false lets the event through.
        struct PaintCount : QObject {
            int *count;
            explicit PaintCount(int *into)
                : count(into)
            {
            }
            bool eventFilter(QObject *, QEvent *event) override
            {
                *count += event->type() == QEvent::Paint;
                return false;
            }
        } counter(&fieldPaints);
        field->installEventFilter(&counter);
        sky->showNextFrame();
        QCOMPARE(fieldPaints, 0);
        // Nothing but the page's kept forms lies over its sky: the frame is
        // laid in the window itself, and the window shows it as drawn afresh.
        QVERIFY(sky->lastFrameShownInPlace());
        // The window is compared with a fresh drawing of itself, within the small difference that
        // rounding may cause.
        QCOMPARE_LE(shownApartFromFresh(window.get(), window->rect()), kRoundedApart);

        QTest::keyClicks(field, QStringLiteral("demo"));
        // No event loop turn lies between the keys and this frame, so the field's own repaint may
        // still be pending when the frame is laid.
        sky->showNextFrame(); // before the typing was painted
        const QRect area(field->mapTo(window.get(), QPoint()), field->size());
        QCOMPARE_LE(shownApartFromFresh(window.get(), area), kRoundedApart);
        // The linking page turns the text into capitals and the sign-in page into small letters;
        // toLower() makes one expected value fit both rows.
        QCOMPARE(textField->text().toLower(), QStringLiteral("demo"));
        field->removeEventFilter(&counter);
    }

private:
    // Has to run before startRoot(), because the stored link is what makes the root open on the
    // sign-in page.
    void storeLinkToTheStandIn()
    {
        storeStandInLink(*backend, sandbox, { .onOpenStorage = true, .reread = true });
    }
    void startRoot() { startRootWindow(startup, window, sandbox); }
    OnboardingPage *onboardingPage()
    {
        // On failure the QTRY macros return without a value, which a function that returns a
        // pointer does not allow. The lambda takes that return, so after a timeout the code goes
        // on, and the cast gives null if another page is shown.
        [&] {
            QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::onboarding));
        }();
        return qobject_cast<OnboardingPage *>(window->currentPage());
    }
    LoginPage *loginPage()
    {
        [&] { QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login)); }();
        return qobject_cast<LoginPage *>(window->currentPage());
    }
    // Gives null if the sign-in page or its form never appears. The form is waited for separately,
    // since the page is there before it is known whether a form or a user list belongs on it.
    LoginFormUserWidget *userForm()
    {
        LoginPage *page = loginPage();
        if (!page)
            return nullptr;
        [&] { QTRY_VERIFY(page->form()->userForm()); }();
        // The offscreen platform drops the activation while the pages
        // change; the focus a page set comes back with it.
        QApplication::setActiveWindow(window.get());
        return page->form()->userForm();
    }

    // Declared so that even without cleanup() the window would be destroyed first, then the
    // start-up object, the sandbox and last the backend.
    std::unique_ptr<standin::Backend> backend;
    StorageSandbox sandbox;
    std::unique_ptr<AppStartup> startup;
    std::unique_ptr<ZaduSalesApp> window;
};

// The class is defined in a source file and uses Q_OBJECT, so the moc output has to be included
// below it.
ZADU_TEST(TestSignInPath)
#include "test_sign_in_path.moc"
