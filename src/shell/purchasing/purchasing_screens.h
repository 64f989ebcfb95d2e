#pragma once
// The purchasing screens as the rest of the client reaches them, over the
// process's repositories: the purchases, receivement and suppliers pages of
// the main menu.

#include "features/purchasing/purchasing_repositories.h"
#include "shell/menu/app_menu_items.h"

class AppRepositories;
class AppSessionHandle;

PurchasingRepositories purchasingRepositories(AppRepositories &repositories);

// The signed-in user for the purchase price prompt, and the product card's
// purchase-order tab.
void installPurchasingScreens(const AppSessionHandle &session);

namespace MenuEntryActions {
AppPageBuilder purchasesPage();
AppPageBuilder receivementPage();
AppPageBuilder suppliersPage();
} // namespace MenuEntryActions
