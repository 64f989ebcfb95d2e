// What the client costs while nobody touches it: the CPU time of the whole
// process over a quiet spell on the linking page, the sign-in page and the
// main menu, each in a 1280x960 window that is shown and active, beside a
// bare Qt label window of the same size over the same spell. A till waits
// on these pages for hours; the goal is at most 0.5 % of one core on each.
//
//   bench_idle_pages [seconds] [--wakers]
//                                the quiet spell of each page (default 10);
//                                --wakers also lists, per page, what woke the
//                                event loop: timer, paint and update events
//                                by the receiver's class and object name,
//                                with the pixels each paint covered
//
// Offscreen unless QT_QPA_PLATFORM or -platform names another platform:
// `-platform xcb` with DISPLAY set measures under an X server (Xvfb).
//
// CPU time (user + system, getrusage) rather than wall time, so other work
// on the machine changes the figures little; the load average is printed
// beside them.

#include "data/support/session/token_refresh_notifier.h"
#include "data/support/session/user_manager.h"
#include "demo_domains.h"
#include "device_test_support.h"
#include "shell/auth/auth_cubit.h"
#include "shell/frame/authenticated_app.h"
#include "shell/menu/app_main_menu.h"
#include "shell/startup/app_startup.h"
#include "shell/startup/sign_in_screens.h"
#include "shell/zadu_sales_app.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPaintEvent>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// Counts the events that wake an idle loop, by kind and receiver.
class WakerCount final : public QObject {
public:
    QHash<QString, int> counts;
    QHash<QString, qint64> pixels; // painted, per paint receiver

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        const char *kind = type == QEvent::Timer ? "timer"
            : type == QEvent::Paint              ? "paint"
            : type == QEvent::UpdateRequest      ? "update"
            : type == QEvent::MetaCall           ? "queued call"
                                                 : nullptr;
        if (kind) {
            const QString name = receiver->objectName();
            const QString key = QStringLiteral("%1 %2%3").arg(QLatin1String(kind),
                QLatin1String(receiver->metaObject()->className()),
                name.isEmpty() ? QString() : QStringLiteral(" \"") + name + u'"');
            ++counts[key];
            // How much each paint covers tells a cursor's strip from a page.
            if (type == QEvent::Paint) {
                for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                    pixels[key] += qint64(rect.width()) * rect.height();
            }
        }
        return false;
    }
};

bool g_listWakers = false;

// The share of one core the process used while its event loop ran
// undisturbed for the spell, after a second to settle.
double idleShare(int seconds)
{
    QTest::qWait(1000);
    WakerCount wakers;
    if (g_listWakers)
        qApp->installEventFilter(&wakers);
    const double before = cpuSeconds();
    QTest::qWait(seconds * 1000);
    const double share = (cpuSeconds() - before) / seconds;
    if (g_listWakers) {
        qApp->removeEventFilter(&wakers);
        QList<std::pair<int, QString>> sorted;
        for (auto it = wakers.counts.cbegin(); it != wakers.counts.cend(); ++it)
            sorted << std::pair { it.value(), it.key() };
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        for (qsizetype i = 0; i < std::min<qsizetype>(sorted.size(), 12); ++i) {
            const QString &key = sorted.at(i).second;
            const qint64 painted = wakers.pixels.value(key);
            std::printf("    %6d  %s%s\n", sorted.at(i).first, qPrintable(key),
                painted
                    ? qPrintable(QStringLiteral("  (%1 px each)").arg(painted / sorted.at(i).first))
                    : "");
        }
    }
    return share;
}

void report(const char *name, double share, double baseline)
{
    std::printf("  %-22s %6.2f %% of a core  (%.1fx the bare window)\n", name, share * 100,
        baseline > 0 ? share / baseline : 0.0);
}

struct Root {
    testing::StorageSandbox sandbox;
    AppStartup startup;
    std::unique_ptr<ZaduSalesApp> window;

    explicit Root(const standin::Backend *linkedTo)
    {
        sandbox.secrets = std::make_shared<MemorySecretStore>();
        DeviceManager::reset();
        if (linkedTo) {
            testing::await(DeviceManager::instance().init(sandbox.options()));
            testing::storeOnlyLink(testing::linkingTo(linkedTo->baseUrl(),
                QStringLiteral("1700000000001"), linkedTo->mintDeviceToken(3600)));
            DeviceManager::reset();
        }
        AppStartupOptions options;
        options.storage = sandbox.options();
        options.errorReportEndpoint = QUrl();
        options.updateFeedHost = QUrl();
        testing::await(startApplication(startup, options));
        window = std::make_unique<ZaduSalesApp>();
        window->resize(1280, 960);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            std::fprintf(stderr, "the window was not exposed\n");
        QApplication::setActiveWindow(window.get());
        window->start(startup);
    }
    ~Root()
    {
        window.reset();
        stopApplication();
        DeviceManager::reset();
    }
    bool waitFor(AppRoute route)
    {
        return QTest::qWaitFor([this, route] { return window->currentRoute() == route; }, 10000);
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    g_listWakers = argc > 2 && QByteArrayView(argv[2]) == "--wakers";
    installAuthenticatedFrame();
    installSignInScreens();

    const std::string loadBefore = loadAverage();
    double baseline = 0;
    {
        QLabel bare(QStringLiteral("Zadu Dizeva"));
        bare.resize(1280, 960);
        bare.show();
        if (!QTest::qWaitForWindowExposed(&bare))
            std::fprintf(stderr, "the bare window was not exposed\n");
        QApplication::setActiveWindow(&bare);
        baseline = idleShare(seconds);
    }

    standin::Backend backend;
    backend.start();
    standin::registerDemoTenant(backend);
    double linking = -1;
    double signIn = -1;
    double menu = -1;
    {
        Root root(nullptr);
        if (root.waitFor(AppRoute::onboarding))
            linking = idleShare(seconds);
    }
    {
        Root root(&backend);
        if (root.waitFor(AppRoute::login)) {
            signIn = idleShare(seconds);
            VivoDudu user;
            user.username = QStringLiteral("1001");
            testing::await(root.window->session().auth->onSignedIn(
                backend.mintAccessToken(user.username, 3600),
                DeviceManager::instance().deviceInfo(), user, TenantUser {}));
            const bool shown = QTest::qWaitFor(
                [&root] {
                    auto *frame = qobject_cast<AuthenticatedApp *>(root.window->currentPage());
                    return frame && qobject_cast<AppMainMenuPage *>(frame->pageContent());
                },
                10000);
            if (shown)
                menu = idleShare(seconds);
        }
    }

    std::printf("idle CPU over %d s per page, window 1280x960 on %s, shown and active\n", seconds,
        qPrintable(QGuiApplication::platformName()));
    report("bare Qt label window", baseline, baseline);
    report("linking page", linking, baseline);
    report("sign-in page", signIn, baseline);
    report("main menu", menu, baseline);
    std::printf("  load average (1, 5, 15 min): %s before, %s after\n", loadBefore.c_str(),
        loadAverage().c_str());
    return linking >= 0 && signIn >= 0 && menu >= 0 ? 0 : 1;
}
