/*
 * Small helpers for forms: the mark on required labels, the lookup of a wrapper that turns field
 * borders off, and the touch-mode setting.
 */
#include "ui/focus/form_helpers.h"

#include "device/device_manager.h"

std::optional<QString> requiredFieldLabel(const std::optional<QString> &label, bool required)
{
    // An absent label stays absent even when required; "Name" becomes "Name *".
    if (!label || !required)
        return label;
    return *label + QStringLiteral(" *");
}

DisableInputDecorationBorder::DisableInputDecorationBorder(
    QWidget *child, bool disableBorder, QWidget *parent)
    : SingleChildWidget(child, parent)
    , m_disableBorder(disableBorder)
{
}

bool DisableInputDecorationBorder::disablesBorderOf(const QWidget *field)
{
    // The nearest wrapper decides, so an inner one set to false overrides an outer one set to
    // true.
    for (const QWidget *w = field; w; w = w->parentWidget()) {
        if (const auto *frame = qobject_cast<const DisableInputDecorationBorder *>(w))
            return frame->disableBorder();
    }
    return false;
}

bool isTouchMode()
{
    // Before the device record is loaded there is no link, so no touch mode.
    const DeviceManager &device = DeviceManager::instance();
    // The order matters: the onboarding data is read only once the storage is initialized.
    return device.storage().isInitialized() && device.currentOnboardingData().touchMode;
}
