// The device record must survive restarts exactly, never put a secret into
// the preference file, migrate an older client's settings once, and never
// lose device links to an unreadable entry.

#include "device/secret_settings.h"
#include "device_test_support.h"
#include "foundation/secret_masking.h"
#include "recording_error_reporter.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

using testing::StorageSandbox;

namespace {

// The four values differ from one another and none contains another, so a text search of the
// preference file tells exactly which secret is found there.
const QString kDeviceToken = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.device-secret-token.sig");
const QString kRefreshToken = QStringLiteral("refresh-credential-4711");
const QString kIdentifier = QStringLiteral("device-identifier-0815");
const QString kAccessToken = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.user-secret-token.sig");

// Gives a linking with its token, refresh token and identifier filled, which must come back
// unchanged after a restart. The token can be passed in so that two linkings in one test have
// different keychain items; refresh token and identifier are the same for each.
DeviceOnboardingData validLinking(const QString &uid, const QString &token = kDeviceToken)
{
    auto linking = DeviceOnboardingData::create(uid);
    linking.environmentUrl = QStringLiteral("https://api.example.test");
    linking.environmentVersion = QStringLiteral("v2");
    linking.deviceToken = token;
    linking.deviceRefreshToken = kRefreshToken;
    linking.deviceIdentifier = kIdentifier;
    linking.tenantName = QStringLiteral("Demo Retail AS");
    linking.environment = EnvironmentENUM::stage;
    return linking;
}

// The stored JSON form of a linking, used to write records without going through the storage. With
// valid set to false the token is empty and all else stays, so the token alone decides in these
// tests whether a linking counts as valid.
QJsonObject linkingMap(const QString &uid, bool valid)
{
    QJsonObject map { { QStringLiteral("onboardingUid"), uid },
        { QStringLiteral("environmentUrl"), QStringLiteral("https://api.example.test") },
        { QStringLiteral("environmentVersion"), QStringLiteral("v2") },
        { QStringLiteral("deviceToken"), valid ? kDeviceToken : QString() },
        { QStringLiteral("environment"), QStringLiteral("stage") },
        { QStringLiteral("createdAt"), QStringLiteral("2024-03-01T10:15:30.250") } };
    return map;
}

// Puts a record into the preference file as an earlier run would have left it: compact JSON text
// under the one key "data". Call it before initStorage, since the record is read during init.
void writeData(const StorageSandbox &sandbox, const QJsonObject &record)
{
    auto settings = sandbox.settings();
    settings->setValue(QStringLiteral("data"),
        QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
    // Writes the entry out to the file now, so that init finds it there.
    settings->sync();
}

// Stands for a start of the client. The singleton is dropped first, because a second init on the
// same instance throws; calling this twice with one sandbox is a restart, in which only the file
// and the secret store carry anything over. Copy what you want to compare before calling it again.
DeviceStorage &initStorage(const StorageSandbox &sandbox)
{
    DeviceStorage::reset();
    testing::await(DeviceStorage::instance().init(sandbox.options()));
    return DeviceStorage::instance();
}

// A credential store that fails every write, and counts reads.
class FailingSecretStore final : public SecretStore {
public:
    // Answers "nothing stored" and does not throw, so init gets through and the failure shows up
    // at the first write.
    QCoro::Task<std::optional<QString>> read(QString) override { co_return std::nullopt; }
    QCoro::Task<> write(QString key, QString) override
    {
        throw SecretStoreError(QStringLiteral("locked: ") + key);
        // Never reached, but it makes the function a coroutine. The exception is then kept in the
        // task and thrown where the task is awaited; without this line it would leave the call
        // itself.
        co_return;
    }
    QCoro::Task<> remove(QString) override { co_return; }
};

// The application's names as the client sets them, and the user's settings
// folder in the one given, until the guard goes.
auto asTheClient(const QString &configFolder)
{
    // The old names are kept by value for the guard. The caller must hold the returned guard in a
    // named variable for as long as it needs the client's names; a discarded one would put the old
    // names back at once.
    const QString application = QCoreApplication::applicationName();
    const QString organization = QCoreApplication::organizationName();
    QCoreApplication::setApplicationName(QStringLiteral("zadu-dizeva"));
    QCoreApplication::setOrganizationName(QStringLiteral("Zadu"));
    // The folder is set for both formats, so it holds whichever one the settings are opened with.
    // It counts for QSettings objects made afterwards, so this must run before the settings are
    // opened.
    for (auto format : { QSettings::NativeFormat, QSettings::IniFormat })
        QSettings::setPath(format, QSettings::UserScope, configFolder);
    // The names are captured by value because the guard outlives this function's locals. QSettings
    // offers no way to ask for the former path, so the folder goes back to the platform's generic
    // configuration location, not to a saved value.
    return qScopeGuard([application, organization] {
        QCoreApplication::setApplicationName(application);
        QCoreApplication::setOrganizationName(organization);
        for (auto format : { QSettings::NativeFormat, QSettings::IniFormat })
            QSettings::setPath(format, QSettings::UserScope,
                QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    });
}

} // namespace

// Qt Test runs the private slots in turn, and a slot whose name ends in _data supplies the rows
// for the slot it is named after. DeviceStorage and SecretSettings are process-wide singletons, so
// each test that uses them starts by resetting what it needs.
class TestDeviceStorage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function and after each data row, also when a check
    // failed and the test returned early.
    void cleanup() { testing::wipeStorage(); }

    // A secret setting found in the preference file moves to the keychain
    // once and is read from there afterwards; the file is the owner's only.
    void secretSettingsMoveOnceFromThePreferenceFileToTheKeychain()
    {
        StorageSandbox sandbox;
        {
            // The inner block ends the life of this settings object, which writes its values out
            // before the storage opens the same file.
            auto settings = sandbox.settings();
            settings->setValue(QStringLiteral("feedback/apiSecret"), QStringLiteral("fb-s3cret"));
            settings->setValue(QStringLiteral("errorReporting/apiKey"), QStringLiteral("er-k3y"));
            settings->setValue(QStringLiteral("feedback/projectId"), QStringLiteral("project-7"));
        }
        // SecretSettings holds its loaded values apart from DeviceStorage, and initStorage does
        // not reset it by name, so it is done here. A value left in memory could otherwise answer
        // in place of the keychain.
        SecretSettings::instance().reset();
        initStorage(sandbox);

        // The raw bytes of the file are searched, not the values QSettings would return, so a
        // secret left under any key would be found.
        const QByteArray text = sandbox.preferenceFileText();
        QVERIFY2(!text.contains("fb-s3cret") && !text.contains("er-k3y"), text.constData());
        // The project id is no secret and must stay; it also shows that the file was not simply
        // emptied.
        QVERIFY(text.contains("project-7"));
        QCOMPARE(SecretSettings::instance().value(QStringLiteral("feedback/apiSecret")),
            std::optional<QString>(QStringLiteral("fb-s3cret")));
        // Reads the store directly under the item key, so the check does not depend on what
        // SecretSettings holds in memory.
        QCOMPARE(testing::await(sandbox.secrets->read(
                     SecretSettings::itemKey(QStringLiteral("errorReporting/apiKey")))),
            std::optional<QString>(QStringLiteral("er-k3y")));
        // Read and write for the owner and nobody else. Qt reports the rights of the owner and
        // those of the current user as separate flags, and the test user owns the file, so both
        // pairs are expected.
        QCOMPARE(QFile::permissions(sandbox.settingsPath),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                | QFileDevice::WriteUser);

        // The next start reads it from the keychain alone.
        SecretSettings::instance().reset();
        initStorage(sandbox);
        QCOMPARE(SecretSettings::instance().value(QStringLiteral("feedback/apiSecret")),
            std::optional<QString>(QStringLiteral("fb-s3cret")));
        // Both items are taken out again by hand and the loaded values dropped, so that no later
        // test meets these settings.
        testing::await(
            sandbox.secrets->remove(SecretSettings::itemKey(QStringLiteral("feedback/apiSecret"))));
        testing::await(sandbox.secrets->remove(
            SecretSettings::itemKey(QStringLiteral("errorReporting/apiKey"))));
        SecretSettings::instance().reset();
    }

    void onlySecretSettingsAreMoved_data()
    {
        // The rows mark out the rule from both sides: "feedback/endpoint" has a group but no
        // secret name, and "device_token" has a secret name but no group. Neither is moved.
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("secret");
        QTest::newRow("feedback secret") << u"feedback/apiSecret"_qs << true;
        QTest::newRow("a grouped token") << u"broker/accessToken"_qs << true;
        QTest::newRow("a grouped password") << u"mail/smtp_password"_qs << true;
        QTest::newRow("an address") << u"feedback/endpoint"_qs << false;
        QTest::newRow("the device record") << u"data"_qs << false;
        // The storage's own migration needs to find this key in the preference file. Were it moved
        // as a secret setting first, the old device link could not be taken over.
        QTest::newRow("an older client's token, moved by the storage")
            << u"device_token"_qs << false;
    }
    void onlySecretSettingsAreMoved()
    {
        QFETCH(QString, key);
        QFETCH(bool, secret);
        QCOMPARE(SecretSettings::isSecretSetting(key), secret);
    }

    void secretsLiveInTheKeychainNotInThePreferenceFile()
    {
        StorageSandbox sandbox;
        auto &storage = initStorage(sandbox);
        const auto linking = validLinking(QStringLiteral("1700000000001"));
        // The linking is added first and then made current by its id; after the restart the
        // current linking is looked up by that id.
        testing::await(storage.addOnboardingData(linking));
        testing::await(storage.updateCurrentOnboardingUid(linking.onboardingUid));
        testing::await(storage.saveAccessToken(kAccessToken));

        const QByteArray text = sandbox.preferenceFileText();
        // These two checks show that the linking did reach the file. Without them the search for
        // secrets below would also pass on a file where nothing was saved.
        QVERIFY(text.contains("1700000000001"));
        QVERIFY(text.contains("Demo Retail AS"));
        for (const QString &secret : { kDeviceToken, kRefreshToken, kIdentifier, kAccessToken })
            QVERIFY2(!text.contains(secret.toUtf8()), qPrintable(secret));

        // A restart reads everything back, the secrets from the keychain.
        const DeviceData before = storage.data();
        // The record from before was copied by value above, because this call resets the singleton
        // that the first reference points to.
        auto &restarted = initStorage(sandbox);
        QCOMPARE(restarted.data().accessToken, kAccessToken);
        const auto current = restarted.data().currentOnboardingData();
        QCOMPARE(current.deviceToken, kDeviceToken);
        QCOMPARE(current.deviceRefreshToken, kRefreshToken);
        QCOMPARE(current.deviceIdentifier, kIdentifier);
        // Compares the whole record, so a field not named in the checks above cannot get lost
        // unnoticed in a restart.
        QCOMPARE(restarted.data(), before);
    }

    void secretsOfARemovedLinkingLeaveTheKeychain()
    {
        StorageSandbox sandbox;
        auto &storage = initStorage(sandbox);
        const auto kept = validLinking(QStringLiteral("1700000000001"));
        // Its own token value tells this linking's keychain item from the one that is kept.
        const auto removed
            = validLinking(QStringLiteral("1700000000002"), QStringLiteral("other-token"));
        testing::await(storage.addOnboardingData(kept));
        testing::await(storage.addOnboardingData(removed));
        // Keychain items are named by linking id and field, here "1700000000002/deviceToken".
        // Reading the item before the removal proves that it existed, so the empty answer
        // afterwards means it was deleted.
        QCOMPARE(testing::await(sandbox.secrets->read(QStringLiteral("1700000000002/deviceToken"))),
            std::optional<QString>(QStringLiteral("other-token")));
        testing::await(storage.removeOnboardingData(removed.onboardingUid));
        QCOMPARE(testing::await(sandbox.secrets->read(QStringLiteral("1700000000002/deviceToken"))),
            std::optional<QString>());
        // The other linking's item must survive: removal goes by the id in the item's name, not
        // over the whole store.
        QVERIFY(testing::await(sandbox.secrets->read(QStringLiteral("1700000000001/deviceToken")))
                    .has_value());
    }

    void tokensOfAnOlderRecordMoveOutOfThePreferenceFile()
    {
        StorageSandbox sandbox;
        // An older record carried its secrets inside the JSON text. Here that is the device token,
        // the refresh token and, further down, the user's access token.
        QJsonObject linking = linkingMap(QStringLiteral("1700000000001"), true);
        linking.insert(QStringLiteral("deviceRefreshToken"), kRefreshToken);
        writeData(sandbox,
            { { QStringLiteral("currentOnboardingUid"), QStringLiteral("1700000000001") },
                { QStringLiteral("deviceOnboardingDataList"), QJsonArray { linking } },
                { QStringLiteral("accessToken"), kAccessToken } });
        auto &storage = initStorage(sandbox);
        QCOMPARE(storage.data().currentOnboardingData().deviceToken, kDeviceToken);
        QCOMPARE(storage.data().accessToken, kAccessToken);
        // Nothing was saved by the test after init, so a file free of tokens means that init
        // itself moved them and rewrote the record.
        const QByteArray text = sandbox.preferenceFileText();
        QVERIFY(!text.contains(kDeviceToken.toUtf8()));
        QVERIFY(!text.contains(kAccessToken.toUtf8()));
        QVERIFY(!text.contains(kRefreshToken.toUtf8()));
        // A second start. The file no longer holds the token, so it can only have come back from
        // the secret store.
        QCOMPARE(initStorage(sandbox).data().currentOnboardingData().deviceToken, kDeviceToken);
    }

    void cleaningAtStart_data()
    {
        // An empty currentUid in a row stands for "a fresh record is expected", as the new
        // linking's id cannot be known beforehand.
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("currentUid");
        QTest::addColumn<QStringList>("uids");

        // Linking 1 is current but has an empty token, so it is dropped. The current id would then
        // point at nothing, and it moves to 2, the linking that is left.
        QTest::newRow("invalid current beside a valid link: the valid one becomes current")
            << QJsonObject { { QStringLiteral("currentOnboardingUid"), QStringLiteral("1") },
                   { QStringLiteral("deviceOnboardingDataList"),
                       QJsonArray { linkingMap(QStringLiteral("1"), false),
                           linkingMap(QStringLiteral("2"), true) } } }
            << QStringLiteral("2") << QStringList { QStringLiteral("2") };
        // The list 1, 2, 1 becomes 1, 2: the first of two equal ids keeps its place and the later
        // one goes.
        QTest::newRow("duplicates beside a valid current link collapse at the first place")
            << QJsonObject { { QStringLiteral("currentOnboardingUid"), QStringLiteral("1") },
                   { QStringLiteral("deviceOnboardingDataList"),
                       QJsonArray { linkingMap(QStringLiteral("1"), true),
                           linkingMap(QStringLiteral("2"), true),
                           linkingMap(QStringLiteral("1"), true) } } }
            << QStringLiteral("1") << QStringList { QStringLiteral("1"), QStringLiteral("2") };
        // The lab features flag is set here so that the test can see it fall back to false: the
        // whole record is replaced, not just its list.
        QTest::newRow("invalid current and no valid other: a fresh record")
            << QJsonObject { { QStringLiteral("currentOnboardingUid"), QStringLiteral("1") },
                   { QStringLiteral("deviceOnboardingDataList"),
                       QJsonArray { linkingMap(QStringLiteral("1"), false) } },
                   { QStringLiteral("labFeaturesEnabled"), true } }
            << QString() << QStringList();
    }
    void cleaningAtStart()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QString, currentUid);
        QFETCH(QStringList, uids);
        StorageSandbox sandbox;
        writeData(sandbox, record);
        const auto &data = initStorage(sandbox).data();
        // None of the records carries a version, so this value must have been put in during init.
        QCOMPARE(data.appVersion, QStringLiteral("2.0.0"));
        if (currentUid.isEmpty()) {
            // One new empty linking, current, and nothing else kept.
            QCOMPARE(data.deviceOnboardingDataList.size(), 1);
            // The new id is not predictable, so the check is that the record's current id and its
            // single linking agree.
            QCOMPARE(
                data.currentOnboardingUid, data.deviceOnboardingDataList.first().onboardingUid);
            QVERIFY(!data.deviceOnboardingDataList.first().isValid());
            QVERIFY(!data.labFeaturesEnabled);
            return;
        }
        QCOMPARE(data.currentOnboardingUid, currentUid);
        QStringList kept;
        for (const auto &linking : data.deviceOnboardingDataList)
            kept << linking.onboardingUid;
        // Compares ids in order, so a linking that is lost, doubled or moved to another place
        // fails the test.
        QCOMPARE(kept, uids);
    }

    void readingRules()
    {
        QJsonObject map = linkingMap(QStringLiteral("1"), true);
        map.insert(QStringLiteral("deviceIdentifier"), kIdentifier);
        const auto linking = DeviceOnboardingData::fromMap(map);
        QVERIFY(!linking.touchMode);
        // The map has an identifier but no refresh token; reading then takes the identifier as the
        // refresh token.
        QCOMPARE(linking.deviceRefreshToken, kIdentifier);
        // The time keeps its milliseconds in both directions: ".250" is read and written back as
        // the same text.
        QCOMPARE(linking.createdAt.toIsoString(), QStringLiteral("2024-03-01T10:15:30.250"));
        QCOMPARE(
            linking.toMap()[u"createdAt"].toString(), QStringLiteral("2024-03-01T10:15:30.250"));

        map.insert(QStringLiteral("environment"), QStringLiteral("moon"));
        // An environment name that is not known makes the whole linking unreadable. This differs
        // from a preference such as touchMode, where a bad value costs just that preference.
        QVERIFY_THROWS_EXCEPTION(DeviceDataFormatError, DeviceOnboardingData::fromMap(map));
        // The good environment is put back, so the bad touchMode is the one thing wrong in what
        // follows.
        map.insert(QStringLiteral("environment"), QStringLiteral("stage"));
        // A preference of the wrong type takes its default: the link it
        // belongs to is still read, and so is the record.
        map.insert(QStringLiteral("touchMode"), QStringLiteral("yes"));
        const auto withBadPreference = DeviceOnboardingData::fromMap(map);
        QVERIFY(!withBadPreference.touchMode);
        QCOMPARE(withBadPreference.deviceToken, kDeviceToken);
        // The same linking inside a whole record: one bad preference in the linking and one in the
        // record, where the number 1 is not taken for true, and the linking is still read.
        const auto record
            = DeviceData::fromMap({ { QStringLiteral("currentOnboardingUid"), QStringLiteral("1") },
                { QStringLiteral("deviceOnboardingDataList"), QJsonArray { map } },
                { QStringLiteral("labFeaturesEnabled"), 1 } });
        QCOMPARE(record.deviceOnboardingDataList.size(), 1);
        QVERIFY(!record.labFeaturesEnabled);
    }

    void unknownCurrentUidGivesAnEmptyLinking()
    {
        DeviceData data;
        data.currentOnboardingUid = QStringLiteral("404");
        data.deviceOnboardingDataList = { validLinking(QStringLiteral("1")) };
        const auto current = data.currentOnboardingData();
        // The answer for an id that is not in the list is a new linking that carries the asked id
        // and no token, so callers get something they can test with isValid.
        QCOMPARE(current.onboardingUid, QStringLiteral("404"));
        QVERIFY(!current.isValid());
        // Asking must not change the record: the made-up linking is not added to the list.
        QCOMPARE(data.deviceOnboardingDataList.size(), 1);
    }

    // The copy kept aside for recovery is the record as it was found, its
    // links' ids and all (they find the links' keychain items), but for the
    // secrets an older record kept in its JSON text, whether or not that
    // text still parses; the report names the key it is kept under.
    void unreadableRecordIsKeptAsideWithoutSecretsAndReported_data()
    {
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<bool>("secretsInText");
        // The first two rows differ in whether the text still parses, so secrets must be removed
        // both from a JSON tree and from broken text. In the third there is nothing to remove.
        QTest::newRow("a value of the wrong kind") << false << true;
        QTest::newRow("not JSON any more") << true << true;
        QTest::newRow("a value of the wrong kind, secrets in the keychain") << false << false;
    }
    void unreadableRecordIsKeptAsideWithoutSecretsAndReported()
    {
        QFETCH(bool, truncated);
        QFETCH(bool, secretsInText);
        StorageSandbox sandbox;
        // Ids as the client makes them: the time in milliseconds.
        const QString uid = QStringLiteral("1767139693004");
        // The flag doubles as the valid argument: without secrets in the text the device token is
        // an empty string, as in a record whose secrets are in the keychain.
        QJsonObject linking = linkingMap(uid, secretsInText);
        // This is not a time, and it alone makes the record unreadable in the rows that are not
        // truncated.
        linking.insert(QStringLiteral("createdAt"), QStringLiteral("yesterday"));
        linking.insert(QStringLiteral("deviceRefreshToken"),
            secretsInText ? QStringLiteral("refresh-credential") : QString());
        linking.insert(QStringLiteral("deviceIdentifier"),
            secretsInText ? QStringLiteral("device-identifier-9") : QString());
        linking.insert(QStringLiteral("tenantName"), QStringLiteral("Demo AS"));
        const QJsonObject record { { QStringLiteral("currentOnboardingUid"), uid },
            { QStringLiteral("deviceOnboardingDataList"), QJsonArray { linking } },
            { QStringLiteral("accessToken"),
                secretsInText ? QStringLiteral("user.access.jwt") : QString() } };
        QString text = QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
        // QJsonObject writes its keys in sorted order, so the text ends in the list, as "Demo
        // AS"}]}. Cutting three characters takes away the closing brackets: the text no longer
        // parses, but each value is still in it.
        if (truncated)
            text.chop(3);
        {
            auto settings = sandbox.settings();
            settings->setValue(QStringLiteral("data"), text);
            settings->sync();
        }

        // Must be in place before init, because the report is made while the record is being read.
        auto *reporter = RecordingErrorReporter::install();
        auto &storage = initStorage(sandbox);
        QVERIFY(!storage.data().hasOnboardingData());
        // Checked before the value is used below; an empty optional must not be dereferenced.
        QVERIFY(storage.unreadableRecordKey().has_value());
        const QString kept = sandbox.settings()->value(*storage.unreadableRecordKey()).toString();
        for (const QString &secret : { kDeviceToken, QStringLiteral("refresh-credential"),
                 QStringLiteral("device-identifier-9"), QStringLiteral("user.access.jwt") }) {
            QVERIFY2(!kept.contains(secret), qPrintable(kept));
            // The whole file is searched as well, so a secret left behind under another key would
            // be found too.
            QVERIFY(!sandbox.preferenceFileText().contains(secret.toUtf8()));
        }
        // All that is not secret stays readable, the bad value "yesterday" included. The ids are
        // looked for together with their key names, so both places where the id stands are
        // checked.
        for (const QString &shown :
            { QStringLiteral("https://api.example.test"), QStringLiteral("Demo AS"),
                QStringLiteral("yesterday"), QStringLiteral("\"onboardingUid\":\"") + uid + u'"',
                QStringLiteral("\"currentOnboardingUid\":\"") + uid + u'"' })
            QVERIFY2(kept.contains(shown), qPrintable(kept));
        // With no secrets in the text, the copy must equal the original character for character.
        if (!secretsInText)
            QCOMPARE(kept, text);
        // One unreadable record gives one report, not one for each step that stumbles over it.
        QCOMPARE(reporter->reports.size(), 1);
        // As the log and the error report show it, masked.
        const QString reported = maskSecretsInText(reporter->reports.first().description);
        // Masking must leave the key's name alone: it ends up in the log, and it is what leads to
        // the kept copy.
        QVERIFY2(reported.contains(*storage.unreadableRecordKey()), qPrintable(reported));
        RecordingErrorReporter::uninstall();
    }

    // The links beyond the bound go to a file of their own beside the
    // settings, so that a start reads the bounded record alone; a settings
    // file where an older start kept them gives them up to that file. None
    // is lost, none is doubled.
    void linksBeyondTheBoundLiveInAFileOfTheirOwn_data()
    {
        QTest::addColumn<bool>("keptByAnOlderStart");
        QTest::newRow("a list longer than the bound") << false;
        QTest::newRow("kept in the settings file by an older start") << true;
    }
    void linksBeyondTheBoundLiveInAFileOfTheirOwn()
    {
        QFETCH(bool, keptByAnOlderStart);
        // Must stay above DeviceStorage::kMostLinks, or there would be no links beyond the bound
        // and the test would show nothing.
        constexpr int kLinks = 700;
        StorageSandbox sandbox;
        QStringList uids;
        QJsonArray links;
        QJsonArray keptBeyond;
        for (int i = 0; i < kLinks; ++i) {
            // The ids rise with i and are all different, so the comparison of the full list
            // further down notices a lost, doubled or misplaced link.
            uids << QString::number(1700000000000 + i);
            // In the older layout, links with an index below the bound go into the record and the
            // rest into the separate entry; otherwise all 700 stand in the record. Link 0 alone
            // has a token and is current. The others have none and must still be kept.
            const bool beyondTheBound = keptByAnOlderStart && i >= DeviceStorage::kMostLinks;
            (beyondTheBound ? keptBeyond : links).append(linkingMap(uids.constLast(), i == 0));
        }
        QJsonObject record { { QStringLiteral("currentOnboardingUid"), uids.constFirst() } };
        if (keptByAnOlderStart) {
            // The older entry has the shape of a record, but its current id is empty, since the
            // current linking stays in the main record.
            const QJsonObject beyond { { QStringLiteral("currentOnboardingUid"), QString() },
                { QStringLiteral("deviceOnboardingDataList"), keptBeyond } };
            auto settings = sandbox.settings();
            settings->setValue(QStringLiteral("data_linksBeyondBound_1767139693004"),
                QString::fromUtf8(QJsonDocument(beyond).toJson(QJsonDocument::Compact)));
            settings->sync();
        }
        record.insert(QStringLiteral("deviceOnboardingDataList"), links);
        writeData(sandbox, record);

        auto &storage = initStorage(sandbox);
        QCOMPARE(storage.data().deviceOnboardingDataList.size(), DeviceStorage::kMostLinks);
        QCOMPARE(storage.data().currentOnboardingUid, uids.constFirst());
        const auto settings = sandbox.settings();
        // An entry an older start left must be gone from the settings once its links are in the
        // file; otherwise the next start would find them twice.
        for (const QString &key : settings->childKeys())
            QVERIFY2(!key.startsWith(u"data_linksBeyondBound_"), qPrintable(key));
        const QByteArray settingsText = sandbox.preferenceFileText();
        // The last id lies beyond the bound, so it may not appear in the settings text under any
        // key.
        QVERIFY(!settingsText.contains(uids.constLast().toUtf8()));
        QVERIFY(QFileInfo(storage.linksBeyondBoundFile()).absolutePath()
            == QFileInfo(sandbox.settingsPath).absolutePath());

        QStringList all;
        for (const auto &linking : storage.data().deviceOnboardingDataList)
            all << linking.onboardingUid;
        const auto beyond = storage.linksBeyondBound();
        QCOMPARE(beyond.size(), kLinks - DeviceStorage::kMostLinks);
        for (const auto &linking : beyond)
            all << linking.onboardingUid;
        // The bounded list followed by the links from the file must give the original order. This
        // one comparison covers loss, doubling and order together.
        QCOMPARE(all, uids);

        // The next start finds the bounded record and the file as they were.
        auto &again = initStorage(sandbox);
        // Starting again must change nothing: the links in the file are not taken back into the
        // record, and they are not added to the file a second time.
        QCOMPARE(again.data().deviceOnboardingDataList.size(), DeviceStorage::kMostLinks);
        QCOMPARE(again.linksBeyondBound().size(), kLinks - DeviceStorage::kMostLinks);
    }

    void legacyMigration_data()
    {
        QTest::addColumn<QVariantMap>("legacy");
        QTest::addColumn<bool>("migrated");
        QTest::addColumn<int>("environment");
        QTest::addColumn<QString>("version");

        // The flat keys of an older client, one for each value. There is no environment version
        // here, so the first row also shows the default, "v2".
        const QVariantMap full { { QStringLiteral("device_identifier"), QStringLiteral("old-id") },
            { QStringLiteral("environment_url"), QStringLiteral("https://old.example.test") },
            { QStringLiteral("device_token"), QStringLiteral("old-device-token") },
            { QStringLiteral("access_token"), QStringLiteral("old-access-token") },
            { QStringLiteral("device_environment"), QStringLiteral("stage") },
            { QStringLiteral("touch_mode"), true },
            { QStringLiteral("lab_features_enabled"), true } };
        QTest::newRow("all keys, stage in lower case")
            << full << true << int(EnvironmentENUM::stage) << QStringLiteral("v2");
        // The name "test" is not a known environment. Migration turns it into unknown and goes on,
        // while reading a linking from a record throws on such a name.
        QVariantMap withVersion = full;
        withVersion.insert(QStringLiteral("environment_version"), QStringLiteral("v3"));
        withVersion.insert(QStringLiteral("device_environment"), QStringLiteral("test"));
        QTest::newRow("unknown environment, own version")
            << withVersion << true << int(EnvironmentENUM::unknown) << QStringLiteral("v3");
        // Without a device token there is no link to take over, so the other keys do not count
        // either.
        QVariantMap noToken = full;
        noToken.insert(QStringLiteral("device_token"), QString());
        QTest::newRow("empty device token: nothing migrated") << noToken << false << 0 << QString();
        // A list where a text is expected stops the migration as a whole; it does not take over
        // the keys that are well formed.
        QVariantMap wrongType = full;
        wrongType.insert(QStringLiteral("device_identifier"),
            QStringList { QStringLiteral("a"), QStringLiteral("b") });
        QTest::newRow("a key of the wrong type: nothing migrated")
            << wrongType << false << 0 << QString();
    }
    void legacyMigration()
    {
        QFETCH(QVariantMap, legacy);
        QFETCH(bool, migrated);
        QFETCH(int, environment);
        QFETCH(QString, version);
        StorageSandbox sandbox;
        {
            auto settings = sandbox.settings();
            for (auto it = legacy.cbegin(); it != legacy.cend(); ++it)
                settings->setValue(it.key(), it.value());
        }
        const auto &data = initStorage(sandbox).data();
        const auto current = data.currentOnboardingData();
        // Holds for all rows: the list has either the migrated linking or the new empty one, never
        // both.
        QCOMPARE(data.deviceOnboardingDataList.size(), 1);
        if (!migrated) {
            QVERIFY(!current.isValid());
            return;
        }
        QCOMPARE(current.environmentUrl, QStringLiteral("https://old.example.test"));
        QCOMPARE(current.deviceToken, QStringLiteral("old-device-token"));
        // The old identifier "old-id" is left behind on purpose of the rule tested here, and the
        // refresh token stays empty too: the fallback from identifier to refresh token, seen when
        // a map is read, does not come into play.
        QCOMPARE(current.deviceIdentifier, QString());
        QCOMPARE(current.deviceRefreshToken, QString());
        QCOMPARE(current.environmentVersion, version);
        QCOMPARE(int(current.environment), environment);
        QVERIFY(current.touchMode);
        QCOMPARE(data.accessToken, QStringLiteral("old-access-token"));
        QVERIFY(data.labFeaturesEnabled);
        QCOMPARE(data.appVersion, QStringLiteral("2.0.0"));

        auto settings = sandbox.settings();
        // The record is the one key left. With the old keys gone, a later start has nothing to
        // migrate again.
        QCOMPARE(settings->allKeys(), QStringList { QStringLiteral("data") });
        const QByteArray text = sandbox.preferenceFileText();
        QVERIFY(!text.contains("old-device-token"));
        QVERIFY(!text.contains("old-access-token"));
    }

    void aFailingKeychainLeavesThePreferenceEntryAlone()
    {
        StorageSandbox sandbox;
        // Done by hand and not through initStorage, because the sandbox's secret store has to be
        // replaced before init.
        DeviceStorage::reset();
        auto options = sandbox.options();
        options.secrets = std::make_shared<FailingSecretStore>();
        auto &storage = DeviceStorage::instance();
        testing::await(storage.init(options));
        // The failure must reach the caller when the task is awaited, so that it does not take the
        // token for saved.
        QVERIFY_THROWS_EXCEPTION(
            SecretStoreError, testing::await(storage.saveAccessToken(kAccessToken)));
        const QString after = sandbox.settings()->value(QStringLiteral("data")).toString();
        QVERIFY(!after.isEmpty());
        // A secret the keychain refused must not land in the file instead. An absent key also
        // reads as an empty string here, so the token may be missing or empty.
        QCOMPARE(QJsonDocument::fromJson(after.toUtf8())
                     .object()
                     .value(QStringLiteral("accessToken"))
                     .toString(),
            QString());
        // Drops the instance that holds the failing store, so that it is not left over for the
        // next test.
        DeviceStorage::reset();
    }

    void overlappingChangesAreAppliedInCallOrder()
    {
        StorageSandbox sandbox;
        auto &storage = initStorage(sandbox);
        // QCoro tasks begin to run when they are called, not when they are awaited, so all three
        // changes are under way before the first await.
        auto first = storage.addOnboardingData(validLinking(QStringLiteral("1")));
        auto second = storage.addOnboardingData(validLinking(QStringLiteral("2")));
        auto third = storage.saveAccessToken(kAccessToken);
        // Awaited in reverse, so that the order in which callers wait cannot be what puts the
        // changes in order.
        testing::await(std::move(third));
        testing::await(std::move(second));
        testing::await(std::move(first));
        // Three linkings: the empty one a first start creates, and the two added here.
        QCOMPARE(storage.data().deviceOnboardingDataList.size(), 3);
        // After a restart the empty first linking is cleaned away.
        const auto &restarted = initStorage(sandbox).data();
        QCOMPARE(restarted.accessToken, kAccessToken);
        QCOMPARE(restarted.deviceOnboardingDataList.size(), 2);
        // The empty linking was current, so after cleaning the first valid one takes its place.
        // That this is 1 shows that the first call was applied before the second.
        QCOMPARE(restarted.currentOnboardingUid, QStringLiteral("1"));
    }

    void secondInitFails()
    {
        StorageSandbox sandbox;
        auto &storage = initStorage(sandbox);
        // A new init needs a reset first, as initStorage does it.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, testing::await(storage.init(sandbox.options())));
    }

    // Each build stage keeps its settings file, as it keeps its keychain
    // service and data folder: a developer build and a till's build on one
    // user never read or write each other's links. Production keeps the
    // file tills have always had.
    void eachStageKeepsItsOwnSettingsFile_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("file");
        // Production has the plain name; each of the other stages adds a hyphen and its own name
        // before the extension.
        QTest::newRow("production") << int(BuildStageENUM::production) << u"zadu-dizeva.conf"_qs;
        QTest::newRow("developer")
            << int(BuildStageENUM::developer) << u"zadu-dizeva-developer.conf"_qs;
        QTest::newRow("beta") << int(BuildStageENUM::beta) << u"zadu-dizeva-beta.conf"_qs;
        QTest::newRow("development")
            << int(BuildStageENUM::development) << u"zadu-dizeva-development.conf"_qs;
    }
    void eachStageKeepsItsOwnSettingsFile()
    {
        QFETCH(int, stage);
        QFETCH(QString, file);
        QTemporaryDir config;
        // The guard must live until the file name has been compared. The temporary folder is
        // declared before it, so it is removed after the names and paths are back.
        const auto names = asTheClient(config.path());
        // The organization name becomes a folder and the application name the start of the file
        // name. Asking for the name is enough; the test writes no settings.
        QCOMPARE(openStageSettings(BuildStageENUM(stage))->fileName(),
            config.path() + u"/Zadu/"_qs + file);
    }

    void aBuildOfAnotherStageLeavesTheLinkAlone()
    {
        QTemporaryDir config;
        const auto names = asTheClient(config.path());
        // Gives the stage, keychain and version but no settings, so which file is opened follows
        // from the stage, as in the client.
        const auto options = [](BuildStageENUM stage, std::shared_ptr<SecretStore> keychain) {
            DeviceStorageOptions o;
            o.stage = stage;
            o.secrets = std::move(keychain);
            o.version = ApplicationVersion { QStringLiteral("2.0.0"), QStringLiteral("7") };
            return o;
        };
        // Each stage gets a keychain service of its own with a unique name, so the two builds
        // share nothing there and neither meets the items of another test.
        const auto developerKeychain
            = std::make_shared<KeychainSecretStore>(testing::uniqueSecretService());
        const auto productionKeychain
            = std::make_shared<KeychainSecretStore>(testing::uniqueSecretService());

        DeviceStorage::reset();
        auto &developer = DeviceStorage::instance();
        testing::await(developer.init(options(BuildStageENUM::developer, developerKeychain)));
        const auto linking = validLinking(QStringLiteral("1700000000001"));
        testing::await(developer.addOnboardingData(linking));
        testing::await(developer.updateCurrentOnboardingUid(linking.onboardingUid));
        const QString developerFile = config.path() + u"/Zadu/zadu-dizeva-developer.conf"_qs;
        QFile before(developerFile);
        QVERIFY(before.open(QIODevice::ReadOnly));
        // The full bytes are kept, so that any rewrite by the other build is noticed, even one
        // that leaves the links readable.
        const QByteArray developerText = before.readAll();
        before.close();

        // A till's build started once on the same user: a first start.
        DeviceStorage::reset();
        auto &production = DeviceStorage::instance();
        testing::await(production.init(options(BuildStageENUM::production, productionKeychain)));
        QVERIFY(!production.data().currentOnboardingData().isValid());
        // Shows that the production build did write settings of its own; otherwise an unchanged
        // developer file would prove little.
        QVERIFY(QFileInfo::exists(config.path() + u"/Zadu/zadu-dizeva.conf"_qs));
        QFile after(developerFile);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), developerText);
        // Even clearing the production data must not reach the developer build's link, which is
        // read again below.
        testing::await(production.clear());

        DeviceStorage::reset();
        auto &again = DeviceStorage::instance();
        testing::await(again.init(options(BuildStageENUM::developer, developerKeychain)));
        QCOMPARE(again.data().currentOnboardingUid, linking.onboardingUid);
        // The developer keychain is the same object as at the first start, so the token shows that
        // its item outlived the production build's start and clearing.
        QCOMPARE(again.data().currentOnboardingData().deviceToken, kDeviceToken);
    }

    void supportFolderAndUpdateMarker()
    {
        QTemporaryDir home;
        // Both variables point into the temporary folder before a path is asked for: the macOS
        // path is expected below HOME, and XDG_DATA_HOME steers the data folder on Linux.
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        qputenv("HOME", home.path().toUtf8());
        // Production has no suffix; another stage adds a space and its capitalised name, so a beta
        // build ends in "Zadu Dizeva Beta". The suffix follows the stage this test was built for.
        const QString suffix = buildStage() == BuildStageENUM::production
            ? QString()
            : QStringLiteral(" ") + BuildStage::capitalised(buildStage());
        QCOMPARE(getMacApplicationStoragePath(),
            home.path() + QStringLiteral("/Library/Application Support/Zadu Dizeva/Zadu Dizeva")
                + suffix);
        // Only the end is compared, because the folder in front of it depends on the platform.
        QVERIFY(
            applicationStoragePath().endsWith(QStringLiteral("/Zadu Dizeva/Zadu Dizeva") + suffix));
        QCOMPARE(BuildStage::capitalised(BuildStageENUM::beta), QStringLiteral("Beta"));

        StorageSandbox sandbox;
        auto &storage = initStorage(sandbox);
        QVERIFY(!storage.isAutoUpdateDisabled());
        // Opening a file for writing does not create missing folders, so the storage folder is
        // made first.
        QDir().mkpath(applicationStoragePath());
        QFile marker(applicationStoragePath() + QStringLiteral("/disable_auto_update"));
        // Opening and closing leaves an empty file. Its presence is the whole signal; nothing is
        // read from it.
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        // The same storage object now answers differently without a new init, so the marker is
        // looked up when asked and not remembered from the start.
        QVERIFY(storage.isAutoUpdateDisabled());
    }
};

ZADU_TEST(TestDeviceStorage)
#include "test_device_storage.moc"
