#pragma once
// The campaign screens as the rest of the client reaches them: the main
// menu's campaigns page over the process's repositories, and the price
// list of a price-list campaign (the "not in this version" notice until
// the price list editor is installed over it). Installed at start-up.

#include "features/campaigns/campaign_screens.h"
#include "shell/menu/app_menu_items.h"

class AppRepositories;

CampaignScreens campaignScreens(AppRepositories &repositories);
void installCampaignScreens(AppRepositories &repositories);
void removeCampaignScreens();
// The main menu's campaigns page.
AppPageBuilder campaignsPageBuilder();
