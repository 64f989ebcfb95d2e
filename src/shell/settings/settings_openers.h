#pragma once
// How the signed-in frame opens the user's settings: the settings dialog
// from the main menu, the PIN change below the user's name in the app bar.

#include <QCoroTask>

class QWidget;
struct AppSession;

// Completes when the dialog closes.
QCoro::Task<> openAppSettingsDialog(QWidget *context, AppSession &session);
// Opens the popover below the anchor and returns at once.
void showChangePinPopover(QWidget *anchor, AppSession &session);
