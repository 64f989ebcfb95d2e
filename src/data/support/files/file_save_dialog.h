#pragma once
// Seam to the host's save dialog: it proposes a name, lets the user choose
// where, and writes the bytes there. Start-up installs the host dialog
// (ui/files); tests install a fake.

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>

enum class SaveFileType { pdf, png, jpeg, other };

struct SaveFileRequest {
    QByteArray bytes = {};
    QString baseName = {}; // proposed name, without extension
    QString extension = {}; // without the "."
    SaveFileType fileType = SaveFileType::other;
};

class FileSaveDialog {
public:
    virtual ~FileSaveDialog() = default;
    // The saved path, or none when the user cancels. Fails when the file
    // cannot be written.
    virtual QCoro::Task<std::optional<QString>> save(SaveFileRequest request) = 0;

    static FileSaveDialog &instance();
    // nullptr removes it: saving then fails.
    static void setInstance(std::unique_ptr<FileSaveDialog> dialog);
};
