/*
 * Holds the add-ons offered for an order line and the cashier's selection among them.
 * OrderItemAddonsCubit loads the offer into availableAddons, and its three selection methods each
 * copy the state, change one part and emit the copy. The lists per type, the count and the dialog
 * result are computed from the state on demand, so they cannot drift apart from it. Add-ons are
 * compared by value, so equal ones count as the same choice.
 */
#include "features/sale/dialogs/addons/order_item_addons_cubit.h"

#include "data/repository/order_repository.h"
#include "features/shared/device_context.h"

namespace {

// Keeps the order of the loaded list. While there is no data the fallback is an empty list, so
// callers need no check of their own.
QList<OrderItemAddon> ofType(const OrderItemAddonsState &state, ProductLinkTypeENUM type)
{
    QList<OrderItemAddon> out;
    for (const OrderItemAddon &addon :
        state.availableAddons.data.value_or(QList<OrderItemAddon> {}))
        if (addon.productLinkType == type)
            out << addon;
    return out;
}

// Chosen again, an add-on is no longer chosen; otherwise it joins the end.
QList<OrderItemAddon> toggled(QList<OrderItemAddon> list, const OrderItemAddon &addon)
{
    // With A and B chosen, choosing A leaves B; choosing A once more gives B, A, as it joins
    // behind.
    if (!list.removeOne(addon))
        list.append(addon);
    return list;
}

} // namespace

QList<OrderItemAddon> OrderItemAddonsState::availableInsurances() const
{
    if (orderItem.hasInsurance())
        return {};
    return ofType(*this, ProductLinkTypeENUM::insurance);
}

QList<OrderItemAddon> OrderItemAddonsState::availableAccessories() const
{
    return ofType(*this, ProductLinkTypeENUM::accessory);
}

QList<OrderItemAddon> OrderItemAddonsState::availableServices() const
{
    return ofType(*this, ProductLinkTypeENUM::service);
}

bool OrderItemAddonsState::hasAnyAvailableAddons() const
{
    // A loaded list that is not empty is not enough. If it holds insurances only and the line is
    // insured already, the three sections are all empty and this is false.
    return availableAddons.data && !availableAddons.data->isEmpty()
        && (!availableInsurances().isEmpty() || !availableAccessories().isEmpty()
            || !availableServices().isEmpty());
}

bool OrderItemAddonsState::isInsuranceAddonSelected(const OrderItemAddon &addon) const
{
    return selectedInsurance && *selectedInsurance == addon;
}

int OrderItemAddonsState::selectedProductsCount() const
{
    // Two accessories, one service and an insurance give 4.
    return int(selectedAccessories.size() + selectedServices.size()) + (selectedInsurance ? 1 : 0);
}

OrderItemAddonsDialogResult OrderItemAddonsState::selectionResult() const
{
    return { selectedInsurance, selectedAccessories, selectedServices };
}

// The repository is kept as a reference and has to outlive the cubit; the uids are copies and stay
// the same for its whole life.
OrderItemAddonsCubit::OrderItemAddonsCubit(
    OrderRepository &orders, OrderItem item, QString orderUid, QString storeUid, QObject *parent)
    : Cubit(OrderItemAddonsState { .orderItem = std::move(item) }, parent)
    , m_orders(orders)
    , m_orderUid(std::move(orderUid))
    , m_storeUid(std::move(storeUid))
{
}

QCoro::Task<> OrderItemAddonsCubit::onInit()
{
    co_await onFetchAddons();
}

QCoro::Task<> OrderItemAddonsCubit::onFetchAddons()
{
    // Captures copies of the uids and a pointer to the repository instead of this, so calling it
    // does not touch the cubit. The tenant is read only when the call is made.
    auto fetch = [orders = &m_orders, item = state().orderItem.orderItemUid, order = m_orderUid,
                     store = m_storeUid] {
        return orders->listOrderItemAddOns(item, order, store, shared_device::tenantUid());
    };
    co_await run(&OrderItemAddonsState::availableAddons, std::move(fetch));
}

void OrderItemAddonsCubit::onInsuranceSelected(const OrderItemAddon &addon)
{
    OrderItemAddonsState next = state();
    // Choosing the selected insurance again clears it, and choosing another replaces it, so there
    // is at most one.
    if (next.isInsuranceAddonSelected(addon))
        next.selectedInsurance.reset();
    else
        next.selectedInsurance = addon;
    emitState(next);
}

void OrderItemAddonsCubit::onAccessorySelected(const OrderItemAddon &addon)
{
    OrderItemAddonsState next = state();
    next.selectedAccessories = toggled(next.selectedAccessories, addon);
    emitState(next);
}

void OrderItemAddonsCubit::onServiceSelected(const OrderItemAddon &addon)
{
    OrderItemAddonsState next = state();
    next.selectedServices = toggled(next.selectedServices, addon);
    emitState(next);
}
