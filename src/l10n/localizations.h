#pragma once
// Choosing and reaching the active catalogue.
//
// The application holds one language code in its settings ("nb" until one is
// set); runtimeLanguageCode() turns it into the application's locale, which
// picks the catalogue (Nynorsk is served under "no") and Qt's own texts.

#include "app_localizations.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

// The locales the application declares, in order: da, de, en, fi, nb, nn, sv, no.
const QStringList &applicationSupportedLocales();

// "nn" becomes "no"; da, de, en, fi, nb, no and sv stay; anything else
// (upper-case forms and the empty text included) becomes "en".
QString runtimeLanguageCode(const QString &languageCode);

// The requested locale when its language is one of the application's, else "en".
QString resolveApplicationLocale(const QString &requested);

// The language subtag of a locale text ("sv_FI" -> "sv"), with deprecated
// ISO 639 codes replaced by the current ones ("iw" -> "he").
QString localeLanguageCode(const QString &locale);

class UnsupportedLocaleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A new catalogue for the locale's language; throws UnsupportedLocaleError
// unless the language is one of the catalogue's seven.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString &locale);

// Loads the catalogue for a locale.
struct AppLocalizationsDelegate {
    static bool isSupported(const QString &locale);
    static std::unique_ptr<AppLocalizations> load(const QString &locale);
};

// Serves the Nynorsk catalogue under the locale "no".
struct NynorskLocalizationsDelegate {
    static bool isSupported(const QString &locale);
    static std::unique_ptr<AppLocalizations> load(const QString &locale);
};

// The catalogue of the application root: what t() answers.
class Localization : public QObject {
    Q_OBJECT
public:
    static Localization &instance();

    // Applies a settings language code; an empty optional keeps the current one.
    void setLanguageCode(const std::optional<QString> &languageCode);
    const QString &languageCode() const { return m_languageCode; }
    // The application locale: runtimeLanguageCode() of the language code, resolved.
    const QString &applicationLocale() const { return m_applicationLocale; }
    const AppLocalizations &catalogue() const { return *m_catalogue; }

Q_SIGNALS:
    void languageChanged();

private:
    Localization();
    void apply();
    void installQtTranslations();

    QString m_languageCode = QStringLiteral("nb");
    QString m_applicationLocale;
    std::unique_ptr<AppLocalizations> m_catalogue;
    std::unique_ptr<QObject> m_qtTranslator;
    bool m_translationsInstalled = false;
};

// The active catalogue, for code without a widget of its own: state holders,
// validators, enum labels, banners and the formatting functions.
inline const AppLocalizations &t()
{
    return Localization::instance().catalogue();
}

// The name of a language, in the active language; other codes unchanged.
QString languageCodeToDisplayable(const QString &code);
