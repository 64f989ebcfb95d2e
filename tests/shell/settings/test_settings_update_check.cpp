/*
 * Runs the update check against a local backend and reads the outcome from the banner it leaves.
 * Each data row sets the feed, the build stage and whether the feed request fails; the test turns
 * these into the backend's answers and the checker's options, then awaits a single check.
 * checkForUpdatesNow() is handed no checker, so the test first makes sure that the one it built is
 * the current one.
 */
#include "await_task.h"
#include "demo_domains.h"
#include "device_test_support.h"
#include "l10n/localizations.h"
#include "shell/settings/settings_update_check.h"
#include "shell/update/update_checker.h"
#include "standin_backend.h"
#include "test_paths.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"

#include <QFile>
#include <QTest>

using namespace testing;

// The settings dialog's update button against the stand-in's feed: what
// the user hears for a newer version, for none, when this build checks
// nothing, and when the feed cannot be read.
class TestSettingsUpdateCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The expected texts are English. The language belongs to an application-wide object, so
        // cleanup() sets it again for whatever runs next.
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        GlobalBanner::init(window.get());
        backend = std::make_unique<standin::Backend>();
        backend->start();
        services = standin::registerShellServicesDemo(*backend);
    }
    void cleanup()
    {
        // The banner was set up on this window, so it is cleared while the window still exists.
        GlobalBanner::clearBanner();
        window.reset();
        backend.reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    void theUserHearsTheOutcome_data()
    {
        QTest::addColumn<QString>("feed"); // a fixture, "" for the empty channel
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("feedFails");
        QTest::addColumn<int>("banner");
        QTest::addColumn<QString>("text");
        const int beta = int(BuildStageENUM::beta);
        QTest::newRow("a newer version")
            << "appcast_two_versions.xml" << beta << false << int(BannerType::info)
            << "A newer version of Zadu Dizeva is available: 2.10.0";
        QTest::newRow("none newer")
            << "" << beta << false << int(BannerType::info) << "You have the newest version";
        QTest::newRow("a developer build checks nothing")
            << "appcast_two_versions.xml" << int(BuildStageENUM::developer) << false
            << int(BannerType::info) << "Updates are not checked on this installation";
        QTest::newRow("the feed cannot be read")
            << "" << beta << true << int(BannerType::error) << "Could not check for updates";
    }
    void theUserHearsTheOutcome()
    {
        QFETCH(QString, feed);
        QFETCH(int, stage);
        QFETCH(bool, feedFails);
        QFETCH(QString, text);
        if (!feed.isEmpty()) {
            QFile file(QStringLiteral(TEST_SOURCE_DIR "/fixtures/") + feed);
            QVERIFY(file.open(QIODevice::ReadOnly));
            services->feed = file.readAll();
        }
        // Answers the feed's address with a 404. The row expects an error banner for this, so a
        // failed request must not read as "no newer version".
        if (feedFails)
            backend->setOverride(
                "GET", QStringLiteral("/dist/vexadizeva/{stage}/appcast.xml"), answerWith(404));
        UpdateChecker::Options options;
        // The backend's base URL carries more than the feed needs: its path is emptied so that
        // feedHost names the host alone.
        QUrl host = backend->baseUrl();
        host.setPath(QString());
        options.feedHost = host;
        options.publicKey = services->publicKey;
        options.stage = BuildStageENUM(stage);
        // Lower than the 2.10.0 that the first row expects to be offered.
        options.currentVersion = QStringLiteral("2.0.0");
        // Answers the same on every machine, so the row's stage decides whether anything is
        // checked.
        options.isDisabledOnDevice = [] { return false; };
        UpdateChecker checker(options);
        QCOMPARE(UpdateChecker::current(), &checker);

        await(checkForUpdatesNow());

        QVERIFY(GlobalBanner::current());
        // QTEST compares with the row's "banner" column by itself, which is why that column has no
        // QFETCH above.
        QTEST(int(GlobalBanner::current()->type()), "banner");
        // Only the start has to match, as the message may go on after the expected text; a failure
        // prints the message whole.
        QVERIFY2(GlobalBanner::current()->message().startsWith(text),
            qPrintable(GlobalBanner::current()->message()));
    }

private:
    std::unique_ptr<QWidget> window;
    std::unique_ptr<standin::Backend> backend;
    std::shared_ptr<standin::ShellServicesScript> services;
};

ZADU_TEST(TestSettingsUpdateCheck)
#include "test_settings_update_check.moc"
