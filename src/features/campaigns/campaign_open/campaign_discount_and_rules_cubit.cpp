/*
 * Turns a campaign into editable form state and that state back into an update. initial() derives
 * the switches and the discount kind from the campaign's values, the cubit's handlers each change
 * a copy of the state through edit(), and toCampaignUpdate() clears what is switched off.
 * hasChanges() compares the state with the campaign it still carries, so no separate record of
 * edits is kept.
 */
#include "features/campaigns/campaign_open/campaign_discount_and_rules_cubit.h"

#include "data/repository/campaign_repository.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

QString label(CampaignDiscountInputType type)
{
    return type == CampaignDiscountInputType::amount ? t().amount() : t().percentage();
}

CampaignDiscountAndRulesState CampaignDiscountAndRulesState::initial(const Campaign &c)
{
    CampaignDiscountAndRulesState s;
    s.campaign = c;
    // The campaign has two discount fields, the form one number and a kind. An amount above 0
    // wins: amount 5000 shows as 5000 of kind amount, whatever the percentage. With amount 0 and
    // percentage 1000 the form shows 1000 as a percentage, and with both at 0 it shows 0 as a
    // percentage.
    s.discountType = c.discountAmount > 0 ? CampaignDiscountInputType::amount
                                          : CampaignDiscountInputType::percentage;
    s.discountAmount = c.discountAmount > 0 ? c.discountAmount : c.discountPercent;
    s.campaignDiscountType = c.discountType;
    s.campaignCode = c.campaignCode;
    s.customerGroupUid = c.customerGroupUid;
    s.quantityThreshold = c.quantityThreshold;
    s.amountThreshold = c.amountThreshold;
    s.maxUsage = c.maxUsage;
    s.preventCombinations = c.preventCombinations;
    s.priority = c.priority;
    // The campaign stores no switches for its rules; an empty text or a 0 means that the rule is
    // off. This mirrors toCampaignUpdate(), which sends those same values for a rule switched off.
    s.activateWithCampaignCodeEnabled = !c.campaignCode.isEmpty();
    s.activateWithCustomerGroupEnabled = !c.customerGroupUid.isEmpty();
    s.quantityThresholdRuleEnabled = c.quantityThreshold > 0;
    s.amountThresholdRuleEnabled = c.amountThreshold > 0;
    s.maxUsageLimitationEnabled = c.maxUsage > 0;
    s.canCombineWithOtherCampaignsEnabled = !c.preventCombinations;
    return s;
}

bool CampaignDiscountAndRulesState::hasChanges() const
{
    const Campaign &c = campaign;
    // The switches, the discount kind and its number are not fields of the campaign in this form,
    // so they are derived again and compared with that. A switch flipped twice therefore counts as
    // no change.
    const auto start = initial(c);
    // The kind counts: 10 % and 10 kr are different discounts.
    return quantityThreshold != c.quantityThreshold || amountThreshold != c.amountThreshold
        || maxUsage != c.maxUsage || priority != c.priority
        || preventCombinations != c.preventCombinations || campaignDiscountType != c.discountType
        || campaignCode != c.campaignCode || customerGroupUid != c.customerGroupUid
        || discountAmount != start.discountAmount || discountType != start.discountType
        || activateWithCampaignCodeEnabled != start.activateWithCampaignCodeEnabled
        || activateWithCustomerGroupEnabled != start.activateWithCustomerGroupEnabled
        || quantityThresholdRuleEnabled != start.quantityThresholdRuleEnabled
        || amountThresholdRuleEnabled != start.amountThresholdRuleEnabled
        || maxUsageLimitationEnabled != start.maxUsageLimitationEnabled
        || canCombineWithOtherCampaignsEnabled != start.canCombineWithOtherCampaignsEnabled;
}

CampaignUpdate CampaignDiscountAndRulesState::toCampaignUpdate() const
{
    CampaignUpdate u;
    // The state keeps the value behind a switched-off rule; only the update loses it. A threshold
    // of 300 with its switch off goes out as 0 and is still 300 in the form.
    u.quantityThreshold = quantityThresholdRuleEnabled ? quantityThreshold : 0;
    u.amountThreshold = amountThresholdRuleEnabled ? amountThreshold : 0;
    // The one number goes into the field of its kind and the other field is cleared: 1250 as a
    // percentage sends percentage 1250 and amount 0. Without the 0, the old amount would win in
    // initial() the next time.
    u.discountAmount = discountType == CampaignDiscountInputType::amount ? discountAmount : 0;
    u.discountPercent = discountType == CampaignDiscountInputType::percentage ? discountAmount : 0;
    u.maxUsage = maxUsageLimitationEnabled ? maxUsage : 0;
    u.priority = canCombineWithOtherCampaignsEnabled ? priority : 0;
    u.campaignCode = activateWithCampaignCodeEnabled ? campaignCode : QString();
    u.customerGroupUid = activateWithCustomerGroupEnabled ? customerGroupUid : QString();
    u.discountType = campaignDiscountType;
    // Taken from the switch, not from the state's own preventCombinations.
    u.preventCombinations = !canCombineWithOtherCampaignsEnabled;
    return u;
}

CampaignDiscountAndRulesCubit::CampaignDiscountAndRulesCubit(
    Campaign campaign, CampaignRepository &repository, QObject *parent)
    : Cubit(CampaignDiscountAndRulesState::initial(campaign), parent)
    , m_repository(repository)
{
}

void CampaignDiscountAndRulesCubit::onDiscountTypeChanged(CampaignDiscountInputType type)
{
    // The number stays as it is, so 1000 turns from 10 % into an amount of 10.
    edit([type](auto &s) { s.discountType = type; });
}
void CampaignDiscountAndRulesCubit::onDiscountAmountChanged(qint64 hundredths)
{
    edit([hundredths](auto &s) { s.discountAmount = hundredths; });
}
void CampaignDiscountAndRulesCubit::onCampaignDiscountTypeChanged(CampaignDiscountTypeENUM type)
{
    edit([type](auto &s) { s.campaignDiscountType = type; });
}
void CampaignDiscountAndRulesCubit::onCampaignCodeChanged(std::optional<QString> code)
{
    // Capturing by reference is fine here, since edit() calls the change before it returns. The
    // switch is left alone, so an emptied code with its switch on goes out as "".
    edit([&code](auto &s) { s.campaignCode = code ? code->trimmed() : QString(); });
}
void CampaignDiscountAndRulesCubit::onActivateWithCampaignCodeToggled()
{
    edit([](auto &s) { s.activateWithCampaignCodeEnabled = !s.activateWithCampaignCodeEnabled; });
}
void CampaignDiscountAndRulesCubit::onCustomerGroupChanged(std::optional<CustomerGroup> group)
{
    edit([&group](auto &s) {
        // Unlike the code, choosing a group also sets its switch, and clearing the group turns it
        // off.
        s.customerGroupUid = group ? group->customerGroupUid : QString();
        s.activateWithCustomerGroupEnabled = group.has_value();
    });
}
void CampaignDiscountAndRulesCubit::onActivateWithCustomerGroupToggled()
{
    edit([](auto &s) { s.activateWithCustomerGroupEnabled = !s.activateWithCustomerGroupEnabled; });
}
void CampaignDiscountAndRulesCubit::onQuantityThresholdChanged(std::optional<qint64> hundredths)
{
    // Stays in hundredths, unlike maximum usage and priority: an input of 3 arrives and is kept as
    // 300. No input becomes 0.
    edit([hundredths](auto &s) { s.quantityThreshold = hundredths.value_or(0); });
}
void CampaignDiscountAndRulesCubit::onQuantityThresholdRuleToggled()
{
    // Only the switch flips. The threshold remains, so switching off and on again brings back the
    // same rule.
    edit([](auto &s) { s.quantityThresholdRuleEnabled = !s.quantityThresholdRuleEnabled; });
}
void CampaignDiscountAndRulesCubit::onAmountThresholdChanged(std::optional<qint64> hundredths)
{
    edit([hundredths](auto &s) { s.amountThreshold = hundredths.value_or(0); });
}
void CampaignDiscountAndRulesCubit::onAmountThresholdRuleToggled()
{
    edit([](auto &s) { s.amountThresholdRuleEnabled = !s.amountThresholdRuleEnabled; });
}
void CampaignDiscountAndRulesCubit::onMaxUsageChanged(std::optional<qint64> hundredths)
{
    // Whole counts only: 500 becomes 5, and 550 also becomes 5 because the division drops the
    // rest.
    edit([hundredths](auto &s) { s.maxUsage = hundredths.value_or(0) / 100; });
}
void CampaignDiscountAndRulesCubit::onMaxUsageLimitationToggled()
{
    edit([](auto &s) { s.maxUsageLimitationEnabled = !s.maxUsageLimitationEnabled; });
}
void CampaignDiscountAndRulesCubit::onPriorityChanged(std::optional<qint64> hundredths)
{
    edit([hundredths](auto &s) {
        s.priority = hundredths.value_or(0) / 100;
        s.preventCombinations = !hundredths.has_value();
    });
}
void CampaignDiscountAndRulesCubit::onCanCombineWithOtherCampaignsToggled()
{
    // The priority is kept in the state, but while the switch is off the update carries priority 0
    // and prevents combinations.
    edit([](auto &s) {
        s.canCombineWithOtherCampaignsEnabled = !s.canCombineWithOtherCampaignsEnabled;
    });
}

QCoro::Task<> CampaignDiscountAndRulesCubit::onSubmitted()
{
    // The identifiers and the update are copied now, so edits made while the save runs do not
    // alter what is sent. The repository is held by pointer only and has to outlive the save.
    auto save = [campaigns = &m_repository, uid = state().campaign.campaignUid,
                    tenant = shared_device::tenantUid(), update = state().toCampaignUpdate()] {
        return campaigns->updateCampaign(uid, tenant, update);
    };
    co_await run(&CampaignDiscountAndRulesState::saveState, std::move(save));
}
