/*
 * Checks the update checker and the feedback service by what they announce, send and refuse.
 * Version comparison and feed parsing are called directly on strings and fixture files. The
 * networked cases start a local server, build a checker from options() with that server's bare
 * host, and then either await checkNow() or let start() run its check in the background. An
 * announcer that appends to a list shows what would reach the user, while LogWatch shows when a
 * background check has failed. Each networked case builds its own server and checker, so no feed,
 * key or request list carries over between cases.
 */
#include "api/http/http_client_with_middleware.h"
#include "await_task.h"
#include "demo_domains.h"
#include "l10n/localizations.h"
#include "raw_answer_server.h"
#include "shell/feedback/feedback_service.h"
#include "shell/update/update_checker.h"
#include "standin_backend.h"
#include "test_paths.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

using namespace testing;

namespace {

// A missing fixture ends the whole run through qFatal, so no test goes on with an empty feed and
// passes or fails for the wrong reason. The file is opened without text mode, so the bytes come
// back as they are on disk; some tests have signatures made over them.
QByteArray fixtureFile(const char *name)
{
    // TEST_SOURCE_DIR has to be a string literal, because it is joined to the folder name at
    // compile time.
    QFile file(QStringLiteral(TEST_SOURCE_DIR "/fixtures/") + QLatin1StringView(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

QUrl hostOf(const standin::Backend &backend)
{
    QUrl host = backend.baseUrl();
    host.setPath(QString());
    return host;
}

// Notes whether a message holding `text` is logged while it lives; every
// message still reaches the test's log.
class LogWatch {
public:
    // One watch may live at a time: the handler finds its watch through a single static slot,
    // which a second watch would take over and then clear when it ends.
    explicit LogWatch(QString text)
        : m_text(std::move(text))
    {
        // Set before the handler is installed, since the handler drops a message that arrives
        // while the slot is empty.
        s_watch = this;
        m_previous = qInstallMessageHandler(&LogWatch::handle);
    }
    ~LogWatch()
    {
        // The old handler goes back in before the slot is cleared. The other way round, a message
        // logged in between would reach handle() with no watch and be lost.
        qInstallMessageHandler(m_previous);
        s_watch = nullptr;
    }
    // A copy would put the previous handler back a second time when it is destroyed.
    LogWatch(const LogWatch &) = delete;
    LogWatch &operator=(const LogWatch &) = delete;
    bool seen() const { return m_seen; }

private:
    // Static because Qt takes a plain function pointer as message handler, so the watch has to be
    // reached through s_watch.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (!s_watch)
            return;
        // The text may stand anywhere in the message. Once set, the flag stays set, so a test can
        // ask for it later.
        if (message.contains(s_watch->m_text))
            s_watch->m_seen = true;
        if (s_watch->m_previous)
            s_watch->m_previous(type, context, message);
    }

    static inline LogWatch *s_watch = nullptr;
    QString m_text;
    bool m_seen = false;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

// Self-update announces and never installs: the feed is read over HTTPS
// (or from this machine), its items are checked before they are offered,
// and builds and devices that must not check never contact it.
class TestUpdateChecker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The order column is the sign of a against b: 1 when a is the newer, -1 when it is the older,
    // 0 when both rank the same.
    void versionsCompareBySemanticVersioning_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("10 after 9") << u"2.10.0"_qs << u"2.9.1"_qs << 1;
        QTest::newRow("missing part counts 0") << u"2.1"_qs << u"2.1.0"_qs << 0;
        QTest::newRow("older") << u"1.9.9"_qs << u"2.0.0"_qs << -1;
        QTest::newRow("pre-release before release") << u"2.0.0-beta"_qs << u"2.0.0"_qs << -1;
        // Plain text order would put rc10 before rc9, since '1' sorts before '9'; the digits at
        // the end of the field have to be read as a number.
        QTest::newRow("rc10 after rc9") << u"2.0.0-rc10"_qs << u"2.0.0-rc9"_qs << 1;
        QTest::newRow("numeric fields by number") << u"1.0.0-beta.11"_qs << u"1.0.0-beta.2"_qs << 1;
        QTest::newRow("a number before a word") << u"1.0.0-1"_qs << u"1.0.0-alpha"_qs << -1;
        QTest::newRow("more fields after fewer") << u"1.0.0-alpha.1"_qs << u"1.0.0-alpha"_qs << 1;
        QTest::newRow("alpha before beta") << u"1.0.0-alpha"_qs << u"1.0.0-beta"_qs << -1;
        QTest::newRow("build metadata ignored") << u"2.0.0+build.7"_qs << u"2.0.0+build.9"_qs << 0;
        QTest::newRow("build metadata on a pre-release")
            << u"2.0.0-rc1+b2"_qs << u"2.0.0-rc1"_qs << 0;
        // Both last parts exceed 2147483647, the largest 32-bit signed integer, so a comparison
        // through int would fail or wrap.
        QTest::newRow("large numbers") << u"2.0.10000000000"_qs << u"2.0.9999999999"_qs << 1;
    }
    void versionsCompareBySemanticVersioning()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        // Both directions are compared, so a rule that handles a case on one side only is caught.
        // The result is optional because an unreadable version has no order at all.
        QCOMPARE(compareVersions(a, b), std::optional<int>(order));
        QCOMPARE(compareVersions(b, a), std::optional<int>(-order));
    }

    void anUnreadableVersionIsNeverNewer_data()
    {
        QTest::addColumn<QString>("version");
        // Each text breaks the form in one way, such as a fourth part, a leading letter, an empty
        // field or a character that is not allowed. Several would rank above 2.0.0 if read
        // leniently, so the refusal can't come from their being older.
        for (const char *version : { "", "latest", "2.x", "2.0.0.1", "v3.0.0", "3.0.0-",
                 "3.0.0-rc..1", "3.0.0+", "3..0", "-1.0.0", "3.0.0-rc_1" })
            QTest::newRow(version) << QString::fromLatin1(version);
    }
    // The same text is tried in three places: compared directly, as the version on offer, and as
    // the version that is running.
    void anUnreadableVersionIsNeverNewer()
    {
        QFETCH(QString, version);
        QVERIFY(!compareVersions(version, u"2.0.0"_qs));
        AppcastItem item;
        item.version = version;
        QVERIFY(!newestUpdate({ item }, u"2.0.0"_qs));
        // Now the offer is readable and the running version is not. Without an order between the
        // two, 3.0.0 must not be offered either.
        item.version = u"3.0.0"_qs;
        QVERIFY(!newestUpdate({ item }, version));
    }

    void theNewestOfferedVersionIsChosen()
    {
        const auto items = parseAppcast(fixtureFile("appcast_two_versions.xml"));
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.constFirst().displayVersion(), QStringLiteral("2.1"));
        QCOMPARE(items.constFirst().notes, QStringLiteral("Faster sign-in."));
        // The item chosen is not the first in the feed, which shows as 2.1, so taking the feed's
        // first item would fail here.
        const auto update = newestUpdate(items, QStringLiteral("2.0.0"));
        QVERIFY(update);
        QCOMPARE(update->version, QStringLiteral("2.10.0"));
        QCOMPARE(update->downloadUrl,
            QUrl(QStringLiteral("https://downloads.example.com/zadu-dizeva-2.10.0.dmg")));
        // The offer must be strictly newer: running 2.10.0 already, the feed holds nothing to
        // offer.
        QVERIFY(!newestUpdate(items, QStringLiteral("2.10.0")));
    }

    void itemsWithoutSignatureOrHttpsAreNeverOffered()
    {
        const auto items = parseAppcast(fixtureFile("appcast_unsafe_items.xml"));
        // Items that fail the check are dropped while parsing, and the feed as a whole still
        // counts as readable.
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.constFirst().title, QStringLiteral("Kept"));
    }

    void aMalformedFeedIsAnError()
    {
        QVERIFY_THROWS_EXCEPTION(
            AppcastFormatException, parseAppcast(fixtureFile("appcast_malformed.xml")));
        // Well-formed XML that is not an appcast is an error too, not a feed with no items.
        QVERIFY_THROWS_EXCEPTION(AppcastFormatException, parseAppcast("<html></html>"));
    }

    void theFeedOfTheStageIsAddressed()
    {
        // The stage becomes a folder in the path, and the slash at the end of the host is not
        // doubled.
        QCOMPARE(updateFeedUrl(
                     QUrl(QStringLiteral("https://updates.example.com/")), BuildStageENUM::beta),
            QUrl(QStringLiteral("https://updates.example.com/dist/vexadizeva/beta/appcast.xml")));
    }

    void anUpdateIsReadFromTheFeedAndAnnouncedOnce()
    {
        standin::Backend backend;
        backend.start();
        auto services = standin::registerShellServicesDemo(backend);
        services->feed = fixtureFile("appcast_two_versions.xml");
        UpdateChecker checker(options(hostOf(backend), BuildStageENUM::beta, services->publicKey));
        QList<AppcastItem> announced;
        checker.setAnnouncer([&](const AppcastItem &item) { announced.append(item); });

        // Starting both schedules the repeated check and runs one at once, so the announcement
        // comes without waiting for the interval.
        checker.start();
        QVERIFY(checker.isScheduled());
        QTRY_COMPARE(announced.size(), 1);
        QCOMPARE(announced.constFirst().version, QStringLiteral("2.10.0"));
        // Read before checkNow() below starts another check, so the list holds the one request
        // made by start().
        QCOMPARE(services->feedStagesAsked, QStringList { QStringLiteral("beta") });

        // The hourly check finds the same version: said once only.
        const auto again = await(checker.checkNow());
        // The second check still returns the update it found; what is held back is the
        // announcement.
        QVERIFY(again);
        QCOMPARE(announced.size(), 1);
    }

    void theAnnouncementNamesTheVersionItsNotesAndTheDownload()
    {
        QWidget window;
        window.resize(800, 600);
        window.show();
        GlobalBanner::init(&window);
        AppcastItem item;
        // The two version fields differ on purpose: the banner has to show the short one, 2.10.0,
        // and not 2100.
        item.version = QStringLiteral("2100");
        item.shortVersion = QStringLiteral("2.10.0");
        item.notes = QStringLiteral("Faster receipts.");
        item.downloadUrl = QUrl(QStringLiteral("https://downloads.example.com/zadu-2.10.0.dmg"));
        UpdateChecker::announceWithBanner(item);
        QVERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(),
            t().updateAvailableText(QStringLiteral("2.10.0"))
                + QStringLiteral("\nFaster receipts.\n")
                + t().updateDownloadLinkText(item.downloadUrl.toString()));
        // The banner is reached through static functions, so it is cleared while its window still
        // exists and before another test can see it.
        GlobalBanner::clearBanner();
    }

    void buildsAndDevicesThatMustNotCheckNeverContactTheFeed_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("marker");
        // Each row has one reason not to check: the developer build has no marker, and the device
        // with the marker runs a production build.
        QTest::newRow("developer build") << int(BuildStageENUM::developer) << false;
        QTest::newRow("marker file") << int(BuildStageENUM::production) << true;
    }
    void buildsAndDevicesThatMustNotCheckNeverContactTheFeed()
    {
        QFETCH(int, stage);
        QFETCH(bool, marker);
        standin::Backend backend;
        backend.start();
        standin::registerShellServicesDemo(backend);
        auto o = options(hostOf(backend), BuildStageENUM(stage));
        o.isDisabledOnDevice = [marker] { return marker; };
        UpdateChecker checker(o);
        checker.start();
        QVERIFY(!checker.isEnabled());
        QVERIFY(!checker.isScheduled());
        QVERIFY(!await(checker.checkNow()));
        // Lets any request that was queued go out first; otherwise an empty request list could
        // merely mean that nothing had been sent yet.
        QCoreApplication::processEvents();
        QVERIFY(backend.requests().isEmpty());
    }

    void aFeedInTheClearIsRefused()
    {
        // The host is not this machine and a key is given, so plain HTTP is what gets the feed
        // refused.
        UpdateChecker checker(options(
            QUrl(QStringLiteral("http://updates.example.com")), BuildStageENUM::beta, "key"));
        QVERIFY_THROWS_EXCEPTION(AppcastFormatException, await(checker.checkNow()));
    }

    void withoutAFeedHostTheCheckIsOff()
    {
        // Stage and key would both allow a check here, so the empty host alone turns it off.
        UpdateChecker checker(options(QUrl(), BuildStageENUM::production));
        QVERIFY(!checker.isEnabled());
    }

    // The feed is believed only with its signature; everything on the way
    // to it is bounded and must stay on HTTPS or this machine.
    void aFeedThatCannotBeTrustedAnnouncesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("unsigned") << u"unsigned"_qs;
        QTest::newRow("signed by another key") << u"other key"_qs;
        QTest::newRow("signature of another feed") << u"other feed"_qs;
        QTest::newRow("redirected to plain http") << u"redirect"_qs;
        QTest::newRow("slow") << u"slow"_qs;
        QTest::newRow("oversized") << u"oversized"_qs;
        QTest::newRow("no public key set") << u"no key"_qs;
    }
    void aFeedThatCannotBeTrustedAnnouncesNothing()
    {
        // Everything is set up as for a feed that is accepted, and then the named fault changes
        // one thing. Each fault is tried through checkNow(), which throws, and through start(),
        // which has no caller to throw to.
        QFETCH(QString, fault);
        standin::Backend backend;
        backend.start();
        auto services = standin::registerShellServicesDemo(backend);
        services->feed = fixtureFile("appcast_two_versions.xml");
        auto o = options(hostOf(backend), BuildStageENUM::beta, services->publicKey);
        o.timeoutMs = 2000;
        if (fault == u"unsigned")
            services->signature = QByteArray();
        // The signature covers the right bytes but is made with the wrong key; the next fault is
        // the reverse, the right key over other bytes.
        if (fault == u"other key")
            services->signature = standin::signatureByAnotherKey(services->feed);
        if (fault == u"other feed")
            services->signature = services->sign(fixtureFile("appcast_unsafe_items.xml"));
        // The target lies in a range reserved for documentation, so even a followed redirect would
        // not reach a real feed.
        if (fault == u"redirect")
            services->feedRedirect = QUrl(QStringLiteral("http://192.0.2.7/appcast.xml"));
        if (fault == u"slow") {
            // The answer is held back for longer than this short limit, so the check has to end by
            // its own timeout.
            o.timeoutMs = 300;
            backend.setOverride("GET", QStringLiteral("/dist/vexadizeva/{stage}/appcast.xml"),
                { .passThrough = true, .held = true });
        }
        // With the feed already in front, this many spaces take the total past the bound. Spaces
        // after the root element keep the XML well formed, so parsing alone would not object.
        if (fault == u"oversized")
            services->feed.append(QByteArray(UpdateChecker::kMaxFeedBytes, ' '));
        if (fault == u"no key")
            o.publicKey.clear();
        UpdateChecker checker(o);
        QList<AppcastItem> announced;
        checker.setAnnouncer([&](const AppcastItem &item) { announced.append(item); });

        QVERIFY_THROWS_EXCEPTION(AppcastFormatException, await(checker.checkNow()));
        if (fault == u"no key") {
            // The expectation is set before start() logs the message. Qt Test also fails the case
            // if the message does not come.
            QTest::ignoreMessage(
                QtInfoMsg, QRegularExpression(QStringLiteral("no public key is set")));
            checker.start();
            QVERIFY(!checker.isScheduled());
        } else {
            // The check start() runs in the background ends logging its
            // failure: waited for, rather than for the longest it may take.
            const LogWatch failure(u"The update check failed"_qs);
            // The watch above exists before the check starts, so even an immediate failure is
            // noticed.
            checker.start();
            QTRY_VERIFY(failure.seen());
        }
        // Lets a held answer go before the backend is destroyed.
        backend.releaseHeld();
        QVERIFY(announced.isEmpty());
    }

    // A feed that never ends is cut off at the feed's bound as it arrives:
    // the check fails having taken little more than the bound, not the
    // whole answer into memory before it counts it.
    void anEndlessFeedIsCutOffAtItsBound_data()
    {
        // Neither form gives a length beforehand, so the bound can be kept only by counting the
        // bytes as they arrive.
        QTest::addColumn<Body>("body");
        QTest::newRow("chunked") << Body::endlessChunked;
        QTest::newRow("unannounced") << Body::endlessUnannounced;
    }
    void anEndlessFeedIsCutOffAtItsBound()
    {
        QFETCH(Body, body);
        RawAnswerServer server(body, "application/xml");
        QUrl host = server.url();
        host.setPath(QString());
        UpdateChecker checker(options(host, BuildStageENUM::beta));
        // Caught by hand because the message matters: it has to name the size, which tells this
        // failure from one over the signature.
        try {
            await(checker.checkNow());
            QFAIL("expected AppcastFormatException");
        } catch (const AppcastFormatException &e) {
            QVERIFY2(QByteArray(e.what()).contains("larger than"), e.what());
        }
        // The server has to see the connection close, which shows that the download was stopped
        // and not just ignored.
        QTRY_VERIFY(server.clientLeft());
        // The result is empty when the amount taken stays within the bound plus the client's
        // read-ahead, and otherwise a text that becomes the failure message.
        const QString past = takenPastItsBound(
            server, UpdateChecker::kMaxFeedBytes, HttpClientWithMiddleware::kAnswerReadAheadBytes);
        QVERIFY2(past.isEmpty(), qPrintable(past));
    }

    // Feedback: the project id and secret are settings and reach the
    // service, the secret in its header only.
    void feedbackCarriesTheProjectAndTheSecretInItsHeader()
    {
        standin::Backend backend;
        backend.start();
        auto services = standin::registerShellServicesDemo(backend);
        QUrl endpoint = hostOf(backend);
        endpoint.setPath(QStringLiteral("/feedback"));
        HttpFeedbackService service(
            { endpoint, QStringLiteral("project-7"), QStringLiteral("s3cret-value") });
        QVERIFY(service.isAvailable());
        await(service.send({ QStringLiteral("The printer is slow"), QByteArray("PNG"),
            { { QStringLiteral("till"), QStringLiteral("Kasse 1") } } }));
        QCOMPARE(services->feedback.size(), 1);
        const auto body = services->feedback.constFirst();
        QCOMPARE(body.value(u"projectId").toString(), QStringLiteral("project-7"));
        QCOMPARE(body.value(u"text").toString(), QStringLiteral("The printer is slow"));
        QCOMPARE(body.value(u"metadata").toObject().value(u"till").toString(),
            QStringLiteral("Kasse 1"));
        // The whole body is written out and searched, so the secret would be found in any field,
        // metadata included.
        QVERIFY(!QJsonDocument(body).toJson().contains("s3cret-value"));
        QCOMPARE(services->feedbackSecrets.constFirst(), QByteArray("s3cret-value"));
    }

    void feedbackIsOffWithoutItsSettings_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("secret");
        // Each row lacks or spoils one setting and leaves the others usable; the project id is set
        // in all of them.
        QTest::newRow("no secret") << u"https://feedback.example.com/api"_qs << QString();
        QTest::newRow("no endpoint") << QString() << u"s"_qs;
        QTest::newRow("in the clear") << u"http://feedback.example.com/api"_qs << u"s"_qs;
    }
    void feedbackIsOffWithoutItsSettings()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, secret);
        HttpFeedbackService service({ QUrl(endpoint), QStringLiteral("project-7"), secret });
        QVERIFY(!service.isAvailable());
    }

private:
    // The key defaults to a non-empty text, so a checker is not turned off for want of a key in
    // tests that never get as far as a signature. The device check is replaced, so a marker on the
    // machine running the tests has no effect.
    static UpdateChecker::Options options(
        const QUrl &host, BuildStageENUM stage, const QByteArray &publicKey = "unset")
    {
        UpdateChecker::Options o;
        o.feedHost = host;
        o.publicKey = publicKey;
        o.stage = stage;
        o.currentVersion = QStringLiteral("2.0.0");
        o.isDisabledOnDevice = [] { return false; };
        return o;
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below it.
ZADU_TEST(TestUpdateChecker)
#include "test_update_checker.moc"
