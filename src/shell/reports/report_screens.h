#pragma once
// The reports folder of the main menu, over the process's repositories and
// the signed-in user's roles.

#include "shell/menu/app_menu_items.h"

namespace MenuEntryActions {
AppMenuAction openSellerReport();
AppMenuAction openQuickTotals();
AppMenuAction openCashControlReport();
AppMenuAction openZReport();
AppMenuAction openWarehouseHistory();
} // namespace MenuEntryActions
