#pragma once
// What the campaign screens work with: the repositories the application
// root made, handed down by the screen that opens them. The price list
// editor they open is a slot of CampaignLinks (campaign_links.h).
//
//   CampaignScreens screens = campaignScreens(repositories); // the shell's
//   co_await CampaignOpenDialog::open(this, screens, campaign.campaignUid);

class BrandRepository;
class CampaignRepository;
class CustomerGroupRepository;
class PriceRepository;
class ProductGroupRepository;
class ProductRepository;
class StoreRepository;

struct CampaignScreens {
    CampaignRepository *campaigns = nullptr;
    ProductGroupRepository *productGroups = nullptr;
    StoreRepository *stores = nullptr;
    CustomerGroupRepository *customerGroups = nullptr;
    PriceRepository *prices = nullptr;
    ProductRepository *products = nullptr;
    BrandRepository *brands = nullptr;
};
