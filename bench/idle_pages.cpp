// What the client costs while nobody touches it: the CPU time of the whole
// process over a quiet spell on the linking page, the sign-in page and the
// main menu, each in a 1280x960 window that is shown and active, beside a
// bare Qt window of the same size with a focused line edit (its cursor
// blinks, as the pages' fields do) over the same spell. A till waits
// on these pages for hours; the goal is at most 0.5 % of one core on each.
//
//   bench_idle_pages [seconds] [--wakers] [--partner-look]
//                    [--only=linking|sign-in|menu|sale|open-sale|scanned-sale]
//                                the quiet spell of each page (default 10);
//                                --wakers also lists, per page, what woke the
//                                event loop: timer, paint and update events
//                                by the receiver's class and object name,
//                                with the pixels each paint covered;
//                                --partner-look signs in to the partner
//                                look: the main menu and the sale's pages
//                                rest in it (it paces their animations by
//                                its own colours), and the sign-in page
//                                too, as a till shows it once a user of
//                                that look has signed out;
//                                --only rests on that page alone (the bare
//                                window still runs first), for a profiler;
//                                open-sale is a sale opened from the sale
//                                tab, scanned-sale one started by a scan on
//                                the sale's home page (a second sign-in)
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
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/sale_app_nav_bar_widget.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "menu_titles.h"
#include "shell/auth/auth_cubit.h"
#include "shell/frame/authenticated_app.h"
#include "shell/menu/app_main_menu.h"
#include "shell/menu/app_menu_items.h"
#include "shell/settings/app_settings_cubit.h"
#include "shell/startup/app_startup.h"
#include "shell/startup/sign_in_screens.h"
#include "shell/zadu_sales_app.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/tabs/bottom_nav_bar_tab_widget.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QEventLoop>
#include <QHash>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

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
    QHash<QString, std::pair<qint64, qint64>> extent; // the smallest and largest paint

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
            // A bare timer says little; its owner tells whose tick it is.
            const QObject *owner = receiver->parent();
            QString ownedBy = type == QEvent::Timer && name.isEmpty() && owner
                ? QStringLiteral(" of ") + QLatin1String(owner->metaObject()->className())
                : QString();
            // A timer's period tells an animation's frame from a clock.
            if (const auto *timer = qobject_cast<const QTimer *>(receiver))
                ownedBy += QStringLiteral(" every %1 ms").arg(timer->interval());
            const QString key
                = QStringLiteral("%1 %2%3%4")
                      .arg(QLatin1String(kind), QLatin1String(receiver->metaObject()->className()),
                          name.isEmpty() ? QString() : QStringLiteral(" \"") + name + u'"',
                          ownedBy);
            ++counts[key];
            // How much each paint covers tells a cursor's strip from a page.
            if (type == QEvent::Paint) {
                qint64 area = 0;
                for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                    area += qint64(rect.width()) * rect.height();
                pixels[key] += area;
                auto [least, most] = extent.value(key, { area, area });
                extent[key] = { std::min(least, area), std::max(most, area) };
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
    // A banner counts down over whatever is under it: a spell measured
    // under one measures the banner, not the page.
    if (const GlobalBannerWidget *banner = GlobalBanner::current())
        std::fprintf(stderr, "a banner is showing over the page: %s\n",
            qPrintable(banner->accessibleName()));
    WakerCount wakers;
    if (g_listWakers)
        qApp->installEventFilter(&wakers);
    const double before = cpuSeconds();
    // A plain event loop, as the program rests in: QTest::qWait wakes every
    // 10 ms to sleep again, which would be counted against every page.
    QEventLoop rest;
    QTimer::singleShot(seconds * 1000, &rest, &QEventLoop::quit);
    rest.exec();
    const double share = (cpuSeconds() - before) / seconds;
    if (g_listWakers) {
        qApp->removeEventFilter(&wakers);
        QList<std::pair<int, QString>> sorted;
        for (auto it = wakers.counts.cbegin(); it != wakers.counts.cend(); ++it)
            sorted << std::pair { it.value(), it.key() };
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        for (qsizetype i = 0; i < std::min<qsizetype>(sorted.size(), 20); ++i) {
            const QString &key = sorted.at(i).second;
            const qint64 painted = wakers.pixels.value(key);
            const auto [least, most] = wakers.extent.value(key);
            std::printf("    %6d  %s%s\n", sorted.at(i).first, qPrintable(key),
                painted ? qPrintable(QStringLiteral("  (%1 px each, %2 to %3)")
                                         .arg(painted / sorted.at(i).first)
                                         .arg(least)
                                         .arg(most))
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

void press(Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : QApplication::activeWindow(), key);
}

// From the main menu to the sale's home page as a cashier goes: its title
// typed in the menu's search, Down to its entry, Return. Ends with the sale
// tab focused, its bar showing.
SaleAppNavBarWidget *goToTheSalePage(Root &root)
{
    auto *menuPage = root.window->findChild<AppMainMenuPage *>();
    if (!menuPage)
        return nullptr;
    QApplication::setActiveWindow(root.window.get());
    QLineEdit *search = menuPage->menu()->searchField()->lineEdit();
    if (!QTest::qWaitFor([search] { return search->hasFocus(); }, 10000))
        return nullptr;
    const QString title = testing::menuTitleOfPage(AppMenuItems::definitions(), AppPageENUM::sale);
    QTest::keyClicks(search, title);
    if (!QTest::qWaitFor([menuPage] { return !menuPage->menu()->rows().isEmpty(); }, 10000))
        return nullptr;
    press(Qt::Key_Down);
    for (int i = 0; i < menuPage->menu()->rows().size(); ++i) {
        auto *row = qobject_cast<MenuEntryRow *>(QApplication::focusWidget());
        if (row && row->label() == title)
            break;
        press(Qt::Key_Down);
    }
    press(Qt::Key_Return);
    SaleAppNavBarWidget *bar = nullptr;
    const bool shown = QTest::qWaitFor(
        [&root, &bar] {
            bar = root.window->findChild<SaleAppNavBarWidget *>();
            return bar && bar->isVisible();
        },
        10000);
    QApplication::setActiveWindow(root.window.get());
    return shown
            && QTest::qWaitFor(
                [bar] { return bar->tab(SaleNavBarTabENUM::sale)->hasFocus(); }, 10000)
        ? bar
        : nullptr;
}

// Return on the focused sale tab: a new sale in the sale dialog.
OpenSaleDialog *openASale()
{
    press(Qt::Key_Return);
    OpenSaleDialog *dialog = nullptr;
    if (!QTest::qWaitFor(
            [&dialog] {
                return (dialog = qobject_cast<OpenSaleDialog *>(QApplication::activeModalWidget()))
                    != nullptr;
            },
            10000))
        return nullptr;
    QApplication::setActiveWindow(dialog);
    return dialog;
}

// A product scanned on the sale's home page (its digits fast, then Return):
// the sale it starts in the sale dialog with the product's line, left to
// the window activation the program itself makes, as a scan leaves it.
OpenSaleDialog *scanASale(Root &root)
{
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7080000020010"));
    press(Qt::Key_Return);
    OpenSaleDialog *dialog = nullptr;
    const bool opened = QTest::qWaitFor(
        [&root, &dialog] {
            dialog = qobject_cast<OpenSaleDialog *>(QApplication::activeModalWidget());
            const SaleCubit *sale = root.window->session().sale;
            return dialog && sale && sale->state().openOrder()
                && sale->state().openOrder()->items.size() == 1;
        },
        20000);
    return opened ? dialog : nullptr;
}

// The demo's cashier signed in, on the main menu; the partner look set when
// asked for.
bool signInToTheMenu(Root &root, standin::Backend &backend, bool partnerLook)
{
    // The demo's cashier in its store, as a real sign-in gives: a user
    // without a store has the till's read fail, and the error banner that
    // says so counts down over the page for ten seconds.
    VivoDudu user;
    user.username = QStringLiteral("1001");
    user.tenantUid = QString::fromLatin1(standin::kDemoTenant);
    user.storeUid = QString::fromLatin1(standin::kDemoStore);
    testing::await(
        root.window->session().auth->onSignedIn(backend.mintAccessToken(user.username, 3600),
            DeviceManager::instance().deviceInfo(), user, TenantUser {}));
    const bool shown = QTest::qWaitFor(
        [&root] {
            auto *frame = qobject_cast<AuthenticatedApp *>(root.window->currentPage());
            return frame && qobject_cast<AppMainMenuPage *>(frame->pageContent());
        },
        10000);
    // After the sign-in, whose user settings would set the look again, and
    // through the settings, as the look's dialog does.
    if (shown && partnerLook) {
        root.window->session().settings->onChangeThemeToVeravoz();
        if (!ThemeController::instance().colors().isPartnerLook())
            std::fprintf(stderr, "the partner look was not set\n");
    }
    return shown;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QByteArray only;
    bool partnerLook = false;
    for (int i = 2; i < argc; ++i) {
        const QByteArrayView arg(argv[i]);
        if (arg == "--wakers")
            g_listWakers = true;
        else if (arg == "--partner-look")
            partnerLook = true;
        else if (arg.startsWith("--only="))
            only = arg.sliced(7).toByteArray();
    }
    const auto measures = [&only](const char *page) { return only.isEmpty() || only == page; };
    installAuthenticatedFrame();
    installSignInScreens();

    const std::string loadBefore = loadAverage();
    double baseline = 0;
    {
        QWidget bare;
        auto *field = new QLineEdit(&bare);
        field->setGeometry(40, 40, 300, 30);
        bare.resize(1280, 960);
        bare.show();
        if (!QTest::qWaitForWindowExposed(&bare))
            std::fprintf(stderr, "the bare window was not exposed\n");
        QApplication::setActiveWindow(&bare);
        field->setFocus();
        baseline = idleShare(seconds);
    }

    standin::Backend backend;
    backend.start();
    standin::registerDemoTenant(backend);
    double linking = -1;
    double signIn = -1;
    double menu = -1;
    double salePage = -1;
    double openSale = -1;
    double scannedSale = -1;
    if (measures("linking")) {
        Root root(nullptr);
        if (root.waitFor(AppRoute::onboarding))
            linking = idleShare(seconds);
    }
    if (measures("sign-in") || measures("menu") || measures("sale") || measures("open-sale")) {
        Root root(&backend);
        if (root.waitFor(AppRoute::login)) {
            if (measures("sign-in")) {
                if (partnerLook)
                    root.window->session().settings->onChangeThemeToVeravoz();
                signIn = idleShare(seconds);
            }
            const bool shown = signInToTheMenu(root, backend, partnerLook);
            if (shown && measures("menu"))
                menu = idleShare(seconds);
            if (shown && (measures("sale") || measures("open-sale"))) {
                if (!goToTheSalePage(root)) {
                    std::fprintf(stderr, "the sale page did not show\n");
                } else {
                    if (measures("sale"))
                        salePage = idleShare(seconds);
                    if (measures("open-sale")) {
                        if (openASale())
                            openSale = idleShare(seconds);
                        else
                            std::fprintf(stderr, "the sale dialog did not open\n");
                    }
                }
            }
        }
    }
    if (measures("scanned-sale")) {
        // Its own process state: the sale above is left open.
        Root root(&backend);
        if (root.waitFor(AppRoute::login) && signInToTheMenu(root, backend, partnerLook)) {
            if (!goToTheSalePage(root))
                std::fprintf(stderr, "the sale page did not show for the scan\n");
            else if (scanASale(root))
                scannedSale = idleShare(seconds);
            else
                std::fprintf(stderr, "the scan started no sale\n");
        }
    }

    std::printf("idle CPU over %d s per page, window 1280x960 on %s, shown and active%s\n", seconds,
        qPrintable(QGuiApplication::platformName()),
        partnerLook ? ", the sign-in page and the signed-in pages in the partner look" : "");
    report("bare line edit window", baseline, baseline);
    struct Measured {
        const char *page;
        const char *label;
        double share;
    };
    const Measured pages[] = { { "linking", "linking page", linking },
        { "sign-in", "sign-in page", signIn }, { "menu", "main menu", menu },
        { "sale", "sale home page", salePage }, { "open-sale", "open sale", openSale },
        { "scanned-sale", "sale started by a scan", scannedSale } };
    bool allShown = true;
    for (const Measured &measured : pages) {
        if (!measures(measured.page))
            continue;
        report(measured.label, measured.share, baseline);
        allShown = allShown && measured.share >= 0;
    }
    std::printf("  load average (1, 5, 15 min): %s before, %s after\n", loadBefore.c_str(),
        loadAverage().c_str());
    return allShown ? 0 : 1;
}
