/*
 * Turns a language code into the application locale, the message catalogue and Qt's own
 * translator, and switches them while the program runs. In setLanguageCode, apply() resolves the
 * code, loads the catalogue and sets the default QLocale; installQtTranslations() then swaps Qt's
 * texts, and the change is announced last, so listeners redraw with the new language in place. The
 * singleton holds this state and t() reads its catalogue, which exists from the first call, in
 * "nb" until a code is set.
 */
#include "l10n/localizations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

const QStringList &applicationSupportedLocales()
{
    static const QStringList locales
        = AppLocalizations::supportedLanguageCodes() + QStringList { QStringLiteral("no") };
    return locales;
}

QString runtimeLanguageCode(const QString &languageCode)
{
    // The list below lacks "nn", so without this branch Nynorsk would end up as "en".
    if (languageCode == u"nn")
        return QStringLiteral("no");
    static const QStringList kept
        = { QStringLiteral("da"), QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fi"),
              QStringLiteral("nb"), QStringLiteral("no"), QStringLiteral("sv") };
    return kept.contains(languageCode) ? languageCode : QStringLiteral("en");
}

QString localeLanguageCode(const QString &locale)
{
    QString code = locale;
    // The region goes before the lookup, whose keys are bare codes: "iw-IL" is cut to "iw", which
    // then maps to "he".
    const qsizetype cut = code.indexOf(QRegularExpression(QStringLiteral("[_-]")));
    if (cut >= 0)
        code.truncate(cut);
    static const QHash<QString, QString> deprecated = {
        { QStringLiteral("iw"), QStringLiteral("he") },
        { QStringLiteral("in"), QStringLiteral("id") },
        { QStringLiteral("ji"), QStringLiteral("yi") },
        { QStringLiteral("jw"), QStringLiteral("jv") },
        { QStringLiteral("mo"), QStringLiteral("ro") },
    };
    return deprecated.value(code, code);
}

QString resolveApplicationLocale(const QString &requested)
{
    const QString code = localeLanguageCode(requested);
    for (const auto &supported : applicationSupportedLocales()) {
        // The language alone is compared but the whole request is returned, so "sv_FI" keeps its
        // region.
        if (supported == code)
            return requested;
    }
    return QStringLiteral("en");
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString &locale)
{
    const QString code = localeLanguageCode(locale);
    if (code == u"da")
        return std::make_unique<AppLocalizationsDa>(code);
    if (code == u"de")
        return std::make_unique<AppLocalizationsDe>(code);
    if (code == u"en")
        return std::make_unique<AppLocalizationsEn>(code);
    if (code == u"fi")
        return std::make_unique<AppLocalizationsFi>(code);
    if (code == u"nb")
        return std::make_unique<AppLocalizationsNb>(code);
    if (code == u"nn")
        return std::make_unique<AppLocalizationsNn>(code);
    if (code == u"sv")
        return std::make_unique<AppLocalizationsSv>(code);
    QString name = locale;
    name.replace(u'-', u'_');
    throw UnsupportedLocaleError(
        QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". "
                       "This is likely an issue with the localizations generation tool. "
                       "Please file an issue with a reproducible sample of the texts and "
                       "the configuration of the catalogue generator.")
            .arg(name)
            .toStdString());
}

bool AppLocalizationsDelegate::isSupported(const QString &locale)
{
    return AppLocalizations::supportedLanguageCodes().contains(localeLanguageCode(locale));
}

std::unique_ptr<AppLocalizations> AppLocalizationsDelegate::load(const QString &locale)
{
    return lookupAppLocalizations(locale);
}

bool NynorskLocalizationsDelegate::isSupported(const QString &locale)
{
    return localeLanguageCode(locale) == u"no";
}

std::unique_ptr<AppLocalizations> NynorskLocalizationsDelegate::load(const QString &)
{
    // The argument is ignored and "nn" asked for, because lookupAppLocalizations throws on "no".
    return AppLocalizationsDelegate::load(QStringLiteral("nn"));
}

Localization &Localization::instance()
{
    // The constructor runs apply() while this static is still being initialised, so nothing called
    // from apply() may go through instance() or t().
    static Localization localization;
    return localization;
}

Localization::Localization()
{
    apply();
}

void Localization::setLanguageCode(const std::optional<QString> &languageCode)
{
    // A repeated code passes until Qt's texts were installed: the constructor loads the "nb"
    // catalogue without a translator, so a first call with "nb" still has work to do.
    if (!languageCode || (*languageCode == m_languageCode && m_translationsInstalled))
        return;
    m_languageCode = *languageCode;
    const QString previous = m_applicationLocale;
    apply();
    // Two codes can share a locale: going from "nn" to "no" stores the new code but changes no
    // text, so nothing is announced.
    if (m_applicationLocale == previous && m_translationsInstalled)
        return;
    installQtTranslations();
    if (auto *app = QCoreApplication::instance()) {
        // Screens retranslate on LanguageChange, as with any Qt translation.
        QEvent event(QEvent::LanguageChange);
        // sendEvent delivers before it returns, so the event can live on the stack and its
        // handlers finish before languageChanged is emitted.
        QCoreApplication::sendEvent(app, &event);
    }
    Q_EMIT languageChanged();
}

void Localization::apply()
{
    // Loading below replaces m_catalogue and frees the old one, so a reference from t() must not
    // be kept across a language change.
    m_applicationLocale = resolveApplicationLocale(runtimeLanguageCode(m_languageCode));
    // The first delegate that supports the locale serves it.
    m_catalogue = NynorskLocalizationsDelegate::isSupported(m_applicationLocale)
        ? NynorskLocalizationsDelegate::load(m_applicationLocale)
        : AppLocalizationsDelegate::load(m_applicationLocale);
    QLocale::setDefault(QLocale(m_applicationLocale));
}

void Localization::installQtTranslations()
{
    auto *app = QCoreApplication::instance();
    if (!app)
        return;
    // Set before the load and whatever its outcome; without an application object it stays false,
    // so a later call with the same code tries again.
    m_translationsInstalled = true;
    if (m_qtTranslator) {
        // The old translator is removed before the new load, so a failed load does not leave the
        // previous language's texts in use.
        QCoreApplication::removeTranslator(static_cast<QTranslator *>(m_qtTranslator.get()));
        m_qtTranslator.reset();
    }
    // Qt ships Danish, German, Finnish and Nynorsk ("no" runs the Nynorsk
    // catalogue); Bokmål and Swedish are our own, built into the program:
    // without them Bokmål would show Nynorsk, and Swedish English.
    const QString code = localeLanguageCode(m_applicationLocale);
    auto translator = std::make_unique<QTranslator>();
    // "nb" loads qt_nb from the built-in resources; "no" loads qt_nn and "da" loads qt_da from
    // Qt's translations directory.
    const bool loaded = code == u"nb" || code == u"sv"
        ? translator->load(QStringLiteral("qt_") + code, QStringLiteral(":/l10n/qt"))
        : translator->load(QStringLiteral("qt_") + (code == u"no" ? QStringLiteral("nn") : code),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded) {
        // Qt does not take ownership of an installed translator, so m_qtTranslator has to keep it
        // alive.
        QCoreApplication::installTranslator(translator.get());
        m_qtTranslator = std::move(translator);
    }
}

QString languageCodeToDisplayable(const QString &code)
{
    if (code == u"nb")
        return t().norwegianBokmal();
    if (code == u"nn")
        return t().norwegianNynorsk();
    if (code == u"sv")
        return t().swedish();
    if (code == u"en")
        return t().english();
    if (code == u"de")
        return t().german();
    if (code == u"fi")
        return t().finnish();
    if (code == u"da")
        return t().danish();
    // Matching is exact, so "no" and "NB" come back as they are.
    return code;
}
