#include "data/repository/config_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<CurrencyListResponse> ConfigRepository::listCurrencies(QString tenantUid)
{
    try {
        auto answer = co_await m_api.listCurrencies(tenantUid);
        co_return CurrencyListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<LabelMetadataListResponse> ConfigRepository::listLabels()
{
    try {
        auto answer = co_await m_api.listLabels();
        co_return LabelMetadataListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}
