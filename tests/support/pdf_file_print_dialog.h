#pragma once
// A print dialog for tests: the user "chooses" a PDF printer that writes
// into a file the test names, or cancels.

#include "ui/pdf/pdf_printing.h"

#include <QPrinter>

class PdfFilePrintDialog final : public PrintDialog {
public:
    // An empty path: the user cancels.
    explicit PdfFilePrintDialog(QString outputPath)
        : m_outputPath(std::move(outputPath))
    {
    }

    QCoro::Task<bool> choose(QPrinter &printer, QWidget *) override
    {
        ++m_asked;
        if (m_outputPath.isEmpty())
            co_return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_outputPath);
        m_jobName = printer.docName();
        co_return true;
    }

    int asked() const { return m_asked; }
    QString jobName() const { return m_jobName; }

private:
    QString m_outputPath;
    QString m_jobName;
    int m_asked = 0;
};
