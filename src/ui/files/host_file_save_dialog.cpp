/*
 * Asks for a path with a Qt save dialog and then writes the request's bytes there itself. save()
 * suspends until the window ends; a cancel comes back as no path, while a failed open or a short
 * write throws an AppException. An answer left by setNextAnswer() is played into the next dialog
 * from the event loop.
 */
#include "ui/files/host_file_save_dialog.h"

#include "foundation/exceptions.h"
#include "ui/dialogs/window_await.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTimer>

namespace {

std::optional<std::optional<QString>> &nextSaveAnswer()
{
    // Empty means no answer waits; a held nullopt means that the next dialog is cancelled.
    static std::optional<std::optional<QString>> answer;
    return answer;
}

void answerOnceShown(QFileDialog *dialog, std::optional<QString> path)
{
    // The dialog is the timer's context, so the lambda never runs on a destroyed dialog.
    QTimer::singleShot(0, dialog, [dialog, path = std::move(path)] {
        if (!path) {
            dialog->reject();
            return;
        }
        dialog->selectFile(*path);
        // Through QDialog, where accept() is public; the file dialog checks the choice.
        static_cast<QDialog *>(dialog)->accept();
    });
}

// The extension matters only for pdf and other: png and jpeg have fixed patterns. For other, "csv"
// gives "*.csv", and no extension gives an empty string, on which save() sets no filter.
QString nameFilter(SaveFileType type, const QString &extension)
{
    switch (type) {
    case SaveFileType::pdf:
        return QStringLiteral("PDF (*.%1)")
            .arg(extension.isEmpty() ? QStringLiteral("pdf") : extension);
    case SaveFileType::png:
        return QStringLiteral("PNG (*.png)");
    case SaveFileType::jpeg:
        return QStringLiteral("JPEG (*.jpg *.jpeg)");
    case SaveFileType::other:
        break;
    }
    return extension.isEmpty() ? QString() : QStringLiteral("*.%1").arg(extension);
}

} // namespace

void HostFileSaveDialog::setNextAnswer(std::optional<QString> path)
{
    nextSaveAnswer() = std::move(path);
}

// Shown window-modally over the active window.
QCoro::Task<std::optional<QString>> HostFileSaveDialog::save(SaveFileRequest request)
{
    auto *dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    if (const QString filter = nameFilter(request.fileType, request.extension); !filter.isEmpty())
        dialog->setNameFilter(filter);
    // Qt adds this suffix to a typed name that has none, so "report" is saved as "report.csv" when
    // the extension is "csv".
    if (!request.extension.isEmpty())
        dialog->setDefaultSuffix(request.extension);
    // The suggested name gets its dot only together with an extension: "invoice" and "pdf" give
    // "invoice.pdf".
    dialog->selectFile(request.extension.isEmpty() ? request.baseName
                                                   : request.baseName + u'.' + request.extension);
    // Taken and cleared in one step, so a later dialog waits for the user again.
    if (auto answer = std::exchange(nextSaveAnswer(), std::nullopt))
        answerOnceShown(dialog, std::move(*answer));
    const WindowEnd end = co_await awaitWindow(dialog);
    // An accepted dialog without a file counts as a cancel, which also keeps constFirst() below
    // off an empty list.
    if (!end.accepted() || end.window<QFileDialog>()->selectedFiles().isEmpty())
        co_return std::nullopt;
    const QString path = end.window<QFileDialog>()->selectedFiles().constFirst();
    QFile file(path);
    // WriteOnly truncates an existing file. write() returns the count of bytes taken, or -1 on
    // error, so comparing it with the full size catches both a failure and a short write.
    if (!file.open(QIODevice::WriteOnly) || file.write(request.bytes) != request.bytes.size())
        throw AppException(
            QStringLiteral("Could not write ") + path + QStringLiteral(": ") + file.errorString());
    co_return path;
}
