#include "device/device_storage.h"

#include "device/api_config.h"
#include "device/secret_settings.h"
#include "foundation/clock.h"
#include "foundation/error_reporter.h"
#include "foundation/secret_masking.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <coroutine>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcDeviceStorage, "zadu.device.storage", QtInfoMsg)

namespace {

const QString kDataKey = QStringLiteral("data");
const QString kAccessTokenItem = QStringLiteral("accessToken");
// Records kept aside whole in the preference store, never written over: one
// whose current link could not be used, and the links beyond the bound.
const QString kLinkAsidePrefix = QStringLiteral("data_linkKeptAside_");
const QString kLinksBeyondPrefix = QStringLiteral("data_linksBeyondBound_");
// How many records kept aside a start tries to take up again.
constexpr qsizetype kMostKeptAsideTried = 20;

bool isKeptAsideKey(const QString &key)
{
    return key.startsWith(kLinkAsidePrefix) || key.startsWith(kLinksBeyondPrefix);
}

// A key of its own under the prefix, never one in use. Dated, not numbered
// by the clock's milliseconds: the log's masking takes a run of thirteen
// digits for a card number, and the key it names would read "******".
QString freeKey(const QSettings &settings, const QString &prefix)
{
    const QString stamp
        = Clock::currentDateTime().toString(QStringLiteral("yyyyMMdd'T'HHmmss.zzz"));
    QString key = prefix + stamp;
    for (int n = 2; settings.contains(key); ++n)
        key = prefix + stamp + u'-' + QString::number(n);
    return key;
}

// A link the client can work with: its tokens at hand, and an address and
// a version that paths may be joined to.
bool isUsable(const DeviceOnboardingData &linking)
{
    return linking.isValid() && ApiConfig::isPlainEnvironmentUrl(linking.environmentUrl)
        && ApiConfig::isPlainEnvironmentVersion(linking.environmentVersion);
}

const DeviceOnboardingData *currentLink(const DeviceData &record)
{
    for (const auto &linking : record.deviceOnboardingDataList) {
        if (linking.onboardingUid == record.currentOnboardingUid)
            return &linking;
    }
    return nullptr;
}

// The keys kept aside and their texts, to carry over a clearing of the store.
QList<std::pair<QString, QVariant>> keptAsideEntries(const QSettings &settings)
{
    QList<std::pair<QString, QVariant>> entries;
    for (const QString &key : settings.childKeys()) {
        if (isKeptAsideKey(key))
            entries.append({ key, settings.value(key) });
    }
    return entries;
}

QString keptOpenOrderKey(const QString &onboardingUid)
{
    return QStringLiteral("openOrder/") + onboardingUid;
}

// The secrets of a linking, by the name of their credential item.
struct SecretField {
    const char *item;
    QString DeviceOnboardingData::*member;
};
constexpr SecretField kSecretFields[] = {
    { "deviceToken", &DeviceOnboardingData::deviceToken },
    { "deviceRefreshToken", &DeviceOnboardingData::deviceRefreshToken },
    { "deviceIdentifier", &DeviceOnboardingData::deviceIdentifier },
};

QString itemKey(const QString &onboardingUid, const char *item)
{
    return onboardingUid + u'/' + QLatin1StringView(item);
}

QString stageSuffix(BuildStageENUM stage = buildStage())
{
    return stage == BuildStageENUM::production
        ? QString()
        : QStringLiteral(" ") + BuildStage::capitalised(stage);
}

std::unique_ptr<DeviceStorage> &deviceStorageSlot()
{
    static std::unique_ptr<DeviceStorage> instance;
    return instance;
}

// Every secret of the record by item name; empty values are left out.
QHash<QString, QString> secretsOf(const DeviceData &data)
{
    QHash<QString, QString> secrets;
    for (const auto &linking : data.deviceOnboardingDataList) {
        for (const auto &field : kSecretFields) {
            const QString &value = linking.*field.member;
            if (!value.isEmpty())
                secrets.insert(itemKey(linking.onboardingUid, field.item), value);
        }
    }
    if (!data.accessToken.isEmpty())
        secrets.insert(kAccessTokenItem, data.accessToken);
    return secrets;
}

// The record as the preference store keeps it: every secret blank.
QByteArray publicText(DeviceData data)
{
    for (auto &linking : data.deviceOnboardingDataList) {
        for (const auto &field : kSecretFields)
            (linking.*field.member).clear();
    }
    data.accessToken.clear();
    return data.toMap().toText();
}

// Links appended to a file of their own, one JSON object (without secrets)
// a line: written without reading what is there already.
bool appendLinks(const QString &path, const QList<DeviceOnboardingData> &links)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (DeviceOnboardingData linking : links) {
        for (const auto &field : kSecretFields)
            (linking.*field.member).clear();
        if (file.write(linking.toMap().toText() + '\n') < 0)
            return false;
    }
    return file.flush();
}

// A legacy text value: absent gives none; any other type than text fails.
std::optional<QString> legacyText(const QSettings &settings, const QString &key)
{
    if (!settings.contains(key))
        return std::nullopt;
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QString)
        throw std::runtime_error("legacy key " + key.toStdString() + " is not a text");
    return value.toString();
}

std::optional<bool> legacyBool(const QSettings &settings, const QString &key)
{
    if (!settings.contains(key))
        return std::nullopt;
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Text-based stores give booleans back as text.
    if (value.typeId() == QMetaType::QString) {
        if (value.toString() == QLatin1StringView("true"))
            return true;
        if (value.toString() == QLatin1StringView("false"))
            return false;
    }
    throw std::runtime_error("legacy key " + key.toStdString() + " is not a bool");
}

} // namespace

QString getMacApplicationStoragePath()
{
    return qEnvironmentVariable("HOME")
        + QStringLiteral("/Library/Application Support/Zadu Dizeva/Zadu Dizeva") + stageSuffix();
}

QString applicationStoragePath()
{
#ifdef Q_OS_MACOS
    return getMacApplicationStoragePath();
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Zadu Dizeva/Zadu Dizeva") + stageSuffix();
#endif
}

DeviceStorage &DeviceStorage::instance()
{
    auto &instance = deviceStorageSlot();
    if (!instance)
        instance.reset(new DeviceStorage());
    return *instance;
}

void DeviceStorage::reset()
{
    deviceStorageSlot().reset();
}

QString DeviceStorage::secretServiceName(BuildStageENUM stage)
{
    return QStringLiteral("Zadu Dizeva") + stageSuffix(stage);
}

const DeviceData &DeviceStorage::data() const
{
    if (!m_data)
        throw std::logic_error("DeviceStorage used before init()");
    return *m_data;
}

QSettings &DeviceStorage::preferences()
{
    if (!m_preferences)
        throw std::logic_error("DeviceStorage used before init()");
    return *m_preferences;
}

SecretStore &DeviceStorage::secrets()
{
    if (!m_secrets)
        throw std::logic_error("DeviceStorage used before init()");
    return *m_secrets;
}

QCoro::Task<> DeviceStorage::init(DeviceStorageOptions options)
{
    if (m_initStarted)
        throw std::logic_error("DeviceStorage::init() runs once");
    m_initStarted = true;

    m_version = options.version.value_or(ApplicationVersion::current());
    const BuildStageENUM stage = options.stage.value_or(buildStage());
    const std::function<std::unique_ptr<QSettings>()> open = options.openPreferences
        ? options.openPreferences
        : [stage] { return openStageSettings(stage); };
    m_preferences = open();
    keepOriginalBytes();
    if (m_preferences->status() == QSettings::FormatError)
        keepFileAside(open);
    m_secrets = options.secrets ? options.secrets
                                : std::make_shared<KeychainSecretStore>(secretServiceName(stage));
    moveLinksBeyondBoundToTheirFile();
    const QString running = m_version.version;

    std::optional<DeviceData> record;
    QSettings &settings = preferences();
    if (settings.contains(kDataKey)) {
        const QString text = settings.value(kDataKey).toString();
        try {
            QJsonParseError parseError;
            const auto doc = QJsonDocument::fromJson(text.toUtf8(), &parseError);
            if (parseError.error != QJsonParseError::NoError)
                throw DeviceDataFormatError(parseError.errorString());
            if (!doc.isObject())
                throw DeviceDataFormatError(QStringLiteral("not an object"));
            record = DeviceData::fromMap(doc.object());
        } catch (const DeviceDataFormatError &e) {
            const QString reason = QString::fromStdString(e.what());
            qCWarning(lcDeviceStorage).noquote()
                << QStringLiteral("Error reading onboarding data: ") + reason;
            keepAside(text, reason);
        }
    }

    if (!record) {
        settings.sync();
        if (auto migrated = migrateLegacy()) {
            migrated->appVersion = running;
            record = std::move(migrated);
            const auto keptAside = keptAsideEntries(settings);
            settings.clear();
            for (const auto &[key, value] : keptAside)
                settings.setValue(key, value);
            // The unreadable entry kept aside survives the clean-up of the legacy keys.
            if (m_unreadableKey) {
                settings.setValue(*m_unreadableKey, m_unreadableText);
                settings.sync();
            }
        } else {
            record = DeviceData::empty(running);
        }
        m_data = *record;
    } else {
        record->appVersion = running;
        co_await boundLinks(*record);
        // The current link's secrets first: the start needs no other's.
        co_await readAccessToken(*record);
        for (auto &linking : record->deviceOnboardingDataList) {
            if (linking.onboardingUid == record->currentOnboardingUid)
                co_await readSecretsOf(linking);
        }
        const DeviceOnboardingData *current = currentLink(*record);
        if (current && isUsable(*current)) {
            // Linkings that share a uid collapse into one: the first one's
            // place, the last one's values.
            QList<DeviceOnboardingData> unique;
            for (const auto &linking : record->deviceOnboardingDataList) {
                bool merged = false;
                for (auto &kept : unique) {
                    if (kept.onboardingUid == linking.onboardingUid) {
                        kept = linking;
                        merged = true;
                        break;
                    }
                }
                if (!merged)
                    unique << linking;
            }
            record->deviceOnboardingDataList = unique;
        } else {
            // A link that was made but cannot be used here (its secrets are
            // in another keychain, its address or version was tampered with) is kept
            // whole, for a start where it can be.
            if (current && !current->environmentUrl.isEmpty())
                co_await keepLinkAside(*record);
            const QString invalidUid = record->currentOnboardingUid;
            record->deviceOnboardingDataList.removeIf(
                [&](const DeviceOnboardingData &l) { return l.onboardingUid == invalidUid; });
            std::optional<QString> usable;
            for (auto &linking : record->deviceOnboardingDataList) {
                co_await readSecretsOf(linking);
                if (isUsable(linking)) {
                    usable = linking.onboardingUid;
                    break;
                }
            }
            if (usable)
                record->currentOnboardingUid = *usable;
            else
                record = DeviceData::empty(running);
        }
    }
    if (const DeviceOnboardingData *current = currentLink(*record);
        (!current || !isUsable(*current)) && hasLinksKeptAside()) {
        if (auto again = co_await takeUpKeptAside()) {
            again->appVersion = running;
            record = std::move(again);
        }
    }
    m_data = *record;
    // Some damage shows only when the file is written (Qt reads it again
    // then): the file moves aside at that point, and what was read of the
    // record is written to a new one.
    bool unreadableOnWrite = false;
    try {
        co_await persist();
    } catch (const PreferenceStoreError &) {
        if (m_unreadableFile || m_preferences->status() != QSettings::FormatError)
            throw;
        unreadableOnWrite = true;
    }
    if (unreadableOnWrite) {
        keepFileAside(open);
        if (!m_unreadableFile)
            throw PreferenceStoreError(m_preferences->fileName());
        co_await persist();
    }
    co_await SecretSettings::instance().load(secrets(), preferences());
}

QCoro::Task<> DeviceStorage::readSecretsOf(DeviceOnboardingData &linking)
{
    // A value still in the JSON text (written before secrets moved to the
    // keychain) is taken as it stands; the write after init() moves it.
    for (const auto &field : kSecretFields) {
        QString &value = linking.*field.member;
        if (!value.isEmpty())
            continue;
        const QString key = itemKey(linking.onboardingUid, field.item);
        const auto known = m_storedSecrets.constFind(key);
        if (known != m_storedSecrets.cend()) {
            value = known.value();
            continue;
        }
        if (auto stored = co_await secrets().read(key)) {
            value = *stored;
            m_storedSecrets.insert(key, *stored);
        }
    }
    m_secretsRead.insert(linking.onboardingUid);
}

QCoro::Task<> DeviceStorage::readAccessToken(DeviceData &record)
{
    if (!record.accessToken.isEmpty())
        co_return;
    const auto known = m_storedSecrets.constFind(kAccessTokenItem);
    if (known != m_storedSecrets.cend()) {
        record.accessToken = known.value();
        co_return;
    }
    if (auto stored = co_await secrets().read(kAccessTokenItem)) {
        record.accessToken = *stored;
        m_storedSecrets.insert(kAccessTokenItem, *stored);
    }
}

QCoro::Task<> DeviceStorage::readAllSecrets()
{
    data();
    QStringList unread;
    for (const auto &linking : m_data->deviceOnboardingDataList) {
        if (!m_secretsRead.contains(linking.onboardingUid)
            && !unread.contains(linking.onboardingUid))
            unread << linking.onboardingUid;
    }
    for (const QString &uid : unread) {
        auto read = DeviceOnboardingData::create(uid);
        co_await readSecretsOf(read);
        // Into the record as it is now: a change may have come meanwhile.
        for (auto &linking : m_data->deviceOnboardingDataList) {
            if (linking.onboardingUid != uid)
                continue;
            for (const auto &field : kSecretFields) {
                if ((linking.*field.member).isEmpty())
                    linking.*field.member = read.*field.member;
            }
        }
    }
}

bool DeviceStorage::hasLinksKeptAside() const
{
    if (!m_preferences)
        return false;
    const QStringList keys = m_preferences->childKeys();
    return std::any_of(keys.cbegin(), keys.cend(),
        [](const QString &key) { return key.startsWith(kLinkAsidePrefix); });
}

QCoro::Task<std::optional<DeviceData>> DeviceStorage::takeUpKeptAside()
{
    QSettings &settings = preferences();
    QStringList keys;
    for (const QString &key : settings.childKeys()) {
        if (key.startsWith(kLinkAsidePrefix) && key != m_linkKeptAsideKey)
            keys << key;
    }
    keys.sort();
    if (keys.size() > kMostKeptAsideTried)
        keys.resize(kMostKeptAsideTried);
    for (const QString &key : keys) {
        std::optional<DeviceData> kept;
        try {
            const auto doc = QJsonDocument::fromJson(settings.value(key).toString().toUtf8());
            if (!doc.isObject())
                continue;
            kept = DeviceData::fromMap(doc.object());
        } catch (const DeviceDataFormatError &) {
            continue;
        }
        bool usable = false;
        for (auto &linking : kept->deviceOnboardingDataList) {
            if (linking.onboardingUid != kept->currentOnboardingUid)
                continue;
            co_await readSecretsOf(linking);
            usable = isUsable(linking);
            break;
        }
        if (!usable)
            continue;
        co_await readAccessToken(*kept);
        settings.remove(key);
        qCInfo(lcDeviceStorage).noquote()
            << QStringLiteral("The device record kept aside under %1 is usable again").arg(key);
        co_return kept;
    }
    co_return std::nullopt;
}

QCoro::Task<> DeviceStorage::keepLinkAside(const DeviceData &record)
{
    // Secrets an older record kept in its text go to the keychain first,
    // where taking the record up again reads them; and the secrets read of
    // its links are no longer this record's to remove when it drops them.
    for (const auto &linking : record.deviceOnboardingDataList) {
        for (const auto &field : kSecretFields) {
            const QString &value = linking.*field.member;
            const QString key = itemKey(linking.onboardingUid, field.item);
            if (!value.isEmpty() && !m_storedSecrets.contains(key))
                co_await secrets().write(key, value);
            m_storedSecrets.remove(key);
        }
    }
    QSettings &settings = preferences();
    const QString key = freeKey(settings, kLinkAsidePrefix);
    settings.setValue(key, QString::fromUtf8(publicText(record)));
    settings.sync();
    m_linkKeptAsideKey = key;
    qCWarning(lcDeviceStorage).noquote()
        << QStringLiteral("The current device link cannot be used here (its secrets are not in "
                          "this keychain, or its address was refused); the record is kept under ")
            + key;
}

QCoro::Task<> DeviceStorage::boundLinks(DeviceData &record)
{
    auto &links = record.deviceOnboardingDataList;
    if (links.size() <= kMostLinks)
        co_return;
    // The current link stays, and the first others in their order.
    const auto currentCount
        = std::count_if(links.cbegin(), links.cend(), [&](const DeviceOnboardingData &l) {
              return l.onboardingUid == record.currentOnboardingUid;
          });
    qsizetype others = 0;
    QList<DeviceOnboardingData> kept;
    DeviceData beyond;
    for (const auto &linking : links) {
        if (linking.onboardingUid == record.currentOnboardingUid
            || others++ < kMostLinks - currentCount)
            kept << linking;
        else
            beyond.deviceOnboardingDataList << linking;
    }
    for (const auto &linking : beyond.deviceOnboardingDataList) {
        for (const auto &field : kSecretFields) {
            const QString &value = linking.*field.member;
            if (!value.isEmpty())
                co_await secrets().write(itemKey(linking.onboardingUid, field.item), value);
        }
    }
    const QString file = linksBeyondBoundFile();
    if (!appendLinks(file, beyond.deviceOnboardingDataList))
        throw PreferenceStoreError(file);
    qCWarning(lcDeviceStorage).noquote()
        << QStringLiteral("%1 device links are more than a till holds; %2 are kept in %3")
               .arg(links.size())
               .arg(beyond.deviceOnboardingDataList.size())
               .arg(file);
    links = kept;
}

QString DeviceStorage::linksBeyondBoundFile() const
{
    const QString settingsFile = m_preferences ? m_preferences->fileName() : QString();
#ifdef Q_OS_WIN
    // The native store there is the registry, whose "file name" is a key.
    if (m_preferences && m_preferences->format() == QSettings::NativeFormat)
        return applicationStoragePath() + QStringLiteral("/links-beyond-bound.jsonl");
#endif
    return settingsFile + QStringLiteral(".links-beyond-bound.jsonl");
}

QList<DeviceOnboardingData> DeviceStorage::linksBeyondBound() const
{
    QList<DeviceOnboardingData> links;
    QFile file(linksBeyondBoundFile());
    if (!file.open(QIODevice::ReadOnly))
        return links;
    qsizetype line = 0;
    while (!file.atEnd()) {
        const QByteArray text = file.readLine().trimmed();
        ++line;
        if (text.isEmpty())
            continue;
        const auto doc = QJsonDocument::fromJson(text);
        try {
            if (!doc.isObject())
                throw DeviceDataFormatError(QStringLiteral("not an object"));
            links << DeviceOnboardingData::fromMap(doc.object());
        } catch (const DeviceDataFormatError &e) {
            qCWarning(lcDeviceStorage).noquote()
                << QStringLiteral("Line %1 of the links beyond the bound cannot be read: %2")
                       .arg(line)
                       .arg(QString::fromStdString(e.what()));
        }
    }
    return links;
}

void DeviceStorage::moveLinksBeyondBoundToTheirFile()
{
    // An older start kept them in the settings file itself, which every
    // start then read whole.
    QSettings &settings = preferences();
    bool moved = false;
    for (const QString &key : settings.childKeys()) {
        if (!key.startsWith(kLinksBeyondPrefix))
            continue;
        const auto doc = QJsonDocument::fromJson(settings.value(key).toString().toUtf8());
        std::optional<DeviceData> kept;
        try {
            if (doc.isObject())
                kept = DeviceData::fromMap(doc.object());
        } catch (const DeviceDataFormatError &) {
        }
        // What cannot be read stays where it is, never dropped.
        if (!kept || !appendLinks(linksBeyondBoundFile(), kept->deviceOnboardingDataList))
            continue;
        settings.remove(key);
        moved = true;
    }
    if (moved)
        settings.sync();
}

void DeviceStorage::keepOriginalBytes()
{
    // Qt may rewrite a damaged file at its first write (reading it again
    // then): what is kept aside must be the file as it was found.
    const QString path = m_preferences->fileName();
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        m_originalBytes = file.readAll();
}

std::optional<DeviceData> DeviceStorage::migrateLegacy()
{
    QSettings &settings = preferences();
    try {
        if (settings.allKeys().isEmpty())
            return std::nullopt;
        const auto identifier = legacyText(settings, QStringLiteral("device_identifier"));
        const auto url = legacyText(settings, QStringLiteral("environment_url"));
        const auto token = legacyText(settings, QStringLiteral("device_token"));
        if (!identifier || identifier->isEmpty() || !url || url->isEmpty() || !token
            || token->isEmpty())
            return std::nullopt;
        const auto version = legacyText(settings, QStringLiteral("environment_version"));
        const auto accessToken = legacyText(settings, QStringLiteral("access_token"));
        const auto environmentText = legacyText(settings, QStringLiteral("device_environment"));
        const auto labFeatures = legacyBool(settings, QStringLiteral("lab_features_enabled"));
        const auto touchMode = legacyBool(settings, QStringLiteral("touch_mode"));

        EnvironmentENUM environment = EnvironmentENUM::unknown;
        if (environmentText && !environmentText->isEmpty()) {
            for (auto candidate : { EnvironmentENUM::unknown, EnvironmentENUM::production,
                     EnvironmentENUM::stage, EnvironmentENUM::developer }) {
                if (Environment::valueText(candidate) == environmentText->toUpper())
                    environment = candidate;
            }
        }
        auto linking = DeviceOnboardingData::create(createOnboardingUid());
        linking.deviceToken = *token;
        linking.environmentUrl = *url;
        linking.environmentVersion = version.value_or(QStringLiteral("v2"));
        linking.environment = environment;
        linking.touchMode = touchMode.value_or(false);

        DeviceData data;
        data.currentOnboardingUid = linking.onboardingUid;
        data.deviceOnboardingDataList = { linking };
        data.accessToken = accessToken.value_or(QString());
        data.labFeaturesEnabled = labFeatures.value_or(false);
        data.appVersion = QStringLiteral("1.6.3");
        return data;
    } catch (const std::exception &e) {
        qCWarning(lcDeviceStorage).noquote()
            << QStringLiteral("Error migrating old data to DeviceData: ")
                + QString::fromStdString(e.what());
        return std::nullopt;
    }
}

namespace {

// A copy of a JSON value without the members that are secrets by their name
// and hold one (the tokens of an older record that kept them in its text).
// Nothing else is touched: the masking of free text takes the links' ids,
// which are times in milliseconds, for card numbers, and such a copy could
// no longer be matched to the links' keychain items.
QJsonValue withoutSecretMembers(const QJsonValue &value, bool &changed)
{
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &element : value.toArray())
            out.append(withoutSecretMembers(element, changed));
        return out;
    }
    if (!value.isObject())
        return value;
    QJsonObject out;
    const QJsonObject object = value.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QJsonValue &member = it.value();
        const bool holdsNothing
            = member.isNull() || (member.isString() && member.toString().isEmpty());
        if (isSecretName(it.key()) && !holdsNothing) {
            changed = true;
            continue;
        }
        out.insert(it.key(), withoutSecretMembers(member, changed));
    }
    return out;
}

// The unreadable record as it is kept in the preference store: whole, as it
// was found, so that it can be put back; only a secret that an older record
// kept in its text is left out, whether or not the text still parses.
QString withoutSecrets(const QString &text)
{
    QJsonParseError error;
    const auto doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !(doc.isObject() || doc.isArray()))
        return maskSecretPairsInText(text);
    bool changed = false;
    const QJsonValue kept = withoutSecretMembers(
        doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()), changed);
    if (!changed)
        return text;
    const QJsonDocument out
        = kept.isObject() ? QJsonDocument(kept.toObject()) : QJsonDocument(kept.toArray());
    return QString::fromUtf8(out.toJson(QJsonDocument::Compact));
}

} // namespace

void DeviceStorage::keepAside(const QString &text, const QString &reason)
{
    // A new record will be written under "data"; the unreadable one stays
    // under its own key, so its device links can still be recovered.
    m_unreadableKey = freeKey(preferences(), QStringLiteral("data_unreadable_"));
    m_unreadableText = withoutSecrets(text);
    preferences().setValue(*m_unreadableKey, m_unreadableText);
    preferences().sync();
    ErrorReporter::instance().captureException(
        QStringLiteral("DeviceStorage: unreadable device data kept aside under %1: %2")
            .arg(*m_unreadableKey, reason),
        currentStackTrace());
}

void DeviceStorage::keepFileAside(const std::function<std::unique_ptr<QSettings>()> &open)
{
    // A file that is no settings file at all (overwritten, damaged on disk)
    // would keep failing every write, so every start: it moves aside under a
    // dated name, for whoever wants to look at it, and a new one begins.
    const QString path = m_preferences->fileName();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const QString stamp = Clock::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".unreadable-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".unreadable-") + stamp + u'-' + QString::number(n);
    m_preferences.reset();
    // It may hold an older record's tokens.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    bool kept = false;
    if (m_originalBytes) {
        // The bytes as they were found: Qt may have written the file since.
        QFile file(aside);
        kept = file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly)
            && file.write(*m_originalBytes) == m_originalBytes->size() && file.flush();
        file.close();
        if (kept && !QFile::remove(path)) {
            QFile::remove(aside);
            kept = false;
        } else if (!kept) {
            QFile::remove(aside);
        }
    } else {
        kept = QFile::rename(path, aside);
        if (kept)
            QFile::setPermissions(aside, ownerOnly);
    }
    if (!kept) {
        // Where the folder cannot be written the first write says so.
        qCWarning(lcDeviceStorage).noquote()
            << QStringLiteral("The unreadable preference file could not be moved aside: ") + path;
        m_preferences = open();
        return;
    }
    m_unreadableFile = aside;
    qCWarning(lcDeviceStorage).noquote()
        << QStringLiteral("The preference file could not be read; kept as ") + aside;
    m_preferences = open();
}

QCoro::Task<> DeviceStorage::change(DeviceData next)
{
    if (!m_data)
        throw std::logic_error("DeviceStorage used before init()");
    m_data = std::move(next);
    co_await persist();
}

namespace {

// A waiting write's turn: it resumes inside the finished write's signal,
// while the storage is surely there. (An await of the signal through QCoro
// resumes through the event loop, and that resumption is dropped when the
// storage goes first, leaving the waiting writes suspended for ever.)
struct DeviceStorageWriteTurn {
    DeviceStorage *storage;
    QObject receiver {};
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        QObject::connect(
            storage, &DeviceStorage::writeFinished, &receiver, [waiting] { waiting.resume(); },
            Qt::SingleShotConnection);
    }
    void await_resume() const noexcept { }
};

} // namespace

QCoro::Task<> DeviceStorage::persist()
{
    // Writes run one at a time; each writes the record as it is when its turn
    // comes, so the last write leaves the newest record.
    while (m_writing)
        co_await DeviceStorageWriteTurn { this };
    m_writing = true;
    std::exception_ptr failure;
    try {
        co_await writeNow(*m_data);
    } catch (...) {
        failure = std::current_exception();
    }
    m_writing = false;
    Q_EMIT writeFinished();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> DeviceStorage::writeNow(DeviceData snapshot)
{
    const auto wanted = secretsOf(snapshot);
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        const auto stored = m_storedSecrets.constFind(it.key());
        if (stored != m_storedSecrets.cend() && stored.value() == it.value())
            continue;
        co_await secrets().write(it.key(), it.value());
        m_storedSecrets.insert(it.key(), it.value());
    }

    QSettings &settings = preferences();
    settings.setValue(kDataKey, QString::fromUtf8(publicText(snapshot)));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw PreferenceStoreError(settings.fileName());
    restrictToOwner(settings);

    // Secrets no longer named by the record go last, once the record that
    // drops them is stored.
    // A link's secrets go with the link; while it stays they stay (secrets
    // read after the record was taken for this write are not in it).
    QSet<QString> linked;
    for (const auto &linking : snapshot.deviceOnboardingDataList)
        linked.insert(linking.onboardingUid);
    const QStringList storedKeys = m_storedSecrets.keys();
    for (const auto &key : storedKeys) {
        if (wanted.contains(key))
            continue;
        if (key != kAccessTokenItem && linked.contains(key.section(u'/', 0, 0)))
            continue;
        co_await secrets().remove(key);
        m_storedSecrets.remove(key);
    }
}

QCoro::Task<> DeviceStorage::updateOnboardingData(
    QString onboardingUid, DeviceOnboardingData linking)
{
    DeviceData next = data();
    bool found = false;
    for (auto &existing : next.deviceOnboardingDataList) {
        if (existing.onboardingUid == onboardingUid) {
            existing = linking;
            found = true;
            break;
        }
    }
    if (!found) {
        qCWarning(lcDeviceStorage).noquote()
            << QStringLiteral("Error: Attempted to update non-existent onboarding data with UID: ")
                + onboardingUid;
        co_return;
    }
    co_await change(std::move(next));
}

QCoro::Task<> DeviceStorage::updateCurrentOnboardingUid(QString onboardingUid)
{
    data();
    if (!m_secretsRead.contains(onboardingUid))
        co_await readAllSecrets();
    DeviceData next = data();
    next.currentOnboardingUid = onboardingUid;
    co_await change(std::move(next));
}

QCoro::Task<> DeviceStorage::saveAccessToken(QString token)
{
    DeviceData next = data();
    next.accessToken = token;
    co_await change(std::move(next));
}

QCoro::Task<> DeviceStorage::deleteAccessToken()
{
    return saveAccessToken(QString());
}

QCoro::Task<> DeviceStorage::addOnboardingData(DeviceOnboardingData linking)
{
    DeviceData next = data();
    next.deviceOnboardingDataList << linking;
    co_await change(std::move(next));
}

QCoro::Task<> DeviceStorage::removeOnboardingData(QString onboardingUid)
{
    DeviceData next = data();
    next.deviceOnboardingDataList.removeIf(
        [&](const DeviceOnboardingData &l) { return l.onboardingUid == onboardingUid; });
    keepOpenOrderUid(onboardingUid, {});
    co_await change(std::move(next));
}

QCoro::Task<DeviceData> DeviceStorage::updateData(
    std::function<DeviceData(const DeviceData &)> changeFn)
{
    DeviceData next = changeFn(data());
    co_await change(next);
    co_return next;
}

QCoro::Task<> DeviceStorage::clear()
{
    data();
    // A record kept aside belongs to another keychain or a later start:
    // clearing this device's own links leaves it.
    const auto keptAside = keptAsideEntries(preferences());
    preferences().clear();
    for (const auto &[key, value] : keptAside)
        preferences().setValue(key, value);
    m_unreadableKey.reset();
    co_await change(DeviceData::empty(m_version.version));
}

namespace {

// The backend's ids are short words of letters, digits and dashes; anything
// else in the settings file was not written by this client, and is not sent.
constexpr qsizetype kMostOrderUidLength = 128;

bool looksLikeAnId(const QString &text)
{
    if (text.isEmpty() || text.size() > kMostOrderUidLength)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || c == u'-' || c == u'_';
    });
}

} // namespace

QString DeviceStorage::keptOpenOrderUid(const QString &onboardingUid) const
{
    if (!m_preferences || onboardingUid.isEmpty())
        return {};
    const QString key = keptOpenOrderKey(onboardingUid);
    const QString kept = m_preferences->value(key).toString();
    if (kept.isEmpty() || looksLikeAnId(kept))
        return kept;
    qCWarning(lcDeviceStorage).noquote()
        << QStringLiteral("The kept open order id is not an id (%1 characters); forgotten")
               .arg(kept.size());
    m_preferences->remove(key);
    m_preferences->sync();
    return {};
}

void DeviceStorage::keepOpenOrderUid(const QString &onboardingUid, const QString &orderUid)
{
    if (!m_preferences || onboardingUid.isEmpty())
        return;
    const QString key = keptOpenOrderKey(onboardingUid);
    if (m_preferences->value(key).toString() == orderUid)
        return;
    if (orderUid.isEmpty())
        m_preferences->remove(key);
    else
        m_preferences->setValue(key, orderUid);
    // On disk now, not at the next write of the record or at quitting.
    m_preferences->sync();
    if (m_preferences->status() != QSettings::NoError)
        qCWarning(lcDeviceStorage) << "The open order of the till could not be kept";
}

bool DeviceStorage::isAutoUpdateDisabled() const
{
    return QFileInfo::exists(applicationStoragePath() + QStringLiteral("/disable_auto_update"));
}
