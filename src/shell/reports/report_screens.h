#pragma once
// The reports folder of the main menu, over the process's repositories and
// the signed-in user's roles.

#include "shell/menu/app_menu_items.h"

// The reports domain's installer of the registry: the report dialogs other
// screens open (the sale's More dialog) and the stock history's openers of
// orders and service orders.
class AppSessionHandle;

void installReportScreens(const AppSessionHandle &session);

namespace MenuEntryActions {
AppMenuAction openSellerReport();
AppMenuAction openQuickTotals();
AppMenuAction openCashControlReport();
AppMenuAction openZReport();
AppMenuAction openWarehouseHistory();
} // namespace MenuEntryActions
