/*
 * Derives from an RMA order's status what may be done with it, and makes the copies through which
 * the order dialog's state changes. The status decides which steps are offered, a chosen step maps
 * to the status to request, and that status has a label and a wire text. Item values go from a
 * loaded line into form data, are edited by copying, and leave as a create or update request.
 */
#include "features/service/rma/rma_order_open_state.h"

#include "l10n/localizations.h"

#include <algorithm>

namespace RMAOrderContinueActionENUMX {

QString label(RMAOrderContinueActionENUM action)
{
    using A = RMAOrderContinueActionENUM;
    switch (action) {
    case A::close:
        return t().saveAndClose();
    case A::sendForApproval:
        return t().rmaOrderSendToApprovalActionLabel();
    case A::sendToSupplier:
        return t().sendToSupplier();
    case A::setAsDeclined:
        return t().rmaOrderSetAsDeclinedActionLabel();
    case A::adjustStock:
        return t().rmaOrderAdjustStockActionLabel();
    case A::setAsComplete:
        return t().rmaOrderSetAsCompleteActionLabel();
    }
    return {};
}

// Only the status counts here. A new order without items still gets sendForApproval in this list;
// it is canContinue that holds such an order back.
QList<RMAOrderContinueActionENUM> offeredFor(RMAOrderStatusResponseENUM status)
{
    using A = RMAOrderContinueActionENUM;
    using S = RMAOrderStatusResponseENUM;
    switch (status) {
    case S::new_:
        return { A::close, A::sendForApproval };
    case S::waitingForApproval:
        return { A::close, A::sendToSupplier, A::setAsDeclined };
    case S::sentToSupplier:
        return { A::close, A::adjustStock, A::setAsComplete };
    case S::declinedBySupplier:
    case S::complete:
    case S::unknown:
        break;
    }
    return {};
}

std::optional<RMAOrderStatusRequestENUM> requestedStatus(RMAOrderContinueActionENUM action)
{
    using A = RMAOrderContinueActionENUM;
    using R = RMAOrderStatusRequestENUM;
    switch (action) {
    case A::sendForApproval:
        return R::waitingForApproval;
    case A::sendToSupplier:
        return R::sentToSupplier;
    case A::setAsDeclined:
        return R::declinedBySupplier;
    case A::setAsComplete:
        return R::complete;
    case A::close:
    case A::adjustStock:
        break;
    }
    return std::nullopt;
}

} // namespace RMAOrderContinueActionENUMX

namespace RMAOrderStatusX {

QString label(RMAOrderStatusRequestENUM status)
{
    // The cast goes by number, so both enums must keep their values in step: an entry inserted in
    // only one of them would shift the labels without a compile error. The leading :: reaches the
    // label of the reported status.
    return ::label(static_cast<RMAOrderStatusResponseENUM>(static_cast<int>(status)));
}

QString wire(RMAOrderStatusRequestENUM status)
{
    using R = RMAOrderStatusRequestENUM;
    switch (status) {
    case R::new_:
        return QStringLiteral("NEW");
    case R::waitingForApproval:
        return QStringLiteral("WAITING_FOR_APPROVAL");
    case R::declinedBySupplier:
        return QStringLiteral("DECLINED_BY_SUPPLIER");
    case R::sentToSupplier:
        return QStringLiteral("SENT_TO_SUPPLIER");
    case R::complete:
        return QStringLiteral("COMPLETE");
    case R::unknown:
        break;
    }
    // The unknown status has no wire text and ends here as an empty string.
    return {};
}

} // namespace RMAOrderStatusX

RMAOrderItemFormData RMAOrderItemFormData::copyWith(Changes changes) const
{
    // Starts from the current values, so a change left out keeps its field, while an empty string
    // passed as note clears the note. The serial number and the item's uid can't be changed this
    // way.
    RMAOrderItemFormData out = *this;
    if (changes.note)
        out.note = *changes.note;
    if (changes.requestedQuantity)
        out.requestedQuantity = *changes.requestedQuantity;
    if (changes.requestedUnitPrice)
        out.requestedUnitPrice = *changes.requestedUnitPrice;
    if (changes.warehouseUid)
        out.warehouseUid = *changes.warehouseUid;
    return out;
}

Price RMAOrderItemFormData::totalPrice() const
{
    // The integer division drops the part unit before multiplying: a quantity of 250 at a unit
    // price of 1999 gives 2 x 1999 = 3998 hundredths, and a quantity of 99 gives zero.
    return Price::fromInt(requestedUnitPrice) * qint64(requestedQuantity / 100);
}

RMAOrderItemFormData RMAOrderItemFormData::fromRMAOrderItem(const RMAOrderItem &item)
{
    // Filled by position: quantity and price are both integers, so swapping them would still
    // compile.
    return { item.rmaOrderItemUid, item.requestedQuantity, item.requestedUnitPrice,
        item.serialNumber, item.note, item.warehouseUid };
}

RMAOrderItemCreate RMAOrderItemFormData::toRMAOrderItemCreate(const QString &productUid) const
{
    return { requestedQuantity, requestedUnitPrice, productUid, serialNumber, note, warehouseUid };
}

RMAOrderItemUpdate RMAOrderItemFormData::toRMAOrderItemUpdate() const
{
    // The update carries no item uid; a caller has to take it from rmaOrderItemUid.
    return { requestedQuantity, requestedUnitPrice, serialNumber, note, warehouseUid };
}

RMAOrderOpenState RMAOrderOpenState::copyWith(Changes c) const
{
    // Starts from a default state, not from this one. A field added to the struct needs its own
    // line below, or each copy silently loses it.
    RMAOrderOpenState out;
    out.data = c.data ? std::move(*c.data) : data;
    out.updateReasonState = c.updateReasonState.value_or(AsyncState<>());
    out.updateNoteState = c.updateNoteState.value_or(AsyncState<>());
    out.updateOurReferenceState = c.updateOurReferenceState.value_or(AsyncState<>());
    out.updateSupplierReferenceState = c.updateSupplierReferenceState.value_or(AsyncState<>());
    out.downloadRMAOrderState = c.downloadRMAOrderState.value_or(AsyncState<QString>());
    out.printRMAOrderState = c.printRMAOrderState.value_or(AsyncState<Base64EncodedFile>());
    out.deleteRMAOrderState = c.deleteRMAOrderState.value_or(AsyncState<>());
    out.addRMAOrderItemState = c.addRMAOrderItemState.value_or(AsyncState<QString>());
    out.updateRMAOrderItemState = c.updateRMAOrderItemState.value_or(AsyncState<QString>());
    out.deleteRMAOrderItemState = c.deleteRMAOrderItemState.value_or(AsyncState<>());
    out.updateRMAOrderStatusState
        = c.updateRMAOrderStatusState.value_or(AsyncState<RMAOrderStatusRequestENUM>());
    out.finalizeRMAOrderState = c.finalizeRMAOrderState.value_or(AsyncState<>());
    return out;
}

const RMAOrder &RMAOrderOpenState::rmaOrder() const
{
    // Static because a reference is returned and has to outlive the call. The other branch points
    // into this state, so that reference lasts only as long as the state does.
    static const RMAOrder none;
    return data.data ? data.data->rmaOrder : none;
}

QList<RMAOrderItem> RMAOrderOpenState::rmaOrderItems() const
{
    QList<RMAOrderItem> items = rmaOrder().items;
    // Reverses a copy, so positions here don't match those in the order: of three items, index 0
    // is the order's items[2].
    std::reverse(items.begin(), items.end());
    return items;
}

bool RMAOrderOpenState::canEditProducts() const
{
    // The content check comes first so that the default order's status never decides this.
    return data.data && rmaOrder().status == RMAOrderStatusResponseENUM::new_;
}

bool RMAOrderOpenState::canContinue() const
{
    if (!data.data)
        return false;
    using S = RMAOrderStatusResponseENUM;
    switch (rmaOrder().status) {
    case S::new_:
        return !rmaOrder().items.isEmpty();
    case S::waitingForApproval:
    case S::sentToSupplier:
        return true;
    case S::declinedBySupplier:
    case S::complete:
    case S::unknown:
        break;
    }
    return false;
}
