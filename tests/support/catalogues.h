#pragma once
// Catalogue look-ups shared by the text tests.

#include "app_localizations.h"
#include "l10n/localizations.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// The active language for the rest of a scope, then the suite's own again.
class ScopedLanguage {
public:
    explicit ScopedLanguage(const QString &code) { Localization::instance().setLanguageCode(code); }
    ~ScopedLanguage() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    Q_DISABLE_COPY_MOVE(ScopedLanguage)
};

inline constexpr const char *allLanguages[] = { "da", "de", "en", "fi", "nb", "nn", "sv" };

// The catalogue of one of the seven languages; null for any other code.
inline std::unique_ptr<AppLocalizations> catalogueFor(const QString &code)
{
    if (!AppLocalizations::supportedLanguageCodes().contains(code))
        return nullptr;
    return lookupAppLocalizations(code);
}

// Null when the catalogue has no getter of that name, so a misspelt row fails.
inline std::optional<QString> getterText(const AppLocalizations &catalogue, const QByteArray &key)
{
    for (int i = 0; i < AppLocalizations::getterCount; ++i) {
        if (key == AppLocalizations::getterName(i))
            return catalogue.getterText(i);
    }
    return std::nullopt;
}
