#include "data/support/files/file_save_dialog.h"

#include "foundation/exceptions.h"

namespace {

// Until start-up installs the host dialog there is nowhere to save to; a
// caller learns that instead of a file silently not being written.
class NoFileSaveDialog final : public FileSaveDialog {
public:
    QCoro::Task<std::optional<QString>> save(SaveFileRequest) override
    {
        throw AppException(QStringLiteral("No save dialog is installed"));
        co_return std::nullopt;
    }
};

std::unique_ptr<FileSaveDialog> &current()
{
    static std::unique_ptr<FileSaveDialog> dialog = std::make_unique<NoFileSaveDialog>();
    return dialog;
}

} // namespace

FileSaveDialog &FileSaveDialog::instance()
{
    return *current();
}

void FileSaveDialog::setInstance(std::unique_ptr<FileSaveDialog> dialog)
{
    current() = dialog ? std::move(dialog) : std::make_unique<NoFileSaveDialog>();
}
