#include "data/repository/extension_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<TenantExtensionResponse> ExtensionRepository::getTenantExtensionDetails(
    QString tenantExtensionUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.getTenantExtensionDetails(tenantUid, tenantExtensionUid);
        co_return TenantExtensionResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}
