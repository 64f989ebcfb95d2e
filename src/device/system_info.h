#pragma once
// The text describing this machine that a device-link request carries:
// "<system> <architecture> <release>, <model>, <memory> MB memory, <n> cores".

#include <QString>

struct SystemInfo {
    QString text;

    // Read from the host.
    static SystemInfo fromHost();
    static SystemInfo format(const QString &system, const QString &architecture,
        const QString &release, const QString &model, quint64 memoryBytes, int cores);
};
