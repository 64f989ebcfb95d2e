#include "shell/startup/app_startup.h"

#include "api/api_clients.h"
#include "api/devtools/http_log_repository.h"
#include "api/http/request_log.h"
#include "api/http/token_session.h"
#include "data/repository/device_repository.h"
#include "data/support/files/file_save_dialog.h"
#include "data/support/session/token_refresh_notifier.h"
#include "device/api_config.h"
#include "device/device_manager.h"
#include "device/network_manager.h"
#include "foundation/error_reporter.h"
#include "shell/app_repositories.h"
#include "shell/connection/backend_contact_probe.h"
#include "shell/connection/session_token_bridge.h"
#include "shell/error_reporting/http_error_reporter.h"
#include "shell/startup/screen_registry.h"
#include "shell/update/update_checker.h"
#include "ui/files/host_file_save_dialog.h"
#include "ui/focus/focus_tracker.h"
#include "ui/icons/kit_fonts.h"
#include "ui/theme/app_theme.h"
#include "ui/typeahead/typeahead_dialogs.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcStartup, "zadu.shell.startup", QtInfoMsg)

namespace {

constexpr int kFirstUpdateCheckDelayMs = 10000;

// A fresh machine has no environment yet, and a refused address is the
// linking page's to report: the log then names answers by path alone.
QString requestLogBaseUrl()
{
    try {
        return ApiConfig::instance().getBaseUrl();
    } catch (const std::exception &) {
        return {};
    }
}

QCoro::Task<> askForHealth(DeviceRepository *devices)
{
    co_await devices->getHealth();
}

} // namespace

AppStartup::AppStartup() = default;
AppStartup::~AppStartup() = default;

QCoro::Task<> startApplication(AppStartup &into, AppStartupOptions options)
{
    // The device session: links, tokens, system information, scale.
    try {
        co_await DeviceManager::instance().init(std::move(options.storage));
    } catch (...) {
        into.deviceFailure = std::current_exception();
        into.deviceFailureTrace = currentStackTrace();
        qCWarning(lcStartup) << "The device data could not be loaded";
    }
    if (into.deviceFailure) {
        into.finished = true;
        co_return;
    }

    // Watchers, and what the lower layers read of the signed-in session.
    NetworkManager::instance().init();
    UpdateChecker::Options updates;
    updates.feedHost = options.updateFeedHost.value_or(UpdateChecker::configuredFeedHost());
    into.updates = std::make_unique<UpdateChecker>(std::move(updates));
    // The first check waits until the first page is up: it is a request and
    // a feed to read that nobody is waiting for.
    QTimer::singleShot(kFirstUpdateCheckDelayMs, into.updates.get(), &UpdateChecker::start);
    TokenRefreshNotifier::instance().init();
    FocusTracker::instance().init();
    // The look: the kit's fonts, then the theme's palette and style sheet.
    loadKitFonts();
    ThemeController::instance().apply();
    SessionTokenBridge::install();
    FileSaveDialog::setInstance(std::make_unique<HostFileSaveDialog>());

    // The request log hooks in before the first client is made, so it sees
    // every request of the session; the API description it names answers by
    // is read when the first answer comes, not while the first page waits.
    if (!HTTPLogRepository::instance().apiSpecDetails())
        HTTPLogRepository::instance().initOnFirstAnswer(requestLogBaseUrl());
    HTTPLogRepository::installAsRequestLog();
    into.clients = ApiClients::build();
    into.repositories = std::make_unique<AppRepositories>(*into.clients);
    // The backend's health is the lightest request it answers, with no
    // user's session needed.
    into.backendProbe = std::make_unique<BackendContactProbe>(
        [devices = &into.repositories->deviceRepository()]() -> QCoro::Task<> {
            return askForHealth(devices);
        });
    installScreenRegistry(*into.repositories, into.session);

    ErrorReporter::setInstance(std::make_unique<HttpErrorReporter>(
        options.errorReportEndpoint.value_or(HttpErrorReporter::configuredEndpoint())));
    into.finished = true;
}

void stopApplication()
{
    ErrorReporter::setInstance(nullptr);
    TypeaheadDialogs::setInstance(nullptr);
    clearScreenRegistry();
    RequestLog::setInstance(nullptr);
    FileSaveDialog::setInstance(nullptr);
    TokenSession::setInstance(nullptr);
    FocusTracker::instance().dispose();
    TokenRefreshNotifier::reset();
    NetworkManager::reset();
}
