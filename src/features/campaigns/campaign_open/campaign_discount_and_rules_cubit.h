#pragma once
// A campaign's discount (an amount or a percentage, in hundredths, and what
// it is added to) and its rules, each optional one behind its own switch; a
// switched-off rule goes out as 0 or "". Maximum usage and priority arrive
// from the inputs as hundredths and are held as plain counts.

#include "data/models/campaigns/campaign_model.h"
#include "data/models/customers/customer_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>

#include <optional>

class CampaignRepository;

enum class CampaignDiscountInputType { amount, percentage };
QString label(CampaignDiscountInputType type);

struct CampaignDiscountAndRulesState {
    Campaign campaign = {};
    CampaignDiscountInputType discountType = CampaignDiscountInputType::percentage;
    qint64 discountAmount = 0;
    CampaignDiscountTypeENUM campaignDiscountType = CampaignDiscountTypeENUM::unknown;
    QString campaignCode = {};
    QString customerGroupUid = {};
    qint64 quantityThreshold = 0;
    qint64 amountThreshold = 0;
    qint64 maxUsage = 0;
    bool preventCombinations = false;
    qint64 priority = 0;
    bool activateWithCampaignCodeEnabled = false;
    bool activateWithCustomerGroupEnabled = false;
    bool quantityThresholdRuleEnabled = false;
    bool amountThresholdRuleEnabled = false;
    bool maxUsageLimitationEnabled = false;
    bool canCombineWithOtherCampaignsEnabled = false;
    AsyncState<Campaign> saveState = {};

    bool operator==(const CampaignDiscountAndRulesState &) const = default;

    static CampaignDiscountAndRulesState initial(const Campaign &campaign);
    // Anything differs from the campaign, the kind of discount included.
    bool hasChanges() const;
    CampaignUpdate toCampaignUpdate() const;
};

class CampaignDiscountAndRulesCubit final : public Cubit<CampaignDiscountAndRulesState> {
    Q_OBJECT
public:
    CampaignDiscountAndRulesCubit(
        Campaign campaign, CampaignRepository &repository, QObject *parent = nullptr);

    void onDiscountTypeChanged(CampaignDiscountInputType type);
    void onDiscountAmountChanged(qint64 hundredths);
    void onCampaignDiscountTypeChanged(CampaignDiscountTypeENUM type);
    void onCampaignCodeChanged(std::optional<QString> code);
    void onActivateWithCampaignCodeToggled();
    void onCustomerGroupChanged(std::optional<CustomerGroup> group);
    void onActivateWithCustomerGroupToggled();
    void onQuantityThresholdChanged(std::optional<qint64> hundredths);
    void onQuantityThresholdRuleToggled();
    void onAmountThresholdChanged(std::optional<qint64> hundredths);
    void onAmountThresholdRuleToggled();
    void onMaxUsageChanged(std::optional<qint64> hundredths);
    void onMaxUsageLimitationToggled();
    void onPriorityChanged(std::optional<qint64> hundredths);
    void onCanCombineWithOtherCampaignsToggled();
    QCoro::Task<> onSubmitted();

private:
    // Every edit puts the save state back to idle.
    template <class F> void edit(F change)
    {
        auto next = state();
        change(next);
        next.saveState = {};
        emitState(std::move(next));
    }

    CampaignRepository &m_repository;
};
