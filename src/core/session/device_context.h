#pragma once
// What the core utilities read of the linked device's information (tenant
// country and name, the device's store). The device session installs the
// real one once the device information is loaded; until then the device
// counts as unlinked: not Norwegian, no tenant name, no store.

#include <QString>

#include <memory>

class DeviceContext {
public:
    virtual ~DeviceContext() = default;
    virtual bool isNorwegianTenant() const = 0;
    virtual QString tenantName() const = 0;
    virtual QString storeUid() const = 0;

    static const DeviceContext &instance();
    // nullptr restores the unlinked context.
    static void setInstance(std::unique_ptr<DeviceContext> context);
};

// A context with fixed values, for tests and tools.
class FixedDeviceContext final : public DeviceContext {
public:
    bool norwegianTenant = false;
    QString tenant;
    QString store;

    bool isNorwegianTenant() const override { return norwegianTenant; }
    QString tenantName() const override { return tenant; }
    QString storeUid() const override { return store; }
};
