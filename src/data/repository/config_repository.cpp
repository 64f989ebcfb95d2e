/*
 * Reads two reference lists and converts them to client models.
 */
#include "data/repository/config_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<CurrencyListResponse> ConfigRepository::listCurrencies(QString tenantUid)
{
    // CurrencyRepository makes the same call, so a change to this path concerns both.
    auto answer = co_await mapFailures(m_api.listCurrencies(tenantUid));
    co_return CurrencyListResponse::fromZaduCore(answer);
}

QCoro::Task<LabelMetadataListResponse> ConfigRepository::listLabels()
{
    auto answer = co_await mapFailures(m_api.listLabels());
    co_return LabelMetadataListResponse::fromZaduCore(answer);
}
