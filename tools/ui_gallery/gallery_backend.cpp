#include "gallery_backend.h"

#include "await_task.h"
#include "basic_token_session.h"
#include "demo_customer_extras.h"
#include "demo_domains.h"
#include "demo_notifications.h"
#include "demo_order_lists.h"
#include "device_test_support.h"
#include "memory_secret_store.h"
#include "standin_backend.h"

#include "data/support/session/user_manager.h"
#include "device/device_manager.h"
#include "device/network_manager.h"
#include "wire/parties/device_info_schemas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace gallery_backend {

namespace {

// How long the stand-in must have been quiet before a render is taken, and
// how long a render waits at most. A typed search asks 200 ms after its
// text, and an answer leads to the next request within a few turns.
constexpr qint64 kQuietMs = 350;
constexpr qint64 kLongestWaitMs = 5000;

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
        DeviceManager::reset();
        testing::await(DeviceManager::instance().init(options));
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
    DeviceManager::reset();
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
    while (s.sinceLastRequest.elapsed() < kQuietMs && waited.elapsed() < kLongestWaitMs) {
        QThread::msleep(5);
        QApplication::processEvents();
    }
    QApplication::processEvents();
}

} // namespace gallery_backend
