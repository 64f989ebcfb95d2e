#pragma once
// The tenant's currencies and the label templates the backend can print.

#include "api/core_api_setup.h"
#include "data/models/device/printer_model.h"
#include "data/models/reference/reference_list_model.h"

#include <QCoroTask>
#include <QString>

class ConfigRepository {
public:
    explicit ConfigRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<CurrencyListResponse> listCurrencies(QString tenantUid);
    // Not under a tenant.
    QCoro::Task<LabelMetadataListResponse> listLabels();

private:
    CoreApi &m_api;
};
