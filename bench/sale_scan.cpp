// A scan on the keyboard sale's real page against the stand-in: the order
// holds 0, 100 or 300 lines before, the product search takes the code with
// real keys, and the time runs from the scanner's Enter to the new line
// painted in the order table. Beside it, the bare baseline: a QTableView of
// the same rows taking one row (setData) and painting it.
//
// The stand-in answers from a process of its own (this one), and the sale
// page runs in a child process, so the figure and the memory are the
// client's alone, as at a till: the stand-in's encoding of the order and
// its book of orders are counted against neither.
//
//   bench_sale_scan [--log-paused] [--one-process] [--scanned] [rounds] [sizes...]
//       default 3 rounds, 0 100 300 lines, the request log recording as in
//       the program (paused: its share of the scan shows); --scanned grows
//       the order by scans through the page, one answer a line as at a
//       till, where the stand-in's book takes the lines otherwise (the
//       memory a line then counts what the log keeps of each scan's
//       answer); --one-process
//       runs the stand-in on the page's own event loop, as the figures
//       before 2026-12-20 were taken; run inside a D-Bus session with an
//       unlocked keychain
//
// The child also prints its resident memory at each size (and after
// malloc hands back what was freed), a second after the order is parked,
// and a second after a second order of the same lines is paid.

#include "api/api_clients.h"
#include "api/devtools/http_log_repository.h"
#include "data/support/session/user_manager.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"
#include "features/sale/keyboard/open_sale_view.h"
#include "features/sale/keyboard/order_table/order_table_input_row_widget.h"
#include "features/sale/keyboard/order_table_rows_widget.h"
#include "flow_test_support.h"
#include "l10n/localizations.h"
#include "ui/theme/app_theme.h"

#include "parent_standin_device.h"
#include "peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <malloc.h>
#include <time.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

using namespace testing;

namespace {

const QString kScanCode = QStringLiteral("7080000300602");

// Waits in the event loop's own sleep, so that the process's CPU time is
// what it did, not what it spent polling for the answer.
template <class Done> bool waitForScan(CubitBase *signaller, Done done, int ms = 30000)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(signaller, &CubitBase::stateChanged, &loop, [&] {
        if (done())
            loop.quit();
    });
    limit.start(ms);
    loop.exec();
    return done();
}

// The CPU time of this thread: the client's own work, without what the
// stand-in did for it in its process.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double msOf(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Spread {
    double min = 0, median = 0, max = 0;
};

QByteArray loadNow()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
}

Spread spreadOf(QList<double> values)
{
    if (values.isEmpty())
        return {};
    std::sort(values.begin(), values.end());
    return { values.first(), values.at(values.size() / 2), values.last() };
}

// The ratio over the bare median, and what it would be over the bare side's
// fastest and slowest round: the bare figure moves with the machine's load
// as much as the page's does, and a ratio read alone hides that.
std::string ratioOverSpread(double figure, const Spread &bare)
{
    if (bare.median <= 0 || bare.min <= 0)
        return "-";
    char text[160];
    std::snprintf(text, sizeof text,
        "%.1fx (median; %.1fx to %.1fx over the bare rounds, whose spread is %.0f %% of their "
        "median)",
        figure / bare.median, figure / bare.max, figure / bare.min,
        100.0 * (bare.max - bare.min) / bare.median);
    return text;
}

// The lines go straight into the stand-in's book: only the scan itself
// travels the real way.
void seedBook(
    standin::Backend &backend, const QString &orderUid, const QString &storeUid, int lines)
{
    const auto book = standin::demoOrderBook(backend);
    auto &order = book->order(orderUid, storeUid);
    for (int i = 0; i < lines; ++i) {
        book->addItem(order,
            QJsonObject { { QStringLiteral("productUid"), i % 2 ? kKaffe : kKopp },
                { QStringLiteral("quantityOrdered"), 100 } });
    }
}

// The same rows in a bare table: one more row set and painted, in wall
// time and in this thread's CPU.
struct BareFigures {
    Spread wall;
    Spread cpu;
};

BareFigures bareScan(int lines, int rounds)
{
    QStandardItemModel model(0, 11);
    for (int i = 0; i < lines; ++i) {
        QList<QStandardItem *> row;
        for (int c = 0; c < 11; ++c)
            row << new QStandardItem(QStringLiteral("Product %1 %2").arg(i).arg(c));
        model.appendRow(row);
    }
    QTableView view;
    view.setModel(&model);
    view.resize(1400, 900);
    view.show();
    QApplication::processEvents();
    QList<double> times;
    QList<double> cpus;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = threadCpuMs();
        const int at = model.rowCount();
        model.insertRow(at);
        for (int c = 0; c < 11; ++c)
            model.setData(model.index(at, c), QStringLiteral("Termokopp %1").arg(c));
        view.scrollToBottom();
        view.viewport()->repaint();
        QApplication::processEvents();
        times << msOf(timer);
        cpus << threadCpuMs() - cpuBefore;
    }
    return { spreadOf(times), spreadOf(cpus) };
}

// What the sale page measured at one order size.
struct PageFigures {
    int lines = 0;
    Spread scan;
    Spread cpu; // the client's thread CPU over the scan
    Spread render;
    long residentKiB = 0; // with the order of `lines` lines open and shown
    long trimmedKiB = 0; // the same after malloc handed back what was freed
    bool right = true;
};

// The resident memory now and after the allocator gave back what was freed.
std::pair<long, long> residentNow()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const long resident = residentKiB();
    malloc_trim(0);
    return { resident, residentKiB() };
}

// What malloc holds for the program now, in use (mapped chunks with it):
// beside the resident figure it tells memory still held from memory freed
// and not yet handed back.
long liveHeapKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

// Set in the child by --scanned: the order grows by scans through the
// page, a line at a time, as at a till, rather than in the stand-in's book.
bool g_scanToGrow = false;

// One scan through the page: the code's keys where the focus is, then
// Return; true once the order shows one line more.
bool scanThroughPage(OpenSaleView &view, SaleCubit &cubit)
{
    const int before = int(view.rows()->lineCount());
    view.inputRow()->focusProductSearch();
    for (const QChar digit : kScanCode)
        QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    return waitForScan(&cubit, [&] { return view.rows()->lineCount() == before + 1; });
}

// The sale page over `cubit`: for each size, `grow` brings the open order
// to that many lines in the stand-in's book (or scans do, with --scanned),
// the sale reads it again, and `rounds` scans each add a line.
QList<PageFigures> scanOnPage(
    SaleCubit &cubit, const QList<int> &sizes, int rounds, const std::function<void(int)> &grow)
{
    QList<PageFigures> out;
    // The part of each scan the page spends on the sale's state changes
    // (its render and its listeners): timed from a slot connected just
    // before the page's to one connected just after.
    double rendered = 0;
    QElapsedTimer renderTimer;
    QObject context;
    QObject::connect(
        &cubit, &CubitBase::stateChanged, &context, [&renderTimer] { renderTimer.start(); });
    OpenSaleView view(cubit, {});
    QObject::connect(&cubit, &CubitBase::stateChanged, &context,
        [&renderTimer, &rendered] { rendered += msOf(renderTimer); });
    view.resize(1400, 900);
    view.show();
    activate(&view);
    QApplication::processEvents();
    if (!view.inputRow()->searchField()) {
        std::printf("no product search on the sale page\n");
        return {};
    }
    for (const int lines : sizes) {
        PageFigures figures;
        figures.lines = lines;
        if (g_scanToGrow) {
            while (int(view.rows()->lineCount()) < lines) {
                if (!scanThroughPage(view, cubit)) {
                    std::printf("a scan to grow the order added no line\n");
                    return out;
                }
                // As the program's loop does between scans.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        } else {
            grow(lines);
        }
        await(cubit.onRefreshOrder());
        QApplication::processEvents();
        view.repaint();
        std::tie(figures.residentKiB, figures.trimmedKiB) = residentNow();
        QList<double> scans;
        QList<double> cpus;
        QList<double> renders;
        for (int round = 0; round < rounds; ++round) {
            const int before = int(view.rows()->lineCount());
            // Each key goes where the focus is, as a scanner's do.
            view.inputRow()->focusProductSearch();
            for (const QChar digit : kScanCode)
                QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
            QElapsedTimer timer;
            timer.start();
            const double cpuBefore = threadCpuMs();
            rendered = 0;
            // Under callgrind (--collect-atstart=no), each scan a dump of its own.
            CALLGRIND_TOGGLE_COLLECT;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Connected after the page's own render.
            const bool added
                = waitForScan(&cubit, [&] { return view.rows()->lineCount() == before + 1; });
            // The new row's paint: the layout and the update requests the
            // render posted.
            QApplication::processEvents();
            view.repaint();
            CALLGRIND_TOGGLE_COLLECT;
            CALLGRIND_DUMP_STATS_AT(
                qPrintable(QStringLiteral("scan %1 at %2").arg(round).arg(lines)));
            scans << msOf(timer);
            cpus << threadCpuMs() - cpuBefore;
            renders << rendered;
            if (!added) {
                std::printf("%d lines, round %d: the scan added no line (focus on %s, text "
                            "\"%s\")\n",
                    lines, round,
                    QApplication::focusWidget()
                        ? QApplication::focusWidget()->metaObject()->className()
                        : "nothing",
                    qPrintable(view.inputRow()->searchField()->text()));
                figures.right = false;
                break;
            }
        }
        figures.scan = spreadOf(scans);
        figures.cpu = spreadOf(cpus);
        figures.render = spreadOf(renders);
        out << figures;
        if (!figures.right)
            break;
    }
    return out;
}

void signInTheProductSearch()
{
    // The product search looks up in the signed-in user's store.
    VivoDudu user;
    user.username = QStringLiteral("1001");
    user.tenantUid = DemoTenant::tenant();
    user.storeUid = DemoTenant::store();
    UserManager::instance().setUser(user);
}

void installRequestLog(bool paused)
{
    // The request log records every exchange, as start-up has it do.
    HTTPLogRepository::installAsRequestLog();
    if (paused)
        HTTPLogRepository::instance().setEnabled(false);
}

void startApp(QApplication &)
{
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    Localization::instance().setLanguageCode(QStringLiteral("en"));
    ThemeController::instance().apply();
}

// The parent's stand-in brings the open order to `lines` lines: asked on
// standard output, answered on standard input once done.
struct ParentBook {
    int held = 0;
    void grow(const Order &open, int lines)
    {
        if (lines <= held)
            return;
        std::printf(
            "seed %s %s %d\n", qPrintable(open.orderUid), qPrintable(open.storeUid), lines - held);
        std::fflush(stdout);
        std::string answer;
        std::getline(std::cin, answer);
        held = lines;
    }
};

// The child: the client alone, against the parent's stand-in.
int clientProcess(int argc, char **argv)
{
    QApplication app(argc, argv);
    g_scanToGrow = qEnvironmentVariableIntValue("ZADU_BENCH_SCANNED") == 1;
    startApp(app);
    const QUrl apiRoot(QString::fromLatin1(argv[2]));
    const QString deviceToken = QString::fromLatin1(argv[3]);
    const QString accessToken = QString::fromLatin1(argv[4]);
    installRequestLog(std::strcmp(argv[5], "1") == 0);
    const int rounds = std::max(1, std::atoi(argv[6]));
    QList<int> sizes;
    for (int i = 7; i < argc; ++i)
        sizes << std::max(0, std::atoi(argv[i]));

    const ParentStandinDevice device(apiRoot, deviceToken, accessToken);
    const auto clients = ApiClients::build();
    SaleHarness::setDeviceInfo({});
    SaleRepositories repos(*clients->coreApi);
    StockRepository stock(*clients->coreApi);
    WarehouseRepository warehouses(*clients->coreApi);
    GiftcardRepository giftcards(*clients->coreApi);
    screenLinks<SaleLinks>().flowRepositories
        = [r = SaleFlowRepositories { &repos.products, &stock, &warehouses, nullptr, nullptr,
               &repos.orders, &giftcards }] { return r; };
    FakeOrderPdfPrinter printer;
    QWidget window;
    window.resize(1200, 800);
    window.show();
    GlobalBanner::init(&window);
    signInTheProductSearch();
    int result = 0;
    {
        auto cubit = repos.makeCubit(printer);
        await(cubit->onCreateNewOrder(false, false));
        ParentBook book;
        const auto figures = scanOnPage(*cubit, sizes, rounds,
            [&](int lines) { book.grow(*cubit->state().openOrder(), lines); });
        for (const PageFigures &f : figures) {
            std::printf("figure %d %.2f %.2f %.2f %.2f %.2f %.2f %ld %ld %.2f %.2f %.2f\n", f.lines,
                f.scan.min, f.scan.median, f.scan.max, f.render.min, f.render.median, f.render.max,
                f.residentKiB, f.trimmedKiB, f.cpu.min, f.cpu.median, f.cpu.max);
            if (!f.right)
                result = 1;
        }
        // The order laid aside, and then a second one of the same lines
        // paid: what the sale holds of them should go with them.
        if (result == 0 && !figures.isEmpty()) {
            const int largest = figures.last().lines;
            await(cubit->onOrderParked());
            // As the till stands a moment after the sale, when it hands
            // back what the order held.
            QTest::qWait(1000);
            const auto [parked, parkedTrimmed] = residentNow();
            std::printf("memory parked %ld %ld %ld\n", parked, parkedTrimmed, liveHeapKiB());
            await(cubit->onCreateNewOrder(false, false));
            ParentBook second;
            second.grow(*cubit->state().openOrder(), largest);
            await(cubit->onRefreshOrder());
            const auto [open, openTrimmed] = residentNow();
            std::printf(
                "memory second %d %ld %ld %ld\n", largest, open, openTrimmed, liveHeapKiB());
            cubit->onOrderSettled();
            QTest::qWait(1000);
            const auto [paid, paidTrimmed] = residentNow();
            std::printf("memory paid %ld %ld %ld\n", paid, paidTrimmed, liveHeapKiB());
        }
    }
    std::fflush(stdout);
    GlobalBanner::clearBanner();
    screenLinks<SaleLinks>().flowRepositories = {};
    TokenSession::setInstance(nullptr);
    NetworkManager::reset();
    DeviceManager::reset();
    return result;
}

// The figures the child printed, with the stand-in's seeding done in
// between.
struct ChildRun {
    QList<PageFigures> figures;
    QStringList memory;
    bool right = false;
};

ChildRun runClientProcess(bool logPaused, bool scanned, int rounds, const QList<int> &sizes)
{
    standin::Backend backend;
    backend.start();
    standin::registerDemoTenant(backend);
    QStringList arguments { QStringLiteral("--client"), backend.baseUrl().toString(),
        backend.mintDeviceToken(3600), backend.mintAccessToken(QStringLiteral("1001"), 3600),
        logPaused ? QStringLiteral("1") : QStringLiteral("0"), QString::number(rounds) };
    for (const int lines : sizes)
        arguments << QString::number(lines);
    QProcess child;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(
        QStringLiteral("ZADU_BENCH_SCANNED"), scanned ? QStringLiteral("1") : QStringLiteral("0"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ChildRun run;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &child, [&] {
        while (child.canReadLine()) {
            const QStringList words
                = QString::fromUtf8(child.readLine()).trimmed().split(u' ', Qt::SkipEmptyParts);
            if (words.value(0) == QLatin1String("seed") && words.size() == 4) {
                seedBook(backend, words.at(1), words.at(2), words.at(3).toInt());
                child.write("seeded\n");
            } else if (words.value(0) == QLatin1String("figure") && words.size() == 13) {
                PageFigures f;
                f.lines = words.at(1).toInt();
                f.scan = { words.at(2).toDouble(), words.at(3).toDouble(), words.at(4).toDouble() };
                f.render
                    = { words.at(5).toDouble(), words.at(6).toDouble(), words.at(7).toDouble() };
                f.residentKiB = words.at(8).toLong();
                f.trimmedKiB = words.at(9).toLong();
                f.cpu
                    = { words.at(10).toDouble(), words.at(11).toDouble(), words.at(12).toDouble() };
                run.figures << f;
            } else if (words.value(0) == QLatin1String("memory")) {
                run.memory << words.mid(1).join(u' ');
            } else if (!words.isEmpty()) {
                std::printf("client: %s\n", qPrintable(words.join(u' ')));
            }
        }
    });
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    loop.exec();
    run.right = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return run;
}

// The stand-in on the page's own event loop: its answering is inside each
// scan's time.
QList<PageFigures> runOneProcess(int rounds, const QList<int> &sizes)
{
    QList<PageFigures> all;
    for (const int lines : sizes) {
        FlowHarness flow;
        signInTheProductSearch();
        const auto figures = scanOnPage(*flow.sale.cubit, { lines }, rounds, [&](int n) {
            const Order open = *flow.sale.state().openOrder();
            seedBook(flow.sale.backend(), open.orderUid, open.storeUid, n);
        });
        all << figures;
        if (figures.isEmpty() || !figures.last().right)
            break;
    }
    return all;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 6 && std::strcmp(argv[1], "--client") == 0)
        return clientProcess(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    startApp(app);
    bool logPaused = false;
    bool oneProcess = false;
    bool scanned = false;
    int first = 1;
    for (; first < argc && argv[first][0] == '-'; ++first) {
        if (qstrcmp(argv[first], "--log-paused") == 0)
            logPaused = true;
        else if (qstrcmp(argv[first], "--one-process") == 0)
            oneProcess = true;
        else if (qstrcmp(argv[first], "--scanned") == 0)
            scanned = true;
    }
    const int rounds = argc > first ? std::max(1, std::atoi(argv[first])) : 3;
    QList<int> sizes;
    for (int i = first + 1; i < argc; ++i)
        sizes << std::max(0, std::atoi(argv[i]));
    if (sizes.isEmpty())
        sizes = { 0, 100, 300 };
    std::sort(sizes.begin(), sizes.end());

    std::printf("load before: %s\n", loadNow().constData());
    std::printf("the stand-in %s; the request log %s; the order grows %s\n",
        oneProcess ? "on the page's own event loop" : "in a process of its own",
        logPaused ? "paused" : "recording",
        scanned && !oneProcess ? "by scans through the page" : "in the stand-in's book");
    bool right = true;
    QList<PageFigures> figures;
    QStringList memory;
    if (oneProcess) {
        installRequestLog(logPaused);
        figures = runOneProcess(rounds, sizes);
    } else {
        const ChildRun run = runClientProcess(logPaused, scanned, rounds, sizes);
        figures = run.figures;
        memory = run.memory;
        right = run.right;
    }
    if (figures.size() != sizes.size())
        right = false;
    long residentAtFirst = figures.isEmpty() ? 0 : figures.first().trimmedKiB;
    int linesAtFirst = figures.isEmpty() ? 0 : figures.first().lines;
    for (const PageFigures &f : std::as_const(figures)) {
        const BareFigures bareFigures = bareScan(f.lines, rounds);
        const Spread bare = bareFigures.wall;
        const Spread bareCpu = bareFigures.cpu;
        std::printf("%4d lines before: scan to line painted %.1f / %.1f / %.1f ms"
                    " (min/median/max of %d); bare QTableView setData + repaint %.1f / %.1f / "
                    "%.1f ms; ratio %s\n",
            f.lines, f.scan.min, f.scan.median, f.scan.max, rounds, bare.min, bare.median, bare.max,
            ratioOverSpread(f.scan.median, bare).c_str());
        if (!oneProcess) {
            std::printf("%4d lines before: the client's own CPU over the scan %.1f / %.1f / %.1f "
                        "ms; the bare table's CPU %.1f / %.1f / %.1f ms; ratio %s\n",
                f.lines, f.cpu.min, f.cpu.median, f.cpu.max, bareCpu.min, bareCpu.median,
                bareCpu.max, ratioOverSpread(f.cpu.median, bareCpu).c_str());
        }
        std::printf("%4d lines before: of the scan, the page's render of the state changes %.1f / "
                    "%.1f / %.1f ms (%.1fx the bare median)\n",
            f.lines, f.render.min, f.render.median, f.render.max,
            bare.median > 0 ? f.render.median / bare.median : 0.0);
        if (!oneProcess) {
            const int more = f.lines - linesAtFirst;
            std::printf("%4d lines before: the client resident %.1f MiB, %.1f MiB after malloc "
                        "hands back what was freed%s\n",
                f.lines, f.residentKiB / 1024.0, f.trimmedKiB / 1024.0,
                more > 0
                    ? qPrintable(QStringLiteral("; %1 KiB a line over the %2 lines before")
                                     .arg(double(f.trimmedKiB - residentAtFirst) / more, 0, 'f', 1)
                                     .arg(linesAtFirst))
                    : "");
        }
    }
    for (const QString &line : std::as_const(memory)) {
        const QStringList words = line.split(u' ');
        if (words.value(0) == QLatin1String("second")) {
            std::printf("a second order of %s lines open: resident %.1f MiB, %.1f MiB trimmed; "
                        "malloc's live heap %.1f MiB\n",
                qPrintable(words.value(1)), words.value(2).toLong() / 1024.0,
                words.value(3).toLong() / 1024.0, words.value(4).toLong() / 1024.0);
        } else {
            std::printf("after the order was %s: resident %.1f MiB, %.1f MiB trimmed; malloc's "
                        "live heap %.1f MiB\n",
                qPrintable(words.value(0)), words.value(1).toLong() / 1024.0,
                words.value(2).toLong() / 1024.0, words.value(3).toLong() / 1024.0);
        }
    }
    std::printf("load after: %s\n", loadNow().constData());
    return right ? 0 : 1;
}
