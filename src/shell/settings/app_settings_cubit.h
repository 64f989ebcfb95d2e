#pragma once
// The look and the language in force for the whole application. The root
// applies every new state to the theme and the catalogue, so this holder is
// the one place either changes: sign-in takes the user's language, sign-out
// the device's, and only the two theme calls change the look.

#include "data/support/cubit/cubit.h"
#include "ui/theme/color_theme.h"
#include "ui/theme/text_theme.h"

#include <QString>

#include <optional>

struct TenantUser;

struct AppSettingsState {
    DizevaThemeSetting themeSetting = DizevaThemeSetting::zaduDefault;
    QString languageCode = QStringLiteral("nb");

    // Follow from the theme setting alone, so they always match it.
    ColorTheme colorTheme() const;

    AppSettingsState copyWith(std::optional<QString> languageCode,
        std::optional<DizevaThemeSetting> themeSetting = {}) const;
    bool operator==(const AppSettingsState &) const = default;
};

class AppSettingsCubit : public Cubit<AppSettingsState> {
    Q_OBJECT
public:
    explicit AppSettingsCubit(QObject *parent = nullptr);

    void changeThemeToZaduDefault();
    void onChangeThemeToVeravoz();
    // An absent or empty language code keeps the current one.
    void onInitSettingsFromUser(const TenantUser &tenantUser);
    void onInitSettingsFromUserLanguage(const QString &languageCode);
    // The tenant's language of the device information, when a valid link
    // is stored; otherwise nothing.
    void onInitSettingsFromDevice();
};

// Keeps the running application in step with the settings: the theme and
// the catalogue follow each state, and a changed language is also kept on
// the signed-in user. Lives as long as the holder.
void bindAppSettings(AppSettingsCubit &settings);
