#pragma once
// The RMA order screens as the rest of the client reaches them: the main
// menu's RMA orders page and the RMA order dialog of the stock history,
// over the process's repositories. Installed at start-up.

#include "features/service/rma/rma_screens.h"
#include "shell/menu/app_menu_items.h"

class AppRepositories;

RmaScreens rmaScreens(AppRepositories &repositories);

// Called by the service domain's installer.
void installRmaScreens(AppRepositories &repositories);
void removeRmaScreens();

// The RMA-order entry of the main menu: the RMA orders page in the page frame.
AppPageBuilder rmaOrdersPageBuilder();
