// The PDF viewer over a real report PDF from the stand-in backend: it opens
// on the document, prints it to a PDF printer into a file, and saves it
// through the save dialog, saying "was downloaded" only once the file is
// written. Content that is no Base64, no PDF, or too large never opens a
// viewer.

#include "data/repository/reports_repository.h"
#include "data/repository/repository_test_support.h"
#include "l10n/localizations.h"
#include "pdf_file_print_dialog.h"
#include "recording_file_save_dialog.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"
#include "ui/keys/key_presses.h"
#include "ui/pdf/global_pdf_viewer_dialog.h"
#include "ui/pdf/pdf_content.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QPdfView>
#include <QTemporaryDir>

#include <memory>

namespace {

// Returns the first visible viewer among the top-level widgets, or null when there is none. A
// viewer that is closed but not yet deleted does not count. It searches anew on each call, so
// tests can poll it while the viewer opens or closes.
GlobalPdfViewerDialog *openViewer()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<GlobalPdfViewerDialog *>(w); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Gives an empty text when no banner is up. QString compares null and empty as equal, so a missing
// banner and a banner with an empty message look the same to the tests.
QString bannerText()
{
    GlobalBannerWidget *banner = GlobalBanner::current();
    return banner ? banner->message() : QString();
}

} // namespace

// One report is fetched for the whole run and shared by the tests, while the window and its banner
// are made anew for each test. QObject has to stay the first base, as moc requires with multiple
// inheritance.
class TestPdfViewer : public QObject, testing::RepositoryFixture<ReportsRepository> {
    Q_OBJECT
private Q_SLOTS:
    // The language is set before any data function runs, because the rows take their expected
    // texts from t(). The repository is needed for this one fetch, so it is torn down at once and
    // the tests work on m_report.
    void initTestCase()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        setUp();
        // The till and the day, 9 March 2024, come back in the file name the tests expect,
        // z-report-demo-till-1-2024-03-09.pdf. Change them together.
        m_report = testing::await(m_repos->getZReport(QDateTime(QDate(2024, 3, 9), QTime(0, 0)),
            testing::store(), testing::tenant(), QString::fromLatin1(standin::kDemoTill)));
        tearDown();
    }
    // The language and the two dialog instances outlive this class, so they are put back for
    // whatever runs after it in the same process.
    void cleanupTestCase()
    {
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
        FileSaveDialog::setInstance(nullptr);
        PrintDialog::setInstance(nullptr);
    }
    // The window must be active before a test starts, since the key presses go to the widget with
    // the focus. When the check fails here, QtTest skips the test function.
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(1280, 960);
        // Bound to the window, so it is repeated for each new one.
        GlobalBanner::init(m_window.get());
        QVERIFY(keys::showActive(*m_window));
    }
    // Runs after a failed test too, and several tests return with the viewer still open and leave
    // closing it to this. The viewer is rejected first and its events are delivered while the
    // window still exists; the window goes last.
    void cleanup()
    {
        if (GlobalPdfViewerDialog *dialog = openViewer())
            dialog->reject();
        QCoreApplication::processEvents();
        GlobalBanner::clearBanner();
        m_window.reset();
    }

    // The problem is carried as an int, so the test casts the decoded one before comparing. A
    // refused text is expected to give no bytes at all.
    void contentIsNormalisedBeforeDecoding_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QByteArray>("bytes");
        const int none = int(PdfContentProblem::none);
        QTest::newRow("blanks and line breaks at the ends")
            << QStringLiteral("  \nJVBERg==\r\n ") << none << QByteArray("%PDF");
        // The break falls between two whole groups of four: JVBE gives "%PD" and Ri0x gives "F-1".
        QTest::newRow("wrapped lines")
            << QStringLiteral("JVBE\nRi0x") << none << QByteArray("%PDF-1");
        // Six characters instead of eight: JVBE gives three bytes and the short group Rg still
        // gives the fourth, "F".
        QTest::newRow("padding left out") << QStringLiteral("JVBERg") << none << QByteArray("%PDF");
        // One sign outside the alphabet refuses the whole text. Qt's default decoding would skip
        // the sign and carry on.
        QTest::newRow("not base64")
            << QStringLiteral("JVB$Rg==") << int(PdfContentProblem::notBase64) << QByteArray();
        QTest::newRow("empty") << QString() << int(PdfContentProblem::notBase64) << QByteArray();
    }
    void contentIsNormalisedBeforeDecoding()
    {
        QFETCH(QString, content);
        QFETCH(int, problem);
        QFETCH(QByteArray, bytes);
        const DecodedPdfContent decoded = decodePdfContent(content);
        QCOMPARE(int(decoded.problem), problem);
        QCOMPARE(decoded.bytes, bytes);
    }

    // The bound counts decoded bytes, not characters, and is inclusive: 4000 characters hold 3000
    // bytes, which pass at 3000 and fail at 2999. The bytes are a run of "A", so the result none
    // also shows that decoding does not ask for a PDF header.
    void aDocumentOverTheBoundIsRefusedUndecoded()
    {
        const QString content = QString(QStringLiteral("QUFB")).repeated(1000); // 3000 bytes
        QCOMPARE(decodePdfContent(content, 2999).problem, PdfContentProblem::tooLarge);
        QCOMPARE(decodePdfContent(content, 3000).problem, PdfContentProblem::none);
    }

    // open() hands back a task that ends with the viewer, so the test keeps it, drives the dialog
    // meanwhile and awaits it last. Awaiting it earlier would wait for an Escape that nobody
    // presses.
    void opensOnTheBackendsReport()
    {
        auto viewing = GlobalPdfViewerDialog::open(m_window.get(), m_report);
        QTRY_VERIFY(openViewer());
        GlobalPdfViewerDialog *dialog = openViewer();
        QCOMPARE(dialog->filename(), QStringLiteral("z-report-demo-till-1-2024-03-09.pdf"));
        QCOMPARE(dialog->document()->status(), QPdfDocument::Status::Ready);
        QCOMPARE(dialog->document()->pageCount(), 1);
        QVERIFY(dialog->bytes().startsWith("%PDF-"));
        // Focus arrives through the event loop, so it is polled. Without it the Escape below could
        // go to another widget.
        QTRY_VERIFY(dialog->view()->hasFocus());
        QVERIFY(keys::byName(dialog, t().printPdf()));
        QVERIFY(keys::byName(dialog, t().downloadPdf()));
        keys::click(Qt::Key_Escape);
        // Asks openViewer() again instead of using the dialog pointer, which may no longer be
        // valid once the viewer has closed.
        QTRY_VERIFY(!openViewer());
        testing::await(std::move(viewing));
    }

    // The viewer is a dialog frame: its header carries the frame's close
    // button, and F1 closes it as it closes every dialog.
    void theFramesClosingRulesEndTheViewer_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("close button") << true;
        QTest::newRow("F1") << false;
    }
    // Both rows share the opening and the final await and differ only in how the viewer is closed.
    void theFramesClosingRulesEndTheViewer()
    {
        QFETCH(bool, byButton);
        auto viewing = GlobalPdfViewerDialog::open(m_window.get(), m_report);
        QTRY_VERIFY(openViewer());
        GlobalPdfViewerDialog *dialog = openViewer();
        QVERIFY(qobject_cast<GlobalDialog *>(dialog));
        QVERIFY(dialog->headerWidget()->isAncestorOf(keys::byName(dialog, t().printPdf())));
        QTRY_VERIFY(dialog->view()->hasFocus());
        if (byButton) {
            // The search is limited to the header, so a button of the same name elsewhere in the
            // dialog cannot be taken for the frame's own.
            QWidget *close = keys::byName(dialog->headerWidget(), t().close());
            QVERIFY(close);
            QTest::mouseClick(close, Qt::LeftButton);
        } else {
            keys::click(Qt::Key_F1);
        }
        QTRY_VERIFY(!openViewer());
        testing::await(std::move(viewing));
    }

    // No key or button ends the viewer here; destroying its window is the only cause.
    void theViewerEndsWithTheWindowItBelongsTo()
    {
        auto viewing = GlobalPdfViewerDialog::open(m_window.get(), m_report);
        QTRY_VERIFY(openViewer());
        m_window.reset(); // the page that opened it goes away with the viewer open
        testing::await(std::move(viewing)); // returns instead of waiting for ever
        QVERIFY(!openViewer());
        // Gives the fixture a window again. It is neither shown nor tied to the banner, as init()
        // makes another for the next test.
        m_window = std::make_unique<QWidget>();
    }

    void unreadableContentNeverOpensAViewer_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("no base64") << QStringLiteral("%%%") << t().somethingWentWrong();
        // Valid Base64 around plain text, so this row gets past the decoding and fails as a
        // document.
        QTest::newRow("no pdf") << QString::fromLatin1(QByteArray("just text").toBase64())
                                << t().somethingWentWrong();
        // The division rounds down by at most two bytes and the eight extra characters add six, so
        // the text is at least four bytes over. With a bound of 100: 100 / 3 * 4 + 8 is 140
        // characters, or 105 bytes.
        QTest::newRow("over 50 MB")
            << QString(QStringLiteral("A")).repeated(int(kMaxPdfDocumentBytes / 3 * 4 + 8))
            << QStringLiteral("The document is larger than 50 MB and cannot be shown.");
    }
    void unreadableContentNeverOpensAViewer()
    {
        QFETCH(QString, content);
        QFETCH(QString, message);
        // A copy, so the shared report stays intact for the other tests.
        Base64EncodedFile file = m_report;
        file.content = content;
        // Awaited at once, as the call must end by itself. If a viewer did open, nobody would
        // close it and the test would hang here.
        testing::await(GlobalPdfViewerDialog::open(m_window.get(), file));
        QVERIFY(!openViewer());
        QCOMPARE(bannerText(), message);
    }

    // Through the host's own print dialog, shown and awaited for real and
    // answered by its next-answer hook: the printer the user chose is a
    // PDF file, and the banner says where it was saved (it said "printed",
    // and a till with no printer was left looking for its file).
    void printsToAPdfPrinterIntoAFile()
    {
        QTemporaryDir folder;
        const QString out = folder.filePath(QStringLiteral("printed.pdf"));
        // Drops a dialog set by another test, so that the host's own one is used.
        PrintDialog::setInstance(nullptr);
        // Has to be set before Ctrl+P, which brings up the dialog that takes this answer.
        HostPrintDialog::setNextAnswer(out);
        auto viewing = GlobalPdfViewerDialog::open(m_window.get(), m_report);
        QTRY_VERIFY(openViewer());
        QTRY_VERIFY(openViewer()->view()->hasFocus());
        keys::click(Qt::Key_P, Qt::ControlModifier);
        // Besides its wording, the banner tells the test that printing is over, so the file is
        // opened only after it. The path is compared with the platform's own separators.
        QTRY_COMPARE(bannerText(), t().fileWasSavedAsPdf(QDir::toNativeSeparators(out)));
        QFile printed(out);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QVERIFY(printed.read(5) == "%PDF-");
        // A low floor that an almost empty file with a correct header would miss.
        QVERIFY(printed.size() > 1000);
        // The printed file is itself one readable page.
        QPdfDocument reread;
        QCOMPARE(reread.load(out), QPdfDocument::Error::None);
        QCOMPARE(reread.pageCount(), 1);
        QVERIFY(openViewer()); // printing leaves the viewer open
    }

    // The empty path makes the dialog answer as a cancelled one.
    void aCancelledPrintSaysNothing()
    {
        PrintDialog::setInstance(std::make_unique<PdfFilePrintDialog>(QString()));
        auto viewing = GlobalPdfViewerDialog::open(m_window.get(), m_report);
        QTRY_VERIFY(openViewer());
        QTRY_VERIFY(openViewer()->view()->hasFocus());
        // Removes whatever was shown before, so that a text found below can only come from the
        // print.
        GlobalBanner::clearBanner();
        keys::click(Qt::Key_P, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(bannerText(), QString());
    }

    // The save dialog's answer decides the banner: nothing when cancelled,
    // "was downloaded" once written, the error when writing failed.
    void savingReportsOnlyWhatHappened_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<bool>("written");
        // The banner carries the full name with its ending, while the save dialog gets the base
        // name and the ending apart.
        const QString name = QStringLiteral("z-report-demo-till-1-2024-03-09.pdf");
        QTest::newRow("cancelled")
            << int(RecordingFileSaveDialog::Answer::cancel) << QString() << false;
        QTest::newRow("written") << int(RecordingFileSaveDialog::Answer::write)
                                 << t().fileWasDownloaded(name) << true;
        QTest::newRow("write failed")
            << int(RecordingFileSaveDialog::Answer::fail) << t().somethingWentWrong() << false;
    }
    void savingReportsOnlyWhatHappened()
    {
        QFETCH(int, answer);
        QFETCH(QString, banner);
        QFETCH(bool, written);
        QTemporaryDir folder;
        // Installed before the viewer opens. The record stays with the test, which reads from it
        // what the dialog was asked and where it wrote.
        auto record = RecordingFileSaveDialog::install(
            RecordingFileSaveDialog::Answer(answer), folder.path());
        auto viewing = GlobalPdfViewerDialog::open(m_window.get(), m_report);
        QTRY_VERIFY(openViewer());
        QTRY_VERIFY(openViewer()->view()->hasFocus());
        GlobalBanner::clearBanner();
        keys::click(Qt::Key_D, Qt::ControlModifier);
        // Waits until the dialog has been asked; the events after it let the viewer act on the
        // answer before the banner is read.
        QTRY_COMPARE(record->requests.size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(bannerText(), banner);
        const SaveFileRequest &request = record->requests.first();
        QCOMPARE(request.baseName, QStringLiteral("z-report-demo-till-1-2024-03-09"));
        QCOMPARE(request.extension, QStringLiteral("pdf"));
        QCOMPARE(request.fileType, SaveFileType::pdf);
        // Checked in each row: a cancelled or failed save must leave no file at the recorded path.
        QCOMPARE(QFile::exists(record->lastPath), written);
        if (written) {
            QFile file(record->lastPath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The file must hold the very bytes of the viewer, which is still open after saving.
            QCOMPARE(file.readAll(), openViewer()->bytes());
        }
    }

    // The name mixes parent steps, slashes and a control character. The offered name and the place
    // of the written file are checked apart, since a harmless-looking name alone would not prove
    // where the file went.
    void aNameFromTheBackendCannotLeaveTheChosenFolder()
    {
        QTemporaryDir folder;
        auto record = RecordingFileSaveDialog::install(
            RecordingFileSaveDialog::Answer::write, folder.path());
        Base64EncodedFile file = m_report;
        file.filename = QStringLiteral("../../etc/cron.d/z\u0001report.pdf");
        auto viewing = GlobalPdfViewerDialog::open(m_window.get(), file);
        QTRY_VERIFY(openViewer());
        QTRY_VERIFY(openViewer()->view()->hasFocus());
        keys::click(Qt::Key_D, Qt::ControlModifier);
        QTRY_COMPARE(record->requests.size(), 1);
        const QString offered = record->requests.first().baseName;
        QVERIFY(!offered.contains(u'/'));
        QVERIFY(!offered.contains(u'\\'));
        QVERIFY(!offered.contains(QStringLiteral("..")));
        QVERIFY(!offered.contains(QChar(1)));
        // absolutePath() of the file is the directory it lies in, so this compares folder with
        // folder.
        QCOMPARE(QFileInfo(record->lastPath).absolutePath(), QDir(folder.path()).absolutePath());
    }

private:
    // Null between cleanup() and the next init().
    std::unique_ptr<QWidget> m_window;
    // Filled once in initTestCase(). Tests that need other content or another name change a copy.
    Base64EncodedFile m_report;
};

// The moc include below is needed because a class with Q_OBJECT is defined in a .cpp file.
ZADU_TEST(TestPdfViewer)
#include "test_pdf_viewer.moc"
