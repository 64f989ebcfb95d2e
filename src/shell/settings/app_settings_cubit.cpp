#include "shell/settings/app_settings_cubit.h"

#include "data/models/parties/tenant_user_model.h"
#include "data/support/session/user_manager.h"
#include "device/device_manager.h"
#include "l10n/localizations.h"
#include "ui/theme/app_theme.h"

ColorTheme AppSettingsState::colorTheme() const
{
    return ColorTheme::forSetting(themeSetting);
}

AppSettingsState AppSettingsState::copyWith(
    std::optional<QString> languageCode, std::optional<DizevaThemeSetting> themeSetting) const
{
    return AppSettingsState { .themeSetting = themeSetting.value_or(this->themeSetting),
        .languageCode = languageCode.value_or(this->languageCode) };
}

AppSettingsCubit::AppSettingsCubit(QObject *parent)
    : Cubit(AppSettingsState {}, parent)
{
}

void AppSettingsCubit::changeThemeToZaduDefault()
{
    emitState(state().copyWith({}, DizevaThemeSetting::zaduDefault));
}

void AppSettingsCubit::onChangeThemeToVeravoz()
{
    emitState(state().copyWith({}, DizevaThemeSetting::vorozorAzovavi));
}

void AppSettingsCubit::onInitSettingsFromUser(const TenantUser &tenantUser)
{
    onInitSettingsFromUserLanguage(tenantUser.languageCode);
}

void AppSettingsCubit::onInitSettingsFromUserLanguage(const QString &languageCode)
{
    if (languageCode.isEmpty())
        return;
    emitState(state().copyWith(languageCode));
}

void AppSettingsCubit::onInitSettingsFromDevice()
{
    auto &device = DeviceManager::instance();
    if (!device.hasOnboardingData() || !device.hasDeviceInfo())
        return;
    const QString code = device.deviceInfo().tenantInfo.languageCode;
    if (!code.isEmpty())
        emitState(state().copyWith(code));
}

void bindAppSettings(AppSettingsCubit &settings)
{
    const auto apply = [](const AppSettingsState &state) {
        ThemeController::instance().setSetting(state.themeSetting);
        Localization::instance().setLanguageCode(state.languageCode);
    };
    apply(settings.state());
    settings.listen(
        &settings, [apply](const AppSettingsState &previous, const AppSettingsState &current) {
            apply(current);
            if (previous.languageCode != current.languageCode && UserManager::instance().hasUser())
                UserManager::instance().updateLanguageCode(current.languageCode);
        });
}
