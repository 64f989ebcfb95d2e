#include "features/shared/device_context.h"

#include "device/device_manager.h"

namespace shared_device {

DeviceInfo info()
{
    // Read afresh on every call: a new device link brings new information.
    const DeviceManager &device = DeviceManager::instance();
    return device.hasDeviceInfo() ? DeviceInfo::fromZaduCore(device.deviceInfo())
                                  : DeviceInfo::empty();
}

QString tenantUid()
{
    const DeviceManager &device = DeviceManager::instance();
    return device.hasDeviceInfo() ? device.tenantUid() : QString();
}

} // namespace shared_device
