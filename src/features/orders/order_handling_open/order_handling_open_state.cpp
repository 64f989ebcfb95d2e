/*
 * Answers what the handling dialog may show, count and print from one state value: the loaded
 * order, the rows' edits, the deliveries and the device's printers. Nothing here alters a state in
 * place; fresh() and carried() build new values, and the rest are questions worked out from the
 * fields at the moment of asking. The Profrakt lists rest on the method lookup, so a delivery
 * whose method is not among deliveryProvidersWithMethods appears in none of them.
 */
#include "features/orders/order_handling_open/order_handling_open_state.h"

#include "features/shared/device_context.h"

#include <algorithm>

OrderHandlingOpenActionItem OrderHandlingOpenActionItem::fresh(
    const OrderItem &line, bool handlingComplete)
{
    OrderHandlingOpenActionItem row;
    row.item = line;
    // The input starts with the line's own serial number, so isSerialnumberChanged() is false
    // until an edit.
    row.inputDetails = { false, line.serialnumber, WarehouseInfo::fromOrderItem(line) };
    row.handlingComplete = handlingComplete;
    return row;
}

OrderHandlingOpenState OrderHandlingOpenState::carried() const
{
    OrderHandlingOpenState next = *this;
    // The print states are not reset: a running print stays in progress through unrelated changes.
    next.handlingSubmissionState = AsyncState<>::idle();
    next.updateOrderHandlingStatusState = AsyncState<>::idle();
    next.updateCustomerMessage.reset();
    return next;
}

std::optional<OrderHandling> OrderHandlingOpenState::orderHandling() const
{
    // Without loaded data there is no record, so isHandlingComplete() answers false while the
    // order is still being read.
    if (!order.data)
        return std::nullopt;
    for (const OrderHandling &each : order.data->orderhandlings) {
        if (each.handlingUid == handling.handlingUid)
            return each;
    }
    return std::nullopt;
}

bool OrderHandlingOpenState::isHandlingComplete() const
{
    const auto record = orderHandling();
    return record && record->state == HandlingStateENUM::complete;
}

bool OrderHandlingOpenState::isAnySelected() const
{
    // An edit counts without a mark: a serial number changed from A1 to A2 on an unmarked row
    // already gives true.
    return GlobalItemsActionDialogState::isAnySelected() || anyItemHasWarehouseChanges()
        || anyItemHasSerialnumberChanges();
}

bool OrderHandlingOpenState::anyItemHasSerialnumberChanges() const
{
    return std::any_of(allItems.begin(), allItems.end(),
        [](const OrderHandlingOpenActionItem &row) { return row.isSerialnumberChanged(); });
}

bool OrderHandlingOpenState::anyItemHasWarehouseChanges() const
{
    return std::any_of(allItems.begin(), allItems.end(),
        [](const OrderHandlingOpenActionItem &row) { return row.isWarehouseChanged(); });
}

QList<OrderHandlingOpenActionItem> OrderHandlingOpenState::unSelectedItems() const
{
    return itemsWhere([](const OrderHandlingOpenActionItem &row) { return !row.isSelected(); });
}

bool OrderHandlingOpenState::canPrintPickNote() const
{
    return shared_device::info().hasReceiptPrinter();
}

bool OrderHandlingOpenState::canPrintShortageNote() const
{
    return shared_device::info().hasLabelOrReceiptPrinter();
}

bool OrderHandlingOpenState::shouldPrintPickupLabels() const
{
    // The trigger is asked first and wins, even on a device with a label printer.
    if (handling.hasTriggerAutoPrintPickupLabels())
        return false;
    return shared_device::info().hasLabelPrinter();
}

std::optional<DeliveryProviderMethod> OrderHandlingOpenState::getDeliveryProviderWithMethod(
    const QString &methodUid) const
{
    for (const DeliveryProviderWithMethod &each : deliveryProvidersWithMethods) {
        if (each.method.deliveryProviderMethodUid == methodUid)
            return each.method;
    }
    return std::nullopt;
}

std::optional<QString> OrderHandlingOpenState::getDeliveryProviderWithMethodLabel(
    const QString &methodUid) const
{
    for (const DeliveryProviderWithMethod &each : deliveryProvidersWithMethods) {
        if (each.method.deliveryProviderMethodUid == methodUid)
            return each.label();
    }
    return std::nullopt;
}

QList<OrderDelivery> OrderHandlingOpenState::allProfraktDeliveries() const
{
    QList<OrderDelivery> out;
    for (const OrderDelivery &delivery : deliveries) {
        const auto method
            = getDeliveryProviderWithMethod(delivery.shipping.deliveryProviderMethodUid);
        if (method && method->isProfrakt())
            out << delivery;
    }
    return out;
}

QList<OrderDelivery> OrderHandlingOpenState::notCreatedProfraktDeliveries() const
{
    QList<OrderDelivery> out;
    for (const OrderDelivery &delivery : allProfraktDeliveries()) {
        // The shippingId alone decides, so this list and alreadyCreatedProfraktDeliveries() split
        // the Profrakt deliveries without overlap: of three with one booked, two land here and one
        // there.
        if (!delivery.shipping.shippingId)
            out << delivery;
    }
    return out;
}

QList<OrderDelivery> OrderHandlingOpenState::alreadyCreatedProfraktDeliveries() const
{
    QList<OrderDelivery> out;
    for (const OrderDelivery &delivery : allProfraktDeliveries()) {
        if (delivery.shipping.shippingId)
            out << delivery;
    }
    return out;
}

QList<WarehouseStockDetails> OrderHandlingOpenState::getWarehouseStockDetailsForProduct(
    const QString &productUid) const
{
    // QMap::value() gives an empty list for an unknown product, which looks the same as a product
    // stored with no stock rows.
    return warehouseStockDetails.value(productUid);
}
