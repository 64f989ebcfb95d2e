/*
 * Runs one update check on request and answers with a banner: a newer version, none, checking
 * switched off, or a failed check.
 */
#include "shell/settings/settings_update_check.h"

#include "l10n/localizations.h"
#include "shell/update/update_checker.h"
#include "ui/banner/global_banner.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcSettingsUpdateCheck, "zadu.shell.update", QtInfoMsg)

QCoro::Task<> checkForUpdatesNow(UpdateChecker *given)
{
    // The guarded pointer turns null if the checker is destroyed, and a missing checker is
    // answered like a disabled one.
    QPointer<UpdateChecker> checker = given ? given : UpdateChecker::current();
    if (!checker || !checker->isEnabled()) {
        GlobalBanner::showInfoBanner(t().appSettingsUpdateCheckOffText());
        co_return;
    }
    try {
        auto check = checker->checkNow();
        const auto update = co_await std::move(check);
        if (update)
            UpdateChecker::announceWithBanner(*update);
        else
            GlobalBanner::showInfoBanner(t().appSettingsNoUpdateText());
    } catch (const std::exception &error) {
        // Exceptions from the awaited check surface here too; the details go to the log, the user
        // gets a general text.
        qCInfo(lcSettingsUpdateCheck).noquote()
            << "The update check asked for in the settings failed:" << error.what();
        GlobalBanner::showErrorBanner(t().appSettingsUpdateCheckFailedText());
    }
}
