#pragma once
// The driver shared by the fuzz entry points: each one defines
// LLVMFuzzerTestOneInput (so it links with libFuzzer as it stands, configured
// with -DZADU_LIBFUZZER=ON), and without libFuzzer this main runs it once
// per file named on the command line, or per file in a folder named there,
// so a crash found elsewhere replays here: `fuzz_secret_masking crash-1
// tests/fuzz/secret_masking`.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

#ifndef ZADU_LIBFUZZER
int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <input file or folder>...\n", argv[0]);
        return 2;
    }
    QStringList inputs;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (!QFileInfo(path).isDir()) {
            inputs << path;
            continue;
        }
        // Sorted, so that a run's order (and the first input that fails) is
        // the same on every machine.
        const QDir folder(path);
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name))
            inputs << folder.filePath(name);
    }
    for (const QString &path : inputs) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 2;
        }
        const QByteArray input = file.readAll();
        LLVMFuzzerTestOneInput(
            reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
        std::printf("%s: ok\n", qPrintable(path));
    }
    return 0;
}
#endif
