/*
 * Switches the process-wide Localization instance between language codes and checks what follows:
 * the locale it reports, the catalogue t() reads, its change signal, and the texts of Qt's own
 * dialogs. That language is shared by all tests here, so a test sets the code it needs and
 * cleanup() puts Bokmål back afterwards. The tests of the free functions and delegates mostly pass
 * a code or locale straight in and do not depend on the active language.
 */
#include "l10n/localizations.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

class TestLanguageChoice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this after every test function and every data row, so no row starts in the
    // language of the one before. bokmalUntilSetAndNullKeepsLanguage() reads "nb" before setting
    // anything and relies on it.
    void cleanup() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void settingsCodeChoosesCatalogueAndLocale_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("da") << "da"
                            << "da"
                            << "da";
        QTest::newRow("de") << "de"
                            << "de"
                            << "de";
        QTest::newRow("en") << "en"
                            << "en"
                            << "en";
        QTest::newRow("fi") << "fi"
                            << "fi"
                            << "fi";
        QTest::newRow("nb") << "nb"
                            << "nb"
                            << "nb";
        QTest::newRow("sv") << "sv"
                            << "sv"
                            << "sv";
        // Locale and catalogue part ways here: the application runs under "no" while t() reads the
        // "nn" texts.
        QTest::newRow("nn is served as no") << "nn"
                                            << "no"
                                            << "nn";
        QTest::newRow("no gives Nynorsk, not Bokmål") << "no"
                                                      << "no"
                                                      << "nn";
        // Codes are matched with their case, so "NB" counts as unknown and falls back to English,
        // not to Bokmål.
        QTest::newRow("upper-case NB") << "NB"
                                       << "en"
                                       << "en";
        QTest::newRow("empty") << ""
                               << "en"
                               << "en";
        QTest::newRow("unsupported pl") << "pl"
                                        << "en"
                                        << "en";
    }
    void settingsCodeChoosesCatalogueAndLocale()
    {
        QFETCH(QString, code);
        QFETCH(QString, locale);
        QFETCH(QString, catalogue);
        auto &l10n = Localization::instance();
        // The switch takes effect within the call: both values are read straight after it, with no
        // event loop in between.
        l10n.setLanguageCode(code);
        QCOMPARE(l10n.applicationLocale(), locale);
        QCOMPARE(t().localeName(), catalogue);
    }

    void bokmalUntilSetAndNullKeepsLanguage()
    {
        auto &l10n = Localization::instance();
        QCOMPARE(l10n.languageCode(), QStringLiteral("nb"));
        QCOMPARE(t().localeName(), QStringLiteral("nb"));
        l10n.setLanguageCode(QStringLiteral("sv"));
        // A null code means no change, not a return to the default: the catalogue stays "sv" and
        // does not go back to "nb".
        l10n.setLanguageCode(std::nullopt);
        QCOMPARE(t().localeName(), QStringLiteral("sv"));
    }

    void languageChangeReachesListeners()
    {
        auto &l10n = Localization::instance();
        QSignalSpy spy(&l10n, &Localization::languageChanged);
        QWidget widget;
        // Needs no Q_OBJECT, since it only overrides a virtual and has no signals or slots of its
        // own. Returning false lets the widget still receive each event it counts.
        struct Watcher : QObject {
            int changes = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                changes += e->type() == QEvent::LanguageChange;
                return false;
            }
        } watcher;
        widget.installEventFilter(&watcher);
        l10n.setLanguageCode(QStringLiteral("fi"));
        // Qt posts LanguageChange to top-level widgets instead of delivering it at once, so the
        // queue must run before the watcher's count means anything.
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
        // The signal must come exactly once per change, but the widget may get several events, as
        // each translator installed or removed can cause one.
        QVERIFY(watcher.changes >= 1);
        // Setting the code already in force is not a change, so the count stays at 1.
        l10n.setLanguageCode(QStringLiteral("fi"));
        QCOMPARE(spy.count(), 1);
    }

    void qtOwnTextsFollowLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("fi") << "fi"
                            << "Peru";
        QTest::newRow("de") << "de"
                            << "Abbrechen";
        QTest::newRow("nn in Norwegian") << "nn"
                                         << "Avbryt";
        // With no translation found, translate() returns its source text, which is already the
        // English one.
        QTest::newRow("en untranslated") << "en"
                                         << "Cancel";
    }
    void qtOwnTextsFollowLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, cancel);
        Localization::instance().setLanguageCode(code);
        // The context must be the one Qt files its standard button texts under; a different
        // context would find no translation.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    // Qt's dialogs as the program shows them: Bokmål and Swedish read our
    // own translation of Qt's texts (Bokmål none of Nynorsk's words),
    // Nynorsk still Qt's.
    void qtDialogsSpeakTheTillsLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("saveAs");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("print");
        QTest::newRow("nb") << u"nb"_qs << u"Lagre som"_qs << u"Fil&navn:"_qs << u"&Nei"_qs
                            << u"Vis detaljer..."_qs << u"Skriv ut"_qs;
        QTest::newRow("sv") << u"sv"_qs << u"Spara som"_qs << u"Fil&namn:"_qs << u"&Nej"_qs
                            << u"Visa detaljer..."_qs << u"Skriv ut"_qs;
        // The details text tells the two sources apart: here it ends in a no-break space and one
        // ellipsis character, in the rows above in three full stops.
        QTest::newRow("nn keeps Qt's")
            << u"nn"_qs << u"Lagra som"_qs << u"Fil&namn:"_qs << u"&Nei"_qs
            << u"Vis detaljar\u00a0\u2026"_qs << u"Skriv ut"_qs;
    }
    void qtDialogsSpeakTheTillsLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, saveAs);
        QFETCH(QString, fileName);
        QFETCH(QString, no);
        QFETCH(QString, details);
        QFETCH(QString, print);
        // Set before any dialog is built, because the dialogs take their texts while they are
        // being set up.
        Localization::instance().setLanguageCode(code);

        QFileDialog files;
        // A native dialog has no Qt child widgets, so the label looked up below would not be
        // found.
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(files.windowTitle(), saveAs);
        const auto *label = files.findChild<QLabel *>(QStringLiteral("fileNameLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), fileName);

        QMessageBox question(
            QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        // The details button exists only once there is a detailed text; its content does not
        // matter as long as it is not empty.
        question.setDetailedText(QStringLiteral("-"));
        QCOMPARE(question.button(QMessageBox::No)->text(), no);
        // QMessageBox has no standard-button value for the details button, so all button texts are
        // gathered and searched. On failure they are printed, joined by "|".
        QStringList buttons;
        for (const auto *button : question.findChildren<QAbstractButton *>())
            buttons << button->text();
        QVERIFY2(buttons.contains(details), qPrintable(buttons.join(u'|')));

        QPrinter printer;
        QPrintDialog printing(&printer);
        QCOMPARE(printing.windowTitle(), print);
    }

    void runtimeLanguageCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // These come back unchanged, "no" among them, although no catalogue carries that name.
        for (const char *kept : { "da", "de", "en", "fi", "nb", "no", "sv" })
            QTest::newRow(kept) << kept << kept;
        QTest::newRow("nn") << "nn"
                            << "no";
        QTest::newRow("NB") << "NB"
                            << "en";
        QTest::newRow("empty") << ""
                               << "en";
        QTest::newRow("xx") << "xx"
                            << "en";
    }
    void runtimeLanguageCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        // The leading :: is needed: inside the class the plain name means this test method, which
        // hides the free function.
        QCOMPARE(::runtimeLanguageCode(code), expected);
    }

    void supportedLocalesInOrder()
    {
        QCOMPARE(AppLocalizations::supportedLanguageCodes(),
            QStringList({ "da", "de", "en", "fi", "nb", "nn", "sv" }));
        // The order counts, as the lists are compared item by item: the catalogue codes first,
        // then "no" at the end.
        QCOMPARE(applicationSupportedLocales(),
            QStringList({ "da", "de", "en", "fi", "nb", "nn", "sv", "no" }));
    }

    void lookupIgnoresCountryAndRejectsOthers()
    {
        QCOMPARE(
            lookupAppLocalizations(QStringLiteral("sv_FI"))->localeName(), QStringLiteral("sv"));
        QCOMPARE(lookupAppLocalizations(QStringLiteral("nn"))->localeName(), QStringLiteral("nn"));
        // "no" is refused although the application runs under it: this lookup knows catalogue
        // names only. "pl_PL" fails even with its country dropped, since there is no "pl"
        // catalogue.
        for (const QString &locale :
            { QStringLiteral("iw"), QStringLiteral("no"), QStringLiteral("pl_PL") }) {
            try {
                lookupAppLocalizations(locale);
                QFAIL("lookup must fail");
            } catch (const UnsupportedLocaleError &e) {
                const QString message = QString::fromUtf8(e.what());
                // Only the text before and after the locale is checked, so the same test serves
                // all three locales.
                QVERIFY(message.startsWith(QStringLiteral(
                    "AppLocalizations.delegate failed to load unsupported locale \"")));
                QVERIFY(message.contains(QStringLiteral(
                    ". This is likely an issue with the localizations generation tool.")));
            }
        }
    }

    void delegatesSupport()
    {
        // The two delegates divide the work: the general one takes "nn" but not "no", the Nynorsk
        // one takes "no" but not "nn" and answers with the "nn" catalogue.
        QVERIFY(!AppLocalizationsDelegate::isSupported(QStringLiteral("no")));
        QVERIFY(AppLocalizationsDelegate::isSupported(QStringLiteral("nn")));
        QVERIFY(NynorskLocalizationsDelegate::isSupported(QStringLiteral("no")));
        QVERIFY(!NynorskLocalizationsDelegate::isSupported(QStringLiteral("nn")));
        QCOMPARE(NynorskLocalizationsDelegate::load(QStringLiteral("no"))->localeName(),
            QStringLiteral("nn"));
        QCOMPARE(resolveApplicationLocale(QString()), QStringLiteral("en"));
        // A supported locale keeps its country here; it is lookupAppLocalizations() that reduces
        // "sv_FI" to "sv".
        QCOMPARE(resolveApplicationLocale(QStringLiteral("sv_FI")), QStringLiteral("sv_FI"));
    }

    void languageNamesInActiveLanguage()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        QCOMPARE(
            languageCodeToDisplayable(QStringLiteral("nb")), QStringLiteral("Norwegian (Bokmål)"));
        QCOMPARE(
            languageCodeToDisplayable(QStringLiteral("nn")), QStringLiteral("Norwegian (Nynorsk)"));
        QCOMPARE(languageCodeToDisplayable(QStringLiteral("da")), QStringLiteral("Danish"));
        // A code without a name is returned as it came, and since case counts, "NB" is such a code
        // too.
        QCOMPARE(languageCodeToDisplayable(QStringLiteral("xx")), QStringLiteral("xx"));
        QCOMPARE(languageCodeToDisplayable(QStringLiteral("NB")), QStringLiteral("NB"));
        // The same code is named anew after a switch: "nb" was "Norwegian (Bokmål)" in English and
        // is "Norska (bokmål)" now.
        Localization::instance().setLanguageCode(QStringLiteral("sv"));
        QCOMPARE(
            languageCodeToDisplayable(QStringLiteral("nb")), QStringLiteral("Norska (bokmål)"));
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file; without
// it the class's meta-object code would be missing at link time.
ZADU_TEST(TestLanguageChoice)
#include "test_language_choice.moc"
