#pragma once
// Linking this device to a tenant, store and till with a device code, before
// the device holds any token.

#include "api/core_public_api.h"
#include "data/models/device/device_link_model.h"

#include <QCoroTask>
#include <QString>

class OnboardingRepository {
public:
    explicit OnboardingRepository(CorePublicApi &api)
        : m_api(api)
    {
    }

    // The device code is typed by the user: it travels as one path segment
    // (percent-encoded), and "." or ".." is refused with
    // std::invalid_argument before anything is sent.
    QCoro::Task<DeviceLinkResponse> linkPhysicalDevice(
        DeviceLinkRequest request, QString deviceCode);

private:
    CorePublicApi &m_api;
};
