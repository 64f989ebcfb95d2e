#pragma once
// The whole client against the stand-in backend: the application root
// started on a device linked to it, a demo user signed in, and the root
// stopped again, as often as a test needs (a restart is a stop and a start
// on the same or a copied storage).
//
//   SignedInRoot root;
//   root.storeLinkToTheStandIn(sandbox);
//   root.start(sandbox);
//   root.signIn();
//   SaleCubit *sale = root.window->session().sale;

#include "api/http/http_client_with_middleware.h"
#include "data/repository/auth_repository.h"
#include "data/support/session/token_refresh_notifier.h"
#include "data/support/session/user_manager.h"
#include "demo_domains.h"
#include "device/network_manager.h"
#include "device_test_support.h"
#include "shell/app_repositories.h"
#include "shell/app_shortcuts.h"
#include "shell/auth/auth_cubit.h"
#include "shell/error_reporting/http_error_reporter.h"
#include "shell/startup/app_startup.h"
#include "shell/startup/client_screens.h"
#include "shell/startup/sign_in_screens.h"
#include "shell/zadu_sales_app.h"
#include "ui/banner/global_banner.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

namespace testing {

// The pieces of the signed-in root, for a test that keeps its own stand-in,
// start-up and window: the link stored, the root started, a user signed in.

// Stores a link to the stand-in on the sandbox's storage and leaves the
// device manager reset, or, with `reread`, initialised on it again. With
// `onOpenStorage`, a device manager already initialised is written through
// as it is.
struct StandInLinkSteps {
    bool onOpenStorage = false;
    bool reread = false;
};
inline void storeStandInLink(
    standin::Backend &backend, const StorageSandbox &sandbox, StandInLinkSteps steps = {})
{
    if (!steps.onOpenStorage || !DeviceManager::instance().isInitialized()) {
        DeviceManager::reset();
        await(DeviceManager::instance().init(sandbox.options()));
    }
    storeOnlyLink(linkingTo(
        backend.baseUrl(), QStringLiteral("1700000000001"), backend.mintDeviceToken(3600)));
    DeviceManager::reset();
    if (steps.reread)
        await(DeviceManager::instance().init(sandbox.options()));
}

// Starts the application on the sandbox's storage and the root window at
// that size, shown and active; returns as soon as the root has started (the
// caller waits for the page it expects).
inline void startRootWindow(std::unique_ptr<AppStartup> &startup,
    std::unique_ptr<ZaduSalesApp> &window, const StorageSandbox &sandbox,
    QSize size = QSize(1280, 960))
{
    DeviceManager::reset();
    startup = std::make_unique<AppStartup>();
    AppStartupOptions options;
    options.storage = sandbox.options();
    options.errorReportEndpoint = QUrl();
    options.updateFeedHost = QUrl();
    await(startApplication(*startup, options));
    QVERIFY(startup->repositories);
    window = std::make_unique<ZaduSalesApp>();
    window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QApplication::setActiveWindow(window.get());
    window->start(*startup);
}

// Signs the user in on the root's session with a token the stand-in minted
// for them, without the PIN form.
inline void signInWithMintedToken(ZaduSalesApp &window, standin::Backend &backend,
    const VivoDudu &user, std::optional<TenantUser> tenantUser = std::nullopt)
{
    await(window.session().auth->onSignedIn(backend.mintAccessToken(user.username, 3600),
        DeviceManager::instance().deviceInfo(), user, std::move(tenantUser)));
}

struct SignedInRoot {
    std::unique_ptr<standin::Backend> backend = std::make_unique<standin::Backend>();
    std::unique_ptr<AppStartup> startup;
    std::unique_ptr<ZaduSalesApp> window;

    SignedInRoot()
    {
        // The tenant the running program meets under scripts/run.
        standin::registerDemoTenant(*backend);
        backend->start();
        resetProcessState();
        installClientScreens();
    }
    ~SignedInRoot()
    {
        stop();
        removeSignInScreens();
        if (DeviceStorage::instance().isInitialized())
            await(DeviceStorage::instance().clear());
        DeviceManager::reset();
        backend.reset();
        HttpClientWithMiddleware::resetNetwork();
    }

    // What a new process starts with.
    static void resetProcessState()
    {
        HttpClientWithMiddleware::resetNetwork();
        NetworkManager::reset();
        TokenRefreshNotifier::reset();
        UserManager::reset();
        DeviceManager::reset();
    }
    void storeLinkToTheStandIn(const StorageSandbox &sandbox)
    {
        storeStandInLink(*backend, sandbox);
    }
    // Ends on the sign-in page, unless told not to wait for it.
    void start(const StorageSandbox &sandbox, bool untilSignInPage = true)
    {
        startRootWindow(startup, window, sandbox);
        if (QTest::currentTestFailed())
            return;
        if (untilSignInPage)
            QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
    }
    // The demo user 1001 with the PIN the stand-in knows, so that a silent
    // sign-in again works.
    void signIn()
    {
        const QString code = QStringLiteral("1001");
        const QString pin = QStringLiteral("1234");
        const auto answer = await(startup->repositories->authRepository().login(pin, code));
        await(window->session().auth->onSignedIn(answer.accessToken,
            DeviceManager::instance().deviceInfo(), answer.user, answer.tenantUser));
        QCOMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::authenticated));
    }
    void stop()
    {
        GlobalBanner::clearBanner();
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(widget))
                widget->close();
        }
        window.reset();
        stopApplication();
        startup.reset();
        setRequestLogOpener({});
        setLinkChooser({});
        setReportedTenantUser(std::nullopt);
    }
};

} // namespace testing
