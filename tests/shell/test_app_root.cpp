#include "api/http/http_client_with_middleware.h"
#include "data/support/session/token_refresh_notifier.h"
#include "data/support/session/user_manager.h"
#include "device/network_manager.h"
#include "device_test_support.h"
#include "l10n/localizations.h"
#include "shell/app_shortcuts.h"
#include "shell/auth/auth_cubit.h"
#include "shell/error_reporting/http_error_reporter.h"
#include "shell/settings/app_settings_cubit.h"
#include "shell/startup/app_startup.h"
#include "shell/zadu_sales_app.h"
#include "signed_in_root.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace testing;

namespace {

QString tag(const ErrorReportTags &tags, const char *key)
{
    for (const auto &[name, value] : tags)
        if (name == QLatin1StringView(key))
            return value;
    return QStringLiteral("(missing)");
}

} // namespace

// The root: which page each route and status opens, the start-up into the
// right page, the application-wide keys and the tags of error reports.
class TestAppRoot : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        HttpClientWithMiddleware::resetNetwork();
        NetworkManager::reset();
        TokenRefreshNotifier::reset();
        UserManager::reset();
        backend = std::make_unique<standin::Backend>();
        backend->start();
        DeviceManager::reset();
    }
    void cleanup()
    {
        window.reset();
        stopApplication();
        startup.reset();
        setRequestLogOpener({});
        setLinkChooser({});
        setReportedTenantUser(std::nullopt);
        wipeStorage();
        backend.reset();
        HttpClientWithMiddleware::resetNetwork();
    }

    void routeTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("route");
        const auto row
            = [](const char *label, const char *name, AuthStatus status, AppRoute route) {
                  QTest::newRow(label) << QString::fromLatin1(name) << int(status) << int(route);
              };
        row("/ initiating", "/", AuthStatus::initiating, AppRoute::splash);
        row("/ environment required", "/", AuthStatus::enviromentRequired, AppRoute::onboarding);
        row("/ onboarding required", "/", AuthStatus::onboardingRequired, AppRoute::onboarding);
        row("/ unauthenticated", "/", AuthStatus::unauthenticated, AppRoute::login);
        row("/ saving", "/", AuthStatus::savingLoginDetails, AppRoute::login);
        row("/ authenticated", "/", AuthStatus::authenticated, AppRoute::authenticated);
        row("/login whatever the status", "/login", AuthStatus::authenticated, AppRoute::login);
        row("/onboarding", "/onboarding", AuthStatus::initiating, AppRoute::onboarding);
        row("/authenticated", "/authenticated", AuthStatus::initiating, AppRoute::authenticated);
        row("unknown name", "/settings", AuthStatus::authenticated, AppRoute::splash);
    }
    void routeTable()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(int, route);
        QCOMPARE(int(routeForName(name, status)), route);
    }

    void aFreshMachineStartsOnTheLinkingPage()
    {
        startRoot();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::onboarding));
        QCOMPARE(window->session().auth->state().status, AuthStatus::onboardingRequired);
        QVERIFY(backend->requests().isEmpty());
    }

    void aLinkedDeviceStartsOnTheSignInPage()
    {
        storeLinkToTheStandIn();
        startRoot();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        QCOMPARE(backend->requests("GET", QStringLiteral("/v2/device")).size(), 1);
        auto *page = qobject_cast<PlaceholderPage *>(window->currentPage());
        QVERIFY(page);
        QCOMPARE(page->title(), t().login());
    }

    void theStartUpFailureIsTheWholeApplication()
    {
        startup = std::make_unique<AppStartup>();
        AppStartupOptions options;
        options.storage = sandbox.options();
        options.storage.openPreferences = []() -> std::unique_ptr<QSettings> {
            throw std::runtime_error("The preference store cannot be opened");
        };
        await(startApplication(*startup, options));
        window = std::make_unique<ZaduSalesApp>();
        window->start(*startup);
        const auto *error = window->findChild<QLabel *>(QStringLiteral("failureError"));
        QVERIFY(error);
        QVERIFY(error->text().contains(u"The preference store cannot be opened"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("failureTitle"))->text(),
            QStringLiteral("Fatal error during app startup"));
        QVERIFY(!window->session().auth);
        QVERIFY(backend->requests().isEmpty());
    }

    // A settings file damaged on disk or by hand never stops the start: the
    // till starts as a new one, and what could not be read is kept.
    void aTamperedSettingsFileStartsAsAFirstRun_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("noSettingsFile");
        // Some damage Qt finds only when it writes the file again, which it
        // has then rewritten: what moves aside is no longer the damage.
        QTest::addColumn<bool>("keptAsItWas");
        QRandomGenerator random(20261229);
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        QTest::newRow("64 KiB of random bytes") << noise << true << true;
        QTest::newRow("zero bytes") << QByteArray(4096, '\0') << true << false;
        QTest::newRow("a record cut short")
            << QByteArray("[General]\ndata=\"{\\\"currentOnboardingUid\\\":\\\"a\\\",\\\"deviceOnb")
            << false << false;
        QTest::newRow("a record that is a number")
            << QByteArray("[General]\ndata=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n") << false
            << false;
        QTest::newRow("a record that is a list")
            << QByteArray("[General]\ndata=a, b, c\n") << false << false;
        QTest::newRow("a record of the wrong shape")
            << QByteArray("[General]\ndata=\"{\\\"deviceOnboardingDataList\\\":7,"
                          "\\\"currentOnboardingUid\\\":[]}\"\n")
            << false << false;
        QTest::newRow("legacy keys of the wrong types")
            << QByteArray("[General]\ndevice_identifier=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
                          "environment_url=http://x\ndevice_token=t\ntouch_mode=maybe\n")
            << false << false;
    }
    void aTamperedSettingsFileStartsAsAFirstRun()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, noSettingsFile);
        QFETCH(bool, keptAsItWas);
        {
            QFile file(sandbox.settingsPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        startRoot();
        QVERIFY(!window->findChild<QLabel *>(QStringLiteral("failureTitle")));
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::onboarding));
        QCOMPARE(window->session().auth->state().status, AuthStatus::onboardingRequired);

        const auto &aside = DeviceStorage::instance().unreadablePreferenceFile();
        QCOMPARE(aside.has_value(), noSettingsFile);
        if (noSettingsFile) {
            // Kept byte for byte beside the new file, under a dated name, and said.
            QVERIFY2(QFileInfo(*aside).fileName().startsWith(u"preferences.ini.unreadable-20"),
                qPrintable(*aside));
            QFile kept(*aside);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            if (keptAsItWas)
                QCOMPARE(kept.readAll(), content);
            QVERIFY(GlobalBanner::current());
            QCOMPARE(GlobalBanner::current()->message(), t().settingsFileKeptAside(*aside));
        }
        // The new file is a settings file again, so the next start is a plain one.
        const auto settings = sandbox.settings();
        QCOMPARE(settings->status(), QSettings::NoError);
        QVERIFY(settings->contains(QStringLiteral("data")));
    }

    // A settings file that cannot be written (here a folder stands where it
    // goes, which holds for root too) is the till's set-up to mend: a page
    // says so in the till's language, with no fatal error and no trace.
    void aSettingsFileThatCannotBeWrittenIsSaidPlainly()
    {
        QFile::remove(sandbox.settingsPath);
        QVERIFY(QDir().mkpath(sandbox.settingsPath));
        // The folder goes, and the storage opens again on a file, before
        // cleanup() wipes what it wrote to the keychain.
        const auto unblock = qScopeGuard([this] {
            window.reset();
            QDir(sandbox.settingsPath).removeRecursively();
            DeviceManager::reset();
            await(DeviceManager::instance().init(sandbox.options()));
        });
        DeviceManager::reset();
        startup = std::make_unique<AppStartup>();
        AppStartupOptions options;
        options.storage = sandbox.options();
        await(startApplication(*startup, options));
        window = std::make_unique<ZaduSalesApp>();
        window->start(*startup);
        const auto *page
            = window->findChild<QLabel *>(QStringLiteral("preferenceStoreNotWritable"));
        QVERIFY(page);
        QCOMPARE(window->currentPage(), page);
        QCOMPARE(page->text(), t().preferenceStoreNotWritable(sandbox.settingsPath));
        QVERIFY(!window->findChild<QLabel *>(QStringLiteral("failureTitle")));
        QVERIFY(!window->findChild<QLabel *>(QStringLiteral("failureError")));
        QVERIFY(!window->session().auth);
        QVERIFY(backend->requests().isEmpty());
    }

    void theRequestLogKeyOpensWhatIsInstalled()
    {
        startRoot();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::onboarding));
        // Nothing installed: the key does nothing.
        QTest::keyClick(window.get(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        int opened = 0;
        QWidget *openedFor = nullptr;
        setRequestLogOpener([&](QWidget *root) {
            ++opened;
            openedFor = root;
        });
        QTest::keyClick(window.get(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(opened, 1);
        QCOMPARE(openedFor, window.get());
        // Without Shift it is another key.
        QTest::keyClick(window.get(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(opened, 1);
    }

    void theLinkChoiceKeyWorksOnTheSignInPageAndSignOutDoesNothingThere()
    {
        storeLinkToTheStandIn();
        startRoot();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        int chosen = 0;
        setLinkChooser([&](QWidget *) { ++chosen; });
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(chosen, 1);
        QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::processEvents();
        QCOMPARE(window->session().auth->state().status, AuthStatus::unauthenticated);
        QCOMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
    }

    void spaceNeverClicksAToolkitButton()
    {
        startRoot();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::onboarding));
        auto *page = window->currentPage();
        auto *button = new QPushButton(QStringLiteral("plain"), page);
        auto *field = new QLineEdit(page);
        page->layout()->addWidget(button);
        page->layout()->addWidget(field);
        button->show();
        field->show();
        QSignalSpy clicked(button, &QPushButton::clicked);
        button->setFocus();
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(clicked.size(), 0);
        // Text fields still take it.
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("a b"));
        QCOMPARE(field->text(), QStringLiteral("a b"));
    }

    void theSignInMovesToTheFrameAndTheSignOutBack()
    {
        storeLinkToTheStandIn();
        startRoot();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        VivoDudu user;
        user.username = QStringLiteral("1001");
        user.languageCode = QStringLiteral("sv");
        signInWithMintedToken(*window, *backend, user);
        QCOMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::authenticated));
        QCOMPARE(Localization::instance().languageCode(), QStringLiteral("sv"));
        window->session().settings->onChangeThemeToVeravoz();
        QCOMPARE(ThemeController::instance().setting(), DizevaThemeSetting::vorozorAzovavi);

        window->logoutUser();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        QVERIFY(!UserManager::instance().hasUser());
        // Signed out: the default look, and the tenant's language of the link.
        QCOMPARE(ThemeController::instance().setting(), DizevaThemeSetting::zaduDefault);
        QCOMPARE(Localization::instance().languageCode(),
            DeviceManager::instance().deviceInfo().tenantInfo.languageCode);
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    void reportTagsSayWhatIsKnown_data()
    {
        QTest::addColumn<bool>("deviceInfo");
        QTest::addColumn<QString>("tillName");
        QTest::addColumn<bool>("user");
        QTest::addColumn<QString>("expectedTill");
        QTest::addColumn<QString>("expectedUser");
        QTest::newRow("before the device information")
            << false << u"Kasse 1"_qs << true << u"null"_qs << u"null"_qs;
        QTest::newRow("known, signed out")
            << true << u"Kasse 1"_qs << false << u"Kasse 1"_qs << u"null"_qs;
        QTest::newRow("empty till name")
            << true << QString() << true << u"empty"_qs << u"Ola Nordmann"_qs;
    }
    void reportTagsSayWhatIsKnown()
    {
        QFETCH(bool, deviceInfo);
        QFETCH(QString, tillName);
        QFETCH(bool, user);
        QFETCH(QString, expectedTill);
        QFETCH(QString, expectedUser);
        storeLinkToTheStandIn();
        if (deviceInfo) {
            auto info = wire::DeviceInfoResponseSchema::fromJson(
                QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                    .object());
            info.tillInfo.name = tillName;
            info.deviceIdentifier = QString::fromLatin1(standin::Backend::kDemoDeviceIdentifier);
            await(DeviceManager::instance().setDeviceInfo(info));
        }
        if (user)
            setReportedTenantUser(ReportedTenantUser { QStringLiteral("u-1"),
                QStringLiteral("Ola Nordmann"), QStringLiteral("ola@example.com") });
        const ErrorReportTags tags = HttpErrorReporter::sessionTags();
        QCOMPARE(tags.constFirst().first, QStringLiteral("environmentUrl"));
        QCOMPARE(tag(tags, "environmentUrl"), DeviceManager::instance().environmentUrl());
        QCOMPARE(tag(tags, "environmentVersion"), QStringLiteral("v2"));
        QCOMPARE(tag(tags, "tillName"), expectedTill);
        QCOMPARE(tag(tags, "tenantUserName"), expectedUser);
        // The device identifier is the device's refresh credential: never sent.
        QVERIFY(!tag(tags, "deviceIdentifier")
                     .contains(QLatin1StringView(standin::Backend::kDemoDeviceIdentifier)));
        QCOMPARE(tags.size(), 13);
    }

    void reportsOfALocalhostBackendAreDropped()
    {
        DeviceManager::reset();
        await(DeviceManager::instance().init(sandbox.options()));
        auto linking = linkingTo(QUrl(QStringLiteral("http://localhost:9")),
            QStringLiteral("1700000000001"), backend->mintDeviceToken(3600));
        storeOnlyLink(linking);
        QVERIFY(HttpErrorReporter::dropsReportsNow());
        storeLinkToTheStandIn();
        QVERIFY(!HttpErrorReporter::dropsReportsNow());
    }

private:
    void storeLinkToTheStandIn()
    {
        storeStandInLink(*backend, sandbox, { .onOpenStorage = true, .reread = true });
    }
    void startRoot() { startRootWindow(startup, window, sandbox); }

    std::unique_ptr<standin::Backend> backend;
    StorageSandbox sandbox;
    std::unique_ptr<AppStartup> startup;
    std::unique_ptr<ZaduSalesApp> window;
};

ZADU_TEST(TestAppRoot)
#include "test_app_root.moc"
