/*
 * Reads one tenant extension through the core API, as a client model or as the plain wire record.
 */
#include "data/repository/extension_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<TenantExtensionResponse> ExtensionRepository::getTenantExtensionDetails(
    QString tenantExtensionUid, QString tenantUid)
{
    // The API takes the tenant first; both uids are QString, so swapped arguments would still
    // compile.
    auto answer
        = co_await mapFailures(m_api.getTenantExtensionDetails(tenantUid, tenantExtensionUid));
    co_return TenantExtensionResponse::fromZaduCore(answer);
}

QCoro::Task<wire::TenantExtensionResponseSchema>
ExtensionRepository::getTenantExtensionDetailsRecord(QString tenantExtensionUid, QString tenantUid)
{
    co_return co_await mapFailures(m_api.getTenantExtensionDetails(tenantUid, tenantExtensionUid));
}
