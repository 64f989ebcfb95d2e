#pragma once
// Settings whose value is a secret (the feedback service's API secret, and
// any grouped setting whose name is secret by the rule of
// foundation/secret_masking.h, such as "errorReporting/apiKey") are read
// from the secure credential store, never from the preference file. A value
// still found in the preference file (put there by hand or by an older
// client) is moved once: written to the store, then removed from the file.
// Device storage loads them at start-up, after which they are read at once.

#include <QCoroTask>
#include <QHash>
#include <QString>

#include <optional>

class QSettings;
class SecretStore;

class SecretSettings {
    Q_DISABLE_COPY_MOVE(SecretSettings)
public:
    // The settings always held as secrets, beside those named like one.
    static constexpr const char *kFeedbackApiSecret = "feedback/apiSecret";

    static SecretSettings &instance();

    // Whether the setting key holds a secret value: a grouped key ("group/
    // name") whose name is secret, or one of the keys above.
    static bool isSecretSetting(const QString &key);
    // The credential store's item of a setting.
    static QString itemKey(const QString &key);

    // Moves every secret setting of the preference file into the store,
    // then reads the known ones from the store. A move that fails leaves the
    // value in the file (nothing is lost) and is tried again next start.
    QCoro::Task<> load(SecretStore &store, QSettings &preferences);

    // The loaded value, or none.
    std::optional<QString> value(const QString &key) const;

    // Forgets every loaded value (tests).
    void reset() { m_values.clear(); }

private:
    SecretSettings() = default;
    QHash<QString, QString> m_values;
};

// Limits the preference file to its owner (read and write), since it names
// the device's links; later writes keep the permissions.
void restrictToOwner(const QSettings &preferences);
