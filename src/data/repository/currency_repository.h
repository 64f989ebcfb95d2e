/*
 * Offers the currency list as a coroutine on a borrowed CoreApi.
 */
#pragma once
// The tenant's currencies with their exchange rates.

#include "api/core_api_setup.h"
#include "data/models/reference/reference_list_model.h"

#include <QCoroTask>
#include <QString>

class CurrencyRepository {
public:
    // Only a reference is kept, so api must outlive this object.
    explicit CurrencyRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<CurrencyListResponse> listCurrencies(QString tenantUid);

private:
    CoreApi &m_api;
};
