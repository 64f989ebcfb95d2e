#pragma once
// The customer reservation screens as the rest of the client reaches them:
// the purchase order's reservations dialog, the sale line's reservation on
// a purchase order, the order details behind the reservation rows, and the
// customer reservations page of the main menu.

#include "shell/menu/app_menu_items.h"

// Called by the receiving domain's installer.
class AppSessionHandle;

void installCustomerReservationsScreens(const AppSessionHandle &session);

namespace MenuEntryActions {
AppPageBuilder customerReservationsPage();
} // namespace MenuEntryActions
