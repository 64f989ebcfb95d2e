#pragma once
// The service screens as the rest of the client reaches them: the main
// menu's service orders page and the service order dialog for screens that
// show a service order reference, over the process's repositories and the
// signed-in session. Installed at start-up.

#include "features/service/service_screens.h"
#include "shell/menu/app_menu_items.h"

class AppRepositories;
class AppSessionHandle;

ServiceScreens serviceScreens(AppRepositories &repositories, const AppSessionHandle &session);

// The service domain's installer of the registry: the service order
// dialog and the service work's sale screen, and the RMA screens
// (rma_screens.h).
void installServiceScreens(AppRepositories &repositories, const AppSessionHandle &session);
void removeServiceScreens();

// The Service entry of the main menu: the service orders page in the page frame.
AppPageBuilder serviceOrdersPageBuilder();
