#include "gallery_backend.h"

#include "await_task.h"
#include "basic_token_session.h"
#include "demo_customer_extras.h"
#include "demo_domains.h"
#include "demo_notifications.h"
#include "demo_order_lists.h"
#include "device_test_support.h"
#include "memory_secret_store.h"
#include "run_folder.h"
#include "standin_backend.h"

#include "api/http/http_client_with_middleware.h"
#include "data/support/search/debouncer.h"
#include "data/support/search/search_debounce.h"
#include "data/support/session/user_manager.h"
#include "device/app_sizes_scaler.h"
#include "device/device_manager.h"
#include "device/network_manager.h"
#include "ui/typeahead/typeahead_debounce.h"
#include "wire/parties/device_info_schemas.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSettings>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <set>

namespace gallery_backend {

namespace {

// How long the stand-in must have been quiet before a section whose answer
// is held back is taken as it stands, and how long a render waits at most.
// A typed search asks 200 ms after its text.
constexpr qint64 kQuietMs = 350;
constexpr qint64 kLongestWaitMs = 5000;
constexpr qint64 kLongestIdleWaitMs = 1000;
// Done once this many turns a millisecond apart found nothing to do with
// nothing to come: an answer read in one turn may post the next request for
// the one after, and a timer of a millisecond (a poll) fires in between.
constexpr int kIdleTurns = 3;

class AlwaysOnline final : public ReachabilityChecker {
public:
    Status currentStatus() override { return { true, ConnectivityResult::ethernet }; }
};

struct Server {
    standin::Backend backend;
    std::shared_ptr<standin::TenantProfileScript> profile;
    std::shared_ptr<standin::NotificationScript> notifications;
    std::shared_ptr<standin::CustomerExtrasScript> customerExtras;
    QTemporaryDir preferences;
    QElapsedTimer sinceLastRequest;
    int links = 0;

    Server()
    {
        // The routes take the API root from the running server.
        backend.start();
        // The program's demo: the order lists and sent messages too.
        standin::setOrderListsDemoSeeded(true);
        standin::registerDemoTenant(backend);
        notifications = standin::registerNotificationDemo(backend);
        customerExtras = standin::registerCustomerExtrasDemo(backend);
        profile = standin::registerTenantProfileDemo(backend);
        standin::setOrderListsDemoSeeded(false);
        sinceLastRequest.start();
        QObject::connect(&backend, &standin::Backend::requestReceived, &backend,
            [this](const standin::Request &) { sinceLastRequest.restart(); });
    }
};

// Made on first use and never destroyed: renders of the last section may
// still be answered while the process ends.
Server *g_server = nullptr;

// The requests under way when the section being built was linked: a request
// of an earlier section that never got its answer (one the stand-in held
// back) is not waited for again.
QList<QPointer<QNetworkReply>> g_underWayBefore;

QList<QNetworkReply *> underWay()
{
    QList<QNetworkReply *> replies;
    const auto children = HttpClientWithMiddleware::network().findChildren<QNetworkReply *>(
        Qt::FindDirectChildrenOnly);
    for (QNetworkReply *reply : children) {
        if (!reply->isFinished())
            replies << reply;
    }
    return replies;
}

bool answerDue()
{
    for (QNetworkReply *reply : underWay()) {
        if (!g_underWayBefore.contains(reply))
            return true;
    }
    return false;
}

// The whenReady() steps still polling, and the typing pauses settle() sees.
QList<QPointer<QTimer>> g_steps;
std::set<const Debouncer *> g_pauses;

bool stepRunning()
{
    g_steps.removeIf([](const QPointer<QTimer> &timer) { return !timer || !timer->isActive(); });
    return !g_steps.isEmpty();
}

bool pauseRunning()
{
    for (const Debouncer *pause : g_pauses) {
        if (pause->isRunning())
            return true;
    }
    return false;
}

// Whether a single-shot timer (QTimer::singleShot, which the event
// dispatcher owns until it fires) of up to upToMs is still to fire.
bool timerDue(int upToMs)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (QObject *timer : dispatcher->children()) {
        for (const auto &info : dispatcher->registeredTimers(timer)) {
            if (info.interval <= upToMs)
                return true;
        }
    }
    return false;
}

// One turn of the loop; whether it had anything to do.
bool turn()
{
    return QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
}

class WatchedPause {
public:
    explicit WatchedPause(int milliseconds)
        : m_pause(milliseconds)
    {
        g_pauses.insert(&m_pause);
    }
    ~WatchedPause() { g_pauses.erase(&m_pause); }

protected:
    CustomDebouncer m_pause;
};

class WatchedSearchPause final : public SearchDebounce, WatchedPause {
public:
    using WatchedPause::WatchedPause;
    void run(std::function<void()> action) override { m_pause.run(std::move(action)); }
    void cancel() override { m_pause.cancel(); }
    bool isRunning() const override { return m_pause.isRunning(); }
};

class WatchedTypeaheadPause final : public TypeaheadDebounce, WatchedPause {
public:
    WatchedTypeaheadPause()
        : WatchedPause(kMilliseconds)
    {
    }
    void run(std::function<void()> action) override { m_pause.run(std::move(action)); }
    void cancel() override { m_pause.cancel(); }
};

Server &server()
{
    if (!g_server)
        g_server = new Server;
    return *g_server;
}

void link(const QStringList &extensions)
{
    Server &s = server();
    s.profile->extensions = extensions;
    if (s.links++ == 0) {
        DeviceStorageOptions options;
        const QString path = s.preferences.filePath(QStringLiteral("preferences.ini"));
        options.openPreferences
            = [path] { return std::make_unique<QSettings>(path, QSettings::IniFormat); };
        options.secrets = std::make_shared<MemorySecretStore>();
        // A device made anew takes the desktop's sizes or its link's: the
        // section keeps those it is rendered in (touch mode too), and no
        // widget hears of a change that is undone at once.
        const double sizes = AppSizesScaler::instance().factor();
        const QSignalBlocker unchanged(&AppSizesScaler::instance());
        DeviceManager::reset();
        testing::await(DeviceManager::instance().init(options));
        AppSizesScaler::instance().setFactor(sizes);
        testing::storeOnlyLink(testing::linkingTo(s.backend.baseUrl(),
            QStringLiteral("1700000000001"), s.backend.mintDeviceToken(24 * 3600)));
        testing::await(DeviceManager::instance().saveAccessToken(
            s.backend.mintAccessToken(QStringLiteral("1001"), 24 * 3600)));
        auto session = std::make_unique<BasicTokenSession>();
        session->user = { QStringLiteral("1001"), QStringLiteral("1234") };
        TokenSession::setInstance(std::move(session));
        NetworkManager::reset();
        NetworkManager::instance().init(std::make_unique<AlwaysOnline>());
        UserManager::instance().setUser({ QString::fromLatin1(standin::kDemoTenant),
            QString::fromLatin1(standin::kDemoStore), QStringLiteral("1001") });
    }
    testing::await(DeviceManager::instance().setDeviceInfo(
        wire::DeviceInfoResponseSchema::fromJson(s.profile->deviceInfo())));
}

void unlink()
{
    Server &s = server();
    if (--s.links > 0)
        return;
    UserManager::reset();
    TokenSession::setInstance(nullptr);
    NetworkManager::reset();
    // Here as the linked widget is destroyed: the sizes stay, unannounced.
    const double sizes = AppSizesScaler::instance().factor();
    const QSignalBlocker unchanged(&AppSizesScaler::instance());
    DeviceManager::reset();
    AppSizesScaler::instance().setFactor(sizes);
}

// Drops the link when the widget it belongs to is destroyed.
class LinkHolder final : public QObject {
public:
    explicit LinkHolder(QObject *owner)
        : QObject(owner)
    {
    }
    ~LinkHolder() override { unlink(); }
};

} // namespace

QStringList defaultExtensions()
{
    return { QStringLiteral("SMS"), QStringLiteral("B2B"), QStringLiteral("COMPANY_REGISTRY"),
        QStringLiteral("EXTERNAL_CUSTOMER_SEARCH"), QStringLiteral("EHF") };
}

standin::Backend &backend()
{
    return server().backend;
}

QWidget *linked(const std::function<QWidget *()> &build, const QStringList &extensions)
{
    link(extensions);
    g_underWayBefore.clear();
    for (QNetworkReply *reply : underWay())
        g_underWayBefore << reply;
    QWidget *widget = build();
    if (!widget) {
        unlink();
        return nullptr;
    }
    new LinkHolder(widget);
    return widget;
}

bool isLinked()
{
    return g_server && g_server->links > 0;
}

void run(QCoro::Task<> step)
{
    testing::await(std::move(step));
}

void whenReady(QObject *owner, std::function<bool()> step)
{
    auto *timer = new QTimer(owner);
    timer->setInterval(10);
    g_steps << timer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step = std::move(step)] {
        if (step()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

void settle()
{
    if (!isLinked())
        return;
    Server &s = server();
    s.sinceLastRequest.restart();
    QElapsedTimer waited;
    waited.start();
    int idleTurns = 0;
    while (idleTurns < kIdleTurns && waited.elapsed() < kLongestWaitMs
        && s.sinceLastRequest.elapsed() < kQuietMs) {
        if (turn()) {
            idleTurns = 0;
            continue;
        }
        const bool toCome
            = answerDue() || pauseRunning() || stepRunning() || timerDue(int(kQuietMs));
        idleTurns = toCome ? 0 : idleTurns + 1;
        QThread::msleep(1);
    }
    QApplication::processEvents();
}

void turnUntilIdle(int timersUpToMs)
{
    QElapsedTimer waited;
    waited.start();
    int idleTurns = 0;
    while (idleTurns < kIdleTurns && waited.elapsed() < kLongestIdleWaitMs) {
        if (turn()) {
            idleTurns = 0;
            continue;
        }
        idleTurns = stepRunning() || timerDue(timersUpToMs) ? 0 : idleTurns + 1;
        QThread::msleep(1);
    }
}

void watchPauses()
{
    SearchDebounce::setFactory(
        [](int milliseconds) { return std::make_unique<WatchedSearchPause>(milliseconds); });
    TypeaheadDebounce::setFactory([] { return std::make_unique<WatchedTypeaheadPause>(); });
}

void keepTemporaryFilesTogether()
{
    testing::useRunFolder(QStringLiteral("zadu-gallery-run-"));
}

} // namespace gallery_backend
