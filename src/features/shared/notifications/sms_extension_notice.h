#pragma once
// "SMS extension is not activated" in a popover above the control that
// would have sent the SMS, for a tenant without the SMS extension.

class QWidget;

void showSmsExtensionNotConfigured(QWidget *anchor);
