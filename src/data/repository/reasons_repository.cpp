#include "data/repository/reasons_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<ReasonListResponse> ReasonsRepository::listReasons(
    ReasonTypeENUM reasonType, QString tenantUid, std::optional<QString> sortBy)
{
    try {
        coreapi::WireText type(toZaduCore(reasonType));
        auto answer = co_await m_api.listReasons(tenantUid, sortBy, type);
        co_return ReasonListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}
