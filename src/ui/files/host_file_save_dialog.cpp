#include "ui/files/host_file_save_dialog.h"

#include "foundation/exceptions.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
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
    QPointer<QFileDialog> dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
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
