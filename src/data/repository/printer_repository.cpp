/*
 * Reads one printer by its uid and converts the answer into the app's model.
 */
#include "data/repository/printer_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<Printer> PrinterRepository::getPrinter(QString printerUid, QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.getPrinter(tenantUid, printerUid));
    co_return Printer::fromZaduCore(answer);
}
