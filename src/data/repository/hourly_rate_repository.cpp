/*
 * Fetches the tenant's hourly rates with one API call and converts the wire answer afterwards.
 */
#include "data/repository/hourly_rate_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<HourlyRateListResponse> HourlyRateRepository::listHourlyRates(QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.listHourlyRates(tenantUid));
    co_return HourlyRateListResponse::fromZaduCore(answer);
}
