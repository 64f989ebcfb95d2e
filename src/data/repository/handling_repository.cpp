/*
 * Fetches the tenant's handlings with one API call and converts the wire answer afterwards.
 */
#include "data/repository/handling_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<HandlingListResponse> HandlingRepository::listHandlings(QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.listHandlings(tenantUid));
    co_return HandlingListResponse::fromZaduCore(answer);
}
