/*
 * Keeps the one process-wide DeviceContext in a function-local static; replacing it destroys the
 * old one, so references from instance() must not be kept.
 */
#include "core/session/device_context.h"

namespace {

std::unique_ptr<DeviceContext> &current()
{
    static std::unique_ptr<DeviceContext> context = std::make_unique<FixedDeviceContext>();
    return context;
}

} // namespace

const DeviceContext &DeviceContext::instance()
{
    return *current();
}

void DeviceContext::setInstance(std::unique_ptr<DeviceContext> context)
{
    current() = context ? std::move(context) : std::make_unique<FixedDeviceContext>();
}
