#pragma once
// The countries for addresses and phone prefixes.

#include "api/core_api_setup.h"
#include "data/models/reference/reference_list_model.h"

#include <QCoroTask>

class CountryRepository {
public:
    explicit CountryRepository(CoreApi &api)
        : m_api(api)
    {
    }

    // Not under a tenant.
    QCoro::Task<CountryListResponse> listCountries();

private:
    CoreApi &m_api;
};
