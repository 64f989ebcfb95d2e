/*
 * Shows a Qt file dialog and hands the chosen paths back through a coroutine. pick() sets the
 * dialog up, queues any answer left by setNextAnswer(), then suspends until the window ends.
 * Callers get the dialog in use from instance(), which setInstance() can replace.
 */
#include "ui/files/file_open_dialog.h"

#include "foundation/replaceable.h"
#include "ui/dialogs/window_await.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

namespace {
using CurrentDialog = ReplaceableInstance<FileOpenDialog, HostFileOpenDialog>;

std::optional<std::optional<QStringList>> &nextAnswer()
{
    // The outer optional says whether an answer is waiting, the inner one whether it is a choice
    // or a cancel.
    static std::optional<std::optional<QStringList>> answer;
    return answer;
}

void answerOnceShown(QFileDialog *dialog, std::optional<QStringList> files)
{
    // The zero delay runs this from the event loop, so not before pick() has gone on to its await.
    // With the dialog as context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, dialog, [dialog, files = std::move(files)] {
        if (!files) {
            dialog->reject();
            return;
        }
        // Named inside their folder, as the user picks them there.
        if (!files->isEmpty())
            dialog->setDirectory(QFileInfo(files->constFirst()).absolutePath());
        // Quotes keep several names apart in one string: /a/x.pdf and /a/y.pdf become "x.pdf"
        // "y.pdf". Only the first file's folder is set above, so the files must share it.
        QStringList quoted;
        for (const QString &file : *files)
            quoted << u'"' + QFileInfo(file).fileName() + u'"';
        dialog->selectFile(
            files->size() == 1 ? QFileInfo(files->constFirst()).fileName() : quoted.join(u' '));
        // Through QDialog, where accept() is public; the file dialog checks the choice.
        static_cast<QDialog *>(dialog)->accept();
    });
}
} // namespace

void HostFileOpenDialog::setNextAnswer(std::optional<QStringList> files)
{
    // Assigning fills the outer optional even when files is nullopt, so a cancel is queued too.
    nextAnswer() = std::move(files);
}

FileOpenDialog &FileOpenDialog::instance()
{
    return CurrentDialog::get();
}

void FileOpenDialog::setInstance(std::unique_ptr<FileOpenDialog> dialog)
{
    CurrentDialog::set(std::move(dialog));
}

// Shown window-modally over the active window.
QCoro::Task<std::optional<QStringList>> HostFileOpenDialog::pick(FileOpenRequest request)
{
    auto *dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(
        request.allowMultiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
    // The extensions pdf and png give the single filter "*.pdf *.png"; with none, no filter is
    // set.
    if (!request.extensions.isEmpty()) {
        QStringList patterns;
        for (const QString &extension : request.extensions)
            patterns << QStringLiteral("*.") + extension;
        dialog->setNameFilter(patterns.join(u' '));
    }
    // The exchange empties the slot while taking the answer, so one answer serves one dialog.
    if (auto answer = std::exchange(nextAnswer(), std::nullopt))
        answerOnceShown(dialog, std::move(*answer));
    const WindowEnd end = co_await awaitWindow(dialog);
    if (!end.accepted())
        co_return std::nullopt;
    co_return end.window<QFileDialog>()->selectedFiles();
}
