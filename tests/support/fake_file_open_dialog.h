#pragma once
// The host's open dialog replaced: each pick waits until the test answers
// it with paths (or a cancel), and the requests are kept.

#include "ui/files/file_open_dialog.h"

#include <QObject>

#include <QCoroSignal>

class FakeFileOpenDialog final : public QObject, public FileOpenDialog {
    Q_OBJECT
public:
    QList<FileOpenRequest> requests;
    int open = 0;

    QCoro::Task<std::optional<QStringList>> pick(FileOpenRequest request) override
    {
        requests << request;
        ++open;
        const std::optional<QStringList> answer
            = co_await qCoro(this, &FakeFileOpenDialog::answered);
        --open;
        co_return answer;
    }

    void choose(const QStringList &paths) { Q_EMIT answered(paths); }
    void cancel() { Q_EMIT answered(std::nullopt); }

Q_SIGNALS:
    void answered(std::optional<QStringList> paths);
};
