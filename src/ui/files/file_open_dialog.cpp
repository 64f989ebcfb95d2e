#include "ui/files/file_open_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>

#include <QCoroSignal>

namespace {
std::unique_ptr<FileOpenDialog> &current()
{
    static std::unique_ptr<FileOpenDialog> dialog = std::make_unique<HostFileOpenDialog>();
    return dialog;
}
} // namespace

FileOpenDialog &FileOpenDialog::instance()
{
    return *current();
}

void FileOpenDialog::setInstance(std::unique_ptr<FileOpenDialog> dialog)
{
    current() = dialog ? std::move(dialog) : std::make_unique<HostFileOpenDialog>();
}

// Shown window-modally over the active window.
QCoro::Task<std::optional<QStringList>> HostFileOpenDialog::pick(FileOpenRequest request)
{
    QPointer<QFileDialog> dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(
        request.allowMultiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
    if (!request.extensions.isEmpty()) {
        QStringList patterns;
        for (const QString &extension : request.extensions)
            patterns << QStringLiteral("*.") + extension;
        dialog->setNameFilter(patterns.join(u' '));
    }
    dialog->open();
    const auto result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog || result != QDialog::Accepted)
        co_return std::nullopt;
    co_return dialog->selectedFiles();
}
