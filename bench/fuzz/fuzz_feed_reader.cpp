// Fuzz entry point of the update feed reader: the input as an appcast feed
// (its items, their versions compared), and its first two lines as a
// signature and a public key checked against the rest.

#include "fuzz_main.h"

#include "shell/update/feed_signature.h"
#include "shell/update/update_checker.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_feed_reader";
    static char *argv[] = { name, nullptr };
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const QList<AppcastItem> items = parseAppcast(bytes);
        for (const AppcastItem &item : items) {
            for (const AppcastItem &other : items)
                compareVersions(item.version, other.version);
        }
        newestUpdate(items, QStringLiteral("2.0.0"));
    } catch (const AppcastFormatException &) {
    }
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() >= 2)
        verifyFeedSignature(bytes, lines.at(0), lines.at(1));
    compareVersions(QString::fromUtf8(lines.value(0)), QString::fromUtf8(lines.value(1)));
    return 0;
}
