#pragma once
// The reports folder of the main menu, over the process's repositories and
// the signed-in user's roles.

#include "shell/menu/app_menu_items.h"

// Points the report openers other screens use (the sale's More dialog) at
// the dialogs below, and takes them away.
void installReportDialogs();
void removeReportDialogs();

namespace MenuEntryActions {
AppMenuAction openSellerReport();
AppMenuAction openQuickTotals();
AppMenuAction openCashControlReport();
AppMenuAction openZReport();
AppMenuAction openWarehouseHistory();
} // namespace MenuEntryActions
