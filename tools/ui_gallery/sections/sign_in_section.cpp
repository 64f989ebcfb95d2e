// Linking and signing in: the link form (empty, and refusing a short
// device code), the success view, the connect-to-another-server dialog
// with a shortcut expanded to a local address, the environment labels, the
// link choice with three links, a link's ids, the start-up status screens,
// the sign-in form with its mascot in each pose, the device user list, the
// touch PIN dialog, the help dialog and the PIN confirmation. Nothing here
// reaches a backend: the link form's repositories are made over clients
// that fail at once.

#include "gallery_sections.h"

#include "api/api_clients.h"
#include "await_task.h"
#include "data/repository/device_repository.h"
#include "data/repository/onboarding_repository.h"
#include "device/app_sizes_scaler.h"
#include "device/device_manager.h"
#include "features/shared/pin_confirmation/confirm_password_dialog.h"
#include "features/shared/pin_confirmation/pincode_form_field_widget.h"
#include "l10n/localizations.h"
#include "memory_secret_store.h"
#include "shell/app_session.h"
#include "shell/login/login_page.h"
#include "shell/login/startup_status_widgets.h"
#include "shell/login/vexarex_mascot.h"
#include "shell/onboarding/connect_to_other_server_dialog.h"
#include "shell/onboarding/environment_display_widget.h"
#include "shell/onboarding/onboarding_page.h"
#include "shell/onboarding/select_onboarding_dialog.h"
#include "ui/fields/global_text_field_widget.h"

#include <QHBoxLayout>
#include <QSettings>
#include <QSignalBlocker>
#include <QTemporaryDir>

namespace {

// Makes the linking and sign-in widgets from sample data, each through a function or a small
// lambda that the closing list ties to an id and a title. The link pages share one set of
// repositories and the link choice uses one lasting session; most other builders need no common
// state. linkChoice() stands apart: it replaces the process-wide device for a moment, builds its
// dialog from it and then puts things back, so the order of its steps matters.
struct GalleryRepositories {
    // Must be declared before the repositories, which dereference it in their own initialisers;
    // members are set up from top to bottom.
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    OnboardingRepository onboarding { *clients->publicApi };
    DeviceRepository devices { *clients->deviceApi };
};

GalleryRepositories &repositories()
{
    // Never deleted, so pages that were given these repositories can use them for as long as the
    // process runs.
    static GalleryRepositories *all = new GalleryRepositories;
    return *all;
}

AppSession &emptySession()
{
    // Kept for the whole run because the link choice dialog is handed this session. One that was
    // local to linkChoice() would be gone while the dialog is still on show.
    static AppSession session;
    return session;
}

// Sets a minimum, not a fixed size, so the gallery may still enlarge the page. It returns its
// argument to let callers wrap a new expression in a return statement; the page must not be null.
QWidget *sized(QWidget *page, int width, int height)
{
    page->setMinimumSize(width, height);
    return page;
}

// Derives the remaining ids from uid and the device name from number. For uid 1700000000002 and
// number 3 the tenant uid becomes tenant-1700000000002, the device identifier device-1700000000002
// and the device name Kasse 3. Links with different uids therefore differ in tenant uid too, even
// when they show the same tenant name.
DeviceOnboardingData galleryLink(const char *uid, const char *tenant, const char *store,
    const char *till, const char *number, EnvironmentENUM environment)
{
    auto link = DeviceOnboardingData::create(QString::fromLatin1(uid));
    link.tenantName = QString::fromUtf8(tenant);
    link.storeName = QString::fromUtf8(store);
    link.tillName = QString::fromUtf8(till);
    link.tillNumber = QString::fromLatin1(number);
    link.tenantUid = QStringLiteral("tenant-") + QString::fromLatin1(uid);
    link.storeUid = QStringLiteral("store-") + QString::fromLatin1(uid);
    link.deviceName = QStringLiteral("Kasse ") + QString::fromLatin1(number);
    link.deviceIdentifier = QStringLiteral("device-") + QString::fromLatin1(uid);
    link.environment = environment;
    // A fixed moment instead of the current time, so that the link looks the same on every run.
    link.createdAt = wire::DateTime::fromQDateTime(QDateTime(QDate(2026, 3, 2), QTime(9, 41, 7)));
    return link;
}

// The link choice reads the stored links when it is made: three links in a
// private store, dropped again at once so that no other section sees a
// device.
QWidget *linkChoice()
{
    // Deletes the directory and the preference file when the function returns. By then the second
    // reset() has dropped the device that used them.
    QTemporaryDir dir;
    DeviceStorageOptions options;
    const QString path = dir.filePath(QStringLiteral("preferences.ini"));
    // This function is stored in the options and called by the code that opens the preferences, so
    // it captures the path by copy. Each call opens the same ini file in the temporary directory
    // and not the user's own settings.
    options.openPreferences
        = [path] { return std::make_unique<QSettings>(path, QSettings::IniFormat); };
    options.secrets = std::make_shared<MemorySecretStore>();
    // The device made and dropped here sets the sizes: the section keeps
    // those it is rendered in (touch mode too), and no widget hears of a
    // change that is undone at once.
    const double sizes = AppSizesScaler::instance().factor();
    // Blocks the signals until the function returns, which covers both setFactor() calls below,
    // and then restores the earlier blocking state.
    const QSignalBlocker unchanged(&AppSizesScaler::instance());
    // Drops whatever device an earlier section or the start-up left behind, so that init() starts
    // from the private options alone.
    DeviceManager::reset();
    // Waits for the task to finish; the update below needs a storage that is already open.
    testing::await(DeviceManager::instance().init(options));
    const QList<DeviceOnboardingData> links {
        galleryLink(
            "1700000000001", "Sportshuset", "Oslo City", "Kasse", "1", EnvironmentENUM::production),
        galleryLink("1700000000002", "Sportshuset", "Bergen Lagunen", "Kasse", "3",
            EnvironmentENUM::production),
        galleryLink(
            "1700000000003", "Testbutikken", "Utvikling", "Kasse", "12", EnvironmentENUM::stage),
    };
    // Starts from a copy of the stored data and changes two fields, so the rest is kept as it was.
    // The current link is links[1], Bergen Lagunen; its uid is taken from the list itself, so it
    // cannot point to a link that is not there.
    testing::await(DeviceStorage::instance().updateData([links](const DeviceData &data) {
        DeviceData next = data;
        next.deviceOnboardingDataList = links;
        next.currentOnboardingUid = links[1].onboardingUid;
        return next;
    }));
    // Done here so that the dialog is built at the caller's scale, and once more after the reset
    // so that the caller finds the factor it had before.
    AppSizesScaler::instance().setFactor(sizes);
    auto *dialog = new SelectOnboardingDialog(emptySession());
    // Has to come after the dialog is made; earlier, there would be no stored links left for it to
    // read.
    DeviceManager::reset();
    AppSizesScaler::instance().setFactor(sizes);
    return dialog;
}

QWidget *refusedLinkForm()
{
    auto *page = new OnboardingPage({ repositories().onboarding, repositories().devices });
    // Seven characters are too few for a device code, which is what brings up the refusal.
    page->form()->deviceCodeField()->setText(QStringLiteral("AB12CD3"));
    page->form()->deviceCodeField()->errorText();
    return sized(page, 720, 760);
}

QWidget *environmentLabels()
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    // Serves twice: as the environments to draw, and as the full set that each label receives next
    // to its own value.
    const QList<EnvironmentENUM> all { EnvironmentENUM::production, EnvironmentENUM::stage,
        EnvironmentENUM::developer, EnvironmentENUM::unknown };
    for (const auto environment : all)
        line->addWidget(new EnvironmentDisplayWidget(environment, all));
    // Takes up the spare width, so the labels stay together on the left instead of spreading
    // across the row.
    line->addStretch(1);
    return row;
}

QWidget *mascotPoses()
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    // The username pose appears twice, at 0.15 and at 0.64, to show that the figure changes with
    // progress within a single pose.
    const struct {
        VexarexPose pose;
        double progress;
    } poses[] = { { VexarexPose::username, 0.15 }, { VexarexPose::username, 0.64 },
        { VexarexPose::password, 0.3 }, { VexarexPose::knocking, 0.4 },
        { VexarexPose::watch, 0.8 } };
    for (const auto &entry : poses) {
        // Every figure gets its own timeline and controller, so that setting the progress of one
        // does not move the others.
        auto *timeline = new MascotTimeline(row);
        auto *controller = new MascotController(*timeline, 1000);
        // The progress is set and no animation is started here, so each figure stands at the
        // chosen point.
        controller->setValue(entry.progress);
        line->addWidget(new VexarexFigureWidget(entry.pose, controller, 150));
    }
    return row;
}

DeviceUser galleryUser(const char *name, const char *first, const char *last, const char *code)
{
    DeviceUser user;
    user.displayName = QString::fromUtf8(name);
    user.firstname = QString::fromUtf8(first);
    user.lastname = QString::fromUtf8(last);
    user.userCode = QString::fromLatin1(code);
    return user;
}

QWidget *deviceUsers()
{
    auto *list = new LoginDeviceUsersWidget({});
    // Hands over a finished result, so no request is needed. The four users cover different name
    // data: a full display name, an empty one with first and last name, a very long one without
    // either, and a display name that is only the first name.
    list->setUsers(AsyncData<QList<DeviceUser>>::complete({
        galleryUser("Kari Nordmann", "Kari", "Nordmann", "1001"),
        galleryUser("", "Ola", "Hansen", "1002"),
        galleryUser("Bjørnstjerne Martinius Bjørnson-Kristiansen", "", "", "1003"),
        galleryUser("Siri", "Siri", "Lie", "1004"),
    }));
    return sized(list, 960, 360);
}

} // namespace

QList<GallerySection> signInGallerySections()
{
    return {
        { QStringLiteral("onboarding-link-form"), QStringLiteral("Device linking"),
            [] {
                return sized(
                    new OnboardingPage({ repositories().onboarding, repositories().devices }), 720,
                    760);
            } },
        { QStringLiteral("onboarding-link-form-refused"), QStringLiteral("Device code refused"),
            [] { return refusedLinkForm(); } },
        { QStringLiteral("onboarding-success"), QStringLiteral("Device linked"),
            [] { return sized(new OnboardingSuccessWidget({}), 480, 320); } },
        { QStringLiteral("onboarding-other-server"), QStringLiteral("Connect to another server"),
            [] {
                auto *dialog
                    = new ConnectToOtherServerDialog(QStringLiteral("http://localhost:3010/vx"));
                return dialog;
            } },
        { QStringLiteral("onboarding-environments"), QStringLiteral("Environment labels"),
            [] { return environmentLabels(); } },
        { QStringLiteral("onboarding-link-choice"), QStringLiteral("Choice of device link"),
            [] { return linkChoice(); } },
        { QStringLiteral("onboarding-link-info"), QStringLiteral("Device link ids"),
            [] {
                // The same values as the second link in linkChoice(), but passed straight to the
                // dialog, so the device storage is not touched.
                return new OnboardingInfoDialog(galleryLink("1700000000002", "Sportshuset",
                    "Bergen Lagunen", "Kasse", "3", EnvironmentENUM::production));
            } },
        { QStringLiteral("startup-connecting"), QStringLiteral("Connecting"),
            [] { return sized(new AppAuthInitiatingWidget(nullptr), 800, 480); } },
        { QStringLiteral("startup-failed"), QStringLiteral("Start-up check failed"),
            [] {
                return sized(
                    new AppInitErrorWidget(t().authenticationInitializationError(), {}), 800, 400);
            } },
        { QStringLiteral("login-form"), QStringLiteral("Sign-in form"),
            [] {
                auto *form = new LoginFormUserWidget(QStringLiteral("kari"), {});
                return new LoginContentBoxWidget(form);
            } },
        { QStringLiteral("login-mascot"), QStringLiteral("Sign-in mascot"),
            [] { return mascotPoses(); } },
        { QStringLiteral("login-device-users"), QStringLiteral("Device users"),
            [] { return deviceUsers(); } },
        { QStringLiteral("login-device-user-dialog"), QStringLiteral("Touch PIN dialog"),
            [] {
                // Two digits are entered before the dialog is returned, which shows it with a PIN
                // under way and not empty.
                auto *dialog = new LoginDeviceUserDialog(
                    nullptr, galleryUser("Kari Nordmann", "Kari", "Nordmann", "1001"));
                dialog->appendDigit(1);
                dialog->appendDigit(2);
                return dialog;
            } },
        { QStringLiteral("login-forgot-details"), QStringLiteral("Forgotten user code"),
            [] {
                return new ForgotLoginDetailsDialog(
                    t().forgotLoginUsernameHelpTip(), t().loginForgotUsernameText());
            } },
        { QStringLiteral("pin-confirmation"), QStringLiteral("PIN confirmation"),
            [] {
                auto *dialog = new ConfirmPasswordDialog;
                dialog->verify(); // an empty PIN: the error line shows
                return dialog;
            } },
    };
}
