#pragma once
// The deliveries screens as the rest of the client reaches them, over the
// signed-in session's repositories: the main menu's deliveries page, and
// one delivery for the order ticket's delivery line.

#include "features/deliveries/deliveries_services.h"
#include "shell/menu/app_menu_items.h"

class AppRepositories;
class AppSessionHandle;

DeliveriesServices deliveriesServices(AppRepositories &repositories);

// The ticket's delivery opener.
void installDeliveryScreens(const AppSessionHandle &session);

namespace MenuEntryActions {
AppPageBuilder deliveriesPage();
} // namespace MenuEntryActions
