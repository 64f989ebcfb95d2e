/*
 * Lists a tenant's users and updates the signed-in account, turning models into wire bodies on the
 * way out and wire answers into models on the way back.
 */
#include "data/repository/tenant_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<TenantUserListResponse> TenantRepository::listUsers(
    QString tenantUid, std::optional<int> pageSize)
{
    // An absent pageSize is passed on as it is; no default is filled in here.
    auto answer = co_await mapFailures(m_api.listUsers(tenantUid, pageSize));
    co_return TenantUserListResponse::fromZaduCore(answer);
}

QCoro::Task<TenantUser> TenantRepository::updateTenantAccountInfo(
    TenantUserUpdate update, QString tenantUid)
{
    wire::TenantUserUpdateRequestSchema body = update.toZaduCore();
    auto answer = co_await mapFailures(m_api.updateTenantAccountInfo(std::move(body), tenantUid));
    co_return TenantUser::fromZaduCore(answer);
}
