#include "shell/menu/touch_mode_switch_widget.h"

#include "device/device_manager.h"
#include "l10n/localizations.h"
#include "shell/settings/app_settings_cubit.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/global_touch_switch_widget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

namespace {

bool touchModeSetting()
{
    auto &device = DeviceManager::instance();
    return device.isInitialized() && device.currentOnboardingData().touchMode;
}

} // namespace

TouchModeSwitchWidget::TouchModeSwitchWidget(
    AppSettingsCubit *settings, std::function<void(bool)> onChanged, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_onChanged(std::move(onChanged))
{
    setObjectName(QStringLiteral("touchModeSwitch"));
    auto *label = new QLabel(t().touchMode());
    label->setObjectName(QStringLiteral("touchModeLabel"));
    setTextStyle(label, TextStyleRole::titleMedium);
    label->setForegroundRole(QPalette::PlaceholderText);
    m_switch = new GlobalTouchSwitchWidget(
        [this](bool value) { onSwitched(value); }, touchModeSetting(), false, label, this);
    m_switch->toggle()->setAccessibleName(t().touchMode());
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(m_switch);
}

bool TouchModeSwitchWidget::value() const
{
    return m_switch->value();
}

void TouchModeSwitchWidget::refresh()
{
    m_switch->setValue(touchModeSetting());
}

void TouchModeSwitchWidget::onSwitched(bool value)
{
    // The change restyles the whole application and the frame then closes
    // the menu dialog that holds this switch: done inside the switch's own
    // click, that pulled the widgets out from under the event being handled.
    // So it runs once the event has returned, even when the row is gone by
    // then (the user did switch).
    QMetaObject::invokeMethod(
        qApp,
        [self = QPointer<TouchModeSwitchWidget>(this), onChanged = m_onChanged,
            settings = QPointer<AppSettingsCubit>(m_settings), value] {
            if (onChanged)
                onChanged(value);
            if (value && settings)
                settings->changeThemeToZaduDefault();
            if (self)
                self->m_switch->setValue(value);
        },
        Qt::QueuedConnection);
}
