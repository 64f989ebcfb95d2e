#pragma once
// Keeps the device record: loads it once (migrating an older client's
// settings), holds it in memory and writes the whole record back after every
// change. The record's JSON text lives in the preference store under "data";
// its secrets (device tokens, refresh credentials, device identifiers and the
// user's access token) live in the secure credential store and appear in the
// JSON text only as empty texts. Secrets are written before the JSON text, so
// the text never names a linking whose secrets are not stored yet.

#include "device/build_info.h"
#include "device/device_data.h"
#include "device/secret_store.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QSettings>

#include <functional>
#include <memory>
#include <stdexcept>

// The application-support folder of the build stage on macOS: HOME +
// "/Library/Application Support/Zadu Dizeva/Zadu Dizeva", then nothing for
// production and otherwise a blank and the capitalised stage.
QString getMacApplicationStoragePath();
// That folder on macOS; elsewhere the same names under the host's
// application-data folder.
QString applicationStoragePath();

// The preference store could not be written (a folder or file the user may
// not write): the client cannot keep a device link, and says where.
class PreferenceStoreError : public std::runtime_error {
public:
    explicit PreferenceStoreError(QString path)
        : std::runtime_error("the preference store could not be written")
        , m_path(std::move(path))
    {
    }
    const QString &path() const { return m_path; }

private:
    QString m_path;
};

struct DeviceStorageOptions {
    // Opens the preference store; the application's own QSettings when unset.
    std::function<std::unique_ptr<QSettings>()> openPreferences;
    // The keychain under the application's service name when unset.
    std::shared_ptr<SecretStore> secrets;
    // The build's version when unset.
    std::optional<ApplicationVersion> version;
    // The build's stage when unset: whose settings file and keychain
    // service the storage opens where the two above are unset.
    std::optional<BuildStageENUM> stage;
};

class DeviceStorage : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceStorage)
public:
    static DeviceStorage &instance();
    // Drops the instance and its record, for tests.
    static void reset();
    // The keychain service name of a build stage.
    static QString secretServiceName(BuildStageENUM stage = buildStage());
    // The most device links a record holds; the links beyond it are kept
    // aside in a file of their own beside the preference store (see
    // linksBeyondBoundFile), not dropped.
    static constexpr qsizetype kMostLinks = 250;

    // Loads, migrates, cleans and writes back the record. Runs once; a second
    // call throws std::logic_error.
    QCoro::Task<> init(DeviceStorageOptions options = {});
    bool isInitialized() const { return m_data.has_value(); }

    // The record in memory; throws std::logic_error before init().
    const DeviceData &data() const;

    QCoro::Task<> updateOnboardingData(QString onboardingUid, DeviceOnboardingData linking);
    QCoro::Task<> updateCurrentOnboardingUid(QString onboardingUid);
    QCoro::Task<> saveAccessToken(QString token);
    QCoro::Task<> deleteAccessToken();
    QCoro::Task<> addOnboardingData(DeviceOnboardingData linking);
    QCoro::Task<> removeOnboardingData(QString onboardingUid);
    QCoro::Task<DeviceData> updateData(std::function<DeviceData(const DeviceData &)> change);
    // Clears the whole preference store and the secrets, then writes a fresh
    // empty record.
    QCoro::Task<> clear();

    bool isAutoUpdateDisabled() const;

    // The order open at the till of a link, kept the moment it becomes the
    // open order and written through at once: a till that is killed or
    // crashes with an order half paid finds it again at the next sign-in.
    // Not part of the record, so keeping it costs no secret-store round.
    QString keptOpenOrderUid(const QString &onboardingUid) const;
    // An empty uid forgets it.
    void keepOpenOrderUid(const QString &onboardingUid, const QString &orderUid);

    // Where an unreadable "data" entry found by init() was kept (a preference
    // key), so that its device links can still be recovered.
    const std::optional<QString> &unreadableRecordKey() const { return m_unreadableKey; }
    // Where init() moved a preference file that could not be read at all
    // (not a settings file any more): the start then was a first run.
    const std::optional<QString> &unreadablePreferenceFile() const { return m_unreadableFile; }
    // Where init() kept a record whose current link could not be used (its
    // secrets not in this keychain, or its address refused): a later start
    // that finds them takes the record up again.
    const std::optional<QString> &linkKeptAsideKey() const { return m_linkKeptAsideKey; }
    // Whether records are kept aside so: this start or an earlier one.
    bool hasLinksKeptAside() const;

    // Where the links beyond the bound are kept, a line each, without their
    // secrets (those stay in the keychain under the links' ids).
    QString linksBeyondBoundFile() const;
    // Reads that file: only when asked, never at start-up.
    QList<DeviceOnboardingData> linksBeyondBound() const;

    // Reads the secrets of the links init() did not need (it reads only the
    // current link's, and the others' only as far as it must look for a
    // usable one): before a choice among the links relies on their tokens.
    QCoro::Task<> readAllSecrets();

Q_SIGNALS:
    void writeFinished();

private:
    DeviceStorage() = default;

    QSettings &preferences();
    SecretStore &secrets();
    // Applies the change to the record in memory at once (so the next change
    // builds on it) and completes when it is written.
    QCoro::Task<> change(DeviceData next);
    QCoro::Task<> persist();
    QCoro::Task<> writeNow(DeviceData snapshot);
    QCoro::Task<> readSecretsOf(DeviceOnboardingData &linking);
    QCoro::Task<> readAccessToken(DeviceData &record);
    // The first record kept aside whose current link is usable now.
    QCoro::Task<std::optional<DeviceData>> takeUpKeptAside();
    QCoro::Task<> keepLinkAside(const DeviceData &record);
    QCoro::Task<> boundLinks(DeviceData &record);
    void moveLinksBeyondBoundToTheirFile();
    void keepOriginalBytes();
    std::optional<DeviceData> migrateLegacy();
    void keepAside(const QString &text, const QString &reason);
    void keepFileAside(const std::function<std::unique_ptr<QSettings>()> &open);

    std::unique_ptr<QSettings> m_preferences;
    std::shared_ptr<SecretStore> m_secrets;
    ApplicationVersion m_version;
    std::optional<DeviceData> m_data;
    // What the credential store holds, as far as this process wrote or read.
    QHash<QString, QString> m_storedSecrets;
    std::optional<QString> m_unreadableKey;
    QString m_unreadableText;
    std::optional<QString> m_unreadableFile;
    std::optional<QString> m_linkKeptAsideKey;
    // The preference file as it was before anything wrote it.
    std::optional<QByteArray> m_originalBytes;
    // Links whose secrets were read (or came in the record's own text).
    QSet<QString> m_secretsRead;
    bool m_initStarted = false;
    bool m_writing = false;
};
