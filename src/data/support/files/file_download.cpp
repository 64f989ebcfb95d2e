/*
 * Turns document content and names into save requests for the installed dialog, and works out MIME
 * types from extensions. A name passes through the path helpers first, which split it into base
 * and extension, and then through the cleaners, which drop what must not reach the dialog. Both
 * download functions follow that route and hand back the dialog's own task. The file records use
 * the same extension helper with the MIME table.
 */
#include "data/support/files/file_download.h"

#include "foundation/exceptions.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

// Accepts both slashes whatever the platform, since a name may come from another system. Trailing
// separators are dropped first, so "docs/may/" gives "may"; a lone "/" is kept by the loop and
// ends as the empty text.
QString fileNameOf(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && (p.endsWith(u'/') || p.endsWith(u'\\')))
        p.chop(1);
    const qsizetype slash = std::max(p.lastIndexOf(u'/'), p.lastIndexOf(u'\\'));
    return slash >= 0 ? p.mid(slash + 1) : p;
}

QString baseNameWithoutExtension(const QString &path)
{
    const QString name = fileNameOf(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at position 0 belongs to the name, so ".profile" stays whole and has no extension.
    // Only the last dot splits: "a.tar.gz" gives "a.tar" here and "gz" from extensionOf, which
    // must keep the same rule.
    return dot <= 0 ? name : name.left(dot);
}

QString extensionOf(const QString &path)
{
    const QString name = fileNameOf(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot <= 0 ? QString() : name.mid(dot + 1);
}

QString cleanBaseName(const QString &name)
{
    // Matches only a run at the very end, so it has to go before the dots inside the name: "Offer
    // 1.2?!" becomes "Offer 1.2" and then "Offer 12". A name made of punctuation alone ends up
    // empty.
    static const QRegularExpression trailing(QStringLiteral("[!@#$%^&*(,.?:{}|<>\"]+$"));
    QString cleaned = name;
    cleaned.remove(trailing);
    cleaned.remove(u'.');
    // Separators and control characters would let the name leave the folder
    // the user picks, or fail to be a name at all.
    for (qsizetype i = cleaned.size() - 1; i >= 0; --i) {
        // Walking from the end keeps the positions still to be visited valid after a removal.
        const QChar c = cleaned.at(i);
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            cleaned.remove(i, 1);
    }
    return cleaned;
}

namespace {

// An extension from backend text: letters and digits only.
QString cleanExtension(const QString &extension)
{
    QString cleaned;
    for (QChar c : extension) {
        // The ASCII limit is needed because isLetterOrNumber also accepts letters and digits of
        // other scripts.
        if (c.isLetterOrNumber() && c.unicode() < 128)
            cleaned += c;
    }
    return cleaned;
}

} // namespace

// Compared as exact text, so a content type with parameters, such as "image/png; q=1", falls to
// other.
SaveFileType saveFileTypeForContentType(const QString &contentType)
{
    if (contentType == u"application/pdf" || contentType == u"application/xml")
        return SaveFileType::pdf;
    if (contentType == u"image/png")
        return SaveFileType::png;
    if (contentType == u"image/jpeg")
        return SaveFileType::jpeg;
    return SaveFileType::other;
}

QCoro::Task<std::optional<QString>> downloadFile(const QString &base64Content,
    const QString &contentType, const QString &ownFilename, std::optional<QString> filename)
{
    SaveFileRequest request;
    // The default decoding skips characters outside the Base64 alphabet, such as line breaks, and
    // reports no error.
    request.bytes = QByteArray::fromBase64(base64Content.toLatin1());
    // A given filename replaces only the base name; the extension still comes from the file's own
    // name. "May.v2.txt" given for "report.pdf" yields base "Mayv2" and extension "pdf".
    request.baseName = cleanBaseName(baseNameWithoutExtension(filename.value_or(ownFilename)));
    request.extension = cleanExtension(extensionOf(ownFilename));
    request.fileType = saveFileTypeForContentType(contentType);
    // Not a coroutine itself: the request is filled before the task is returned and owns its data,
    // so the reference arguments are not needed while the dialog is open.
    return FileSaveDialog::instance().save(std::move(request));
}

QCoro::Task<std::optional<QString>> downloadBytes(QByteArray bytes, const QString &name)
{
    SaveFileRequest request;
    // Moved and not copied, as a document can be large and the caller's copy is already this
    // function's own.
    request.bytes = std::move(bytes);
    request.baseName = cleanBaseName(baseNameWithoutExtension(name));
    request.extension = cleanExtension(extensionOf(name));
    request.fileType = SaveFileType::pdf;
    return FileSaveDialog::instance().save(std::move(request));
}

QString mimeTypeFromFileExtension(const QString &extension)
{
    // Built once, on the first call, and only read afterwards.
    static const QHash<QString, QString> types = {
        { QStringLiteral("pdf"), QStringLiteral("application/pdf") },
        { QStringLiteral("png"), QStringLiteral("image/png") },
        { QStringLiteral("jpg"), QStringLiteral("image/jpeg") },
        { QStringLiteral("jpeg"), QStringLiteral("image/jpeg") },
        { QStringLiteral("gif"), QStringLiteral("image/gif") },
        { QStringLiteral("bmp"), QStringLiteral("image/bmp") },
        { QStringLiteral("webp"), QStringLiteral("image/webp") },
        { QStringLiteral("svg"), QStringLiteral("image/svg+xml") },
        { QStringLiteral("mp4"), QStringLiteral("video/mp4") },
        { QStringLiteral("webm"), QStringLiteral("video/webm") },
        { QStringLiteral("ogg"), QStringLiteral("video/ogg") },
        { QStringLiteral("mp3"), QStringLiteral("audio/mpeg") },
        { QStringLiteral("wav"), QStringLiteral("audio/wav") },
        { QStringLiteral("flac"), QStringLiteral("audio/flac") },
        { QStringLiteral("aac"), QStringLiteral("audio/aac") },
        { QStringLiteral("wma"), QStringLiteral("audio/x-ms-wma") },
        { QStringLiteral("m4a"), QStringLiteral("audio/mp4") },
        { QStringLiteral("txt"), QStringLiteral("text/plain") },
        { QStringLiteral("html"), QStringLiteral("text/html") },
        { QStringLiteral("css"), QStringLiteral("text/css") },
        { QStringLiteral("js"), QStringLiteral("text/javascript") },
        { QStringLiteral("json"), QStringLiteral("application/json") },
        { QStringLiteral("xml"), QStringLiteral("application/xml") },
        { QStringLiteral("zip"), QStringLiteral("application/zip") },
        { QStringLiteral("rar"), QStringLiteral("application/x-rar-compressed") },
        { QStringLiteral("7z"), QStringLiteral("application/x-7z-compressed") },
        { QStringLiteral("tar"), QStringLiteral("application/x-tar") },
        { QStringLiteral("gz"), QStringLiteral("application/gzip") },
        { QStringLiteral("bz2"), QStringLiteral("application/x-bzip2") },
        { QStringLiteral("xz"), QStringLiteral("application/x-xz") },
        { QStringLiteral("exe"), QStringLiteral("application/x-msdownload") },
        { QStringLiteral("msi"), QStringLiteral("application/x-msdownload") },
        { QStringLiteral("dmg"), QStringLiteral("application/x-apple-diskimage") },
        { QStringLiteral("iso"), QStringLiteral("application/x-iso9660-image") },
        { QStringLiteral("apk"), QStringLiteral("application/vnd.android.package-archive") },
        { QStringLiteral("deb"), QStringLiteral("application/x-debian-package") },
        { QStringLiteral("rpm"), QStringLiteral("application/x-rpm") },
        { QStringLiteral("doc"), QStringLiteral("application/msword") },
        { QStringLiteral("docx"),
            QStringLiteral(
                "application/vnd.openxmlformats-officedocument.wordprocessingml.document") },
        { QStringLiteral("xls"), QStringLiteral("application/vnd.ms-excel") },
        { QStringLiteral("csv"), QStringLiteral("text/csv") },
    };
    QString key = extension;
    // Removes every dot, not just a leading one: ".pdf" finds "pdf", while "tar.gz" becomes
    // "targz" and finds nothing.
    key.remove(u'.');
    return types.value(key);
}

FileReference FileReference::withResolvedMimeType() const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppException(
            QStringLiteral("Could not read ") + path + QStringLiteral(": ") + file.errorString());
    (void)file.size();
    (void)file.readAll();
    // The MIME type rests on the extension alone, not on the content. For an unknown extension it
    // is set to the empty text, so a caller testing only for a value will find one.
    return { path, mimeTypeFromFileExtension(extensionOf(path)) };
}

bool FileReference::isExtensionAny(const QStringList &extensions) const
{
    // Entries must be written without a dot and in the same case as the path's extension. A file
    // without an extension matches only an empty entry.
    return extensions.contains(extensionOf(path));
}

FileReference PickedFile::toXFile() const
{
    // Uses the extension the picker reported, not the path's, and leaves the disk untouched. A
    // missing path becomes the empty text, so callers must test for empty.
    return { path.value_or(QString()), mimeTypeFromFileExtension(extension) };
}
