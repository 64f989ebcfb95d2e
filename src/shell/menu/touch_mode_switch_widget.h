#pragma once
// The touch-mode switch at the end of the sale entry of the main menu: the
// text "Touch mode" and a switch showing the current link's touch mode.
// Switching reports the new value; switching on also brings back the
// default look, since the touch layout is drawn in it only.

#include <QWidget>

#include <functional>

class AppSettingsCubit;
class GlobalTouchSwitchWidget;

class TouchModeSwitchWidget : public QWidget {
    Q_OBJECT
public:
    TouchModeSwitchWidget(
        AppSettingsCubit *settings, std::function<void(bool)> onChanged, QWidget *parent = nullptr);

    bool value() const;
    GlobalTouchSwitchWidget *switchRow() const { return m_switch; }
    // Reads the current link's touch mode again.
    void refresh();

private:
    void onSwitched(bool value);

    AppSettingsCubit *m_settings;
    std::function<void(bool)> m_onChanged;
    GlobalTouchSwitchWidget *m_switch;
};
