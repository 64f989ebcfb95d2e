/*
 * Drives the sign-in root window with key presses and checks what becomes of the stored device
 * links when one is refused, switched, removed, reset or added. Each test first writes its links
 * with storeLinks, then calls startRoot, then reaches the link choice through shownPicker or
 * openPicker. Results are read from three sides: the links held by DeviceManager, the route and
 * auth status of the window, and the rows still on screen. The window, start-up object and backend
 * are members that init and cleanup renew around each test, so a helper that uses them works only
 * inside a test.
 */
#include "api/http/http_client_with_middleware.h"
#include "data/support/session/token_refresh_notifier.h"
#include "data/support/session/user_manager.h"
#include "device/network_manager.h"
#include "device_test_support.h"
#include "features/paging/global_list_item.h"
#include "features/shared/pin_confirmation/pincode_form_field_widget.h"
#include "l10n/localizations.h"
#include "shell/app_shortcuts.h"
#include "shell/auth/auth_cubit.h"
#include "shell/login/login_page.h"
#include "shell/onboarding/onboarding_page.h"
#include "shell/onboarding/select_onboarding_dialog.h"
#include "shell/startup/app_startup.h"
#include "shell/startup/sign_in_screens.h"
#include "shell/zadu_sales_app.h"
#include "signed_in_root.h"
#include "test_registry.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/global_select_or_reset_onboarding_widget.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextDocumentFragment>

using namespace testing;

namespace {

// The uids tell the two links apart in storage. Tests compare them in list order, with kOslo
// stored first and current.
constexpr const char *kOslo = "1700000000001";
constexpr const char *kBergen = "1700000000002";

// Reads the links from the manager as they stand now, in their stored order, so comparing the
// result checks order as well as membership.
QStringList storedUids()
{
    QStringList uids;
    for (const auto &link : DeviceManager::instance().onboardingDataList())
        uids << link.onboardingUid;
    return uids;
}

// Every pending event handled, timers of no delay included: what the user
// sees once the program has settled.
void settle()
{
    // At least 5 x 20 = 100 ms. Needed before checking that something did not happen or did not go
    // away: a QTRY macro passes on its first look and would miss a late change.
    for (int i = 0; i < 5; ++i)
        QTest::qWait(20);
}

} // namespace

// The device-link choice and the reset control of the sign-in screens,
// driven by keys through the real root against the stand-in backend: every
// destructive action asks first and does nothing on a no.
class TestLinkChoice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Sets the language for the first test only; cleanup sets English again after each one, so a
    // test that switches language cannot affect the next, even if it stops early.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void init()
    {
        // These objects are shared by the whole process and would carry a user, a link or network
        // state over from the previous test.
        HttpClientWithMiddleware::resetNetwork();
        NetworkManager::reset();
        TokenRefreshNotifier::reset();
        UserManager::reset();
        // A new backend for each test, so recorded requests and overridden answers start empty. It
        // has to run before storedLink is called, which takes its address and a token from it.
        backend = std::make_unique<standin::Backend>();
        backend->start();
        DeviceManager::reset();
        // The link page links against "production": the stand-in.
        qputenv("ZADU_PRODUCTION_URL", backend->baseUrl().toString(QUrl::RemovePath).toUtf8());
        // Undone by removeSignInScreens in cleanup. The root window is not started here, because
        // each test must store its links first.
        installSignInScreens();
    }
    // Runs after a failed test too, so it must cope with a test that stopped halfway: a dialog may
    // still be open and the window may never have been made.
    void cleanup()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(widget))
                widget->close();
        }
        // The window goes first, then the start-up object, and the backend last, the same order in
        // which the members would be destroyed. Storage is wiped only once nothing on screen uses
        // it.
        window.reset();
        stopApplication();
        startup.reset();
        removeSignInScreens();
        setRequestLogOpener({});
        qunsetenv("ZADU_PRODUCTION_URL");
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        wipeStorage();
        backend.reset();
        HttpClientWithMiddleware::resetNetwork();
    }

    // Signing in on a link the backend refuses drops that link and offers the remaining one. The
    // point is that the offer survives the page changes that follow.
    void theChoiceOfferedAfterAFailedLinkStaysOpen()
    {
        // Two links, with the one about to fail as current: after it is forgotten there is still
        // one left to choose.
        storeLinks({ storedLink(kOslo, "Oslo"), storedLink(kBergen, "Bergen") }, kOslo);
        startRoot();
        auto *form = userForm();
        QVERIFY(form);
        // The backend no longer knows this device on the current link: it
        // refuses its token and the renewal with its refresh credential.
        backend->setOverride("POST", QStringLiteral("/v2/account"),
            { .status = 401,
                .body = R"({"code":"ErrInvalidToken","message":"Invalid device token"})",
                .times = 1 });
        // The renewal has to fail as well. With only the first request refused, a renewed token
        // could keep the link alive.
        backend->setOverride("POST", QStringLiteral("/v2/device/token"),
            { .status = 401,
                .body = R"({"code":"ErrInvalidRefreshToken","message":"Unknown device"})",
                .times = 1 });
        typeInto(form->userCodeField()->editor(), QStringLiteral("1001"));
        typeInto(form->pinField()->editor(), QStringLiteral("1234"));
        // Return in the PIN field submits the form, so both overrides must be in place before this
        // key.
        QTest::keyClick(form->pinField()->editor(), Qt::Key_Return);

        // The failed link is forgotten, the other one becomes current.
        QTRY_COMPARE(storedUids(), QStringList { QString::fromLatin1(kBergen) });
        QTRY_COMPARE(
            DeviceManager::instance().currentOnboardingUid(), QString::fromLatin1(kBergen));
        QTRY_COMPARE(window->session().auth->state().status, AuthStatus::unauthenticated);
        // Looking for the choice right away could find one that a later rebuild of the page takes
        // down again.
        settle();
        QCOMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        SelectOnboardingDialog *choice = shownPicker();
        QVERIFY2(choice, "the link choice is not on screen once the sign-in page has settled");
        // Two links minus the forgotten one leaves one row.
        QCOMPARE(choice->rows().size(), 1);
    }

    void logOnSwitchesToTheOtherLink_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("nobody signed in") << false;
    }
    // Return on the row of the link that is not current makes it current, closes the choice and
    // leads back to the login page.
    void logOnSwitchesToTheOtherLink()
    {
        QFETCH(bool, signedIn);
        storeLinks({ storedLink(kOslo, "Oslo"), storedLink(kBergen, "Bergen") }, kOslo);
        startRoot();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        if (signedIn) {
            VivoDudu user;
            user.username = QStringLiteral("1001");
            signInWithMintedToken(*window, *backend, user);
            QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::authenticated));
        }
        // Drops what start-up has already requested. Without this the GET looked for at the end
        // could be the one sent for the first link.
        backend->clearRequests();
        SelectOnboardingDialog *choice = openPicker();
        QVERIFY(choice);
        // The current link first: its row only views.
        QCOMPARE(choice->rows().size(), 2);
        QCOMPARE(choice->rows().constFirst()->accessibleName(),
            onboardingDisplayName(DeviceManager::instance().currentOnboardingData()));
        // The name is the tenant and store set by storedLink: "Demo" and "Bergen".
        QWidget *bergen = row(choice, QStringLiteral("Demo Bergen"));
        QVERIFY(bergen);
        focusAndPress(bergen, Qt::Key_Return);

        QTRY_COMPARE(
            DeviceManager::instance().currentOnboardingUid(), QString::fromLatin1(kBergen));
        // The choice has to close by itself; the test sends no key for that.
        QTRY_VERIFY(!shownPicker());
        QTRY_COMPARE(window->session().auth->state().status, AuthStatus::unauthenticated);
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        QVERIFY(!UserManager::instance().hasUser());
        // The start-up check ran again, for the new link.
        QTRY_VERIFY(!backend->requests("GET", QStringLiteral("/v2/device")).isEmpty());
        // Switching only moves the current mark, so both links are still stored.
        QCOMPARE(storedUids().size(), 2);
    }

    void removingALinkAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no keeps it") << false;
        QTest::newRow("yes removes it") << true;
    }
    // Ctrl+X on a row asks before removing that link. Both answers run through the same steps and
    // differ only in the list expected afterwards.
    void removingALinkAsksFirst()
    {
        QFETCH(bool, yes);
        storeLinks({ storedLink(kOslo, "Oslo"), storedLink(kBergen, "Bergen") }, kOslo);
        startRoot();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        SelectOnboardingDialog *choice = openPicker();
        QVERIFY(choice);
        QWidget *bergen = row(choice, QStringLiteral("Demo Bergen"));
        QVERIFY(bergen);
        focusAndPress(bergen, Qt::Key_X, Qt::ControlModifier);
        GlobalConfirmDialog *question = askedQuestion();
        QVERIFY(question);
        // The type tells this question from the one for a full reset, which also shows a
        // GlobalConfirmDialog.
        QCOMPARE(question->type(), GlobalConfirmDialogType::delete_);
        answer(question, yes);

        // Yes leaves kOslo alone; no leaves kOslo and kBergen in their old order.
        const QStringList expected = yes
            ? QStringList { QString::fromLatin1(kOslo) }
            : QStringList { QString::fromLatin1(kOslo), QString::fromLatin1(kBergen) };
        // On a no the list matches at once, so this line alone proves little. The second
        // comparison after settling catches a removal that comes late.
        QTRY_COMPARE(storedUids(), expected);
        settle();
        QCOMPARE(storedUids(), expected);
        // The removed link was not the current one, so the current link stays the same for both
        // answers.
        QCOMPARE(DeviceManager::instance().currentOnboardingUid(), QString::fromLatin1(kOslo));
        // The choice stays open and lists what is left.
        QVERIFY(shownPicker());
        // The rows may be rebuilt a moment after the link is gone from the manager, hence the
        // waiting comparison.
        QTRY_COMPARE(choice->rows().size(), expected.size());
    }

    void resettingTheDeviceAsksFirstAndEndsOnTheLinkingPage_data()
    {
        QTest::addColumn<bool>("fromTheChoice");
        QTest::addColumn<bool>("yes");
        QTest::newRow("the choice's delete all, no") << true << false;
        QTest::newRow("the choice's delete all, yes") << true << true;
        QTest::newRow("the single link's reset control, no") << false << false;
        QTest::newRow("the single link's reset control, yes") << false << true;
    }
    // The reset is reached in two ways, from the choice or from the control on the login page, and
    // each is answered with yes and with no. All four rows share the checks at the end.
    void resettingTheDeviceAsksFirstAndEndsOnTheLinkingPage()
    {
        QFETCH(bool, fromTheChoice);
        QFETCH(bool, yes);
        // The number of links decides what the login page offers: the control gives a plain reset
        // only with a single link, which is checked below through offersSelection.
        if (fromTheChoice)
            storeLinks({ storedLink(kOslo, "Oslo"), storedLink(kBergen, "Bergen") }, kOslo);
        else
            storeLinks({ storedLink(kOslo, "Oslo") }, kOslo);
        // Taken after storing and before the window starts, so a no can be compared with exactly
        // what was there: one uid or two.
        const QStringList before = storedUids();
        startRoot();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        auto *page = qobject_cast<LoginPage *>(window->currentPage());
        QVERIFY(page);
        if (fromTheChoice) {
            SelectOnboardingDialog *choice = openPicker();
            QVERIFY(choice);
            auto *reset = choice->findChild<QWidget *>(QStringLiteral("resetDeviceButton"));
            QVERIFY(reset);
            focusAndPress(reset, Qt::Key_Return);
        } else {
            // The page may build its footer again while it settles: the
            // control is looked up before each press.
            const auto shownControl = [page]() -> GlobalSelectOrResetOnboardingWidget * {
                // Hidden controls from an earlier build of the footer can still be children of the
                // page, so only a visible one counts. Null means there is none at the moment, and
                // the caller waits.
                for (auto *shown : page->findChildren<GlobalSelectOrResetOnboardingWidget *>()) {
                    if (shown->isVisible())
                        return shown;
                }
                return nullptr;
            };
            QTRY_VERIFY(shownControl());
            QVERIFY(!shownControl()->offersSelection());
            QCOMPARE(shownControl()->button()->accessibleName(), t().reset());
            // A plain press does nothing: the reset is hidden behind a
            // long press or the activator with X.
            focusAndPress(shownControl()->button(), Qt::Key_Return);
            settle();
            // With 0 ms askedQuestion looks once, waits 10 ms and gives up. That is enough here
            // because settle has already let a question appear.
            QVERIFY(!askedQuestion(0));
            QVERIFY(shownControl());
            focusAndPress(shownControl()->button(), Qt::Key_X, Qt::ControlModifier);
        }
        GlobalConfirmDialog *question = askedQuestion();
        QVERIFY(question);
        QCOMPARE(question->type(), GlobalConfirmDialogType::reset);
        answer(question, yes);

        // Yes removes the links altogether: the route moves to onboarding and the auth status to
        // onboardingRequired. The choice must not stay open over that page.
        if (yes) {
            QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::onboarding));
            QCOMPARE(window->session().auth->state().status, AuthStatus::onboardingRequired);
            QVERIFY(!DeviceManager::instance().hasOnboardingData());
            settle();
            QVERIFY(!shownPicker());
            return;
        }
        settle();
        QCOMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        QCOMPARE(window->session().auth->state().status, AuthStatus::unauthenticated);
        QCOMPARE(storedUids(), before);
        // After a no the user is back where the reset was asked for: the choice is still open if
        // it came from there, and is not shown otherwise. The cast is needed because QCOMPARE
        // wants the same type on both sides.
        QCOMPARE(bool(shownPicker()), fromTheChoice);
    }

    void addingALink_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("closed without linking") << false;
    }
    // Opening the link page from the choice stores a new link straight away and makes it current.
    // Closing the page must take that link out again and restore the previous current one.
    void addingALink()
    {
        QFETCH(bool, linked);
        storeLinks({ storedLink(kOslo, "Oslo") }, kOslo);
        startRoot();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        SelectOnboardingDialog *choice = openPicker();
        QVERIFY(choice);
        auto *add = choice->findChild<QWidget *>(QStringLiteral("addOnboardingButton"));
        QVERIFY(add);
        focusAndPress(add, Qt::Key_Return);
        OnboardingPage *linking = nullptr;
        // The macro evaluates its expression again on each try, so the assignment inside it picks
        // up the page as soon as it exists. It may exist before it is visible, hence both
        // conditions.
        QTRY_VERIFY((linking = choice->findChild<OnboardingPage *>()) && linking->isVisible());
        QWidget *linkDialog = linking->window();
        QApplication::setActiveWindow(linkDialog);
        // While the link page is open, the new empty link is the current one.
        QCOMPARE(storedUids().size(), 2);
        // The new link is appended, so it is the last one, after kOslo.
        const QString added = storedUids().constLast();
        QCOMPARE(DeviceManager::instance().currentOnboardingUid(), added);

        if (!linked) {
            // Escape goes to the dialog around the link page, not to the choice beneath it, which
            // has to stay open with its single row.
            pressInWindow(linkDialog, Qt::Key_Escape);
            QTRY_COMPARE(storedUids(), QStringList { QString::fromLatin1(kOslo) });
            QTRY_COMPARE(
                DeviceManager::instance().currentOnboardingUid(), QString::fromLatin1(kOslo));
            QTRY_COMPARE(choice->rows().size(), 1);
            QVERIFY(shownPicker());
            return;
        }
        QTRY_VERIFY(linking->form()->deviceCodeField()->editor()->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("demo1234"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), linking->form()->userCodeField()->editor());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1001"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), linking->form()->pinField()->editor());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1234"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QTRY_VERIFY(DeviceManager::instance().currentOnboardingData().isValid());
        QCOMPARE(DeviceManager::instance().currentOnboardingUid(), added);
        QCOMPARE(storedUids(), (QStringList { QString::fromLatin1(kOslo), added }));
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
    }

    void theChoiceReadsRightAndTabVisitsEveryControlInOrder_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("signed out") << false;
        QTest::newRow("signed in") << true;
    }
    // Checks the texts a screen reader gets and the Tab order, once signed out and once signed in,
    // since the chip on the current row depends on it.
    void theChoiceReadsRightAndTabVisitsEveryControlInOrder()
    {
        QFETCH(bool, signedIn);
        // Set before the window is built, so its texts are made in Norwegian from the start. The
        // literal "Slett alle" below relies on it.
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
        storeLinks({ storedLink(kOslo, "Oslo"), storedLink(kBergen, "Bergen") }, kOslo);
        startRoot();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        if (signedIn) {
            VivoDudu user;
            user.username = QStringLiteral("1001");
            signInWithMintedToken(*window, *backend, user);
        }
        SelectOnboardingDialog *choice = openPicker();
        QVERIFY(choice);
        auto *current
            = choice->findChild<GlobalChipWidget *>(QStringLiteral("onboardingRowCurrent"));
        QVERIFY(current);
        // "Logged in" only while someone is.
        QCOMPARE(current->accessibleName(), signedIn ? t().loggedIn() : t().selected());
        auto *till
            = choice->rows().constFirst()->findChild<QLabel *>(QStringLiteral("onboardingRowTill"));
        QVERIFY(till);
        // The label holds rich text; turning it into plain text keeps the check independent of the
        // markup.
        QCOMPARE(QTextDocumentFragment::fromHtml(till->text()).toPlainText(),
            t().till() + QStringLiteral(": Till 1 (1)"));
        auto *reset = choice->findChild<GlobalButtonBody *>(QStringLiteral("resetDeviceButton"));
        QVERIFY(reset);
        QCOMPARE(reset->accessibleName(), QStringLiteral("Slett alle"));

        // From the search: the current row and its "View", the other row and
        // its actions left to right, then "Delete all" and "Add".
        QTRY_COMPARE(QApplication::focusWidget(), choice->searchField()->lineEdit());
        QStringList visited;
        // Eight presses cover the eight controls after the search field: 2 for the current row, 1
        // for the other row, 3 for its actions and 2 at the bottom. The focus is read again on
        // each round because Tab has moved it.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->accessibleName();
        }
        QCOMPARE(visited.size(), 8);
        QCOMPARE(visited.mid(0, 3),
            (QStringList { onboardingDisplayName(DeviceManager::instance().currentOnboardingData()),
                t().show(), QStringLiteral("Demo Bergen") }));
        // Entries 3 to 5 are the actions of the other row. Both lists are sorted before they are
        // compared, so this checks that the three are visited together, whatever their order among
        // themselves.
        QStringList actions = visited.mid(3, 3);
        actions.sort();
        QStringList expected { t().show(), t().remove(), t().logOn() };
        expected.sort();
        QCOMPARE(actions, expected);
        QCOMPARE(visited.mid(6),
            (QStringList {
                QStringLiteral("Slett alle"), t().onboardingSelectionAddOnboardingLabelText() }));
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }

private:
    // Builds a complete link that points at the running backend with a token minted by it, so
    // requests made on this link are answered there.
    DeviceOnboardingData storedLink(const char *uid, const char *store) const
    {
        auto made = linkingTo(
            backend->baseUrl(), QString::fromLatin1(uid), backend->mintDeviceToken(3600));
        made.tenantName = QStringLiteral("Demo");
        made.storeName = QString::fromLatin1(store);
        made.tillName = QStringLiteral("Till");
        made.tillNumber = QStringLiteral("1");
        return made;
    }
    // Puts the links in storage and then starts the manager anew, so the program finds them as it
    // would after a restart. Call it before startRoot.
    void storeLinks(const QList<DeviceOnboardingData> &links, const char *current)
    {
        if (!DeviceManager::instance().isInitialized()) {
            DeviceManager::reset();
            await(DeviceManager::instance().init(sandbox.options()));
        }
        // The update receives the stored data and returns a changed copy: only the list and the
        // current uid are replaced, the rest is kept.
        await(DeviceStorage::instance().updateData([links, current](const DeviceData &data) {
            DeviceData next = data;
            next.deviceOnboardingDataList = links;
            next.currentOnboardingUid = QString::fromLatin1(current);
            return next;
        }));
        // The manager in memory was set up before the update, so it is dropped and initialised
        // again to load what was just written.
        DeviceManager::reset();
        await(DeviceManager::instance().init(sandbox.options()));
    }
    void startRoot() { startRootWindow(startup, window, sandbox); }
    // Waits for the login page and its user form. Returns null if another page is shown or the
    // form never appears, so callers have to check.
    LoginFormUserWidget *userForm()
    {
        // The QTRY macros leave the enclosing function with a plain return when they fail, which
        // does not compile in a function that returns a value. The lambda takes that return; the
        // helper itself goes on afterwards, so the result still needs a check.
        [&] { QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login)); }();
        auto *page = qobject_cast<LoginPage *>(window->currentPage());
        if (!page)
            return nullptr;
        [&] { QTRY_VERIFY(page->form()->userForm()); }();
        QApplication::setActiveWindow(window.get());
        return page->form()->userForm();
    }
    // The keys go where the focus is, as the user's do.
    static void focusAndPress(
        QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A widget only gets the keyboard focus while its window is active, so the window is
        // activated before setFocus.
        QApplication::setActiveWindow(target->window());
        target->setFocus(Qt::TabFocusReason);
        [&] { QTRY_COMPARE(QApplication::focusWidget(), target); }();
        QTest::keyClick(target, key, modifiers);
    }
    static void typeInto(QWidget *editor, const QString &text)
    {
        // Unlike focusAndPress this does not wait for the focus to arrive: the keys are sent to
        // the editor itself.
        editor->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(editor, text);
    }
    // A dialog that was closed may still be a child of the window, so only a visible one counts.
    // Null means no choice is on screen, which several tests expect.
    SelectOnboardingDialog *shownPicker() const
    {
        for (auto *choice : window->findChildren<SelectOnboardingDialog *>()) {
            if (choice->isVisible())
                return choice;
        }
        return nullptr;
    }
    // Opens the choice with Ctrl+Shift+S. The key goes to the focused widget, or to the window if
    // nothing has the focus. Returns null once the wait has run out.
    SelectOnboardingDialog *openPicker()
    {
        QApplication::setActiveWindow(window.get());
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(
            focused ? focused : window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        SelectOnboardingDialog *choice = nullptr;
        [&] { QTRY_VERIFY((choice = shownPicker())); }();
        // Later keys follow the focus, so the choice has to be the active window before a test
        // tabs through it.
        if (choice)
            QApplication::setActiveWindow(choice);
        return choice;
    }
    // Finds a row by its exact accessible name, or returns null.
    static QWidget *row(SelectOnboardingDialog *choice, const QString &name)
    {
        for (QWidget *made : choice->rows()) {
            if (made->accessibleName() == name)
                return made;
        }
        return nullptr;
    }
    // The question on top, waited for up to waitMs.
    static GlobalConfirmDialog *askedQuestion(int waitMs = 5000)
    {
        QElapsedTimer waited;
        waited.start();
        // The body runs before the time is checked, so there is at least one look even with a
        // waitMs of 0. A QTRY macro would fail the test on a timeout, while here null is a valid
        // answer.
        do {
            if (auto *question
                = qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget()))
                return question;
            QTest::qWait(10);
        } while (waited.elapsed() < waitMs);
        return nullptr;
    }
    // Yes is Ctrl+Return, not a plain Return; no is Escape.
    static void answer(GlobalConfirmDialog *question, bool yes)
    {
        pressInWindow(question, yes ? Qt::Key_Return : Qt::Key_Escape,
            yes ? Qt::ControlModifier : Qt::NoModifier);
    }
    // A key where the focus is in that window, as the user's keys go.
    static void pressInWindow(
        QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QApplication::setActiveWindow(window);
        // Activating a window may not move the focus at once, so wait until some widget has it.
        [&] { QTRY_VERIFY(QApplication::focusWidget()); }();
        QWidget *focused = QApplication::focusWidget();
        // If the focus is still in another window, the key goes to the given window itself, so it
        // cannot end up in a dialog behind it.
        QTest::keyClick(focused && focused->window() == window ? focused : window, key, modifiers);
    }

    std::unique_ptr<standin::Backend> backend;
    // Made once for the whole class, unlike the other members. Its options are passed at each
    // manager start, and cleanup empties the storage between tests.
    StorageSandbox sandbox;
    std::unique_ptr<AppStartup> startup;
    // Null until startRoot has run; shownPicker and openPicker use it without a check.
    std::unique_ptr<ZaduSalesApp> window;
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header.
ZADU_TEST(TestLinkChoice)
#include "test_link_choice.moc"
