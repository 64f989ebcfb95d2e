#pragma once
// Seam to the host's open dialog: the user chooses files of the given
// extensions. The host dialog serves unless a test installs its own.

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <memory>
#include <optional>

struct FileOpenRequest {
    QStringList extensions = {}; // lower case, without the "."
    bool allowMultiple = true;
};

class FileOpenDialog {
public:
    virtual ~FileOpenDialog() = default;
    // The chosen paths; none when the user cancels. Fails when the host
    // dialog cannot be shown.
    virtual QCoro::Task<std::optional<QStringList>> pick(FileOpenRequest request) = 0;

    static FileOpenDialog &instance();
    // nullptr puts the host dialog back.
    static void setInstance(std::unique_ptr<FileOpenDialog> dialog);
};

class HostFileOpenDialog final : public FileOpenDialog {
public:
    QCoro::Task<std::optional<QStringList>> pick(FileOpenRequest request) override;

    // The next dialog shown answers by itself once it is up, as the user
    // would: choosing these files, or cancelling (none). Lets a test run
    // this host path itself; the dialog is shown and awaited as ever.
    static void setNextAnswer(std::optional<QStringList> files);
};
