/*
 * Prints a PDF in two steps: the installed print dialog sets up a QPrinter, then each page is
 * rendered as an image and painted onto it. The dialog is awaited, so the document may be deleted
 * before the choice arrives, and printPdf watches for that. A cancelled dialog comes back as false
 * while a failure to print is thrown, so callers can tell the two apart.
 */
#include "ui/pdf/pdf_printing.h"

#include "foundation/exceptions.h"
#include "foundation/replaceable.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/window_await.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <QCoroSignal>

#include <cmath>

namespace {
using CurrentDialog = ReplaceableInstance<PrintDialog, HostPrintDialog>;

// The outer optional says whether an answer is waiting, the inner one what it is: a path accepts,
// an inner nullopt cancels.
std::optional<std::optional<QString>> &nextAnswer()
{
    static std::optional<std::optional<QString>> answer;
    return answer;
}

void answerOnceShown(QPrintDialog *dialog, QPrinter *printer, std::optional<QString> pdfPath)
{
    // The zero timer fires only once control is back in the event loop, after choose() has gone on
    // to await the dialog; with dialog as its context it is dropped if the dialog is destroyed
    // first.
    QTimer::singleShot(0, dialog, [dialog, printer, pdfPath = std::move(pdfPath)] {
        if (!pdfPath) {
            dialog->reject();
            return;
        }
        // The dialog's own accept() would set the printer up from its
        // controls again: the path given here is the user's choice.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(*pdfPath);
        dialog->done(QDialog::Accepted);
    });
}
} // namespace

void HostPrintDialog::setNextAnswer(std::optional<QString> pdfPath)
{
    nextAnswer() = std::move(pdfPath);
}

PrintDialog &PrintDialog::instance()
{
    return CurrentDialog::get();
}

void PrintDialog::setInstance(std::unique_ptr<PrintDialog> dialog)
{
    CurrentDialog::set(std::move(dialog));
}

QCoro::Task<bool> HostPrintDialog::choose(QPrinter &printer, QWidget *parent)
{
    auto *dialog = new QPrintDialog(&printer, parent);
    // The exchange empties the slot, so an answer serves one dialog and the next one waits for the
    // user.
    if (auto answer = std::exchange(nextAnswer(), std::nullopt))
        answerOnceShown(dialog, &printer, std::move(*answer));
    const WindowEnd end = co_await awaitWindow(dialog);
    co_return end.accepted();
}

bool printPdfDocument(QPdfDocument &document, QPrinter &printer)
{
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() == 0)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const int pages = document.pageCount();
    const double dpi = printer.resolution();
    for (int page = 0; page < pages; ++page) {
        // begin() has already opened the first page; a newPage() before it would leave a blank
        // sheet in front.
        if (page > 0 && !printer.newPage())
            return false;
        const QRect target = painter.viewport();
        // The page at the printer's resolution, scaled to fit and centred.
        const QSizeF points = document.pagePointSize(page);
        // Points are 1/72 inch: 612 points at 600 dpi give 5100 pixels. The scaling then enlarges
        // as well as shrinks, until one side meets the target.
        QSizeF pixels(points.width() * dpi / 72.0, points.height() * dpi / 72.0);
        pixels.scale(target.size(), Qt::KeepAspectRatio);
        const QSize size(std::max(1, int(std::lround(pixels.width()))),
            std::max(1, int(std::lround(pixels.height()))));
        const QImage image = document.render(page, size);
        if (image.isNull())
            return false;
        const QPoint at(target.left() + (target.width() - size.width()) / 2,
            target.top() + (target.height() - size.height()) / 2);
        painter.drawImage(at, image);
    }
    return painter.end();
}

QCoro::Task<bool> printPdf(QPdfDocument &document, const QString &jobName, QWidget *parent)
{
    QPointer<QPdfDocument> alive(&document);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // jobName is a reference, so it is used here, before the first suspension.
    printer->setDocName(jobName);
    const bool chosen = co_await PrintDialog::instance().choose(*printer, parent);
    if (!chosen)
        co_return false;
    if (!alive)
        throw AppException(QStringLiteral("The document was closed before it was printed"));
    if (!printPdfDocument(document, *printer))
        throw AppException(QStringLiteral("The document could not be printed"));
    // Without a printer the host dialog writes a PDF file: the user is told
    // where it went, whoever asked for the print.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
        GlobalBanner::showSuccessBanner(
            t().fileWasSavedAsPdf(QDir::toNativeSeparators(printer->outputFileName())));
    co_return true;
}

QCoro::Task<bool> printPdfBytes(QByteArray pdf, QString jobName, QWidget *parent)
{
    // The buffer works on pdf itself and is declared before document, so it is destroyed after the
    // document that reads from it.
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    while (document.status() == QPdfDocument::Status::Loading)
        co_await qCoro(&document, &QPdfDocument::statusChanged);
    if (document.status() != QPdfDocument::Status::Ready)
        throw AppException(QStringLiteral("The document is not a readable PDF"));
    co_return co_await printPdf(document, jobName, parent);
}
