#pragma once
// The main menu's product pages in the page frame, over the session's
// repositories and signed-in user.

#include "shell/menu/app_menu_items.h"

// The Products entry: the products page.
AppPageBuilder productsPageBuilder();

class AppRepositories;
struct PricelistScreens;
// The price lists entry: the price lists page with its editor.
AppPageBuilder pricelistsPageBuilder();
// The price list editor's needs from the session's repositories.
PricelistScreens pricelistScreens(AppRepositories &repositories);
