/*
 * Looks up a tenant's reasons of one type in a single request: enum to wire text, then answer to
 * model.
 */
#include "data/repository/reasons_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<ReasonListResponse> ReasonsRepository::listReasons(
    ReasonTypeENUM reasonType, QString tenantUid, std::optional<QString> sortBy)
{
    coreapi::WireText type(toZaduCore(reasonType));
    auto answer = co_await mapFailures(m_api.listReasons(tenantUid, sortBy, type));
    co_return ReasonListResponse::fromZaduCore(answer);
}
