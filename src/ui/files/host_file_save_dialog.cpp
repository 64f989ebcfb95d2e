#include "ui/files/host_file_save_dialog.h"

#include "foundation/exceptions.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QScopeGuard>
#include <QStandardPaths>

#include <QCoroSignal>

namespace {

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

// Shown window-modally over the active window.
QCoro::Task<std::optional<QString>> HostFileSaveDialog::save(SaveFileRequest request)
{
    // Deleted once its answer has been read: a dialog deleted on close would
    // be gone before this coroutine resumes (awaited signals resume from the
    // event loop, after the deferred delete), and every save would read as
    // cancelled.
    QPointer<QFileDialog> dialog = new QFileDialog(QApplication::activeWindow());
    const auto deleteWhenDone = qScopeGuard([dialog] {
        if (dialog)
            dialog->deleteLater();
    });
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    if (const QString filter = nameFilter(request.fileType, request.extension); !filter.isEmpty())
        dialog->setNameFilter(filter);
    if (!request.extension.isEmpty())
        dialog->setDefaultSuffix(request.extension);
    dialog->selectFile(request.extension.isEmpty() ? request.baseName
                                                   : request.baseName + u'.' + request.extension);
    dialog->open();
    const auto result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog || result != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        co_return std::nullopt;
    const QString path = dialog->selectedFiles().constFirst();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(request.bytes) != request.bytes.size())
        throw AppException(
            QStringLiteral("Could not write ") + path + QStringLiteral(": ") + file.errorString());
    co_return path;
}
