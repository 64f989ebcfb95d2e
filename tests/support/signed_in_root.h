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
        DeviceManager::reset();
        await(DeviceManager::instance().init(sandbox.options()));
        storeOnlyLink(linkingTo(
            backend->baseUrl(), QStringLiteral("1700000000001"), backend->mintDeviceToken(3600)));
        DeviceManager::reset();
    }
    // Ends on the sign-in page, unless told not to wait for it.
    void start(const StorageSandbox &sandbox, bool untilSignInPage = true)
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
        window->resize(1280, 960);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
        window->start(*startup);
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
