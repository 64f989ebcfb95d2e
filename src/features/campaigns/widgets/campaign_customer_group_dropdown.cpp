/*
 * Wraps the generic dropdown for customer groups: it moves the groups and the callback into the
 * widget and finds the starting group by comparing uids.
 */
#include "features/campaigns/widgets/campaign_customer_group_dropdown.h"

#include "l10n/localizations.h"

GlobalDropDownButtonWidget<CustomerGroup> *campaignCustomerGroupDropdown(
    CampaignCustomerGroupDropdownArgs args, QWidget *parent)
{
    // The lambda below needs its own copy, because it may run after args has gone out of scope.
    const QString uid = args.selectedUid;
    DropdownOptions options { .labelText = t().customerGroup(),
        .searchHintText = t().searchCustomerGroups(),
        .isSearchable = true,
        .isRequired = args.required,
        .isDisabled = args.disabled,
        .width = args.width };
    if (!args.required)
        options.hintText = QString();
    auto *dropdown = new GlobalDropDownButtonWidget<CustomerGroup>(
        { .items = std::move(args.groups),
            .itemLabel = [](const CustomerGroup &g) { return g.name; },
            .initialValueBuilder
            = [uid](const QList<CustomerGroup> &all) -> std::optional<CustomerGroup> {
                // An empty uid means no choice, so it must not be compared with the groups: one
                // without a uid would match.
                if (uid.isEmpty())
                    return std::nullopt;
                for (const auto &g : all) {
                    if (g.customerGroupUid == uid)
                        return g;
                }
                // A uid that is not among the groups, such as that of a deleted group, starts the
                // dropdown without a choice.
                return std::nullopt;
            },
            .onChanged = std::move(args.onChanged) },
        std::move(options), parent);
    dropdown->setObjectName(QStringLiteral("campaignCustomerGroup"));
    dropdown->setAccessibleName(t().customerGroup());
    return dropdown;
}
