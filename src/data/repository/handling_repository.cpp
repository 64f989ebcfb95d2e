#include "data/repository/handling_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<HandlingListResponse> HandlingRepository::listHandlings(QString tenantUid)
{
    try {
        auto answer = co_await m_api.listHandlings(tenantUid);
        co_return HandlingListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}
