#pragma once
// The tenant's hourly rates for booking work hours on service orders.

#include "api/core_api_service.h"
#include "data/models/service/service_order_model.h"

#include <QCoroTask>
#include <QString>

class HourlyRateRepository {
public:
    explicit HourlyRateRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<HourlyRateListResponse> listHourlyRates(QString tenantUid);

private:
    CoreApi &m_api;
};
