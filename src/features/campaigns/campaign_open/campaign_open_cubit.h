#pragma once
// The campaign card's state: the campaign with every product group and the
// tenant's stores, the status changes the backend allows (new to active,
// active to new, active to closed), renaming, validity, stores, deletion,
// the selection of products, brands and groups it includes or excludes,
// and the rows marked in that selection.
//
// Each operation reports through its own one-shot state, which the next
// emission of any kind sets back to idle: a listener sees each outcome in
// exactly one state. The campaign is always the backend's last answer.

#include "data/models/campaigns/campaign_model.h"
#include "data/models/parties/store_model.h"
#include "data/models/products/catalogue_reference_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "features/campaigns/widgets/campaign_chips.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <optional>

class CampaignRepository;
class ProductGroupRepository;
class StoreRepository;

enum class CampaignSelectionItemTypeENUM { product, productGroup, brand };
ZADU_ENUM_NAMES(CampaignSelectionItemTypeENUM, "product", "productGroup", "brand")
QString label(CampaignSelectionItemTypeENUM type);

// One row of the selection list. The SKU takes no part in equality.
struct CampaignSelectionItemModel {
    QString name;
    std::optional<QString> sku;
    QString uid;
    CampaignSelectionItemTypeENUM type = CampaignSelectionItemTypeENUM::product;
    CampaignSelectionItemInclusionENUM inclusion = CampaignSelectionItemInclusionENUM::include;

    bool operator==(const CampaignSelectionItemModel &o) const
    {
        return name == o.name && uid == o.uid && type == o.type && inclusion == o.inclusion;
    }
};

struct CampaignOpenState {
    AsyncData<Campaign> campaignData = {};
    AsyncData<QList<ProductGroup>> productGroupsData = {};
    AsyncData<QList<Store>> storesData = {};
    AsyncState<> productCreateSelectionState = {};
    AsyncState<> productDeleteIncludeSelectionState = {};
    AsyncState<> campaignDetailsUpdateState = {};
    AsyncState<> campaignDeleteState = {};
    AsyncState<CampaignStatusENUM> campaignUpdateStatusState = {};
    QList<CampaignSelectionItemModel> selectedCampaignSelectionItems = {};

    bool operator==(const CampaignOpenState &) const = default;

    // Loaded data and marks are kept; every operation state not given is idle.
    struct Changes {
        std::optional<AsyncData<Campaign>> campaignData = {};
        std::optional<AsyncData<QList<ProductGroup>>> productGroupsData = {};
        std::optional<AsyncData<QList<Store>>> storesData = {};
        AsyncState<> productCreateSelectionState = {};
        AsyncState<> productDeleteIncludeSelectionState = {};
        AsyncState<> campaignDetailsUpdateState = {};
        AsyncState<> campaignDeleteState = {};
        AsyncState<CampaignStatusENUM> campaignUpdateStatusState = {};
        std::optional<QList<CampaignSelectionItemModel>> selectedCampaignSelectionItems = {};
    };
    CampaignOpenState copyWith(Changes changes) const;

    // Valid once the load completed.
    const Campaign &campaign() const { return *campaignData.data; }
    bool isLoaded() const { return campaignData.isComplete() && campaignData.data.has_value(); }

    bool canEditCampaignSelectionItems() const;
    // Active: yes; new: a price-list campaign, or one with a selection; else no.
    bool canContinue() const;

    // Included products, excluded products, included brands, excluded
    // brands, included groups, excluded groups; only included products
    // carry their SKU.
    QList<CampaignSelectionItemModel> campaignSelectionItems() const;
    bool hasCampaginSelectionItems() const { return !campaignSelectionItems().isEmpty(); }
    QList<QString> includedProductUids() const;
    QList<QString> excludedProductUids() const;
    QList<QString> includedBrandUids() const;
    QList<QString> excludedBrandUids() const;
    QList<QString> includedProductGroupUids() const;
    QList<QString> excludedProductGroupUids() const;
    bool isProductUidIncluded(const QString &uid) const;
    bool isProductUidExcluded(const QString &uid) const;
    bool isBrandUidIncluded(const QString &uid) const;
    bool isBrandUidExcluded(const QString &uid) const;
    // Marks are compared by uid alone.
    bool isCampaignSelectionItemSelected(const CampaignSelectionItemModel &item) const;
    bool isAnyCampaignSelectionItemSelected() const
    {
        return !selectedCampaignSelectionItems.isEmpty();
    }
    bool isAllCampaignSelectionItemsSelected() const;
};

class CampaignOpenCubit final : public Cubit<CampaignOpenState> {
    Q_OBJECT
public:
    // onInit starts at once, unless the state is given (the screens step).
    CampaignOpenCubit(CampaignRepository &campaigns, QString campaignUid,
        ProductGroupRepository &productGroups, StoreRepository &stores,
        std::optional<CampaignOpenState> initialState = std::nullopt, QObject *parent = nullptr);

    const QString &campaignUid() const { return m_campaignUid; }

    QCoro::Task<> onInit();
    // Refused (an error state, nothing sent) unless the campaign is new.
    QCoro::Task<> onCampaignActivated(
        std::optional<QDateTime> validFrom, std::optional<QDateTime> validTo);
    QCoro::Task<> onCampaignDeactivated();
    QCoro::Task<> onCampaignClosed();
    QCoro::Task<> onCampaignNameUpdated(QString displayName, QString name);
    QCoro::Task<> onValidDateRangeChanged(QDateTime validFrom, QDateTime validTo);
    QCoro::Task<> onStoreUidsChanged(QList<QString> storeUids);
    QCoro::Task<> onCampaignDeleted();
    void onCampaignUpdated(Campaign campaign);

    void onSelectionItemSelectionToggled(const CampaignSelectionItemModel &item);
    void onSelectionItemSelectionAllToggled();
    // Product groups: the uids are the whole new set for the inclusion; the
    // addition is answered before the removal goes out.
    QCoro::Task<> onAddItemsToCampaignSelection(CampaignSelectionItemInclusionENUM inclusion,
        CampaignSelectionItemTypeENUM type, QList<QString> uids);
    QCoro::Task<> onDeleteItemFromIncludedSelection(CampaignSelectionItemModel item);
    QCoro::Task<> onDeleteSelectedItemsFromSelection();

private:
    QCoro::Task<> updateStatus(CampaignStatusENUM status, std::optional<QDateTime> validFrom = {},
        std::optional<QDateTime> validTo = {});
    QCoro::Task<> updateDetails(CampaignUpdate update);
    // True when the backend took it.
    QCoro::Task<bool> updateSelectionCreate(std::optional<CampaignProductSelectionRequest> exclude,
        std::optional<CampaignProductSelectionRequest> include);
    QCoro::Task<> updateSelectionDelete(std::optional<CampaignProductSelectionRequest> exclude,
        std::optional<CampaignProductSelectionRequest> include);

    // The writes of the campaign, as values-only operations for run().
    std::function<QCoro::Task<Campaign>()> campaignUpdate(CampaignUpdate update) const;
    std::function<QCoro::Task<Campaign>()> selectionChange(
        CampaignSetSelectionRequest request) const;

    CampaignRepository &m_campaigns;
    ProductGroupRepository &m_productGroups;
    StoreRepository &m_stores;
    QString m_campaignUid;
};
