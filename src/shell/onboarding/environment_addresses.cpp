#include "shell/onboarding/environment_addresses.h"

#include "device/api_config.h"
#include "device/build_info.h"
#include "l10n/localizations.h"

#include <QSettings>
#include <QUrl>

namespace {

// The defaults name no real host: a build is given its backends by its
// settings, and an unset one fails to connect instead of reaching a guess.
struct Backend {
    const char *name;
    const char *fallback;
};
constexpr Backend kProduction { "production", "https://api.zadu-dizeva.invalid" };
constexpr Backend kShortcuts[] = {
    { "stage", "https://api.stage.zadu-dizeva.invalid" },
    { "local", "http://localhost:3010/vx" },
    { "norvofi", "https://api.fi.norvo.invalid" },
    { "norvono", "https://api.no.norvo.invalid" },
    { "norvodk", "https://api.dk.norvo.invalid" },
    { "norvose", "https://api.se.norvo.invalid" },
};

QString configured(const Backend &backend)
{
    const QString name = QString::fromLatin1(backend.name);
    const QByteArray variable = "ZADU_" + QByteArray(backend.name).toUpper() + "_URL";
    const QString fromEnvironment = qEnvironmentVariable(variable.constData());
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString fromSettings
        = openStageSettings()
              ->value(QStringLiteral("backend/") + name + QStringLiteral("Url"))
              .toString();
    return fromSettings.isEmpty() ? QString::fromLatin1(backend.fallback) : fromSettings;
}

} // namespace

QString productionBackendUrl()
{
    return configured(kProduction);
}

std::optional<QString> environmentUrlForShortcut(const QString &text)
{
    const QString word = text.toLower();
    for (const Backend &backend : kShortcuts) {
        if (word == QLatin1StringView(backend.name))
            return configured(backend);
    }
    return std::nullopt;
}

ValidationResult validateEnvironmentUrl(const QString &text)
{
    if (text.isEmpty())
        return t().fieldIsRequired();
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.hasFragment())
        return t().invalidUrl();
    // A device link carries the device token and every PIN typed on the
    // device: it is never made over an unencrypted connection to another
    // machine.
    if (!ApiConfig::isSecureEnvironmentUrl(text))
        return t().environmentUrlMustBeEncrypted();
    // The address is kept with the link and every path joined to it.
    if (!ApiConfig::isPlainEnvironmentUrl(text))
        return t().invalidUrl();
    return std::nullopt;
}

bool isUnencryptedEnvironmentUrl(const QString &text)
{
    return QUrl(text).scheme() == QLatin1StringView("http")
        && ApiConfig::isSecureEnvironmentUrl(text);
}
