#pragma once
// The host's save dialog behind the data layer's seam; start-up installs it.

#include "data/support/files/file_save_dialog.h"

class HostFileSaveDialog final : public FileSaveDialog {
public:
    QCoro::Task<std::optional<QString>> save(SaveFileRequest request) override;
};
