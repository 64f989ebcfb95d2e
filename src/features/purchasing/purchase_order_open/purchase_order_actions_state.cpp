// The guards of the purchase order dialog's action row and its primary action.
#include "features/purchasing/purchase_order_open/purchase_order_open_state.h"

namespace {

using Status = PurchaseOrderStatusENUM;

// Nullopt stands for no loaded order. An empty optional equals no status, so the guards below may
// compare it directly, but they must not dereference it or the order's data without a test.
std::optional<Status> statusOf(const PurchaseOrderOpenState &state)
{
    if (!state.purchaseOrder.data)
        return std::nullopt;
    return state.purchaseOrder.data->status;
}

} // namespace

bool PurchaseOrderOpenState::hasNote() const
{
    return purchaseOrder.data && !purchaseOrder.data->note.isEmpty();
}

bool PurchaseOrderOpenState::canShowConfirmReceivement() const
{
    const auto status = statusOf(*this);
    if (!status)
        return false;
    // Confirmed receivements are enough in any status; the three statuses named are enough without
    // them.
    return *status == Status::sentToSupplier || *status == Status::inTransit
        || *status == Status::partiallyReceived || hasConfirmedReceivements();
}

bool PurchaseOrderOpenState::purchaseOrderIsNotComplete() const
{
    const auto status = statusOf(*this);
    // Also false while no order is loaded, so a false answer does not prove that the order is
    // complete.
    return status && *status != Status::received && *status != Status::closed;
}

bool PurchaseOrderOpenState::canPrintProductLabels(bool deviceHasLabelPrinter) const
{
    const auto status = statusOf(*this);
    if (!status || !deviceHasLabelPrinter)
        return false;
    if (*status == Status::partiallyReceived || *status == Status::received)
        return true;
    // An order only sent to the supplier needs at least one product with a receive quantity: a
    // count of 0 gives false, 1 gives true. The two statuses above need no such count.
    return *status == Status::sentToSupplier && productsWithReceiveQuantitySet() > 0;
}

bool PurchaseOrderOpenState::canCreateRMA() const
{
    const auto status = statusOf(*this);
    return status && (*status == Status::partiallyReceived || *status == Status::received);
}

bool PurchaseOrderOpenState::canCompletePurchaseOrder() const
{
    // With no order loaded the comparison is simply false.
    return statusOf(*this) == Status::partiallyReceived;
}

bool PurchaseOrderOpenState::canArchivePurchaseOrder() const
{
    const auto status = statusOf(*this);
    return status && (*status == Status::new_ || *status == Status::sentToSupplier);
}

bool PurchaseOrderOpenState::canDeletePurchaseOrder() const
{
    const auto status = statusOf(*this);
    if (!status)
        return false;
    // A new order can be deleted without a look at its lines. In every other status a single line
    // with receivements forbids it, and an order without lines passes.
    if (*status == Status::new_)
        return true;
    for (const PurchaseOrderItem &line : purchaseOrder.data->items)
        if (line.hasReceivements())
            return false;
    return true;
}

bool PurchaseOrderOpenState::hasReceivedReceivements() const
{
    if (!purchaseOrder.data)
        return false;
    // One line is enough: received quantities of 0, 0 and 3 give true.
    for (const PurchaseOrderItem &line : purchaseOrder.data->items)
        if (line.quantityReceived > 0)
            return true;
    return false;
}

// The answer continue_ must go with choices from continueActions(), so the conditions in both
// methods have to change together. A partially received order with nothing received on its lines
// gives receive here and the single action receive there.
PurchaseOrderPrimaryActionENUM PurchaseOrderOpenState::primaryAction() const
{
    const auto status = statusOf(*this);
    if (!status)
        return PurchaseOrderPrimaryActionENUM::none;
    switch (*status) {
    case Status::new_:
        return purchaseOrder.data->hasItems() ? PurchaseOrderPrimaryActionENUM::continue_
                                              : PurchaseOrderPrimaryActionENUM::none;
    case Status::partiallyReceived:
        return hasReceivedReceivements() ? PurchaseOrderPrimaryActionENUM::continue_
                                         : PurchaseOrderPrimaryActionENUM::receive;
    case Status::sentToSupplier:
    case Status::inTransit:
        return PurchaseOrderPrimaryActionENUM::receive;
    default:
        return PurchaseOrderPrimaryActionENUM::none;
    }
}

QList<PurchaseOrderActiveActionENUM> PurchaseOrderOpenState::continueActions() const
{
    using A = PurchaseOrderActiveActionENUM;
    const auto status = statusOf(*this);
    // The status test comes first and fails without an order, which keeps the data from being
    // dereferenced when there is none.
    if (status == Status::new_ && purchaseOrder.data->hasItems())
        return { A::sendToSupplier, A::directReceive };
    if (status == Status::partiallyReceived) {
        if (hasReceivedReceivements())
            return { A::receive, A::setAsReceived };
        return { A::receive };
    }
    // Reached also for statuses whose primary action is receive, such as inTransit: that action
    // stands alone and has no choices to list.
    return {};
}
