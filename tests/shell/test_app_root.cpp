/*
 * Starts the whole application window on a sandboxed storage and a local backend, and checks where
 * it lands. A test first prepares what is on disk and in the keychain, often by storing a link to
 * the backend and then damaging its record, and calls startRoot(). It then reads the window's
 * route, the banner, the storage's account of what it set aside and the requests the backend
 * received. Much of this state sits in application-wide singletons, so init() resets them and
 * cleanup() takes the application down in a fixed order.
 */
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
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace testing;

namespace {

// Finds a tag by name and returns the first match. An absent tag gives a text of its own, so a
// failed comparison shows that the tag was not there rather than that it was empty.
QString tag(const ErrorReportTags &tags, const char *key)
{
    for (const auto &[name, value] : tags)
        if (name == QLatin1StringView(key))
            return value;
    return QStringLiteral("(missing)");
}

// The keychain, noting which links' items were read.
class ReadRecordingSecretStore final : public SecretStore {
public:
    // Wraps another store and leaves the storing to it, so a test can put it in front of the
    // keychain without changing what the application reads.
    explicit ReadRecordingSecretStore(std::shared_ptr<SecretStore> store)
        : m_store(std::move(store))
    {
    }
    QStringList linksRead() const { return m_links; }

    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        // Only the secrets that belong to a link count; a key with any other item name is passed
        // on without being noted.
        static const QStringList kLinkItems { u"deviceToken"_qs, u"deviceRefreshToken"_qs,
            u"deviceIdentifier"_qs };
        // Keys have the form link/item. "1700000000001/deviceToken" gives the link "1700000000001"
        // and the item "deviceToken". A link is noted once, at its first read, so linksRead()
        // lists the links in the order they were first used.
        const QString link = key.section(u'/', 0, 0);
        if (kLinkItems.contains(key.section(u'/', 1)) && !m_links.contains(link))
            m_links << link;
        return m_store->read(key);
    }
    // Writes and removals go straight through and are not noted, so linksRead() speaks of reads
    // alone.
    QCoro::Task<> write(QString key, QString value) override { return m_store->write(key, value); }
    QCoro::Task<> remove(QString key) override { return m_store->remove(key); }

private:
    std::shared_ptr<SecretStore> m_store;
    QStringList m_links;
};

} // namespace

// The root: which page each route and status opens, the start-up into the
// right page, the application-wide keys and the tags of error reports.
class TestAppRoot : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // These singletons outlive a test. Without the resets a user, a refresh state or a device
        // link from one test would reach the next one's start.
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
        // The order matters: the window goes first because it works with the started application,
        // then the application is stopped, and only then is the start-up object it was started
        // from destroyed. The backend stays until the storage is wiped.
        window.reset();
        stopApplication();
        startup.reset();
        // The installed callbacks may hold references to a finished test's local variables, so
        // they are taken out here and not left to the next test.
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
        // Takes the enums as they are and turns them into the int columns, so a row cannot swap
        // its status and its route unnoticed.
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
        // A named route wins over the status, as this row and the next two show; only "/" is
        // decided by the status. A name that is not known goes to the splash page even when the
        // user is authenticated.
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
        // The start goes on in the event loop after startRoot() returns, so the route is waited
        // for, here and in the other tests.
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::onboarding));
        QCOMPARE(window->session().auth->state().status, AuthStatus::onboardingRequired);
        // Without a link there is no backend to ask, so the start must not send anything.
        QVERIFY(backend->requests().isEmpty());
    }

    void aLinkedDeviceStartsOnTheSignInPage()
    {
        storeLinkToTheStandIn();
        startRoot();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        // One request exactly: the start asks for the device once and does not repeat it on the
        // way to the sign-in page.
        QCOMPARE(backend->requests("GET", QStringLiteral("/v2/device")).size(), 1);
        auto *page = qobject_cast<PlaceholderPage *>(window->currentPage());
        QVERIFY(page);
        QCOMPARE(page->title(), t().login());
    }

    void theStartUpFailureIsTheWholeApplication()
    {
        // Does the steps by hand instead of using startRoot(), because the options have to carry
        // an opener that fails.
        startup = std::make_unique<AppStartup>();
        AppStartupOptions options;
        options.storage = sandbox.options();
        // The return type is written out because the body only throws: deduced, it would be void
        // and would not fit the opener.
        options.storage.openPreferences = []() -> std::unique_ptr<QSettings> {
            throw std::runtime_error("The preference store cannot be opened");
        };
        // The exception does not come out of this call. The start-up object carries the failure
        // on, and window->start() turns it into the failure page.
        await(startApplication(*startup, options));
        window = std::make_unique<ZaduSalesApp>();
        window->start(*startup);
        const auto *error = window->findChild<QLabel *>(QStringLiteral("failureError"));
        QVERIFY(error);
        QVERIFY(error->text().contains(u"The preference store cannot be opened"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("failureTitle"))->text(),
            QStringLiteral("Fatal error during app startup"));
        // After a failed start the session has no auth cubit at all, so code that runs on the
        // failure page cannot count on one.
        QVERIFY(!window->session().auth);
        QVERIFY(backend->requests().isEmpty());
    }

    // A settings file damaged on disk or by hand never stops the start: the
    // till starts as a new one, and what could not be read is kept.
    void aTamperedSettingsFileStartsAsAFirstRun_data()
    {
        QTest::addColumn<QByteArray>("content");
        // True when the file as a whole cannot be read and is moved aside. False when the file
        // opens as settings and only the record or keys in it are bad; the file then stays in
        // place.
        QTest::addColumn<bool>("noSettingsFile");
        // Some damage Qt finds only when it writes the file again, having
        // rewritten it by then: what moves aside is still the file found.
        QRandomGenerator random(20261229);
        // The 65536 bytes are filled as 16384 words of four bytes, which covers the uninitialized
        // array completely. The fixed seed gives the same noise on each run, so a failure can be
        // repeated.
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        QTest::newRow("64 KiB of random bytes") << noise << true;
        QTest::newRow("zero bytes") << QByteArray(4096, '\0') << true;
        QTest::newRow("a record cut short")
            << QByteArray("[General]\ndata=\"{\\\"currentOnboardingUid\\\":\\\"a\\\",\\\"deviceOnb")
            << false;
        QTest::newRow("a record that is a number")
            << QByteArray("[General]\ndata=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n") << false;
        QTest::newRow("a record that is a list")
            << QByteArray("[General]\ndata=a, b, c\n") << false;
        QTest::newRow("a record of the wrong shape") << QByteArray(
            "[General]\ndata=\"{\\\"deviceOnboardingDataList\\\":7,"
            "\\\"currentOnboardingUid\\\":[]}\"\n") << false;
        QTest::newRow("legacy keys of the wrong types")
            << QByteArray("[General]\ndevice_identifier=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
                          "environment_url=http://x\ndevice_token=t\ntouch_mode=maybe\n")
            << false;
    }
    void aTamperedSettingsFileStartsAsAFirstRun()
    {
        QFETCH(QByteArray, content);
        // The inner block closes the file, so the damaged content is on disk before the
        // application opens it.
        QFETCH(bool, noSettingsFile);
        {
            QFile file(sandbox.settingsPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        startRoot();
        // Damage must not lead to the failure page, and the till must end up where a fresh machine
        // does.
        QVERIFY(!window->findChild<QLabel *>(QStringLiteral("failureTitle")));
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::onboarding));
        QCOMPARE(window->session().auth->state().status, AuthStatus::onboardingRequired);

        const auto &aside = DeviceStorage::instance().unreadablePreferenceFile();
        // Bound by reference into the storage singleton; it is read here before anything resets
        // that object.
        QCOMPARE(aside.has_value(), noSettingsFile);
        if (noSettingsFile) {
            // Kept byte for byte beside the new file, under a dated name, and said.
            QVERIFY2(QFileInfo(*aside).fileName().startsWith(u"preferences.ini.unreadable-20"),
                qPrintable(*aside));
            QFile kept(*aside);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), content);
            QVERIFY(GlobalBanner::current());
            QCOMPARE(GlobalBanner::current()->message(), t().settingsFileKeptAside(*aside));
            verifyBannerShowsItWhole(*aside);
        }
        // The new file is a settings file again, so the next start is a plain one.
        const auto settings = sandbox.settings();
        // Opens the file once more as the next start would: it has to parse, and it has to hold a
        // record again.
        QCOMPARE(settings->status(), QSettings::NoError);
        QVERIFY(settings->contains(QStringLiteral("data")));
    }

    // A record damaged by hand: a preference of the wrong type costs that
    // preference only; a record that cannot be read at all is kept whole
    // under a key the page names, ids and all, so that it can be put back.
    void aDamagedRecordKeepsItsLink_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QJsonValue>("value");
        // True when the start can still use the link. A wrong touch mode falls back to false and
        // the link lives on; a wrong creation time or address makes the record unreadable, and the
        // till starts unlinked.
        QTest::addColumn<bool>("linked");
        QTest::newRow("touch mode as a word") << u"touchMode"_qs << QJsonValue(u"yes"_qs) << true;
        QTest::newRow("touch mode as a number") << u"touchMode"_qs << QJsonValue(1) << true;
        QTest::newRow("a creation time that is no time")
            << u"createdAt"_qs << QJsonValue(u"yesterday"_qs) << false;
        QTest::newRow("an address that is no text")
            << u"environmentUrl"_qs << QJsonValue(42) << false;
    }
    void aDamagedRecordKeepsItsLink()
    {
        QFETCH(QString, field);
        QFETCH(QJsonValue, value);
        QFETCH(bool, linked);
        storeLinkToTheStandIn();
        // Its id as the client makes them, the time in milliseconds.
        const QString uid = u"1767139693004"_qs;
        QString damaged;
        {
            auto settings = sandbox.settings();
            // The record is JSON text inside the single settings key "data". Replacing the id in
            // the text changes it wherever it occurs, so the link and whatever refers to it by id
            // stay in step.
            QString text = settings->value(u"data"_qs).toString();
            text.replace(u"1700000000001"_qs, uid);
            QJsonObject record = QJsonDocument::fromJson(text.toUtf8()).object();
            QJsonArray links = record.value(u"deviceOnboardingDataList").toArray();
            QJsonObject link = links.first().toObject();
            // Overwrites one field of the only link and leaves the rest valid, so the outcome
            // hangs on that field alone.
            link.insert(field, value);
            links.replace(0, link);
            record.insert(u"deviceOnboardingDataList"_qs, links);
            // Kept in the exact form written, since the end of the test compares the record set
            // aside with it character by character.
            damaged = QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
            settings->setValue(u"data"_qs, damaged);
            // Written to disk now, because the application reads the file through a settings
            // object of its own.
            settings->sync();
        }
        // The link's keychain items, under its id.
        const QStringList items { u"deviceToken"_qs, u"deviceRefreshToken"_qs,
            u"deviceIdentifier"_qs };
        // The secrets are about to be stored under a new id, so the test removes them itself. The
        // guard runs on every way out, also when a check fails or the linked case returns early.
        const auto restore = qScopeGuard([&] {
            for (const QString &item : items)
                await(sandbox.secrets->remove(uid + u'/' + item));
        });
        // Moves each secret from the stored id to the new one. Without this the link would fail
        // for lack of its secrets, and the test would no longer be about the damaged field.
        for (const QString &item : items) {
            const auto value = await(sandbox.secrets->read(u"1700000000001/"_qs + item));
            QVERIFY(value);
            await(sandbox.secrets->write(uid + u'/' + item, *value));
            await(sandbox.secrets->remove(u"1700000000001/"_qs + item));
        }

        startRoot();
        if (linked) {
            QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
            QCOMPARE(DeviceManager::instance().currentOnboardingUid(), uid);
            // The damaged value is dropped for the default, and no record was set aside, as the
            // link itself was readable.
            QVERIFY(!DeviceManager::instance().currentOnboardingData().touchMode);
            QVERIFY(!DeviceStorage::instance().unreadableRecordKey());
            return;
        }
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::onboarding));
        // A till that cannot read its link must not contact the backend on the strength of what it
        // did read.
        QVERIFY(backend->requests().isEmpty());
        const auto key = DeviceStorage::instance().unreadableRecordKey();
        QVERIFY(key.has_value());
        QVERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(), t().deviceRecordKeptAside(*key));
        verifyBannerShowsItWhole(*key);
        // Kept as it was found: put back under "data", the link is back.
        const QString kept = sandbox.settings()->value(*key).toString();
        QCOMPARE(kept, damaged);
    }

    // A link that cannot be used at this start (its secrets are in another
    // keychain: another keyring, user or build; or its kept address was
    // tampered with) is kept whole and said on the linking page, and a
    // start that can use it takes it up again. Nothing is sent on it.
    void aLinkThatCannotBeUsedIsKeptAsideNotErased_data()
    {
        QTest::addColumn<QString>("address"); // empty: the stand-in's, secrets elsewhere
        QTest::addColumn<QString>("version");
        // True only where the cause can go away between two starts. An address or version that
        // breaks the rule is still there at the second start, so those links stay aside.
        QTest::addColumn<bool>("comesBack");
        QTest::newRow("secrets in another keychain") << QString() << u"v2"_qs << true;
        QTest::newRow("dot segments, a query and a fragment")
            << u"{root}/../../x?y#z"_qs << u"v2"_qs << false;
        QTest::newRow("a dot segment in the path") << u"{root}/v2/../x"_qs << u"v2"_qs << false;
        QTest::newRow("an encoded dot segment") << u"{root}/%2e%2e/x"_qs << u"v2"_qs << false;
        QTest::newRow("a query") << u"{root}?next=x"_qs << u"v2"_qs << false;
        QTest::newRow("a fragment") << u"{root}#x"_qs << u"v2"_qs << false;
        QTest::newRow("user information") << u"http://user:pw@{host}"_qs << u"v2"_qs << false;
        QTest::newRow("another scheme") << u"ftp://{host}"_qs << u"v2"_qs << false;
        // The version is joined to the address: it is held to the same rule.
        QTest::newRow("a version of dot segments") << u"{root}"_qs << u"../../admin"_qs << false;
        QTest::newRow("a version with a query and a fragment")
            << u"{root}"_qs << u"v2?x=1#"_qs << false;
        QTest::newRow("a version with a path") << u"{root}"_qs << u"v2/../admin"_qs << false;
        QTest::newRow("a version of encoded dot segments")
            << u"{root}"_qs << u"%2e%2e/admin"_qs << false;
        QTest::newRow("a version with an encoded slash")
            << u"{root}"_qs << u"v2%2F..%2Fadmin"_qs << false;
        QTest::newRow("a version with a backslash") << u"{root}"_qs << u"..\\admin"_qs << false;
        QTest::newRow("an empty version") << u"{root}"_qs << QString() << false;
    }
    void aLinkThatCannotBeUsedIsKeptAsideNotErased()
    {
        QFETCH(QString, address);
        QFETCH(QString, version);
        QFETCH(bool, comesBack);
        storeLinkToTheStandIn();
        // Remembered so that the second start and the guard can put it back.
        const auto rightKeychain = sandbox.secrets;
        if (address.isEmpty()) {
            // A store under another service name holds none of the link's secrets, while the
            // settings file still lists the link.
            sandbox.secrets = std::make_shared<KeychainSecretStore>(uniqueSecretService());
        } else {
            const QUrl root = backend->baseUrl();
            // The placeholders are filled in at run time, as the backend's address is known only
            // once it runs. With {root} the address points at this same backend, so a request sent
            // in spite of the damage would show up in its list.
            address.replace(u"{root}"_qs, root.toString(QUrl::RemovePath));
            address.replace(u"{host}"_qs, root.authority());
            auto settings = sandbox.settings();
            QJsonObject record
                = QJsonDocument::fromJson(settings->value(u"data"_qs).toString().toUtf8()).object();
            QJsonArray links = record.value(u"deviceOnboardingDataList").toArray();
            QJsonObject link = links.first().toObject();
            link.insert(u"environmentUrl"_qs, address);
            // Both parts are set in each of these rows, so a row tests either a bad address with a
            // good version or the other way round.
            link.insert(u"environmentVersion"_qs, version);
            links.replace(0, link);
            record.insert(u"deviceOnboardingDataList"_qs, links);
            settings->setValue(u"data"_qs,
                QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
            settings->sync();
        }
        // The items of a link still kept aside at the end are the test's to remove.
        const auto restore = qScopeGuard([&] {
            // Declared after the store was swapped and run before cleanup(), which therefore finds
            // the right keychain in the sandbox again.
            sandbox.secrets = rightKeychain;
            for (const char *item : { "deviceToken", "deviceRefreshToken", "deviceIdentifier" })
                await(rightKeychain->remove(u"1700000000001/"_qs + QLatin1StringView(item)));
        });

        startRoot();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::onboarding));
        QVERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(), t().deviceLinkKeptAside());
        // The link is refused before its first use: nothing has reached the backend by the time
        // the banner is up.
        QVERIFY(backend->requests().isEmpty());
        const auto keptKey = DeviceStorage::instance().linkKeptAsideKey();
        QVERIFY(keptKey.has_value());
        const QString kept = sandbox.settings()->value(*keptKey).toString();
        // The id has to be in the kept text, since the secrets in the keychain are found by it.
        QVERIFY2(kept.contains(u"1700000000001"), qPrintable(kept));

        // Started again as it was: with the right keychain the link is back.
        window.reset();
        stopApplication();
        GlobalBanner::clearBanner();
        sandbox.secrets = rightKeychain;
        startRoot();
        if (comesBack) {
            QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
            QCOMPARE(backend->requests("GET", QStringLiteral("/v2/device")).size(), 1);
            QCOMPARE(DeviceManager::instance().currentOnboardingUid(), u"1700000000001"_qs);
            // Once the link is in use again its kept copy is gone, so it cannot be taken up a
            // second time.
            QVERIFY(!sandbox.settings()->contains(*keptKey));
        } else {
            QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::onboarding));
            QVERIFY(backend->requests().isEmpty());
            // Never written over.
            QCOMPARE(sandbox.settings()->value(*keptKey).toString(), kept);
        }
    }

    // A list of links no till holds: the start reads the current link's
    // secrets and goes, the list is bounded, and the links beyond the bound
    // are kept, not dropped.
    void aHugeListOfLinksStartsOnTheCurrentLinksSecrets()
    {
        storeLinkToTheStandIn();
        // The link already stored and 2000 copies of it, added by the loop that counts from 1.
        constexpr int kLinks = 2001;
        {
            auto settings = sandbox.settings();
            QJsonObject record
                = QJsonDocument::fromJson(settings->value(u"data"_qs).toString().toUtf8()).object();
            QJsonArray links = record.value(u"deviceOnboardingDataList").toArray();
            QJsonObject other = links.first().toObject();
            for (int i = 1; i < kLinks; ++i) {
                // Each copy gets an id and a till name of its own. The last one, with i at 2000,
                // is "1800000002000" and "Kasse 2000", and this name is looked for in the settings
                // file below.
                other.insert(u"onboardingUid"_qs, QString::number(1800000000000 + i));
                other.insert(u"tillName"_qs, u"Kasse %1"_qs.arg(i));
                links.append(other);
            }
            record.insert(u"deviceOnboardingDataList"_qs, links);
            settings->setValue(u"data"_qs,
                QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
            settings->sync();
        }
        const auto keychain = sandbox.secrets;
        // Stands between the storage and the real keychain and records which links had their
        // secrets read. The guard puts the plain keychain back before cleanup().
        auto counting = std::make_shared<ReadRecordingSecretStore>(keychain);
        sandbox.secrets = counting;
        const auto restore = qScopeGuard([&] { sandbox.secrets = keychain; });
        // Which links' items were read by the time the backend heard from the till.
        QStringList readWhenAsked;
        // Takes the list at the first request, not at the end of the start, so that reads made
        // later for other links do not count against it.
        connect(backend.get(), &standin::Backend::requestReceived, this, [&] {
            if (readWhenAsked.isEmpty())
                readWhenAsked = counting->linksRead();
        });

        startRoot();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        // By the first request only the current link's secrets had been read. Reading those of all
        // 2001 links first would hold up the start.
        QCOMPARE(readWhenAsked, QStringList { u"1700000000001"_qs });

        const auto links = DeviceManager::instance().onboardingDataList();
        QCOMPARE(links.size(), DeviceStorage::kMostLinks);
        // The cut must keep the current link, whose id the stored record names, ahead of the
        // others.
        QCOMPARE(links.first().onboardingUid, u"1700000000001"_qs);
        // The settings file keeps the bounded record alone; the rest are in
        // their own file beside it, every one of them.
        const auto settings = sandbox.settings();
        for (const QString &key : settings->childKeys())
            QVERIFY2(!key.startsWith(u"data_linksBeyondBound_"), qPrintable(key));
        // Searches the raw text of the file too, since a key check alone would not notice a link
        // left inside another value.
        QVERIFY(!sandbox.preferenceFileText().contains("Kasse 2000"));
        QSet<QString> uids;
        for (const auto &linking : links)
            uids.insert(linking.onboardingUid);
        for (const auto &linking : DeviceStorage::instance().linksBeyondBound())
            uids.insert(linking.onboardingUid);
        // Counts ids from the bounded list and from the file beside it together. A set drops
        // repeats, so reaching 2001 means that each link is in at least one of the two places.
        QCOMPARE(uids.size(), kLinks);
    }

    // A settings file that cannot be written (here a folder stands where it
    // goes, which holds for root too) is the till's set-up to mend: a page
    // says so in the till's language, with no fatal error and no trace.
    void aSettingsFileThatCannotBeWrittenIsSaidPlainly()
    {
        // A folder can only take the path once the file is gone. Removing write permission instead
        // would not stop a root user.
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
        // Drops any storage already open, so that the start has to open the blocked path itself.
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
        // The message label is the whole page, not a part of one of the usual pages.
        QCOMPARE(window->currentPage(), page);
        QCOMPARE(page->text(), t().preferenceStoreNotWritable(sandbox.settingsPath));
        QVERIFY(!window->findChild<QLabel *>(QStringLiteral("failureTitle")));
        QVERIFY(!window->findChild<QLabel *>(QStringLiteral("failureError")));
        // As with a fatal error, the session is not set up and nothing is sent; only what the user
        // is told differs.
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
        // The opener is given the top-level window, so it can place what it opens over the whole
        // application.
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
        // The sign-out key on a page where nobody is signed in. The events are run once before the
        // check, so that an effect that was only queued would have its chance to show.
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
        // Added to the page that is open, so that the key passes through the application's own
        // handling and not just the button's.
        auto *button = new QPushButton(QStringLiteral("plain"), page);
        auto *field = new QLineEdit(page);
        page->layout()->addWidget(button);
        page->layout()->addWidget(field);
        button->show();
        field->show();
        QSignalSpy clicked(button, &QPushButton::clicked);
        button->setFocus();
        // Makes sure that the button has the focus; otherwise a Space that clicks nothing would
        // prove nothing.
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(clicked.size(), 0);
        // Text fields still take it.
        field->setFocus();
        // The same key typed between two letters: the handling must tell buttons from text fields
        // and not swallow Space everywhere.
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
        // Compared without waiting, so the helper is expected to return only when the frame is
        // open.
        QCOMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::authenticated));
        QCOMPARE(Localization::instance().languageCode(), QStringLiteral("sv"));
        // Changes the look while signed in, so that the return to the default after signing out
        // can be seen.
        window->session().settings->onChangeThemeToVeravoz();
        QCOMPARE(ThemeController::instance().setting(), DizevaThemeSetting::vorozorAzovavi);

        // Signing out runs on in the event loop, so the route is waited for, and the user, look
        // and language are read only after it has changed.
        window->logoutUser();
        QTRY_COMPARE(window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
        QVERIFY(!UserManager::instance().hasUser());
        // Signed out: the default look, and the tenant's language of the link.
        QCOMPARE(ThemeController::instance().setting(), DizevaThemeSetting::zaduDefault);
        QCOMPARE(Localization::instance().languageCode(),
            DeviceManager::instance().deviceInfo().tenantInfo.languageCode);
        // The language object outlives this test, so it is set back to nb for the tests after it.
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    void reportTagsSayWhatIsKnown_data()
    {
        QTest::addColumn<bool>("deviceInfo");
        QTest::addColumn<QString>("tillName");
        QTest::addColumn<bool>("user");
        QTest::addColumn<QString>("expectedTill");
        QTest::addColumn<QString>("expectedUser");
        // A user is set in this row, yet the expected user is "null" as well: neither the till nor
        // the user is reported until the device information is there. In the last row it is there,
        // so an empty till name reads "empty" and the user is named.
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
            // Starts from a full, valid answer and changes the till name alone, so the other tags
            // have real values to report.
            auto info = wire::DeviceInfoResponseSchema::fromJson(
                QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                    .object());
            info.tillInfo.name = tillName;
            // Puts the known identifier in place, which is what the check further down looks for
            // in the tags.
            info.deviceIdentifier = QString::fromLatin1(standin::Backend::kDemoDeviceIdentifier);
            await(DeviceManager::instance().setDeviceInfo(info));
        }
        if (user)
            setReportedTenantUser(ReportedTenantUser { QStringLiteral("u-1"),
                QStringLiteral("Ola Nordmann"), QStringLiteral("ola@example.com") });
        const ErrorReportTags tags = HttpErrorReporter::sessionTags();
        // The order of the tags counts here: the address leads the list.
        QCOMPARE(tags.constFirst().first, QStringLiteral("environmentUrl"));
        QCOMPARE(tag(tags, "environmentUrl"), DeviceManager::instance().environmentUrl());
        QCOMPARE(tag(tags, "environmentVersion"), QStringLiteral("v2"));
        QCOMPARE(tag(tags, "tillName"), expectedTill);
        QCOMPARE(tag(tags, "tenantUserName"), expectedUser);
        // The device identifier is the device's refresh credential: never sent.
        QVERIFY(!tag(tags, "deviceIdentifier")
                     .contains(QLatin1StringView(standin::Backend::kDemoDeviceIdentifier)));
        // Pins the number of tags, so a tag that is added or dropped has to be settled here too.
        QCOMPARE(tags.size(), 13);
    }

    void reportsOfALocalhostBackendAreDropped()
    {
        // Opens a fresh storage by hand, since this test never starts the window, and a link can
        // be stored only once the device manager has its storage.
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
    // Fills both members, the start-up object and the window, from the sandbox. Whatever a test
    // changes in the sandbox, such as its secret store, has to be changed before this call.
    void startRoot() { startRootWindow(startup, window, sandbox); }

    // The banner's text holds the name whole, and its label is wide and
    // high enough for every line of it: nothing cut at the card's edge.
    static void verifyBannerShowsItWhole(const QString &name)
    {
        GlobalBannerWidget *banner = GlobalBanner::current();
        // A failed check leaves only this helper; the test is marked as failed, but the caller
        // goes on with its next line.
        QVERIFY(banner);
        QTRY_VERIFY(banner->isVisible());
        auto *label = banner->findChild<QLabel *>();
        QVERIFY(label);
        QString shown = label->text();
        // U+200B is the zero-width space, a place where a long name may break without showing a
        // gap. It is taken out before the name is compared, or a wrapped path would not be found.
        shown.remove(QChar(0x200B));
        QVERIFY2(shown.contains(name), qPrintable(shown));
        // Delivers layout requests that are still queued, so the sizes compared below are the
        // final ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // The minimum width follows the longest piece that cannot be broken. If it is wider than
        // the label, that piece is cut at the side, however many lines there are.
        QVERIFY2(label->minimumSizeHint().width() <= label->contentsRect().width(),
            qPrintable(QStringLiteral("%1 wide in %2")
                           .arg(label->minimumSizeHint().width())
                           .arg(label->contentsRect().width())));
        // The height the wrapped text needs at the label's present width must fit in the height it
        // was given, or the last lines are cut.
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        QVERIFY(banner->rect().contains(label->geometry()));
    }

    std::unique_ptr<standin::Backend> backend;
    // Made once for the test object, not in init(), so a test that swaps its secret store has to
    // put the old one back.
    StorageSandbox sandbox;
    std::unique_ptr<AppStartup> startup;
    // Declared last and therefore destroyed first, the same order that cleanup() follows: window,
    // start-up object, backend.
    std::unique_ptr<ZaduSalesApp> window;
};

ZADU_TEST(TestAppRoot)
#include "test_app_root.moc"
