#pragma once

#include "features/sale/sale_cubit/sale_seams.h"

#include <QList>

#include <coroutine>

// Keeps every document it is handed and answers as the user would: printed,
// or cancelled when `cancels` is set. With `holds` set the dialog stays open
// until the test calls answer(), as a user who takes their time.
class FakeOrderPdfPrinter final : public OrderPdfPrinter {
public:
    struct Printed {
        QByteArray pdf;
        QString documentName;
    };

    QCoro::Task<bool> printPdf(QByteArray pdf, QString documentName) override
    {
        printed.append({ std::move(pdf), std::move(documentName) });
        if (holds)
            co_await Open { this };
        co_return !cancels;
    }

    // Closes the dialog held open; true when one was open.
    bool answer()
    {
        if (!m_open)
            return false;
        std::exchange(m_open, nullptr).resume();
        return true;
    }
    bool isOpen() const { return bool(m_open); }

    bool cancels = false;
    bool holds = false;
    QList<Printed> printed;

private:
    struct Open {
        FakeOrderPdfPrinter *printer;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> dialog) { printer->m_open = dialog; }
        void await_resume() const noexcept { }
    };
    std::coroutine_handle<> m_open;
};
