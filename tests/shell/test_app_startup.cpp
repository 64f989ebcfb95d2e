#include "api/http/token_session.h"
#include "data/repository/device_repository.h"
#include "data/support/files/file_save_dialog.h"
#include "data/support/session/token_refresh_notifier.h"
#include "device/device_manager.h"
#include "device/network_manager.h"
#include "device_test_support.h"
#include "foundation/error_reporter.h"
#include "shell/app_repositories.h"
#include "shell/connection/session_token_bridge.h"
#include "shell/error_reporting/http_error_reporter.h"
#include "shell/startup/app_startup.h"
#include "test_registry.h"
#include "ui/files/host_file_save_dialog.h"
#include "ui/theme/app_theme.h"

#include <QApplication>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace testing;

// Start-up installs the real seams, not the placeholders the lower layers
// fall back to, and a request made through what it built reaches the
// backend.
class TestAppStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        HttpClientWithMiddleware::resetNetwork();
        NetworkManager::reset();
        TokenRefreshNotifier::reset();
        backend.start();
        backend.route("POST", QStringLiteral("/v2/error-reports"),
            [](const standin::Request &, const standin::PathParams &) {
                return standin::Reply::empty(202);
            });
        // A device linked to the stand-in, as an earlier run left it stored.
        DeviceManager::reset();
        await(DeviceManager::instance().init(sandbox.options()));
        const auto linking = linkingTo(
            backend.baseUrl(), QStringLiteral("1700000000001"), backend.mintDeviceToken(3600));
        storeOnlyLink(linking);
        DeviceManager::reset();
    }
    void cleanup()
    {
        stopApplication();
        wipeStorage();
        HttpClientWithMiddleware::resetNetwork();
    }

    void installsEveryRealSeam()
    {
        AppStartup startup;
        startAgainstTheStandIn(startup);

        QVERIFY(startup.finished);
        QVERIFY(!startup.deviceFailure);
        QVERIFY(DeviceManager::instance().isInitialized());
        QVERIFY(DeviceManager::instance().hasOnboardingData());
        QVERIFY(dynamic_cast<HostReachabilityChecker *>(NetworkManager::instance().checker()));
        QVERIFY(NetworkManager::instance().currentState().hasInternetConnection);
        QVERIFY(TokenRefreshNotifier::instance().isInitialized());
        QVERIFY(!qApp->styleSheet().isEmpty());
        QCOMPARE(QApplication::palette().color(QPalette::Window),
            ThemeController::instance().colors().background);
        QVERIFY(dynamic_cast<SessionTokenBridge *>(&TokenSession::instance()));
        QVERIFY(dynamic_cast<HostFileSaveDialog *>(&FileSaveDialog::instance()));
        const auto *reporter = dynamic_cast<HttpErrorReporter *>(&ErrorReporter::instance());
        QVERIFY(reporter);
        QVERIFY(reporter->isSending());
        QVERIFY(startup.clients && startup.repositories);

        // Through the repositories, the connectivity guard and the device
        // token, to the stand-in.
        const auto health = await(startup.repositories->deviceRepository().getHealth());
        Q_UNUSED(health);
        QCOMPARE(backend.requests("GET", QStringLiteral("/v2/health")).size(), 1);
    }

    void reportsCarryTheSessionTags()
    {
        AppStartup startup;
        startAgainstTheStandIn(startup);

        ErrorReporter::instance().captureException(
            QStringLiteral("boom"), QStringLiteral("frame 1"));
        QTRY_COMPARE(backend.requests("POST", QStringLiteral("/v2/error-reports")).size(), 1);
        const auto body = QJsonDocument::fromJson(
            backend.requests("POST", QStringLiteral("/v2/error-reports")).constFirst().body)
                              .object();
        QCOMPARE(body.value(u"message").toString(), QStringLiteral("boom"));
        QCOMPARE(body.value(u"stackTrace").toString(), QStringLiteral("frame 1"));
        const auto tags = body.value(u"tags").toObject();
        for (const char *key : { "environment", "tenant", "store", "till", "user" })
            QVERIFY2(tags.contains(QLatin1StringView(key)), key);
    }

    void reportsNeverTravelInTheClear_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("sending");
        QTest::newRow("https") << u"https://reports.example.com/api"_qs << true;
        QTest::newRow("http to this machine") << u"http://127.0.0.1:9/r"_qs << true;
        QTest::newRow("http elsewhere") << u"http://reports.example.com/api"_qs << false;
        QTest::newRow("none") << QString() << false;
        QTest::newRow("not a web address") << u"file:///tmp/reports"_qs << false;
    }
    void reportsNeverTravelInTheClear()
    {
        QFETCH(QString, endpoint);
        QFETCH(bool, sending);
        QCOMPARE(HttpErrorReporter(QUrl(endpoint)).isSending(), sending);
    }

private:
    // Start-up over the stored link, reporting errors to the stand-in.
    void startAgainstTheStandIn(AppStartup &startup)
    {
        AppStartupOptions options;
        options.storage = sandbox.options();
        options.errorReportEndpoint
            = QUrl(backend.baseUrl().toString() + QStringLiteral("/error-reports"));
        await(startApplication(startup, options));
    }

    standin::Backend backend;
    StorageSandbox sandbox;
};

ZADU_TEST(TestAppStartup)
#include "test_app_startup.moc"
