#pragma once
// Reading a picked file within bounds. A path from a file dialog or a drop
// can name anything: a FIFO (opening it waits for a writer, forever), a
// device (/dev/zero never ends), a socket, or a link to one of those. Only
// a regular file, after its links are resolved, is read, and never more
// than the bound plus one byte, so "larger than the bound" is known without
// holding the rest. The check is made on the opened file itself, so a path
// swapped between check and read cannot slip past it.
//
//   const BoundedFileRead read = co_await readFileWithinOffThread(path, 20 * 1024 * 1024);
//   if (read.status == BoundedFileRead::Status::tooLarge) ...

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <optional>

struct BoundedFileRead {
    enum class Status { ok, notARegularFile, unreadable, tooLarge };
    Status status = Status::unreadable;
    QByteArray bytes; // the whole file when ok, else empty
};

// At most maxBytes + 1 bytes of the file (maxBytes of the head when
// headOnly: for a check of the content's type). Blocks on a slow disk: from
// the UI, use the off-thread form.
BoundedFileRead readFileWithin(const QString &path, qint64 maxBytes, bool headOnly = false);
// The same on a worker of the global thread pool; resumes on the caller's
// thread.
QCoro::Task<BoundedFileRead> readFileWithinOffThread(QString path, qint64 maxBytes);

// The image type the bytes begin with (PNG, JPEG, GIF, BMP, WebP), none for
// anything else (an executable named ".png").
std::optional<QString> imageMimeTypeOfContent(const QByteArray &head);
// How many bytes imageMimeTypeOfContent needs.
inline constexpr qint64 kImageSignatureBytes = 16;

// A file's name as it may be sent (an asset's name): the last part of the
// path with control characters (a line break, a tab, an escape) dropped.
QString sendableFileName(const QString &path);
