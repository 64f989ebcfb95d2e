/*
 * Starts the real root window against a local test backend, signs a user in and follows the frame
 * from loading to menu, page, menu dialog, logout and closing. A test usually begins with
 * startSignedIn(), which waits for the login page and then signs in; the handlings load after
 * that, so tests wait for the menu page before they use menu entries. Pages are replaced and not
 * updated, which is why the frame and its content are asked for again after each change. Network,
 * device and user objects are shared by the whole program and are reset around each test.
 */
#include "api/http/http_client_with_middleware.h"
#include "data/support/session/token_refresh_notifier.h"
#include "data/support/session/user_manager.h"
#include "demo_domains.h"
#include "device/app_sizes_scaler.h"
#include "device/network_manager.h"
#include "device_test_support.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/localizations.h"
#include "shell/app_shortcuts.h"
#include "shell/auth/auth_cubit.h"
#include "shell/frame/app_bar_widget.h"
#include "shell/frame/app_page_cubit.h"
#include "shell/frame/app_page_widget.h"
#include "shell/frame/authenticated_app.h"
#include "shell/menu/app_main_menu.h"
#include "shell/menu/app_menu_items.h"
#include "shell/routing/route_pages.h"
#include "shell/startup/app_startup.h"
#include "shell/zadu_sales_app.h"
#include "signed_in_root.h"
#include "test_registry.h"

#include "features/service/rma/rma_orders_page.h"

#include "features/sale/keyboard/sale_keyboard_mode_view.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

using namespace testing;

// The signed-in frame under the real root: what the page area shows while
// the handlings load, when they fail and after a retry, and that a new
// sign-in never starts on the page the last user left.
class TestAuthenticatedFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Installed once for the whole class and removed at the end, so that later test classes do not
    // get this frame for the signed-in route.
    void initTestCase() { installAuthenticatedFrame(); }
    void cleanupTestCase() { setRoutePageFactory(AppRoute::authenticated, {}); }
    void init()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        // These objects outlive a single test. Resetting them keeps connections, tokens and users
        // of an earlier test out of this one.
        HttpClientWithMiddleware::resetNetwork();
        NetworkManager::reset();
        TokenRefreshNotifier::reset();
        UserManager::reset();
        AppMenuItems::reset();
        backend = std::make_unique<standin::Backend>();
        backend->start();
        standin::registerDemoTenant(*backend);
        DeviceManager::reset();
    }
    void cleanup()
    {
        // Taken down from the top: the window first, then the application and its startup, then
        // the stored data, and the backend last, so nothing is left that still talks to it.
        window.reset();
        stopApplication();
        startup.reset();
        setLinkChooser({});
        wipeStorage();
        backend.reset();
        HttpClientWithMiddleware::resetNetwork();
        AppMenuItems::reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    void theFrameShowsTheMenuPageOnceTheHandlingsAreLoaded()
    {
        startSignedIn();
        AuthenticatedApp *frame = this->frame();
        QVERIFY(frame);
        // Checked without waiting, right after the sign-in. A wait here could let the handlings
        // arrive and the menu replace the working display.
        QVERIFY(frame->pageContent()->findChild<QWidget *>(u"pageAreaWorking"_qs));
        QTRY_VERIFY(qobject_cast<AppMainMenuPage *>(frame->pageContent()));
        // Entering the frame must load the handlings once, not once per widget that needs them.
        QCOMPARE(backend->requests("GET", handlingsPath()).size(), 1);
        // The menu is the page itself here, so a button to open it would have no purpose.
        QVERIFY(!frame->appBar()->menuButton()->showsButton());
        QCOMPARE(frame->appBar()->userText()->text(), t().user() + u" Kari Nordmann"_qs);
    }

    void failingHandlingsShowTheErrorAndRetryLoadsTheMenu()
    {
        // Set before the sign-in, because the handlings are requested as soon as the frame
        // appears. It is not lifted before the retry, which succeeds, so only the first request
        // fails.
        backend->setOverride("GET", handlingsPath(), answerWith(500, std::nullopt, 1));
        startSignedIn();
        AuthenticatedApp *frame = this->frame();
        GlobalErrorWidget *error = nullptr;
        // The assignment inside the check is repeated until the widget exists, and the pointer is
        // then ready for use.
        QTRY_VERIFY((error = frame->pageContent()->findChild<GlobalErrorWidget *>()));
        QVERIFY(!error->buttons().isEmpty());
        QTest::mouseClick(error->buttons().first(), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<AppMainMenuPage *>(frame->pageContent()));
        // One request failed and one came from the retry; the error display must not repeat the
        // request by itself.
        QCOMPARE(backend->requests("GET", handlingsPath()).size(), 2);
    }

    void aChosenPageReplacesTheMenuAndTheBarShowsItsTitle()
    {
        startSignedIn();
        AuthenticatedApp *frame = this->frame();
        QTRY_VERIFY(qobject_cast<AppMainMenuPage *>(frame->pageContent()));
        // The menu entries exist only once the handlings are loaded, hence the wait for the menu
        // page above.
        pages()->onActivePageChanged(
            AppMenuItems::pageEntry(AppPageENUM::purchaseAndReceivementRmaOrders)->asPage());
        QTRY_VERIFY(qobject_cast<AppPageWidget *>(frame->pageContent()));
        QWidget *view = nullptr;
        // The page's own view may appear later than the widget around it, so it is waited for
        // separately.
        QTRY_VERIFY((view = frame->pageContent()->findChild<RMAOrdersPage *>()));
        QVERIFY(frame->appBar()->menuButton()->showsButton());
        // Escape on the page opens the menu over it.
        QTRY_VERIFY(QApplication::focusWidget() && view->isAncestorOf(QApplication::focusWidget()));
        // Keys go to the widget with the focus. Without the wait above, Escape could be sent while
        // the focus is still outside the page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(AppMainMenuDialog::current() && AppMainMenuDialog::current()->isVisible());
        // The menu box is the whole window: a window manager puts no title
        // bar of its own over it.
        QVERIFY(AppMainMenuDialog::current()->windowFlags() & Qt::FramelessWindowHint);
        // Choosing another page closes it.
        pages()->onSetActivePage();
        QTRY_VERIFY(!AppMainMenuDialog::current());
    }

    // In the keyboard layout the sale entry shows the sale home with its bar.
    void theSaleEntryShowsTheKeyboardSaleHome()
    {
        startSignedIn();
        QTRY_VERIFY(qobject_cast<AppMainMenuPage *>(frame()->pageContent()));
        pages()->onSetActivePage();
        // Touch mode is off here, so the sale entry leads to the keyboard layout.
        QTRY_VERIFY(frame()->pageContent()->findChild<SaleKeyboardModeView *>());
        QVERIFY(!frame()->pageContent()->findChild<PageNotInThisVersionView *>());
    }

    void signingInAgainNeverStartsOnThePreviousPage()
    {
        startSignedIn();
        QTRY_VERIFY(qobject_cast<AppMainMenuPage *>(frame()->pageContent()));
        // Leaves a page active on purpose, so that the logout has something to forget.
        pages()->onActivePageChanged(
            AppMenuItems::pageEntry(AppPageENUM::productsPricelists)->asPage());
        window->logoutUser();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        // Checked as soon as the login page shows: by then the logout must have cleared both the
        // page and the loading state.
        QVERIFY(!pages()->state().activePage);
        QVERIFY(pages()->state().initState.isIdle());
        signIn();
        QTRY_VERIFY(frame());
        // The same window is used again, yet the handlings are loaded afresh for the new sign-in
        // instead of showing the old menu.
        QVERIFY(frame()->pageContent()->findChild<QWidget *>(u"pageAreaWorking"_qs));
        QTRY_VERIFY(qobject_cast<AppMainMenuPage *>(frame()->pageContent()));
        QVERIFY(!pages()->state().activePage);
    }

    // The touch switch of the menu's sale row restyles the whole window and
    // rebuilds the page; from the menu dialog over a page it also closes
    // that dialog. Both happen after the click that asked for them.
    void theMenuTouchSwitchChangesTheLayout_data()
    {
        QTest::addColumn<bool>("fromDialog");
        QTest::newRow("menu page") << false;
        QTest::newRow("menu dialog over a page") << true;
    }
    void theMenuTouchSwitchChangesTheLayout()
    {
        QFETCH(bool, fromDialog);
        startSignedIn();
        QTRY_VERIFY(qobject_cast<AppMainMenuPage *>(frame()->pageContent()));
        // The widget in which the switch is looked for: the menu page, or the dialog once it is
        // open.
        QWidget *menu = frame()->pageContent();
        if (fromDialog) {
            pages()->onActivePageChanged(
                AppMenuItems::pageEntry(AppPageENUM::productsPricelists)->asPage());
            QTRY_VERIFY(qobject_cast<AppPageWidget *>(frame()->pageContent()));
            QWidget *page = frame()->pageContent();
            QTRY_VERIFY(
                QApplication::focusWidget() && page->isAncestorOf(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(AppMainMenuDialog::current() && AppMainMenuDialog::current()->isVisible());
            // Must come before the lambda below, which copies this pointer when it is created.
            menu = AppMainMenuDialog::current();
        }
        const auto findToggle = [menu]() -> QAbstractButton * {
            // A matching button may exist without being on screen, so visibility is checked as
            // well as the name; only a visible one can be clicked.
            for (auto *button : menu->findChildren<QAbstractButton *>())
                if (button->accessibleName() == t().touchMode() && button->isVisible())
                    return button;
            return nullptr;
        };
        // The dialog opens in the folder of the page under it; Esc there goes
        // up to the top.
        if (fromDialog) {
            // Until the dialog has the focus, Escape would go to the page underneath.
            QTRY_VERIFY(
                QApplication::focusWidget() && menu->isAncestorOf(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        QAbstractButton *toggle = nullptr;
        QTRY_VERIFY((toggle = findToggle()) != nullptr);
        QVERIFY(toggle);
        // The click has to turn the mode on, so it must be off at this point.
        QVERIFY(!DeviceManager::instance().currentOnboardingData().touchMode);

        // The window is restyled, and the dialog closed, once the click has
        // returned, never from inside its handler.
        bool inClick = false;
        // Once true it stays true, so a restyling during the click is not lost if another follows
        // later.
        bool restyledInClick = false;
        QObject watcher;
        // The watcher is the context of the connection. It is declared after the flags and
        // destroyed before them, so the lambda never runs on variables that are gone.
        connect(&ThemeController::instance(), &ThemeController::themeChanged, &watcher,
            [&] { restyledInClick = restyledInClick || inClick; });
        // Turns null if the dialog is destroyed, so the check after the click can tell a closed
        // dialog from a deleted one without touching freed memory.
        const QPointer<QWidget> dialog(fromDialog ? menu : nullptr);
        inClick = true;
        QTest::mouseClick(toggle, Qt::LeftButton);
        inClick = false;
        QVERIFY(!restyledInClick);
        // Right after the click the dialog must still exist and be visible; closing it is waited
        // for further down.
        QVERIFY(!fromDialog || (dialog && dialog->isVisible()));
        QTRY_VERIFY(pages()->state().isTouchModeEnabled);
        QVERIFY(DeviceManager::instance().currentOnboardingData().touchMode);
        // The sizes must have changed along with the stored setting.
        QCOMPARE(AppSizesScaler::instance().factor(), AppSizesScaler::kTouchFactor);
        if (fromDialog)
            QTRY_VERIFY(!AppMainMenuDialog::current());
        QVERIFY(window->isVisible());
        // The change of layout must neither close the window nor sign the user out.
        QCOMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::authenticated));
    }

    // The host's close request: the window goes at once unless an order is
    // open at the till, which is parked first and then the window goes.
    void theWindowClosesOnTheFirstRequest_data()
    {
        QTest::addColumn<bool>("openOrder");
        QTest::newRow("no open order: at once") << false;
        QTest::newRow("open order: parked, then closed") << true;
    }
    void theWindowClosesOnTheFirstRequest()
    {
        QFETCH(bool, openOrder);
        startSignedIn();
        QTRY_VERIFY(qobject_cast<AppMainMenuPage *>(frame()->pageContent()));
        SaleCubit *sale = window->session().sale;
        QVERIFY(sale);
        if (openOrder)
            await(sale->onCreateNewOrder(false, false));
        // Checks the starting point for both rows: an order is open exactly when the row asks for
        // one.
        QCOMPARE(sale->state().openOrder() != nullptr, openOrder);
        // Forgets the requests of the sign-in and of the new order, so only those caused by
        // closing are counted below.
        backend->clearRequests();
        // QWidget::close() returns false when the close is refused. With an open order the first
        // request is refused while the order is being parked.
        QCOMPARE(window->close(), !openOrder);
        if (openOrder) {
            QVERIFY(window->isVisible());
            // No second close() is sent: the window has to go by itself after the parking.
            QTRY_VERIFY(!window->isVisible());
        }
        QVERIFY(!window->isVisible());
        qsizetype parked = 0;
        // Parking shows up at the backend as a PUT to a path ending in "/status". There must be
        // one for an open order and none otherwise.
        for (const auto &request : backend->requests())
            if (request.method == "PUT" && request.path.endsWith(u"/status"))
                ++parked;
        QCOMPARE(parked, openOrder ? 1 : 0);
    }

private:
    // Includes the path of the backend's base address, so that overrides and recorded requests are
    // matched by the full path.
    QString handlingsPath() const
    {
        return backend->baseUrl().path() + u"/tenants/"_qs
            + QString::fromLatin1(standin::kDemoTenant) + u"/handlings"_qs;
    }
    // Null while another page, such as the login, is current, so a test can also use it to wait
    // for the frame.
    AuthenticatedApp *frame() const
    {
        return qobject_cast<AuthenticatedApp *>(window->currentPage());
    }
    AppPageCubit *pages() const { return window->session().pages; }
    // Returns with the frame in place but the handlings possibly still loading; callers wait for
    // the menu themselves.
    void startSignedIn()
    {
        storeStandInLink(*backend, sandbox);
        startRootWindow(startup, window, sandbox, QSize(1280, 900));
        // A failed check inside startRootWindow() leaves only that function, so the failure has to
        // be noticed here before the window is used.
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        signIn();
        // Compared without waiting: the sign-in has changed the route by the time it returns.
        QCOMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::authenticated));
    }
    // Separate from the start, so that a test can sign in again in a window that is already
    // running.
    void signIn()
    {
        VivoDudu user;
        user.username = QStringLiteral("1001");
        user.languageCode = QStringLiteral("en");
        TenantUser tenantUser;
        // The name the app bar is expected to show after the sign-in.
        tenantUser.displayName = u"Kari Nordmann"_qs;
        signInWithMintedToken(*window, *backend, user, tenantUser);
    }

    // Members are destroyed in reverse order: the window goes before the startup, and the backend
    // goes last.
    std::unique_ptr<standin::Backend> backend;
    StorageSandbox sandbox;
    std::unique_ptr<AppStartup> startup;
    std::unique_ptr<ZaduSalesApp> window;
};

ZADU_TEST(TestAuthenticatedFrame)
#include "test_authenticated_frame.moc"
