#pragma once
// The settings dialog of the signed-in user: the language of the account
// (saved on the backend, then put in force), the device name and the
// versions, and the manual update check while the device has not switched
// updates off. Every fifth tap on the version text toggles the lab
// features; the count starts again each time the dialog opens.
//
//   co_await AppSettingsOpenDialog::open(this, { .repository = tenants,
//       .settings = session.settings, .app = session.app });

#include "data/models/parties/tenant_user_model.h"
#include "data/support/session/vivo_dudu.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>
#include <optional>

class AppCubit;
class AppSettingsCubit;
class AppSettingsFormCubit;
class GlobalButtonPrimary;
class GlobalLoadingOverlayWidgetState;
class LaunguageDropdownWidget;
class TenantRepository;
struct AppSettingsFormState;

struct AppSettingsDialogArgs {
    TenantRepository *repository = nullptr;
    AppSettingsCubit *settings = nullptr;
    AppCubit *app = nullptr;
    // The immediate update check; the button does nothing without it.
    std::function<void()> checkForUpdates = {};
    // Whether the device switched updates off (the marker file); read from
    // the device storage when not given.
    std::optional<bool> updatesDisabled = {};
    // The user signed in now when not given.
    std::optional<VivoDudu> user = {};
};

class AppSettingsOpenDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit AppSettingsOpenDialog(AppSettingsDialogArgs args, QWidget *parent = nullptr);
    ~AppSettingsOpenDialog() override;

    // Completes when the dialog has closed: with the account as saved, or
    // with nothing when it closed without saving.
    static QCoro::Task<std::optional<TenantUser>> open(
        QWidget *context, AppSettingsDialogArgs args);

    AppSettingsFormCubit *cubit() const { return m_cubit; }
    LaunguageDropdownWidget *languageDropdown() const { return m_language; }
    GlobalButtonPrimary *saveButton() const { return m_save; }
    QWidget *versionText() const { return m_version; }
    QWidget *updateButton() const { return m_update; }
    int versionTaps() const { return m_taps; }

    void submit();
    void onVersionTapped();

private:
    void render(const AppSettingsFormState &state);
    void onSaveChanged(const AppSettingsFormState &previous, const AppSettingsFormState &current);

    AppSettingsDialogArgs m_args;
    AppSettingsFormCubit *m_cubit = nullptr;
    LaunguageDropdownWidget *m_language = nullptr;
    GlobalButtonPrimary *m_save = nullptr;
    QWidget *m_version = nullptr;
    QWidget *m_update = nullptr;
    int m_taps = 0;
    // The overlay this dialog put up while saving, hidden again by it.
    QPointer<GlobalLoadingOverlayWidgetState> m_overlay;
};
