#pragma once
// The linked device itself, with its device token: its information, the
// backend's health and the users who may sign in on it.

#include "api/core_device_api.h"
#include "data/models/device/device_info_model.h"
#include "data/models/device/device_link_model.h"
#include "data/support/enums/client_enums.h"

#include <QCoroTask>
#include <QList>

class DeviceRepository {
public:
    explicit DeviceRepository(DeviceApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<DeviceInfo> getDeviceInformation();
    // The same answer as the backend's record, which DeviceManager keeps.
    QCoro::Task<wire::DeviceInfoResponseSchema> getDeviceInformationRecord();
    QCoro::Task<DeviceHealthStatusResponse> getHealth();
    // Sorted by display name, ascending.
    QCoro::Task<DeviceUserListResponse> listDeviceUsers(QList<TenantAccountTypeENUM> accountTypes);

private:
    DeviceApi &m_api;
};
