#pragma once
// The main menu's product pages in the page frame, over the session's
// repositories and signed-in user.

#include "shell/menu/app_menu_items.h"

// The Products entry: the products page.
AppPageBuilder productsPageBuilder();
