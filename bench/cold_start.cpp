// Cold start of the client: time from process start to the first window on
// screen, and peak memory at that point.
//
//   bench_cold_start [runs]     runs the client N times (default 10) and
//                               prints min / median / max
//   bench_cold_start --child    one run; prints "<ms> <peak KiB>"

#include "shell/client_main.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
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

long peakKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int child(int argc, char **argv)
{
    return runClient(argc, argv, [](QWidget *window) {
        std::printf("%.1f %ld\n", msSinceProcessStart(), peakKiB());
        std::fflush(stdout);
        QTimer::singleShot(0, window, &QWidget::close);
    });
}

void summary(const char *name, std::vector<double> values, const char *unit)
{
    std::sort(values.begin(), values.end());
    std::printf("%-22s min %8.1f  median %8.1f  max %8.1f %s\n", name, values.front(),
        values[values.size() / 2], values.back(), unit);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    std::vector<double> times;
    std::vector<double> memory;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        auto env = QProcessEnvironment::systemEnvironment();
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--child") });
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            std::fprintf(
                stderr, "run %d failed: %s\n", i, process.readAllStandardError().constData());
            return 1;
        }
        const auto parts = QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(u' ');
        times.push_back(parts.value(0).toDouble());
        memory.push_back(parts.value(1).toDouble() / 1024.0);
    }
    std::printf("cold start over %d runs (offscreen unless QT_QPA_PLATFORM is set)\n", runs);
    summary("first window shown", times, "ms");
    summary("peak memory", memory, "MiB");
    return 0;
}
