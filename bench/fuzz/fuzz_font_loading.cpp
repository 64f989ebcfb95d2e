// Fuzz entry point of the font loader: the input as a Plex font file. A file
// the font database refuses registers nothing; none may crash the loader or
// make it allocate without bound.

#include "fuzz_main.h"

#include "ui/icons/kit_fonts.h"

#include <QGuiApplication>
#include <QTemporaryFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_font_loading";
    static char *argv[] = { name, nullptr };
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
    QTemporaryFile file;
    if (!file.open())
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    registerPlexFonts({ file.fileName() });
    return 0;
}
