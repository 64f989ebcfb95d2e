/*
 * Fetches a tenant's currencies inside mapFailures and converts the wire list to the client's.
 */
#include "data/repository/currency_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<CurrencyListResponse> CurrencyRepository::listCurrencies(QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.listCurrencies(tenantUid));
    co_return CurrencyListResponse::fromZaduCore(answer);
}
