#include "data/repository/country_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<CountryListResponse> CountryRepository::listCountries()
{
    try {
        auto answer = co_await m_api.listCountries();
        co_return CountryListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}
