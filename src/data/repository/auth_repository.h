#pragma once
// A user's sign-in on the linked device with user code and password (PIN).

#include "api/core_device_api.h"
#include "data/models/device/device_link_model.h"

#include <QCoroTask>
#include <QString>

class AuthRepository {
public:
    explicit AuthRepository(DeviceApi &api)
        : m_api(api)
    {
    }

    // Reads the device information, signs in, and only when all of that
    // succeeded stores the access token: a failed sign-in leaves none behind.
    // The signed-in user carries the tenant and store of this device, not
    // the user's default store. The password stays in memory, in the result.
    QCoro::Task<LoginResponse> login(QString password, QString userCode);

private:
    DeviceApi &m_api;
};
