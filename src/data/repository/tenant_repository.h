#pragma once
// The tenant's users and the signed-in user's own account.

#include "api/core_api_setup.h"
#include "data/models/parties/tenant_user_model.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class TenantRepository {
public:
    explicit TenantRepository(CoreApi &api)
        : m_api(api)
    {
    }

    // Sorted by display name; without a page size the backend's own applies.
    QCoro::Task<TenantUserListResponse> listUsers(
        QString tenantUid, std::optional<int> pageSize = std::nullopt);
    // Changes the signed-in user's password or language.
    QCoro::Task<TenantUser> updateTenantAccountInfo(TenantUserUpdate update, QString tenantUid);

private:
    CoreApi &m_api;
};
