#include "data/repository/printer_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<Printer> PrinterRepository::getPrinter(QString printerUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.getPrinter(tenantUid, printerUid);
        co_return Printer::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}
