#pragma once
// The handlings the tenant has defined (picking, preparation, ...).

#include "api/core_api_checkout.h"
#include "data/models/orders/handling_model.h"

#include <QCoroTask>
#include <QString>

class HandlingRepository {
public:
    explicit HandlingRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<HandlingListResponse> listHandlings(QString tenantUid);

private:
    CoreApi &m_api;
};
