#pragma once
// The customer-group choice of the campaign forms: a searchable dropdown
// over the tenant's groups, starting on the group of the given uid.
//
//   auto *groups = campaignCustomerGroupDropdown({ .groups = loaded,
//       .onChanged = [cubit](const std::optional<CustomerGroup> &g) { ... } });

#include "data/models/customers/customer_model.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"

#include <functional>
#include <optional>

struct CampaignCustomerGroupDropdownArgs {
    QList<CustomerGroup> groups = {};
    QString selectedUid = {}; // empty: none chosen
    // Without a blank item, and refused empty by the form's check.
    bool required = false;
    bool disabled = false;
    std::optional<int> width = {};
    std::function<void(const std::optional<CustomerGroup> &)> onChanged = {};
};

GlobalDropDownButtonWidget<CustomerGroup> *campaignCustomerGroupDropdown(
    CampaignCustomerGroupDropdownArgs args, QWidget *parent = nullptr);
