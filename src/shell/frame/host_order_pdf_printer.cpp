/*
 * Passes the PDF on with the window active at the call, null if none is.
 */
#include "shell/frame/host_order_pdf_printer.h"

#include "ui/pdf/pdf_printing.h"

#include <QApplication>

QCoro::Task<bool> HostOrderPdfPrinter::printPdf(QByteArray pdf, QString documentName)
{
    co_return co_await printPdfBytes(
        std::move(pdf), std::move(documentName), QApplication::activeWindow());
}
