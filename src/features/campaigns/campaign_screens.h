#pragma once
// What the campaign screens work with: the repositories the application
// root made, handed down by the screen that opens them, and the one link
// the shell puts in (the price list editor), so that this folder includes
// none of the screens it opens elsewhere.
//
//   CampaignScreens screens = campaignScreens(repositories); // the shell's
//   co_await CampaignOpenDialog::open(this, screens, campaign.campaignUid);

#include <QCoroTask>
#include <QString>

#include <functional>

class BrandRepository;
class CampaignRepository;
class CustomerGroupRepository;
class PriceRepository;
class ProductGroupRepository;
class ProductRepository;
class StoreRepository;
class QWidget;

struct CampaignScreens {
    CampaignRepository *campaigns = nullptr;
    ProductGroupRepository *productGroups = nullptr;
    StoreRepository *stores = nullptr;
    CustomerGroupRepository *customerGroups = nullptr;
    PriceRepository *prices = nullptr;
    ProductRepository *products = nullptr;
    BrandRepository *brands = nullptr;
};

// Opens the price list of a price-list campaign and completes when it has
// closed. The shell installs the editor; until then nothing opens.
using CampaignPricelistOpener
    = std::function<QCoro::Task<>(QWidget *context, QString pricelistUid)>;
void setCampaignPricelistOpener(CampaignPricelistOpener opener);
bool campaignPricelistOpenerInstalled();
QCoro::Task<> openCampaignPricelist(QWidget *context, QString pricelistUid);
