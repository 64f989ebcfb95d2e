/*
 * Moves secret settings from the preference file into the credential store and keeps the loaded
 * values in memory. load() moves first and reads afterwards, handling each key on its own, so one
 * failure is logged and the rest go on. value() looks only at the memory and has nothing to give
 * until load() has read the key.
 */
#include "device/secret_settings.h"

#include "device/secret_store.h"
#include "foundation/secret_masking.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSettings>

Q_LOGGING_CATEGORY(lcSecretSettings, "zadu.device.secrets", QtInfoMsg)

SecretSettings &SecretSettings::instance()
{
    static SecretSettings settings;
    return settings;
}

bool SecretSettings::isSecretSetting(const QString &key)
{
    if (key == QLatin1StringView(kFeedbackApiSecret))
        return true;
    // Ungrouped keys are the device record and an older client's entries,
    // which the device storage moves itself.
    const qsizetype slash = key.lastIndexOf(u'/');
    // For "errorReporting/apiKey" the slash is at 14 and "apiKey" is tested. No slash gives -1 and
    // a leading one gives 0; both are refused.
    return slash > 0 && isSecretName(QStringView(key).mid(slash + 1));
}

QString SecretSettings::itemKey(const QString &key)
{
    return QStringLiteral("setting:") + key;
}

// Both references are used again after each wait, so the store and the preferences must outlive
// the task.
QCoro::Task<> SecretSettings::load(SecretStore &store, QSettings &preferences)
{
    QStringList secretKeys;
    for (const QString &key : preferences.allKeys()) {
        if (isSecretSetting(key))
            secretKeys << key;
    }
    bool moved = false;
    for (const QString &key : secretKeys) {
        const QString value = preferences.value(key).toString();
        try {
            // An empty value is not written, so it cannot replace a stored secret, but its entry
            // still leaves the file.
            if (!value.isEmpty())
                co_await store.write(itemKey(key), value);
            // Reached only once the write has succeeded; a failed write throws past the removal.
            preferences.remove(key);
            moved = true;
            qCInfo(lcSecretSettings).noquote()
                << "The setting" << key << "moved from the preference file to the keychain";
        } catch (const SecretStoreError &error) {
            qCWarning(lcSecretSettings).noquote()
                << "The setting" << key << "stays in the preference file for now:" << error.what();
        }
    }
    if (moved)
        preferences.sync();

    // Read even when the file no longer has it, as after an earlier move.
    if (!secretKeys.contains(QLatin1StringView(kFeedbackApiSecret)))
        secretKeys << QString::fromLatin1(kFeedbackApiSecret);
    for (const QString &key : secretKeys) {
        try {
            // An item missing from the store also drops the value in memory, while a failed read
            // leaves that value as it was.
            if (const auto stored = co_await store.read(itemKey(key)))
                m_values.insert(key, *stored);
            else
                m_values.remove(key);
        } catch (const SecretStoreError &error) {
            qCWarning(lcSecretSettings).noquote()
                << "The setting" << key << "could not be read from the keychain:" << error.what();
        }
    }
}

std::optional<QString> SecretSettings::value(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return std::nullopt;
    return *it;
}

void restrictToOwner(const QSettings &preferences)
{
    const QString path = preferences.fileName();
    if (path.isEmpty() || !QFile::exists(path))
        return;
    if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        qCWarning(lcSecretSettings).noquote()
            << "The preference file could not be limited to its owner";
}
