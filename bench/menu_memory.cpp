// The client's resident memory at rest on the main menu, beside a bare Qt
// window (a focused line edit in a window of the same size) measured the
// same way in the same run. Each is a process of its own; the stand-in
// backend runs in this one, so its memory is counted against neither.
//
//   bench_menu_memory [runs] [--breakdown]
//                     runs both N times each, in turn (default 3), and
//                     prints min / median / max and the ratio of the
//                     medians; --breakdown lists, for the client's last
//                     run, the resident memory by mapping (heap, anonymous,
//                     each file's mappings by permission), largest first,
//                     with the private dirty and anonymous part of each
//   bench_menu_memory --client <api root> <device token> <access token>
//   bench_menu_memory --bare
//                     one run; prints "<resident KiB> <after malloc_trim>", with
//                     ZADU_MEMORY_BREAKDOWN=1 the mappings after it
//
// ZADU_MEMORY_CLIENT_WRAPPER="heaptrack -o /tmp/menu" runs the client's
// process under that command (a heap profiler), the figures as before.
//
// Offscreen unless QT_QPA_PLATFORM is set. Both children come from this
// one executable, so the bare window has the client's libraries mapped
// too (what they cost merely loaded is in the bare figure); the client's
// secrets are kept in memory, not in the keychain.

#include "data/support/session/user_manager.h"
#include "demo_domains.h"
#include "device_test_support.h"
#include "peak_memory.h"
#include "shell/auth/auth_cubit.h"
#include "shell/frame/authenticated_app.h"
#include "shell/menu/app_main_menu.h"
#include "shell/startup/app_startup.h"
#include "shell/startup/sign_in_screens.h"
#include "shell/zadu_sales_app.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QProcess>
#include <QStyleFactory>
#include <QTest>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Resident KiB by mapping: the file's name and the mapping's permissions
// for a mapped file, [heap], [stack] and the like for the kernel's,
// "anonymous" for the rest; beside the resident figure, how much of it is
// private and written (relocated, initialised or heap: never shared with
// another process) and how much anonymous. Which of a file's mappings
// grows tells code run (r-xp) from tables read (r--p) and pages the loader
// relocated (rw-p, their dirty part).
void printMappings()
{
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    struct Figures {
        long rss = 0;
        long privateDirty = 0;
        long anonymous = 0;
    };
    QHash<QString, Figures> byMapping;
    Figures total;
    QString current;
    while (std::getline(smaps, line)) {
        const QString text = QString::fromStdString(line);
        const QStringList fields = text.split(u' ', Qt::SkipEmptyParts);
        if (fields.isEmpty())
            continue;
        // A mapping's own line starts with its address range; the lines of
        // its figures start with a name and a colon.
        if (!fields.first().endsWith(u':')) {
            const QString path = fields.mid(5).join(u' ');
            current = path.isEmpty()    ? QStringLiteral("anonymous")
                : path.startsWith(u'[') ? path
                                        : path.section(u'/', -1) + u' ' + fields.at(1);
            continue;
        }
        if (fields.size() < 2)
            continue;
        const long kib = fields.at(1).toLong();
        if (fields.first() == QLatin1String("Rss:")) {
            byMapping[current].rss += kib;
            total.rss += kib;
        } else if (fields.first() == QLatin1String("Private_Dirty:")) {
            byMapping[current].privateDirty += kib;
            total.privateDirty += kib;
        } else if (fields.first() == QLatin1String("Anonymous:")) {
            byMapping[current].anonymous += kib;
            total.anonymous += kib;
        }
    }
    QList<std::pair<long, QString>> sorted;
    for (auto it = byMapping.cbegin(); it != byMapping.cend(); ++it)
        sorted << std::pair { it.value().rss, it.key() };
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::printf("  %8s %13s %9s  (KiB)\n", "Rss", "Private_Dirty", "Anonymous");
    std::printf("  %8ld %13ld %9ld  all\n", total.rss, total.privateDirty, total.anonymous);
    long rest = 0;
    for (const auto &[kib, name] : sorted) {
        const Figures &figures = byMapping[name];
        if (kib >= 128)
            std::printf("  %8ld %13ld %9ld  %s\n", kib, figures.privateDirty, figures.anonymous,
                qPrintable(name));
        else
            rest += kib;
    }
    std::printf("  %8ld %13s %9s  the %lld mappings under 128 KiB each\n", rest, "", "",
        static_cast<long long>(std::count_if(
            sorted.cbegin(), sorted.cend(), [](const auto &entry) { return entry.first < 128; })));
}

// What the process holds after it has rested a second where it stands,
// and then after the allocator gave back what was freed (how much of it is
// memory the program no longer uses, kept by malloc).
int reportResident()
{
    QTest::qWait(1000);
    const long resident = residentKiB();
    malloc_trim(0);
    std::printf("%ld %ld\n", resident, residentKiB());
    if (qEnvironmentVariableIntValue("ZADU_MEMORY_BREAKDOWN"))
        printMappings();
    std::fflush(stdout);
    return 0;
}

int client(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    const QUrl apiRoot(QString::fromLatin1(argv[2]));
    const QString deviceToken = QString::fromLatin1(argv[3]);
    const QString accessToken = QString::fromLatin1(argv[4]);
    installAuthenticatedFrame();
    installSignInScreens();
    testing::StorageSandbox sandbox;
    sandbox.secrets = std::make_shared<MemorySecretStore>();
    DeviceManager::reset();
    testing::await(DeviceManager::instance().init(sandbox.options()));
    testing::storeOnlyLink(
        testing::linkingTo(apiRoot, QStringLiteral("1700000000001"), deviceToken));
    DeviceManager::reset();
    AppStartup startup;
    AppStartupOptions options;
    options.storage = sandbox.options();
    options.errorReportEndpoint = QUrl();
    options.updateFeedHost = QUrl();
    testing::await(startApplication(startup, options));
    int result = 1;
    {
        ZaduSalesApp window;
        window.resize(1280, 960);
        window.show();
        QApplication::setActiveWindow(&window);
        window.start(startup);
        if (QTest::qWaitFor(
                [&window] { return window.currentRoute() == AppRoute::login; }, 30000)) {
            // The demo's cashier in its store, as a real sign-in gives: a
            // user without a store has the till's read fail at the menu,
            // which throws, reports and shows a banner a real till never does.
            VivoDudu user;
            user.username = QStringLiteral("1001");
            user.tenantUid = QString::fromLatin1(standin::kDemoTenant);
            user.storeUid = QString::fromLatin1(standin::kDemoStore);
            testing::await(window.session().auth->onSignedIn(
                accessToken, DeviceManager::instance().deviceInfo(), user, TenantUser {}));
            const bool atMenu = QTest::qWaitFor(
                [&window] {
                    auto *frame = qobject_cast<AuthenticatedApp *>(window.currentPage());
                    return frame && qobject_cast<AppMainMenuPage *>(frame->pageContent());
                },
                30000);
            result = atMenu ? reportResident() : 1;
        }
    }
    stopApplication();
    DeviceManager::reset();
    return result;
}

int bare(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window;
    auto *field = new QLineEdit(&window);
    field->setGeometry(40, 40, 300, 30);
    window.resize(1280, 960);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QApplication::setActiveWindow(&window);
    field->setFocus();
    return reportResident();
}

struct Run {
    long kib = -1;
    long trimmedKib = -1;
    QString breakdown;
};

Run runChild(const QStringList &arguments, bool breakdown)
{
    QProcess process;
    auto env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (breakdown)
        env.insert(QStringLiteral("ZADU_MEMORY_BREAKDOWN"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    // A heap profiler (or any wrapper) for the client's run, when named.
    QStringList wrapper = QString::fromLocal8Bit(qgetenv("ZADU_MEMORY_CLIENT_WRAPPER"))
                              .split(u' ', Qt::SkipEmptyParts);
    if (!wrapper.isEmpty() && arguments.value(0) == u"--client") {
        const QString program = wrapper.takeFirst();
        process.start(
            program, wrapper + QStringList { QCoreApplication::applicationFilePath() } + arguments);
    } else {
        process.start(QCoreApplication::applicationFilePath(), arguments);
    }
    // The stand-in answers from this process's event loop.
    while (process.state() != QProcess::NotRunning)
        QTest::qWait(20);
    if (process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(arguments.value(0)),
            process.readAllStandardError().constData());
        return {};
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString first = out.section(u'\n', 0, 0).trimmed();
    return { first.section(u' ', 0, 0).toLong(), first.section(u' ', 1, 1).toLong(),
        out.section(u'\n', 1) };
}

std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void summary(const char *name, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::printf("  %-24s min %6.1f  median %6.1f  max %6.1f MiB\n", name, values.front(),
        values[values.size() / 2], values.back());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 4 && std::strcmp(argv[1], "--client") == 0)
        return client(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return bare(argc, argv);

    QCoreApplication app(argc, argv);
    int runs = 3;
    bool breakdown = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--breakdown") == 0)
            breakdown = true;
        else
            runs = std::max(1, std::atoi(argv[i]));
    }
    const std::string loadBefore = loadAverage();
    standin::Backend backend;
    backend.start();
    standin::registerDemoTenant(backend);
    std::vector<double> client;
    std::vector<double> clientTrimmed;
    std::vector<double> baseline;
    QString lastBreakdown;
    for (int i = 0; i < runs; ++i) {
        const Run bare = runChild({ QStringLiteral("--bare") }, false);
        const bool last = i == runs - 1;
        const Run signedIn = runChild({ QStringLiteral("--client"), backend.baseUrl().toString(),
                                          backend.mintDeviceToken(3600),
                                          backend.mintAccessToken(QStringLiteral("1001"), 3600) },
            breakdown && last);
        if (bare.kib < 0 || signedIn.kib < 0)
            return 1;
        baseline.push_back(bare.kib / 1024.0);
        client.push_back(signedIn.kib / 1024.0);
        clientTrimmed.push_back(signedIn.trimmedKib / 1024.0);
        lastBreakdown = signedIn.breakdown;
    }
    std::printf("resident memory at rest over %d runs each, window 1280x960 on %s\n", runs,
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qgetenv("QT_QPA_PLATFORM").constData()
                                                     : "offscreen");
    summary("bare line edit window", baseline);
    summary("main menu, signed in", client);
    summary("the same, freed heap returned", clientTrimmed);
    std::printf("  ratio of the medians %.2fx (goal: at most 60 MiB at the main menu)\n",
        median(client) / median(baseline));
    std::printf("  load average (1, 5, 15 min): %s before, %s after\n", loadBefore.c_str(),
        loadAverage().c_str());
    if (breakdown)
        std::printf("by mapping, the client's last run:\n%s", qPrintable(lastBreakdown));
    return 0;
}
