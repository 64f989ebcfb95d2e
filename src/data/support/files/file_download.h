#pragma once
// Saving documents that arrive as Base64 text, and MIME types of picked
// files.

#include "data/support/files/file_save_dialog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>

// The name offered in the save dialog: the base name without a trailing run
// of punctuation and without dots; path separators and control characters
// taken out, so a name from backend text cannot point elsewhere.
QString cleanBaseName(const QString &name);
// The last part of a path, and its name without / its extension (no ".").
QString fileNameOf(const QString &path);
QString baseNameWithoutExtension(const QString &path);
QString extensionOf(const QString &path); // "pdf", lower case kept as given

SaveFileType saveFileTypeForContentType(const QString &contentType);

// The saved path, or none when the user cancels.
QCoro::Task<std::optional<QString>> downloadFile(const QString &base64Content,
    const QString &contentType, const QString &ownFilename,
    std::optional<QString> filename = std::nullopt);

// A file record (content, contentType, filename) saved under its own name
// or the given one.
template <class Base64EncodedFile>
QCoro::Task<std::optional<QString>> downloadFile(
    const Base64EncodedFile &file, std::optional<QString> filename = std::nullopt)
{
    return downloadFile(file.content, file.contentType, file.filename, std::move(filename));
}

QCoro::Task<std::optional<QString>> downloadBytes(QByteArray bytes, const QString &name);

// By the extension, "." removed, compared exactly (lower case only); "" when unknown.
QString mimeTypeFromFileExtension(const QString &extension);

// A file on disk with an optional MIME type.
struct FileReference {
    QString path = {};
    std::optional<QString> mimeType = {};

    bool operator==(const FileReference &) const = default;

    // Reads the file once (throws AppException when it cannot), then answers
    // the same path with the MIME type of its extension.
    FileReference withResolvedMimeType() const;
    bool isExtensionAny(const QStringList &extensions) const;
};

// What the file picker hands over.
struct PickedFile {
    std::optional<QString> path = {};
    QString extension = {};

    FileReference toXFile() const;
};
