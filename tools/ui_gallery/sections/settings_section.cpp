// The signed-in user's settings: the settings dialog as it opens and with
// another language in its form, without the update button (the device
// switched updates off), the PIN change before and after a refused submit,
// and the partner-look dialog with its first row focused. Requests made
// here fail at once: the gallery is linked to no backend.

#include "gallery_focus.h"
#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/tenant_repository.h"
#include "shell/auth/app_cubit.h"
#include "shell/settings/app_settings_cubit.h"
#include "shell/settings/app_settings_form_cubit.h"
#include "shell/settings/app_settings_open_dialog.h"
#include "shell/settings/change_pin_popover.h"
#include "shell/settings/change_to_veravoz_theme_dialog.h"

#include "data/support/session/vivo_dudu.h"
#include "ui/fields/global_text_field_widget.h"

#include <QVBoxLayout>

namespace {

struct GallerySettings {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    TenantRepository tenants { *clients->coreApi };
    AppSettingsCubit settings;
    AppCubit app;
};

GallerySettings &gallery()
{
    static GallerySettings *all = new GallerySettings;
    return *all;
}

VivoDudu galleryUser()
{
    VivoDudu user;
    user.tenantUid = QStringLiteral("t-1");
    user.username = QStringLiteral("1001");
    user.languageCode = QStringLiteral("nb");
    return user;
}

AppSettingsDialogArgs dialogArgs(bool updatesDisabled)
{
    AppSettingsDialogArgs args;
    args.repository = &gallery().tenants;
    args.settings = &gallery().settings;
    args.app = &gallery().app;
    args.updatesDisabled = updatesDisabled;
    args.user = galleryUser();
    return args;
}

QWidget *settingsDialog()
{
    return new AppSettingsOpenDialog(dialogArgs(false));
}

QWidget *settingsDialogChanged()
{
    auto *dialog = new AppSettingsOpenDialog(dialogArgs(true));
    dialog->cubit()->onLanguageCodeChanged(QStringLiteral("sv"));
    return dialog;
}

// The popover's card around the form, as the app bar shows it.
QWidget *card(ChangePinPopover *content)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(content);
    return box;
}

ChangePinPopover *changePin()
{
    return new ChangePinPopover(new AppSettingsFormCubit(gallery().tenants, galleryUser()));
}

QWidget *changePinRefused()
{
    auto *pin = changePin();
    // No user is signed in here, so any current PIN is refused.
    pin->currentPinField()->setText(QStringLiteral("1234"));
    pin->newPinField()->setText(QStringLiteral("5678"));
    pin->repeatPinField()->setText(QStringLiteral("5678"));
    pin->submit();
    return card(pin);
}

QWidget *veravozDialog()
{
    auto *dialog = new ChangeToVeravozThemeDialog(gallery().settings);
    GalleryFocus::when(dialog, dialog->acceptRow());
    return dialog;
}

} // namespace

QList<GallerySection> settingsGallerySections()
{
    return {
        { QStringLiteral("settings-dialog"), QStringLiteral("Settings"), settingsDialog },
        { QStringLiteral("settings-dialog-changed"),
            QStringLiteral("Settings, save offered, updates off"), settingsDialogChanged },
        { QStringLiteral("settings-change-pin"), QStringLiteral("Change PIN"),
            [] { return card(changePin()); } },
        { QStringLiteral("settings-change-pin-refused"), QStringLiteral("Change PIN, refused"),
            changePinRefused },
        { QStringLiteral("settings-veravoz-dialog"), QStringLiteral("Partner look"),
            veravozDialog },
    };
}
