/*
 * Drives the theme dialog by keyboard and mouse and checks both its answer and the settings it was
 * given. A test opens the dialog as a running task, finds the shown widget, acts on one of its two
 * rows and waits for the answer: a value means the look was switched, no value means it was left
 * alone. The settings cubit is made afresh for each test, so each one starts from the default
 * look. The header's colours are checked on a dialog that is built but never shown.
 */
#include "app_localizations.h"
#include "catalogues.h"
#include "contrast.h"
#include "l10n/localizations.h"
#include "shell/settings/app_settings_cubit.h"
#include "shell/settings/change_to_veravoz_theme_dialog.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/widgets/widget_lookup.h"

#include <QApplication>
#include <QLabel>

// The hidden switch to the partner look: where the focus starts, what
// each row does and how the arrows follow the focus.
class TestVeravozThemeDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        window = std::make_unique<QWidget>();
        window->resize(900, 800);
        window->show();
        // Waits for an active window, not just a visible one, because the tests compare the focus
        // widget and Qt reports none while the application has no active window.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        settings = std::make_unique<AppSettingsCubit>();
    }
    void cleanup()
    {
        settings.reset();
        window.reset();
    }

    void choosing_data()
    {
        // How often Down is pressed before the choice. With 0 the focus stays on the accept row;
        // with 1 it is on the cancel row, and the test is written for these two values only.
        QTest::addColumn<int>("downs");
        QTest::addColumn<bool>("click");
        QTest::addColumn<bool>("switched");
        QTest::newRow("Enter on the first row") << 0 << false << true;
        QTest::newRow("a click on the first row") << 0 << true << true;
        QTest::newRow("down to cancel, Enter") << 1 << false << false;
        QTest::newRow("down to cancel, a click") << 1 << true << false;
    }
    void choosing()
    {
        QFETCH(int, downs);
        QFETCH(bool, click);
        QFETCH(bool, switched);
        // A language set beforehand shows at the end that switching the look changes the theme and
        // nothing of the language.
        settings->onInitSettingsFromUserLanguage(QStringLiteral("sv"));
        auto answer = dialogs::start(ChangeToVeravozThemeDialog::open(window.get(), *settings));
        auto *dialog = dialogs::shownDialog<ChangeToVeravozThemeDialog>();
        QVERIFY(dialog);
        // The focus may arrive only after the dialog is shown, so this waits. The key presses
        // below would otherwise start from an unknown row.
        QTRY_COMPARE(QApplication::focusWidget(), dialog->acceptRow());
        QVERIFY(dialog->acceptRow()->showsArrows());
        QVERIFY(!dialog->cancelRow()->showsArrows());
        for (int i = 0; i < downs; ++i)
            dialogs::press(Qt::Key_Down);
        // The row the focus should be on now. For "down to cancel, Enter", downs is 1, so this is
        // the cancel row: Return there ends the dialog without a value and the theme stays
        // zaduDefault.
        VeravozChoiceRow *row = downs ? dialog->cancelRow() : dialog->acceptRow();
        QCOMPARE(QApplication::focusWidget(), row);
        QVERIFY(row->showsArrows());
        if (downs)
            QVERIFY(!dialog->acceptRow()->showsArrows());
        if (click)
            QTest::mouseClick(row, Qt::LeftButton);
        else
            dialogs::press(Qt::Key_Return);
        QTRY_VERIFY(answer->done);
        // Accepting gives a value and cancelling an empty optional, by key and by click alike.
        QCOMPARE(answer->value.has_value(), switched);
        QCOMPARE(settings->state().themeSetting,
            switched ? DizevaThemeSetting::vorozorAzovavi : DizevaThemeSetting::zaduDefault);
        // The language stays whatever the look.
        QCOMPARE(settings->state().languageCode, QStringLiteral("sv"));
    }

    // The switch speaks the window's language, its title and notes too.
    void theRowsAreNamed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("accept");
        QTest::newRow("en") << u"en"_qs << u"Veravoz Mode"_qs << u"Yes, please!"_qs;
        QTest::newRow("nb") << u"nb"_qs << u"Veravoz-modus"_qs << u"Ja takk!"_qs;
        QTest::newRow("de") << u"de"_qs << u"Veravoz-Modus"_qs << u"Ja, bitte!"_qs;
        QTest::newRow("fi") << u"fi"_qs << u"Veravoz-tila"_qs << u"Kyllä kiitos!"_qs;
    }
    void theRowsAreNamed()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, accept);
        // Set before the dialog opens, as the dialog's texts and the t().cancel() used below have
        // to be in the row's language.
        const ScopedLanguage inLanguage(language);
        auto answer = dialogs::start(ChangeToVeravozThemeDialog::open(window.get(), *settings));
        auto *dialog = dialogs::shownDialog<ChangeToVeravozThemeDialog>();
        QVERIFY(dialog);
        auto *header = qobject_cast<GlobalModalHeaderWidget *>(dialog->headerWidget());
        QVERIFY(header);
        QCOMPARE(header->titleLabel()->text(), title);
        // Title and accept text are compared exactly, but the question and notes are only checked
        // not to be the English ones, which catches a text that was left untranslated. For "en"
        // that check would fail by design, so it is skipped.
        if (language != u"en") {
            const AppLocalizationsEn english;
            for (const QLabel *label : dialog->findChildren<QLabel *>()) {
                for (const QString &text : { english.veravozModeQuestion(),
                         english.veravozModeWayBack(), english.veravozModeHeadsUp() })
                    QVERIFY2(label->text() != text, qPrintable(text));
            }
        }
        // Looks the rows up by accessible name, so the name a screen reader gets must lead to the
        // right row.
        QCOMPARE(findByAccessibleName<VeravozChoiceRow>(dialog, accept), dialog->acceptRow());
        QCOMPARE(findByAccessibleName<VeravozChoiceRow>(dialog, t().cancel()), dialog->cancelRow());
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        // Escape counts as cancelling: no value, and the look is untouched.
        QVERIFY(!answer->value);
        QCOMPARE(settings->state().themeSetting, DizevaThemeSetting::zaduDefault);
    }

    // Opened from the default look, the dialog's dark body keeps a dark
    // header with light text, never the default look's light strip.
    void theHeaderIsDarkLikeTheBody()
    {
        // Built directly instead of through open(), since the colours can be read without showing
        // the dialog or waiting for an answer.
        ChangeToVeravozThemeDialog dialog(*settings, window.get());
        auto *header = qobject_cast<GlobalModalHeaderWidget *>(dialog.headerWidget());
        QVERIFY(header);
        QVERIFY(header->background().lightnessF() < 0.5);
        QVERIFY(testing::contrastRatio(header->foreground(), header->background()) >= 4.5);
        // The colour must also reach the label that draws the title, and the style sheet has to
        // spell it in the same alpha-first form that HexArgb gives.
        QVERIFY(header->titleLabel()->styleSheet().contains(
            header->foreground().name(QColor::HexArgb)));
    }

private:
    std::unique_ptr<QWidget> window;
    std::unique_ptr<AppSettingsCubit> settings;
};

ZADU_TEST(TestVeravozThemeDialog)
#include "test_veravoz_theme_dialog.moc"
