/*
 * Fetches the country list, which takes no parameters, and converts it to the client list.
 */
#include "data/repository/country_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<CountryListResponse> CountryRepository::listCountries()
{
    auto answer = co_await mapFailures(m_api.listCountries());
    co_return CountryListResponse::fromZaduCore(answer);
}
