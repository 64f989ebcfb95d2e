#pragma once
// The start-up of the process, in the order the product runs it: the device
// session is loaded, the watchers and the session seams are installed, the
// API objects and the repositories over them are made, and error reporting
// is set up. A failure to load the device data ends start-up there: it is
// kept with its stack, none of the later steps runs (no request is ever
// sent), and the root shows the start-up failure instead of the application.

#include "device/device_storage.h"
#include "shell/app_session.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <exception>
#include <memory>
#include <optional>

struct ApiClients;
class AppRepositories;
class BackendContactProbe;
class UpdateChecker;

struct AppStartupOptions {
    DeviceStorageOptions storage;
    // The setting's endpoint when unset.
    std::optional<QUrl> errorReportEndpoint;
    // The setting's feed host when unset.
    std::optional<QUrl> updateFeedHost;
};

struct AppStartup {
    AppStartup();
    ~AppStartup();
    std::unique_ptr<ApiClients> clients;
    std::unique_ptr<AppRepositories> repositories;
    // Over the repositories, so it goes before them.
    std::unique_ptr<BackendContactProbe> backendProbe;
    std::unique_ptr<UpdateChecker> updates;
    // Made before the screens are installed; the root window binds its
    // session to it when it starts.
    AppSessionHandle session;
    std::exception_ptr deviceFailure;
    QString deviceFailureTrace;
    bool finished = false;
};

// Needs a QApplication. Fills `into` as the steps complete.
QCoro::Task<> startApplication(AppStartup &into, AppStartupOptions options = {});
// Stops the watchers and puts every seam back, as the process quits.
void stopApplication();
