#pragma once
// The sale's PDF printing on this machine: the document through the
// platform's print dialog, over the window that is active.

#include "features/sale/sale_cubit/sale_seams.h"

class HostOrderPdfPrinter final : public OrderPdfPrinter {
public:
    QCoro::Task<bool> printPdf(QByteArray pdf, QString documentName) override;
};
