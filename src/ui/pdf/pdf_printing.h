#pragma once
// Printing a PDF document: the seam to the host's print dialog, and the
// rendering of the pages onto the printer the user chose.
//
// The host dialog is in force unless a test installs another (one that
// points the printer at a PDF file and accepts, or one that cancels).

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>

class QPdfDocument;
class QPrinter;
class QWidget;

class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    // Lets the user set up printer; false when the user cancels.
    virtual QCoro::Task<bool> choose(QPrinter &printer, QWidget *parent) = 0;

    static PrintDialog &instance();
    // nullptr puts the host dialog back.
    static void setInstance(std::unique_ptr<PrintDialog> dialog);
};

// The platform's print dialog, window-modal over parent, awaited.
class HostPrintDialog final : public PrintDialog {
public:
    QCoro::Task<bool> choose(QPrinter &printer, QWidget *parent) override;

    // The next dialog shown answers by itself once it is up: accepted with
    // the printer writing a PDF file to this path, or cancelled (none).
    // Lets a test run this host path itself; the dialog is shown and
    // awaited as ever.
    static void setNextAnswer(std::optional<QString> pdfPath);
};

// Every page of the document onto the printer, each scaled to fit its
// page and centred. False when the printer cannot be started or a page
// does not render.
bool printPdfDocument(QPdfDocument &document, QPrinter &printer);

// Asks through PrintDialog, then prints with jobName as the job's name.
// True when the document went to the printer, false when the user
// cancelled; throws AppException when printing failed. A print written to a
// PDF file says where it was saved in a success banner.
QCoro::Task<bool> printPdf(QPdfDocument &document, const QString &jobName, QWidget *parent);
// The same for a document given as its bytes; throws AppException when they
// are no readable PDF.
QCoro::Task<bool> printPdfBytes(QByteArray pdf, QString jobName, QWidget *parent);
