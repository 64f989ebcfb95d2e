// The host's save dialog, driven the way a user answers it: the chosen file
// is written, and a cancel writes nothing.

#include "await_task.h"
#include "test_registry.h"
#include "ui/files/host_file_save_dialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Answers the first save dialog that shows.
void answerSaveDialog(std::function<void(QFileDialog *)> answer)
{
    // The save dialog does not exist yet when this is called, so a timer looks for it every 10 ms
    // while the test waits for the save.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            if (dialog && dialog->isVisible()) {
                // This runs inside the timer's own timeout, so the timer is only marked for
                // deletion here; deleting it at once would destroy the running lambda and its
                // captured answer.
                poll->deleteLater();
                answer(dialog);
                return;
            }
        }
    });
    poll->start();
}

SaveFileRequest report()
{
    return { .bytes = QByteArrayLiteral("%PDF-1.4 report"),
        .baseName = QStringLiteral("z-report"),
        .extension = QStringLiteral("pdf"),
        .fileType = SaveFileType::pdf };
}

} // namespace

class TestHostFileSaveDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theChosenFileIsWritten()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("saved.pdf"));
        answerSaveDialog([path](QFileDialog *dialog) {
            // accept() is protected in QFileDialog, so the slot is called by name through the
            // meta-object; reject() in the cancel test is public and can be called directly.
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });

        HostFileSaveDialog host;
        const std::optional<QString> saved = testing::await(host.save(report()));

        QCOMPARE(saved, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is read back from disk, and each report() call builds an equal request, so a
        // fresh one serves as the expected bytes.
        QCOMPARE(file.readAll(), report().bytes);
    }

    void aCancelWritesNothing()
    {
        answerSaveDialog([](QFileDialog *dialog) { dialog->reject(); });
        HostFileSaveDialog host;
        QCOMPARE(testing::await(host.save(report())), std::nullopt);
    }
};

ZADU_TEST(TestHostFileSaveDialog)
#include "test_host_file_save_dialog.moc"
