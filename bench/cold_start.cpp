// Cold start of the client: time from process start to the first window on
// screen and to the first paint of its themed start-up page, and peak
// memory then, beside a bare Qt window (a label of the same size) started
// the same way in the same run.
//
//   bench_cold_start [runs]     runs both N times each (default 10), in
//                               turn, and prints min / median / max and the
//                               ratios of the medians
//   bench_cold_start --child    one run of the client; prints
//                               "<window ms> <themed page ms> <peak KiB>"
//   bench_cold_start --bare     one run of the bare window, the same line
//
// Run inside a D-Bus session with an unlocked keychain, as the tests are:
// the client reads its device links from it.

#include "shell/client_main.h"

#include "peak_memory.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QProcess>
#include <QStringList>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Milliseconds since this process was started by the kernel.
double msSinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Field 22 (starttime, in clock ticks since boot) follows the ")" of the name.
    auto pos = content.rfind(')');
    std::vector<std::string> fields;
    std::string field;
    for (size_t i = pos + 2; i < content.size(); ++i) {
        if (content[i] == ' ') {
            fields.push_back(field);
            field.clear();
        } else {
            field += content[i];
        }
    }
    const double startTicks = std::stod(fields.at(19));
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// The client's process ends once its themed page is painted, or after 30 s
// with a line of -1 when it never is.
int child(int argc, char **argv)
{
    double exposedMs = -1;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    return runClient(
        argc, argv,
        [&exposedMs, &watchdog](QWidget *window) {
            exposedMs = msSinceProcessStart();
            QObject::connect(&watchdog, &QTimer::timeout, window, [] {
                std::printf("-1 -1 %ld\n", peakKiB());
                std::fflush(stdout);
                QCoreApplication::exit(2);
            });
            watchdog.start(30000);
        },
        [&exposedMs, &watchdog](QWidget *window) {
            watchdog.stop();
            std::printf("%.1f %.1f %ld\n", exposedMs, msSinceProcessStart(), peakKiB());
            std::fflush(stdout);
            QTimer::singleShot(0, window, &QWidget::close);
        });
}

// The bare window: a Fusion-styled label of the client's window size.
int bare(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLabel label(QStringLiteral("Zadu Dizeva"));
    label.resize(1280, 960);
    double exposedMs = -1;
    struct Watch : QObject {
        std::function<void(QEvent *)> onEvent;
        bool eventFilter(QObject *, QEvent *event) override
        {
            onEvent(event);
            return false;
        }
    };
    Watch exposeWatch;
    Watch paintWatch;
    exposeWatch.onEvent = [&exposedMs, &label](QEvent *event) {
        if (event->type() == QEvent::Expose && exposedMs < 0 && label.windowHandle()->isExposed())
            exposedMs = msSinceProcessStart();
    };
    bool painted = false;
    paintWatch.onEvent = [&exposedMs, &label, &painted](QEvent *event) {
        if (event->type() != QEvent::Paint || painted)
            return;
        painted = true;
        QTimer::singleShot(0, &label, [&exposedMs, &label] {
            std::printf("%.1f %.1f %ld\n", exposedMs, msSinceProcessStart(), peakKiB());
            std::fflush(stdout);
            label.close();
        });
    };
    label.winId();
    label.windowHandle()->installEventFilter(&exposeWatch);
    label.installEventFilter(&paintWatch);
    label.show();
    return app.exec();
}

void summary(const char *name, std::vector<double> values, const char *unit)
{
    std::sort(values.begin(), values.end());
    std::printf("%-24s min %8.1f  median %8.1f  max %8.1f %s\n", name, values.front(),
        values[values.size() / 2], values.back(), unit);
}

struct Runs {
    std::vector<double> window;
    std::vector<double> themed;
    std::vector<double> memory;
};

bool runOnce(const char *mode, Runs &into)
{
    QProcess process;
    auto env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(mode) });
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        std::fprintf(
            stderr, "%s run failed: %s\n", mode, process.readAllStandardError().constData());
        return false;
    }
    const auto parts = QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(u' ');
    into.window.push_back(parts.value(0).toDouble());
    into.themed.push_back(parts.value(1).toDouble());
    into.memory.push_back(parts.value(2).toDouble() / 1024.0);
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double loadAverage()
{
    std::ifstream file("/proc/loadavg");
    double one = 0;
    file >> one;
    return one;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return bare(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const double loadBefore = loadAverage();
    Runs client;
    Runs baseline;
    for (int i = 0; i < runs; ++i) {
        if (!runOnce("--bare", baseline) || !runOnce("--child", client))
            return 1;
    }
    std::printf("cold start over %d runs each (offscreen unless QT_QPA_PLATFORM is set)\n", runs);
    summary("bare: window shown", baseline.window, "ms");
    summary("bare: label painted", baseline.themed, "ms");
    summary("bare: peak memory", baseline.memory, "MiB");
    summary("client: window shown", client.window, "ms");
    summary("client: themed page", client.themed, "ms");
    summary("client: peak memory", client.memory, "MiB");
    std::printf("ratios of the medians, client / bare: window %.2fx (goal 1.5), themed page "
                "%.2fx against the painted label (goal 2.5), memory %.2fx (goal 2)\n",
        median(client.window) / median(baseline.window),
        median(client.themed) / median(baseline.themed),
        median(client.memory) / median(baseline.memory));
    std::printf("load average (1 min): %.2f before, %.2f after\n", loadBefore, loadAverage());
    return 0;
}
