// The e-mail form: each edit reports the whole form data to the owner,
// picked files arrive as Base64 attachments in picker order (and go again
// when removed), a file that cannot be read changes nothing, and the
// owner's validation checks the recipient.

#include "features/shared/notifications/create_email_notification_form.h"
#include "test_registry.h"

#include "data/support/files/file_download.h"
#include "l10n/localizations.h"
#include "ui/fields/global_file_picker_widget.h"
#include "ui/fields/global_text_field_widget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

// Fixture whose slots each run between init() and cleanup(), so a test starts with a new window, a
// new form and an empty report list. Some tests drive the widgets with keys or the picker, others
// call the form's cubit directly. Results are read in two places: reports holds what the owner was
// told, the cubit's state what the form now holds.
class TestEmailNotificationForm : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, not one test, so files written by earlier tests are still
    // there. Names used twice, such as a.pdf, are simply written again.
    QTemporaryDir dir;
    std::unique_ptr<QWidget> window;
    // Filled by the onChanged callback given to the form in init().
    QList<EmailCreateFormData> reports;
    // Owned by window as its child; valid from init() until cleanup() resets the window.
    CreateEmailNotificationForm *form = nullptr;

    // Writes the bytes and returns the full path, or an empty string when the file cannot be
    // opened. The local QFile closes on return, so the bytes are on disk before a caller hands the
    // path to the form.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return {};
        out.write(bytes);
        return path;
    }

private Q_SLOTS:
    void init()
    {
        // Set before the form is built, so its texts and the t() texts in the tests are in the
        // same language.
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        // Emptied before the form exists, so a report sent while it is being built would be seen
        // by a test that expects none.
        reports.clear();
        window = std::make_unique<QWidget>();
        window->resize(600, 700);
        form = new CreateEmailNotificationForm(
            { .initialFormData = { .recipientEmail = QStringLiteral("kari@example.no") },
                .onChanged = [this](const EmailCreateFormData &data) { reports << data; } },
            window.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        // Deletes the form with its window, so no form is left when the language changes back.
        window.reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    void anEditReportsTheWholeFormData()
    {
        // Focus arrives through the event loop, hence the retry. Once it has settled, the list
        // must still be empty: neither the prefilled recipient nor the focus counts as an edit.
        QTRY_COMPARE(QApplication::focusWidget(), form->recipientField()->editor());
        QVERIFY(reports.isEmpty());
        form->subjectField()->editor()->setFocus(Qt::OtherFocusReason);
        // Keys go in one at a time, so reports may hold partial subjects such as "Or"; the last
        // one is compared.
        QTest::keyClicks(form->subjectField()->editor(), QStringLiteral("Ordre"));
        QVERIFY(!reports.isEmpty());
        const EmailCreateFormData last = reports.last();
        QCOMPARE(last.subject, QStringLiteral("Ordre"));
        QCOMPARE(last.recipientEmail, QStringLiteral("kari@example.no"));
        QVERIFY(last.attachments.isEmpty());
    }

    void pickedFilesBecomeAttachmentsInPickerOrder()
    {
        const QString first = file(QStringLiteral("kvittering.pdf"), "%PDF-1.4 first");
        // The hex escape ends at P, which is no hex digit, so the file starts with the single byte
        // 0x89 and holds data that is not plain ASCII text.
        const QString second = file(QStringLiteral("bilde.png"), "\x89PNG second");
        form->filePicker()->addFiles({ FileReference { first, QStringLiteral("application/pdf") },
            FileReference { second, QStringLiteral("image/png") } });
        // Checked without waiting: reading the files and reporting them has to be finished when
        // addFiles() returns.
        QVERIFY(!reports.isEmpty());
        QList<Base64EncodedFile> attachments = reports.last().attachments;
        QCOMPARE(attachments.size(), 2);
        QCOMPARE(attachments.at(0).filename, QStringLiteral("kvittering.pdf"));
        QCOMPARE(attachments.at(0).contentType, QStringLiteral("application/pdf"));
        // Encoded here from the same 14 bytes, which give 20 Base64 characters with one padding
        // sign at the end.
        QCOMPARE(attachments.at(0).content,
            QString::fromLatin1(QByteArray("%PDF-1.4 first").toBase64()));
        QCOMPARE(attachments.at(1).filename, QStringLiteral("bilde.png"));

        // Removing index 0 moves the picture from index 1 to 0, and a new report carries the
        // shorter list with the recipient untouched.
        form->filePicker()->removeFileAt(0);
        attachments = reports.last().attachments;
        QCOMPARE(attachments.size(), 1);
        QCOMPARE(attachments.at(0).filename, QStringLiteral("bilde.png"));
        QCOMPARE(reports.last().recipientEmail, QStringLiteral("kari@example.no"));
    }

    void aFileWithoutMimeTypeHasAnEmptyContentType()
    {
        const QString path = file(QStringLiteral("notat"), "tekst");
        form->cubit()->onAttachmentsChanged({ FileReference { path, std::nullopt } });
        QCOMPARE(form->cubit()->state().formData.attachments.size(), 1);
        // QCOMPARE treats a null and an empty QString as equal, so either would pass.
        QCOMPARE(form->cubit()->state().formData.attachments.first().contentType, QString());
        QCOMPARE(
            form->cubit()->state().formData.attachments.first().filename, QStringLiteral("notat"));
    }

    void anUnreadableFileLeavesTheAttachmentsAsTheyWere()
    {
        const QString path = file(QStringLiteral("a.pdf"), "a");
        form->cubit()->onAttachmentsChanged(
            { FileReference { path, QStringLiteral("application/pdf") } });
        // Counted after the good call, so the comparison below concerns the second call alone.
        const qsizetype reported = reports.size();
        // The readable file comes first on purpose. A form that kept what it could read would
        // still hold one attachment, but it would have sent another report, so both the count of
        // reports and the state are checked.
        form->cubit()->onAttachmentsChanged(
            { FileReference { path, QStringLiteral("application/pdf") },
                FileReference { dir.filePath(QStringLiteral("gone.pdf")),
                    QStringLiteral("application/pdf") } });
        QCOMPARE(reports.size(), reported);
        QCOMPARE(form->cubit()->state().formData.attachments.size(), 1);
    }

    // What a path may name besides a small regular file: never waited on,
    // never read past the bound; the attachments stay as they were.
    void onlyRegularFilesWithinTheBoundAreAttached_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a link to an endless device") << "zero";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("one byte over the bound") << "large";
    }
    void onlyRegularFilesWithinTheBoundAreAttached()
    {
        QFETCH(QString, kind);
        const QString kept = file(QStringLiteral("a.pdf"), "a");
        form->cubit()->onAttachmentsChanged(
            { FileReference { kept, QStringLiteral("application/pdf") } });
        const qsizetype reported = reports.size();
        // A name of its own per row: the folder is the test class's.
        const QString name = kind + QStringLiteral(".pdf");
        const QString path = dir.filePath(name);
        // Opening a FIFO to read normally blocks until a writer comes, and none does here.
        // /dev/zero reports no size yet never stops giving bytes, so a look at the size alone
        // would let it through. The last branch writes kMaxAttachmentBytes + 1 bytes, the smallest
        // size that must be refused.
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"zero")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (kind == u"folder")
            QVERIFY(QDir(dir.path()).mkdir(name));
        else
            file(name, QByteArray(CreateEmailNotificationFormCubit::kMaxAttachmentBytes + 1, 'x'));
        form->cubit()->onAttachmentsChanged(
            { FileReference { kept, QStringLiteral("application/pdf") },
                FileReference { path, QStringLiteral("application/pdf") } });
        QCOMPARE(reports.size(), reported);
        QCOMPARE(form->cubit()->state().formData.attachments.size(), 1);
    }

    void anAttachmentsNameLosesItsControlCharacters()
    {
        // Unix file names may hold a newline and a tab, so this file really exists under that
        // name. The path must keep them for reading; just the attachment's name drops them.
        const QString path = file(QStringLiteral("kvit\ntering\t.pdf"), "%PDF-1.4");
        form->cubit()->onAttachmentsChanged(
            { FileReference { path, QStringLiteral("application/pdf") } });
        QCOMPARE(form->cubit()->state().formData.attachments.first().filename,
            QStringLiteral("kvittering.pdf"));
    }

    void theOwnersValidationChecksTheRecipient_data()
    {
        // Texts are read in the test itself, in the language init() chose.
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QString>("errorKey");
        QTest::newRow("empty") << QString() << "fieldIsRequired";
        QTest::newRow("malformed") << QStringLiteral("kari@") << "invalidEmailAddress";
        QTest::newRow("valid") << QStringLiteral("kari@example.no") << "";
    }
    void theOwnersValidationChecksTheRecipient()
    {
        QFETCH(QString, recipient);
        QFETCH(QString, errorKey);
        // Stays without a value for the empty key, which stands for a recipient that passes.
        std::optional<QString> error;
        if (errorKey == u"fieldIsRequired")
            error = t().fieldIsRequired();
        else if (errorKey == u"invalidEmailAddress")
            error = t().invalidEmailAddress();
        auto *field = form->recipientField();
        field->editor()->setFocus(Qt::OtherFocusReason);
        // Select all and delete first, or the keys would be added to the prefilled address. For
        // the empty row nothing is typed afterwards and the field stays blank.
        QTest::keyClick(field->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field->editor(), Qt::Key_Delete);
        QTest::keyClicks(field->editor(), recipient);
        QCOMPARE(form->validate(), !error.has_value());
        QCOMPARE(field->shownError(), error);
        // A refused recipient is still kept in the state as typed; validation shows an error but
        // does not undo the edit.
        QCOMPARE(form->cubit()->state().formData.recipientEmail, recipient);
    }
};

ZADU_TEST(TestEmailNotificationForm)
#include "test_email_notification_form.moc"
