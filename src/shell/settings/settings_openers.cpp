#include "shell/settings/settings_openers.h"

// Until the settings screens exist, both open nothing.
QCoro::Task<> openAppSettingsDialog(QWidget *, AppSession &)
{
    co_return;
}

void showChangePinPopover(QWidget *, AppSession &)
{
}
