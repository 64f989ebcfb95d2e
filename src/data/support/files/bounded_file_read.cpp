/*
 * Reads a file into memory up to a bound, and judges content and names of files. The path is first
 * opened as a regular file, then read in pieces until the bound, the end or an error. The
 * off-thread form runs the same read on a pool thread and hands its result back through a future.
 * The image check works on bytes already read.
 */
#include "data/support/files/bounded_file_read.h"

#include <QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Opens only a regular file. On Unix the path is opened without waiting (a
// FIFO opens at once instead of waiting for a writer) and the opened file's
// own type is checked.
BoundedFileRead::Status openRegularFile(const QString &path, QFile &file)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return BoundedFileRead::Status::unreadable;
    struct stat info { };
    // Looks at the descriptor and not the path, so the file checked is the file read. A failed
    // fstat counts as not regular.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return BoundedFileRead::Status::notARegularFile;
    }
    // From here QFile closes the descriptor. When its open fails, ownership has not passed on, so
    // it is closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return BoundedFileRead::Status::unreadable;
    }
    return BoundedFileRead::Status::ok;
#else
    // The canonical path is empty for a missing file or a dangling link, which the next test then
    // turns away.
    const QFileInfo info(QFileInfo(path).canonicalFilePath());
    if (!info.exists() || !info.isFile())
        return BoundedFileRead::Status::notARegularFile;
    file.setFileName(info.filePath());
    return file.open(QIODevice::ReadOnly) ? BoundedFileRead::Status::ok
                                          : BoundedFileRead::Status::unreadable;
#endif
}

} // namespace

BoundedFileRead readFileWithin(const QString &path, qint64 maxBytes, bool headOnly)
{
    QFile file;
    BoundedFileRead out;
    out.status = openRegularFile(path, file);
    if (out.status != BoundedFileRead::Status::ok)
        return out;
    // The extra byte tells a full file from one too large: with a bound of 10, an 11-byte file
    // yields 11 bytes and is refused, a 10-byte file ends at 10.
    const qint64 wanted = headOnly ? maxBytes : maxBytes + 1;
    QByteArray bytes;
    while (bytes.size() < wanted) {
        const QByteArray piece = file.read(std::min<qint64>(64 * 1024, wanted - bytes.size()));
        if (piece.isEmpty()) {
            // An empty piece means either the end or a failure; only the file's error tells them
            // apart. After a failure the bytes read so far are dropped.
            if (file.error() != QFileDevice::NoError)
                return { BoundedFileRead::Status::unreadable, {} };
            break;
        }
        bytes += piece;
    }
    if (!headOnly && bytes.size() > maxBytes)
        return { BoundedFileRead::Status::tooLarge, {} };
    out.bytes = std::move(bytes);
    return out;
}

QCoro::Task<BoundedFileRead> readFileWithinOffThread(QString path, qint64 maxBytes)
{
    // QPromise can only be moved, so a shared pointer lets the copyable task hold it and keeps it
    // alive until the worker finishes.
    auto promise = std::make_shared<QPromise<BoundedFileRead>>();
    QFuture<BoundedFileRead> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, path, maxBytes] {
        promise->addResult(readFileWithin(path, maxBytes));
        promise->finish();
    });
    co_return co_await std::move(future);
}

std::optional<QString> imageMimeTypeOfContent(const QByteArray &head)
{
    if (head.startsWith("\x89PNG"))
        return QStringLiteral("image/png");
    if (head.startsWith("\xff\xd8\xff"))
        return QStringLiteral("image/jpeg");
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return QStringLiteral("image/gif");
    if (head.startsWith("BM") && head.size() >= 14)
        return QStringLiteral("image/bmp");
    // RIFF also opens other formats such as WAV, so the tag at bytes 8 to 11 decides.
    if (head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return QStringLiteral("image/webp");
    return std::nullopt;
}

QString sendableFileName(const QString &path)
{
    const QString name = path.section(u'/', -1);
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        // The line and paragraph separators are not in the control category, so they need tests of
        // their own.
        if (c.category() != QChar::Other_Control && c != QChar::LineSeparator
            && c != QChar::ParagraphSeparator)
            out += c;
    }
    return out;
}
