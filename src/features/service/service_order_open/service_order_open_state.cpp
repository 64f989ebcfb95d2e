/*
 * Builds each next state of the service order dialog from the current one and answers questions
 * about the held order. copyWith treats its fields in two ways: loaded data, the compact flag and
 * the unlinked RMA uid carry over unless a change replaces them, while operation states fall back
 * to idle unless passed. The lookups and the total read whatever data is held without checking its
 * status, so they keep working on values kept through a failed refresh.
 */
#include "features/service/service_order_open/service_order_open_state.h"

#include "features/service/state_changes.h"

namespace {

// Moves the passed operation state out of the change, or makes a default one, which is idle. Each
// change can therefore be read once only; copyWith takes its Changes by value, so this empties its
// own copy.
template <class T> T orIdle(std::optional<T> &given)
{
    return given ? std::move(*given) : T {};
}

} // namespace

// Starts from a default state, not from a copy of this one. A field without a line below would
// silently drop to its default at every change, so a new field needs an entry in Changes and a
// line here.
ServiceOrderOpenState ServiceOrderOpenState::copyWith(Changes c) const
{
    ServiceOrderOpenState next;
    next.serviceOrder = kept(c.serviceOrder, serviceOrder);
    next.serviceItemSalesOrderRefs = kept(c.serviceItemSalesOrderRefs, serviceItemSalesOrderRefs);
    next.serviceHoursSalesOrderRefs
        = kept(c.serviceHoursSalesOrderRefs, serviceHoursSalesOrderRefs);
    next.events = kept(c.events, events);
    next.serviceStatuses = kept(c.serviceStatuses, serviceStatuses);
    next.serviceHoursEntries = kept(c.serviceHoursEntries, serviceHoursEntries);
    next.customer = kept(c.customer, customer);
    next.salesOrder = kept(c.salesOrder, salesOrder);
    next.salesOrderItem = kept(c.salesOrderItem, salesOrderItem);
    next.store = kept(c.store, store);
    next.purchaseOrder = kept(c.purchaseOrder, purchaseOrder);
    next.rmaOrder = kept(c.rmaOrder, rmaOrder);
    // If the title update is complete and the next change passes only events, the title state
    // becomes idle and its completion is not reported twice. An operation that must still show as
    // in progress after another change has to be passed again with it.
    next.updateServiceOrderTitleState = orIdle(c.updateServiceOrderTitleState);
    next.updateServiceOrderDescriptionState = orIdle(c.updateServiceOrderDescriptionState);
    next.updateServiceOrderDetailsState = orIdle(c.updateServiceOrderDetailsState);
    next.updateServiceStatusState = orIdle(c.updateServiceStatusState);
    next.updateServiceTypeState = orIdle(c.updateServiceTypeState);
    next.customerUpdateState = orIdle(c.customerUpdateState);
    next.updateAssignedUserState = orIdle(c.updateAssignedUserState);
    next.updateSalesOrderItemState = orIdle(c.updateSalesOrderItemState);
    next.updateSalesProductState = orIdle(c.updateSalesProductState);
    next.addSalesProductState = orIdle(c.addSalesProductState);
    next.addServiceHourEntryState = orIdle(c.addServiceHourEntryState);
    next.updateServiceHourEntryState = orIdle(c.updateServiceHourEntryState);
    next.createServiceEventState = orIdle(c.createServiceEventState);
    next.createRMAOrderState = orIdle(c.createRMAOrderState);
    next.createServiceSalesOrderState = orIdle(c.createServiceSalesOrderState);
    next.downloadReportPdfState = orIdle(c.downloadReportPdfState);
    next.printReportPdfState = orIdle(c.printReportPdfState);
    next.deleteServiceOrderState = orIdle(c.deleteServiceOrderState);
    next.isCompactView = c.isCompactView.value_or(isCompactView);
    // The change is an optional within an optional: left out, it keeps the held uid; holding an
    // empty inner optional, it clears the uid. A bare std::nullopt counts as left out.
    next.unlinkedRMAOrderUid = c.unlinkedRMAOrderUid.value_or(unlinkedRMAOrderUid);
    return next;
}

bool ServiceOrderOpenState::isServiceStateNotComplete() const
{
    const ServiceOrder *order = heldServiceOrder();
    return order
        && (order->serviceState == ServiceStateENUM::notStarted
            || order->serviceState == ServiceStateENUM::inProgress);
}

bool ServiceOrderOpenState::isAssignedToSignedInUser(
    const std::optional<QString> &signedInTenantUserUid) const
{
    const ServiceOrder *order = heldServiceOrder();
    // An empty uid is turned into no value on both sides before comparing, so an unassigned order
    // never matches a signed-in user, and an empty string equals a missing uid.
    std::optional<QString> assigned;
    if (order && !order->assignedUserUid.isEmpty())
        assigned = order->assignedUserUid;
    std::optional<QString> signedIn;
    if (signedInTenantUserUid && !signedInTenantUserUid->isEmpty())
        signedIn = signedInTenantUserUid;
    return assigned == signedIn;
}

const ServiceOrderItem *ServiceOrderOpenState::getServiceOrderItem(
    const QString &serviceOrderItemUid) const
{
    const ServiceOrder *order = heldServiceOrder();
    if (!order)
        return nullptr;
    for (const ServiceOrderItem &item : order->items) {
        // The pointer leads into this state's own list, so it is good only while this state object
        // lives unchanged. Copy the item if it is needed after a co_await.
        if (item.serviceOrderItemUid == serviceOrderItemUid)
            return &item;
    }
    return nullptr;
}

const ServiceOrderItemSalesOrderRef *ServiceOrderOpenState::getServiceItemSalesOrderRef(
    const QString &serviceOrderItemUid) const
{
    if (!serviceItemSalesOrderRefs.data)
        return nullptr;
    for (const auto &ref : *serviceItemSalesOrderRefs.data) {
        if (ref.serviceOrderItemUid == serviceOrderItemUid)
            return &ref;
    }
    return nullptr;
}

const ServiceOrderHoursSalesOrderRef *ServiceOrderOpenState::getServiceHoursSalesOrderRef(
    const QString &serviceHoursUid) const
{
    if (!serviceHoursSalesOrderRefs.data)
        return nullptr;
    for (const auto &ref : *serviceHoursSalesOrderRefs.data) {
        if (ref.serviceHoursUid == serviceHoursUid)
            return &ref;
    }
    return nullptr;
}

// An empty salesOrderUid marks a line as unsold. With an unsold item of 1000, a sold item of 2500
// and an unsold hours entry of 4000, the total is 5000, that is 50.00.
qint64 ServiceOrderOpenState::salesProductsGrandTotal() const
{
    const ServiceOrder *order = heldServiceOrder();
    if (!order)
        return 0;
    qint64 total = 0;
    for (const ServiceOrderItem &item : order->items) {
        if (item.salesOrderUid.isEmpty())
            total += item.totalPrice();
    }
    // Hours that are not loaded add nothing, so the total covers the items alone until they are
    // there.
    if (serviceHoursEntries.data) {
        for (const ServiceHoursEntry &entry : *serviceHoursEntries.data) {
            if (entry.salesOrderUid.isEmpty())
                total += entry.totalPrice;
        }
    }
    return total;
}
