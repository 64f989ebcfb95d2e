#include "data/support/files/file_save_dialog.h"

#include "foundation/exceptions.h"
#include "foundation/replaceable.h"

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

using CurrentDialog = ReplaceableInstance<FileSaveDialog, NoFileSaveDialog>;

} // namespace

FileSaveDialog &FileSaveDialog::instance()
{
    return CurrentDialog::get();
}

void FileSaveDialog::setInstance(std::unique_ptr<FileSaveDialog> dialog)
{
    CurrentDialog::set(std::move(dialog));
}
