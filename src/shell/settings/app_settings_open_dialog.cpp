#include "shell/settings/app_settings_open_dialog.h"

#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "device/device_manager.h"
#include "l10n/localizations.h"
#include "shell/auth/app_cubit.h"
#include "shell/settings/app_settings_cubit.h"
#include "shell/settings/app_settings_form_cubit.h"
#include "shell/settings/language_dropdown_widget.h"
#include "ui/banner/global_banner.h"
#include "ui/display/images_and_logos.h"
#include "ui/display/small_displays.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/global_button.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QPointer>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcSettingsDialog, "zadu.shell.settings", QtInfoMsg)

namespace {

constexpr int kTapsPerToggle = 5;
constexpr int kLabBannerSeconds = 10;

GlobalDialogArgs frame()
{
    GlobalDialogArgs args;
    args.title = t().settings();
    args.contentPadding = QMargins(20, 20, 20, 20);
    return args;
}

bool updatesSwitchedOff(const AppSettingsDialogArgs &args)
{
    if (args.updatesDisabled)
        return *args.updatesDisabled;
    auto &device = DeviceManager::instance();
    return device.isInitialized() && device.isAutoUpdateDisabled();
}

// A tap started from a click: it finishes on its own and never throws.
QCoro::Task<> toggleLabFeatures(QPointer<AppCubit> app)
{
    try {
        if (app)
            co_await app->onToggleLabFeatures();
    } catch (const std::exception &error) {
        qCWarning(lcSettingsDialog).noquote()
            << "AppSettingsOpenDialog: the lab features could not be saved:" << error.what();
    }
}

} // namespace

AppSettingsOpenDialog::AppSettingsOpenDialog(AppSettingsDialogArgs args, QWidget *parent)
    : GlobalDialog(frame(), parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("appSettingsDialog"));
    Q_ASSERT(m_args.repository);
    m_cubit = new AppSettingsFormCubit(
        *m_args.repository, m_args.user.value_or(UserManager::instance().user()), this);

    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    m_language = new LaunguageDropdownWidget(m_cubit->state().languageCode,
        [this](const QString &code) { m_cubit->onLanguageCodeChanged(code); });
    column->addWidget(m_language);

    m_save = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().save(), .expandWidth = true });
    m_save->setObjectName(QStringLiteral("appSettingsSaveButton"));
    column->addWidget(m_save);

    auto *about = new QVBoxLayout;
    about->setSpacing(4);
    about->addWidget(new GlobalZaduLogoHorizontalWidget, 0, Qt::AlignHCenter);
    about->addWidget(globalDeviceInfoWidget(), 0, Qt::AlignHCenter);
    auto *version = new GlobalVersionWidget(
        { .onTap = [this] { onVersionTapped(); }, .showApiVersion = true });
    version->setObjectName(QStringLiteral("appSettingsVersionText"));
    version->setAccessibleName(version->lines().value(0));
    m_version = version;
    about->addWidget(version, 0, Qt::AlignHCenter);
    column->addLayout(about);

    if (!updatesSwitchedOff(m_args)) {
        auto *update = new GlobalButtonSecondary(
            { .label = t().appSettingsCheckForUpdatesButtonText(), .expandWidth = true }, [this] {
                if (m_args.checkForUpdates)
                    m_args.checkForUpdates();
            });
        update->setObjectName(QStringLiteral("appSettingsUpdateButton"));
        m_update = update;
        column->addWidget(update);
    }

    KeyboardTraversalOptions traversal;
    traversal.arrowLeft = false;
    traversal.arrowRight = false;
    auto *walk = new GlobalKeyboardTraversalWidget(form, traversal);
    setContent(new GlobalFormShortcuts(walk, { .onSubmit = [this] { submit(); } }));
    setFocusProxy(m_language);

    const AppSettingsFormState opening = m_cubit->state();
    m_cubit->listen(this,
        [this, opening](const AppSettingsFormState &previous, const AppSettingsFormState &current) {
            m_save->setEnabled(!(current == opening));
            onSaveChanged(previous, current);
        });
    m_save->setEnabled(false);

    if (m_args.app) {
        m_args.app->listen(this, [](const AppState &previous, const AppState &current) {
            if (previous.isLabFeaturesEnabled == current.isLabFeaturesEnabled)
                return;
            GlobalBanner::showInfoBanner(current.isLabFeaturesEnabled
                    ? QStringLiteral("Lab Features enabled")
                    : QStringLiteral("Lab Features disabled"),
                kLabBannerSeconds);
        });
    }
}

AppSettingsOpenDialog::~AppSettingsOpenDialog()
{
    // A dialog that goes while saving must not leave the window veiled.
    if (m_overlay)
        m_overlay->hide();
}

void AppSettingsOpenDialog::onSaveChanged(
    const AppSettingsFormState &previous, const AppSettingsFormState &current)
{
    const auto &before = previous.saveSettingsState;
    const auto &now = current.saveSettingsState;
    if (before == now)
        return;
    if (now.isInProgress() && !m_overlay) {
        m_overlay = &GlobalLoadingOverlayWidget::of(this);
        m_overlay->show();
    } else if (!now.isInProgress() && m_overlay) {
        m_overlay->hide();
        m_overlay.clear();
    }
    if (now.isError()) {
        GlobalBanner::showErrorBanner(now.error.value_or(QString()));
    } else if (now.isComplete() && now.data) {
        const TenantUser saved = *now.data;
        if (m_args.settings)
            m_args.settings->onInitSettingsFromUser(saved);
        closeWith(saved);
    }
}

void AppSettingsOpenDialog::submit()
{
    // Nothing to save until the form differs from how it opened.
    if (!m_save->isEnabled() || m_cubit->state().saveSettingsState.isInProgress())
        return;
    if (m_language->errorText())
        return;
    startFlow(this, m_cubit->onSubmitted());
}

void AppSettingsOpenDialog::onVersionTapped()
{
    if (m_taps == kTapsPerToggle - 1) {
        m_taps = 0;
        startFlow(this, toggleLabFeatures(m_args.app));
        return;
    }
    ++m_taps;
}

QCoro::Task<std::optional<TenantUser>> AppSettingsOpenDialog::open(
    QWidget *context, AppSettingsDialogArgs args)
{
    auto *dialog = new AppSettingsOpenDialog(std::move(args), context);
    co_return co_await awaitResult<TenantUser>(dialog);
}
