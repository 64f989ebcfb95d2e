#include "data/repository/hourly_rate_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<HourlyRateListResponse> HourlyRateRepository::listHourlyRates(QString tenantUid)
{
    try {
        auto answer = co_await m_api.listHourlyRates(tenantUid);
        co_return HourlyRateListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}
