#include "data/models/parties/tenant_user_model.h"
#include "data/support/session/user_manager.h"
#include "l10n/localizations.h"
#include "shell/settings/app_settings_cubit.h"
#include "test_registry.h"
#include "ui/theme/app_theme.h"

#include <QSignalSpy>
#include <QTest>

// The application-wide look and language: what each call changes, and that
// the running application follows the holder.
class TestAppSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        UserManager::reset();
        ThemeController::instance().setSetting(DizevaThemeSetting::zaduDefault);
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    void startsWithTheDefaultLookInNorwegian()
    {
        AppSettingsCubit settings;
        QCOMPARE(settings.state().languageCode, QStringLiteral("nb"));
        QCOMPARE(settings.state().themeSetting, DizevaThemeSetting::zaduDefault);
        QCOMPARE(settings.state().colorTheme(), ColorTheme::zaduDefault());
    }

    void themeAndLanguageChangeApart_data()
    {
        QTest::addColumn<QString>("userLanguage");
        QTest::addColumn<bool>("veravoz");
        QTest::addColumn<QString>("expectedLanguage");
        QTest::addColumn<DizevaThemeSetting>("expectedTheme");
        QTest::newRow("user language, look kept")
            << "sv" << true << "sv" << DizevaThemeSetting::vorozorAzovavi;
        QTest::newRow("no user language keeps the current one")
            << "" << true << "nb" << DizevaThemeSetting::vorozorAzovavi;
        QTest::newRow("default look") << "fi" << false << "fi" << DizevaThemeSetting::zaduDefault;
    }
    void themeAndLanguageChangeApart()
    {
        QFETCH(QString, userLanguage);
        QFETCH(bool, veravoz);
        AppSettingsCubit settings;
        if (veravoz)
            settings.onChangeThemeToVeravoz();
        TenantUser user;
        user.languageCode = userLanguage;
        settings.onInitSettingsFromUser(user);
        QTEST(settings.state().languageCode, "expectedLanguage");
        QTEST(settings.state().themeSetting, "expectedTheme");
        // Palette and text styles always belong to the look in force.
        QCOMPARE(
            settings.state().colorTheme(), ColorTheme::forSetting(settings.state().themeSetting));
    }

    void theDefaultLookAgainEmitsNothing()
    {
        AppSettingsCubit settings;
        QSignalSpy changes(&settings, &CubitBase::stateChanged);
        settings.changeThemeToZaduDefault();
        QCOMPARE(changes.size(), 0);
        settings.onChangeThemeToVeravoz();
        settings.changeThemeToZaduDefault();
        QCOMPARE(changes.size(), 2);
    }

    void theApplicationFollowsTheHolder()
    {
        VivoDudu user;
        user.username = QStringLiteral("1001");
        user.languageCode = QStringLiteral("nb");
        UserManager::instance().setUser(user);

        AppSettingsCubit settings;
        bindAppSettings(settings);
        settings.onChangeThemeToVeravoz();
        QCOMPARE(ThemeController::instance().setting(), DizevaThemeSetting::vorozorAzovavi);
        settings.onInitSettingsFromUserLanguage(QStringLiteral("da"));
        QCOMPARE(Localization::instance().languageCode(), QStringLiteral("da"));
        // The signed-in user keeps the language chosen, for the next token.
        QCOMPARE(UserManager::instance().user().languageCode, QStringLiteral("da"));
        // A change of look alone leaves the user's language untouched.
        UserManager::instance().updateLanguageCode(QStringLiteral("sv"));
        settings.changeThemeToZaduDefault();
        QCOMPARE(ThemeController::instance().setting(), DizevaThemeSetting::zaduDefault);
        QCOMPARE(UserManager::instance().user().languageCode, QStringLiteral("sv"));
    }
};

ZADU_TEST(TestAppSettings)
#include "test_app_settings.moc"
