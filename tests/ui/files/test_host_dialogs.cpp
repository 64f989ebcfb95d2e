// The host's open and save dialogs, run for real offscreen: each is shown,
// awaited and answered the way a user answers it (through the next-answer
// hook of the real class), and the answer arrives. A host dialog deleted on
// close used to drop its answer and leave the caller waiting for ever.

#include "await_task.h"
#include "test_registry.h"
#include "ui/files/file_open_dialog.h"
#include "ui/files/host_file_save_dialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

namespace {

SaveFileRequest report()
{
    return { .bytes = QByteArrayLiteral("%PDF-1.4 report"),
        .baseName = QStringLiteral("z-report"),
        .extension = QStringLiteral("pdf"),
        .fileType = SaveFileType::pdf };
}

} // namespace

class TestHostDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QVERIFY(!QApplication::activeModalWidget()); }

    void theChosenFileIsWritten()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("saved.pdf"));
        HostFileSaveDialog::setNextAnswer(path);
        HostFileSaveDialog host;
        const std::optional<QString> saved = testing::await(host.save(report()));

        QCOMPARE(saved, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), report().bytes);
    }

    void aCancelledSaveWritesNothing()
    {
        HostFileSaveDialog::setNextAnswer(std::nullopt);
        HostFileSaveDialog host;
        QCOMPARE(testing::await(host.save(report())), std::nullopt);
    }

    // Twice in a row: the picker answers again after its first use (it
    // was dead after it, its answer dropped with its deferred delete).
    void theOpenDialogAnswersEveryTime()
    {
        HostFileOpenDialog host;
        for (int use = 0; use < 2; ++use) {
            HostFileOpenDialog::setNextAnswer(std::nullopt);
            QCOMPARE(testing::await(host.pick({ .extensions = { QStringLiteral("png") } })),
                std::nullopt);
        }
    }
};

ZADU_TEST(TestHostDialogs)
#include "test_host_dialogs.moc"
