#pragma once
// What the shared dialogs read of the linked device: its store (uid, default
// warehouses, organisation) and its tenant. Before the device information
// is loaded every value is empty, so a dialog can still be built (and
// fails its requests instead).

#include "data/models/device/device_info_model.h"

namespace shared_device {

DeviceInfo info();
inline Store store()
{
    return info().store;
}
QString tenantUid();

} // namespace shared_device
