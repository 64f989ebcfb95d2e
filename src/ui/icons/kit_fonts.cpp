#include "ui/icons/kit_fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QResource>

#include <optional>

Q_LOGGING_CATEGORY(lcKitFonts, "zadu.ui.fonts", QtInfoMsg)

namespace {

struct RegisteredFont {
    int id = -1;
    QString family;
};

// The font database parses the file (FreeType, which bounds what it reads
// by the file itself); a file it refuses, or one without a family, is no font.
std::optional<RegisteredFont> registerFont(const QString &path)
{
    // The font database keeps the bytes it is given for the whole run. A
    // font stored uncompressed in the executable is handed over in place:
    // only the pages FreeType reads become resident, and they stay the
    // executable's clean pages rather than a heap copy of every file.
    QByteArray bytes;
    if (const QResource resource(path);
        resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        bytes = QByteArray::fromRawData(
            reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        bytes = file.readAll();
    }
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    if (id < 0)
        return std::nullopt;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        QFontDatabase::removeApplicationFont(id);
        return std::nullopt;
    }
    return RegisteredFont { id, families.first() };
}

QString &iconFamily()
{
    static QString family;
    return family;
}

} // namespace

QStringList registerPlexFonts(const QStringList &files)
{
    QList<int> ids;
    QStringList families;
    bool failed = files.isEmpty();
    for (const QString &path : files) {
        const auto font = registerFont(path);
        if (!font) {
            failed = true;
            break;
        }
        ids << font->id;
        families << font->family;
    }
    if (!failed)
        return families;
    // Part of a family would mix Plex and DejaVu in one screen: all or none.
    for (const int id : ids)
        QFontDatabase::removeApplicationFont(id);
    qCInfo(lcKitFonts, "IBM Plex could not be loaded (run scripts/setup): using DejaVu Sans");
    return {};
}

KitFontsStatus loadKitFonts()
{
    static const KitFontsStatus status = [] {
        Q_ASSERT(qobject_cast<QGuiApplication *>(QCoreApplication::instance()));
        KitFontsStatus result;
        const QDir dir(QStringLiteral(":/kit/fonts"));
        QStringList files;
        for (const QString &name : dir.entryList({ QStringLiteral("IBMPlex*.ttf") }))
            files << dir.filePath(name);
        const QStringList families = registerPlexFonts(files);
        result.plex = families.contains(QLatin1String("IBM Plex Sans"))
            && families.contains(QLatin1String("IBM Plex Mono"));
        const auto icons = registerFont(dir.filePath(QStringLiteral("MaterialIcons-Regular.ttf")));
        if (icons)
            iconFamily() = icons->family;
        result.icons = !iconFamily().isEmpty();
        if (!result.icons)
            qCInfo(lcKitFonts,
                "The Material icon font is not embedded in this build: icons stay blank");
        return result;
    }();
    return status;
}

QString kitIconFontFamily()
{
    return iconFamily();
}
