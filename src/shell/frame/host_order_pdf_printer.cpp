#include "shell/frame/host_order_pdf_printer.h"

#include "foundation/exceptions.h"
#include "ui/pdf/pdf_printing.h"

#include <QApplication>
#include <QBuffer>
#include <QPdfDocument>
#include <QPointer>

#include <QCoroSignal>

#include <memory>

QCoro::Task<bool> HostOrderPdfPrinter::printPdf(QByteArray pdf, QString documentName)
{
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    while (document.status() == QPdfDocument::Status::Loading)
        co_await qCoro(&document, &QPdfDocument::statusChanged);
    if (document.status() != QPdfDocument::Status::Ready)
        throw AppException(QStringLiteral("The document is not a readable PDF"));
    co_return co_await ::printPdf(document, documentName, QApplication::activeWindow());
}
