#pragma once
// What the sale state holder needs from the screens and the platform, as
// small interfaces the application fills in and tests replace.

#include <QByteArray>
#include <QCoroTask>
#include <QString>

// Hands a PDF to the platform's print dialog; true when it printed, false
// when the user cancelled.
class OrderPdfPrinter {
public:
    virtual ~OrderPdfPrinter() = default;
    virtual QCoro::Task<bool> printPdf(QByteArray pdf, QString documentName) = 0;
};
