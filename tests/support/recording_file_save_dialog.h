#pragma once
// A save dialog for tests: records what it was asked to save and answers as
// told: cancel, write into a folder the test owns, or fail as a full disk
// would.

#include "data/support/files/file_save_dialog.h"
#include "foundation/exceptions.h"

#include <QDir>
#include <QFile>

#include <memory>

class RecordingFileSaveDialog final : public FileSaveDialog {
public:
    enum class Answer { cancel, write, fail };

    struct Record {
        Answer answer = Answer::write;
        QString folder; // where "write" puts the file
        QList<SaveFileRequest> requests;
        QString lastPath;
    };

    explicit RecordingFileSaveDialog(std::shared_ptr<Record> record)
        : m_record(std::move(record))
    {
    }

    QCoro::Task<std::optional<QString>> save(SaveFileRequest request) override
    {
        m_record->requests << request;
        switch (m_record->answer) {
        case Answer::cancel:
            co_return std::nullopt;
        case Answer::fail:
            throw AppException(QStringLiteral("No space left on device"));
        case Answer::write:
            break;
        }
        const QString path
            = QDir(m_record->folder).filePath(request.baseName + u'.' + request.extension);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(request.bytes) != request.bytes.size())
            throw AppException(QStringLiteral("Could not write ") + path);
        m_record->lastPath = path;
        co_return path;
    }

    // Installs one and hands back its record.
    static std::shared_ptr<Record> install(Answer answer, const QString &folder = {})
    {
        auto record = std::make_shared<Record>();
        record->answer = answer;
        record->folder = folder;
        FileSaveDialog::setInstance(std::make_unique<RecordingFileSaveDialog>(record));
        return record;
    }

private:
    std::shared_ptr<Record> m_record;
};
