#pragma once
// The host's save dialog behind the data layer's seam; start-up installs it.

#include "data/support/files/file_save_dialog.h"

class HostFileSaveDialog final : public FileSaveDialog {
public:
    QCoro::Task<std::optional<QString>> save(SaveFileRequest request) override;

    // The next dialog shown answers by itself once it is up, as the user
    // would: choosing this path, or cancelling (none). Lets a test run this
    // host path itself; the dialog is shown and awaited as ever.
    static void setNextAnswer(std::optional<QString> path);
};
