/*
 * Opens the settings dialog and the PIN popover with what the session holds. Both need the
 * session's repositories and do no more than log a warning while there are none. The dialog is
 * awaited and the keyboard focus then put back, whereas the popover is left to itself.
 */
#include "shell/settings/settings_openers.h"

#include "data/repository/tenant_repository.h"
#include "data/support/flows/start_flow.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/settings/app_settings_open_dialog.h"
#include "shell/settings/change_pin_popover.h"
#include "shell/settings/settings_update_check.h"

#include <QApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcSettingsOpeners, "zadu.shell.settings", QtInfoMsg)

QCoro::Task<> openAppSettingsDialog(QWidget *context, AppSession &session)
{
    if (!session.repositories) {
        qCWarning(lcSettingsOpeners)
            << "openAppSettingsDialog: the session has no repositories yet";
        co_return;
    }
    AppSettingsDialogArgs args;
    args.repository = &session.repositories->tenantRepository();
    args.settings = session.settings;
    args.app = session.app;
    args.checkForUpdates = [] { startFlow(nullptr, checkForUpdatesNow()); };
    // The settings open from the menu: once they close, the keys go where
    // they went before (the menu's activator+S needs a focused menu).
    const QPointer<QWidget> focused = QApplication::focusWidget();
    auto dialog = AppSettingsOpenDialog::open(context, std::move(args));
    co_await std::move(dialog);
    // The widget may have been deleted or hidden while the dialog was open; the guarded pointer is
    // null in the first case. Its window is activated first, because key presses go to the active
    // window.
    if (focused && focused->isVisible()) {
        focused->window()->activateWindow();
        focused->setFocus(Qt::OtherFocusReason);
    }
}

void showChangePinPopover(QWidget *anchor, AppSession &session)
{
    if (!session.repositories) {
        qCWarning(lcSettingsOpeners) << "showChangePinPopover: the session has no repositories yet";
        return;
    }
    ChangePinPopover::show(anchor, session.repositories->tenantRepository());
}
