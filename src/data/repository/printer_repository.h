#pragma once
// One of the tenant's printers with its settings.

#include "api/core_api_setup.h"
#include "data/models/device/printer_model.h"

#include <QCoroTask>
#include <QString>

class PrinterRepository {
public:
    explicit PrinterRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<Printer> getPrinter(QString printerUid, QString tenantUid);

private:
    CoreApi &m_api;
};
