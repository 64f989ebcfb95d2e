/*
 * Gathers the system, model, memory and core count of this machine and puts them into one line of
 * text. fromHost() collects the values and format() only arranges them, so the text can be built
 * from given values too.
 */
#include "device/system_info.h"

#include <QFile>
#include <QSysInfo>
#include <QThread>

#if defined(Q_OS_MACOS)
#include <sys/sysctl.h>
#elif defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

QString modelName()
{
#if defined(Q_OS_MACOS)
    char model[256] = {};
    size_t size = sizeof(model);
    if (sysctlbyname("hw.model", model, &size, nullptr, 0) == 0)
        return QString::fromUtf8(model);
#elif defined(Q_OS_LINUX)
    QFile file(QStringLiteral("/sys/devices/virtual/dmi/id/product_name"));
    // The kernel ends the name with a newline, which trimmed() takes off.
    if (file.open(QIODevice::ReadOnly))
        return QString::fromUtf8(file.readAll()).trimmed();
#endif
    // The host name stands in where no model could be looked up.
    return QSysInfo::machineHostName();
}

quint64 memoryBytes()
{
#if defined(Q_OS_MACOS)
    quint64 memory = 0;
    size_t size = sizeof(memory);
    if (sysctlbyname("hw.memsize", &memory, &size, nullptr, 0) == 0)
        return memory;
#elif defined(Q_OS_UNIX)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf() gives -1 on failure, which would become a huge number once cast to unsigned.
    if (pages > 0 && pageSize > 0)
        return quint64(pages) * quint64(pageSize);
#endif
    return 0;
}

} // namespace

SystemInfo SystemInfo::format(const QString &system, const QString &architecture,
    const QString &release, const QString &model, quint64 memory, int cores)
{
    // Megabytes are decimal and rounded down: 17179869184 bytes give 17179. Memory that could not
    // be read shows as 0.
    return { QStringLiteral("%1 %2 %3, %4, %5 MB memory, %6 cores")
                 .arg(system, architecture, release, model)
                 .arg(memory / 1000000)
                 .arg(cores) };
}

SystemInfo SystemInfo::fromHost()
{
#if defined(Q_OS_MACOS)
    const QString system = QStringLiteral("macOS");
#else
    const QString system = QSysInfo::prettyProductName();
#endif
    return format(system, QSysInfo::currentCpuArchitecture(), QSysInfo::kernelVersion(),
        modelName(), memoryBytes(), QThread::idealThreadCount());
}
