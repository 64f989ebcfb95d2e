#pragma once
// The settings of one of the tenant's extensions.

#include "api/core_api_setup.h"
#include "data/models/parties/tenant_extension_response_model.h"

#include <QCoroTask>
#include <QString>

class ExtensionRepository {
public:
    explicit ExtensionRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<TenantExtensionResponse> getTenantExtensionDetails(
        QString tenantExtensionUid, QString tenantUid);
    // The same answer as the backend's record, which DeviceManager keeps.
    QCoro::Task<wire::TenantExtensionResponseSchema> getTenantExtensionDetailsRecord(
        QString tenantExtensionUid, QString tenantUid);

private:
    CoreApi &m_api;
};
