#pragma once

#include "features/sale/sale_cubit/sale_seams.h"

#include <QList>

// Keeps every document it is handed and answers as the user would: printed,
// or cancelled when `cancels` is set.
class FakeOrderPdfPrinter final : public OrderPdfPrinter {
public:
    struct Printed {
        QByteArray pdf;
        QString documentName;
    };

    QCoro::Task<bool> printPdf(QByteArray pdf, QString documentName) override
    {
        printed.append({ std::move(pdf), std::move(documentName) });
        co_return !cancels;
    }

    bool cancels = false;
    QList<Printed> printed;
};
