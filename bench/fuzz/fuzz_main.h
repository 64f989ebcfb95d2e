#pragma once
// The driver shared by the fuzz entry points: each one defines
// LLVMFuzzerTestOneInput (so it links with libFuzzer as it stands, configured
// with -DZADU_LIBFUZZER=ON), and without libFuzzer this main runs it once
// per file named on the command line, so a crash found elsewhere replays
// here: `fuzz_secret_masking crash-1 crash-2`.

#include <QByteArray>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

#ifndef ZADU_LIBFUZZER
int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <input file>...\n", argv[0]);
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
        const QByteArray input = file.readAll();
        LLVMFuzzerTestOneInput(
            reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
        std::printf("%s: ok\n", argv[i]);
    }
    return 0;
}
#endif
