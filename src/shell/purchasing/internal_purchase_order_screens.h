#pragma once
// The internal purchase order screens as the rest of the client reaches
// them, over the process's repositories: the main menu's internal orders
// page, the order dialog for the stock history, and the label dialog for
// the order dialog's "Print labels".

#include "features/purchasing/internal_purchase_orders/internal_purchase_order_repositories.h"
#include "shell/menu/app_menu_items.h"

class AppRepositories;

InternalPurchaseOrderRepositories internalPurchaseOrderRepositories(AppRepositories &repositories);

class AppSessionHandle;

void installInternalPurchaseOrderScreens(const AppSessionHandle &session);

namespace MenuEntryActions {
AppPageBuilder internalPurchaseOrdersPage();
} // namespace MenuEntryActions
